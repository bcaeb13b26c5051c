/*
 * Shows one packed log as a tab: it reads metadata.json in the constructor, loads data.json on a
 * thread of its own, then builds one graph with its own left axis per parameter and answers hover,
 * interval selection and axis selection. readMetadata sets m_names and m_title; a title starts
 * startLoad, whose thread fills a PlotLoad that the view shares. loadFinished runs on the GUI
 * thread once that thread ends, calls buildPlot or emits refused, and always emits loaded. After
 * buildPlot the mouse handlers move three tracers per parameter (hover, interval start, interval
 * end) and refresh the ControlPanel, whose column 0 is time and column i + 1 is parameter i.
 */
#include "plotview.h"
#include "ui_plotview.h"

#include "controlpanel.h"
#include "packedlog.h"
#include "plotdata.h"
#include "progressmessagebox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

const QString TimeName = QStringLiteral("Time");
// Column of the time statistics; parameter columns follow it, as columnOf gives.
constexpr int TimeColumn = 0;
// The progress dialog shows this long after a load starts, if it still runs.
constexpr int ProgressDelayMs = 100;
// Pixels between an axis's tick numbers and its name.
constexpr int AxisLabelPadding = 4;

// An axis counts as selected only when all three parts are; axisClicked toggles by comparing with
// this exact set.
constexpr QCPAxis::SelectableParts AllAxisParts =
    QCPAxis::spAxis | QCPAxis::spTickLabels | QCPAxis::spAxisLabel;

// 0 means no limit was set, and pointLimit then uses defaultPointLimit.
std::atomic<quint64> pointLimitValue{0};

int columnOf(int parameter)
{
    return parameter + 1;
}

} // namespace

PlotView::PlotView(const QString &path, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PlotView)
    , m_path(path)
{
    ui->setupUi(this);
    // Almost all the height goes to the plot at first, and the large stretch factor gives the plot
    // nearly all later growth.
    ui->splitter->setSizes({height() - 1, 1});
    ui->splitter->setStretchFactor(0, 666);

    PackedLog::Entries entries;
    try {
        entries = PackedLog::readEntries(path);
    } catch (const std::exception &e) {
        qDebug() << "Cannot read log file" << path << e.what();
        // Returning here leaves m_title empty and starts no thread, so isLoading stays false and
        // the tab stays empty.
        return;
    }
    // An empty metadata text also covers a file without metadata.json.
    if (entries.metadata.isEmpty() || !entries.hasData) {
        qDebug() << "Cannot read log file" << path << "no metadata.json or data.json";
        return;
    }
    readMetadata(entries.metadata);
    // The title stays empty only when plotFields threw, so no load starts without parameter names.
    if (!m_title.isEmpty())
        startLoad();
}

PlotView::~PlotView()
{
    if (m_thread) {
        // readData watches cancel, so the thread ends soon and the wait below is short; m_thread
        // is non-null only until loadFinished has run.
        m_load->cancel.store(true);
        // Deleting a running QThread is fatal by its contract; that create()'s thread
        // waits in its destructor is Qt's detail, not a promise.
        m_thread->wait();
        delete m_thread;
    }
    delete ui;
}

ProgressMessageBox *PlotView::progressDialog() const
{
    return m_progress;
}

bool PlotView::isLoading() const
{
    return m_thread != nullptr;
}

const QList<QColor> &PlotView::penColours()
{
    // Dark enough to read on white (contrast 3:1 at least), neighbours far apart.
    static const QList<QColor> colours = {
        QColor(0x1F, 0x5F, 0xA8), QColor(0xC0, 0x39, 0x2B), QColor(0x1E, 0x7B, 0x34),
        QColor(0x7B, 0x3F, 0xA0), QColor(0xA8, 0x55, 0x00), QColor(0x00, 0x70, 0x7A),
        QColor(0xA3, 0x19, 0x5B), QColor(0x4D, 0x4D, 0x4D), QColor(0x6B, 0x6B, 0x00),
        QColor(0x2F, 0x3B, 0x8F), QColor(0x8B, 0x45, 0x13), QColor(0x00, 0x5F, 0x3A),
        QColor(0xB0, 0x10, 0x80), QColor(0x00, 0x55, 0x88), QColor(0x80, 0x00, 0x00),
        QColor(0x55, 0x3D, 0x99),
    };
    return colours;
}

