#include "plotview.h"
#include "ui_plotview.h"

#include "controlpanel.h"
#include "packedlog.h"
#include "progressmessagebox.h"

#include <QDebug>
#include <QRandomGenerator>

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

using nlohmann::json;

namespace {

const QString TimeColumn = QStringLiteral("Time");
constexpr double GapThreshold = 1.0;
constexpr double GapOffset = 0.001;

constexpr QCPAxis::SelectableParts AllAxisParts =
    QCPAxis::spAxis | QCPAxis::spTickLabels | QCPAxis::spAxisLabel;

} // namespace

PlotView::PlotView(const QString &path, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PlotView)
{
    ui->setupUi(this);
    ui->splitter->setSizes({height() - 1, 1});
    ui->splitter->setStretchFactor(0, 666);

    QByteArray metadata;
    QByteArray data;
    try {
        const PackedLog::Entries entries = PackedLog::readEntries(path, true);
        metadata = entries.metadata;
        data = entries.data;
    } catch (const std::exception &e) {
        qDebug() << "Cannot read log file" << path << e.what();
        return;
    }
    if (metadata.isEmpty())
        return;
    load(metadata, data);
}

PlotView::~PlotView()
{
    delete ui;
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

QCPGraph *PlotView::graph(const QString &name) const
{
    for (const ParameterPlot &p : parameters) {
        if (p.name == name)
            return p.graph;
    }
    return nullptr;
}

void PlotView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
    QWidget::changeEvent(event);
}

void PlotView::load(const QByteArray &metadataText, const QByteArray &dataText)
{
    QStringList names;
    json samples;
    try {
        const json metadata = PackedLog::parse(metadataText);
        const json &list = PackedLog::member(PackedLog::member(metadata, "parametersDesc"), "parameters");
        if (!list.is_array())
            throw PackedLog::Error("parameters is not an array");
        samples = PackedLog::parse(dataText);
        if (!samples.is_array())
            throw PackedLog::Error("data is not an array");

        const auto deviceName = metadata.find("deviceName");
        QString device = QStringLiteral("No Name");
        if (deviceName != metadata.end())
            device = PackedLog::text(metadata, "deviceName");
        const json &reg = PackedLog::member(metadata, "userRegNum");
        const QString title = QStringLiteral("%1 (%2-%3): %4")
                                  .arg(device, PackedLog::text(reg, "country"),
                                       QString::number(PackedLog::int32(reg, "num")),
                                       QString::number(PackedLog::int32(
                                           PackedLog::member(metadata, "head"), "sessionNumber")));

        // Values are matched to parameters by position, so an entry without a usable
        // name still holds its place.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json &entry = list[i];
            if (entry.is_array() && !entry.empty() && entry[0].is_string()) {
                const std::string &s = entry[0].get_ref<const std::string &>();
                names << QString::fromUtf8(s.data(), qsizetype(s.size()));
            } else {
                names << tr("Parameter %1").arg(i + 1);
            }
        }
        m_title = title;
    } catch (const std::exception &e) {
        qDebug() << "Log file not plotted:" << e.what();
        return;
    }
    loadSamples(names, samples);
}

