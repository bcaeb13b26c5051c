// Timing table page: showing the motor record's axes and the 16 x 16 table,
// editing cells through IntStringDelegate, the maximum-timing pass, OK and Cancel.

#include "pagetestsupport.h"
#include "pages/intstringdelegate.h"
#include "pages/timingtablewidget.h"
#include "pages/verticallabel.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QValidator>

#include <array>
#include <cmath>
#include <limits>

using namespace PageTest;

// Lets QVariant hold the record pointer. Together with the registration in initTestCase,
// QSignalSpy can then store updateSettOnTheParentClass's argument and value<s_MotorSettBle *>()
// can read it back.
Q_DECLARE_METATYPE(s_MotorSettBle *)

namespace {

using Tables = std::array<s_TimingTableBle, 2>;

// Only the two counts, two step sizes and the maximum timing are set; value-initialisation zeroes
// every other field. The counts are cast to uint16_t, so 0xFFFF passes through unchanged.
s_MotorSettBle motor(int voltSteps, int currSteps, float voltStep = 1.0f, float currStep = 5.0f,
                     float absMaxTiming = 50.0f)
{
    s_MotorSettBle m{};
    m.voltSteps = uint16_t(voltSteps);
    m.currSteps = uint16_t(currSteps);
    m.voltStep = voltStep;
    m.currStep = currStep;
    m.absMaxTiming = absMaxTiming;
    return m;
}

// Cell (r, c) holds (r * 3 + c) % 40, so neighbours differ and all fit under 50.
Tables distinctTables()
{
    // The 16 shown rows are split over two 8-row records: row r lands in record r / 8 at row r %
    // 8. Row 11, column 2 therefore goes to t[1].cells[3][2] and holds (33 + 2) % 40 = 35.
    Tables t{};
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c)
            t[r / 8].cells[r % 8][c] = uint16_t((r * 3 + c) % 40);
    }
    return t;
}