void PlotView::setPointLimit(quint64 points)
{
    pointLimitValue.store(points);
}

quint64 PlotView::pointLimit()
{
    const quint64 set = pointLimitValue.load();
    return set ? set : defaultPointLimit();
}

QCustomPlot *PlotView::plot() const
{
    return ui->plot;
}

ControlPanel *PlotView::panel() const
{
    return ui->statisticsPanel;
}

QStringList PlotView::parameterNames() const
{
    QStringList names;
    for (const ParameterPlot &p : parameters)
        names << p.name;
    return names;
}

QCPGraph *PlotView::graph(int index) const
{
    // Null for an index out of range, and for every index before buildPlot, while parameters is
    // empty.
    return index >= 0 && index < parameters.size() ? parameters.at(index).graph : nullptr;
}

void PlotView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
    QWidget::changeEvent(event);
}

void PlotView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Before buildPlot there are no parameter axes to lay out.
    if (!parameters.isEmpty()) {
        layoutAxes();
        // A queued replot merges the replots of a burst of resize events into one.
        ui->plot->replot(QCustomPlot::rpQueuedReplot);
    }
}

void PlotView::readMetadata(const QByteArray &metadataText)
{
    try {
        const PackedLog::PlotFields fields = PackedLog::plotFields(metadataText);
        // names holds at most MaxParameters entries while listed counts the whole list, so a
        // longer list is cut and reported.
        if (fields.listed > std::size_t(fields.names.size()))
            qWarning() << "The log" << m_path << "lists" << fields.listed
                       << "parameters; only the first" << MaxParameters << "are plotted";
        QStringList names = fields.names;
        // Only a null name is replaced, by its 1-based place: a null third entry becomes
        // "Parameter 3"; an empty string stays as it is.
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).isNull())
                names[i] = tr("Parameter %1").arg(i + 1);
        }
        m_names = names;
        m_title = fields.identity.name(QStringLiteral("No Name"));
        // The list's own words, so a partial read reads alike in both places.
        if (fields.identity.partialRead)
            m_title += QCoreApplication::translate("VyrScope::MainWindow", " (not complete race)",
                                                   "Added to the log name if the log is not complete");
    } catch (const std::exception &e) {
        // m_names and m_title keep their earlier, empty values, so the constructor starts no load.
        qDebug() << "Log file not plotted:" << m_path << e.what();
    }
}

void PlotView::startLoad()
{
    // The lambda copies the shared pointer and the path, count and limit, so the thread never
    // reads the view's members and the PlotLoad lives as long as either side holds it.
    m_load = std::make_shared<PlotLoad>();
    const std::shared_ptr<PlotLoad> load = m_load;
    const QString path = m_path;
    const int count = int(m_names.size());
    const quint64 limit = pointLimit();
    // A thread of its own, never one of Qt's global pool: the GUI thread itself waits for
    // that pool (large image conversions, a window's icon), and a load holding its
    // threads would freeze the window until it ends.
    m_thread = QThread::create([load, path, count, limit] { loadPlotData(path, count, limit, *load); });
    m_thread->setObjectName(QStringLiteral("Log load"));
    // finished is emitted on the loading thread and the view lives on the GUI thread, so
    // loadFinished runs queued on the GUI thread.
    connect(m_thread, &QThread::finished, this, &PlotView::loadFinished);
    m_thread->start();

    // The timer repeats: its first tick shows the dialog only for a load still running after the
    // delay, and each later tick refreshes its percentage.
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(ProgressDelayMs);
    connect(m_progressTimer, &QTimer::timeout, this, &PlotView::showProgress);
    m_progressTimer->start();
}

