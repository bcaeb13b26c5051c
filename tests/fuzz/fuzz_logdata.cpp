// data.json of a packed log file, with the metadata.json beside it, as the viewer's plot
// tab reads them, then the same text again through the data.json reader in chunks whose
// sizes the input chooses, checked against nlohmann's strict parser: the same texts
// accepted, the same samples with the same numbers bit for bit, except where the reader
// says it differs (datajson.h).
//
// The plot tab's series are checked against nlohmann's samples too: each value at its
// sample's "time_ms" in seconds, with the gap points the plot adds.
//
// Input: metadata length (u16), metadata, a chunking byte c, the data.json text. The plot
// tab's reading takes the text whole; the second reading takes it in chunks of 1 to c + 1
// bytes each, in an order that c seeds (c = 0: byte by byte), so every input crosses
// chunk boundaries. Besides, a chunk always ends right after a backslash, and the chunk
// after a backslash and "u" ends inside the four digits: escapes are where a reader must
// carry its place from one chunk to the next. A mutated c shifts no text.
#include "fuzzsupport.h"

#include "viewer/packedlog.h"
#include "viewer/plotdata.h"

#include "viewer/datajson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

using nlohmann::json;

namespace {

struct Recorder : DataJson::Sink
{
    std::vector<DataJson::Sample> samples;
    bool sample(const DataJson::Sample &s) override
    {
        samples.push_back(s);
        return true;
    }
};

// nlohmann's document, with a number that underflows to zero taken as no number (the
// reader's "outside the range of a double"); the differences that make nlohmann refuse
// a text the reader takes are noted in `documented`.
class Expected : public nlohmann::detail::json_sax_dom_parser<json>
{
public:
    explicit Expected(json &root) : json_sax_dom_parser(root, false) {}

    bool number_float(double value, const std::string &token)
    {
        if (value == 0 && token.find_first_of("123456789") < token.find_first_of("eE")) {
            std::string none;
            return json_sax_dom_parser::string(none);
        }
        return json_sax_dom_parser::number_float(value, token);
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string &, const Exception &e)
    {
        const std::string_view what = e.what();
        documented = e.id == 406 // a number that overflows a double
                     || what.find("ill-formed UTF-8") != std::string_view::npos
                     || what.find("surrogate U+") != std::string_view::npos;
        return false;
    }

    bool documented = false;
};

bool sameNumber(const json &j, double value)
{
    const double expected = j.get<double>();
    if (j.is_number_float())
        return std::bit_cast<uint64_t>(expected) == std::bit_cast<uint64_t>(value);
    // An integer token: "-0" is the integer 0 to nlohmann, -0.0 to the reader.
    return expected == value;
}

// Calls f(element, its "time_ms") for each element of nlohmann's document that is a sample:
// an object whose "common" object holds a number "time_ms".
template<typename F>
void forEachSample(const json &root, F f)
{
    for (const json &element : root) {
        if (!element.is_object())
            continue;
        const auto common = element.find("common");
        if (common == element.end() || !common->is_object())
            continue;
        const auto time = common->find("time_ms");
        if (time != common->end() && time->is_number())
            f(element, *time);
    }
}

// The samples nlohmann reads, when they are the whole text's (the plot series can then be
// checked against them).
std::optional<json> compare(const std::string_view text, const DataJson::Result &r,
                            const std::vector<DataJson::Sample> &got, int parameters)
{
    if (r.status == DataJson::Result::Invalid && r.error == "number too long")
        return std::nullopt;
    json root;
    Expected expected(root);
    const bool parsed = json::sax_parse(text.begin(), text.end(), &expected, json::input_format_t::json, true);
    if (!parsed) {
        FUZZ_CHECK(expected.documented || r.status == DataJson::Result::Invalid);
        return std::nullopt;
    }
    if (!root.is_array()) {
        FUZZ_CHECK(r.status == DataJson::Result::Invalid);
        return std::nullopt;
    }
    // nlohmann ends the text at a NUL byte outside strings; the reader refuses it there.
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) {
        FUZZ_CHECK(r.status == DataJson::Result::Ok);
        FUZZ_CHECK(r.elements == root.size());
    } else
        FUZZ_CHECK(r.status == DataJson::Result::Invalid && r.offset == nul);

    std::size_t n = 0;
    forEachSample(root, [&](const json &element, const json &time) {
        FUZZ_CHECK(n < got.size());
        const DataJson::Sample &s = got[n++];
        FUZZ_CHECK(sameNumber(time, s.timeMs));
        const auto values = element.find("data");
        if (values == element.end() || !values->is_array()) {
            FUZZ_CHECK(s.count == 0 && s.present == 0);
            return;
        }
        FUZZ_CHECK(s.count == int(std::min<std::size_t>(values->size(), std::size_t(parameters))));
        for (int i = 0; i < s.count; ++i) {
            const json &v = (*values)[std::size_t(i)];
            const bool present = (s.present >> i) & 1u;
            FUZZ_CHECK(present == v.is_number());
            if (present)
                FUZZ_CHECK(sameNumber(v, s.values[i]));
        }
        FUZZ_CHECK(s.count == 32 || (s.present >> s.count) == 0);
    });
    FUZZ_CHECK(n == got.size());
    if (nul != std::string_view::npos)
        return std::nullopt;
    return root;
}

