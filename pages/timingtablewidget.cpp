/*
 * Edits the speed controller's timing table together with its axes (step sizes and step counts)
 * and a cap on the cell values. setSettings loads the motor record and two 8-row table records
 * into local copies, then fills the form while m_ownChange is set. The on_<name>_<signal> slots
 * are wired by setupUi's connect-by-name. Step-count changes resize the table and put "0" in empty
 * cells. The cap lowers larger cells. A typed cell is limited to MaxCellValue and copied into the
 * selection. Accept reads the cells into m_table; both buttons then emit the motor copy and close.
 */
#include "timingtablewidget.h"
#include "intstringdelegate.h"
#include "recordfields.h"
#include "ui_timingtablewidget.h"

#include <QEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <cstring>

namespace {

int limitedSteps(int count)
{
    // Example: -3 becomes 0 and 20 becomes 16.
    return std::clamp(count, 0, TimingTableWidget::MaxSteps);
}

} // namespace

TimingTableWidget::TimingTableWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TimingTableWidget)
{
    ui->setupUi(this);
    ui->twTimingTable->setItemDelegate(new IntStringDelegate(ui->twTimingTable));
}

TimingTableWidget::~TimingTableWidget()
{
    delete ui;
}

void TimingTableWidget::setSettings(const s_MotorSettBle &motor, std::span<const s_TimingTableBle, 2> tables)
{
    m_motor = motor;
    // The check fixes each record at half the table, 8 rows of 16 values, so the second record
    // starts at row 8.
    static_assert(sizeof(Table) == 2 * sizeof(s_TimingTableBle));
    std::memcpy(m_table.data(), &tables[0], sizeof(s_TimingTableBle));
    std::memcpy(m_table[8].data(), &tables[1], sizeof(s_TimingTableBle));

    // A received count above 16 would index past the table, so it is limited before use.
    m_motor.voltSteps = uint16_t(limitedSteps(m_motor.voltSteps));
    m_motor.currSteps = uint16_t(limitedSteps(m_motor.currSteps));
    // The count slots below rewrite the copy; the table follows the record's counts.
    const int rows = m_motor.voltSteps;
    const int columns = m_motor.currSteps;

    // Stays set for the rest of setSettings; the rollback restores the earlier value on return.
    QScopedValueRollback<bool> own(m_ownChange, true);
    ui->dsbVoltStep->setValue(RecordFields::bounded(m_motor.voltStep, ui->dsbVoltStep->minimum(),
                                                    ui->dsbVoltStep->maximum()));
    ui->dsbCurrStep->setValue(RecordFields::bounded(m_motor.currStep, ui->dsbCurrStep->minimum(),
                                                    ui->dsbCurrStep->maximum()));
    // If the value changes, on_sbVoltSteps_valueChanged runs immediately and resizes the table
    // from it. The explicit resize below then makes the table follow the record's count.
    ui->sbVoltSteps->setValue(rows);
    ui->sbCurrSteps->setValue(columns);

    ui->twTimingTable->setRowCount(rows);
    ui->twTimingTable->setColumnCount(columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            setCellText(r, c, QString::number(std::min<int>(m_table[r][c], MaxCellValue)));
    }

    ui->sbAbsMaxTiming->setValue(RecordFields::truncatedInRange(m_motor.absMaxTiming, ui->sbAbsMaxTiming->minimum(),
                                                               ui->sbAbsMaxTiming->maximum()));
    // Called directly because setValue emits no valueChanged when the value is unchanged, and the
    // header labels must still match the new counts.
    on_dsbVoltStep_valueChanged(ui->dsbVoltStep->value());
    on_dsbCurrStep_valueChanged(ui->dsbCurrStep->value());
    // Caps the fresh cells at the loaded maximum and emits the motor copy to the parent.
    on_sbAbsMaxTiming_editingFinished();
}

