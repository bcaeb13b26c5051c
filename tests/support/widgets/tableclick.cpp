#include "tableclick.h"

#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace WidgetTest {

void doubleClickRow(QTableView *table, int row)
{
    // A tab widget's pages sit in its stack.
    for (QWidget *w = table; w; w = w->parentWidget()) {
        QWidget *stack = w->parentWidget();
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(w) >= 0) {
            tabs->setCurrentWidget(w);
            break;
        }
    }
    const QModelIndex index = table->model()->index(row, 0);
    table->scrollTo(index);
    QWidget *top = table->window();
    const QPoint at = table->viewport()->mapTo(top, table->visualRect(index).center());
    QWindow *window = top->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    // QTest moves its clock past the double-click interval after a release: the second
    // press follows the first click closely, as a user's does.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseMove(window, at + QPoint(1, 1));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at + QPoint(1, 1));
}

} // namespace WidgetTest
