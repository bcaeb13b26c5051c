#include "applog.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QThread>

#include <cstdio>

const char appMessagePattern[] =
    "[%{time yyyyMMdd h:mm:ss.zzz} %{if-debug}D%{endif}%{if-info}I%{endif}%{if-warning}W%{endif}"
    "%{if-critical}C%{endif}%{if-fatal}F%{endif}] {%{category}} %{file}:%{line}:%{function} - %{message}";

namespace {

// Read and written on the GUI thread only.
QPointer<QPlainTextEdit> registeredView;

// A message raised while a line is being appended (by the editor itself) must not recurse.
thread_local bool appending = false;

void writeToStderr(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

void appendOnGuiThread(const QString &line)
{
    if (!registeredView || appending) {
        writeToStderr(line);
        return;
    }
    appending = true;
    registeredView->appendPlainText(line);
    appending = false;
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

void appMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString line = qFormatLogMessage(type, context, message);

    if (type == QtFatalMsg) {
        // The reason of a crash must survive the crash, wherever the log view is; Qt
        // aborts after the handler returns.
        writeToStderr(line);
        return;
    }

    if (onGuiThread()) {
        appendOnGuiThread(line);
        return;
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        writeToStderr(line);
        return;
    }
    QMetaObject::invokeMethod(app, [line] { appendOnGuiThread(line); }, Qt::QueuedConnection);
}

QPlainTextEdit *createAppLogView(QWidget *parent)
{
    auto *view = new QPlainTextEdit(parent);
    view->setObjectName(QStringLiteral("appLogView"));
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setReadOnly(true);
    view->setMaximumBlockCount(appLogMaxLines);
    registeredView = view;
    return view;
}

QPlainTextEdit *appLogView()
{
    return registeredView.data();
}
