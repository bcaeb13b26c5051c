#include "plotdata.h"

#include "logsession.h"
#include "zippy.h"

#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

static_assert(DataJson::MaxParameters == LogMaxParameters, "the reader takes what the device logs");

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

namespace {

// Inflates an entry on a thread of its own, a few chunks ahead of the reader, so that
// inflating and reading the text overlap. Only those few chunks are ever held.
class InflatePipe
{
public:
    explicit InflatePipe(Zippy::EntryStream &entry)
        : m_entry(entry)
    {
        for (auto &chunk : m_chunks)
            chunk.resize(std::size_t(ChunkSize));
        for (std::size_t i = 0; i < m_chunks.size(); ++i)
            m_free.push_back(i);
        m_thread = std::thread([this] { run(); });
    }

    ~InflatePipe()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    // The next inflated chunk into buffer; 0 at the end. Rethrows the inflater's error.
    std::size_t take(char *buffer, std::size_t max)
    {
        std::unique_lock lock(m_mutex);
        if (m_current >= 0) {
            m_free.push_back(std::size_t(m_current)); // the one handed out last time
            m_current = -1;
            m_changed.notify_all();
        }
        m_changed.wait(lock, [this] { return !m_full.empty() || m_done; });
        if (m_full.empty()) {
            if (m_error)
                std::rethrow_exception(m_error);
            return 0;
        }
        const auto [index, size] = m_full.front();
        m_full.pop_front();
        m_current = int(index);
        lock.unlock();
        const std::size_t n = std::min(size, max);
        std::memcpy(buffer, m_chunks[index].data(), n);
        return n;
    }

    qint64 inflated() const { return m_inflated.load(std::memory_order_relaxed); }

private:
    void run()
    {
        try {
            for (;;) {
                std::size_t index = 0;
                {
                    std::unique_lock lock(m_mutex);
                    m_changed.wait(lock, [this] { return !m_free.empty() || m_stop; });
                    if (m_stop)
                        break;
                    index = m_free.front();
                    m_free.pop_front();
                }
                const qint64 n = m_entry.read(m_chunks[index].data(), ChunkSize);
                m_inflated.fetch_add(n, std::memory_order_relaxed);
                std::lock_guard lock(m_mutex);
                if (n == 0) {
                    m_done = true;
                    break;
                }
                m_full.emplace_back(index, std::size_t(n));
                m_changed.notify_all();
            }
        } catch (...) {
            std::lock_guard lock(m_mutex);
            m_error = std::current_exception();
            m_done = true;
        }
        m_changed.notify_all();
    }

    Zippy::EntryStream &m_entry;
    std::array<std::vector<char>, 4> m_chunks;
    std::deque<std::size_t> m_free;
    std::deque<std::pair<std::size_t, std::size_t>> m_full;
    int m_current = -1;
    bool m_done = false;
    bool m_stop = false;
    std::exception_ptr m_error;
    std::atomic<qint64> m_inflated{0};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
};

} // namespace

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
        InflatePipe pipe(*entry);
        const DataJson::Source source = [&](char *buffer, std::size_t max) -> std::size_t {
            if (const int pace = loadPaceMs.load(std::memory_order_relaxed))
                QThread::msleep(ulong(pace));
            if (load.cancel.load(std::memory_order_relaxed))
                throw Cancelled{};
            const std::size_t n = pipe.take(buffer, max);
            if (size > 0)
                load.permille.store(int(std::min<qint64>(999, pipe.inflated() * 1000 / size)),
                                    std::memory_order_relaxed);
            return n;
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
