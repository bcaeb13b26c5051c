// Control point notifications of a Secure DFU bootloader, answered at any step of a
// transfer. The updater holds a small package; there is no radio, so requests go nowhere
// and only the response handling runs. Every input first puts the whole transfer state
// back, so nothing of one input reaches the next.
#include "fuzzsupport.h"

#include "firmware/dfuupdater.h"
#include "firmware/firmware.h"
#include "tests/firmware/packages.h"

#include <QTemporaryDir>

struct DfuFuzzAccess
{
    static void begin(DFUUpdater &u, StateM state, uint32_t sent, bool prnSet)
    {
        u.m_state = state;
        u.m_active = true;
        u.m_finished = false;
        u.m_sent = sent;
        u.m_objectSize = DFUUpdater::MaxDataObjectSize;
        u.m_prnSet = prnSet;
        u.m_resume.reset();
        // A boundary probe or a start-over reached by earlier notifications of this input.
        u.m_probing = false;
        u.m_startedOver = false;
        u.m_waitingForLink = false;
        u.m_watchdog.stop();
        u.m_initCrc.reset(u.m_firmware->initData());
        u.m_imageCrc.reset(u.m_firmware->image());
    }
    static void notify(DFUUpdater &u, const QByteArray &value)
    {
        if (u.m_active)
            u.handleControlPointValue(value);
    }
};

namespace {
DFUUpdater *updater = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("app.zip"));
    // An image of two and a bit data objects, so object boundaries are reachable.
    TestPackages::write(path, {{"app.bin", TestPackages::noise(9000, 2)},
                               {"app.dat", TestPackages::noise(140, 3)},
                               {"manifest.json", TestPackages::manifest("application")}});
    auto *firmware = new Firmware(path);
    FUZZ_CHECK(firmware->isLoaded());
    updater = new DFUUpdater;
    updater->setFirmware(firmware);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const Fuzz::PostedEventsDelivered delivered;
    const StateM state = StateM(in.byte() % (ExecuteMain + 1));
    // Where a data transfer stands: a multiple of the object size or anywhere.
    const uint16_t where = in.value<uint16_t>();
    const uint32_t sent = (where & 0x7fff) % 9001;
    // The top bit: whether Set PRN was already confirmed on this link (a resume sends it first).
    DfuFuzzAccess::begin(*updater, state, sent, !(where & 0x8000));
    while (!in.atEnd())
        DfuFuzzAccess::notify(*updater, in.piece());
    return 0;
}
