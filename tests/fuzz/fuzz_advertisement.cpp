// Advertisement reports as the scan hands them over: each goes to both scan-list models
// (limiters and FSR loggers, fresh for every input), which decode the payload into their
// rows, and to a device object of its own; every cell of every row is then read as the
// scanner table shows it. The first byte says whether and how the scanner's proxy sorts
// the rows; one byte before each report says which device sent it, under which name, with
// which RSSI and how Qt reports it.
#include "fuzzsupport.h"

#include "device/bluetoothdevicemodel.h"
#include "device/bluetoothfsrloggermodel.h"
#include "device/limiterdevice.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>

namespace {

const char *const Addresses[] = {"C0:FF:EE:00:00:01", "C0:FF:EE:00:00:02", "C0:FF:EE:00:00:03",
                                 "C0:FF:EE:00:00:04"};
// Accepted prefixes and one that is not.
const char *const Names[] = {"VyrLimiter", "DUDI 7", "ROZ-Logger", "Boat"};

// sort: bit 6 sorts through the scanner's proxy (bit 7 descending, the rest the column).
void readAll(ScanListModel &model, uint8_t sort)
{
    if (sort & 0x40) {
        ScanListSortProxy proxy;
        proxy.setSourceModel(&model);
        proxy.setSortRole(ScanListModel::SortRole);
        proxy.sort((sort & 0x3F) % model.columnCount(), sort & 0x80 ? Qt::DescendingOrder : Qt::AscendingOrder);
        FUZZ_CHECK(proxy.rowCount() == model.rowCount());
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            for (const int role : {int(Qt::DisplayRole), int(Qt::DecorationRole), int(Qt::BackgroundRole)})
                (void)model.data(index, role);
            (void)model.flags(index);
        }
    }
    // Out of range is nothing, not a crash.
    FUZZ_CHECK(!model.index(model.rowCount(), 0).isValid());
    FUZZ_CHECK(!model.data(model.index(0, model.columnCount())).isValid());
}

void readDevice(const LimiterDevice &device)
{
    (void)device.userName().size();
    (void)device.regNumText().size();
    (void)device.batteryPercent();
    (void)device.hardwareVersion().toString();
    (void)device.firmwareVersion().toString();
    (void)device.selfTestText();
    (void)device.checkText();
    (void)device.stateText();
    (void)device.aecStateText();
    (void)device.limitSetText();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const uint8_t sort = in.byte();
    BluetoothDeviceModel limiters(nullptr);
    BluetoothFsrLoggerModel loggers(nullptr);
    LimiterDevice device(QBluetoothDeviceInfo(QBluetoothAddress(QString::fromLatin1(Addresses[0])),
                                              QString::fromLatin1(Names[0]), 0));
    const Fuzz::PostedEventsDelivered delivered;
    while (!in.atEnd()) {
        // bits 0-1 device, 2-3 name, 4 a second company's data beside ours, 5 an update
        // rather than a discovery, 6 the update names the manufacturer data, 7 the rows
        // age by the next byte's count of seconds first.
        const uint8_t how = in.byte();
        if (how & 0x80) {
            for (int tick = in.byte(); tick > 0; --tick) {
                limiters.onAgingTimer();
                loggers.onAgingTimer();
            }
        }
        QBluetoothDeviceInfo info(QBluetoothAddress(QString::fromLatin1(Addresses[how & 3])),
                                  QString::fromLatin1(Names[(how >> 2) & 3]), 0);
        info.setRssi(in.value<int8_t>());
        info.setManufacturerData(Advertisement::CompanyId, in.piece());
        if (how & 0x10)
            info.setManufacturerData(uint16_t(0x004C), in.piece());
        if (how & 0x20) {
            QBluetoothDeviceInfo::Fields fields = QBluetoothDeviceInfo::Field::RSSI;
            if (how & 0x40)
                fields |= QBluetoothDeviceInfo::Field::ManufacturerData;
            limiters.onDeviceUpdated(info, fields);
            loggers.onDeviceUpdated(info, fields);
        } else {
            limiters.onDeviceDiscovered(info);
            loggers.onDeviceDiscovered(info);
        }
        device.setDeviceInfo(info);
        device.parseAdvertisement();
        FUZZ_CHECK(limiters.rowCount() <= 4 && loggers.rowCount() <= 4);
    }
    readAll(limiters, sort);
    readAll(loggers, sort);
    readDevice(device);
    return 0;
}
