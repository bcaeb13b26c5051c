#pragma once

#include <QStyledItemDelegate>

// Draws a cell's integer value (0-100) as a progress bar with "N%" and nothing else.
class ProgressBarDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ProgressBarDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The bar's rectangle for a cell: full width, 32 px high around the cell's centre, cut
    // to the cell.
    static QRect barRect(const QRect &cell);
};

// Same drawing for the FSR logger list.
class ProgressBarFsrLoggerDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ProgressBarFsrLoggerDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
