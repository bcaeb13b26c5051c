#include "scanlistmodel.h"

#include "limiterdevice.h"

#include <QColor>
#include <QVersionNumber>

#include <algorithm>
#include <utility>

namespace {

bool hasAcceptedPrefix(const QString &name)
{
    return name.startsWith(QLatin1String("Vyr")) || name.startsWith(QLatin1String("DUDI"))
           || name.startsWith(QLatin1String("ROZ"));
}

// The scan entry alone has no link to close; the connection part adds one.
template<typename Device>
void disconnectDevice(Device &device)
{
    if constexpr (requires { device.disconnectFromDevice(); })
        device.disconnectFromDevice();
}

} // namespace

ScanListModel::ScanListModel(DeviceKind kind, int columns, BluetoothDiscovery *discovery, QObject *parent)
    : QAbstractTableModel(parent)
    , kind(kind)
    , columns(columns)
{
    qRegisterMetaType<QBluetoothDeviceInfo>();
    qRegisterMetaType<QBluetoothDeviceInfo::Fields>();
    if (discovery) {
        connect(discovery, &BluetoothDiscovery::deviceDiscovered, this, &ScanListModel::onDeviceDiscovered,
                Qt::QueuedConnection);
        connect(discovery, &BluetoothDiscovery::deviceUpdated, this, &ScanListModel::onDeviceUpdated,
                Qt::QueuedConnection);
    }
    announceTimer.setSingleShot(true);
    announceTimer.setInterval(announceDelayMs);
    connect(&announceTimer, &QTimer::timeout, this, &ScanListModel::announcePendingCells);
    agingTimer.setInterval(agingTickMs);
    connect(&agingTimer, &QTimer::timeout, this, &ScanListModel::onAgingTimer);
    agingTimer.start();
}

ScanListModel::~ScanListModel()
{
    // A listed device that a tab connected must not stay connected after the window.
    for (const auto &device : devices)
        disconnectDevice(*device);
}

std::shared_ptr<LimiterDevice> ScanListModel::device(const QString &address) const
{
    const int row = indexOf(address);
    return row < int(devices.size()) ? devices[size_t(row)] : nullptr;
}

int ScanListModel::indexOf(const QString &address) const
{
    const auto it = std::find_if(devices.begin(), devices.end(),
                                 [&](const auto &device) { return device->address() == address; });
    return int(it - devices.begin());
}

bool ScanListModel::accepts(const QBluetoothDeviceInfo &info) const
{
    return info.manufacturerIds().contains(companyId) && hasAcceptedPrefix(info.name())
           && BluetoothDiscovery::deviceKind(info) == kind;
}

void ScanListModel::onDeviceDiscovered(const QBluetoothDeviceInfo &info)
{
    if (!accepts(info))
        return;
    const QString address = LimiterDevice::addressString(info);
    const int row = indexOf(address);
    if (row == int(devices.size())) {
        beginInsertRows(QModelIndex(), row, row);
        devices.push_back(std::make_shared<LimiterDevice>(info));
        // The first report starts the count: a device heard once must still age out.
        ticks[address] = resetTicks;
        endInsertRows();
        return;
    }
    // Qt 6.4 reports every changed advertisement as a discovery, so such a report means the
    // device was heard. A new scan run first lists BlueZ's cached devices again, without
    // RSSI (BlueZ drops it when discovery stops): that neither restarts the count nor
    // revives a grey row.
    LimiterDevice &device = *devices[size_t(row)];
    const QVariantList before = rowValues(row);
    refresh(device, info, true, false);
    announceChangedCells(row, before);
}

void ScanListModel::onDeviceUpdated(const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields updatedFields)
{
    const QString address = LimiterDevice::addressString(info);
    const int row = indexOf(address);
    if (row == int(devices.size())) {
        if (info.manufacturerIds().contains(companyId) && !info.manufacturerData().isEmpty())
            onDeviceDiscovered(info);
        return;
    }
    LimiterDevice &device = *devices[size_t(row)];
    const QVariantList before = rowValues(row);
    // Qt sends an update only for a change, so any update with a real RSSI was heard.
    refresh(device, info, updatedFields.testFlag(QBluetoothDeviceInfo::Field::ManufacturerData), true);
    announceChangedCells(row, before);
}

bool ScanListModel::isHeard(const QBluetoothDeviceInfo &report, const QBluetoothDeviceInfo &last)
{
    // Only the radio gives an RSSI; a report without one comes from BlueZ's cache.
    if (report.rssi() == 0)
        return false;
    return report.manufacturerData(companyId) != last.manufacturerData(companyId) || report.rssi() != last.rssi();
}

void ScanListModel::refresh(LimiterDevice &device, QBluetoothDeviceInfo info, bool decode, bool changed)
{
    const QBluetoothDeviceInfo last = device.deviceInfo();
    const bool heard = changed ? info.rssi() != 0 : isHeard(info, last);
    // Keep showing the last reading rather than no reading at all.
    if (info.rssi() == 0)
        info.setRssi(last.rssi());
    device.setDeviceInfo(info);
    if (heard) {
        ticks[device.address()] = resetTicks;
        if (device.isStale())
            device.setStale(false);
    }
    if (decode)
        device.parseAdvertisement();
}