void PlotView::showProgress()
{
    // Guards a tick queued before loadFinished stopped the timer.
    if (!m_thread)
        return;
    // The dialog belongs to this tab: while another tab is current the view is hidden,
    // and so is its dialog.
    if (!isVisible()) {
        if (m_progress)
            m_progress->hide();
        return;
    }
    if (!m_progress) {
        // A child window of the view: it goes with the view and never keeps the program
        // running once the main window is closed.
        m_progress = new ProgressMessageBox(this);
    }
    // permille to percent by integer division: 457 shows 45.
    m_progress->setPercent(m_load->permille.load(std::memory_order_relaxed) / 10);
    if (!m_progress->isVisible())
        m_progress->show();
}

void PlotView::showEvent(QShowEvent *event)
{
    // m_progress exists only once the delay has passed, so a tab shown earlier waits for the
    // timer.
    QWidget::showEvent(event);
    // Back on its tab after the dialog's delay: at once, not at the next tick.
    if (m_progress)
        showProgress();
}

void PlotView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_progress)
        m_progress->hide();
}

void PlotView::loadFinished()
{
    // finished() comes just before the thread's very end.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    if (m_progressTimer)
        m_progressTimer->stop();
    delete m_progress;

    switch (m_load->status) {
    case PlotLoad::Loaded:
        buildPlot(*m_load->series);
        break;
    case PlotLoad::TooLarge: {
        const QString message =
            tr("%1 cannot be shown: it holds more than %2 values, more than this computer can plot.")
                .arg(QFileInfo(m_path).fileName(), QLocale().toString(pointLimit()));
        qWarning() << "Log file refused:" << m_path << "more than" << pointLimit() << "points";
        // Clears the title as a failed readMetadata leaves it.
        m_title.clear();
        emit refused(message);
        break;
    }
    case PlotLoad::Damaged:
        // Never a tab that shows part of a log, or none of it, as if that were all.
        qDebug() << "Log file refused:" << m_path << m_load->error;
        m_title.clear();
        emit refused(tr("%1 cannot be shown: its data is damaged.").arg(QFileInfo(m_path).fileName()));
        break;
    // Neither a plot nor a refusal: the tab stays empty.
    case PlotLoad::Loading:
    case PlotLoad::Cancelled:
        break;
    }
    // The points now belong to the graphs.
    m_load->series.reset();
    emit loaded();
}

