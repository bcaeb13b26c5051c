/*
 * Drives a ControlPanel through its public calls and its table widget, checking what the user
 * sees. Row 0 of the table holds one toggle button per column, and rows 1 to 5 hold the read-outs.
 * Each slot gets a fresh, shown panel from init and loses it in cleanup, so no state passes
 * between slots. Columns are added with addParameter, filled with updateColumn and switched with
 * enable or a button click, and toggled signals are counted with QSignalSpy. The static timeText
 * and numberText are checked on their own, row by row.
 */
#include "viewer/controlpanel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <cfloat>
#include <cmath>

class TestControlPanel : public QObject
{
    Q_OBJECT

    ControlPanel *panel = nullptr;
    // Looked up by object name on each call rather than kept, so it always belongs to the panel
    // made by init.
    QTableWidget *table() const { return panel->findChild<QTableWidget *>("tableWidget"); }

    QPushButton *button(int column) const
    {
        // Row 0 holds the column buttons as cell widgets; qobject_cast gives null if a cell holds
        // no push button.
        return qobject_cast<QPushButton *>(table()->cellWidget(0, column));
    }
    QStringList cells(int column) const
    {
        // Texts of the five read-out rows of one column, top to bottom, in the order rowHeaders
        // checks: Min, Avg, Δ, Max, Cursor.
        QStringList texts;
        for (int row = 1; row <= 5; ++row)
            texts << table()->item(row, column)->text();
        return texts;
    }
    // What every read-out row of an off or unwritten column shows.
    const QStringList dashes{"-", "-", "-", "-", "-"};

private slots:
    void init()
    {
        panel = new ControlPanel;
        // A sized, shown panel gives the width and height checks below real geometry to measure.
        panel->resize(800, 300);
        panel->show();
    }
    // Nulling the pointer after delete keeps a slot from touching the panel of the one before.
    void cleanup() { delete panel; panel = nullptr; }

    void rowHeaders()
    {
        QCOMPARE(table()->rowCount(), 6);
        QStringList headers;
        for (int row = 1; row < 6; ++row)
            headers << table()->verticalHeaderItem(row)->text();
        QCOMPARE(headers, (QStringList{"Min", "Avg", "Δ", "Max", "Cursor"}));
        // Read-outs cannot be edited by the user.
        QCOMPARE(table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void timeColumn()
    {
        QSignalSpy toggled(panel, &ControlPanel::toggled);
        QCOMPARE(panel->addParameter("Time", Statistics{}), 0);
        QVERIFY(!button(0)->isEnabled());
        QVERIFY(!button(0)->isChecked());
        QCOMPARE(cells(0), dashes);
        // The five values land, in order, in the rows Min, Max, Avg, Δ, Cursor: 12.25 in Min, 75.5
        // in Max, 63.25 in Δ and 40 in Cursor. The time column's Avg shows a dash instead of its
        // 0.
        panel->updateColumn(0, Statistics{12.25, 75.5, 0, 63.25, 40.0});
        QCOMPARE(cells(0), (QStringList{"12s 250ms", "-", "63s 250ms", "75s 500ms", "40s 0ms"}));
        // Writing read-outs emits no toggled signal; only switching a column does.
        QCOMPARE(toggled.count(), 0);
        QVERIFY(panel->minimumHeight() > 0);
    }

    // The time column is the first one, whatever the columns are called: a parameter
    // called "Time" is an ordinary parameter, and two of one name stay apart.
    void columnsAreKnownByPosition()
    {
        panel->addParameter("t", Statistics{});
        QCOMPARE(panel->addParameter("Time", Statistics{}), 1);
        QCOMPARE(panel->addParameter("Time", Statistics{}), 2);
        QVERIFY(!button(0)->isEnabled());
        QVERIFY(button(1)->isEnabled());
        QVERIFY(button(2)->isEnabled());

        panel->updateColumn(0, Statistics{1.5, 2, 0, 0.5, 1});
        panel->updateColumn(1, Statistics{7.4, 8.4, 7.9, 0.5, 8.0});
        panel->updateColumn(2, Statistics{1, 2, 3, 4, 5});
        QCOMPARE(cells(0), (QStringList{"1s 500ms", "-", "0s 500ms", "2s 0ms", "1s 0ms"}));
        // 8.0 shows as 8, since numberText prints no trailing zeros.
        QCOMPARE(cells(1), (QStringList{"7.4", "7.9", "0.5", "8.4", "8"}));
        QCOMPARE(cells(2), (QStringList{"1", "3", "4", "2", "5"}));

        QSignalSpy toggled(panel, &ControlPanel::toggled);
        QTest::mouseClick(button(2), Qt::LeftButton);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toInt(), 2);
        QVERIFY(panel->isEnabled(2));
        QVERIFY(!panel->isEnabled(1));
        // Only column 2's Cursor row changes; column 1 keeps its 8.
        panel->setCursorValue(2, 6.5);
        QCOMPARE(cells(2).last(), "6.5");
        QCOMPARE(cells(1).last(), "8");

        // Removing a column moves the later ones, and their buttons report where they are.
        panel->removeParameter(1);
        QCOMPARE(table()->columnCount(), 2);
        // The old column 2 is now column 1 and is on, so this click turns it off and reports index
        // 1 with false.
        QTest::mouseClick(button(1), Qt::LeftButton);
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.at(1).at(0).toInt(), 1);
        QCOMPARE(toggled.at(1).at(1).toBool(), false);
    }