// The plot's points, worked out from nlohmann's document: each number of "data" (up to the
// parameter count; any other value is missing on its own) at its sample's time, "time_ms"
// / 1000 seconds; before a sample more than 1 s after the previous one (the first after 0),
// a NaN point 1 ms after the previous one in each of its parameters; each parameter's
// points in time order, equal times in file order. Values are plotted as data.json holds
// them: the configurator wrote them already scaled by their descriptors' exponents.
void comparePlot(const json &root, const PlotSeries &series)
{
    using Points = std::vector<std::pair<double, double>>;
    std::vector<Points> expected(std::size_t(series.count()));
    double previous = 0;
    forEachSample(root, [&](const json &element, const json &time) {
        const double seconds = time.get<double>() / 1000.0;
        const auto values = element.find("data");
        const std::size_t n = values != element.end() && values->is_array()
                                  ? std::min(values->size(), expected.size())
                                  : 0;
        if (seconds - previous > 1.0) {
            for (std::size_t i = 0; i < n; ++i)
                expected[i].emplace_back(previous + 0.001, std::numeric_limits<double>::quiet_NaN());
        }
        for (std::size_t i = 0; i < n; ++i) {
            if ((*values)[i].is_number())
                expected[i].emplace_back(seconds, (*values)[i].get<double>());
        }
        previous = seconds;
    });
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Points &want = expected[i];
        std::stable_sort(want.begin(), want.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        const QSharedPointer<QCPGraphDataContainer> got = series.series(int(i));
        FUZZ_CHECK(std::size_t(got->size()) == want.size());
        auto point = got->constBegin();
        for (const auto &[key, value] : want) {
            FUZZ_CHECK(point->key == key);
            FUZZ_CHECK(std::isnan(value) ? std::isnan(point->value) : point->value == value);
            ++point;
        }
    }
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
    const QByteArray metadata = in.bytes(in.value<uint16_t>());
    const uint8_t chunking = in.byte();
    const QByteArray samples = in.rest();

    // The plot tab's reading: the whole text, as its thread hands it over.
    bool usable = true;
    PackedLog::PlotFields fields;
    try {
        fields = PackedLog::plotFields(metadata);
    } catch (const std::exception &) {
        usable = false; // the tab stays empty
    }
    PackedLog::DataOutcome outcome;
    std::optional<PlotSeries> series;
    if (usable) {
        FUZZ_CHECK(int(fields.names.size()) <= DataJson::MaxParameters);
        series.emplace(int(fields.names.size()), 1u << 24);
        std::size_t whole = 0;
        const DataJson::Source all = [&](char *buffer, std::size_t max) {
            const std::size_t n = std::min(max, std::size_t(samples.size()) - whole);
            std::memcpy(buffer, samples.constData() + whole, n);
            whole += n;
            return n;
        };
        outcome = PackedLog::readSamples(all, *series);
        FUZZ_CHECK(outcome.status == PackedLog::DataStatus::Read || outcome.status == PackedLog::DataStatus::Damaged);
        if (outcome.status == PackedLog::DataStatus::Read) {
            // The graphs get their points in time order.
            for (int i = 0; i < series->count(); ++i) {
                const QSharedPointer<QCPGraphDataContainer> points = series->series(i);
                FUZZ_CHECK(std::is_sorted(points->constBegin(), points->constEnd(),
                                          [](const QCPGraphData &a, const QCPGraphData &b) { return a.key < b.key; }));
            }
        }
    }

    const int parameters = usable ? int(fields.names.size()) : DataJson::MaxParameters;
    const std::string_view text(samples.constData(), std::size_t(samples.size()));
    std::size_t at = 0;
    uint32_t state = chunking;
    bool afterBackslash = false;
    const DataJson::Source source = [&](char *buffer, std::size_t room) {
        state = state * 1103515245u + 12345u;
        std::size_t n = std::min({room, text.size() - at, std::size_t(1 + (state >> 16) % (chunking + 1u))});
        std::size_t from = at;
        if (afterBackslash && n > 0) {
            afterBackslash = false;
            if (text[at] == 'u')
                n = std::min<std::size_t>(n, 3);
            from = at + 1; // the escaped character, a backslash too perhaps
        }
        if (const std::size_t backslash = text.find('\\', from); backslash < at + n) {
            n = backslash - at + 1;
            afterBackslash = true;
        }
        std::memcpy(buffer, text.data() + at, n);
        at += n;
        return n;
    };
    Recorder recorder;
    const DataJson::Result r = DataJson::read(source, parameters, recorder);
    FUZZ_CHECK(r.samples == recorder.samples.size());
    // Whole or in pieces, the text reads the same; elements without one sample are damage.
    if (usable)
        FUZZ_CHECK((outcome.status == PackedLog::DataStatus::Read)
                   == (r.status == DataJson::Result::Ok && (r.elements == 0 || r.samples > 0)));
    const std::optional<json> read = compare(text, r, recorder.samples, parameters);
    if (read && outcome.status == PackedLog::DataStatus::Read)
        comparePlot(*read, *series);
    return 0;
}
