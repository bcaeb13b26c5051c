#pragma once

#include "scanlistmodel.h"

// Scan list of FSR loggers (14 columns).
class BluetoothFsrLoggerModel : public ScanListModel
{
    Q_OBJECT
public:
    explicit BluetoothFsrLoggerModel(BluetoothDiscovery *discovery, QObject *parent = nullptr);

    enum Column {
        UniqueId, RegNum, UserName, Rssi, Status, AvgSpeed, AvgRpm, MaxSpeed, MaxRpm, Temperature,
        Satellites, HardwareVersion, FirmwareVersion, Address, ColumnCount
    };

    // Hardware version as this list shows it: first segment masked to its low 4 bits.
    static QVersionNumber shownHardwareVersion(const QVersionNumber &version);

protected:
    QString headerText(int column) const override;
    QVariant displayValue(const LimiterDevice &device, int column) const override;
    QVariant sortValue(const LimiterDevice &device, int column) const override;
    QVariant decoration(const LimiterDevice &device, int column) const override;
};
