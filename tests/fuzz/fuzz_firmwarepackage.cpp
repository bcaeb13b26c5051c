// A firmware package file (a zip with manifest.json, an init packet and an image) as a
// download or the user's file picker hands it over. The package loader reads files only,
// so each input goes to one file in the scratch folder.
#include "fuzzsupport.h"

#include "firmware/firmware.h"

namespace {
QString path;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(false);
    path = Fuzz::scratchFolder() + QStringLiteral("/package.zip");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::writeFile(path, data, size);

    const Firmware firmware(path);
    (void)firmware.statusText();
    if (firmware.isLoaded())
        FUZZ_CHECK(!firmware.initData().isEmpty() && !firmware.image().isEmpty());
    return 0;
}
