/*
 * Fills one QCustomPlot data container per parameter from the samples PackedLog reads, and turns
 * the outcome of a read into the state of a PlotLoad. SampleSeries drives PlotSeries: append takes
 * each sample's points in file order, sortByKey and finished come from SampleSeries::finish, and
 * the containers are held by shared pointer so the graphs can take them over through series().
 * loadPlotData runs on the loading thread and hands the series to the load only when every sample
 * was read. defaultPointLimit sizes the point cap from physical memory.
 */
#include "plotdata.h"

#include <unistd.h>

#include <algorithm>
#include <bit>

namespace {

// At 16 bytes per QCPGraphData (a double key and a double value), 200 million points take 3.2 GB.
constexpr quint64 PointCeiling = 200'000'000;

} // namespace

// The container of a graph, filled in place: appending to its vector skips the ordered
// insert that QCPDataContainer::add makes for every point.
class PlotSeries::Container : public QCPGraphDataContainer
{
public:
    // mData is the protected vector of QCPDataContainer; appending to it keeps the container
    // usable only because SampleSeries asks for sortByKey when keys came out of order.
    QVector<QCPGraphData> &points() { return mData; }
};

PlotSeries::PlotSeries(int parameterCount, quint64 maxPoints)
    : SampleSeries(parameterCount, maxPoints)
{
    m_series.reserve(std::size_t(count()));
    for (int i = 0; i < count(); ++i)
        m_series.emplace_back(new Container);
}

PlotSeries::~PlotSeries() = default;

void PlotSeries::append(double key, uint32_t present, const double *values)
{
    // Walks only the set bits: bits & (bits - 1) clears the lowest one and countr_zero gives its
    // index, so present 0b1010 appends to parameters 1 and then 3.
    for (uint32_t bits = present; bits; bits &= bits - 1) {
        const int i = std::countr_zero(bits);
        m_series[std::size_t(i)]->points().append(QCPGraphData(key, values[i]));
    }
}

void PlotSeries::sortByKey(int index)
{
    QVector<QCPGraphData> &points = m_series[std::size_t(index)]->points();
    // Stable, so points of equal keys keep their file order, as sortByKey promises.
    std::stable_sort(points.begin(), points.end(),
                     [](const QCPGraphData &a, const QCPGraphData &b) { return a.key < b.key; });
}

void PlotSeries::finished(int index)
{
    // Drops the spare capacity that repeated appends left behind.
    m_series[std::size_t(index)]->points().squeeze();
}

QSharedPointer<QCPGraphDataContainer> PlotSeries::series(int index) const
{
    return m_series.at(std::size_t(index));
}

void loadPlotData(const QString &path, int parameterCount, quint64 maxPoints, PlotLoad &load)
{
    auto series = std::make_unique<PlotSeries>(parameterCount, maxPoints);
    // Blocks until the reading ends; load is the ReadControl, so the starting thread's cancel and
    // its view of permille act on this reading.
    const PackedLog::DataOutcome outcome = PackedLog::readData(path, *series, load);
    switch (outcome.status) {
    case PackedLog::DataStatus::Read:
        // Only a full read hands the points over; in every other case the series, with any points
        // it got, is destroyed when this function returns.
        load.series = std::move(series);
        load.status = PlotLoad::Loaded;
        break;
    case PackedLog::DataStatus::Damaged:
        load.status = PlotLoad::Damaged;
        load.error = outcome.error;
        break;
    case PackedLog::DataStatus::TooLarge:
        load.status = PlotLoad::TooLarge;
        break;
    case PackedLog::DataStatus::Cancelled:
        load.status = PlotLoad::Cancelled;
        break;
    }
}

quint64 defaultPointLimit()
{
    // sysconf gives -1 when a value is unknown, and the ceiling is then used as it stands.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return PointCeiling;
    // With 8 GiB of memory, a quarter is 2 GiB, which is 134,217,728 points of 16 bytes; with 16
    // GiB a quarter gives 268,435,456, so the 200 million ceiling wins.
    const quint64 quarter = quint64(pages) * quint64(pageSize) / 4;
    return std::min(PointCeiling, quarter / sizeof(QCPGraphData));
}
