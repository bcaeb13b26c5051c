#pragma once

#include "bluetoothdiscovery.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QBluetoothDeviceInfo>
#include <QTimer>
#include <QVersionNumber>

#include <map>
#include <set>
#include <memory>
#include <vector>

class LimiterDevice;

// Shared base of the two scan lists: one row per device address of the accepted kind,
// decoded values from every report after the first, and ageing of rows that are no
// longer heard (grey after 60 s, gone after 300 s).
class ScanListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Sorts numeric columns by number (the display texts would sort "10.0" before "9.0").
    static constexpr int SortRole = Qt::UserRole + 1;
    // True for a grey row (not heard for a while).
    static constexpr int StaleRole = Qt::UserRole + 2;

    // The ageing counts below are in ticks of this period.
    static constexpr int agingTickMs = 1000;
    static constexpr int resetTicks = 300;
    static constexpr int staleTicks = 240;
    static constexpr int removeTicks = 0;
    static constexpr quint16 companyId = 0x0059;
    // Changed cells are announced together at most this long after the report.
    static constexpr int announceDelayMs = 250;

    ~ScanListModel() override;

    std::shared_ptr<LimiterDevice> device(const QString &address) const;
    int indexOf(const QString &address) const;

    void onDeviceDiscovered(const QBluetoothDeviceInfo &info);
    void onDeviceUpdated(const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields updatedFields);
    void onAgingTimer();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    ScanListModel(DeviceKind kind, int columns, BluetoothDiscovery *discovery, QObject *parent);

    virtual QString headerText(int column) const = 0;
    virtual QVariant displayValue(const LimiterDevice &device, int column) const = 0;
    // Number to sort by, or an invalid value for a text column.
    virtual QVariant sortValue(const LimiterDevice &device, int column) const = 0;
    virtual QVariant decoration(const LimiterDevice &device, int column) const = 0;

    static QVariant statusColour(const LimiterDevice &device);
    static QVariant rssiValue(const LimiterDevice &device);
    static QString fixed(double value, int decimals);
    static QVariant versionKey(const QVersionNumber &version);

private:
    bool accepts(const QBluetoothDeviceInfo &info) const;
    // Whether a report of a listed device means the radio heard it: a real RSSI and a new
    // advertisement or RSSI. BlueZ replays its cache at each scan start without RSSI.
    static bool isHeard(const QBluetoothDeviceInfo &report, const QBluetoothDeviceInfo &last);
    // Takes a report of a listed device: new info, the count restarted when heard, and
    // the advertisement decoded when asked. `changed`: the report is known to carry news.
    void refresh(LimiterDevice &device, QBluetoothDeviceInfo info, bool decode, bool changed);
    // Display values and decorations of a row, and its grey mark.
    QVariantList rowValues(int row) const;
    void announceChangedCells(int row, const QVariantList &before);
    void announcePendingCells();
    void moveStaleRowsLast();

    const DeviceKind kind;
    const int columns;
    std::vector<std::shared_ptr<LimiterDevice>> devices;
    QTimer agingTimer;
    std::map<QString, int> ticks;
    QTimer announceTimer;
    std::map<QString, std::set<int>> pendingCells;
};

// Sort proxy for the scanner table: numbers sort by value, and grey rows stay behind the
// live ones whichever column and direction the user sorts by.
class ScanListSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ScanListSortProxy(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
