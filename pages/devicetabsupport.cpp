#include "devicetabsupport.h"

#include "commonsettingswidget.h"
#include "limiterdevice.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>

namespace DeviceTab {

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
        if (!device.setPassword(password))
            return false;
    }
    return device.setCommonSettings(page.commonSettings());
}

namespace {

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

} // namespace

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
    connect(m_stack, &QStackedWidget::currentChanged, this, &SettingsActions::update);
    update();
}

void SettingsActions::setDevice(LimiterDevice *device)
{
    if (m_device)
        m_device->disconnect(this);
    m_device = device;
    if (m_device) {
        connect(m_device, &LimiterDevice::settingsStateChanged, this, &SettingsActions::update);
        connect(m_device, &LimiterDevice::settingsWriteRejected, this, &SettingsActions::onWriteRejected);
    }
    update();
}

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
    const bool ready = pageReady(m_stack->currentWidget());
    m_save->setEnabled(ready);
    m_load->setEnabled(ready);
}

QString SettingsActions::pageName(QWidget *page) const
{
    if (nameOf) {
        if (QString name = nameOf(page); !name.isEmpty())
            return name;
    }
    const QListWidgetItem *item = m_list->item(m_stack->indexOf(page));
    return item ? item->text() : page->objectName();
}

void SettingsActions::show(const QString &text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

bool SettingsActions::linkUp(QWidget *page, bool command)
{
    show(QString());
    if (m_device && m_device->settingsLinkUp())
        return true;
    show(command ? notLoadedText(pageName(page), Why::NotConnected) : notSavedText(pageName(page), Why::NotConnected));
    return false;
}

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
    show(action == Action::Reset ? notLoadedText(pageName(page), Why::NotConnected)
                                 : notSavedText(pageName(page), Why::NotConnected));
}

void SettingsActions::onWriteRejected(SettingsRecord record, int limitSetIndex, bool command)
{
    QWidget *page = pageOf ? pageOf(record, limitSetIndex) : nullptr;
    if (!page)
        return;
    show(command ? notLoadedText(pageName(page), Why::Refused) : notSavedText(pageName(page), Why::Refused));
}

} // namespace DeviceTab
