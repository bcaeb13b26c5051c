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

const QString TimeColumn = QStringLiteral("Time");

// Conversion toward zero that cannot overflow: out-of-range values saturate.
qint32 toInt32(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(v);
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
    const qint32 whole = toInt32(seconds);
    const qint32 millis = toInt32(seconds * 1000.0) % 1000;
    return QStringLiteral("%1s %2ms").arg(whole).arg(millis);
}

QString ControlPanel::numberText(double value)
{
    return QString::number(value, 'g', 6);
}

QPushButton *ControlPanel::button(int column) const
{
    return qobject_cast<QPushButton *>(ui->tableWidget->cellWidget(0, column));
}

void ControlPanel::addParameter(const QString &name, const Statistics &stats)
{
    QTableWidget *table = ui->tableWidget;
    const int column = table->columnCount();
    table->insertColumn(column);
    table->horizontalHeader()->setFixedHeight(0);

    auto *b = new QPushButton(name);
    b->setFlat(false);
    b->setCheckable(true);
    b->setChecked(false);
    connect(b, &QPushButton::clicked, this, [this, name](bool checked) {
        setEnable(name, checked);
        emit toggled(name, checked);
    });
    if (name == TimeColumn)
        b->setEnabled(false);

    auto *top = new QTableWidgetItem;
    top->setFlags(top->flags() & ~Qt::ItemIsEditable);
    table->setItem(0, column, top);
    table->setCellWidget(0, column, b);
    for (int row = 1; row <= 5; ++row) {
        auto *item = new QTableWidgetItem;
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, column, item);
    }

    const QFontMetrics metrics(table->font());
    const int textWidth = metrics.horizontalAdvance(QStringLiteral("000.000XX"))
                          + metrics.horizontalAdvance(QStringLiteral("00"));
    table->setColumnWidth(column, qMax(textWidth, b->sizeHint().width()));

    updateColumn(name, stats);
    disable(name);
    adjustHeight();
}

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

void ControlPanel::writeColumn(int column, const QString &name, const Statistics &s)
{
    QTableWidget *table = ui->tableWidget;
    QStringList texts;
    if (name == TimeColumn) {
        texts = {timeText(s.min), QStringLiteral("-"), timeText(s.delta), timeText(s.max),
                 timeText(s.cursor)};
    } else {
        texts = {numberText(s.min), numberText(s.avg), numberText(s.delta), numberText(s.max),
                 numberText(s.cursor)};
    }
    for (int row = 1; row <= 5; ++row)
        table->item(row, column)->setText(texts.at(row - 1));
}

void ControlPanel::updateColumn(const QString &name, const Statistics &stats)
{
    statistics.insert(name, stats);
    for (int column = 0; column < ui->tableWidget->columnCount(); ++column) {
        QPushButton *b = button(column);
        if (b && b->text() == name)
            writeColumn(column, name, stats);
    }
}

void ControlPanel::setCursorValue(const QString &name, double value)
{
    const auto it = statistics.find(name);
    if (it == statistics.end())
        return;
    it->cursor = value;
    const Statistics copy = *it;
    updateColumn(name, copy);
}

bool ControlPanel::isEnabled(const QString &name) const
{
    for (int column = 0; column < ui->tableWidget->columnCount(); ++column) {
        QPushButton *b = button(column);
        if (b && b->text() == name)
            return b->isChecked();
    }
    return false;
}

void ControlPanel::removeParameter(const QString &name)
{
    for (int column = ui->tableWidget->columnCount() - 1; column >= 0; --column) {
        QPushButton *b = button(column);
        if (b && b->text() == name)
            ui->tableWidget->removeColumn(column);
    }
}

void ControlPanel::enable(const QString &name)
{
    setEnable(name, true);
}

void ControlPanel::disable(const QString &name)
{
    setEnable(name, false);
}

void ControlPanel::setEnable(const QString &name, bool enable)
{
    for (int column = 0; column < ui->tableWidget->columnCount(); ++column) {
        QPushButton *b = button(column);
        if (!b || b->text() != name)
            continue;
        if (!enable) {
            for (int row = 1; row <= 5; ++row)
                ui->tableWidget->item(row, column)->setText(QStringLiteral("-"));
        }
        if (b->isChecked() != enable) {
            b->setChecked(enable);
            emit toggled(name, enable);
        }
    }
}

void ControlPanel::clear()
{
    statistics.clear();
}

void ControlPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
