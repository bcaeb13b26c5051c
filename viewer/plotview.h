#pragma once

#include "statistics.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <nlohmann/json_fwd.hpp>

class QCPAxis;
class QCPGraph;
class QCPItemRect;
class QCPItemTracer;
class QCustomPlot;
class QMouseEvent;
class ControlPanel;

namespace Ui {
class PlotView;
}

// One plot tab: every parameter of a packed log file on its own value axis over a shared
// time axis, with cursor read-outs and statistics over an interval marked with the right
// mouse button. The panel below the plot switches the graphs.
class PlotView : public QWidget
{
    Q_OBJECT

public:
    explicit PlotView(const QString &path, QWidget *parent = nullptr);
    ~PlotView() override;

    QString title() const { return m_title; }

    // For tests and the panel: the plot, the panel and the names in log order.
    QCustomPlot *plot() const;
    ControlPanel *panel() const;
    QStringList parameterNames() const;
    QCPGraph *graph(const QString &name) const;

    // Statistics of a graph's points between the keys a (start) and b (end).
    static Statistics graphStatistics(const QCPGraph *graph, double a, double b);

protected:
    void changeEvent(QEvent *event) override;

private:
    // A tracer sits on the point of its graph nearest to its key, passing over gap
    // points (NaN): the packaged QCustomPlot would put it on a gap and read NaN.
    struct Tracer
    {
        QCPItemTracer *item = nullptr;
        double key = 0;   // the key asked for
        double x = 0;     // where it sits
        double value = 0; // the value of the point it sits on (NaN without any point)
    };

    struct ParameterPlot
    {
        QString name;
        QCPAxis *axis = nullptr;
        QCPGraph *graph = nullptr;
        Tracer hoverTracer;
        Tracer startTracer;
        Tracer endTracer;
    };

    void load(const QByteArray &metadata, const QByteArray &data);
    void loadSamples(const QStringList &names, const nlohmann::json &samples);
    void placeTracer(const ParameterPlot &p, Tracer &tracer, double key);
    Statistics timeStatistics(const ParameterPlot &p, double cursor) const;
    double pointerKey(const QMouseEvent *event) const;
    void setIntervalCorner(bool start, double key);

    void parameterSwitched(const QString &name, bool isEnabled);
    void mouseMoved(QMouseEvent *event);
    void mousePressed(QMouseEvent *event);
    void mouseReleased(QMouseEvent *event);
    void selectionChanged();
    void axisClicked(QCPAxis *axis);
    void updateDragZoomAxes();

    Ui::PlotView *ui;
    QList<ParameterPlot> parameters;
    QCPItemRect *intervalRect = nullptr;
    QString m_title;
    bool selecting = false;
};
