#include "plotdata.h"

#include "zippy.h"

#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace {

// The container of a graph, filled in place: appending to its vector skips the ordered
// insert that QCPDataContainer::add makes for every point.
class PointContainer : public QCPGraphDataContainer
{
public:
    QVector<QCPGraphData> &points() { return mData; }
};

constexpr quint64 PointCeiling = 200'000'000;
constexpr qint64 ChunkSize = 256 * 1024;
std::atomic<int> loadPaceMs{0};

} // namespace

struct PlotSeries::Series
{
    QSharedPointer<PointContainer> container{new PointContainer};
    bool sorted = true;
};

PlotSeries::PlotSeries(int parameterCount, quint64 maxPoints)
    : m_series(std::size_t(std::clamp(parameterCount, 0, DataJson::MaxParameters)))
    , m_maxPoints(maxPoints)
{
}

PlotSeries::~PlotSeries() = default;

int PlotSeries::count() const
{
    return int(m_series.size());
}

void PlotSeries::append(int index, double key, double value)
{
    Series &s = m_series[std::size_t(index)];
    QVector<QCPGraphData> &points = s.container->points();
    if (s.sorted && !points.isEmpty() && key < points.constLast().key)
        s.sorted = false;
    points.append(QCPGraphData(key, value));
}

bool PlotSeries::sample(const DataJson::Sample &s)
{
    const double t = s.timeMs / 1000.0;
    const int n = std::min(s.count, count());
    const bool gap = t - m_previous > GapThreshold;
    const quint64 adding = quint64(gap ? n : 0) + quint64(std::popcount(s.present));
    if (m_points + adding > m_maxPoints) {
        m_exceeded = true;
        return false;
    }
    m_points += adding;
    if (gap) {
        for (int i = 0; i < n; ++i)
            append(i, m_previous + GapOffset, qQNaN());
    }
    for (int i = 0; i < n; ++i) {
        if (s.present & (uint32_t(1) << i))
            append(i, t, s.values[i]);
    }
    m_previous = t;
    return true;
}

void PlotSeries::finish()
{
    for (Series &s : m_series) {
        QVector<QCPGraphData> &points = s.container->points();
        if (!s.sorted)
            std::stable_sort(points.begin(), points.end(),
                             [](const QCPGraphData &a, const QCPGraphData &b) { return a.key < b.key; });
        points.squeeze();
        s.sorted = true;
    }
}

QSharedPointer<QCPGraphDataContainer> PlotSeries::series(int index) const
{
    return m_series.at(std::size_t(index)).container;
}

void loadPlotData(const QString &path, int parameterCount, quint64 maxPoints, PlotLoad &load)
{
    struct Cancelled
    {
    };
    try {
        Zippy::ZipArchive zip;
        if (!zip.Open(path))
            throw Zippy::ZipError("not a readable zip archive");
        const std::unique_ptr<Zippy::EntryStream> entry = zip.OpenEntry(QStringLiteral("data.json"));
        if (!entry)
            throw Zippy::ZipError("no data.json");
        const qint64 size = entry->size();
        qint64 read = 0;
        const DataJson::Source source = [&](char *buffer, std::size_t max) -> std::size_t {
            if (const int pace = loadPaceMs.load(std::memory_order_relaxed))
                QThread::msleep(ulong(pace));
            if (load.cancel.load(std::memory_order_relaxed))
                throw Cancelled{};
            const qint64 n = entry->read(buffer, std::min<qint64>(qint64(max), ChunkSize));
            read += n;
            if (size > 0)
                load.permille.store(int(std::min<qint64>(999, read * 1000 / size)),
                                    std::memory_order_relaxed);
            return std::size_t(n);
        };
        auto series = std::make_unique<PlotSeries>(parameterCount, maxPoints);
        const DataJson::Result result = DataJson::read(source, parameterCount, *series);
        if (result.status == DataJson::Result::Stopped && series->exceeded()) {
            load.status = PlotLoad::TooLarge;
            return;
        }
        if (result.status != DataJson::Result::Ok) {
            load.status = PlotLoad::Unreadable;
            load.error = QStringLiteral("data.json at byte %1: %2")
                             .arg(result.offset)
                             .arg(QString::fromStdString(result.error));
            return;
        }
        series->finish();
        load.series = std::move(series);
        load.permille.store(1000);
        load.status = PlotLoad::Loaded;
    } catch (const Cancelled &) {
        load.status = PlotLoad::Cancelled;
    } catch (const std::exception &e) {
        load.status = PlotLoad::Unreadable;
        load.error = QString::fromUtf8(e.what());
    }
}

void setLoadPaceForTests(int ms)
{
    loadPaceMs.store(ms);
}

quint64 defaultPointLimit()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return PointCeiling;
    const quint64 quarter = quint64(pages) * quint64(pageSize) / 4;
    return std::min(PointCeiling, quarter / sizeof(QCPGraphData));
}
