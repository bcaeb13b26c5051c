/*
 * Builds and updates the strip of columns under a plot, each with a checkable button in row 0 and
 * five read-out rows below it. addParameter sizes a new column for the widest possible number, and
 * writeColumn fills the cells, only ever widening a column. The statistics map, keyed by column
 * index, keeps each column's last values so setCursorValue can change one field and rewrite the
 * rest. removeParameter shifts those keys to follow the table. Clicks and slots both go through
 * setEnable, which blanks the read-outs when a column is switched off.
 */
#include "controlpanel.h"
#include "ui_controlpanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <limits>

namespace {

// Column 0 always holds times, and addParameter disables its button so it can never be switched.
constexpr int TimeColumn = 0;
// The widest a read-out of six significant digits can be, in the table's font: signs,
// digits, point and exponent, or leading zeros.
QString widestNumber(const QFontMetrics &metrics)
{
    // widest starts empty, with zero advance, so the first candidate always replaces it.
    QString widest;
    for (const QString &text : {QStringLiteral("-8.88888e+308"), QStringLiteral("-8.88888e-308"),
                                QStringLiteral("-0.000888888")}) {
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
    }
    return widest;
}

// Whole milliseconds, rounded to the nearest; out-of-range values saturate.
qint64 toMilliseconds(double seconds)
{
    // std::round rounds halves away from zero: 1.2345 s gives 1234.5, which becomes 1235. Values
    // past about 9.2e18 saturate, because converting a double beyond the qint64 range is
    // undefined.
    const double ms = std::round(seconds * 1000.0);
    if (std::isnan(ms))
        return 0;
    if (ms >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (ms <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(ms);
}

} // namespace

ControlPanel::ControlPanel(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ControlPanel)
{
    ui->setupUi(this);
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

ControlPanel::~ControlPanel()
{
    delete ui;
}

QString ControlPanel::timeText(double seconds)
{
    const qint64 ms = toMilliseconds(seconds);
    // Both parts truncate toward zero: 1235 ms gives "1s 235ms", while -1500 ms gives "-1s
    // -500ms".
    return QStringLiteral("%1s %2ms").arg(ms / 1000).arg(ms % 1000);
}

QString ControlPanel::numberText(double value)
{
    // Six significant digits, the same precision that widestNumber's candidates assume.
    return QString::number(value, 'g', 6);
}

QPushButton *ControlPanel::button(int column) const
{
    // qobject_cast yields nullptr when the column is out of range or its cell holds no button, and
    // callers check for that.
    return qobject_cast<QPushButton *>(ui->tableWidget->cellWidget(0, column));
}

int ControlPanel::columnOf(const QPushButton *b) const
{
    for (int column = 0; column < ui->tableWidget->columnCount(); ++column) {
        if (ui->tableWidget->cellWidget(0, column) == b)
            return column;
    }
    return -1;
}

int ControlPanel::addParameter(const QString &name, const Statistics &stats)
{
    QTableWidget *table = ui->tableWidget;
    const int column = table->columnCount();
    table->insertColumn(column);
    // A fixed height of zero collapses the header without hiding it, so adjustHeight adds its
    // height of 0.
    table->horizontalHeader()->setFixedHeight(0);

    auto *b = new QPushButton(name);
    b->setFlat(false);
    b->setCheckable(true);
    b->setChecked(false);
    connect(b, &QPushButton::clicked, this, [this, b](bool checked) {
        // Looked up at the click: removing a column moves the ones after it.
        const int at = columnOf(b);
        setEnable(at, checked);
        emit toggled(at, checked);
    });
    if (column == TimeColumn)
        b->setEnabled(false);

    // Rows 1 to 5 each get an item here, because writeColumn and setEnable dereference item(row,
    // column) without checking.
    auto *top = new QTableWidgetItem;
    top->setFlags(top->flags() & ~Qt::ItemIsEditable);
    table->setItem(0, column, top);
    table->setCellWidget(0, column, b);
    for (int row = 1; row <= 5; ++row) {
        auto *item = new QTableWidgetItem;
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, column, item);
    }

    // As wide as the table itself asks for the widest number beside the button.
    const QString widest = widestNumber(QFontMetrics(table->font()));
    // The placeholder text lets sizeHintForColumn measure the widest number; updateColumn then
    // overwrites it with the real values.
    for (int row = 1; row <= 5; ++row)
        table->item(row, column)->setText(widest);
    table->setColumnWidth(column, static_cast<QAbstractItemView *>(table)->sizeHintForColumn(column));

    updateColumn(column, stats);
    // After updateColumn, the statistics are stored but the cells show "-". The button is already
    // unchecked, so no toggled signal is emitted.
    disable(column);
    adjustHeight();
    return column;
}

// The minimum height sums the visible rows, the scroll bar, the header and the frame on both
// sides, so all rows show without vertical scrolling.
void ControlPanel::adjustHeight()
{
    QTableWidget *table = ui->tableWidget;
    int height = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->isRowHidden(row))
            height += table->rowHeight(row);
    }
    if (!table->horizontalScrollBar()->isHidden())
        height += table->horizontalScrollBar()->height();
    if (!table->horizontalHeader()->isHidden())
        height += table->horizontalHeader()->height();
    height += 2 * table->frameWidth();
    setMinimumHeight(height);
}

