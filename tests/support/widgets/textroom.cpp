/*
 * Rebuilds the frame style option a line edit paints with and asks its style for the contents
 * rectangle, then takes off the text margins.
 */
#include "textroom.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace WidgetTest {

int textRoom(QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).marginsRemoved(field->textMargins());
    // E.g. contents 150 px wide after the margins leave 146 px for text.
    return contents.width() - 2 * 2; // QLineEdit's own margin on each side
}

} // namespace WidgetTest
