// Advertisement payloads as the scan hands them to a device object: a run of
// manufacturer data values, each decoded and shown like a scan-list row.
#include "fuzzsupport.h"

#include "limiterdevice.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    QBluetoothDeviceInfo info(QBluetoothAddress(QStringLiteral("C0:FF:EE:00:00:01")),
                              QStringLiteral("VyrLimiter"), 0);
    LimiterDevice device(info);
    while (!in.atEnd()) {
        // Sometimes a second company's data beside ours, as some devices send.
        const uint8_t flags = in.byte();
        const QByteArray payload = in.piece();
        QBluetoothDeviceInfo update = info;
        update.setManufacturerData(Advertisement::CompanyId, payload);
        if (flags & 1)
            update.setManufacturerData(uint16_t(0x004C), in.piece());
        device.setDeviceInfo(update);
        device.parseAdvertisement();
    }

    // Everything a scan-list row shows of the decoded values.
    (void)device.userName().size();
    (void)device.regNumText().size();
    (void)device.batteryPercent();
    (void)device.temperature();
    (void)device.satellites();
    (void)device.hardwareVersion().toString();
    (void)device.firmwareVersion().toString();
    (void)device.selfTestText();
    (void)device.checkText();
    (void)device.stateText();
    (void)device.aecStateText();
    (void)device.limitSetText();
    return 0;
}