void PlotView::buildPlot(const PlotSeries &series)
{
    QCustomPlot *plot = ui->plot;
    ControlPanel *panel = ui->statisticsPanel;
    QCPAxis *timeAxis = plot->xAxis;
    QCPAxisRect *rect = plot->axisRect();

    panel->clear();
    // No setOpenGl: Debian's QCustomPlot is built without OpenGL and only logs a line.
    rect->removeAxis(rect->axis(QCPAxis::atLeft));
    plot->yAxis = nullptr;

    // Time is added first so that parameter i lands in column i + 1, matching columnOf.
    panel->addParameter(TimeName, Statistics{});
    const QList<QColor> &colours = penColours();
    for (int i = 0; i < m_names.size(); ++i) {
        const QString &name = m_names.at(i);
        panel->addParameter(name, Statistics{});
        ParameterPlot p;
        p.name = name;
        p.axis = rect->addAxis(QCPAxis::atLeft);
        p.axis->setLabel(name);
        p.axis->setTickLabels(true);
        // Space between the numbers and the name: never drawn over each other.
        p.axis->setLabelPadding(AxisLabelPadding);
        p.axis->setPadding(20);
        p.graph = plot->addGraph(timeAxis, p.axis);
        p.graph->setName(name);
        p.graph->setData(series.series(i));
        // The colours repeat after the list's end: with 16 colours, parameter 17 takes the first
        // one again.
        p.graph->setPen(QPen(colours.at(i % colours.size())));
        // Every graph and axis starts hidden and out of the legend; parameterSwitched shows one
        // when its column is switched on.
        p.graph->setVisible(false);
        p.axis->setVisible(false);
        p.graph->removeFromLegend();
        // Hover, start and end tracers are placed in plot coordinates of this parameter's own
        // axes, at time 0 until the mouse moves them.
        for (Tracer *t : {&p.hoverTracer, &p.startTracer, &p.endTracer}) {
            t->item = new QCPItemTracer(plot);
            t->item->position->setType(QCPItemPosition::ptPlotCoords);
            t->item->position->setAxes(timeAxis, p.axis);
            t->item->position->setCoords(0, 0);
        }
        // The hover tracer is never drawn; it only snaps to a point whose value the panel shows.
        p.hoverTracer.item->setStyle(QCPItemTracer::tsNone);
        for (Tracer *t : {&p.startTracer, &p.endTracer}) {
            t->item->setStyle(QCPItemTracer::tsPlus);
            t->item->setSize(16);
            t->item->setVisible(false);
        }
        parameters.append(p);
    }

    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables
                          | QCP::iSelectAxes);
    plot->setSelectionTolerance(5);
    plot->legend->setVisible(true);

    // Fits each parameter's own axis to its values over the whole time span, not only the visible
    // part.
    for (ParameterPlot &p : parameters)
        p.graph->rescaleValueAxis(true, false);
    if (!parameters.isEmpty()) {
        // The whole span, breaks included: QCustomPlot's own key range passes over NaN
        // points and would hide a late start.
        const QSharedPointer<QCPGraphDataContainer> data = parameters.first().graph->data();
        // The first parameter's container sets the time range: points from 3.2 s to 95 s give a
        // range of 3.2 to 95; an empty container or a single time falls back to rescaleKeyAxis.
        const double first = data->isEmpty() ? 0 : data->constBegin()->key;
        const double last = data->isEmpty() ? 0 : (data->constEnd() - 1)->key;
        if (first < last)
            timeAxis->setRange(first, last);
        else
            parameters.first().graph->rescaleKeyAxis(false);
    }

    QSharedPointer<QCPAxisTickerTime> ticker(new QCPAxisTickerTime);
    // Minutes, seconds and milliseconds of the key in seconds.
    ticker->setTimeFormat(QStringLiteral("%m:%s:%z"));
    timeAxis->setTicker(ticker);
    // Until a graph is selected, drag and zoom act on time only; updateDragZoomAxes changes this
    // with the selection.
    rect->setRangeDragAxes(timeAxis, nullptr);
    rect->setRangeZoomAxes(timeAxis, nullptr);

    intervalRect = new QCPItemRect(plot);
    intervalRect->setVisible(false);
    intervalRect->setBrush(QBrush(QColor(200, 200, 255, 80)));
    intervalRect->setPen(Qt::NoPen);
    intervalRect->setSelectable(false);
    for (QCPItemPosition *corner : {intervalRect->topLeft, intervalRect->bottomRight}) {
        // Horizontally a time, vertically always the full height of the plot area.
        corner->setAxisRect(rect);
        // The Y axis matters only formally, as Y is a ratio of the axis rect; it is null when no
        // parameter exists.
        corner->setAxes(timeAxis, parameters.isEmpty() ? nullptr : parameters.first().axis);
        corner->setTypeX(QCPItemPosition::ptPlotCoords);
        corner->setTypeY(QCPItemPosition::ptAxisRectRatio);
    }
    // Starts with zero width at time 0, from the top (ratio 0) to the bottom (ratio 1) of the plot
    // area.
    intervalRect->topLeft->setCoords(0, 0);
    intervalRect->bottomRight->setCoords(0, 1);

    plot->replot(QCustomPlot::rpRefreshHint);

    // Connected only here, so no handler runs before the graphs and tracers exist.
    connect(plot, &QCustomPlot::selectionChangedByUser, this, &PlotView::selectionChanged);
    connect(plot, &QCustomPlot::axisClick, this,
            [this](QCPAxis *axis, QCPAxis::SelectablePart, QMouseEvent *) { axisClicked(axis); });
    connect(plot, &QCustomPlot::mouseMove, this, &PlotView::mouseMoved);
    connect(plot, &QCustomPlot::mousePress, this, &PlotView::mousePressed);
    connect(plot, &QCustomPlot::mouseRelease, this, &PlotView::mouseReleased);
    connect(panel, &ControlPanel::toggled, this, &PlotView::parameterSwitched);

    // Switches on column 1, the first parameter's column.
    if (!parameters.isEmpty())
        panel->enable(columnOf(0));
}

