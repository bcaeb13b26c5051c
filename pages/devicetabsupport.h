#pragma once

// Helpers shared by the limiter and FSR logger tabs.

#include "device/limiterrecords.h"

class CommonSettingsWidget;
class LimiterDevice;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QWidget;

#include <QList>
#include <QListWidgetItem>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

enum class SettingsRecord : quint8;

namespace DeviceTab {

// A limit set's name: its name field up to the first zero byte, all 32 bytes when there is none.
inline QString limitSetName(const s_LimitSettBle &set)
{
    return QString::fromUtf8(set.name, qstrnlen(set.name, sizeof set.name));
}

// Entries that wait for their page's data cannot be chosen.
inline void disableEntry(QListWidgetItem *item)
{
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable);
}

inline void enableEntry(QListWidgetItem *item)
{
    if (item)
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

// Saves the common page to the device, the access password first when its group is checked.
// A mistyped repeat would otherwise send the empty password, which removes the protection, and
// a password that does not fit would be skipped silently: both save nothing and say so.
// False when a write could not be sent.
bool saveCommonSettings(QWidget *parent, CommonSettingsWidget &page, LimiterDevice &device);

// Puts the tab's page stack into a scroll area at its place in the tab's grid: a page
// taller (or wider) than the room it gets scrolls inside the tab, and the tab's minimum
// is that of the list and its buttons, so the window fits small screens. Only the current
// page counts for the stack's size, measured anew whenever a page changes its layout.
void scrollPages(QStackedWidget *stack);

// A record a page shows and saves: the record and, for a limit set, its index 0-13.
using PageRecord = std::pair<SettingsRecord, int>;

// Keeps a tab's "Save settings" and "Load default settings" in step with the device,
// and says on the tab's message line when a page's settings did not reach it.
// Both buttons work only while the settings link is up, every settings read has
// been answered and the current page's records hold the device's values.
class SettingsActions : public QObject
{
    Q_OBJECT

public:
    SettingsActions(QListWidget *list, QStackedWidget *stack, QPushButton *save, QPushButton *load, QLabel *message,
                    QObject *parent);

    // The records each page shows; pages with none are not settings pages.
    std::function<QList<PageRecord>(QWidget *page)> recordsOf;
    // The page that shows a record, nullptr for none.
    std::function<QWidget *(SettingsRecord record, int limitSetIndex)> pageOf;
    // How messages name a page; unset: by its list entry.
    std::function<QString(QWidget *page)> nameOf;

    void setDevice(LimiterDevice *device);

    enum class Action { Save, Reset };
    // Whether a save or reset of the page may be sent now. When not, the user is told
    // why if the link is down; while the page waits for the device's values it is
    // only logged (the buttons are off then anyway).
    bool mayAct(QWidget *page, Action action);
    // A write or command that could not be sent.
    void notSent(QWidget *page, Action action);

    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pageReady(QWidget *page) const;
    bool linkUp(QWidget *page, bool command);
    void onWriteRejected(SettingsRecord record, int limitSetIndex, bool command);
    void onReadFailed(SettingsRecord record, int limitSetIndex);
    void showNotRead(QWidget *page);
    void onPageChanged();
    // The message is kept as the way to build it, so a language switch can say it again.
    void show(std::function<QString()> text);
    void clearMessage();
    QString pageName(QWidget *page) const;

    QListWidget *m_list;
    QStackedWidget *m_stack;
    QPushButton *m_save;
    QPushButton *m_load;
    QLabel *m_message;
    QPointer<LimiterDevice> m_device;
    std::function<QString()> m_text;
    // Pages whose records could not be read on this link: they cannot be edited.
    QList<QPointer<QWidget>> m_unreadable;
};

} // namespace DeviceTab
