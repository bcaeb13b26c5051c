// A packed log file (*.vyrlog) end to end: the input is the file's bytes, written to a
// scratch file and opened by both programs' own readers: VyrTune's loadMetadata (its log
// list and description pane) and VyrScope's listing of the entries, its list row, and the
// plot tab's reading of data.json (zip stream, inflating thread, reader, series).
#include "fuzzsupport.h"
#include "keyseries.h"

#include "logfile.h"
#include "packedlog.h"

namespace {
QString path;
// Enough points for every sample of the seeds; more ends the reading as too large.
constexpr quint64 MaxPoints = 100000;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(false);
    path = Fuzz::scratchFolder() + QStringLiteral("/race.vyrlog");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::writeFile(path, data, size);

    try {
        const LogSession session = loadMetadata(path);
        (void)session.header().parametersDesc.usableParameterCount();
    } catch (const LogFileError &) {
    }

    PackedLog::Entries entries;
    try {
        entries = PackedLog::readEntries(path);
    } catch (const std::exception &) {
        return 0; // the list shows "File corrupted"
    }
    try {
        (void)PackedLog::listFields(entries.metadata);
    } catch (const std::exception &) {
    }
    PackedLog::PlotFields fields;
    try {
        fields = PackedLog::plotFields(entries.metadata);
    } catch (const std::exception &) {
        return 0; // the tab stays empty
    }
    if (!entries.hasData)
        return 0;
    Fuzz::KeySeries series(int(fields.names.size()), MaxPoints);
    PackedLog::ReadControl control;
    const PackedLog::DataOutcome outcome = PackedLog::readData(path, series, control);
    FUZZ_CHECK(outcome.status != PackedLog::DataStatus::Cancelled);
    FUZZ_CHECK(series.points() <= MaxPoints);
    if (outcome.status == PackedLog::DataStatus::Read)
        FUZZ_CHECK(series.inOrder());
    return 0;
}