void PlotView::layoutAxes()
{
    QList<int> shown;
    int full = -1;
    for (int i = 0; i < parameters.size(); ++i) {
        if (!parameters.at(i).graph->visible())
            continue;
        shown << i;
        if (full < 0 && parameters.at(i).graph->selected())
            full = i;
    }
    if (shown.isEmpty())
        return;
    if (full < 0)
        full = shown.first();

    // Every shown axis in full while they take at most half the plot's width; otherwise
    // one in full (the selected graph's, or the first) and the others as bare lines, as
    // many as fit.
    const QFontMetrics metrics(ui->plot->font());
    // A full axis needs room for a wide tick number, the rotated name (one line high) and 30
    // pixels of margin.
    const int fullWidth = metrics.horizontalAdvance(QStringLiteral("-8888.88")) + metrics.height() + 30;
    constexpr int compactWidth = 8;
    const int budget = ui->plot->width() / 2;
    const bool allFull = qsizetype(fullWidth) * shown.size() <= budget;
    // With a 1200 px plot the budget is 600; at a full width of 100 up to six shown axes are all
    // full, while with eight shown one is full and (600 - 100) / 8 = 62 bare lines fit, enough for
    // the other seven.
    int compactRoom = std::max(0, (budget - fullWidth) / compactWidth);
    for (int i : std::as_const(shown)) {
        ParameterPlot &p = parameters[i];
        if (allFull || i == full) {
            p.axis->setVisible(true);
            p.axis->setTickLabels(true);
            p.axis->setLabel(p.name);
            p.axis->setPadding(20);
        } else if (compactRoom > 0) {
            --compactRoom;
            p.axis->setVisible(true);
            p.axis->setTickLabels(false);
            p.axis->setLabel(QString());
            p.axis->setPadding(2);
        } else {
            p.axis->setVisible(false);
        }
    }
}

void PlotView::placeTracer(const ParameterPlot &p, Tracer &tracer, double key)
{
    tracer.key = key;
    const QSharedPointer<QCPGraphDataContainer> data = p.graph->data();
    const auto begin = data->constBegin();
    const auto end = data->constEnd();
    // With expandedRange false, findBegin returns the first point at or after key, or end.
    const auto at = data->findBegin(key, false); // first point with a key >= key

    auto next = at;
    // NaN points are gap markers, never values, so both directions skip them to the nearest real
    // point.
    while (next != end && std::isnan(next->value))
        ++next;
    auto previous = end;
    for (auto it = at; it != begin;) {
        --it;
        if (!std::isnan(it->value)) {
            previous = it;
            break;
        }
    }

    auto chosen = end;
    if (next != end && previous != end)
        chosen = (key - previous->key < next->key - key) ? previous : next; // halfway: the later
    else if (next != end)
        chosen = next;
    else
        chosen = previous;

    // An empty container or one of gaps alone: the tracer keeps the asked time, has no value and
    // sits at value 0.
    if (chosen == end) {
        tracer.x = key;
        tracer.value = qQNaN();
        tracer.item->position->setCoords(key, 0);
        return;
    }
    tracer.x = chosen->key;
    tracer.value = chosen->value;
    tracer.item->position->setCoords(chosen->key, chosen->value);
}

Statistics PlotView::graphStatistics(const QCPGraph *graph, double a, double b)
{
    Statistics s;
    // With no real point in range, min and max stay at these extremes and avg at 0.
    s.min = DBL_MAX;
    s.max = -DBL_MAX;
    s.avg = 0;
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    if (data->isEmpty())
        return s;
    const auto end = data->constEnd();
    const auto last = end - 1;

    // Past the last sample the interval ends at the last point.
    auto startPoint = data->findBegin(a, false);
    if (startPoint == end)
        startPoint = last;
    auto endPoint = data->findEnd(b, false);
    if (endPoint == end)
        endPoint = last;

    auto from = data->findBegin(std::min(a, b), false);
    auto to = data->findEnd(std::max(a, b), false);
    if (to == end)
        to = last;
    if (from == end)
        from = last;

    double sum = 0;
    int count = 0;
    // The range runs from the point at or after the smaller key up to and including to; gap points
    // are skipped, so count can stay 0.
    for (auto it = from; it <= to; ++it) {
        if (std::isnan(it->value))
            continue;
        s.min = std::min(s.min, it->value);
        s.max = std::max(s.max, it->value);
        sum += it->value;
        ++count;
    }
    if (count > 0)
        s.avg = sum / count;
    s.delta = endPoint->value - startPoint->value;
    s.cursor = 0;
    return s;
}

