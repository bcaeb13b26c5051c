/*
 * Two item delegates paint a cell as a horizontal 0-100 progress bar labelled with the cell's
 * integer display value and a percent sign. Both call one shared painter that takes only the cell
 * rectangle from the option and places the bar with ProgressBarDelegate::barRect.
 */
#include "progressbardelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

namespace {

void paintBar(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A missing model gives 0; the value is not clamped, so the style and the label get it as it
    // is.
    const int value = index.model() ? index.data(Qt::DisplayRole).toInt() : 0;
    QStyleOptionProgressBar bar;
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = value;
    bar.text = QString::number(value) + QLatin1Char('%');
    bar.textAlignment = Qt::AlignCenter;
    bar.textVisible = true;
    // Qt 6 dropped the orientation member; without this flag the bar is drawn vertically.
    bar.state = QStyle::State_Horizontal;
    bar.rect = ProgressBarDelegate::barRect(option.rect);
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
}

} // namespace

ProgressBarDelegate::ProgressBarDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void ProgressBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    paintBar(painter, option, index);
}

QRect ProgressBarDelegate::barRect(const QRect &cell)
{
    // Example: a cell at top 10 with height 20 has bottom 29 and centre 19, so the band runs 4 to
    // 35 and is cut to 10 to 29.
    const int centre = (cell.top() + cell.bottom()) / 2;
    // Rows are often lower than the bar: keep it inside its own cell.
    return QRect(cell.left(), centre - 15, cell.width(), 32).intersected(cell);
}

ProgressBarFsrLoggerDelegate::ProgressBarFsrLoggerDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void ProgressBarFsrLoggerDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    paintBar(painter, option, index);
}
