// Message handler and the application-log view.
#include "configurator/applog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include <thread>

namespace {

// Child modes: messages before the view exists, and a fatal message while it exists.
int runChild(const QByteArray &mode)
{
    // Runs in a child process started by runChildProcess, since a fatal message ends the whole
    // process and stderr output is easiest to check from outside.
    if (mode == "before-view") {
        qDebug("line before the view");
        qWarning("warning before the view");
        return 0;
    }
    if (mode == "pending-at-destroy") {
        // With no parent the view is top-level and is deleted here.
        QPlainTextEdit *view = createAppLogView(nullptr);
        qDebug("waiting for its batch");
        // Deleted before any event loop runs, so the pending line must still reach stderr;
        // linesWaitingWhenTheViewGoesReachStderr checks that.
        delete view;
        return 0;
    }
    if (mode == "fatal-with-view") {
        QPlainTextEdit *view = createAppLogView(nullptr);
        qDebug("shown in the view");
        // qFatal aborts the process, which the parent sees as a crash exit.
        qFatal("fatal reason %d", 42);
        delete view;
        return 0;
    }
    // An unknown mode exits with 2, which the parent's exit-code checks report as a failure.
    return 2;
}

// Exit status, exit code and everything the child wrote to stderr.
struct ChildResult
{
    QProcess::ExitStatus status;
    int code;
    QString err;
};

// Starts this same executable with VYR_APPLOG_CHILD set to the mode; main sees the variable and
// runs runChild instead of the tests.
ChildResult runChildProcess(const QString &mode)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VYR_APPLOG_CHILD"), mode);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    // Waits at most 30 seconds for the child to end.
    child.waitForFinished(30000);
    return {child.exitStatus(), child.exitCode(), QString::fromLocal8Bit(child.readAllStandardError())};
}

} // namespace

class TstAppLog : public QObject
{
    Q_OBJECT
    QtMessageHandler testLogHandler = nullptr;
private slots:
    // QTest routes messages to its own log while a test runs; the handler under test takes over.
    void init() { testLogHandler = qInstallMessageHandler(appMessageHandler); }
    // Puts back the handler saved by init so QTest logs again between tests.
    void cleanup() { qInstallMessageHandler(testLogHandler); }

