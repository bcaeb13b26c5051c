#include "applog.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <cstdio>

const char appMessagePattern[] =
    "[%{time yyyyMMdd h:mm:ss.zzz} %{if-debug}D%{endif}%{if-info}I%{endif}%{if-warning}W%{endif}"
    "%{if-critical}C%{endif}%{if-fatal}F%{endif}] {%{category}} %{file}:%{line}:%{function} - %{message}";

namespace {

// Read and written on the GUI thread only.
QPointer<QPlainTextEdit> registeredView;
// Lines waiting for the next batch, in arrival order; the timer belongs to the view.
QStringList pendingLines;
QPointer<QTimer> flushTimer;

// A message raised while a line is being appended (by the editor itself) must not recurse.
thread_local bool appending = false;

void writeToStderr(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

void writePendingToStderr()
{
    for (const QString &line : std::as_const(pendingLines))
        writeToStderr(line);
    pendingLines.clear();
}

// One append per batch: laying out the view once per line took most of the GUI thread
// while a race log streamed in.
void flushPending()
{
    if (pendingLines.isEmpty())
        return;
    if (!registeredView || appending) {
        writePendingToStderr();
        return;
    }
    // Lines beyond the cap would be dropped by the view at once anyway.
    if (pendingLines.size() > appLogMaxLines)
        pendingLines.erase(pendingLines.begin(), pendingLines.end() - appLogMaxLines);
    const QString batch = pendingLines.join(QLatin1Char('\n'));
    pendingLines.clear();
    appending = true;
    registeredView->appendPlainText(batch);
    appending = false;
}

void appendOnGuiThread(const QString &line)
{
    if (!registeredView || !flushTimer || appending) {
        writeToStderr(line);
        return;
    }
    pendingLines << line;
    if (!flushTimer->isActive())
        flushTimer->start();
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
        // aborts after the handler returns. The lines before it go with it.
        if (onGuiThread())
            writePendingToStderr();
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
    auto *timer = new QTimer(view);
    timer->setSingleShot(true);
    timer->setInterval(appLogBatchIntervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, &flushPending);
    // Lines still waiting when the view goes are not lost.
    QObject::connect(view, &QObject::destroyed, [] { writePendingToStderr(); });
    writePendingToStderr();
    registeredView = view;
    flushTimer = timer;
    return view;
}

void flushAppLog()
{
    flushPending();
}

QPlainTextEdit *appLogView()
{
    return registeredView.data();
}
