/*
 * Polls every 20 ms for a visible modal message box, keeps its text and clicks the button whose
 * role matches role, or the box's only button.
 */
#include "boxanswer.h"

#include <QAbstractButton>
#include <QApplication>

namespace WidgetTest {

BoxAnswerer::BoxAnswerer()
{
    QObject::connect(&timer, &QTimer::timeout, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        const auto buttons = box->buttons();
        for (QAbstractButton *b : buttons) {
            if (box->buttonRole(b) == role || buttons.size() == 1) {
                b->click();
                return;
            }
        }
    });
    timer.start(20);
}

} // namespace WidgetTest
