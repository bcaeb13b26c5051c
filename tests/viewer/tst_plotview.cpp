#include "viewerfixtures.h"
#include "common/zippy.h"
#include "viewer/controlpanel.h"
#include "viewer/plotdata.h"
#include "viewer/plotview.h"
#include "viewer/progressmessagebox.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <qcustomplot.h>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <cfloat>
#include <cmath>

using nlohmann::json;
using ViewerTest::Race;

namespace {

// U, I and T over a race with a late start, a null value and a gap:
//   3.5 s  U 1   I 7.4  T 2
//   4.0 s  U 3   I 8.4  T null
//   4.5 s  U 2   I 7.9  T 4
//  10.0 s  U 4   I 8.0  T 3     (5.5 s after the last: a break at 4.501 s)
//  12.0 s  U 5   I 7.5  T 1     (2 s after the last: a break at 10.001 s)
//  13.0 s  U 0.5 I 8.2  T 2.5   (exactly 1 s: joined)
Race fixtureRace()
{
    Race r;
    r.parameters = {"U", "I", "T"};
    r.samples = {{3500, {1.0f, 7.4f, 2.0f}},  {4000, {3.0f, 8.4f, NAN}},
                 {4500, {2.0f, 7.9f, 4.0f}},  {10000, {4.0f, 8.0f, 3.0f}},
                 {12000, {5.0f, 7.5f, 1.0f}}, {13000, {0.5f, 8.2f, 2.5f}}};
    return r;
}

QList<QPair<double, double>> points(const QCPGraph *g)
{
    QList<QPair<double, double>> out;
    for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
        out << qMakePair(it->key, it->value);
    return out;
}

// The axis painter's boxes of what it drew last (QCustomPlot keeps them protected).
struct AxisPainter : QCPAxis
{
    static const QCPAxisPainterPrivate *of(const QCPAxis *axis) { return axis->*(&AxisPainter::mAxisPainter); }
};

QByteArray text(const json &j)
{
    const std::string s = j.dump();
    return QByteArray(s.data(), qsizetype(s.size()));
}

} // namespace

