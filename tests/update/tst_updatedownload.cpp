/*
 * Drives the update dialog's download step from start to finish. Each test serves a newer build
 * from the fixture's mirror and gets it on offer, picks a behaviour for the updater tool with
 * setFakeToolMode, and clicks Download. It then checks the status text, the button states, the
 * lock file, the download folder and the side files the tool writes next to fakeToolState(). The
 * shared UpdateFixture is set up before every test and torn down after it. initTestCase fixes the
 * application names, which place QSettings and the cache folder, and sets an environment that
 * looks like a running AppImage mount, so the tests can check what the tool inherits.
 */
#include "updatefixture.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QStandardPaths>

#include <csignal>
#include <sys/types.h>

using namespace UpdateTestKit;

namespace {

// A shell script header plus 200000 filler bytes and a newline: 22 + 200000 + 1 = 200023 bytes,
// large enough that the download takes several size-watch ticks.
const QByteArray newBytes = QByteArray("#!/bin/sh\n# new build\n") + QByteArray(200000, 'n') + '\n';

// Gone, or a zombie nobody has reaped yet: either way it no longer runs.
bool processGone(qint64 pid)
{
    // kill with signal 0 only probes the process; a non-zero result means it no longer exists, or
    // cannot be signalled.
    if (::kill(pid_t(pid), 0) != 0)
        return true;
    // The state letter follows the command name in parentheses, and the name may itself contain
    // ')', so the search takes the last one. For "1234 (sh) Z 1 ..." the ')' sits at index 8 and
    // the state is the character at 10. An unreadable or empty stat has no ')', and that counts as
    // gone.
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    return close < 0 || stat.mid(close + 2, 1) == "Z";
}

} // namespace

class TestUpdateDownload : public QObject
{
    Q_OBJECT

    UpdateFixture f;

    // The newer build is on offer after a check that succeeded on the second mirror; the
    // dialog is closed. An interactive check ("Check now") brings the dialog up on failures.
    UpdateDialog *prepared(const QString &toolMode, bool interactive = false)
    {
        f.serve(newBytes);
        UpdateDialog *d = f.make();
        const bool offered = interactive ? f.offer() : f.offerQuietly();
        setFakeToolMode(toolMode, f.source);
        return offered ? d : nullptr;
    }

