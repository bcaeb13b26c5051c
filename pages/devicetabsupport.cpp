/*
 * Holds the pieces the device tabs share around their settings pages. saveCommonSettings checks
 * the password group before writing, and scrollPages puts a tab's page stack inside a scroll area
 * sized to the current page. SettingsActions drives the save and load buttons and the single
 * message line. It enables the buttons only while the device reports its settings ready and none
 * of the current page's records is awaited, and it remembers pages whose records failed to read
 * until they arrive. It keeps each message as a function that builds the text, so a language
 * change retranslates it, and it clears the message when the page changes.
 */
#include "devicetabsupport.h"

#include "commonsettingswidget.h"
#include "common/logcategories.h"
#include "device/limiterdevice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QScrollArea>
#include <QSizePolicy>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace DeviceTab {

// Returns true after its own warning, with nothing sent, when the repeat differs or the password
// is too long. It returns false only when the device's setPassword or setCommonSettings call does.
bool saveCommonSettings(QWidget *parent, CommonSettingsWidget &page, LimiterDevice &device)
{
    if (page.isPasswordGroupChecked()) {
        const QString title = QCoreApplication::translate("DeviceTab", "Save settings");
        if (!page.passwordsMatch()) {
            QMessageBox::warning(parent, title,
                                 QCoreApplication::translate(
                                     "DeviceTab", "The password and its repeat differ. Nothing was saved."));
            return true;
        }
        const QString password = page.newPassword();
        if (!LimiterDevice::passwordFits(password)) {
            QMessageBox::warning(parent, title,
                                 QCoreApplication::translate(
                                     "DeviceTab", "The password is longer than %1 bytes. Nothing was saved.")
                                     .arg(LimiterDevice::MaxPasswordBytes));
            return true;
        }
        // The password goes before the settings record; when it fails, the record is not sent.
        if (!device.setPassword(password))
            return false;
    }
    return device.setCommonSettings(page.commonSettings());
}

