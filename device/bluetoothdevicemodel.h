/*
 * Declares the limiter scan list: its column order and the four per-column hooks it overrides from
 * ScanListModel.
 */
#pragma once

#include "scanlistmodel.h"

// Scan list of limiters (19 columns).
class BluetoothDeviceModel : public ScanListModel
{
    Q_OBJECT
public:
    explicit BluetoothDeviceModel(BluetoothDiscovery *discovery, QObject *parent = nullptr);

    // The enum order is the column order; ColumnCount stays last, so a column added before it
    // raises the count the constructor passes on.
    enum Column {
        UniqueId, RegNum, UserName, Rssi, Battery, Status, Check, SelfTest, LimitSet, AecStatus,
        EnergyConsumption, CurrentAvg, Voltage, EnergyWh, EnergyRefWh, Capacity, HardwareVersion,
        FirmwareVersion, Address, ColumnCount
    };

protected:
    QString headerText(int column) const override;
    QVariant displayValue(const LimiterDevice &device, int column) const override;
    QVariant sortValue(const LimiterDevice &device, int column) const override;
    QVariant decoration(const LimiterDevice &device, int column) const override;
};
