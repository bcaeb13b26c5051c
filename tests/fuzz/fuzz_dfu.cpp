// Control point notifications of a Secure DFU bootloader, answered at any step of a
// transfer. The updater holds a small package; there is no radio, so requests go nowhere
// and only the response handling runs.
#include "fuzzsupport.h"

#include "dfuupdater.h"
#include "firmware.h"
#include "../firmware/packages.h"

#include <QTemporaryDir>

struct DfuFuzzAccess
{
    static void begin(DFUUpdater &u, StateM state, uint32_t sent)
    {
        u.m_state = state;
        u.m_active = true;
        u.m_finished = false;
        u.m_sent = sent;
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
    const StateM state = StateM(in.byte() % (ExecuteMain + 1));
    // Where a data transfer stands: a multiple of the object size or anywhere.
    const uint32_t sent = in.value<uint16_t>() % 9001;
    DfuFuzzAccess::begin(*updater, state, sent);
    while (!in.atEnd())
        DfuFuzzAccess::notify(*updater, in.piece());
    return 0;
}
