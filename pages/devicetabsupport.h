#pragma once

// Helpers shared by the limiter and FSR logger tabs.

#include "limiterrecords.h"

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

} // namespace DeviceTab