void TimingTableWidget::changeEvent(QEvent *event)
{
    // Only labels and titles come from the form; header labels are numbers and stay.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void TimingTableWidget::setCellText(int row, int column, const QString &text)
{
    QTableWidget *table = ui->twTimingTable;
    // Writes to a cell outside the current table are dropped.
    if (row >= table->rowCount() || column >= table->columnCount())
        return;
    // Setting the text of an existing item emits cellChanged, which is why callers set
    // m_ownChange.
    if (QTableWidgetItem *item = table->item(row, column))
        item->setData(Qt::DisplayRole, text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

void TimingTableWidget::setHeaderLabels(Qt::Orientation orientation, double step)
{
    QTableWidget *table = ui->twTimingTable;
    const int count = orientation == Qt::Vertical ? table->rowCount() : table->columnCount();
    QStringList labels;
    labels.reserve(count);
    for (int i = 1; i <= count; ++i) {
        QString text;
        // Example: step 0.5 over 4 rows gives 0.5, 1, 1.5 and 2, with up to six significant
        // digits.
        text.setNum(i * step, 'g', 6);
        labels << text;
    }
    if (orientation == Qt::Vertical)
        table->setVerticalHeaderLabels(labels);
    else
        table->setHorizontalHeaderLabels(labels);
}

void TimingTableWidget::fillMissingCells()
{
    QTableWidget *table = ui->twTimingTable;
    // Only cells inside both the recorded count and the table are touched.
    const int rows = std::min<int>(m_motor.voltSteps, table->rowCount());
    const int columns = std::min<int>(m_motor.currSteps, table->columnCount());
    QScopedValueRollback<bool> own(m_ownChange, true);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Growing the table leaves cells without items; "0" in them lets the cap and Accept
            // find an item in every cell.
            if (!table->item(r, c))
                table->setItem(r, c, new QTableWidgetItem(QStringLiteral("0")));
        }
    }
}

void TimingTableWidget::on_dsbVoltStep_valueChanged(double value)
{
    m_motor.voltStep = float(value);
    setHeaderLabels(Qt::Vertical, value);
}

void TimingTableWidget::on_dsbCurrStep_valueChanged(double value)
{
    m_motor.currStep = float(value);
    setHeaderLabels(Qt::Horizontal, value);
}

void TimingTableWidget::on_sbVoltSteps_valueChanged(int value)
{
    // The table is resized first and the count is read back from it, so m_motor always matches the
    // real row count.
    ui->twTimingTable->setRowCount(limitedSteps(value));
    m_motor.voltSteps = uint16_t(limitedSteps(ui->twTimingTable->rowCount()));
    fillMissingCells();
    // New rows need labels, so the headers are rebuilt with the current step.
    on_dsbVoltStep_valueChanged(ui->dsbVoltStep->value());
}

void TimingTableWidget::on_sbCurrSteps_valueChanged(int value)
{
    ui->twTimingTable->setColumnCount(limitedSteps(value));
    m_motor.currSteps = uint16_t(limitedSteps(ui->twTimingTable->columnCount()));
    fillMissingCells();
    on_dsbCurrStep_valueChanged(ui->dsbCurrStep->value());
}

void TimingTableWidget::on_sbAbsMaxTiming_editingFinished()
{
    // The cap is taken from the box as a whole number and stored as a float in the copy.
    const int maximum = ui->sbAbsMaxTiming->value();
    m_motor.absMaxTiming = float(maximum);
    QTableWidget *table = ui->twTimingTable;
    const int rows = std::min<int>(m_motor.voltSteps, table->rowCount());
    const int columns = std::min<int>(m_motor.currSteps, table->columnCount());
    {
        QScopedValueRollback<bool> own(m_ownChange, true);
        QString maximumText;
        maximumText.setNum(m_motor.absMaxTiming, 'g', 6);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (QTableWidgetItem *item = table->item(r, c)) {
                    // toUInt returns 0 for text that is not a number, and for negative text, so
                    // such cells are never capped. Example: cap 30 turns "45" into "30".
                    if (item->text().toUInt() > uint(maximum))
                        item->setText(maximumText);
                } else {
                    table->setItem(r, c, new QTableWidgetItem(QStringLiteral("0")));
                }
            }
        }
    }
    // The pointer is to this widget's own copy; it stays valid only as long as the widget.
    emit updateSettOnTheParentClass(&m_motor);
}

void TimingTableWidget::on_twTimingTable_cellChanged(int row, int column)
{
    QTableWidget *table = ui->twTimingTable;
    QTableWidgetItem *changed = table->item(row, column);
    if (!changed)
        return;
    QString text = changed->text();
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    // Example: "75" becomes "50". Text that is not an int is left as typed.
    if (isNumber && value > MaxCellValue) {
        text = QString::number(MaxCellValue);
        // This write emits cellChanged again; the nested run finds the value within range and
        // writes nothing more.
        changed->setData(Qt::DisplayRole, text);
    }
    // Filling the selection is for what the user typed; the page's own updates of
    // single cells must not spread into whatever happens to be selected.
    if (m_ownChange)
        return;
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        table->model()->setData(index, text, Qt::DisplayRole);
}

void TimingTableWidget::on_pbApplySettings_accepted()
{
    QTableWidget *table = ui->twTimingTable;
    // Counts come from the table, not the record, so the saved axes match the cells that were
    // read.
    const int rows = limitedSteps(table->rowCount());
    const int columns = limitedSteps(table->columnCount());
    m_motor.voltSteps = uint16_t(rows);
    m_motor.currSteps = uint16_t(columns);
    // With zero rows or columns no cell is read, and m_table keeps its earlier values.
    if (rows != 0 && columns != 0) {
        QScopedValueRollback<bool> own(m_ownChange, true);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (QTableWidgetItem *item = table->item(r, c))
                    m_table[r][c] = uint16_t(item->text().toUInt());
                else
                    table->setItem(r, c, new QTableWidgetItem(QStringLiteral("0")));
            }
        }
    }
    emit updateSettOnTheParentClass(&m_motor);
    // close() hides the widget; the copies stay readable through motorSettingsCopy and
    // timingTable.
    close();
}

void TimingTableWidget::on_pbApplySettings_rejected()
{
    // Cancel leaves m_table as it was. The step and count changes already made by the slots are
    // still in m_motor and are emitted with it.
    emit updateSettOnTheParentClass(&m_motor);
    close();
}
