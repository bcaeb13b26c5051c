// The body of the firmware catalogue ("upd-fw.json") as a server sends it.
#include "fuzzsupport.h"

#include "firmware/firmwaredownloader.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    QString failure;
    const auto entries = FirmwareDownloader::parseCatalogue(in.rest(), &failure);
    if (!entries) {
        FUZZ_CHECK(!failure.isEmpty());
        return 0;
    }
    for (const FirmwareInfo &e : *entries) {
        // What the acceptance rules promise to the firmware page.
        FUZZ_CHECK(e.hash.size() == 20);
        FUZZ_CHECK(e.url.startsWith(QLatin1String("https:")));
        FUZZ_CHECK(e.hardwareVersion.segmentCount() >= 2 && e.firmwareVersion.segmentCount() >= 2);
        FUZZ_CHECK(e.date.isValid());
    }
    return 0;
}