void PlotView::loadSamples(const QStringList &names, const json &samples)
{
    auto progress = std::make_unique<ProgressMessageBox>();
    progress->setValue(5);

    QCustomPlot *plot = ui->plot;
    ControlPanel *panel = ui->statisticsPanel;
    QCPAxis *timeAxis = plot->xAxis;
    QCPAxisRect *rect = plot->axisRect();

    panel->clear();
    plot->setOpenGl(true, 4);
    rect->removeAxis(rect->axis(QCPAxis::atLeft));
    plot->yAxis = nullptr;

    panel->addParameter(TimeColumn, Statistics{});
    for (const QString &name : names) {
        panel->addParameter(name, Statistics{});
        ParameterPlot p;
        p.name = name;
        p.axis = rect->addAxis(QCPAxis::atLeft);
        p.axis->setLabel(name);
        p.axis->setTickLabels(true);
        p.axis->setLabelPadding(-5);
        p.axis->setPadding(20);
        p.graph = plot->addGraph(timeAxis, p.axis);
        p.graph->setName(name);
        p.graph->setVisible(false);
        p.axis->setVisible(false);
        p.graph->removeFromLegend();
        for (Tracer *t : {&p.hoverTracer, &p.startTracer, &p.endTracer}) {
            t->item = new QCPItemTracer(plot);
            t->item->position->setType(QCPItemPosition::ptPlotCoords);
            t->item->position->setAxes(timeAxis, p.axis);
            t->item->position->setCoords(0, 0);
        }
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

    progress->setMaximum(int(std::min<std::size_t>(samples.size(), std::size_t(INT_MAX))));

    const qsizetype parameterCount = parameters.size();
    double previous = 0.0;
    for (const json &sample : samples) {
        // A sample without a usable time cannot be placed; it adds nothing.
        const json *timeMs = nullptr;
        if (sample.is_object()) {
            const auto common = sample.find("common");
            if (common != sample.end() && common->is_object()) {
                const auto t = common->find("time_ms");
                if (t != common->end() && t->is_number())
                    timeMs = &*t;
            }
        }
        if (timeMs) {
            const double t = timeMs->get<double>() / 1000.0;
            const auto dataIt = sample.find("data");
            const json *values = (dataIt != sample.end() && dataIt->is_array()) ? &*dataIt : nullptr;
            const qsizetype n = values ? std::min<qsizetype>(qsizetype(values->size()), parameterCount) : 0;
            if (t - previous > GapThreshold) {
                for (qsizetype i = 0; i < n; ++i)
                    parameters[i].graph->addData(previous + GapOffset, qQNaN());
            }
            for (qsizetype i = 0; i < n; ++i) {
                const json &v = (*values)[std::size_t(i)];
                if (!v.is_number())
                    break;
                parameters[i].graph->addData(t, v.get<double>());
            }
            previous = t;
        }
        progress->setValue(progress->value() + 1);
    }

    for (ParameterPlot &p : parameters) {
        p.graph->rescaleValueAxis(true, false);
        QRandomGenerator *random = QRandomGenerator::global();
        const int r = int(random->bounded(256));
        const int g = int(random->bounded(256));
        const int b = int(random->bounded(256));
        p.graph->setPen(QPen(QColor(r, g, b)));
    }
    if (!parameters.isEmpty()) {
        // The whole span, breaks included: QCustomPlot's own key range passes over NaN
        // points and would hide a late start.
        const QSharedPointer<QCPGraphDataContainer> data = parameters.first().graph->data();
        const double first = data->isEmpty() ? 0 : data->constBegin()->key;
        const double last = data->isEmpty() ? 0 : (data->constEnd() - 1)->key;
        if (first < last)
            timeAxis->setRange(first, last);
        else
            parameters.first().graph->rescaleKeyAxis(false);
    }

    QSharedPointer<QCPAxisTickerTime> ticker(new QCPAxisTickerTime);
    ticker->setTimeFormat(QStringLiteral("%m:%s:%z"));
    timeAxis->setTicker(ticker);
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
        corner->setAxes(timeAxis, parameters.isEmpty() ? nullptr : parameters.first().axis);
        corner->setTypeX(QCPItemPosition::ptPlotCoords);
        corner->setTypeY(QCPItemPosition::ptAxisRectRatio);
    }
    intervalRect->topLeft->setCoords(0, 0);
    intervalRect->bottomRight->setCoords(0, 1);

    plot->replot(QCustomPlot::rpRefreshHint);

    connect(plot, &QCustomPlot::selectionChangedByUser, this, &PlotView::selectionChanged);
    connect(plot, &QCustomPlot::axisClick, this,
            [this](QCPAxis *axis, QCPAxis::SelectablePart, QMouseEvent *) { axisClicked(axis); });
    connect(plot, &QCustomPlot::mouseMove, this, &PlotView::mouseMoved);
    connect(plot, &QCustomPlot::mousePress, this, &PlotView::mousePressed);
    connect(plot, &QCustomPlot::mouseRelease, this, &PlotView::mouseReleased);
    connect(panel, &ControlPanel::toggled, this, &PlotView::parameterSwitched);

    if (!parameters.isEmpty())
        panel->enable(parameters.first().name);

    progress.reset();
}

void PlotView::placeTracer(const ParameterPlot &p, Tracer &tracer, double key)
{
    tracer.key = key;
    const QSharedPointer<QCPGraphDataContainer> data = p.graph->data();
    const auto begin = data->constBegin();
    const auto end = data->constEnd();
    const auto at = data->findBegin(key, false); // first point with a key >= key

    auto next = at;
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
    s.min = p.startTracer.x;
    s.max = p.endTracer.x;
    s.avg = 0;
    s.delta = s.max - s.min;
    s.cursor = cursor;
    return s;
}

