#include "filechoice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

namespace WidgetTest {

QString chooseFile(QAbstractButton *button, const QString &path, int timeoutMs)
{
    // The dialog runs its own event loop inside the click: it is answered from a timer.
    QString title;
    QTimer poll;
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            poll.stop();
            title = dialog->windowTitle();
            dialog->selectFile(path);
            // As the Open button does.
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (deadline.hasExpired()) {
            poll.stop();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    poll.start(20);
    QTest::mouseClick(button, Qt::LeftButton);
    return title;
}

} // namespace WidgetTest
