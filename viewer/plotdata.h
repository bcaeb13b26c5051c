#pragma once

#include "datajson.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <qcustomplot.h>

#include <atomic>
#include <memory>

// The points of every plotted parameter, made by the data.json reader on the loading
// thread straight into the containers the graphs then share.
class PlotSeries final : public DataJson::Sink
{
public:
    // A break is drawn where consecutive samples lie more than this apart (seconds).
    static constexpr double GapThreshold = 1.0;
    static constexpr double GapOffset = 0.001;

    PlotSeries(int parameterCount, quint64 maxPoints);
    ~PlotSeries() override;

    bool sample(const DataJson::Sample &s) override;
    // Puts a series whose samples came out of time order in order (the configurator writes
    // them in order; a damaged file must not cost an insertion per point).
    void finish();

    int count() const;
    QSharedPointer<QCPGraphDataContainer> series(int index) const;
    quint64 points() const { return m_points; }
    bool exceeded() const { return m_exceeded; }

private:
    struct Series;
    void append(int index, double key, double value);

    std::vector<Series> m_series;
    quint64 m_maxPoints;
    quint64 m_points = 0;
    double m_previous = 0;
    bool m_exceeded = false;
};

// Loading a packed log file's data.json away from the GUI thread. The thread that starts
// it may cancel it and read its progress at any time.
struct PlotLoad
{
    enum Status { Loading, Loaded, Unreadable, TooLarge, Cancelled };

    std::atomic<bool> cancel{false};
    std::atomic<int> permille{0};
    // Set by the loading thread, read once it has finished.
    Status status = Loading;
    QString error;
    std::unique_ptr<PlotSeries> series;
};

// Streams data.json of path into load.series, taking the first parameterCount values of
// each sample and refusing more than maxPoints points.
void loadPlotData(const QString &path, int parameterCount, quint64 maxPoints, PlotLoad &load);

// Tests only: every chunk of data.json then takes at least ms milliseconds to read, so a
// load can be watched and interrupted.
void setLoadPaceForTests(int ms);

// The most points a log may give on this machine: at most a quarter of its memory, and
// never more than 200 million (3.2 GB).
quint64 defaultPointLimit();
