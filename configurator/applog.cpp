#include "applog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

const char appMessagePattern[] =
    "[%{time yyyyMMdd h:mm:ss.zzz} %{if-debug}D%{endif}%{if-info}I%{endif}%{if-warning}W%{endif}"
    "%{if-critical}C%{endif}%{if-fatal}F%{endif}] {%{category}} %{file}:%{line}:%{function} - %{message}";

namespace {

constexpr int appLogSliceGapMs = 1;

// Read and written on the GUI thread only.
QPointer<QPlainTextEdit> registeredView;
// Lines waiting for the next batch, in arrival order; the timer belongs to the view.
QStringList pendingLines;
QPointer<QTimer> flushTimer;

// A message raised while a line is being appended (by the editor itself) must not recurse.
thread_local bool appending = false;
// The view shows the newest lines as long as the user leaves it scrolled to the bottom,
// whatever its height does meanwhile.
bool followTail = true;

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

// Keeps the view's text within appLogMaxCharacters once `incoming` more arrive, dropping
// whole lines from the top in one edit.
void dropOldestCharacters(int incoming)
{
    QTextDocument *document = registeredView->document();
    const int overflow = document->characterCount() + incoming - appLogMaxCharacters;
    if (overflow <= 0)
        return;
    const QTextBlock last = document->findBlock(overflow);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::Start);
    if (last.next().isValid())
        cursor.setPosition(last.next().position(), QTextCursor::KeepAnchor);
    else
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// One append per slice of a batch: laying out the view once per line took most of the
// GUI thread while a race log streamed in. Each pass appends a few lines within a small
// time budget and leaves the rest to a later pass of the event loop, so the window keeps
// answering however long the batch or however slow the machine.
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
    constexpr qsizetype sliceLines = 60;
    constexpr qint64 sliceBudgetMs = 4;
    QElapsedTimer clock;
    clock.start();
    qsizetype done = 0;
    appending = true;
    QScrollBar *bar = registeredView->verticalScrollBar();
    const int keptPosition = bar->value();
    // Painted once the whole batch is in, not after every slice.
    registeredView->viewport()->setUpdatesEnabled(false);
    while (done < pendingLines.size() && (done == 0 || clock.elapsed() < sliceBudgetMs)) {
        const qsizetype n = std::min(sliceLines, pendingLines.size() - done);
        const QString text = pendingLines.mid(done, n).join(QLatin1Char('\n'));
        dropOldestCharacters(int(text.size()));
        registeredView->appendPlainText(text);
        done += n;
    }
    bar->setValue(followTail ? bar->maximum() : keptPosition);
    appending = false;
    pendingLines.erase(pendingLines.begin(), pendingLines.begin() + done);
    if (pendingLines.isEmpty())
        registeredView->viewport()->setUpdatesEnabled(true);
    // The rest of this batch follows shortly, after the events that waited meanwhile (a
    // posted call could run at once, in the same pass over the posted events).
    if (!pendingLines.isEmpty() && flushTimer)
        flushTimer->start(appLogSliceGapMs);
}

void appendOnGuiThread(const QString &line)
{
    if (!registeredView || !flushTimer || appending) {
        writeToStderr(line);
        return;
    }
    pendingLines << line;
    if (!flushTimer->isActive())
        flushTimer->start(appLogBatchIntervalMs);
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
    // A log view: nothing to undo, and long lines (hex dumps) are cheaper unwrapped.
    view->setUndoRedoEnabled(false);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    followTail = true;
    QScrollBar *bar = view->verticalScrollBar();
    // Scrolled by the user (or by a taller view): follow again once at the bottom.
    QObject::connect(bar, &QScrollBar::valueChanged, view, [bar](int value) {
        if (!appending)
            followTail = value >= bar->maximum();
    });
    // A shorter view, or lines dropped at the top, move the bottom: stay on it.
    QObject::connect(bar, &QScrollBar::rangeChanged, view, [bar](int, int maximum) {
        if (!appending && followTail)
            bar->setValue(maximum);
    });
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
    while (!pendingLines.isEmpty())
        flushPending();
}

QPlainTextEdit *appLogView()
{
    return registeredView.data();
}