// Collects one text per section in order. A section without a header item gives an empty string,
// so a missing label shows as a mismatch instead of a crash.
QStringList headerTexts(QTableWidget *table, Qt::Orientation orientation)
{
    QStringList texts;
    const int count = orientation == Qt::Horizontal ? table->columnCount() : table->rowCount();
    for (int i = 0; i < count; ++i) {
        QTableWidgetItem *item = orientation == Qt::Horizontal ? table->horizontalHeaderItem(i)
                                                               : table->verticalHeaderItem(i);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

QString cellText(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// Types into a cell the way the view does: an editor from the delegate, keys, commit.
void typeIntoCell(QTableWidget *table, int row, int column, const QString &keys)
{
    auto *delegate = qobject_cast<IntStringDelegate *>(table->itemDelegate());
    // A failed QVERIFY marks the test failed but returns only from this helper. The caller's next
    // comparison then reports the unchanged cell as well.
    QVERIFY(delegate);
    const QModelIndex index = table->model()->index(row, column);
    QStyleOptionViewItem option;
    // The unique_ptr owns the editor and deletes it when the helper returns.
    std::unique_ptr<QWidget> editor(delegate->createEditor(table->viewport(), option, index));
    auto *line = qobject_cast<QLineEdit *>(editor.get());
    QVERIFY(line);
    delegate->setEditorData(line, index);
    // Selecting all makes the keys replace the shown value instead of adding to it. The keys then
    // pass through the editor's validator and length limit before setModelData writes the result
    // back.
    line->selectAll();
    QTest::keyClicks(line, keys);
    delegate->setModelData(line, table->model(), index);
}

} // namespace

class TstTimingTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<s_MotorSettBle *>(); }

    void formBeforeAnyRecord()
    {
        // The page is checked before any record arrives: the form's 16 x 32 grid without items,
        // the delegate parented to the table, the spin boxes' form defaults and a zeroed record
        // copy.
        TimingTableWidget page;
        auto *table = child<QTableWidget>(page, "twTimingTable");
        QCOMPARE(table->rowCount(), 16);
        QCOMPARE(table->columnCount(), 32);
        QCOMPARE(table->item(0, 0), nullptr);
        QVERIFY(qobject_cast<IntStringDelegate *>(table->itemDelegate()));
        QCOMPARE(table->itemDelegate()->parent(), table);
        QCOMPARE(table->horizontalHeader()->defaultSectionSize(), 28);
        QCOMPARE(table->verticalHeader()->minimumSectionSize(), 28);
        QCOMPARE(table->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(child<QSpinBox>(page, "sbAbsMaxTiming")->value(), 25);
        QCOMPARE(child<QSpinBox>(page, "sbCurrSteps")->value(), 6);
        QCOMPARE(child<QDoubleSpinBox>(page, "dsbCurrStep")->value(), 5.0);
        QVERIFY(qobject_cast<VerticalLabel *>(child<QLabel>(page, "label_2")));
        QCOMPARE(page.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(page.motorSettingsCopy().voltSteps, 0);
    }

    // The table follows the record's counts up to 16; the selectors keep 4 to 16.
    void tableSize_data()
    {
        QTest::addColumn<int>("voltSteps");
        QTest::addColumn<int>("currSteps");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("voltSelector");
        QTest::addColumn<int>("currSelector");
        // Each row lists voltSteps, currSteps, then the expected rows, columns and both selector
        // values.
        QTest::newRow("6 x 6") << 6 << 6 << 6 << 6 << 6 << 6;
        QTest::newRow("20 voltage steps") << 20 << 6 << 16 << 6 << 16 << 6;
        // The table shows the record's 2 columns, while the current selector stops at its minimum
        // of 4, so view and selector may differ.
        QTest::newRow("2 current steps") << 6 << 2 << 6 << 2 << 6 << 4;
        // Zero steps give an empty table while both selectors stay at 4.
        QTest::newRow("no steps") << 0 << 0 << 0 << 0 << 4 << 4;
        // 0xFFFF is the largest count a uint16_t field holds; rows, columns and selectors all stop
        // at 16.
        QTest::newRow("0xFFFF steps") << 0xFFFF << 0xFFFF << 16 << 16 << 16 << 16;
        QTest::newRow("16 x 16") << 16 << 16 << 16 << 16 << 16 << 16;
    }

    void tableSize()
    {
        QFETCH(int, voltSteps);
        QFETCH(int, currSteps);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, voltSelector);
        QFETCH(int, currSelector);
        TimingTableWidget page;
        const Tables tables = distinctTables();
        page.setSettings(motor(voltSteps, currSteps), tables);
        auto *table = child<QTableWidget>(page, "twTimingTable");
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(table->columnCount(), columns);
        QCOMPARE(child<QSpinBox>(page, "sbVoltSteps")->value(), voltSelector);
        QCOMPARE(child<QSpinBox>(page, "sbCurrSteps")->value(), currSelector);
        // Every shown cell must match distinctTables' formula, so any shift of rows or columns is
        // caught. Cell (9, 2), for example, must read 29.
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                QCOMPARE(cellText(table, r, c), QString::number((r * 3 + c) % 40));
        }
        // The page's copy of the record is clamped too, not only the view.
        QVERIFY(page.motorSettingsCopy().voltSteps <= 16);
        QVERIFY(page.motorSettingsCopy().currSteps <= 16);
    }

    // Rows 8-15 come from the second record.
    void secondHalfHoldsRowsEightToFifteen()
    {
        TimingTableWidget page;
        Tables tables{};
        // Record 0's cells[7][15] is the last cell of row 7. Record 1's rows 0 and 7 must appear
        // as shown rows 8 and 15, covering both ends of the second half.
        tables[0].cells[7][15] = 11;
        tables[1].cells[0][3] = 7;
        tables[1].cells[7][0] = 9;
        page.setSettings(motor(16, 16), tables);
        auto *table = child<QTableWidget>(page, "twTimingTable");
        QCOMPARE(cellText(table, 7, 15), QStringLiteral("11"));
        QCOMPARE(cellText(table, 8, 3), QStringLiteral("7"));
        QCOMPARE(cellText(table, 15, 0), QStringLiteral("9"));
        // timingTable() indexes the combined 16 rows, so [8][3] reads record 1's cells[0][3].
        QCOMPARE(page.timingTable()[8][3], 7);
    }

    // The display caps 60 and 0xFFFF at 50, while timingTable() keeps the raw values. Only OK
    // reads the cells back and stores 50.
    void valuesAboveFiftyShowFiftyUntilOkStoresThem()
    {
        TimingTableWidget page;
        Tables tables{};
        tables[0].cells[1][2] = 60;
        tables[0].cells[0][0] = 0xFFFF;
        page.setSettings(motor(6, 6), tables);
        auto *table = child<QTableWidget>(page, "twTimingTable");
        QCOMPARE(cellText(table, 1, 2), QStringLiteral("50"));
        QCOMPARE(cellText(table, 0, 0), QStringLiteral("50"));
        QCOMPARE(page.timingTable()[1][2], 60);
        child<QDialogButtonBox>(page, "pbApplySettings")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(page.timingTable()[1][2], 50);
        QCOMPARE(page.timingTable()[0][0], 50);
    }

    void stepLabels_data()
    {
        QTest::addColumn<float>("currStep");
        QTest::addColumn<float>("voltStep");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("rows");
        // Header i shows (i + 1) times the step: a 2.5 current step gives 2.5, 5, up to 15 for six
        // columns.
        QTest::newRow("2.5 A, 1 V") << 2.5f << 1.0f << QStringList{"2.5", "5", "7.5", "10", "12.5", "15"}
                                   << QStringList{"1", "2", "3", "4", "5", "6"};
        // A 0.5 current step is shown as steps of 1, while the 1.5 voltage step is used as is.
        QTest::newRow("0.5 A clamps to 1") << 0.5f << 1.5f << QStringList{"1", "2", "3", "4", "5", "6"}
                                           << QStringList{"1.5", "3", "4.5", "6", "7.5", "9"};
        // A NaN current step is shown as steps of 1, and an infinite voltage step as steps of 5.
        QTest::newRow("NaN steps take the lower end")
            << std::numeric_limits<float>::quiet_NaN() << std::numeric_limits<float>::infinity()
            << QStringList{"1", "2", "3", "4", "5", "6"} << QStringList{"5", "10", "15", "20", "25", "30"};
    }

    void stepLabels()
    {
        QFETCH(float, currStep);
        QFETCH(float, voltStep);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, rows);
        TimingTableWidget page;
        page.setSettings(motor(6, 6, voltStep, currStep), distinctTables());
        auto *table = child<QTableWidget>(page, "twTimingTable");
        QCOMPARE(headerTexts(table, Qt::Horizontal), columns);
        QCOMPARE(headerTexts(table, Qt::Vertical), rows);
        // The record's current step must equal the spin box value after clamping, so record and
        // control agree.
        QCOMPARE(page.motorSettingsCopy().currStep, float(child<QDoubleSpinBox>(page, "dsbCurrStep")->value()));
    }

    void absMaxTimingFromRecord_data()
    {
        // The maximum timing is fed in as raw float bits, so even an all-ones pattern reaches
        // setSettings exactly.
        QTest::addColumn<uint32_t>("bits");
        QTest::addColumn<int>("shown");
        // 24.9 is truncated to 24, not rounded. Negative values go to 0, very large and infinite
        // ones to 50, and the all-ones NaN to 0.
        QTest::newRow("24.9") << bitsOf(24.9f) << 24;
        QTest::newRow("-3") << bitsOf(-3.0f) << 0;
        QTest::newRow("1e30") << bitsOf(1e30f) << 50;
        QTest::newRow("NaN (0xFF bytes)") << 0xFFFFFFFFu << 0;
        QTest::newRow("+inf") << 0x7F800000u << 50;
    }

    void absMaxTimingFromRecord()
    {
        QFETCH(uint32_t, bits);
        QFETCH(int, shown);
        TimingTableWidget page;
        page.setSettings(motor(6, 6, 1.0f, 5.0f, floatFromBits(bits)), distinctTables());
        QCOMPARE(child<QSpinBox>(page, "sbAbsMaxTiming")->value(), shown);
        // The record copy keeps the clamped whole number, not the raw float.
        QCOMPARE(page.motorSettingsCopy().absMaxTiming, float(shown));
    }

    void setSettingsEmitsOnce()
    {
        TimingTableWidget page;
        QSignalSpy spy(&page, &TimingTableWidget::updateSettOnTheParentClass);
        page.setSettings(motor(6, 6), distinctTables());
        QCOMPARE(spy.count(), 1);
        // The signal fires once and carries the page's own copy, not a temporary.
        QCOMPARE(spy.at(0).at(0).value<s_MotorSettBle *>(), &page.motorSettingsCopy());
    }

    void typingIntoACell_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("12") << "12" << "12";
        // 75 is accepted by the editor and capped to 50 on commit.
        QTest::newRow("75 is capped") << "75" << "50";
        QTest::newRow("50 stays") << "50" << "50";
        // The length limit of 2 drops the third key, and the validator drops letters and the minus
        // sign.
        QTest::newRow("three digits keep two") << "123" << "12";
        QTest::newRow("letters are refused") << "a7b" << "7";
        QTest::newRow("minus is refused") << "-5" << "5";
    }

    void typingIntoACell()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        TimingTableWidget page;
        page.setSettings(motor(6, 6), distinctTables());
        auto *table = child<QTableWidget>(page, "twTimingTable");
        typeIntoCell(table, 2, 3, keys);
        QCOMPARE(cellText(table, 2, 3), shown);
        // The neighbour (2, 4) must keep its value 10, so without a selection an edit touches only
        // its own cell.
        QCOMPARE(cellText(table, 2, 4), QString::number((2 * 3 + 4) % 40));
    }

    void delegateEditor()
    {
        // The delegate is tested alone on a plain 2 x 2 table, without the page.
        QTableWidget table(2, 2);
        IntStringDelegate delegate(&table);
        table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("42")));
        QStyleOptionViewItem option;
        option.rect = QRect(3, 4, 50, 20);
        const QModelIndex index = table.model()->index(0, 0);
        std::unique_ptr<QWidget> editor(delegate.createEditor(table.viewport(), option, index));
        auto *line = qobject_cast<QLineEdit *>(editor.get());
        QVERIFY(line);
        QCOMPARE(line->parentWidget(), table.viewport());
        QCOMPARE(line->maxLength(), 2);
        QVERIFY(line->validator());
        // The validator is owned by the editor, so it is deleted with it.
        QCOMPARE(line->validator()->parent(), line);
        QString text = QStringLiteral("4x");
        int pos = 0;
        QCOMPARE(line->validator()->validate(text, pos), QValidator::Invalid);
        text = QStringLiteral("07");
        // A leading zero is acceptable, so "07" passes the validator.
        QCOMPARE(line->validator()->validate(text, pos), QValidator::Acceptable);
        delegate.setEditorData(line, index);
        QCOMPARE(line->text(), QStringLiteral("42"));
        delegate.updateEditorGeometry(line, option, index);
        // The editor must sit exactly on the option's rectangle.
        QCOMPARE(line->geometry(), option.rect);
        line->setText(QStringLiteral("9"));
        delegate.setModelData(line, table.model(), index);
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("9"));
    }

    // Editing through the view itself: a key on a selected cell opens the delegate's editor.
    void editingThroughTheView()
    {
        TimingTableWidget page;
        page.setSettings(motor(6, 6), distinctTables());
        // The page must be shown and exposed so key events reach the view and open an editor.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *table = child<QTableWidget>(page, "twTimingTable");
        table->setFocus();
        table->setCurrentCell(1, 1);
        // A key on the current cell opens the delegate's editor as a child of the viewport, where
        // findChild then looks for it.
        QTest::keyClicks(table, QStringLiteral("8"));
        auto *editor = table->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        QCOMPARE(editor->maxLength(), 2);
        // The validator refuses the x. The committed value is expected to be capped at 50, and
        // QTRY_COMPARE retries until the commit has reached the cell.
        QTest::keyClicks(editor, QStringLiteral("9x"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(cellText(table, 1, 1), QStringLiteral("50"));
    }

    void editFillsTheSelection()
    {
        TimingTableWidget page;
        page.setSettings(motor(6, 6), distinctTables());
        auto *table = child<QTableWidget>(page, "twTimingTable");
        // Cells (0, 0), (0, 1) and (3, 4) are selected; (1, 0) stays outside and must keep 1 * 3 +
        // 0 = 3.
        table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 1), true);
        table->setRangeSelected(QTableWidgetSelectionRange(3, 4, 3, 4), true);
        typeIntoCell(table, 0, 0, QStringLiteral("12"));
        QCOMPARE(cellText(table, 0, 0), QStringLiteral("12"));
        QCOMPARE(cellText(table, 0, 1), QStringLiteral("12"));
        QCOMPARE(cellText(table, 3, 4), QStringLiteral("12"));
        QCOMPARE(cellText(table, 1, 0), QString::number(3));
        // A second edit, at (3, 4) with 99, is capped to 50 and again copied to the whole
        // selection, so (0, 1) changes too.
        typeIntoCell(table, 3, 4, QStringLiteral("99"));
        QCOMPARE(cellText(table, 0, 1), QStringLiteral("50"));
    }

    // A record that arrives, or a maximum-timing pass, while cells are selected must
    // not copy one cell's value into the selection.
    void pageUpdatesLeaveTheSelectionAlone()
    {
        TimingTableWidget page;
        // The table starts with zeros, cells (0, 0) to (1, 1) are selected, and then a new record
        // arrives.
        page.setSettings(motor(6, 6), Tables{});
        auto *table = child<QTableWidget>(page, "twTimingTable");
        table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
        page.setSettings(motor(6, 6), distinctTables());
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c)
                QCOMPARE(cellText(table, r, c), QString::number((r * 3 + c) % 40));
        }
        auto *maxTiming = child<QSpinBox>(page, "sbAbsMaxTiming");
        // A pass with 9 while cells are selected must treat each cell alone: 0 and 4 stay, and (3,
        // 3), which holds 12, becomes 9.
        maxTiming->setValue(9);
        emit maxTiming->editingFinished();
        QCOMPARE(cellText(table, 0, 0), QStringLiteral("0"));
        QCOMPARE(cellText(table, 1, 1), QStringLiteral("4"));
        QCOMPARE(cellText(table, 3, 3), QStringLiteral("9"));
    }

    void maximumTimingPass()
    {
        TimingTableWidget page;
        Tables tables{};
        tables[0].cells[0][0] = 25;
        tables[0].cells[0][1] = 20;
        tables[0].cells[5][5] = 45;
        tables[0].cells[2][2] = 3;
        page.setSettings(motor(6, 6), tables);
        auto *table = child<QTableWidget>(page, "twTimingTable");
        // A cell that is not a number is left as it is by the pass.
        table->item(4, 4)->setText(QStringLiteral("x"));
        QSignalSpy spy(&page, &TimingTableWidget::updateSettOnTheParentClass);
        auto *maxTiming = child<QSpinBox>(page, "sbAbsMaxTiming");
        // setValue alone emits nothing; only editingFinished starts the pass and its single
        // emission.
        maxTiming->setValue(20);
        QCOMPARE(spy.count(), 0);
        emit maxTiming->editingFinished();
        QCOMPARE(spy.count(), 1);
        // 25 and 45 are capped to 20, 20 stays, and 3 is untouched.
        QCOMPARE(cellText(table, 0, 0), QStringLiteral("20"));
        QCOMPARE(cellText(table, 0, 1), QStringLiteral("20"));
        QCOMPARE(cellText(table, 5, 5), QStringLiteral("20"));
        QCOMPARE(cellText(table, 2, 2), QStringLiteral("3"));
        QCOMPARE(cellText(table, 4, 4), QStringLiteral("x"));
        QCOMPARE(page.motorSettingsCopy().absMaxTiming, 20.0f);
    }

    void moreCurrentStepsAddZeroCells()
    {
        TimingTableWidget page;
        page.setSettings(motor(6, 6, 1.0f, 2.5f), distinctTables());
        auto *table = child<QTableWidget>(page, "twTimingTable");
        // Raising the current steps to 8 adds columns 6 and 7 filled with "0", while column 5
        // keeps its values.
        child<QSpinBox>(page, "sbCurrSteps")->setValue(8);
        QCOMPARE(table->columnCount(), 8);
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(cellText(table, r, 6), QStringLiteral("0"));
            QCOMPARE(cellText(table, r, 7), QStringLiteral("0"));
            QCOMPARE(cellText(table, r, 5), QString::number((r * 3 + 5) % 40));
        }
        // New headers continue the 2.5 step: 7 * 2.5 = 17.5 and 8 * 2.5 = 20.
        QCOMPARE(headerTexts(table, Qt::Horizontal),
                 (QStringList{"2.5", "5", "7.5", "10", "12.5", "15", "17.5", "20"}));
        QCOMPARE(page.motorSettingsCopy().currSteps, 8);
        // Lowering the voltage steps to 4 drops rows and updates the record's count.
        child<QSpinBox>(page, "sbVoltSteps")->setValue(4);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(page.motorSettingsCopy().voltSteps, 4);
        QCOMPARE(headerTexts(table, Qt::Vertical), (QStringList{"1", "2", "3", "4"}));
    }

    void okStoresCellsAndHides()
    {
        QWidget tab;
        // The page is a child of a shown widget, so hiding the page can be checked while its
        // parent stays visible.
        auto *page = new TimingTableWidget(&tab);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        page->setSettings(motor(6, 6), distinctTables());
        auto *table = child<QTableWidget>(*page, "twTimingTable");
        typeIntoCell(table, 2, 3, QStringLiteral("33"));
        // Text that is not a number is stored as 0 when OK reads the cells.
        table->item(5, 5)->setText(QStringLiteral("junk"));
        // Typing alone leaves timingTable() unchanged until OK: [2][3] still holds (6 + 3) % 40 =
        // 9.
        QCOMPARE(page->timingTable()[2][3], (2 * 3 + 3) % 40);
        QSignalSpy spy(page, &TimingTableWidget::updateSettOnTheParentClass);
        child<QDialogButtonBox>(*page, "pbApplySettings")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(page->timingTable()[2][3], 33);
        QCOMPARE(page->timingTable()[5][5], 0);
        QCOMPARE(page->timingTable()[6][0], 6 * 3 % 40); // outside the shown table: kept
        QVERIFY(page->isHidden());
        QVERIFY(tab.isVisible());
        // Later records still fill the hidden page.
        page->setSettings(motor(4, 4), Tables{});
        QCOMPARE(table->rowCount(), 4);
    }

    void cancelKeepsTheTableAndHides()
    {
        QWidget tab;
        auto *page = new TimingTableWidget(&tab);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        page->setSettings(motor(6, 6), distinctTables());
        auto *table = child<QTableWidget>(*page, "twTimingTable");
        typeIntoCell(table, 2, 3, QStringLiteral("33"));
        QSignalSpy spy(page, &TimingTableWidget::updateSettOnTheParentClass);
        child<QDialogButtonBox>(*page, "pbApplySettings")->button(QDialogButtonBox::Cancel)->click();
        // Cancel still emits once but drops the edit, so [2][3] keeps 9.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(page->timingTable()[2][3], (2 * 3 + 3) % 40);
        QVERIFY(page->isHidden());
    }

    // The form's table has 32 columns; OK visits at most 16 of them.
    void okBeforeAnyRecord()
    {
        TimingTableWidget page;
        auto *table = child<QTableWidget>(page, "twTimingTable");
        QSignalSpy spy(&page, &TimingTableWidget::updateSettOnTheParentClass);
        child<QDialogButtonBox>(page, "pbApplySettings")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(spy.count(), 1);
        // OK before any record sets both counts to 16 and writes items up to (15, 15). Column 16
        // gets no item, and the form's 32 columns remain.
        QCOMPARE(page.motorSettingsCopy().voltSteps, 16);
        QCOMPARE(page.motorSettingsCopy().currSteps, 16);
        QCOMPARE(cellText(table, 15, 15), QStringLiteral("0"));
        QCOMPARE(table->item(0, 16), nullptr);
        QCOMPARE(table->columnCount(), 32);
    }

    // Texts follow a language change; the step labels of the headers stay.
    void retranslation()
    {
        TimingTableWidget page;
        page.setSettings(motor(6, 4, 1.0f, 2.5f), distinctTables());
        MarkingTranslator translator;
        // MarkingTranslator marks every translated text, and marked builds the same mark for a
        // context and source text.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Processing events lets the page receive the LanguageChange event that installing a
        // translator posts.
        QCoreApplication::processEvents();
        QCOMPARE(child<QLabel>(page, "label_7")->text(), marked("TimingTableWidget", "Max timing value:"));
        QCOMPARE(child<QLabel>(page, "label_2")->text(), marked("TimingTableWidget", "Voltage, V"));
        QCOMPARE(child<QGroupBox>(page, "groupBox")->title(), marked("TimingTableWidget", "Timing table"));
        auto *table = child<QTableWidget>(page, "twTimingTable");
        // Header labels are numbers built from the steps, so they stay untranslated.
        QCOMPARE(headerTexts(table, Qt::Horizontal), (QStringList{"2.5", "5", "7.5", "10"}));
        // Removing the translator must bring back the source texts.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(child<QLabel>(page, "label_7")->text(), QStringLiteral("Max timing value:"));
    }

    void verticalLabel()
    {
        VerticalLabel label(QStringLiteral("Voltage, V"));
        QLabel plain(QStringLiteral("Voltage, V"));
        // The vertical label's size hints must be a plain QLabel's hints with width and height
        // swapped.
        QCOMPARE(label.sizeHint(), plain.sizeHint().transposed());
        QCOMPARE(label.minimumSizeHint(), plain.minimumSizeHint().transposed());
        QVERIFY(label.sizeHint().height() > label.sizeHint().width());
        label.resize(label.sizeHint());
        // The label is rendered onto white, and the box around the dark pixels is measured.
        QImage image(label.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        label.setAutoFillBackground(false);
        label.render(&image);
        // The ink of the text runs up the label: taller than wide.
        int top = image.height(), bottom = -1, left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel whose gray value is below 128 counts as ink.
                if (qGray(image.pixel(x, y)) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(bottom >= 0, "nothing was drawn");
        // The ink must be more than twice as tall as it is wide, which horizontal text would not
        // be.
        QVERIFY(bottom - top > 2 * (right - left));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot. The moc
// include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TstTimingTable)
#include "tst_timingtable.moc"
