// data.json of a packed log file, with the metadata.json beside it, as the viewer's plot
// tab reads them. The first two bytes give the length of the metadata text.
#include "fuzzsupport.h"

#include "packedlog.h"

#include <algorithm>
#include <vector>

namespace {

// Keeps the keys the plot would get, to check their order once the reading is done.
class KeySeries final : public PackedLog::SampleSeries
{
public:
    explicit KeySeries(int parameterCount)
        : SampleSeries(parameterCount, 1u << 24)
        , keys(std::size_t(count()))
    {
    }
    std::vector<std::vector<double>> keys;

protected:
    void append(double key, uint32_t present, const double *) override
    {
        for (int i = 0; i < count(); ++i) {
            if (present & (uint32_t(1) << i))
                keys[std::size_t(i)].push_back(key);
        }
    }
    void sortByKey(int index) override
    {
        std::vector<double> &k = keys[std::size_t(index)];
        std::stable_sort(k.begin(), k.end());
    }
};

} // namespace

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
    PackedLog::PlotFields fields;
    try {
        fields = PackedLog::plotFields(metadata);
    } catch (const std::exception &) {
        return 0; // the tab stays empty
    }
    FUZZ_CHECK(fields.names.size() <= 32);
    KeySeries series(int(fields.names.size()));
    std::size_t at = 0;
    const DataJson::Source source = [&](char *buffer, std::size_t max) {
        const std::size_t n = std::min(max, std::size_t(samples.size()) - at);
        std::memcpy(buffer, samples.constData() + at, n);
        at += n;
        return n;
    };
    const PackedLog::DataOutcome outcome = PackedLog::readSamples(source, series);
    if (outcome.status == PackedLog::DataStatus::Read) {
        for (const std::vector<double> &k : series.keys)
            FUZZ_CHECK(std::is_sorted(k.begin(), k.end()));
    }
    return 0;
}
