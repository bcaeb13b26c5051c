// Values of every characteristic that becomes a stored record, and the log service's
// notifications, each as the radio delivers it.
#include "fuzzsupport.h"

#include "device/recordstore.h"

#include <QString>

namespace {

// The record's texts as the pages read them: bounded to the field.
template <std::size_t N>
qsizetype textLength(const char (&field)[N])
{
    return QString::fromUtf8(field, qsizetype(strnlen(field, N))).size();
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
    s_DeviceInfoBle info{};
    s_TelemetryBle telemetry{};
    s_CommonSettBle common{};
    s_MotorSettBle motor{};
    s_MotorDriveSettBle drive{};
    s_LimitSettBle limit{};
    s_TimingTableBle table{};
    while (!in.atEnd()) {
        const uint8_t which = in.byte();
        // Records are up to 336 bytes: two length bytes reach past every one of them.
        const QByteArray value = in.bytes(std::size_t(in.byte()) * 2 + (which >> 7));
        switch (which % 9) {
        case 0:
            if (RecordStore::storeDeviceInfo(info, value)) {
                textLength(info.firmware.name);
                textLength(info.calibrationDate);
            }
            break;
        case 1: RecordStore::storeTelemetry(telemetry, value); break;
        case 2:
            if (RecordStore::storeCommonSettings(common, value)) {
                textLength(common.userName);
                textLength(common.country);
            }
            break;
        case 3: RecordStore::storeMotorSettings(motor, value); break;
        case 4: RecordStore::storeMotorDriveSettings(drive, value); break;
        case 5:
            if (RecordStore::storeLimitSettings(limit, value))
                textLength(limit.name);
            break;
        case 6: RecordStore::storeTimingTableHalf(table, value); break;
        case 7: (void)RecordStore::readLogSessionNum(value); break;
        case 8: (void)RecordStore::readLogReadStatus(value); break;
        }
    }
    return 0;
}
