// A packed log file (*.vyrlog) end to end: the input is the file's bytes, written to a
// scratch file and opened by both programs' own readers: VyrTune's loadMetadata (its log
// list and description pane) and VyrScope's listing of the entries, its list row, and the
// plot tab's loading of data.json (zip stream, inflating thread, reader, the graphs'
// containers).
#include "fuzzsupport.h"

#include "logs/logfile.h"
#include "viewer/packedlog.h"
#include "viewer/plotdata.h"

#include <algorithm>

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
    PlotLoad load;
    loadPlotData(path, int(fields.names.size()), MaxPoints, load);
    FUZZ_CHECK(load.status != PlotLoad::Loading && load.status != PlotLoad::Cancelled);
    if (load.status == PlotLoad::Loaded) {
        FUZZ_CHECK(load.series && load.series->count() == int(fields.names.size()));
        FUZZ_CHECK(load.series->points() <= MaxPoints);
        // The graphs get their points in time order.
        for (int i = 0; i < load.series->count(); ++i) {
            const QSharedPointer<QCPGraphDataContainer> points = load.series->series(i);
            FUZZ_CHECK(std::is_sorted(points->constBegin(), points->constEnd(),
                                      [](const QCPGraphData &a, const QCPGraphData &b) { return a.key < b.key; }));
        }
    }
    return 0;
}