Statistics PlotView::timeStatistics(const ParameterPlot &p, double cursor) const
{
    Statistics s;
    // Time statistics are the snapped times of the start and end tracers, so min and max are real
    // sample times, not the pointer's.
    s.min = p.startTracer.x;
    s.max = p.endTracer.x;
    s.avg = 0;
    s.delta = s.max - s.min;
    s.cursor = cursor;
    return s;
}

double PlotView::pointerKey(const QMouseEvent *event) const
{
    // Pixel to time on xAxis, which buildPlot uses as the time axis.
    return ui->plot->xAxis->pixelToCoord(qRound(event->position().x()));
}

void PlotView::setIntervalCorner(bool start, double key)
{
    // Pressing moves both corners to key, giving zero width; dragging moves only the right corner.
    if (start)
        intervalRect->topLeft->setCoords(key, 0);
    intervalRect->bottomRight->setCoords(key, 1);
}

void PlotView::parameterSwitched(int column, bool isEnabled)
{
    // Column 0 is time, so this turns a column into a parameter index and ignores time.
    const int index = column - 1;
    if (index < 0 || index >= parameters.size())
        return;
    // The first graph visible before this change, whose tracer times a newly shown graph takes
    // over.
    int shown = -1;
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters.at(i).graph->visible()) {
            shown = i;
            break;
        }
    }

    ParameterPlot &p = parameters[index];
    p.graph->setVisible(isEnabled);
    p.axis->setVisible(isEnabled);
    p.hoverTracer.item->setVisible(isEnabled);
    p.startTracer.item->setVisible(isEnabled);
    p.endTracer.item->setVisible(isEnabled);

    Statistics time;
    if (isEnabled) {
        p.graph->addToLegend();
        // Copying the other graph's keys keeps the cursor and interval at the same times for every
        // shown parameter; with no other graph shown, the parameter keeps its own keys, 0 at
        // first.
        if (shown >= 0 && shown != index) {
            const ParameterPlot &other = parameters.at(shown);
            placeTracer(p, p.hoverTracer, other.hoverTracer.key);
            placeTracer(p, p.startTracer, other.startTracer.key);
            placeTracer(p, p.endTracer, other.endTracer.key);
        } else {
            placeTracer(p, p.hoverTracer, p.hoverTracer.key);
            placeTracer(p, p.startTracer, p.startTracer.key);
            placeTracer(p, p.endTracer, p.endTracer.key);
        }
        ui->statisticsPanel->updateColumn(
            column, graphStatistics(p.graph, p.startTracer.key, p.endTracer.key));
        time = timeStatistics(p, 0);
    } else {
        p.graph->removeFromLegend();
    }
    layoutAxes();
    // A hidden parameter writes empty statistics to the time column.
    ui->statisticsPanel->updateColumn(TimeColumn, time);
    ui->plot->replot(QCustomPlot::rpRefreshHint);
}

void PlotView::mouseMoved(QMouseEvent *event)
{
    ControlPanel *panel = ui->statisticsPanel;
    const double k = pointerKey(event);
    Statistics time;
    bool any = false;
    for (int i = 0; i < parameters.size(); ++i) {
        // The panel's switches decide which parameters follow the pointer.
        if (!panel->isEnabled(columnOf(i)))
            continue;
        ParameterPlot &p = parameters[i];
        any = true;
        // While the right button is held, the end tracer and the right edge of the interval follow
        // the pointer; otherwise only the hover tracer moves.
        if (selecting) {
            placeTracer(p, p.endTracer, k);
            setIntervalCorner(false, k);
            Statistics s = graphStatistics(p.graph, p.startTracer.key, p.endTracer.key);
            s.cursor = p.endTracer.value;
            panel->updateColumn(columnOf(i), s);
        } else {
            placeTracer(p, p.hoverTracer, k);
            panel->setCursorValue(columnOf(i), p.hoverTracer.value);
        }
        // Each enabled parameter overwrites time, so the last one's tracer times are shown.
        time = timeStatistics(p, k);
    }
    panel->updateColumn(TimeColumn, time);
    if (any)
        ui->plot->replot(QCustomPlot::rpQueuedReplot);
}

