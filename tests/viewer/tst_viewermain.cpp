#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program itself: its first argument is opened in a plot tab unless it is one of
// the updater's own options. A path that names no readable log still opens a tab, whose
// view reports the unreadable file on the debug output.
class TestViewerMain : public QObject
{
    Q_OBJECT

    static QString program() { return qEnvironmentVariable("VYR_BINARY_DIR") + "/viewer/VyrScope"; }

    // Runs the program until `marker` shows on its error output or `ms` have passed.
    static QByteArray run(const QStringList &arguments, const QByteArray &marker, int ms)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(program(), arguments);
        if (!p.waitForStarted(10000))
            return "not started";
        QByteArray err;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms && !err.contains(marker) && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            err += p.readAllStandardError();
        }
        const bool stillRunning = p.state() == QProcess::Running;
        p.kill();
        p.waitForFinished(5000);
        err += p.readAllStandardError();
        if (!stillRunning)
            err += "\nEXITED EARLY";
        return err;
    }

private slots:
    void opensTheFirstArgument()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("race.vyrlog");
        const QByteArray err = run({missing, "/ignored/second.vyrlog"}, "Cannot read log file", 20000);
        QVERIFY2(err.contains("Cannot read log file \"" + missing.toUtf8() + "\""), err.constData());
        QVERIFY(!err.contains("second.vyrlog"));
        QVERIFY(!err.contains("EXITED EARLY"));
    }

    void updaterOptionsAreNotOpened()
    {
        const QByteArray err = run({"--vyr-update-restarted"}, "Cannot read log file", 4000);
        QVERIFY2(!err.contains("Cannot read log file"), err.constData());
        QVERIFY2(!err.contains("EXITED EARLY"), err.constData());
    }
};

QTEST_GUILESS_MAIN(TestViewerMain)
#include "tst_viewermain.moc"
