#pragma once

#include "packedlog.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <qcustomplot.h>

#include <memory>

// The points of every plotted parameter, made by the data.json reader on the loading
// thread straight into the containers the graphs then share.
class PlotSeries final : public PackedLog::SampleSeries
{
public:
    PlotSeries(int parameterCount, quint64 maxPoints);
    ~PlotSeries() override;

    QSharedPointer<QCPGraphDataContainer> series(int index) const;

protected:
    void append(double key, uint32_t present, const double *values) override;
    void sortByKey(int index) override;
    void finished(int index) override;

private:
    class Container;
    std::vector<QSharedPointer<Container>> m_series;
};

// Loading a packed log file's data.json away from the GUI thread. The thread that starts
// it may cancel it and read its progress at any time.
struct PlotLoad : PackedLog::ReadControl
{
    enum Status { Loading, Loaded, Damaged, TooLarge, Cancelled };

    // Set by the loading thread, read once it has finished.
    Status status = Loading;
    QString error;
    std::unique_ptr<PlotSeries> series;
};

// Streams data.json of path into load.series, taking the first parameterCount values of
// each sample and refusing more than maxPoints points.
void loadPlotData(const QString &path, int parameterCount, quint64 maxPoints, PlotLoad &load);

// The most points a log may give on this machine: at most a quarter of its memory, and
// never more than 200 million (3.2 GB).
quint64 defaultPointLimit();