void PlotView::mousePressed(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton)
        return;
    ControlPanel *panel = ui->statisticsPanel;
    // Range drag is off until the right button is released, so drawing an interval does not pan
    // the plot.
    ui->plot->setInteraction(QCP::iRangeDrag, false);
    const double k = pointerKey(event);
    Statistics time;
    for (int i = 0; i < parameters.size(); ++i) {
        if (!panel->isEnabled(columnOf(i)))
            continue;
        ParameterPlot &p = parameters[i];
        placeTracer(p, p.startTracer, k);
        // The end tracer is snapped again at its own earlier time against this graph's points.
        placeTracer(p, p.endTracer, p.endTracer.key);
        setIntervalCorner(true, k);
        intervalRect->setVisible(true);
        Statistics s = graphStatistics(p.graph, p.startTracer.key, p.endTracer.key);
        s.cursor = p.hoverTracer.value;
        panel->updateColumn(columnOf(i), s);
        // Set inside the loop: with no parameter enabled, no interval is drawn.
        selecting = true;
        ui->plot->replot(QCustomPlot::rpRefreshHint);
        time = timeStatistics(p, k);
    }
    panel->updateColumn(TimeColumn, time);
}

void PlotView::mouseReleased(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        ui->plot->setInteraction(QCP::iRangeDrag, true);
    // Any button's release ends interval drawing.
    selecting = false;
}

void PlotView::selectionChanged()
{
    QCPAxisRect *rect = ui->plot->axisRect();
    // Axis selection follows graph selection: all axes are cleared, then each selected graph's
    // value axis is marked in full.
    for (QCPAxis *axis : rect->axes())
        axis->setSelectedParts(QCPAxis::spNone);
    for (QCPGraph *g : ui->plot->selectedGraphs())
        g->valueAxis()->setSelectedParts(AllAxisParts);
    layoutAxes();
    updateDragZoomAxes();
}

void PlotView::axisClicked(QCPAxis *axis)
{
    // Only parameter axes are on the left; clicks on the time axis are ignored.
    if (!axis || axis->axisType() != QCPAxis::atLeft)
        return;
    const QList<QCPGraph *> graphs = axis->graphs();
    QCPGraph *first = graphs.isEmpty() ? nullptr : graphs.first();
    // Toggles: a fully selected axis is cleared together with its graph's selection; otherwise the
    // axis and every point of its graph, the data range 0 to INT_MAX, are selected.
    if (axis->selectedParts() == AllAxisParts) {
        axis->setSelectedParts(QCPAxis::spNone);
        if (first)
            first->setSelection(QCPDataSelection());
    } else {
        axis->setSelectedParts(AllAxisParts);
        if (first)
            first->setSelection(QCPDataSelection(QCPDataRange(0, std::numeric_limits<int>::max())));
    }
    ui->plot->replot(QCustomPlot::rpRefreshHint);
    updateDragZoomAxes();
}

void PlotView::updateDragZoomAxes()
{
    QCPAxisRect *rect = ui->plot->axisRect();
    const QList<QCPGraph *> selected = ui->plot->selectedGraphs();
    // With a selected graph, zoom is vertical on its own axis and drag moves it in time and value;
    // without one, both act on time only.
    if (!selected.isEmpty()) {
        QCPGraph *g = selected.first();
        rect->setRangeZoomAxes(nullptr, g->valueAxis());
        rect->setRangeDragAxes(g->keyAxis(), g->valueAxis());
    } else {
        rect->setRangeDragAxes(ui->plot->xAxis, nullptr);
        rect->setRangeZoomAxes(ui->plot->xAxis, nullptr);
    }
}