    // The tool records what it saw in files named by fakeToolState() plus a suffix (.args, .cwd,
    // .env, .child, .pid, .fill). The tests read them back through this.
    QString toolFile(const char *suffix) const { return fakeToolState() + QLatin1String(suffix); }

private Q_SLOTS:
    // The organization and application names decide where QSettings and
    // QStandardPaths::CacheLocation point. The variables mimic a process running from an AppImage
    // mount, so the tests can check that the tool's environment drops them.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrTune");
        qputenv("APPDIR", "/tmp/.mount_vyr");
        qputenv("ARGV0", "VyrTune.AppImage");
        qputenv("LD_LIBRARY_PATH", "/tmp/.mount_vyr/usr/lib");
        qputenv("QT_VYR_PROBE", "1");
        qputenv("VYR_KEEP_ME", "kept");
        // The mount's bin folder is put in front of PATH. The tool's environment must still have a
        // PATH (checked at 105) but without any mount path in it (checked at 104).
        qputenv("PATH", "/tmp/.mount_vyr/usr/bin:" + qgetenv("PATH"));
        qputenv("XDG_CONFIG_DIRS", "/tmp/.mount_vyr/etc/xdg");
    }

    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void downloadGivesAVerifiedCandidate()
    {
        UpdateDialog *d = prepared("ok");
        QVERIFY(d);
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        d->download->click();
        // Right after the click the operation is already busy, all buttons are off and the lock
        // file exists, before any event loop has run.
        QVERIFY(f.busy());
        QCOMPARE(d->status->text(), QStringLiteral("Preparing download..."));
        // isVisible is false while the dialog itself is hidden, so this accepts either state. The
        // next line checks the bar's own hidden flag, which does not depend on the parent.
        QVERIFY(d->progress->isVisible() || !d->dialog->isVisible());
        QVERIFY(!d->progress->isHidden());
        // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a percentage.
        QCOMPARE(d->progress->minimum(), 0);
        QCOMPARE(d->progress->maximum(), 0);
        QCOMPARE(::buttonStates(d), QStringLiteral("000"));
        QVERIFY(QFile::exists(f.lockPath()));

        // Waits up to 20 s for the whole download and verification; by then the lock file must be
        // gone again.
        QTRY_COMPARE_WITH_TIMEOUT(d->status->text(), QStringLiteral("The update is ready. Restart to install it."), 20000);
        QCOMPARE(::buttonStates(d), QStringLiteral("101"));
        QVERIFY(d->progress->isHidden());
        QVERIFY(!QFile::exists(f.lockPath()));

        // The tool: exact arguments, the download folder, a cleaned environment.
        const QString candidate = candidatePath();
        QVERIFY(!candidate.isEmpty());
        QCOMPARE(readFile(candidate), newBytes);
        const QString folder = QFileInfo(candidate).path();
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QVERIFY2(folder.startsWith(cache + "/update-"), qPrintable(folder));
        // The tool writes one argument per line; empty lines are dropped before comparing.
        const QStringList args = QString::fromUtf8(readFile(toolFile(".args"))).split('\n', Qt::SkipEmptyParts);
        // The update info is "zsync|", the mirror's files URL, the SHA-256 hex of the new bytes,
        // and ".AppImage.zsync". The last argument is the candidate path itself.
        QCOMPARE(args, QStringList({"--appimage-extract-and-run", "--overwrite", "--update-info",
                                    "zsync|" + f.mirror->url("/updates/linux/limiter/files/").toString()
                                        + sha256Hex(newBytes) + ".AppImage.zsync",
                                    candidate}));
        // Compared canonically so that a cache path reached through a symbolic link still matches
        // the tool's working directory.
        QCOMPARE(QString::fromUtf8(readFile(toolFile(".cwd"))).trimmed(), QDir(folder).canonicalPath());
        const QString env = QString::fromUtf8(readFile(toolFile(".env")));
        // Each name is matched at the start of the dump or right after a newline, so a longer name
        // such as "XAPPDIR=" does not count as the removed "APPDIR=".
        for (const char *gone : {"APPIMAGE=", "APPDIR=", "ARGV0=", "LD_LIBRARY_PATH=", "QT_VYR_PROBE=", "QT_QPA_PLATFORM="})
            QVERIFY2(!env.startsWith(QLatin1String(gone)) && !env.contains('\n' + QLatin1String(gone)), gone);
        // The newlines on both sides make this an exact line match for a variable that must pass
        // through unchanged.
        QVERIFY(env.contains("\nVYR_KEEP_ME=kept\n"));
        QVERIFY2(!env.contains("/tmp/.mount_vyr"), qPrintable(env));
        QVERIFY(env.contains("\nPATH=/"));
        // The tool unpacks itself under TMPDIR: the private download folder, not a shared one.
        QVERIFY2(env.split('\n').contains("TMPDIR=" + folder), qPrintable(env));
        // The mask 0x0077 keeps the group and other bits, so the download folder must give no
        // access to anyone but its owner.
        QCOMPARE(QFileInfo(folder).permissions() & QFileDevice::Permissions(0x0077),
                 QFileDevice::Permissions());

        // An automatic run announces a verified build once.
        QCOMPARE(QSettings().value("AppImageUpdate/readyBuild").toLongLong(), UpdateFixture::ownBuild + 1);
        QVERIFY(d->dialog->isVisible());
    }

    // With readyBuild already set to the offered build, an automatic download stays silent. A
    // "Check now" download shows the dialog anyway.
    void readyNoticeOncePerBuild_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<bool>("shown");
        QTest::newRow("automatic, same build noticed before") << false << false;
        QTest::newRow("after check now") << true << true;
    }

    void readyNoticeOncePerBuild()
    {
        QFETCH(bool, interactive);
        QFETCH(bool, shown);
        // Pretends the ready notice for this build was already shown in an earlier run.
        QSettings().setValue("AppImageUpdate/readyBuild", UpdateFixture::ownBuild + 1);
        UpdateDialog *d = prepared("ok", interactive);
        QVERIFY(d);
        d->download->click();
        QTRY_VERIFY_WITH_TIMEOUT(d->install->isEnabled(), 20000);
        QCOMPARE(d->dialog->isVisible(), shown);
        // The stored build is left as it was in both rows.
        QCOMPARE(QSettings().value("AppImageUpdate/readyBuild").toLongLong(), UpdateFixture::ownBuild + 1);
    }

    // Both the "short" and "nothing" rows end as a verification failure, because the candidate's
    // bytes do not hash to the signed digest.
    void failures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("status");
        const QString interrupted = "Update failed: The download was interrupted. You can retry later.";
        QTest::newRow("tool exits with 1") << "fail" << interrupted;
        QTest::newRow("tool crashes") << "crash" << interrupted;
        QTest::newRow("tool leaves the candidate one byte short")
            << "short" << "Update failed: Downloaded AppImage failed SHA-256 verification";
        QTest::newRow("tool leaves the old copy")
            << "nothing" << "Update failed: Downloaded AppImage failed SHA-256 verification";
        QTest::newRow("running AppImage gone") << "no appimage" << "Update failed: Cannot create a temporary AppImage copy";
    }

    void failures()
    {
        QFETCH(QString, mode);
        QFETCH(QString, status);
        UpdateDialog *d = prepared(mode, true);
        QVERIFY(d);
        // The running AppImage disappears after the offer but before the download, so the
        // temporary copy cannot be made.
        if (mode == "no appimage")
            QVERIFY(QFile::remove(f.appImage));
        d->download->click();
        QVERIFY(f.waitIdle(20000));
        QCOMPARE(d->status->text(), status);
        // Nothing to install; the build stays on offer for another try.
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        QVERIFY(d->progress->isHidden());
        QVERIFY(!QFile::exists(f.lockPath()));
        QVERIFY(d->dialog->isVisible());
    }

    // The first two rows must be cut by the size limit. The third row writes the new file and a
    // control file beside the old copy and must still succeed within the limit.
    void downloadIsBoundedBySignedSize_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("cut");
        QTest::newRow("mirror sends without end") << "endless" << true;
        QTest::newRow("tool sets out a file larger than signed") << "preallocate" << true;
        QTest::newRow("new file and control file beside the old copy, tool unpacked under TMPDIR") << "zsync" << false;
    }

    void downloadIsBoundedBySignedSize()
    {
        QFETCH(QString, mode);
        QFETCH(bool, cut);
        UpdateDialog *d = prepared(mode, true);
        QVERIFY(d);
        // The 20 s bound below relies on the default 250 ms size watch catching the overrun long
        // before the 30-minute watchdog.
        QCOMPARE(f.controller->timings().sizeWatchMs, 250);
        QElapsedTimer timer;
        timer.start();
        d->download->click();
        QVERIFY(f.waitIdle(30000));
        if (!cut) {
            QCOMPARE(d->status->text(), QStringLiteral("The update is ready. Restart to install it."));
            QCOMPARE(readFile(candidatePath()), newBytes);
            return;
        }
        // Cut well before the watchdog, and the tool and what it started are ended.
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(d->status->text(), QStringLiteral("Update failed: Downloaded AppImage failed SHA-256 verification"));
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        QVERIFY(!QFile::exists(f.lockPath()));
        QVERIFY(d->dialog->isVisible());
        // The tool writes the pid of a process it started. That child must end as well, not just
        // the tool.
        const qint64 child = readFile(toolFile(".child")).trimmed().toLongLong();
        QVERIFY(child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 5000);
        // Nothing goes on writing into the cache folder.
        const QString part = candidatePath() + ".part";
        const qint64 size = QFileInfo(part).size();
        QTest::qWait(300); // fixed: the file must not grow in this time
        QCOMPARE(QFileInfo(part).size(), size);
    }

    // What the download folder may hold while the tool runs: the copy of the running
    // AppImage, the signed size of new bytes, and a zsync control file of 64 KiB plus 1/64
    // of the image. One byte more and the tool is stopped.
    void downloadLimitIsExact_data()
    {
        QTest::addColumn<qint64>("over");
        QTest::newRow("exactly the limit") << qint64(0);
        QTest::newRow("the limit and one byte") << qint64(1);
    }

    void downloadLimitIsExact()
    {
        QFETCH(qint64, over);
        UpdateDialog *d = prepared("fill");
        QVERIFY(d);
        // For the new bytes used here the limit is the AppImage size + 268684.
        const qint64 limit = QFileInfo(f.appImage).size() + newBytes.size() + 65536 + newBytes.size() / 64;
        // The "fill" tool mode grows the folder to the size written in the .fill file.
        QVERIFY(writeFile(toolFile(".fill"), QByteArray::number(limit + over)));
        d->download->click();
        QVERIFY(f.waitIdle(30000));
        if (over == 0) {
            QCOMPARE(d->status->text(), QStringLiteral("The update is ready. Restart to install it."));
            QCOMPARE(readFile(candidatePath()), newBytes);
        } else {
            QCOMPARE(d->status->text(), QStringLiteral("Update failed: Downloaded AppImage failed SHA-256 verification"));
            QVERIFY(!d->install->isEnabled());
            // Stopped while it waited, before it could put the new file in place.
            QVERIFY(!QFile::exists(candidatePath() + ".zs-old"));
        }
    }

    void toolThatCannotStart()
    {
        UpdateDialog *d = prepared("ok");
        QVERIFY(d);
        // The tool's executable is removed after the check, so starting the process fails.
        QVERIFY(QFile::remove(updaterToolPath())); // gone since the start
        d->download->click();
        QVERIFY(f.waitIdle(20000));
        // The reason must be non-empty and must differ from the "interrupted" text used when a
        // running tool fails.
        QVERIFY(d->status->text().startsWith("Update failed: "));
        QVERIFY(d->status->text().size() > QString("Update failed: ").size());
        QVERIFY(!d->status->text().contains("interrupted"));
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        QVERIFY(!QFile::exists(f.lockPath()));
    }

    void watchdogStopsTheToolAndWhatItStarted()
    {
        UpdateDialog *d = prepared("hang");
        QVERIFY(d);
        // Timings are copied, shortened and set back before the click, so only this download uses
        // the 5 s watchdog.
        UpdateController::Timings timings = f.controller->timings();
        QCOMPARE(timings.watchdogMs, 1800000);
        // Thirty minutes, shortened.
        timings.watchdogMs = 5000;
        f.controller->setTimings(timings);
        QElapsedTimer timer;
        timer.start();
        d->download->click();
        QTRY_COMPARE_WITH_TIMEOUT(d->status->text(), QStringLiteral("Downloading update (1 of 1)..."), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(toolFile(".child")), 20000);
        const qint64 child = readFile(toolFile(".child")).trimmed().toLongLong();
        QVERIFY(child > 0);
        // The child must still be running while the download is under way; otherwise the later
        // check would prove nothing.
        QVERIFY(!processGone(child));
        QVERIFY(f.waitIdle(20000));
        // Ended by the watchdog, not earlier.
        QVERIFY2(timer.elapsed() >= timings.watchdogMs * 9 / 10, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(d->status->text(), QStringLiteral("Update failed: The download was interrupted. You can retry later."));
        QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 5000);
    }

    void closingStopsTheToolWithinASecond()
    {
        UpdateDialog *d = prepared("hang");
        QVERIFY(d);
        d->download->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(toolFile(".child")), 20000);
        const qint64 child = readFile(toolFile(".child")).trimmed().toLongLong();
        const qint64 tool = readFile(toolFile(".pid")).trimmed().toLongLong();
        QVERIFY(child > 0 && tool > 0);
        QElapsedTimer timer;
        timer.start();
        // Deleting the window must not block. The 1500 ms bound covers stopping the tool, and the
        // child is then given up to 5 s to be reaped.
        delete f.window;
        f.window = nullptr;
        QVERIFY2(timer.elapsed() < 1500, qPrintable(QString::number(timer.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 5000);
        QVERIFY(processGone(tool));
    }

    // Serving the program's own build number means the check finds nothing newer.
    void downloadNeedsANewerBuildAndNoRunningOperation()
    {
        // The same build: nothing to download, even with automatic downloads on.
        f.serve(newBytes, UpdateFixture::ownBuild);
        UpdateDialog *d = f.make();
        d->check->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(d->status->text(), QStringLiteral("You have the latest version."));
        QCOMPARE(::buttonStates(d), QStringLiteral("100"));
        // With nothing on offer, Download starts nothing: no busy state, no folder and no tool
        // run.
        d->download->click();
        QVERIFY(!f.busy());
        QVERIFY(downloadFolders().isEmpty());
        QVERIFY(!QFile::exists(toolFile(".args")));

        // A newer build, but a check is running (the mirror does not answer yet).
        f.serve(newBytes);
        d = f.remake();
        QVERIFY(f.offer());
        // After the offer the metadata route stalls, so the next check stays busy and holds the
        // dialog there.
        f.mirror->setRoute(UpdateFixture::metadataPath, VyrTest::Route::stalled());
        d->check->click();
        QVERIFY(f.busy());
        QCOMPARE(::buttonStates(d), QStringLiteral("000"));
        // A click while the check runs leaves its status in place and creates no download folder.
        d->download->click();
        QCOMPARE(d->status->text(), QStringLiteral("Checking for updates..."));
        QVERIFY(downloadFolders().isEmpty());
    }

    // Two downloads in a row must leave exactly one folder, the new one, with the first folder
    // removed.
    void aNewDownloadReplacesTheOldFolder()
    {
        f.serve(newBytes);
        f.make();
        QVERIFY(f.downloadReady());
        const QString first = QFileInfo(candidatePath()).path();
        QVERIFY(!first.isEmpty());
        // "Check now" again downloads again, into a new folder.
        QVERIFY(f.downloadReady());
        const QStringList folders = downloadFolders();
        QCOMPARE(folders.size(), 1);
        QVERIFY(folders.first() != first);
        QVERIFY(!QFileInfo::exists(first));
        QCOMPARE(readFile(candidatePath()), newBytes);
    }
};

QTEST_MAIN(TestUpdateDownload)
#include "tst_updatedownload.moc"
