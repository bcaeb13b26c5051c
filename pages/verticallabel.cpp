/*
 * A label painted at 270 degrees. Both size hints swap width and height, so layouts reserve room
 * for the upright text.
 */
#include "verticallabel.h"

#include <QPainter>

VerticalLabel::VerticalLabel(QWidget *parent)
    : QLabel(parent)
{
}

VerticalLabel::VerticalLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

VerticalLabel::~VerticalLabel() = default;

QSize VerticalLabel::sizeHint() const
{
    return QLabel::sizeHint().transposed();
}

QSize VerticalLabel::minimumSizeHint() const
{
    return QLabel::minimumSizeHint().transposed();
}

void VerticalLabel::paintEvent(QPaintEvent *)
{
    // The unrotated text size; the text is drawn into a box of this size before the rotation turns
    // it.
    const QSize plain = QLabel::sizeHint();
    QPainter painter(this);
    // Rotating by 270 moves the box above the origin. Shifting down by the transposed height first
    // brings it back inside the widget.
    painter.translate(0, sizeHint().height());
    painter.rotate(270);
    painter.drawText(QRect(QPoint(0, 0), plain), Qt::AlignHCenter | Qt::AlignVCenter, text());
}
