// A firmware package file (a zip with manifest.json, an init packet and an image) as a
// download or the user's file picker hands it over. The package loader reads files only,
// so each input goes to one file in the scratch folder.
#include "fuzzsupport.h"

#include "firmware.h"

#include <QFile>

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
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    file.close();

    const Firmware firmware(path);
    (void)firmware.statusText();
    if (firmware.isLoaded())
        FUZZ_CHECK(!firmware.initData().isEmpty() && !firmware.image().isEmpty());
    return 0;
}
