#pragma once

#include "datajson.h"
#include "statistics.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QCPAxis;
class QCPGraph;
class QCPItemRect;
class QCPItemTracer;
class QCustomPlot;
class QMouseEvent;
class QThread;
class QTimer;
class ControlPanel;
class ProgressMessageBox;
class PlotSeries;
struct PlotLoad;

namespace Ui {
class PlotView;
}

// One plot tab: every parameter of a packed log file on its own value axis over a shared
// time axis, with cursor read-outs and statistics over an interval marked with the right
// mouse button. The panel below the plot switches the graphs.
//
// The constructor reads the title and the parameter list; the samples load on a thread of
// the view's own while a progress dialog shows, and the plot is built when they are all in.
// Destroying the view cancels a load that is still running and waits for its thread.
class PlotView : public QWidget
{
    Q_OBJECT

public:
    // A longer parameter list in a file is cut to what the reader takes.
    static constexpr int MaxParameters = DataJson::MaxParameters;

    explicit PlotView(const QString &path, QWidget *parent = nullptr);
    ~PlotView() override;

    QString title() const { return m_title; }
    bool isLoading() const;

    // For tests and the panel: the plot, the panel, the names in log order.
    QCustomPlot *plot() const;
    ControlPanel *panel() const;
    QStringList parameterNames() const;
    // The graph of parameter index (log order), or null.
    QCPGraph *graph(int index) const;
    // The progress dialog while it is shown.
    ProgressMessageBox *progressDialog() const;

    // Statistics of a graph's points between the keys a (start) and b (end).
    static Statistics graphStatistics(const QCPGraph *graph, double a, double b);
    // The pens of the graphs, in parameter order (repeating after the last).
    static const QList<QColor> &penColours();
    // The most points a log may give; tests lower it.
    static void setPointLimit(quint64 points);
    static quint64 pointLimit();

signals:
    // The samples are in and the plot is built (or the view stays empty).
    void loaded();
    // The title changed after the view was made (a data.json that cannot be read
    // leaves the view empty and untitled).
    void titleChanged(const QString &title);
    // The log cannot be shown at all; the text says why. The view stays empty.
    void refused(const QString &message);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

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

    void readMetadata(const QByteArray &metadata);
    void startLoad();
    void showProgress();
    void loadFinished();
    void buildPlot(const PlotSeries &series);
    void layoutAxes();
    void placeTracer(const ParameterPlot &p, Tracer &tracer, double key);
    Statistics timeStatistics(const ParameterPlot &p, double cursor) const;
    double pointerKey(const QMouseEvent *event) const;
    void setIntervalCorner(bool start, double key);

    void parameterSwitched(int column, bool isEnabled);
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

    QString m_path;
    QStringList m_names;
    std::shared_ptr<PlotLoad> m_load;
    QThread *m_thread = nullptr; // the load's, set while it runs
    QTimer *m_progressTimer = nullptr;
    QPointer<ProgressMessageBox> m_progress;
};