namespace {

// Keeps the scroll area's range in step with the current page's size.
class PageSizeWatch : public QObject
{
public:
    // Parented to the stack, so it lives as long as the stack. The first onlyCurrentCounts call
    // sizes the pages before any page change.
    PageSizeWatch(QStackedWidget *stack, QScrollArea *area)
        : QObject(stack)
        , stack(stack)
        , area(area)
    {
        stack->installEventFilter(this);
        connect(stack, &QStackedWidget::currentChanged, this, &PageSizeWatch::onlyCurrentCounts);
        onlyCurrentCounts();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A page changed its layout: the stack's minimum is new, and so is the scroll range.
        if (watched == stack && event->type() == QEvent::LayoutRequest) {
            // A fresh LayoutRequest makes the scroll area recompute its range from the stack's new
            // minimum. The stack's own event still goes on unchanged.
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(area, &request);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Pages other than the current one get Ignored size policies, so the stack's size follows only
    // the shown page instead of the largest one. updateGeometry lets the enclosing layout pick
    // that up.
    void onlyCurrentCounts()
    {
        for (int i = 0; i < stack->count(); ++i) {
            QWidget *page = stack->widget(i);
            const auto policy = page == stack->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            page->setSizePolicy(policy, policy);
        }
        stack->updateGeometry();
    }

    QStackedWidget *stack;
    QScrollArea *area;
};

// Why an action failed: the device refused it, or it was never sent because there was no link.
enum class Why { Refused, NotConnected };

QString notSavedText(const QString &page, Why why)
{
    // The page name comes from the device (a set's name): substituted once, never re-read for markers.
    const QString text = why == Why::Refused
                             ? QCoreApplication::translate("DeviceTab",
                                                           "The settings were not saved: %1. The device refused them.")
                             : QCoreApplication::translate(
                                 "DeviceTab", "The settings were not saved: %1. The device is not connected.");
    return text.arg(page);
}

QString notLoadedText(const QString &page, Why why)
{
    const QString text =
        why == Why::Refused
            ? QCoreApplication::translate("DeviceTab",
                                          "The default settings were not loaded: %1. The device refused the command.")
            : QCoreApplication::translate("DeviceTab",
                                          "The default settings were not loaded: %1. The device is not connected.");
    return text.arg(page);
}

QString notReadText(const QString &page)
{
    return QCoreApplication::translate("DeviceTab",
                                       "The settings could not be read again: %1. Reconnect to the device to edit them.")
        .arg(page);
}

} // namespace

// Replaces the stack in its tab's grid with a scroll area on the same cell and span, then moves
// the stack into that area. The tab's layout has to be a QGridLayout holding the stack.
void scrollPages(QStackedWidget *stack)
{
    QWidget *tab = stack->parentWidget();
    auto *grid = qobject_cast<QGridLayout *>(tab->layout());
    const int index = grid->indexOf(stack);
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    auto *area = new QScrollArea(tab);
    area->setObjectName(QStringLiteral("saSettingsPage"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // Deleting the taken item frees the layout item only, not the stack widget, which setWidget
    // then reparents into the area.
    delete grid->takeAt(index);
    area->setWidget(stack);
    grid->addWidget(area, row, column, rows, columns);
    // The watcher is owned by the stack, its QObject parent, so no pointer is kept here.
    new PageSizeWatch(stack, area);
}

// The message label starts empty and hidden. Watching it for LanguageChange lets eventFilter
// rebuild the current text, and update() sets the buttons for the first page.
SettingsActions::SettingsActions(QListWidget *list, QStackedWidget *stack, QPushButton *save, QPushButton *load,
                                 QLabel *message, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_stack(stack)
    , m_save(save)
    , m_load(load)
    , m_message(message)
{
    m_message->clear();
    m_message->hide();
    m_message->installEventFilter(this);
    connect(m_stack, &QStackedWidget::currentChanged, this, &SettingsActions::onPageChanged);
    update();
}

// Acts only on the label's language change, and only while a text function is set. Every event
// then goes on to the default filter.
bool SettingsActions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_message && event->type() == QEvent::LanguageChange && m_text)
        m_message->setText(m_text());
    return QObject::eventFilter(watched, event);
}

void SettingsActions::onPageChanged()
{
    // A message names the page it is about: it goes with that page.
    clearMessage();
    QWidget *page = m_stack->currentWidget();
    // A page whose records failed to read shows its warning again each time it becomes current.
    if (page && m_unreadable.contains(page))
        showNotRead(page);
    update();
}

void SettingsActions::setDevice(LimiterDevice *device)
{
    // Drops every connection from the old device to this object before the new one is wired, so a
    // replaced device's signals no longer reach it.
    if (m_device)
        m_device->disconnect(this);
    m_device = device;
    if (m_device) {
        connect(m_device, &LimiterDevice::settingsStateChanged, this, &SettingsActions::update);
        connect(m_device, &LimiterDevice::settingsWriteRejected, this, &SettingsActions::onWriteRejected);
        connect(m_device, &LimiterDevice::settingsReadFailed, this, &SettingsActions::onReadFailed);
    }
    update();
}

// Needs a device, its settings reported ready, and none of the page's records still awaited.
bool SettingsActions::pageReady(QWidget *page) const
{
    if (!m_device || !m_device->settingsReady())
        return false;
    for (const PageRecord &record : recordsOf(page)) {
        if (m_device->isAwaitingRecord(record.first, record.second))
            return false;
    }
    return true;
}

void SettingsActions::update()
{
    // A page whose records arrived after all (a new link) may be edited again.
    QWidget *current = m_stack->currentWidget();
    bool currentReadable = false;
    // Drops pages that were destroyed and, when there is a device, pages none of whose records are
    // awaited. Without a device every live page stays listed. currentReadable records whether the
    // current page was among those removed, so its warning can go.
    m_unreadable.removeIf([this, current, &currentReadable](const QPointer<QWidget> &page) {
        if (!page)
            return true;
        if (!m_device)
            return false;
        const QList<PageRecord> records = recordsOf(page);
        const bool arrived = std::none_of(records.cbegin(), records.cend(), [this](const PageRecord &record) {
            return m_device->isAwaitingRecord(record.first, record.second);
        });
        currentReadable = currentReadable || (arrived && page == current);
        return arrived;
    });
    if (currentReadable)
        clearMessage();
    // Both buttons follow the current page only. Switching pages calls update again through
    // onPageChanged.
    const bool ready = pageReady(m_stack->currentWidget());
    m_save->setEnabled(ready);
    m_load->setEnabled(ready);
}

// nameOf, when set, wins unless it returns an empty name. Otherwise the list item at the page's
// stack index gives the name, or the page's objectName when the list has no such item.
QString SettingsActions::pageName(QWidget *page) const
{
    if (nameOf) {
        if (QString name = nameOf(page); !name.isEmpty())
            return name;
    }
    const QListWidgetItem *item = m_list->item(m_stack->indexOf(page));
    return item ? item->text() : page->objectName();
}

// The text function itself is stored, not just its result, so eventFilter can call it again after
// a language change. An empty function or an empty text hides the label.
void SettingsActions::show(std::function<QString()> text)
{
    m_text = std::move(text);
    const QString shown = m_text ? m_text() : QString();
    m_message->setText(shown);
    m_message->setVisible(!shown.isEmpty());
}

void SettingsActions::clearMessage()
{
    show({});
}

// Any earlier message goes first. Without a link the not-sent message takes its place, and command
// selects the reset wording over the save wording.
bool SettingsActions::linkUp(QWidget *page, bool command)
{
    clearMessage();
    if (m_device && m_device->settingsLinkUp())
        return true;
    notSent(page, command ? Action::Reset : Action::Save);
    return false;
}

// The link is checked before readiness, so a missing link shows a message, while a page still
// waiting for values is only logged.
bool SettingsActions::mayAct(QWidget *page, Action action)
{
    const bool command = action == Action::Reset;
    if (!linkUp(page, command))
        return false;
    if (!pageReady(page)) {
        // Saving now would write back values the device may no longer hold.
        qCDebug(lcUi) << (command ? "Reset" : "Save") << "ignored: the page waits for the device's values";
        return false;
    }
    return true;
}

void SettingsActions::notSent(QWidget *page, Action action)
{
    // The page is held through QPointer, so a text rebuilt after the page was destroyed gets an
    // empty name instead of touching it.
    show([this, page = QPointer<QWidget>(page), action] {
        const QString name = page ? pageName(page) : QString();
        return action == Action::Reset ? notLoadedText(name, Why::NotConnected) : notSavedText(name, Why::NotConnected);
    });
}

// Shows nothing when pageOf is unset or finds no page. Otherwise the message replaces whatever is
// shown, even when that page is not the current one.
void SettingsActions::onWriteRejected(SettingsRecord record, int limitSetIndex, bool command)
{
    QWidget *page = pageOf ? pageOf(record, limitSetIndex) : nullptr;
    if (!page)
        return;
    show([this, page = QPointer<QWidget>(page), command] {
        const QString name = page ? pageName(page) : QString();
        return command ? notLoadedText(name, Why::Refused) : notSavedText(name, Why::Refused);
    });
}

// A failed read marks the page once. The message appears now only if the page is current;
// otherwise onPageChanged shows it when the page is opened, until update finds its records
// arrived.
void SettingsActions::onReadFailed(SettingsRecord record, int limitSetIndex)
{
    QWidget *page = pageOf ? pageOf(record, limitSetIndex) : nullptr;
    if (!page)
        return;
    if (!m_unreadable.contains(page))
        m_unreadable.append(page);
    if (page == m_stack->currentWidget())
        showNotRead(page);
}

void SettingsActions::showNotRead(QWidget *page)
{
    show([this, page = QPointer<QWidget>(page)] { return notReadText(page ? pageName(page) : QString()); });
}

} // namespace DeviceTab
