// The simulator launcher itself: it comes up, answers, and never leaves a
// process behind, whether it is stopped, killed, or orphaned.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

// The interpreter defaults to /usr/bin/python3 unless VYR_SIM_PYTHON names another.
QString python() { return qEnvironmentVariable("VYR_SIM_PYTHON", "/usr/bin/python3"); }
QString launcher() { return qEnvironmentVariable("VYR_SOURCE_DIR") + "/tools/sim/vyrsim.py"; }

// Live (not zombie) children of a process, from /proc.
QList<qint64> liveChildren(qint64 parent)
{
    // Scans every numeric /proc entry and keeps those whose parent pid equals the one given and
    // whose state is not Z (zombie), so children that exited but were not yet reaped are not
    // counted.
    QList<qint64> out;
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &e : entries) {
        bool ok = false;
        const qint64 pid = e.toLongLong(&ok);
        if (!ok)
            continue;
        QFile stat("/proc/" + e + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The command name in parentheses may itself hold spaces or ')', so the split starts two
        // bytes past the last ')'; fields[0] is then the state letter and fields[1] the parent
        // pid.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] != "Z" && fields[1].toLongLong() == parent)
            out << pid;
    }
    return out;
}

// A pid with no readable /proc entry counts as dead, and so does one that is still a zombie.
bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

} // namespace

class tst_Simulator : public QObject
{
    Q_OBJECT

private slots:
    void startsAndStopsOnSigterm();
    void childrenDieWithAKilledLauncher();
    void detachedInstanceFollowsItsWatchedProcess();

private:
    // Runs the launcher in the foreground with two limiters and fills children with its live
    // children once it reports ready.
    bool startForeground(QProcess &proc, const QString &dir, QList<qint64> *children);
};

bool tst_Simulator::startForeground(QProcess &proc, const QString &dir, QList<qint64> *children)
{
    proc.setProcessChannelMode(QProcess::ForwardedChannels);
    proc.start(python(), {launcher(), "--dir", dir, "--limiters", "2", "--fsr", "1"});
    if (!proc.waitForStarted())
        return false;
    // Waits up to 30 s for either the ready file or the launcher to stop running; the second
    // exists check tells an early exit apart from a ready launcher, and both end as false.
    if (!QTest::qWaitFor([&] { return QFile::exists(dir + "/ready") || proc.state() != QProcess::Running; }, 30000)
        || !QFile::exists(dir + "/ready"))
        return false;
    *children = liveChildren(proc.processId());
    return true;
}

void tst_Simulator::startsAndStopsOnSigterm()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess proc;
    QList<qint64> children;
    QVERIFY(startForeground(proc, dir.path(), &children));
    QCOMPARE(children.size(), 2); // the bus and the simulated BlueZ

    QFile address(dir.path() + "/bus-address");
    QVERIFY(address.open(QIODevice::ReadOnly));
    // The bus-address file must hold a unix:path address naming the socket inside the test
    // directory.
    QCOMPARE(address.readAll().trimmed(), ("unix:path=" + dir.path() + "/system_bus_socket").toUtf8());
    QVERIFY(QFile::exists(dir.path() + "/system_bus_socket"));

    ::kill(pid_t(proc.processId()), SIGTERM);
    // A clean SIGTERM exit must give code 0, remove the ready file and the socket, and end both
    // children.
    QVERIFY(proc.waitForFinished(15000));
    QCOMPARE(proc.exitCode(), 0);
    for (qint64 child : children)
        QTRY_VERIFY(!alive(child));
    QVERIFY(!QFile::exists(dir.path() + "/ready"));
    QVERIFY(!QFile::exists(dir.path() + "/system_bus_socket"));
}

void tst_Simulator::childrenDieWithAKilledLauncher()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess proc;
    QList<qint64> children;
    QVERIFY(startForeground(proc, dir.path(), &children));
    QCOMPARE(children.size(), 2);
    // The launcher gets no chance to run any handler here, yet the children must still be gone
    // within 10 s.
    proc.kill(); // SIGKILL: no chance to clean up
    QVERIFY(proc.waitForFinished(5000));
    for (qint64 child : children)
        QTRY_VERIFY_WITH_TIMEOUT(!alive(child), 10000);
}

void tst_Simulator::detachedInstanceFollowsItsWatchedProcess()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess watched;
    // sleep stands as the process the detached instance watches; 120 s outlives the test.
    watched.start("sleep", {"120"});
    QVERIFY(watched.waitForStarted());

    QProcess detach;
    detach.setProcessChannelMode(QProcess::ForwardedChannels);
    detach.start(python(), {launcher(), "--dir", dir.path(), "--limiters", "0", "--fsr", "1", "--detach",
                            "--watch-pid", QString::number(watched.processId())});
    // With --detach the launcher process itself exits with 0 once the instance is ready, so
    // finishing is the ready signal.
    QVERIFY(detach.waitForFinished(45000));
    QCOMPARE(detach.exitCode(), 0);
    QVERIFY(QFile::exists(dir.path() + "/ready"));

    QFile pidFile(dir.path() + "/pid");
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 instance = pidFile.readAll().trimmed().toLongLong();
    QVERIFY(instance > 0);
    QVERIFY(alive(instance));
    const QList<qint64> children = liveChildren(instance);
    // Even with zero limiters the instance has two children, the bus and the simulated BlueZ.
    QCOMPARE(children.size(), 2);

    // Killing the watched process alone must bring down the instance and then its children.
    watched.kill();
    QVERIFY(watched.waitForFinished(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!alive(instance), 10000);
    for (qint64 child : children)
        QTRY_VERIFY_WITH_TIMEOUT(!alive(child), 10000);

    // Stopping an instance that is already gone is fine.
    QCOMPARE(QProcess::execute(python(), {launcher(), "--dir", dir.path(), "--stop"}), 0);
}

// A core application without a GUI gives the event loop that qWaitFor and the QTRY macros poll on.
QTEST_GUILESS_MAIN(tst_Simulator)
#include "tst_simulator.moc"