    // Every read-out shows whole: the widest numbers from the start, long times by
    // widening their column.
    void readOutsShowWhole_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("largest") << -DBL_MAX;
        QTest::newRow("small negative") << -0.000123456789;
        QTest::newRow("tiny negative") << -1.23456789e-300;
        QTest::newRow("six digits") << -888888.0;
        QTest::newRow("two hours back") << -7199.999;
        QTest::newRow("half a year") << 15552000.999;
    }
    void readOutsShowWhole()
    {
        QFETCH(double, value);
        panel->addParameter("Time", Statistics{});
        panel->addParameter("U", Statistics{});
        panel->addParameter("A parameter with a long name", Statistics{});
        // Width of a plain number column before any value is written; the last check compares
        // against it.
        const int numbers = table()->columnWidth(1);
        for (int column = 0; column < 3; ++column) {
            panel->enable(column);
            // All five read-outs of each column get the same extreme value.
            panel->updateColumn(column, Statistics{value, value, value, value, value});
        }
        // QTableView makes sizeHintForColumn protected; the base class declares it public, so the
        // call goes through the base type.
        auto *view = static_cast<QAbstractItemView *>(table());
        for (int column = 0; column < 3; ++column) {
            QVERIFY2(view->sizeHintForColumn(column) <= table()->columnWidth(column),
                     qPrintable(QStringLiteral("column %1: %2 needs %3, has %4")
                                    .arg(column).arg(cells(column).join(' '))
                                    .arg(view->sizeHintForColumn(column)).arg(table()->columnWidth(column))));
        }
        // Numbers never widen their columns.
        QCOMPARE(table()->columnWidth(1), numbers);
    }

    void timeText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("75.5") << 75.5 << "75s 500ms";
        QTest::newRow("0.042") << 0.042 << "0s 42ms";
        // Both parts carry the sign: -1.5 s is -1 s and -500 ms.
        QTest::newRow("-1.5") << -1.5 << "-1s -500ms";
        QTest::newRow("0") << 0.0 << "0s 0ms";
        QTest::newRow("3725.125") << 3725.125 << "3725s 125ms";
        // Rounded to the nearest millisecond: 1.001 is 1.000999... as a double.
        QTest::newRow("1.001") << 1.001 << "1s 1ms";
        QTest::newRow("0.0299999") << 0.0299999 << "0s 30ms";
        QTest::newRow("1.9996") << 1.9996 << "2s 0ms";
        // -0.0004 rounds to zero milliseconds and shows with no sign.
        QTest::newRow("-0.0004") << -0.0004 << "0s 0ms";
        // -2.0006 rounds to -2001 ms, which splits into -2 s and -1 ms.
        QTest::newRow("-2.0006") << -2.0006 << "-2s -1ms";
        // Beyond 32 bits: a 30-day log.
        QTest::newRow("2592000.25") << 2592000.25 << "2592000s 250ms";
        // Read-outs of an empty interval hold the largest double; never undefined.
        QTest::newRow("DBL_MAX") << DBL_MAX << "9223372036854775s 807ms";
        // These texts are the largest and smallest 64-bit millisecond counts, 9223372036854775807
        // and -9223372036854775808, split into seconds and milliseconds.
        QTest::newRow("-DBL_MAX") << -DBL_MAX << "-9223372036854775s -808ms";
        // NaN shows as zero time.
        QTest::newRow("NaN") << double(NAN) << "0s 0ms";
    }
    void timeText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(ControlPanel::timeText(seconds), text);
    }

    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Six significant digits in the style of printf's %g: 12.3456789 becomes 12.3457, and
        // 1234567 needs an exponent, 1.23457e+06.
        QTest::newRow("12.3456789") << 12.3456789 << "12.3457";
        QTest::newRow("0.000012") << 0.000012 << "1.2e-05";
        QTest::newRow("largest") << 1.7976931348623157e308 << "1.79769e+308";
        QTest::newRow("lowest") << -1.7976931348623157e308 << "-1.79769e+308";
        QTest::newRow("NaN") << double(NAN) << "nan";
        QTest::newRow("8.0") << 8.0 << "8";
        QTest::newRow("1234567") << 1234567.0 << "1.23457e+06";
    }
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ControlPanel::numberText(value), text);
    }

    void parameterColumnOnAndOff()
    {
        panel->addParameter("Time", Statistics{});
        panel->addParameter("U", Statistics{});
        QSignalSpy toggled(panel, &ControlPanel::toggled);
        const QStringList shown{"7.4", "7.9", "0.5", "8.4", "8"};

        panel->updateColumn(1, Statistics{7.4, 8.4, 7.9, 0.5, 8.0});
        QCOMPARE(cells(1), shown); // written while off too
        QVERIFY(!panel->isEnabled(1));

        panel->enable(1);
        // enable turns the column on as if its button were clicked, with one toggled(1, true).
        QVERIFY(panel->isEnabled(1));
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toInt(), 1);
        QCOMPARE(toggled.at(0).at(1).toBool(), true);
        panel->enable(1); // already on
        QCOMPARE(toggled.count(), 1);
        panel->updateColumn(1, Statistics{7.4, 8.4, 7.9, 0.5, 8.0});
        QCOMPARE(cells(1), shown);

        // The user's click: one signal, dashes.
        QTest::mouseClick(button(1), Qt::LeftButton);
        QVERIFY(!panel->isEnabled(1));
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.at(1).at(1).toBool(), false);
        QCOMPARE(cells(1), dashes);

        // A second click turns the column back on, with one more signal.
        QTest::mouseClick(button(1), Qt::LeftButton);
        QCOMPARE(toggled.count(), 3);
        QCOMPARE(toggled.at(2).at(1).toBool(), true);

        // The time button cannot be clicked.
        QTest::mouseClick(button(0), Qt::LeftButton);
        QCOMPARE(toggled.count(), 3);
    }

    void cursorValue()
    {
        panel->addParameter("Time", Statistics{});
        panel->addParameter("U", Statistics{});
        panel->updateColumn(1, Statistics{1, 2, 3, 4, 5});
        panel->setCursorValue(1, 6.5);
        QCOMPARE(cells(1).last(), "6.5");
        QCOMPARE(cells(1).first(), "1");

        panel->setCursorValue(7, 1.0); // no column, no stored read-outs
        // clear drops the stored read-outs. As the checks below show, it keeps the columns and
        // their shown texts.
        panel->clear();
        panel->setCursorValue(1, 9.0);
        QCOMPARE(cells(1).last(), "6.5"); // shown texts stay, nothing stored to update
        QCOMPARE(table()->columnCount(), 2);
    }

    void unknownColumns()
    {
        // A new panel has no columns, so 0, -1 and 3 are all out of range, and each of these calls
        // must do nothing.
        QVERIFY(!panel->isEnabled(0));
        QVERIFY(!panel->isEnabled(-1));
        panel->updateColumn(3, Statistics{});
        panel->enable(3);
        panel->removeParameter(3);
        QCOMPARE(table()->columnCount(), 0);
    }
};

QTEST_MAIN(TestControlPanel)
#include "tst_controlpanel.moc"
