/*
 * Supplies the cells of the FSR-logger scan list: for each column it gives the header text, the
 * shown text, a sort key and, for the status column, a colour, all read from one LimiterDevice.
 * The constructor hands DeviceKind::FsrLogger and ColumnCount to ScanListModel, and these
 * overrides answer per column. Any column outside the Column enum gets an empty string or an empty
 * QVariant. The hardware version is masked the same way for display and for sorting, so the shown
 * order matches the shown text.
 */
#include "bluetoothfsrloggermodel.h"

#include "limiterdevice.h"

BluetoothFsrLoggerModel::BluetoothFsrLoggerModel(BluetoothDiscovery *discovery, QObject *parent)
    : ScanListModel(DeviceKind::FsrLogger, ColumnCount, discovery, parent)
{
}

// Only the first segment is masked. For example, segments 18 (0x12), 3 and 4 show as 2.3.4. A
// segment the version lacks reads as 0 through segmentAt.
QVersionNumber BluetoothFsrLoggerModel::shownHardwareVersion(const QVersionNumber &version)
{
    return QVersionNumber(version.segmentAt(0) & 0x0F, version.segmentAt(1), version.segmentAt(2));
}

// ColumnCount and any index past the enum get an empty string.
QString BluetoothFsrLoggerModel::headerText(int column) const
{
    switch (column) {
    case UniqueId: return tr("Unique ID");
    case RegNum: return tr("Reg num");
    case UserName: return tr("User name");
    case Rssi: return tr("RSSI");
    case Status: return tr("Status");
    case AvgSpeed: return tr("Avg speed, km/h");
    case AvgRpm: return tr("Avg rpm, 1/min");
    case MaxSpeed: return tr("Max speed, km/h");
    case MaxRpm: return tr("Max rpm, 1/min");
    case Temperature: return tr("Temperature, °C");
    case Satellites: return tr("Satelites");
    case HardwareVersion: return tr("Hardware ver");
    case FirmwareVersion: return tr("Firmware ver");
    case Address: return tr("Address");
    default: return {};
    }
}

// Measured values go through fixed(): one decimal for speed, rpm and temperature, none for
// satellites.
QVariant BluetoothFsrLoggerModel::displayValue(const LimiterDevice &d, int column) const
{
    switch (column) {
    case UniqueId: return d.name();
    case RegNum: return d.regNumText();
    case UserName: return d.userName();
    case Rssi: return rssiValue(d);
    case Status: return d.stateText();
    case AvgSpeed: return fixed(d.avgSpeed(), 1);
    case AvgRpm: return fixed(d.avgRpm(), 1);
    case MaxSpeed: return fixed(d.maxSpeed(), 1);
    case MaxRpm: return fixed(d.maxRpm(), 1);
    case Temperature: return fixed(d.temperature(), 1);
    case Satellites: return fixed(d.satellites(), 0);
    case HardwareVersion: return shownHardwareVersion(d.hardwareVersion()).toString();
    case FirmwareVersion: return d.firmwareVersion().toString();
    case Address: return d.address();
    default: return {};
    }
}

// Numeric columns sort on a double rather than on their formatted text, so 9.5 sorts before 10.0.
// Text-only columns return an empty QVariant here.
QVariant BluetoothFsrLoggerModel::sortValue(const LimiterDevice &d, int column) const
{
    switch (column) {
    case Rssi: return rssiValue(d);
    case AvgSpeed: return double(d.avgSpeed());
    case AvgRpm: return double(d.avgRpm());
    case MaxSpeed: return double(d.maxSpeed());
    case MaxRpm: return double(d.maxRpm());
    case Temperature: return double(d.temperature());
    case Satellites: return double(d.satellites());
    case HardwareVersion: return versionKey(shownHardwareVersion(d.hardwareVersion()));
    case FirmwareVersion: return versionKey(d.firmwareVersion());
    default: return {};
    }
}

// Only the Status cell is coloured. Every other column has no decoration.
QVariant BluetoothFsrLoggerModel::decoration(const LimiterDevice &d, int column) const
{
    if (column == Status)
        return statusColour(d);
    return {};
}
