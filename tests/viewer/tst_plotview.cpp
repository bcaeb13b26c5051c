#include "controlpanel.h"
#include "plotview.h"
#include "viewerfixtures.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <qcustomplot.h>

#include <nlohmann/json.hpp>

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
    static QStringList cells(PlotView &v, const QString &name)
    {
        const int c = columns(v).indexOf(name);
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
        QCOMPARE(v.title(), "Boat7 (RU-42): 7");
        QCOMPARE(v.parameterNames(), (QStringList{"U", "I", "T"}));
        QCOMPARE(columns(v), (QStringList{"Time", "U", "I", "T"}));
        QCOMPARE(v.plot()->graphCount(), 3);

        const auto u = points(v.graph("U"));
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
        const auto t = points(v.graph("T"));
        QCOMPARE(t.size(), 8);
        for (const auto &p : t)
            QVERIFY(p.first != 4.0);
        QCOMPARE(points(v.graph("I")).size(), 9);

        // Value axes only widen from 0..5; the time axis spans the first graph.
        QCOMPARE(v.graph("U")->valueAxis()->range(), QCPRange(0, 5));
        QCOMPARE(v.graph("T")->valueAxis()->range(), QCPRange(0, 5));
        QCOMPARE(v.graph("I")->valueAxis()->range().lower, 0.0);
        QCOMPARE(v.graph("I")->valueAxis()->range().upper, double(8.4f));
        QCOMPARE(v.plot()->xAxis->range().lower, 0.001);
        QCOMPARE(v.plot()->xAxis->range().upper, 13.0);
        QVERIFY(v.plot()->xAxis->ticker().dynamicCast<QCPAxisTickerTime>());

        // Only the first parameter is shown, with its own axis, in the legend.
        QVERIFY(v.graph("U")->visible());
        QVERIFY(v.graph("U")->valueAxis()->visible());
        QVERIFY(!v.graph("I")->visible());
        QVERIFY(!v.graph("I")->valueAxis()->visible());
        QCOMPARE(v.plot()->legend->itemCount(), 1);
        QVERIFY(v.panel()->isEnabled("U"));
        QVERIFY(!v.panel()->isEnabled("I"));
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
        const Statistics s = PlotView::graphStatistics(v.graph("U"), a, b);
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
        showView(v);
        // 4.1 s: nearest point of U is 4.0 s (3).
        QPoint p = pixelOf(v, 4.1);
        mouse(v, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        QCOMPARE(cells(v, "U").at(4), "3");
        QCOMPARE(cells(v, "Time").at(4), ControlPanel::timeText(keyAt(v, p)));

        // The value under the pointer now, not the one of the previous move.
        p = pixelOf(v, 12.1);
        mouse(v, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        QCOMPARE(cells(v, "U").at(4), "5");

        // Just after 10.0 s lies the break (NaN at 10.001 s): the cursor reads 10.0 s.
        p = pixelOf(v, 10.3);
        mouse(v, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        QCOMPARE(cells(v, "U").at(4), "4");
        v.plot()->replot(); // drawing a tracer near the break must be clean
    }

    void intervalWithTheRightButton()
    {
        PlotView v(fixture());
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
        QCOMPARE(cells(v, "U"), (QStringList{"2", "3", "1", "4", "4"}));
        // Time: start and end sit on the points nearest to the press and the pointer.
        QCOMPARE(cells(v, "Time"),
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
        QCOMPARE(cells(v, "U"), (QStringList{"2", "3", "1", "4", "5"}));

        // A second parameter switched on shares the interval at once:
        // I over 4.0 .. 10.0 s: 8.4, 7.9, (break), 8.0.
        v.panel()->enable("I");
        QVERIFY(v.graph("I")->visible());
        QCOMPARE(v.plot()->legend->itemCount(), 2);
        QCOMPARE(cells(v, "I"), (QStringList{"7.9", "8.1", "-0.4", "8.4", "0"}));

        // Switching U off: dashes, graph and axis hidden, out of the legend.
        v.panel()->disable("U");
        QCOMPARE(cells(v, "U"), (QStringList{"-", "-", "-", "-", "-"}));
        QVERIFY(!v.graph("U")->visible());
        QVERIFY(!v.graph("U")->valueAxis()->visible());
        QCOMPARE(v.plot()->legend->itemCount(), 1);
        QCOMPARE(cells(v, "Time").first(), "0s 0ms");
    }

    void leftButtonDoesNotMarkAnInterval()
    {
        PlotView v(fixture());
        showView(v);
        const QString before = cells(v, "U").first();
        mouse(v, QEvent::MouseButtonPress, pixelOf(v, 4.0), Qt::LeftButton, Qt::LeftButton);
        mouse(v, QEvent::MouseMove, pixelOf(v, 12.0), Qt::NoButton, Qt::LeftButton);
        mouse(v, QEvent::MouseButtonRelease, pixelOf(v, 12.0), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(cells(v, "U").first(), before);
    }

    void axisClickSelectsItsGraph()
    {
        PlotView v(fixture());
        showView(v);
        QCPAxis *axis = v.graph("U")->valueAxis();
        QCPAxisRect *rect = v.plot()->axisRect();
        emit v.plot()->axisClick(axis, QCPAxis::spAxis, nullptr);
        QVERIFY(v.graph("U")->selected());
        QCOMPARE(rect->rangeZoomAxes(Qt::Vertical), QList<QCPAxis *>{axis});
        QVERIFY(rect->rangeZoomAxes(Qt::Horizontal).isEmpty());
        v.plot()->replot();
        emit v.plot()->axisClick(axis, QCPAxis::spAxis, nullptr);
        QVERIFY(!v.graph("U")->selected());
        QCOMPARE(rect->rangeZoomAxes(Qt::Horizontal), QList<QCPAxis *>{v.plot()->xAxis});
    }

    void titleWithoutDeviceName()
    {
        json m = json::parse(ViewerTest::metadata(fixtureRace()).toStdString());
        m.erase("deviceName");
        const QString path = dir.filePath("noname.vyrlog");
        ViewerTest::writeZip(path, {{"metadata.json", text(m)}, {"data.json", "[]"}});
        PlotView v(path);
        QCOMPARE(v.title(), "No Name (RU-42): 7");
        QCOMPARE(v.plot()->graphCount(), 3);
        QVERIFY(v.graph("U")->data()->isEmpty());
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
        QTest::newRow("data not JSON") << "e.vyrlog" << good << QByteArray("[{]");
        QTest::newRow("data not an array") << "f.vyrlog" << good << QByteArray("{}");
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
        QCOMPARE(v.title(), QString());
        QCOMPARE(v.plot()->graphCount(), 0);
        QCOMPARE(table(v)->columnCount(), 0);
    }

    void deeplyNestedData()
    {
        const QString path = dir.filePath("deep.vyrlog");
        const QByteArray deep = "[" + QByteArray(200000, '[') + QByteArray(200000, ']') + "]";
        ViewerTest::writeZip(path, {{"metadata.json", ViewerTest::metadata(fixtureRace())}, {"data.json", deep}});
        PlotView v(path);
        QCOMPARE(v.title(), "Boat7 (RU-42): 7");
        QVERIFY(v.graph("U")->data()->isEmpty());
    }

    void notAZipFile()
    {
        const QString path = dir.filePath("text.vyrlog");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("just some text\n");
        f.close();
        PlotView v(path);
        QCOMPARE(v.title(), QString());
        PlotView missing(dir.filePath("nothing-here.vyrlog"));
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
        QCOMPARE(v.parameterNames(), (QStringList{"U", "Parameter 2", "T"}));
        QCOMPARE(points(v.graph("U")),
                 (QList<QPair<double, double>>{{0.0, 1.0}, {0.8, 2.0}, {1.0005, 3.0}}));
        QCOMPARE(points(v.graph("Parameter 2")), (QList<QPair<double, double>>{{0.0, 2.0}}));
        QCOMPARE(points(v.graph("T")), (QList<QPair<double, double>>{{0.0, 3.0}}));
    }

    void logWithoutParameters()
    {
        Race r;
        r.parameters = {};
        r.samples = {{0, {}}, {100, {}}};
        PlotView v(ViewerTest::save(r, dir.path()));
        QCOMPARE(v.title(), "Boat7 (RU-42): 7");
        QCOMPARE(columns(v), QStringList{"Time"});
        QCOMPARE(v.plot()->graphCount(), 0);
        showView(v);
        mouse(v, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, Qt::NoButton);
        mouse(v, QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
        mouse(v, QEvent::MouseButtonRelease, QPoint(100, 100), Qt::RightButton, Qt::NoButton);
        QCOMPARE(cells(v, "Time").first(), "0s 0ms");
    }
};

QTEST_MAIN(TestPlotView)
#include "tst_plotview.moc"