class TestPlotView : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    static QTableWidget *table(PlotView &v) { return v.panel()->findChild<QTableWidget *>("tableWidget"); }
    static QStringList columns(PlotView &v)
    {
        QStringList names;
        for (int c = 0; c < table(v)->columnCount(); ++c)
            names << qobject_cast<QPushButton *>(table(v)->cellWidget(0, c))->text();
        return names;
    }
    static QStringList cells(PlotView &v, int c)
    {
        QStringList texts;
        for (int row = 1; row <= 5; ++row)
            texts << table(v)->item(row, c)->text();
        return texts;
    }
    static QPoint pixelOf(PlotView &v, double key)
    {
        const QCPAxisRect *rect = v.plot()->axisRect();
        return QPoint(qRound(v.plot()->xAxis->coordToPixel(key)), rect->center().y());
    }
    static double keyAt(PlotView &v, const QPoint &p) { return v.plot()->xAxis->pixelToCoord(p.x()); }
    static void mouse(PlotView &v, QEvent::Type type, const QPoint &p, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(p), QPointF(v.plot()->mapToGlobal(p)), button, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(v.plot(), &e);
    }
    // Waits for the samples to be in (they load on a worker thread).
    static bool loaded(PlotView &v)
    {
        return QTest::qWaitFor([&v] { return !v.isLoading(); }, 60000);
    }
    void showView(PlotView &v)
    {
        v.resize(1000, 700);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.plot()->replot();
    }
    QString fixture()
    {
        return ViewerTest::save(fixtureRace(), dir.path());
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void graphsAxesAndGaps()
    {
        PlotView v(fixture());
        QVERIFY(loaded(v));
        QCOMPARE(v.title(), "Boat7 (RU-42): 7");
        QCOMPARE(v.parameterNames(), (QStringList{"U", "I", "T"}));
        QCOMPARE(columns(v), (QStringList{"Time", "U", "I", "T"}));
        QCOMPARE(v.plot()->graphCount(), 3);

        const auto u = points(v.graph(0));
        QCOMPARE(u.size(), 9);
        QCOMPARE(u.at(0).first, 0.001); // first sample at 3.5 s: a break right after 0
        QVERIFY(std::isnan(u.at(0).second));
        QCOMPARE(u.at(1), qMakePair(3.5, 1.0));
        QCOMPARE(u.at(3), qMakePair(4.5, 2.0));
        QCOMPARE(u.at(4).first, 4.501);
        QVERIFY(std::isnan(u.at(4).second));
        QCOMPARE(u.at(5), qMakePair(10.0, 4.0));
        QCOMPARE(u.at(6).first, 10.001); // 2 s to the next sample
        QVERIFY(std::isnan(u.at(6).second));
        QCOMPARE(u.at(7), qMakePair(12.0, 5.0));
        QCOMPARE(u.at(8), qMakePair(13.0, 0.5)); // exactly 1 s: no break

        // The null third value of the 4.0 s sample gives T no point there.
        const auto t = points(v.graph(2));
        QCOMPARE(t.size(), 8);
        for (const auto &p : t)
            QVERIFY(p.first != 4.0);
        QCOMPARE(points(v.graph(1)).size(), 9);

        // Value axes only widen from 0..5; the time axis spans the first graph.
        QCOMPARE(v.graph(0)->valueAxis()->range(), QCPRange(0, 5));
        QCOMPARE(v.graph(2)->valueAxis()->range(), QCPRange(0, 5));
        QCOMPARE(v.graph(1)->valueAxis()->range().lower, 0.0);
        QCOMPARE(v.graph(1)->valueAxis()->range().upper, double(8.4f));
        QCOMPARE(v.plot()->xAxis->range().lower, 0.001);
        QCOMPARE(v.plot()->xAxis->range().upper, 13.0);
        QVERIFY(v.plot()->xAxis->ticker().dynamicCast<QCPAxisTickerTime>());

        // Only the first parameter is shown, with its own axis, in the legend.
        QVERIFY(v.graph(0)->visible());
        QVERIFY(v.graph(0)->valueAxis()->visible());
        QVERIFY(!v.graph(1)->visible());
        QVERIFY(!v.graph(1)->valueAxis()->visible());
        QCOMPARE(v.plot()->legend->itemCount(), 1);
        QVERIFY(v.panel()->isEnabled(1));
        QVERIFY(!v.panel()->isEnabled(2));
        QCOMPARE(v.plot()->axisRect()->axes(QCPAxis::atLeft).size(), 3);
    }

    void statistics_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("avg");
        QTest::addColumn<double>("delta");
        // Points of U from 4.0 s (first at or after a) to 10.0 s (first after b):
        // 3, 2, the break, 4.
        QTest::newRow("forward") << 3.6 << 9.0 << 2.0 << 4.0 << 3.0 << 1.0;
        // Same points; delta = first after the earlier time minus first at/after the later.
        QTest::newRow("backward") << 9.0 << 3.6 << 2.0 << 4.0 << 3.0 << -1.0;
        // 4.0 s and the first point after it.
        QTest::newRow("on a point") << 4.0 << 4.0 << 2.0 << 3.0 << 2.5 << -1.0;
        // The end lands on the break: delta cannot be known.
        QTest::newRow("up to a break") << 3.5 << 4.5 << 1.0 << 3.0 << 2.0 << double(NAN);
        QTest::newRow("only the gap") << 10.0005 << 10.0008 << DBL_MAX << -DBL_MAX << 0.0 << double(NAN);
        QTest::newRow("before the data") << 0.0 << 0.0 << DBL_MAX << -DBL_MAX << 0.0 << double(NAN);
        // Past the last sample the interval ends at the last point.
        QTest::newRow("past the end") << 12.5 << 20.0 << 0.5 << 0.5 << 0.5 << 0.0;
        QTest::newRow("all") << 0.0 << 20.0 << 0.5 << 5.0 << (1 + 3 + 2 + 4 + 5 + 0.5) / 6 << double(NAN);
        QTest::newRow("all from a point") << 3.5 << 20.0 << 0.5 << 5.0 << (1 + 3 + 2 + 4 + 5 + 0.5) / 6 << -0.5;
    }
    void statistics()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, avg);
        QFETCH(double, delta);
        PlotView v(fixture());
        QVERIFY(loaded(v));
        const Statistics s = PlotView::graphStatistics(v.graph(0), a, b);
        QCOMPARE(s.min, min);
        QCOMPARE(s.max, max);
        QCOMPARE(s.avg, avg);
        if (std::isnan(delta))
            QVERIFY(std::isnan(s.delta));
        else
            QCOMPARE(s.delta, delta);
        QCOMPARE(s.cursor, 0.0);
    }

    void statisticsOfAnEmptyGraph()
    {
        QCustomPlot plot;
        QCPGraph *g = plot.addGraph();
        const Statistics s = PlotView::graphStatistics(g, 0, 10);
        QCOMPARE(s.min, DBL_MAX);
        QCOMPARE(s.max, -DBL_MAX);
        QCOMPARE(s.avg, 0.0);
        QCOMPARE(s.delta, 0.0);
    }

    void cursorFollowsThePointer()
    {
        PlotView v(fixture());
        QVERIFY(loaded(v));
        showView(v);
        // 4.1 s: nearest point of U is 4.0 s (3).
        QPoint p = pixelOf(v, 4.1);
        mouse(v, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        QCOMPARE(cells(v, 1).at(4), "3");
        QCOMPARE(cells(v, 0).at(4), ControlPanel::timeText(keyAt(v, p)));

        // The value under the pointer now, not the one of the previous move.
        p = pixelOf(v, 12.1);
        mouse(v, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        QCOMPARE(cells(v, 1).at(4), "5");

        // Just after 10.0 s lies the break (NaN at 10.001 s): the cursor reads 10.0 s.
        p = pixelOf(v, 10.3);
        mouse(v, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        QCOMPARE(cells(v, 1).at(4), "4");
        v.plot()->replot(); // drawing a tracer near the break must be clean
    }

    void intervalWithTheRightButton()
    {
        PlotView v(fixture());
        QVERIFY(loaded(v));
        showView(v);
        const QPoint from = pixelOf(v, 3.6);
        const QPoint to = pixelOf(v, 9.0);
        mouse(v, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        mouse(v, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
        QVERIFY(!v.plot()->interactions().testFlag(QCP::iRangeDrag));
        mouse(v, QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
        mouse(v, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
        QVERIFY(v.plot()->interactions().testFlag(QCP::iRangeDrag));

        // U over 4.0 .. 10.0 s: 3, 2, (break), 4; delta 4 - 3; cursor at the end: 10.0 s is
        // nearer to 9.0 than 4.5 s (the break at 4.501 s is passed over).
        QCOMPARE(cells(v, 1), (QStringList{"2", "3", "1", "4", "4"}));
        // Time: start and end sit on the points nearest to the press and the pointer.
        QCOMPARE(cells(v, 0),
                 (QStringList{"3s 500ms", "-", "6s 500ms", "10s 0ms",
                              ControlPanel::timeText(keyAt(v, to))}));

        // The interval stays shaded after the release and spans the full height.
        QCPItemRect *rect = nullptr;
        for (int i = 0; i < v.plot()->itemCount(); ++i) {
            if (auto *r = qobject_cast<QCPItemRect *>(v.plot()->item(i)))
                rect = r;
        }
        QVERIFY(rect);
        QVERIFY(rect->visible());
        QCOMPARE(rect->topLeft->coords().x(), keyAt(v, from));
        QCOMPARE(rect->bottomRight->coords().x(), keyAt(v, to));
        const QCPAxisRect *area = v.plot()->axisRect();
        QVERIFY(qAbs(rect->topLeft->pixelPosition().y() - area->top()) <= 1);
        QVERIFY(qAbs(rect->bottomRight->pixelPosition().y() - area->bottom()) <= 1);

        // A moved pointer after the release changes only the cursor.
        mouse(v, QEvent::MouseMove, pixelOf(v, 12.1), Qt::NoButton, Qt::NoButton);
        QCOMPARE(cells(v, 1), (QStringList{"2", "3", "1", "4", "5"}));

        // A second parameter switched on shares the interval at once:
        // I over 4.0 .. 10.0 s: 8.4, 7.9, (break), 8.0.
        v.panel()->enable(2);
        QVERIFY(v.graph(1)->visible());
        QCOMPARE(v.plot()->legend->itemCount(), 2);
        QCOMPARE(cells(v, 2), (QStringList{"7.9", "8.1", "-0.4", "8.4", "0"}));

        // Switching U off: dashes, graph and axis hidden, out of the legend.
        v.panel()->disable(1);
        QCOMPARE(cells(v, 1), (QStringList{"-", "-", "-", "-", "-"}));
        QVERIFY(!v.graph(0)->visible());
        QVERIFY(!v.graph(0)->valueAxis()->visible());
        QCOMPARE(v.plot()->legend->itemCount(), 1);
        QCOMPARE(cells(v, 0).first(), "0s 0ms");
    }

    void leftButtonDoesNotMarkAnInterval()
    {
        PlotView v(fixture());
        QVERIFY(loaded(v));
        showView(v);
        const QString before = cells(v, 1).first();
        mouse(v, QEvent::MouseButtonPress, pixelOf(v, 4.0), Qt::LeftButton, Qt::LeftButton);
        mouse(v, QEvent::MouseMove, pixelOf(v, 12.0), Qt::NoButton, Qt::LeftButton);
        mouse(v, QEvent::MouseButtonRelease, pixelOf(v, 12.0), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(cells(v, 1).first(), before);
    }

    void axisClickSelectsItsGraph()
    {
        PlotView v(fixture());
        QVERIFY(loaded(v));
        showView(v);
        QCPAxis *axis = v.graph(0)->valueAxis();
        QCPAxisRect *rect = v.plot()->axisRect();
        emit v.plot()->axisClick(axis, QCPAxis::spAxis, nullptr);
        QVERIFY(v.graph(0)->selected());
        QCOMPARE(rect->rangeZoomAxes(Qt::Vertical), QList<QCPAxis *>{axis});
        QVERIFY(rect->rangeZoomAxes(Qt::Horizontal).isEmpty());
        v.plot()->replot();
        emit v.plot()->axisClick(axis, QCPAxis::spAxis, nullptr);
        QVERIFY(!v.graph(0)->selected());
        QCOMPARE(rect->rangeZoomAxes(Qt::Horizontal), QList<QCPAxis *>{v.plot()->xAxis});
    }

    void titleWithoutDeviceName()
    {
        json m = json::parse(ViewerTest::metadata(fixtureRace()).toStdString());
        m.erase("deviceName");
        const QString path = dir.filePath("noname.vyrlog");
        ViewerTest::writeZip(path, {{"metadata.json", text(m)}, {"data.json", "[]"}});
        PlotView v(path);
        QVERIFY(loaded(v));
        QCOMPARE(v.title(), "No Name (RU-42): 7");
        QCOMPARE(v.plot()->graphCount(), 3);
        QVERIFY(v.graph(0)->data()->isEmpty());
    }

    // A log without a single element is a race without readings: it opens, with its
    // title, parameters and empty graphs.
    void emptyArrayIsAnEmptyLog()
    {
        const QString path = dir.filePath("empty.vyrlog");
        ViewerTest::writeZip(path, {{"metadata.json", ViewerTest::metadata(fixtureRace())}, {"data.json", " [ ]\n"}});
        PlotView v(path);
        QSignalSpy refused(&v, &PlotView::refused);
        QVERIFY(loaded(v));
        QCOMPARE(refused.count(), 0);
        QCOMPARE(v.title(), "Boat7 (RU-42): 7");
        QCOMPARE(columns(v), (QStringList{"Time", "U", "I", "T"}));
        for (int i = 0; i < 3; ++i)
            QVERIFY(v.graph(i)->data()->isEmpty());
    }

    void unreadableFilesGiveAnEmptyView_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("metadata"); // "-" for no entry
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = ViewerTest::metadata(fixtureRace());
        QTest::newRow("no metadata.json") << "a.vyrlog" << QByteArray("-") << QByteArray("[]");
        QTest::newRow("no data.json") << "b.vyrlog" << good << QByteArray("-");
        QTest::newRow("empty metadata") << "c.vyrlog" << QByteArray() << QByteArray("[]");
        QTest::newRow("metadata not JSON") << "d.vyrlog" << QByteArray("{\"head\":") << QByteArray("[]");
        QTest::newRow("metadata an array") << "g.vyrlog" << QByteArray("[1]") << QByteArray("[]");
        QByteArray noSession = good;
        noSession.replace("\"sessionNumber\"", "\"sessionNumbr\"");
        QTest::newRow("title key missing") << "h.vyrlog" << noSession << QByteArray("[]");
        QByteArray textNum = good;
        textNum.replace("\"num\": 42", "\"num\": \"42\"");
        QTest::newRow("title key a text") << "i.vyrlog" << textNum << QByteArray("[]");
        const QByteArray deep = QByteArray(200000, '[') + QByteArray(200000, ']');
        QTest::newRow("metadata nested deeply") << "j.vyrlog" << deep << QByteArray("[]");
    }
    void unreadableFilesGiveAnEmptyView()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, metadata);
        QFETCH(QByteArray, data);
        const QString path = dir.filePath(name);
        QList<QPair<QString, QByteArray>> entries;
        if (metadata != "-")
            entries << qMakePair(QStringLiteral("metadata.json"), metadata);
        if (data != "-")
            entries << qMakePair(QStringLiteral("data.json"), data);
        ViewerTest::writeZip(path, entries);
        PlotView v(path);
        QVERIFY(loaded(v));
        QCOMPARE(v.title(), QString());
        QCOMPARE(v.plot()->graphCount(), 0);
        QCOMPARE(table(v)->columnCount(), 0);
    }

    // Data that cannot be read whole is never shown in part: the view says so and stays
    // empty (its tab goes), whether the zip, the inflater or the text gives it away.
    void damagedDataIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        // 0 text as is, 1 wrong CRC, 2 deflate stream cut, 3 size stated a byte short,
        // 4 a byte long, 5 entry encrypted, 6 packed by an unknown method
        QTest::addColumn<int>("damage");
        // Valid JSON that plots points unless the damage is noticed.
        const QByteArray good = R"([{"common":{"time_ms":0},"data":[1,2,3]},)"
                                R"({"common":{"time_ms":500},"data":[4,5,6]}])";
        QByteArray large = "[";
        for (int i = 0; i < 20000; ++i)
            large += R"({"common":{"time_ms":)" + QByteArray::number(i * 20) + R"(},"data":[1,2,3]},)";
        large += R"({"common":{"time_ms":400000},"data":[1,2,3]}])";
        QTest::newRow("wrong CRC") << "crc.vyrlog" << good << 1;
        QTest::newRow("wrong CRC, several chunks") << "crc-large.vyrlog" << large << 1;
        QTest::newRow("deflate stream cut short") << "cut.vyrlog" << large << 2;
        QTest::newRow("invalid JSON") << "json.vyrlog" << QByteArray("[{]") << 0;
        QTest::newRow("JSON cut short") << "short.vyrlog" << good.left(good.size() - 3) << 0;
        QTest::newRow("not an array") << "object.vyrlog" << QByteArray("{}") << 0;
        // Valid JSON, but not one element is a sample with a time: nothing to plot.
        QTest::newRow("no sample at all") << "values.vyrlog" << QByteArray(R"([1,2,3,"x",null])") << 0;
        QTest::newRow("samples without a time")
            << "notime.vyrlog"
            << QByteArray(R"([{"common":{},"data":[1,2,3]},{"data":[4,5,6]},)"
                          R"({"common":{"time_ms":"500"},"data":[7,8,9]},{"common":{"time_ms":null}}])")
            << 0;
        QTest::newRow("nested arrays, no sample")
            << "deep.vyrlog" << QByteArray("[" + QByteArray(200000, '[') + QByteArray(200000, ']') + "]") << 0;
        // The bytes are all there and pass their CRC; only the size the zip states is wrong.
        QTest::newRow("size stated a byte short") << "short-size.vyrlog" << large << 3;
        QTest::newRow("size stated a byte long") << "long-size.vyrlog" << large << 4;
        QTest::newRow("entry encrypted") << "encrypted.vyrlog" << good << 5;
        QTest::newRow("packed by an unknown method") << "method.vyrlog" << good << 6;
    }
    void damagedDataIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(int, damage);
        const QString path = dir.filePath(name);
        const QByteArray metadata = ViewerTest::metadata(fixtureRace());
        if (damage == 0) {
            ViewerTest::writeZip(path, {{"metadata.json", metadata}, {"data.json", data}});
        } else {
            ViewerTest::RawEntry entry{"data.json", data, {}, {}, {}};
            if (damage == 1)
                entry.crc = uint32_t(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())))
                            ^ 0x00010000u;
            else if (damage == 2)
                entry.compressedBytes = 300;
            else if (damage == 3 || damage == 4)
                entry.size = uint32_t(data.size() + (damage == 3 ? -1 : 1));
            ViewerTest::writeRawZip(path, {{"metadata.json", metadata, {}, {}, {}}, entry});
            if (damage == 5 || damage == 6)
                ViewerTest::makeUnopenable(path, "data.json",
                                           damage == 5 ? ViewerTest::Unopenable::Encrypted
                                                       : ViewerTest::Unopenable::UnknownMethod);
        }
        PlotView v(path);
        QSignalSpy refused(&v, &PlotView::refused);
        QVERIFY(loaded(v));
        QCOMPARE(refused.count(), 1);
        const QString message = refused.at(0).at(0).toString();
        QVERIFY2(message.contains(name) && message.contains("damaged"), qPrintable(message));
        QCOMPARE(v.plot()->graphCount(), 0);
        QCOMPARE(table(v)->columnCount(), 0);
        QCOMPARE(v.title(), QString());
    }

    // Some editors save JSON with a UTF-8 byte-order mark: both entries still read.
    void byteOrderMarks()
    {
        const QByteArray bom = "\xEF\xBB\xBF";
        const QString path = dir.filePath("bom.vyrlog");
        ViewerTest::writeZip(path, {{"metadata.json", bom + ViewerTest::metadata(fixtureRace())},
                                    {"data.json", bom + R"([{"common":{"time_ms":0},"data":[1,2,3]},)"
                                                        R"({"common":{"time_ms":500},"data":[4,5,6]}])"}});
        PlotView v(path);
        QVERIFY(loaded(v));
        QCOMPARE(v.title(), "Boat7 (RU-42): 7");
        QCOMPARE(points(v.graph(2)), (QList<QPair<double, double>>{{0.0, 3.0}, {0.5, 6.0}}));
    }

    // Samples out of time order are plotted in time order; samples of one time keep the
    // order of the file.
    void samplesOutOfTimeOrder()
    {
        const QString path = dir.filePath("order.vyrlog");
        ViewerTest::writeZip(path, {{"metadata.json", ViewerTest::metadata(fixtureRace())},
                                    {"data.json", R"([{"common":{"time_ms":0},"data":[1,10]},)"
                                                  R"({"common":{"time_ms":500},"data":[2]},)"
                                                  R"({"common":{"time_ms":200},"data":[3,30]},)"
                                                  R"({"common":{"time_ms":800},"data":[4,40]},)"
                                                  R"({"common":{"time_ms":200},"data":[5,50]},)"
                                                  R"({"common":{"time_ms":100},"data":[6,60]}])"}});
        PlotView v(path);
        QVERIFY(loaded(v));
        QCOMPARE(points(v.graph(0)), (QList<QPair<double, double>>{
                                         {0.0, 1.0}, {0.1, 6.0}, {0.2, 3.0}, {0.2, 5.0}, {0.5, 2.0}, {0.8, 4.0}}));
        QCOMPARE(points(v.graph(1)), (QList<QPair<double, double>>{
                                         {0.0, 10.0}, {0.1, 60.0}, {0.2, 30.0}, {0.2, 50.0}, {0.8, 40.0}}));
        // The cursor finds its points by time.
        showView(v);
        mouse(v, QEvent::MouseMove, pixelOf(v, 0.1), Qt::NoButton, Qt::NoButton);
        QCOMPARE(cells(v, 1).at(4), "6");
    }

    void notAZipFile()
    {
        const QString path = dir.filePath("text.vyrlog");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("just some text\n");
        f.close();
        PlotView v(path);
        QVERIFY(loaded(v));
        QCOMPARE(v.title(), QString());
        PlotView missing(dir.filePath("nothing-here.vyrlog"));
        QVERIFY(loaded(missing));
        QCOMPARE(missing.title(), QString());
        QVERIFY(!QFile::exists(dir.filePath("nothing-here.vyrlog"))); // never created
    }

    // Odd samples and parameter entries cost only themselves.
    void oddSamplesAreSkipped()
    {
        json m = json::parse(ViewerTest::metadata(fixtureRace()).toStdString());
        m["parametersDesc"]["parameters"][1] = 17; // not an array: keeps its place
        const json data = json::parse(R"([
            {"common": {"time_ms": 0}, "data": [1, 2, 3, 99]},
            {"common": {}, "data": [5, 5, 5]},
            {"data": [6, 6, 6]},
            {"common": {"time_ms": "500"}, "data": [7, 7, 7]},
            42,
            {"common": {"time_ms": 500}, "data": "none"},
            {"common": {"time_ms": 800}, "data": [2, "x", 4]},
            {"common": {"time_ms": 900}, "data": [true, 1, 1]},
            {"common": {"time_ms": 1000.5}, "data": [3]}
        ])");
        const QString path = dir.filePath("odd.vyrlog");
        ViewerTest::writeZip(path, {{"metadata.json", text(m)}, {"data.json", text(data)}});
        PlotView v(path);
        QVERIFY(loaded(v));
        QCOMPARE(v.parameterNames(), (QStringList{"U", "Parameter 2", "T"}));
        QCOMPARE(points(v.graph(0)),
                 (QList<QPair<double, double>>{{0.0, 1.0}, {0.8, 2.0}, {1.0005, 3.0}}));
        QCOMPARE(points(v.graph(1)), (QList<QPair<double, double>>{{0.0, 2.0}, {0.9, 1.0}}));
        QCOMPARE(points(v.graph(2)), (QList<QPair<double, double>>{{0.0, 3.0}, {0.8, 4.0}, {0.9, 1.0}}));
    }

    // The configurator writes a NaN as null: that value alone is missing.
    void nullInTheMiddle()
    {
        Race r;
        r.parameters = {"U", "I", "T", "P"};
        r.samples = {{0, {1.0f, NAN, 3.0f, 4.0f}}, {500, {1.5f, 2.5f, NAN, 4.5f}}};
        PlotView v(ViewerTest::save(r, dir.path()));
        QVERIFY(loaded(v));
        QCOMPARE(points(v.graph(0)), (QList<QPair<double, double>>{{0.0, 1.0}, {0.5, 1.5}}));
        QCOMPARE(points(v.graph(1)), (QList<QPair<double, double>>{{0.5, 2.5}}));
        QCOMPARE(points(v.graph(2)), (QList<QPair<double, double>>{{0.0, 3.0}}));
        QCOMPARE(points(v.graph(3)), (QList<QPair<double, double>>{{0.0, 4.0}, {0.5, 4.5}}));
    }

    // Names mean nothing to the plot: a parameter called "Time" is plotted like any other
    // and two of one name keep their own graphs, columns and numbers.
    void namesAreOnlyLabels()
    {
        Race r;
        r.parameters = {"Time", "U", "U"};
        r.samples = {{0, {5.0f, 1.0f, 7.0f}}, {500, {6.0f, 2.0f, 8.0f}}};
        PlotView v(ViewerTest::save(r, dir.path()));
        QVERIFY(loaded(v));
        QCOMPARE(columns(v), (QStringList{"Time", "Time", "U", "U"}));
        QCOMPARE(points(v.graph(0)), (QList<QPair<double, double>>{{0.0, 5.0}, {0.5, 6.0}}));
        QCOMPARE(points(v.graph(2)), (QList<QPair<double, double>>{{0.0, 7.0}, {0.5, 8.0}}));
        auto *timeButton = qobject_cast<QPushButton *>(table(v)->cellWidget(0, 0));
        auto *parameterTime = qobject_cast<QPushButton *>(table(v)->cellWidget(0, 1));
        QVERIFY(!timeButton->isEnabled());
        QVERIFY(parameterTime->isEnabled());
        // The first parameter, called "Time", is shown with its numbers, not as a time.
        QVERIFY(v.graph(0)->visible());
        QCOMPARE(cells(v, 1).at(3), "6");

        // The second "U" switches its own graph and shows its own numbers.
        QTest::mouseClick(qobject_cast<QPushButton *>(table(v)->cellWidget(0, 3)), Qt::LeftButton);
        QVERIFY(v.graph(2)->visible());
        QVERIFY(!v.graph(1)->visible());
        QCOMPARE(cells(v, 3).at(3), "8");
        QCOMPARE(cells(v, 2), (QStringList{"-", "-", "-", "-", "-"}));
    }

    // A list longer than the device can log opens at once with the first 32, and says so.
    void parameterListIsCutTo32()
    {
        json m = json::parse(ViewerTest::metadata(fixtureRace()).toStdString());
        json list = json::array();
        for (int i = 0; i < 2000; ++i)
            list.push_back(json::array({"P" + std::to_string(i), 1, 0}));
        m["parametersDesc"]["parameters"] = list;
        json sample = {{"common", {{"time_ms", 0}}}, {"data", json::array()}};
        for (int i = 0; i < 2000; ++i)
            sample["data"].push_back(i);
        const QString path = dir.filePath("wide.vyrlog");
        ViewerTest::writeZip(path, {{"metadata.json", text(m)}, {"data.json", text(json::array({sample}))}});

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lists 2000 parameters; only the first 32 are plotted"));
        QElapsedTimer timer;
        timer.start();
        PlotView v(path);
        QVERIFY(loaded(v));
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(v.parameterNames().size(), 32);
        QCOMPARE(v.parameterNames().last(), "P31");
        QCOMPARE(v.plot()->graphCount(), 32);
        QCOMPARE(table(v)->columnCount(), 33);
        QCOMPARE(points(v.graph(31)), (QList<QPair<double, double>>{{0.0, 31.0}}));
    }

    // More points than the machine can hold: refused with a message, nothing kept.
    void tooManyPointsAreRefused()
    {
        Race r;
        for (uint32_t t = 0; t < 100; ++t)
            r.samples.append({t * 20, {1.0f, 2.0f}});
        const QString path = ViewerTest::save(r, dir.path());
        PlotView::setPointLimit(150);
        auto restore = qScopeGuard([] { PlotView::setPointLimit(0); });
        PlotView v(path);
        QSignalSpy refused(&v, &PlotView::refused);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Log file refused"));
        QVERIFY(loaded(v));
        QCOMPARE(refused.count(), 1);
        const QString message = refused.at(0).at(0).toString();
        QVERIFY2(message.contains(QFileInfo(path).fileName()) && message.contains("150"), qPrintable(message));
        QCOMPARE(v.plot()->graphCount(), 0);
        QCOMPARE(table(v)->columnCount(), 0);
        QCOMPARE(v.title(), QString());
    }

    // A small file that inflates to a flood of values: the reading stops at the limit,
    // long before the end of the text.
    void bombStopsAtTheLimit()
    {
        QByteArray data = R"([{"common":{"time_ms":0},"data":[)";
        data += QByteArray("0,").repeated(31) + "0]}";
        const QByteArray next = R"(,{"common":{"time_ms":1},"data":[)" + QByteArray("0,").repeated(31) + "0]}";
        data += next.repeated(200000); // 6.4 M values in about 20 MB of text
        data += "]";
        const QString path = dir.filePath("bomb.vyrlog");
        ViewerTest::writeZip(path, {{"metadata.json", ViewerTest::metadata(fixtureRace())}, {"data.json", data}});
        QVERIFY(QFileInfo(path).size() < 200000);

        PlotLoad load;
        loadPlotData(path, 32, 320000, load);
        QCOMPARE(load.status, PlotLoad::TooLarge);
        QVERIFY(!load.series);
        QVERIFY2(load.permille.load() < 100, qPrintable(QString::number(load.permille.load())));
    }

    // No size cap on the text: only the points count.
    void dataOver256MiB()
    {
        const qsizetype padding = 270ll * 1024 * 1024;
        QByteArray data;
        data.reserve(padding + 200);
        data += R"([{"common":{"time_ms":0},"data":[1,2,3]},)";
        data += QByteArray(padding, ' ');
        data += R"({"common":{"time_ms":500},"data":[4,5,6]}])";
        const QString path = dir.filePath("big.vyrlog");
        {
            Zippy::ZipArchive zip;
            zip.Create(path);
            zip.AddEntry("metadata.json", ViewerTest::metadata(fixtureRace()));
            zip.AddEntry("data.json", data, 1);
            zip.Save();
        }
        data = QByteArray();
        PlotView v(path);
        QVERIFY(loaded(v));
        QCOMPARE(v.title(), "Boat7 (RU-42): 7");
        QCOMPARE(points(v.graph(2)), (QList<QPair<double, double>>{{0.0, 3.0}, {0.5, 6.0}}));
    }

    // The dialog shows while a load runs, counts whole percent and is drawn again only when
    // that number changes; it goes when the samples are in.
    void progressDialog()
    {
        // About 60 chunks of text, read slowly.
        QByteArray data = R"([{"common":{"time_ms":0},"data":[1,2,3]},)" + QByteArray(15 * 1024 * 1024, '\n')
                          + R"({"common":{"time_ms":500},"data":[4,5,6]}])";
        const QString path = dir.filePath("slow.vyrlog");
        ViewerTest::writeZip(path, {{"metadata.json", ViewerTest::metadata(fixtureRace())}, {"data.json", data}});
        PackedLog::setLoadPaceForTests(20);
        auto restore = qScopeGuard([] { PackedLog::setLoadPaceForTests(0); });

        QWidget window;
        window.resize(800, 600);
        window.show();
        QElapsedTimer timer;
        timer.start();
        auto *v = new PlotView(path, &window);
        v->show();
        QTRY_VERIFY_WITH_TIMEOUT(v->progressDialog() && v->progressDialog()->isVisible(), 1000);
        QVERIFY2(timer.elapsed() <= 1000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(v->isLoading());

        struct PaintCounter : QObject
        {
            int paints = 0;
            QList<int> values;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    ++paints;
                return false;
            }
        } counter;
        QPointer<ProgressMessageBox> dialog = v->progressDialog();
        auto *bar = dialog->findChild<QProgressBar *>();
        QVERIFY(bar);
        bar->installEventFilter(&counter);
        connect(bar, &QProgressBar::valueChanged, &counter, [&counter](int value) { counter.values << value; });

        QVERIFY(loaded(*v));
        QVERIFY(dialog.isNull());
        QVERIFY(counter.values.size() >= 3); // it moved
        for (int i = 1; i < counter.values.size(); ++i)
            QVERIFY(counter.values.at(i) > counter.values.at(i - 1));
        QVERIFY2(counter.paints <= counter.values.size() + 3,
                 qPrintable(QStringLiteral("%1 paints for %2 values").arg(counter.paints).arg(counter.values.size())));
        QCOMPARE(points(v->graph(0)), (QList<QPair<double, double>>{{0.0, 1.0}, {0.5, 4.0}}));
    }

    void penColoursReadOnWhite()
    {
        const QList<QColor> &colours = PlotView::penColours();
        QVERIFY(colours.size() >= 8);
        auto luminance = [](const QColor &c) {
            auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        for (const QColor &c : colours) {
            const double contrast = 1.05 / (luminance(c) + 0.05);
            QVERIFY2(contrast >= 3.0, qPrintable(c.name() + " " + QString::number(contrast)));
            QCOMPARE(c.alpha(), 255);
        }
        PlotView v(fixture());
        QVERIFY(loaded(v));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(v.graph(i)->pen().color(), colours.at(i));
        QVERIFY(colours.at(0) != colours.at(1));
    }

    // With every parameter on, the axes leave the plot most of the window.
    void axesStayInsideTheWindow()
    {
        Race r;
        r.parameters.clear();
        for (int i = 0; i < 32; ++i)
            r.parameters << QByteArray("Parameter number ") + QByteArray::number(i);
        QList<float> values;
        for (int i = 0; i < 32; ++i)
            values << float(i * 1000 + 0.5);
        r.samples = {{0, values}, {500, values}};
        PlotView v(ViewerTest::save(r, dir.path()));
        QVERIFY(loaded(v));
        for (int width : {1000, 500}) {
            v.resize(width, 600);
            showView(v);
            for (int c = 1; c <= 32; ++c)
                v.panel()->enable(c);
            v.plot()->replot();
            const QRect area = v.plot()->axisRect()->rect();
            QVERIFY2(area.width() >= v.plot()->width() * 4 / 10,
                     qPrintable(QStringLiteral("%1 of %2").arg(area.width()).arg(v.plot()->width())));
            QVERIFY(area.left() >= 0 && area.right() <= v.plot()->width());
            for (int i = 0; i < 32; ++i)
                QVERIFY(v.graph(i)->visible());
            // The first graph's axis keeps its numbers.
            QVERIFY(v.graph(0)->valueAxis()->visible());
            QVERIFY(v.graph(0)->valueAxis()->tickLabels());
        }
        // A few shown again get their full axes back.
        for (int c = 4; c <= 32; ++c)
            v.panel()->disable(c);
        v.resize(1000, 600);
        QTRY_VERIFY(v.graph(0)->valueAxis()->tickLabels() && v.graph(1)->valueAxis()->tickLabels()
                    && v.graph(2)->valueAxis()->tickLabels());
    }

    // With six parameters on, every axis keeps its name clear of every axis's numbers.
    void axisNamesClearOfTheNumbers()
    {
        Race r;
        r.parameters = {"Voltage", "Current", "Temperature", "Speed", "Power", "Energy"};
        const QList<float> low{-12345.6f, 0.000123f, -40.5f, 88888.8f, -0.5f, 1.0e7f};
        const QList<float> high{23456.7f, 0.000987f, 125.25f, 99999.9f, 0.75f, 3.5e7f};
        r.samples = {{0, low}, {500, high}, {1000, low}};
        PlotView v(ViewerTest::save(r, dir.path()));
        QVERIFY(loaded(v));
        for (const QSize &size : {QSize(1280, 800), QSize(960, 501)}) {
            v.resize(size);
            showView(v);
            for (int c = 1; c <= 6; ++c)
                v.panel()->enable(c);
            v.plot()->replot();
            QList<QRect> names;
            QList<QRect> numbers;
            for (int i = 0; i < 6; ++i) {
                QCPAxis *axis = v.graph(i)->valueAxis();
                if (!axis->visible())
                    continue;
                const QCPAxisPainterPrivate *painter = AxisPainter::of(axis);
                if (!axis->label().isEmpty())
                    names << painter->labelSelectionBox();
                if (axis->tickLabels())
                    numbers << painter->tickLabelsSelectionBox();
            }
            QVERIFY(names.size() >= 1);
            for (const QRect &name : std::as_const(names)) {
                QVERIFY(!name.isEmpty());
                for (const QRect &number : std::as_const(numbers))
                    QVERIFY2(!name.intersects(number),
                             qPrintable(QStringLiteral("%1x%2: name %3..%4, numbers %5..%6")
                                            .arg(size.width()).arg(size.height())
                                            .arg(name.left()).arg(name.right())
                                            .arg(number.left()).arg(number.right())));
            }
        }
    }

    void logWithoutParameters()
    {
        Race r;
        r.parameters = {};
        r.samples = {{0, {}}, {100, {}}};
        PlotView v(ViewerTest::save(r, dir.path()));
        QVERIFY(loaded(v));
        QCOMPARE(v.title(), "Boat7 (RU-42): 7");
        QCOMPARE(columns(v), QStringList{"Time"});
        QCOMPARE(v.plot()->graphCount(), 0);
        showView(v);
        mouse(v, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, Qt::NoButton);
        mouse(v, QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
        mouse(v, QEvent::MouseButtonRelease, QPoint(100, 100), Qt::RightButton, Qt::NoButton);
        QCOMPARE(cells(v, 0).first(), "0s 0ms");
    }
};

QTEST_MAIN(TestPlotView)
#include "tst_plotview.moc"
