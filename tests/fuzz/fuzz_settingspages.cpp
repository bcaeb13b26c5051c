// Settings records as the radio delivers them, decoded and shown by the settings pages
// (common settings, an energy-limit set, the speed-controller page with its motor, drive,
// PPM and timing-table tabs), then taken back as the pages would send them. Shown and
// taken again, a taken record must come back byte for byte: saving what the page shows
// without touching it must not change the device. The pages are made once; showing a
// record sets every control, and each page is put back to its defaults before the first
// record an input shows on it, so nothing of one input reaches the next.
#include "fuzzsupport.h"

#include "device/recordstore.h"
#include "pages/commonsettingswidget.h"
#include "pages/escsettings.h"
#include "pages/limitsettingswidget.h"

#include <array>
#include <utility>

namespace {

CommonSettingsWidget *common = nullptr;
LimitSettingsWidget *limit = nullptr;
EscSettings *esc = nullptr;

// Shows the record, takes it back, shows and takes that again: the second take must
// equal the first byte for byte.
template <typename Record, typename Show, typename Take>
void roundTrip(const Record &record, Show show, Take take)
{
    show(record);
    const Record taken = take();
    show(taken);
    const Record again = take();
    FUZZ_CHECK(std::memcmp(&again, &taken, sizeof taken) == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(true);
    common = new CommonSettingsWidget;
    limit = new LimitSettingsWidget;
    esc = new EscSettings;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const Fuzz::PostedEventsDelivered delivered;
    // Every record starts out as the pages' own defaults would send it: all zero. A page is
    // put back to them before its first record of this input.
    s_DeviceInfoBle info{};
    s_CommonSettBle commonRecord{};
    s_MotorSettBle motor{};
    s_MotorDriveSettBle drive{};
    s_LimitSettBle limitRecord{};
    std::array<s_TimingTableBle, 2> tables{};
    bool commonBack = false, limitBack = false, escBack = false;
    const auto putBack = [&](int page) {
        if (page == 1 && !std::exchange(commonBack, true))
            common->setCommonSettings(s_CommonSettBle{});
        if (page == 2 && !std::exchange(limitBack, true))
            limit->setSettings(s_LimitSettBle{}, 0, s_DeviceInfoBle{});
        if (page >= 3 && !std::exchange(escBack, true)) {
            esc->setMotorSettings(s_MotorSettBle{});
            esc->setMotorDriveSettings(s_MotorDriveSettBle{});
            esc->setTimingTable(std::array<s_TimingTableBle, 2>{});
        }
    };

    while (!in.atEnd()) {
        const uint8_t which = in.byte();
        // Records are up to 336 bytes: two length bytes reach past every one of them.
        const QByteArray value = in.bytes(std::size_t(in.byte()) * 2 + (which >> 7));
        putBack(which % 7);
        switch (which % 7) {
        case 0:
            (void)RecordStore::storeDeviceInfo(info, value);
            break;
        case 1:
            if (RecordStore::storeCommonSettings(commonRecord, value))
                roundTrip(commonRecord, [](const s_CommonSettBle &r) { common->setCommonSettings(r); },
                          [] { return common->commonSettings(); });
            break;
        case 2:
            if (RecordStore::storeLimitSettings(limitRecord, value)) {
                const int setIndex = (which >> 3) & 7;
                roundTrip(limitRecord, [&](const s_LimitSettBle &r) { limit->setSettings(r, setIndex, info); },
                          [] { return limit->settings(); });
            }
            break;
        case 3:
            if (RecordStore::storeMotorSettings(motor, value))
                roundTrip(motor, [](const s_MotorSettBle &r) { esc->setMotorSettings(r); },
                          [] { return esc->motorSettings(); });
            break;
        case 4:
            if (RecordStore::storeMotorDriveSettings(drive, value))
                roundTrip(drive, [](const s_MotorDriveSettBle &r) { esc->setMotorDriveSettings(r); },
                          [] { return esc->motorDriveSettings(); });
            break;
        case 5:
        case 6:
            if (RecordStore::storeTimingTableHalf(tables[std::size_t(which % 7 - 5)], value))
                esc->setTimingTable(tables);
            break;
        }
    }
    return 0;
}
