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

const QByteArray newBytes = QByteArray("#!/bin/sh\n# new build\n") + QByteArray(200000, 'n') + '\n';

// Gone, or a zombie nobody has reaped yet: either way it no longer runs.
bool processGone(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0)
        return true;
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    return close < 0 || stat.mid(close + 2, 1) == "Z";
}

} // namespace

class TestUpdateDownload : public QObject
{
    Q_OBJECT

    UpdateFixture f;
    QString source;

    UpdateController::Impl *prepared(const QString &toolMode)
    {
        UpdateController::Impl *d = f.make();
        setFakeToolMode(toolMode, source);
        d->metadata = UpdateFixture::newer(newBytes, QDateTime::currentSecsSinceEpoch() + 3600);
        d->mirrorIndex = 1; // the check succeeded on the second mirror
        d->finish();
        return d;
    }

    QString toolFile(const char *suffix) const { return fakeToolState() + QLatin1String(suffix); }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrTune");
        qputenv("APPDIR", "/tmp/.mount_vyr");
        qputenv("ARGV0", "VyrTune.AppImage");
        qputenv("LD_LIBRARY_PATH", "/tmp/.mount_vyr/usr/lib");
        qputenv("QT_VYR_PROBE", "1");
        qputenv("VYR_KEEP_ME", "kept");
        qputenv("PATH", "/tmp/.mount_vyr/usr/bin:" + qgetenv("PATH"));
        qputenv("XDG_CONFIG_DIRS", "/tmp/.mount_vyr/etc/xdg");
    }

    void init()
    {
        f.setUp();
        QSettings().setValue("AppImageUpdate/updateMirror", "https://mirror.invalid:8443/");
        source = f.dir->filePath("new-build.AppImage");
        QVERIFY(writeFile(source, newBytes));
    }
    void cleanup() { f.tearDown(); }

    void downloadGivesAVerifiedCandidate()
    {
        UpdateController::Impl *d = prepared("ok");
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        d->download->click();
        QVERIFY(d->busy);
        QCOMPARE(d->status->text(), QStringLiteral("Preparing download..."));
        QVERIFY(d->progress->isVisible() || !d->dialog->isVisible());
        QVERIFY(!d->progress->isHidden());
        QCOMPARE(d->progress->minimum(), 0);
        QCOMPARE(d->progress->maximum(), 0);
        QCOMPARE(::buttonStates(d), QStringLiteral("000"));
        QVERIFY(QFile::exists(f.lockPath()));

        QTRY_COMPARE_WITH_TIMEOUT(d->status->text(), QStringLiteral("The update is ready. Restart to install it."), 20000);
        QVERIFY(d->ready);
        QCOMPARE(::buttonStates(d), QStringLiteral("101"));
        QVERIFY(d->progress->isHidden());
        QVERIFY(!QFile::exists(f.lockPath()));

        // The tool: exact arguments, the download folder, a cleaned environment.
        const QString candidate = d->tempDir->filePath("candidate.AppImage");
        QCOMPARE(readFile(candidate), newBytes);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QVERIFY2(d->tempDir->path().startsWith(cache + "/update-"), qPrintable(d->tempDir->path()));
        const QStringList args = QString::fromUtf8(readFile(toolFile(".args"))).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(args, QStringList({"--appimage-extract-and-run", "--overwrite", "--update-info",
                                    "zsync|https://mirror.invalid:8443/updates/linux/limiter/" + d->metadata.zsync,
                                    candidate}));
        QCOMPARE(QString::fromUtf8(readFile(toolFile(".cwd"))).trimmed(), QDir(d->tempDir->path()).canonicalPath());
        const QString env = QString::fromUtf8(readFile(toolFile(".env")));
        for (const char *gone : {"APPIMAGE=", "APPDIR=", "ARGV0=", "LD_LIBRARY_PATH=", "QT_VYR_PROBE=", "QT_QPA_PLATFORM="})
            QVERIFY2(!env.startsWith(QLatin1String(gone)) && !env.contains('\n' + QLatin1String(gone)), gone);
        QVERIFY(env.contains("\nVYR_KEEP_ME=kept\n"));
        QVERIFY2(!env.contains("/tmp/.mount_vyr"), qPrintable(env));
        QVERIFY(env.contains("\nPATH=/"));
        // The tool unpacks itself under TMPDIR: the private download folder, not a shared one.
        QVERIFY2(env.split('\n').contains("TMPDIR=" + d->tempDir->path()), qPrintable(env));
        QCOMPARE(QFileInfo(d->tempDir->path()).permissions() & QFileDevice::Permissions(0x0077),
                 QFileDevice::Permissions());

        // An automatic run announces a verified build once.
        QCOMPARE(QSettings().value("AppImageUpdate/readyBuild").toLongLong(), UpdateFixture::ownBuild + 1);
        QVERIFY(d->dialog->isVisible());
    }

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
        QSettings().setValue("AppImageUpdate/readyBuild", UpdateFixture::ownBuild + 1);
        UpdateController::Impl *d = prepared("ok");
        d->interactive = interactive;
        d->download->click();
        QTRY_VERIFY_WITH_TIMEOUT(d->ready, 20000);
        QCOMPARE(d->dialog->isVisible(), shown);
        QCOMPARE(QSettings().value("AppImageUpdate/readyBuild").toLongLong(), UpdateFixture::ownBuild + 1);
    }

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
        UpdateController::Impl *d = prepared(mode);
        if (mode == "no appimage")
            QVERIFY(QFile::remove(f.appImage));
        d->interactive = true;
        d->download->click();
        QTRY_VERIFY_WITH_TIMEOUT(!d->busy, 20000);
        QCOMPARE(d->status->text(), status);
        QVERIFY(!d->ready);
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        QVERIFY(d->progress->isHidden());
        QVERIFY(!QFile::exists(f.lockPath()));
        QCOMPARE(d->metadata.build, UpdateFixture::ownBuild + 1);
        QVERIFY(d->dialog->isVisible());
    }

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
        UpdateController::Impl *d = prepared(mode);
        QCOMPARE(d->sizeWatchInterval, 250);
        d->interactive = true;
        QElapsedTimer timer;
        timer.start();
        d->download->click();
        QTRY_VERIFY_WITH_TIMEOUT(!d->busy, 30000);
        if (!cut) {
            QCOMPARE(d->status->text(), QStringLiteral("The update is ready. Restart to install it."));
            QCOMPARE(readFile(d->candidatePath()), newBytes);
            return;
        }
        // Cut well before the watchdog, and the tool and what it started are ended.
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(d->status->text(), QStringLiteral("Update failed: Downloaded AppImage failed SHA-256 verification"));
        QVERIFY(!d->ready);
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        QVERIFY(!QFile::exists(f.lockPath()));
        QVERIFY(d->dialog->isVisible());
        const qint64 child = readFile(toolFile(".child")).trimmed().toLongLong();
        QVERIFY(child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 5000);
        // Nothing goes on writing into the cache folder.
        const QString part = d->candidatePath() + ".part";
        const qint64 size = QFileInfo(part).size();
        QTest::qWait(300);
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
        UpdateController::Impl *d = prepared("fill");
        const qint64 limit = QFileInfo(f.appImage).size() + newBytes.size() + 65536 + newBytes.size() / 64;
        QVERIFY(writeFile(toolFile(".fill"), QByteArray::number(limit + over)));
        d->download->click();
        QTRY_VERIFY_WITH_TIMEOUT(!d->busy, 30000);
        if (over == 0) {
            QCOMPARE(d->status->text(), QStringLiteral("The update is ready. Restart to install it."));
            QCOMPARE(readFile(d->candidatePath()), newBytes);
        } else {
            QCOMPARE(d->status->text(), QStringLiteral("Update failed: Downloaded AppImage failed SHA-256 verification"));
            QVERIFY(!d->ready);
            // Stopped while it waited, before it could put the new file in place.
            QVERIFY(!QFile::exists(d->candidatePath() + ".zs-old"));
        }
        QCOMPARE(d->downloadLimit, limit);
    }

    void toolThatCannotStart()
    {
        UpdateController::Impl *d = prepared("ok");
        d->updaterTool = f.dir->filePath("libexec/appimageupdatetool.AppImage"); // gone since the start
        d->download->click();
        QTRY_VERIFY_WITH_TIMEOUT(!d->busy, 20000);
        QVERIFY(d->status->text().startsWith("Update failed: "));
        QVERIFY(d->status->text().size() > QString("Update failed: ").size());
        QVERIFY(!d->status->text().contains("interrupted"));
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        QVERIFY(!QFile::exists(f.lockPath()));
    }

    void watchdogStopsTheToolAndWhatItStarted()
    {
        UpdateController::Impl *d = prepared("hang");
        QCOMPARE(d->watchdogInterval, 1800000);
        d->download->click();
        QTRY_COMPARE_WITH_TIMEOUT(d->status->text(), QStringLiteral("Downloading update (1 of 1)..."), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(toolFile(".child")), 20000);
        QVERIFY(d->watchdog.isActive());
        QCOMPARE(d->watchdog.interval(), 1800000);
        const qint64 child = readFile(toolFile(".child")).trimmed().toLongLong();
        QVERIFY(child > 0);
        QVERIFY(!processGone(child));
        d->watchdog.start(50); // thirty minutes later
        QTRY_VERIFY_WITH_TIMEOUT(!d->busy, 20000);
        QCOMPARE(d->status->text(), QStringLiteral("Update failed: The download was interrupted. You can retry later."));
        QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 5000);
    }

    void closingStopsTheToolWithinASecond()
    {
        UpdateController::Impl *d = prepared("hang");
        d->download->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(toolFile(".child")), 20000);
        const qint64 child = readFile(toolFile(".child")).trimmed().toLongLong();
        const qint64 tool = d->process.processId();
        QVERIFY(child > 0 && tool > 0);
        QElapsedTimer timer;
        timer.start();
        delete f.window;
        f.window = nullptr;
        QVERIFY2(timer.elapsed() < 1500, qPrintable(QString::number(timer.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 5000);
        QVERIFY(processGone(tool));
    }

    void downloadNeedsANewerBuildAndNoRunningOperation()
    {
        UpdateController::Impl *d = prepared("ok");
        d->metadata.build = UpdateFixture::ownBuild;
        d->startDownload();
        QVERIFY(!d->busy);
        QVERIFY(!d->tempDir);
        d->metadata.build = UpdateFixture::ownBuild + 1;
        QVERIFY(d->acquireLock());
        d->startDownload();
        QVERIFY(!d->tempDir);
    }

    void aNewDownloadReplacesTheOldFolder()
    {
        UpdateController::Impl *d = prepared("ok");
        d->download->click();
        QTRY_VERIFY_WITH_TIMEOUT(d->ready, 20000);
        const QString first = d->tempDir->path();
        d->ready = false;
        d->finish();
        d->download->click();
        QVERIFY(!d->ready);
        QTRY_VERIFY_WITH_TIMEOUT(d->ready, 20000);
        QVERIFY(d->tempDir->path() != first);
        QVERIFY(!QFileInfo::exists(first));
    }
};

QTEST_MAIN(TestUpdateDownload)
#include "tst_updatedownload.moc"