void ScanListModel::onAgingTimer()
{
    QStringList removed;
    bool anyStale = false;
    for (auto &[address, count] : ticks) {
        --count;
        const int row = indexOf(address);
        if (row == int(devices.size())) {
            removed.append(address);
            continue;
        }
        if (count <= removeTicks) {
            beginRemoveRows(QModelIndex(), row, row);
            devices.erase(devices.begin() + row);
            endRemoveRows();
            removed.append(address);
        } else if (count <= staleTicks) {
            devices[size_t(row)]->setStale(true);
            anyStale = true;
        }
    }
    for (const QString &address : removed)
        ticks.erase(address);

    if (anyStale && !devices.empty()) {
        moveStaleRowsLast();
        emit dataChanged(index(0, 0), index(int(devices.size()) - 1, columns - 1));
    }
}

void ScanListModel::moveStaleRowsLast()
{
    const auto isLive = [](const auto &device) { return !device->isStale(); };
    if (std::is_partitioned(devices.begin(), devices.end(), isLive))
        return;

    // Views keep their selection and current row on the same device across the move.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const auto before = devices;
    std::stable_partition(devices.begin(), devices.end(), isLive);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &old : from) {
        const auto &moved = before[size_t(old.row())];
        const auto it = std::find(devices.begin(), devices.end(), moved);
        to.append(index(int(it - devices.begin()), old.column()));
    }
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QVariantList ScanListModel::rowValues(int row) const
{
    QVariantList values;
    values.reserve(2 * columns + 1);
    const LimiterDevice &device = *devices[size_t(row)];
    for (int column = 0; column < columns; ++column) {
        values.append(displayValue(device, column));
        values.append(decoration(device, column));
    }
    values.append(device.isStale());
    return values;
}

void ScanListModel::announceChangedCells(int row, const QVariantList &before)
{
    const QVariantList after = rowValues(row);
    if (after.last() != before.last()) {
        // Grey or not: every cell of the row looks different.
        emit dataChanged(index(row, 0), index(row, columns - 1));
        return;
    }
    const QString address = devices[size_t(row)]->address();
    for (int column = 0; column < columns; ++column) {
        if (after[2 * column] != before[2 * column] || after[2 * column + 1] != before[2 * column + 1])
            pendingCells[address].insert(column);
    }
    if (!pendingCells.empty() && !announceTimer.isActive())
        announceTimer.start();
}

void ScanListModel::announcePendingCells()
{
    // One signal per changed cell: views repaint just that cell, where a range makes them
    // repaint and lay out the whole table. Collected for a moment, so that dozens of
    // advertisements a second cost a few repaints, not dozens.
    const auto pending = std::exchange(pendingCells, {});
    for (const auto &[address, cells] : pending) {
        const int row = indexOf(address);
        if (row == int(devices.size()))
            continue;
        for (const int column : cells)
            emit dataChanged(index(row, column), index(row, column));
    }
}

QModelIndex ScanListModel::index(int row, int column, const QModelIndex &parent) const
{
    // Out-of-range indexes are invalid (the item-model contract; views and proxies probe them).
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column);
}

QModelIndex ScanListModel::parent(const QModelIndex &) const
{
    return {};
}

int ScanListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(devices.size());
}

int ScanListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant ScanListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(devices.size()) || index.column() < 0
        || index.column() >= columns)
        return {};
    const LimiterDevice &device = *devices[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return displayValue(device, index.column());
    case SortRole: {
        const QVariant number = sortValue(device, index.column());
        return number.isValid() ? number : displayValue(device, index.column());
    }
    case Qt::DecorationRole:
        return decoration(device, index.column());
    case StaleRole:
        return device.isStale();
    case Qt::BackgroundRole:
        if (device.isStale())
            return QColor(Qt::gray);
        return {};
    default:
        return {};
    }
}

QVariant ScanListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns)
        return headerText(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ScanListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(devices.size()) || index.column() < 0
        || index.column() >= columns)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (devices[size_t(index.row())]->isStale())
        result &= ~Qt::ItemIsEnabled;
    return result;
}

QVariant ScanListModel::statusColour(const LimiterDevice &device)
{
    const bool running = device.isRunning();
    const bool error = device.hasError();
    if (running && !error)
        return QColor(Qt::green);
    if (running && error)
        return QColor(Qt::yellow);
    if (error)
        return QColor(Qt::red);
    return {};
}

QVariant ScanListModel::rssiValue(const LimiterDevice &device)
{
    // 0 is BlueZ's "no reading", never a real signal strength.
    return device.rssi() != 0 ? QVariant(int(device.rssi())) : QVariant();
}

QString ScanListModel::fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QVariant ScanListModel::versionKey(const QVersionNumber &version)
{
    return (qint64(version.segmentAt(0)) << 32) | (qint64(version.segmentAt(1) & 0xFFFF) << 16)
           | qint64(version.segmentAt(2) & 0xFFFF);
}

ScanListSortProxy::ScanListSortProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(ScanListModel::SortRole);
}

bool ScanListSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const bool leftStale = left.data(ScanListModel::StaleRole).toBool();
    const bool rightStale = right.data(ScanListModel::StaleRole).toBool();
    if (leftStale != rightStale) {
        // A descending sort reverses this comparison; keep grey rows last either way.
        return sortOrder() == Qt::AscendingOrder ? rightStale : leftStale;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}
