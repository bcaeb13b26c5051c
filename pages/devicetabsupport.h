#pragma once

// Helpers shared by the limiter and FSR logger tabs.

#include "limiterrecords.h"

class CommonSettingsWidget;
class LimiterDevice;
class QWidget;

#include <QListWidgetItem>
#include <QString>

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
void saveCommonSettings(QWidget *parent, CommonSettingsWidget &page, LimiterDevice &device);

} // namespace DeviceTab