    void beforeTheViewLinesGoToStderrWithThePattern()
    {
        const ChildResult r = runChildProcess(QStringLiteral("before-view"));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 0);
        // Expects a date of eight digits, a time with milliseconds, the level letter D, the
        // {default} category, source file and line, a function containing runChild, then " - " and
        // the message, all on one stderr line.
        static const QRegularExpression line(QStringLiteral(
            R"(^\[\d{8} \d{1,2}:\d{2}:\d{2}\.\d{3} D\] \{default\} .*tst_applog\.cpp:\d+:.*runChild.* - line before the view$)"),
                                             QRegularExpression::MultilineOption);
        QVERIFY2(line.match(r.err).hasMatch(), qPrintable(r.err));
        // The warning goes the same way, marked with level letter W.
        QVERIFY(r.err.contains(QStringLiteral(" W] {default} ")));
    }

    void fatalReachesStderrWhileTheViewExists()
    {
        const ChildResult r = runChildProcess(QStringLiteral("fatal-with-view"));
        // qFatal aborts, so the child ends with CrashExit whatever the exit code.
        QCOMPARE(r.status, QProcess::CrashExit);
        QVERIFY2(r.err.contains(QStringLiteral(" F] {default} ")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("fatal reason 42")), qPrintable(r.err));
        // The line still waiting for its batch goes with the crash, before its reason.
        const qsizetype before = r.err.indexOf(QStringLiteral("shown in the view"));
        // The line still waiting for its batch appears first, then the fatal reason.
        QVERIFY2(before >= 0 && before < r.err.indexOf(QStringLiteral("fatal reason 42")), qPrintable(r.err));
    }

    void linesGoToTheViewAndBackToStderrAfterIt()
    {
        auto *view = createAppLogView(nullptr);
        // appLogView returns the view just created, the one the handler sends lines to.
        QCOMPARE(appLogView(), view);
        QCOMPARE(view->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        QVERIFY(view->isReadOnly());
        qInfo("info line %d", 1);
        qCritical("critical line");
        // Lines are added in batches, so the count is awaited rather than read at once; the repeat
        // below shows no line was appended twice.
        QTRY_COMPARE(view->document()->blockCount(), 2);
        QVERIFY(view->toPlainText().contains(QStringLiteral(" I] {default} ")));
        QVERIFY(view->toPlainText().contains(QStringLiteral("info line 1")));
        QVERIFY(view->toPlainText().contains(QStringLiteral("critical line")));
        QCOMPARE(view->document()->blockCount(), 2);
        delete view;
        // Deleting the view clears it, so later messages go back to stderr.
        QVERIFY(appLogView() == nullptr);
        qWarning("after the view is gone"); // must not touch the deleted view
    }

    void workerThreadLinesArriveOnTheGuiThreadInOrder()
    {
        auto *view = createAppLogView(nullptr);
        qDebug("first from gui");
        std::thread worker([] { qWarning("from worker"); });
        worker.join();
        // Handed over by a queued call: not there until the GUI thread runs events.
        QVERIFY(!view->toPlainText().contains(QStringLiteral("from worker")));
        qDebug("second from gui");
        QCoreApplication::processEvents();
        flushAppLog();
        const QStringList lines = view->toPlainText().split(QLatin1Char('\n'));
        // The worker line comes last: GUI-thread lines join the pending batch at once, while the
        // worker's line arrives only when processEvents runs the queued call, after "second from
        // gui"; flushAppLog then puts the batch into the view.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].endsWith(QStringLiteral("first from gui")));
        QVERIFY(lines[1].endsWith(QStringLiteral("second from gui")));
        QVERIFY(lines[2].endsWith(QStringLiteral("from worker")));
        QVERIFY(lines[2].contains(QStringLiteral(" W] ")));
        delete view;
    }

    void workerLineQueuedWhileTheViewDies()
    {
        auto *view = createAppLogView(nullptr);
        std::thread worker([] { qWarning("late worker line"); });
        worker.join();
        delete view;
        // The queued call runs after the view is gone and must find appLogView empty.
        QCoreApplication::processEvents(); // goes to stderr; no use of the deleted view
        QVERIFY(appLogView() == nullptr);
    }

    void linesArriveInBatchesInOrder()
    {
        auto *view = createAppLogView(nullptr);
        int appends = 0;
        // Counts how often the document changes, that is, how many appends the batches make.
        connect(view, &QPlainTextEdit::textChanged, this, [&appends] { ++appends; });
        // As a race download logs them: thousands of lines in a moment, spread over
        // several event-loop turns. A line waits for its batch.
        qDebug("packet %d", 0);
        // Not yet in the view: the line waits for its batch.
        QCOMPARE(appends, 0);
        for (int burst = 0; burst < 10; ++burst) {
            // Burst 0 starts at 1 because packet 0 is already logged, so 10 bursts of 300 give
            // packets 0 to 2999.
            for (int i = burst == 0 ? 1 : 0; i < 300; ++i)
                qDebug("packet %d", burst * 300 + i);
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(view->document()->blockCount(), 3000);
        // Appended in slices of many lines (a large batch is split so the window keeps
        // answering), never line by line.
        QVERIFY2(appends <= 3000 / 50, qPrintable(QString::number(appends)));
        const QStringList lines = view->toPlainText().split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i].endsWith(QStringLiteral(" - packet %1").arg(i)), qPrintable(lines[i]));
        delete view;
    }

    void aLargeBatchLetsOtherEventsRunBetweenItsSlices()
    {
        auto *view = createAppLogView(nullptr);
        // Exactly appLogMaxLines lines, so the line cap drops none and the final count is known.
        const int total = appLogMaxLines;
        for (int i = 0; i < total; ++i)
            qDebug("sample %d", i);
        // A timer of the window's own runs while the batch goes in, not only after it.
        QList<int> seen;
        QTimer probe;
        probe.setInterval(0);
        // A zero-interval timer fires once per pass of the event loop and records the block count
        // at that moment.
        connect(&probe, &QTimer::timeout, this, [&] { seen << view->document()->blockCount(); });
        probe.start();
        QTRY_COMPARE(view->document()->blockCount(), total);
        probe.stop();
        // An empty document has one block, so a sample above 1 and below total was taken with the
        // batch partly in.
        const bool between = std::any_of(seen.cbegin(), seen.cend(), [total](int n) { return n > 1 && n < total; });
        QVERIFY2(between, "the whole batch went in within one pass of the event loop");
        delete view;
    }

    void linesWaitingWhenTheViewGoesReachStderr()
    {
        const ChildResult r = runChildProcess(QStringLiteral("pending-at-destroy"));
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.err.contains(QStringLiteral("waiting for its batch")), qPrintable(r.err));
    }

    void viewFollowsNewLinesWhileAtTheBottom()
    {
        auto *view = createAppLogView(nullptr);
        view->resize(600, 400);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QScrollBar *bar = view->verticalScrollBar();
        // Each call logs, forces the pending batch into the view, then runs events so the scroll
        // bar takes the new range.
        auto addLines = [](int from, int count) {
            for (int i = from; i < from + count; ++i)
                qDebug("line %d", i);
            flushAppLog();
            QCoreApplication::processEvents();
        };
        addLines(0, 300);
        // 300 lines overflow 400 pixels, so the bar has a range to sit at the bottom of.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        // Made shorter while at the bottom: it still follows.
        view->resize(600, 150);
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), bar->maximum());
        addLines(300, 50);
        QCOMPARE(bar->value(), bar->maximum());
        // And taller again.
        view->resize(600, 500);
        QCoreApplication::processEvents();
        addLines(350, 50);
        QCOMPARE(bar->value(), bar->maximum());

        // Scrolled up by the user: new lines leave the view where it is.
        bar->setValue(10);
        addLines(400, 50);
        // Scrolled up, appending leaves the value at 10.
        QCOMPARE(bar->value(), 10);
        view->resize(600, 200);
        QCoreApplication::processEvents();
        // Resizing while scrolled up also leaves the value at 10.
        QCOMPARE(bar->value(), 10);
        // Back at the bottom: following again.
        bar->setValue(bar->maximum());
        addLines(450, 50);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(view->toPlainText().endsWith(QStringLiteral("line 499")));
        delete view;
    }

    void viewKeepsABoundedAmountOfText()
    {
        // Hex dumps of every packet: the oldest lines go by size, whole, newest kept.
        auto *view = createAppLogView(nullptr);
        const QString dump(4000, QLatin1Char('a'));
        // count = appLogMaxCharacters / 4000 + 200 lines of over 4000 characters each, about 200
        // lines more than the character cap can hold.
        const int count = appLogMaxCharacters / 4000 + 200;
        for (int i = 0; i < count; ++i)
            qDebug("dump %d %s", i, qPrintable(dump));
        flushAppLog();
        QVERIFY(view->document()->characterCount() <= appLogMaxCharacters);
        QVERIFY(view->document()->blockCount() < count);
        // The newest line stays whole, with its full 4000-character dump.
        QVERIFY(view->toPlainText().endsWith(QStringLiteral("dump %1 ").arg(count - 1) + dump));
        // The first block is still a complete line with its " - dump " part, so trimming removed
        // whole lines, not part of one.
        QVERIFY(view->document()->firstBlock().text().contains(QStringLiteral(" - dump ")));
        delete view;
    }

    void viewKeepsABoundedNumberOfLines()
    {
        auto *view = createAppLogView(nullptr);
        // The line cap is the widget's own maximumBlockCount.
        QCOMPARE(view->maximumBlockCount(), appLogMaxLines);
        for (int i = 0; i < appLogMaxLines + 25; ++i)
            qDebug("telemetry %d", i);
        QTRY_COMPARE(view->document()->blockCount(), appLogMaxLines);
        // 25 extra lines push out telemetry 0 to 24; the newest is number appLogMaxLines + 24.
        QVERIFY(view->toPlainText().endsWith(QStringLiteral("telemetry %1").arg(appLogMaxLines + 24)));
        // The trailing newline rules out a match on 240, and the word before the number rules out
        // 124.
        QVERIFY(!view->toPlainText().contains(QStringLiteral("telemetry 24\n")));
        delete view;
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Pattern and handler are set before the mode check, so child runs and test runs write the
    // same line format.
    qSetMessagePattern(QString::fromLatin1(appMessagePattern));
    qInstallMessageHandler(appMessageHandler);
    const QByteArray mode = qgetenv("VYR_APPLOG_CHILD");
    if (!mode.isEmpty())
        return runChild(mode);
    TstAppLog test;
    // With no child mode set, the normal test run.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applog.moc"
