// data.json of a packed log file, with the metadata.json beside it, as the viewer's plot
// tab reads them. The first two bytes give the length of the metadata text.
#include "fuzzsupport.h"
#include "viewerreaders.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const QByteArray metadata = in.bytes(in.value<uint16_t>());
    const QByteArray samples = in.rest();
    ViewerReaders::PlotInput plot;
    if (ViewerReaders::plotInput(metadata, samples, plot)) {
        FUZZ_CHECK(plot.names.size() <= 32);
        FUZZ_CHECK(plot.values <= plot.samples * uint64_t(plot.names.size()));
    }
    return 0;
}
