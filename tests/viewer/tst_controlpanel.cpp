#include "controlpanel.h"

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
    QTableWidget *table() const { return panel->findChild<QTableWidget *>("tableWidget"); }

    int column(const QString &name, int nth = 0) const
    {
        for (int c = 0; c < table()->columnCount(); ++c) {
            auto *b = qobject_cast<QPushButton *>(table()->cellWidget(0, c));
            if (b && b->text() == name && nth-- == 0)
                return c;
        }
        return -1;
    }
    QPushButton *button(const QString &name, int nth = 0) const
    {
        return qobject_cast<QPushButton *>(table()->cellWidget(0, column(name, nth)));
    }
    QStringList cells(const QString &name, int nth = 0) const
    {
        QStringList texts;
        for (int row = 1; row <= 5; ++row)
            texts << table()->item(row, column(name, nth))->text();
        return texts;
    }
    const QStringList dashes{"-", "-", "-", "-", "-"};

private slots:
    void init()
    {
        panel = new ControlPanel;
        panel->resize(800, 300);
        panel->show();
    }
    void cleanup() { delete panel; panel = nullptr; }

    void rowHeaders()
    {
        QCOMPARE(table()->rowCount(), 6);
        QStringList headers;
        for (int row = 1; row < 6; ++row)
            headers << table()->verticalHeaderItem(row)->text();
        QCOMPARE(headers, (QStringList{"Min", "Avg", "Δ", "Max", "Cursor"}));
        QCOMPARE(table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void timeColumn()
    {
        QSignalSpy toggled(panel, &ControlPanel::toggled);
        panel->addParameter("Time", Statistics{});
        QVERIFY(!button("Time")->isEnabled());
        QVERIFY(!button("Time")->isChecked());
        QCOMPARE(cells("Time"), dashes);
        panel->updateColumn("Time", Statistics{12.25, 75.5, 0, 63.25, 40.0});
        QCOMPARE(cells("Time"), (QStringList{"12s 250ms", "-", "63s 250ms", "75s 500ms", "40s 0ms"}));
        QCOMPARE(toggled.count(), 0);
        QVERIFY(panel->minimumHeight() > 0);
    }

    void timeText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("75.5") << 75.5 << "75s 500ms";
        QTest::newRow("0.042") << 0.042 << "0s 42ms";
        QTest::newRow("-1.5") << -1.5 << "-1s -500ms";
        QTest::newRow("0") << 0.0 << "0s 0ms";
        QTest::newRow("3725.125") << 3725.125 << "3725s 125ms";
        // Read-outs of an empty interval hold the largest double; never undefined.
        QTest::newRow("DBL_MAX") << DBL_MAX << "2147483647s 647ms";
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

        panel->updateColumn("U", Statistics{7.4, 8.4, 7.9, 0.5, 8.0});
        QCOMPARE(cells("U"), shown); // written while off too
        QVERIFY(!panel->isEnabled("U"));

        panel->enable("U");
        QVERIFY(panel->isEnabled("U"));
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toString(), "U");
        QCOMPARE(toggled.at(0).at(1).toBool(), true);
        panel->enable("U"); // already on
        QCOMPARE(toggled.count(), 1);
        panel->updateColumn("U", Statistics{7.4, 8.4, 7.9, 0.5, 8.0});
        QCOMPARE(cells("U"), shown);

        // The user's click: one signal, dashes.
        QTest::mouseClick(button("U"), Qt::LeftButton);
        QVERIFY(!panel->isEnabled("U"));
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.at(1).at(1).toBool(), false);
        QCOMPARE(cells("U"), dashes);

        QTest::mouseClick(button("U"), Qt::LeftButton);
        QCOMPARE(toggled.count(), 3);
        QCOMPARE(toggled.at(2).at(1).toBool(), true);

        // The time button cannot be clicked.
        QTest::mouseClick(button("Time"), Qt::LeftButton);
        QCOMPARE(toggled.count(), 3);
    }

    void cursorValue()
    {
        panel->addParameter("U", Statistics{});
        panel->updateColumn("U", Statistics{1, 2, 3, 4, 5});
        panel->setCursorValue("U", 6.5);
        QCOMPARE(cells("U").last(), "6.5");
        QCOMPARE(cells("U").first(), "1");

        panel->setCursorValue("nobody", 1.0); // no column, no stored read-outs
        panel->clear();
        panel->setCursorValue("U", 9.0);
        QCOMPARE(cells("U").last(), "6.5"); // shown texts stay, nothing stored to update
        QCOMPARE(table()->columnCount(), 1);
    }

    void unknownNames()
    {
        QVERIFY(!panel->isEnabled("nothing"));
        panel->updateColumn("nothing", Statistics{});
        panel->enable("nothing");
        QCOMPARE(table()->columnCount(), 0);
    }

    void duplicateNamesGoTogether()
    {
        panel->addParameter("U", Statistics{});
        panel->addParameter("U", Statistics{});
        QSignalSpy toggled(panel, &ControlPanel::toggled);
        panel->enable("U");
        QVERIFY(button("U", 0)->isChecked());
        QVERIFY(button("U", 1)->isChecked());
        QCOMPARE(toggled.count(), 2);
        panel->updateColumn("U", Statistics{1, 2, 3, 4, 5});
        QCOMPARE(cells("U", 0), cells("U", 1));
        button("U", 1)->setChecked(false);
        QVERIFY(panel->isEnabled("U")); // reads the first
        panel->removeParameter("U");
        QCOMPARE(table()->columnCount(), 0);
    }
};

QTEST_MAIN(TestControlPanel)
#include "tst_controlpanel.moc"