void ControlPanel::writeColumn(int column, const Statistics &s)
{
    QTableWidget *table = ui->tableWidget;
    QStringList texts;
    if (column == TimeColumn) {
        // The time column has no average, so that cell shows "-".
        texts = {timeText(s.min), QStringLiteral("-"), timeText(s.delta), timeText(s.max),
                 timeText(s.cursor)};
    } else {
        texts = {numberText(s.min), numberText(s.avg), numberText(s.delta), numberText(s.max),
                 numberText(s.cursor)};
    }
    const QFontMetrics metrics(table->font());
    const int widest = metrics.horizontalAdvance(widestNumber(metrics));
    bool wider = false;
    for (int row = 1; row <= 5; ++row) {
        table->item(row, column)->setText(texts.at(row - 1));
        wider = wider || metrics.horizontalAdvance(texts.at(row - 1)) > widest;
    }
    // Every read-out shows whole: a time longer than any number widens its column.
    if (wider) {
        // A column is only widened here, never narrowed, so a long time stays readable after
        // shorter ones follow.
        const int needed = static_cast<QAbstractItemView *>(table)->sizeHintForColumn(column);
        if (needed > table->columnWidth(column))
            table->setColumnWidth(column, needed);
    }
}

void ControlPanel::updateColumn(int column, const Statistics &stats)
{
    if (column < 0 || column >= ui->tableWidget->columnCount())
        return;
    // QMap::insert replaces the entry already stored for this column.
    statistics.insert(column, stats);
    writeColumn(column, stats);
}

void ControlPanel::setCursorValue(int column, double value)
{
    const auto it = statistics.find(column);
    if (it == statistics.end())
        return;
    it->cursor = value;
    // The copy is passed because updateColumn writes into the same map that the iterator points
    // into.
    const Statistics copy = *it;
    updateColumn(column, copy);
}

bool ControlPanel::isEnabled(int column) const
{
    const QPushButton *b = button(column);
    return b && b->isChecked();
}

void ControlPanel::removeParameter(int column)
{
    if (column < 0 || column >= ui->tableWidget->columnCount())
        return;
    // Removing the column deletes its button, and the remaining buttons' lambdas find their new
    // index through columnOf.
    ui->tableWidget->removeColumn(column);
    // Later columns move down by one, and so do their read-outs.
    QMap<int, Statistics> moved;
    for (auto it = statistics.cbegin(); it != statistics.cend(); ++it) {
        // Removing column 2 from columns 0 to 4 keeps keys 0 and 1 and turns keys 3 and 4 into 2
        // and 3.
        if (it.key() < column)
            moved.insert(it.key(), it.value());
        else if (it.key() > column)
            moved.insert(it.key() - 1, it.value());
    }
    statistics = moved;
}

void ControlPanel::enable(int column)
{
    setEnable(column, true);
}

void ControlPanel::disable(int column)
{
    setEnable(column, false);
}

void ControlPanel::setEnable(int column, bool enable)
{
    QPushButton *b = button(column);
    if (!b)
        return;
    if (!enable) {
        for (int row = 1; row <= 5; ++row)
            ui->tableWidget->item(row, column)->setText(QStringLiteral("-"));
    }
    // On a click the button has already toggled, so nothing is emitted here; the click lambda
    // emits toggled itself.
    if (b->isChecked() != enable) {
        b->setChecked(enable);
        emit toggled(column, enable);
    }
}

void ControlPanel::clear()
{
    // Only the stored values are dropped, while columns and cell texts stay, so setCursorValue
    // does nothing until updateColumn stores values again.
    statistics.clear();
}

void ControlPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