double PlotView::pointerKey(const QMouseEvent *event) const
{
    return ui->plot->xAxis->pixelToCoord(qRound(event->position().x()));
}

void PlotView::setIntervalCorner(bool start, double key)
{
    if (start)
        intervalRect->topLeft->setCoords(key, 0);
    intervalRect->bottomRight->setCoords(key, 1);
}

void PlotView::parameterSwitched(const QString &name, bool isEnabled)
{
    int shown = -1;
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters.at(i).graph->visible()) {
            shown = i;
            break;
        }
    }
    int index = -1;
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters.at(i).name == name) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;

    ParameterPlot &p = parameters[index];
    p.graph->setVisible(isEnabled);
    p.axis->setVisible(isEnabled);
    p.hoverTracer.item->setVisible(isEnabled);
    p.startTracer.item->setVisible(isEnabled);
    p.endTracer.item->setVisible(isEnabled);

    Statistics time;
    if (isEnabled) {
        p.graph->addToLegend();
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
            name, graphStatistics(p.graph, p.startTracer.key, p.endTracer.key));
        time = timeStatistics(p, 0);
    } else {
        p.graph->removeFromLegend();
    }
    ui->statisticsPanel->updateColumn(TimeColumn, time);
    ui->plot->replot(QCustomPlot::rpRefreshHint);
}

void PlotView::mouseMoved(QMouseEvent *event)
{
    ControlPanel *panel = ui->statisticsPanel;
    const double k = pointerKey(event);
    Statistics time;
    bool any = false;
    for (ParameterPlot &p : parameters) {
        if (!panel->isEnabled(p.name))
            continue;
        any = true;
        if (selecting) {
            placeTracer(p, p.endTracer, k);
            setIntervalCorner(false, k);
            Statistics s = graphStatistics(p.graph, p.startTracer.key, p.endTracer.key);
            s.cursor = p.endTracer.value;
            panel->updateColumn(p.name, s);
        } else {
            placeTracer(p, p.hoverTracer, k);
            panel->setCursorValue(p.name, p.hoverTracer.value);
        }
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
    ui->plot->setInteraction(QCP::iRangeDrag, false);
    const double k = pointerKey(event);
    Statistics time;
    for (ParameterPlot &p : parameters) {
        if (!panel->isEnabled(p.name))
            continue;
        placeTracer(p, p.startTracer, k);
        placeTracer(p, p.endTracer, p.endTracer.key);
        setIntervalCorner(true, k);
        intervalRect->setVisible(true);
        Statistics s = graphStatistics(p.graph, p.startTracer.key, p.endTracer.key);
        s.cursor = p.hoverTracer.value;
        panel->updateColumn(p.name, s);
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
    selecting = false;
}

void PlotView::selectionChanged()
{
    QCPAxisRect *rect = ui->plot->axisRect();
    for (QCPAxis *axis : rect->axes())
        axis->setSelectedParts(QCPAxis::spNone);
    for (QCPGraph *g : ui->plot->selectedGraphs())
        g->valueAxis()->setSelectedParts(AllAxisParts);
    updateDragZoomAxes();
}

void PlotView::axisClicked(QCPAxis *axis)
{
    if (!axis || axis->axisType() != QCPAxis::atLeft)
        return;
    const QList<QCPGraph *> graphs = axis->graphs();
    QCPGraph *first = graphs.isEmpty() ? nullptr : graphs.first();
    if (axis->selectedParts() == AllAxisParts) {
        axis->setSelectedParts(QCPAxis::spNone);
        if (first)
            first->setSelection(QCPDataSelection());
    } else {
        axis->setSelectedParts(AllAxisParts);
        if (first)
            first->setSelection(QCPDataSelection(QCPDataRange(0, 2147483647)));
    }
    ui->plot->replot(QCustomPlot::rpRefreshHint);
    updateDragZoomAxes();
}

void PlotView::updateDragZoomAxes()
{
    QCPAxisRect *rect = ui->plot->axisRect();
    const QList<QCPGraph *> selected = ui->plot->selectedGraphs();
    if (!selected.isEmpty()) {
        QCPGraph *g = selected.first();
        rect->setRangeZoomAxes(nullptr, g->valueAxis());
        rect->setRangeDragAxes(g->keyAxis(), g->valueAxis());
    } else {
        rect->setRangeDragAxes(ui->plot->xAxis, nullptr);
        rect->setRangeZoomAxes(ui->plot->xAxis, nullptr);
    }
}
