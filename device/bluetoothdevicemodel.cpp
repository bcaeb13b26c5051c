/*
 * Supplies the limiter list's per-column data to ScanListModel: header texts, display values, sort
 * keys and colours, each chosen by the Column enum. Measured values are shown as text through
 * fixed() but sorted by their raw numbers. Any column without a case yields an empty QVariant.
 */
#include "bluetoothdevicemodel.h"

#include "limiterdevice.h"

#include <QColor>

// Tells the base that this list holds limiters and has ColumnCount (19) columns.
BluetoothDeviceModel::BluetoothDeviceModel(BluetoothDiscovery *discovery, QObject *parent)
    : ScanListModel(DeviceKind::Limiter, ColumnCount, discovery, parent)
{
}

// tr() runs on every call, so the texts follow the installed translators; a number outside the
// enum gives an empty string.
QString BluetoothDeviceModel::headerText(int column) const
{
    switch (column) {
    case UniqueId: return tr("Unique ID");
    case RegNum: return tr("Reg num");
    case UserName: return tr("User name");
    case Rssi: return tr("RSSI");
    case Battery: return tr("Batt state %");
    case Status: return tr("Status");
    case Check: return tr("Check");
    case SelfTest: return tr("Self test");
    case LimitSet: return tr("Sett set");
    case AecStatus: return tr("AEC status");
    case EnergyConsumption: return tr("Energy cons");
    case CurrentAvg: return tr("Current avg, A");
    case Voltage: return tr("Voltage, V");
    case EnergyWh: return tr("Energy, Wh");
    case EnergyRefWh: return tr("Energy ref, Wh");
    case Capacity: return tr("Capacity, mAh");
    case HardwareVersion: return tr("Hardware ver");
    case FirmwareVersion: return tr("Firmware ver");
    case Address: return tr("Address");
    default: return {};
    }
}

QVariant BluetoothDeviceModel::displayValue(const LimiterDevice &d, int column) const
{
    switch (column) {
    case UniqueId: return d.name();
    case RegNum: return d.regNumText();
    case UserName: return d.userName();
    case Rssi: return rssiValue(d);
    // The battery value is a plain int, so its percent sign lives only in the header text.
    case Battery: return int(d.batteryPercent());
    case Status: return d.stateText();
    case Check: return d.checkText();
    case SelfTest: return d.selfTestText();
    case LimitSet: return d.limitSetText();
    case AecStatus: return d.aecStateText();
    case EnergyConsumption: return fixed(d.energyConsumption(), 3);
    case CurrentAvg: return fixed(d.currentAvg(), 3);
    case Voltage: return fixed(d.voltage(), 3);
    case EnergyWh: return fixed(d.energyWh(), 3);
    case EnergyRefWh: return fixed(d.energyRefWh(), 3);
    case Capacity: return fixed(d.capacity(), 3);
    case HardwareVersion: return d.hardwareVersion().toString();
    case FirmwareVersion: return d.firmwareVersion().toString();
    case Address: return d.address();
    default: return {};
    }
}

QVariant BluetoothDeviceModel::sortValue(const LimiterDevice &d, int column) const
{
    switch (column) {
    // Numeric keys for columns whose display value is text, so that 10.5 sorts after 9.25 rather
    // than before it as strings would.
    case Rssi: return rssiValue(d);
    case Battery: return int(d.batteryPercent());
    case EnergyConsumption: return double(d.energyConsumption());
    case CurrentAvg: return double(d.currentAvg());
    case Voltage: return double(d.voltage());
    case EnergyWh: return double(d.energyWh());
    case EnergyRefWh: return double(d.energyRefWh());
    case Capacity: return double(d.capacity());
    case HardwareVersion: return versionKey(d.hardwareVersion());
    case FirmwareVersion: return versionKey(d.firmwareVersion());
    default: return {};
    }
}

QVariant BluetoothDeviceModel::decoration(const LimiterDevice &d, int column) const
{
    if (column == Status)
        return statusColour(d);
    // Limit setting colours: 0 is red, 1 to 5 have no colour, 6 and above are yellow; for example,
    // 7 gives yellow.
    if (column == LimitSet) {
        if (d.limitSet() == 0)
            return QColor(Qt::red);
        if (d.limitSet() > 5)
            return QColor(Qt::yellow);
    }
    return {};
}
