/*
 * Tests the install step that follows a verified download. Clicking Install rechecks the running
 * AppImage, the metadata expiry and the candidate. replaceAppImage then writes a backup beside the
 * AppImage, named with 32 hex digits, copies the candidate into place with the old permissions,
 * and the new build is restarted. Each test starts from an AppImage holding oldBytes with owner
 * rwx and group rx. Some tests call replaceAppImage directly, race a second thread against the
 * copy to swap in a link or to alter the candidate, or run a helper process for a full restart and
 * for disk and folder failures in a private mount namespace. Every refusal must leave the old
 * bytes in place and no lock file.
 */
#include "updatefixture.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

using namespace UpdateTestKit;

namespace {

// Kept short so that it differs in size from any candidate used here.
const QByteArray oldBytes = "#!/bin/sh\n# old build\n";
const QByteArray newBytes = QByteArray("#!/bin/sh\n# new build\n") + QByteArray(100000, 'n') + '\n';
// The single message the dialog shows for every recheck refusal in recheckFailures.
const QString changedText =
    QStringLiteral("Update failed: The installed or downloaded AppImage has changed. Check for updates again.");
const QFileDevice::Permissions appPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ExeGroup;

// Ignores close events, so a test can run the install path while the main window stays open.
class RefusingWindow : public QWidget
{
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// Owner, group and other bits only; Qt adds the "user" bits of whoever asks.
QFileDevice::Permissions modeBits(const QString &path)
{
    // 0x7077 keeps the owner bits (0x7000) and the group and other bits (0x0077), leaving out Qt's
    // user bits, which depend on who is running the test.
    return QFileInfo(path).permissions() & QFileDevice::Permissions(0x7077);
}

QStringList backups(const QString &folder)
{
    // Backups are named after the AppImage with an infix and ".backup", so this finds every backup
    // left in the folder.
    return QDir(folder).entryList({QStringLiteral("VyrTune.AppImage.*.backup")}, QDir::Files);
}

} // namespace

class TestUpdateInstall : public QObject
{
    Q_OBJECT

    UpdateFixture f;

    // A verified candidate waits in the download folder after "Check now"; null when the
    // download did not get there.
    UpdateDialog *readyWith(const QByteArray &candidate,
                            qint64 expires = QDateTime::currentSecsSinceEpoch() + 3600)
    {
        f.serve(candidate, UpdateFixture::ownBuild + 1, expires);
        UpdateDialog *d = f.make();
        return f.downloadReady() ? d : nullptr;
    }

    QString dump(const HelperResult &r) const { return QString::fromUtf8(r.out + "\n--\n" + r.err); }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrTune");
    }
    void init()
    {
        f.setUp(oldBytes);
        // Gives the AppImage a known mode, so the tests can check that both the backup and the new
        // file keep it.
        QVERIFY(QFile::setPermissions(f.appImage, appPermissions));
    }
    void cleanup()
    {
        // Restored before teardown, so no test inherits a value changed by the install path.
        QApplication::setQuitOnLastWindowClosed(true);
        f.tearDown();
    }

    void predicateRefusal()
    {
        UpdateDialog *d = readyWith(newBytes);
        QVERIFY(d);
        f.mayInstall = false;
        QString title, text;
        // A zero-delay timer fires inside the modal box's own event loop, which the click below
        // starts. It records the box and accepts it. If no box appears, title and text stay empty
        // and the comparisons fail.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        d->install->click();
        QCOMPARE(title, QStringLiteral("Application updates"));
        QCOMPARE(text, QStringLiteral("Finish device operations and disconnect devices before updating the applications."));
        // Refusal leaves the dialog ready to install, with no lock, no backup and the old bytes
        // untouched.
        QCOMPARE(::buttonStates(d), QStringLiteral("101"));
        QCOMPARE(d->status->text(), QStringLiteral("The update is ready. Restart to install it."));
        QVERIFY(!QFile::exists(f.lockPath()));
        QCOMPARE(readFile(f.appImage), oldBytes);
        QVERIFY(backups(f.dir->path()).isEmpty());
    }

    void recheckFailures_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("AppImage touched, same size") << "touched";
        QTest::newRow("AppImage of another size") << "resized";
        QTest::newRow("AppImage now a symbolic link") << "symlink";
        QTest::newRow("metadata expired") << "expired";
        QTest::newRow("candidate altered") << "candidate";
        QTest::newRow("candidate gone") << "no candidate";
    }

    void recheckFailures()
    {
        QFETCH(QString, change);
        // Seen when the program started; the controller compares against it before the install.
        const QDateTime started = QFileInfo(f.appImage).lastModified();
        // Expires a few seconds after the download is ready.
        const qint64 expires = QDateTime::currentSecsSinceEpoch() + (change == "expired" ? 3 : 3600);
        UpdateDialog *d = readyWith(newBytes, expires);
        QVERIFY(d);
        QFile app(f.appImage);
        if (change == "touched") {
            QVERIFY(app.open(QIODevice::ReadWrite));
            QVERIFY(app.setFileTime(started.addSecs(5), QFileDevice::FileModificationTime));
            app.close();
        } else if (change == "resized") {
            const QDateTime mtime = started;
            // One byte longer, with the old modification time put back, so only the size differs.
            QVERIFY(writeFile(f.appImage, oldBytes + "x"));
            QVERIFY(app.open(QIODevice::ReadWrite));
            QVERIFY(app.setFileTime(mtime, QFileDevice::FileModificationTime));
            app.close();
        } else if (change == "symlink") {
            const QString real = f.dir->filePath("real.AppImage");
            QVERIFY(QFile::rename(f.appImage, real));
            QVERIFY(QFile::link(real, f.appImage));
        } else if (change == "expired") {
            // Waits until the current time reaches the expiry, up to 10 s.
            QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() >= expires, 10000);
        } else if (change == "candidate") {
            QByteArray altered = newBytes;
            // Byte 50 lies in the filler after the 22-byte header, so the size stays the same and
            // only the content differs.
            altered[50] = 'X';
            QVERIFY(writeFile(candidatePath(), altered));
        } else if (change == "no candidate") {
            QVERIFY(QFile::remove(candidatePath()));
        }
        d->install->click();
        QCOMPARE(d->status->text(), changedText);
        QVERIFY(!f.busy());
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        QVERIFY(!QFile::exists(f.lockPath()));
        QVERIFY(backups(f.dir->path()).isEmpty());
        // In the resized row the file holds oldBytes plus one byte, so the content check is
        // skipped there and in the link row.
        if (change != "symlink" && change != "resized")
            QCOMPARE(readFile(f.appImage), oldBytes);
    }

    void windowRefusesToClose()
    {
        // The window is replaced with one that refuses to close, and the action is recreated as
        // its child.
        delete f.window;
        f.window = new RefusingWindow;
        f.action = new QAction(f.window);
        f.window->show();
        UpdateDialog *d = readyWith(newBytes);
        QVERIFY(d);
        f.action->trigger();
        d->install->click();
        // Already replaced, backup kept; nothing else happens and the old build runs on.
        QCOMPARE(readFile(f.appImage), newBytes);
        QCOMPARE(modeBits(f.appImage), appPermissions);
        const QStringList kept = backups(f.dir->path());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(f.dir->filePath(kept.first())), oldBytes);
        QVERIFY(f.window->isVisible());
        QVERIFY(!d->dialog->isVisible());
        QCOMPARE(d->status->text(), QStringLiteral("The update is ready. Restart to install it."));
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QVERIFY(!QFile::exists(f.lockPath()));
    }

    void newBuildThatCannotStart()
    {
        // The interpreter line names a path that does not run, so the swap succeeds but the
        // restart fails.
        const QByteArray broken = "#!/nonexistent/interpreter\n# new build\n";
        f.window->show();
        UpdateDialog *d = readyWith(broken);
        QVERIFY(d);
        d->install->click();
        QCOMPARE(readFile(f.appImage), broken);
        const QStringList kept = backups(f.dir->path());
        QCOMPARE(kept.size(), 1);
        // The failure text names the backup path, so the user can go back to the previous build by
        // hand.
        QCOMPARE(d->status->text(), "Update failed: Could not start the new version. Previous AppImage: "
                                        + f.dir->filePath(kept.first()));
        QVERIFY(f.window->isVisible());
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
    }

    void replaceKeepsABackupAndThePermissions()
    {
        const QString candidate = f.dir->filePath("candidate.AppImage");
        QVERIFY(writeFile(candidate, newBytes));
        const UpdateMetadata m = UpdateFixture::newer(newBytes, QDateTime::currentSecsSinceEpoch() + 60);
        // Returns the backup's path: the AppImage path plus a dot, 32 lowercase hex digits, and
        // ".backup".
        const QString backup = replaceAppImage(f.appImage, candidate, m);
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(
                                        QRegularExpression::escape(f.appImage) + "\\.[0-9a-f]{32}\\.backup"))
                     .match(backup)
                     .hasMatch(),
                 qPrintable(backup));
        QCOMPARE(readFile(backup), oldBytes);
        QCOMPARE(modeBits(backup), appPermissions);
        QCOMPARE(readFile(f.appImage), newBytes);
        QCOMPARE(modeBits(f.appImage), appPermissions);
        // Nothing else is left in the folder (no temporary file of the save).
        QCOMPARE(QDir(f.dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    void replaceRefuses_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");
        QTest::newRow("AppImage is a symbolic link") << "symlink" << "The installed or downloaded AppImage has changed";
        QTest::newRow("AppImage is a folder") << "folder" << "The installed or downloaded AppImage has changed";
        QTest::newRow("candidate does not match") << "mismatch" << "The installed or downloaded AppImage has changed";
    }

    void replaceRefuses()
    {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        const QString candidate = f.dir->filePath("candidate.AppImage");
        QVERIFY(writeFile(candidate, newBytes));
        UpdateMetadata m = UpdateFixture::newer(newBytes, QDateTime::currentSecsSinceEpoch() + 60);
        QString target = f.appImage;
        if (situation == "symlink") {
            target = f.dir->filePath("link.AppImage");
            QVERIFY(QFile::link(f.appImage, target));
        } else if (situation == "folder") {
            target = f.dir->path();
        } else if (situation == "mismatch") {
            // One byte more than the candidate, so the size check must refuse it.
            m.size += 1;
        }
        // Refusal comes as std::runtime_error with a fixed message; returning normally fails the
        // test.
        try {
            replaceAppImage(target, candidate, m);
            QFAIL("replaced");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
        QCOMPARE(readFile(f.appImage), oldBytes);
        QVERIFY(backups(f.dir->path()).isEmpty());
    }

    void linkSwappedInDuringTheCopyIsNotReplaced()
    {
        // The AppImage path turns into a symbolic link after the first look, while the copy runs.
        // Committing then would put the new build where the link's owner did not mean it to go.
        const QString candidate = f.dir->filePath("candidate.AppImage");
        // 128 MiB (134217728 filler bytes) makes the copy slow enough for the polling loop to swap
        // the path while it runs.
        const QByteArray big = QByteArray("#!/bin/sh\n") + QByteArray(128 << 20, 'n');
        QVERIFY(writeFile(candidate, big));
        const UpdateMetadata m = UpdateFixture::newer(big, QDateTime::currentSecsSinceEpoch() + 60);
        const QString real = f.dir->filePath("elsewhere.AppImage");
        for (int attempt = 0; attempt < 5; ++attempt) {
            QVERIFY(writeFile(f.appImage, oldBytes));
            QFile::remove(real);
            for (const QString &b : backups(f.dir->path()))
                QFile::remove(f.dir->filePath(b));
            QString error;
            // error is written only in the worker thread and read after wait(), which orders the
            // two accesses.
            QThread *worker = QThread::create([&] {
                try {
                    replaceAppImage(f.appImage, candidate, m);
                } catch (const std::runtime_error &e) {
                    error = QString::fromUtf8(e.what());
                }
            });
            worker->start();
            // The backup is complete just before the save file opens and the copy starts.
            bool swapped = false;
            while (!worker->isFinished() && !swapped) {
                const QStringList made = backups(f.dir->path());
                // A backup as large as oldBytes is complete, so the copy is about to begin; the
                // rename and link happen then.
                if (!made.isEmpty() && QFileInfo(f.dir->filePath(made.first())).size() == oldBytes.size()) {
                    swapped = QFile::rename(f.appImage, real) && QFile::link(real, f.appImage);
                    break;
                }
                // Polls every 200 µs until the backup appears or the worker ends.
                QThread::usleep(200);
            }
            worker->wait();
            delete worker;
            if (!swapped)
                continue; // the copy won the race; try again
            QCOMPARE(error, QStringLiteral("The installed or downloaded AppImage has changed"));
            QVERIFY(QFileInfo(f.appImage).isSymLink());
            // The file behind the link still holds the old bytes, so nothing was written through
            // it.
            QCOMPARE(readFile(real), oldBytes);
            return;
        }
        QSKIP("the copy finished before the link could be swapped in, five times");
    }

    void candidateChangedDuringTheCopyIsNotInstalled()
    {
        // The candidate passes every check, then changes while it is copied into place:
        // only the digest taken during the copy can notice it.
        const QByteArray candidate = QByteArray("#!/bin/true\n") + QByteArray(64 << 20, 'n');
        for (int attempt = 0; attempt < 5; ++attempt) {
            // Each attempt starts with a fresh refusing window, old bytes, the test mode and no
            // backups, so earlier attempts leave no trace.
            delete f.window;
            f.window = new RefusingWindow;
            f.action = new QAction(f.window);
            f.window->show();
            QVERIFY(writeFile(f.appImage, oldBytes));
            QVERIFY(QFile::setPermissions(f.appImage, appPermissions));
            for (const QString &b : backups(f.dir->path()))
                QVERIFY(QFile::remove(f.dir->filePath(b)));
            UpdateDialog *d = readyWith(candidate);
            QVERIFY(d);
            // This local hides the namespace function of the same name, hence the qualified call.
            const QString candidatePath = UpdateTestKit::candidatePath();

            // The backup is made after the last check and before the copy.
            std::atomic<bool> stop = false;
            std::atomic<bool> changed = false;
            const QString folder = f.dir->path();
            std::thread changer([&] {
                while (!stop) {
                    if (!backups(folder).isEmpty()) {
                        QFile c(candidatePath);
                        // Overwrites only the last byte, so the size still matches and only a
                        // digest taken during the copy can tell.
                        if (c.open(QIODevice::ReadWrite) && c.seek(c.size() - 1) && c.write("X", 1) == 1)
                            changed = true;
                        return;
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
            });
            d->install->click();
            stop = true;
            changer.join();
            QVERIFY(changed);

            const QByteArray installed = readFile(f.appImage);
            // Same size and a trailing 'X' would mean the altered candidate was installed.
            QVERIFY2(installed.size() != candidate.size() || installed.back() != 'X',
                     "a candidate changed during the copy was installed");
            // An unaltered install means the copy finished before the change; the attempt is
            // repeated, up to five times.
            if (installed == candidate)
                continue; // the copy was done before the change: try again
            QCOMPARE(d->status->text(), QStringLiteral("Update failed: AppImage changed while copying"));
            QCOMPARE(installed, oldBytes);
            QCOMPARE(backups(f.dir->path()).size(), 1);
            QCOMPARE(::buttonStates(d), QStringLiteral("110"));
            QVERIFY(!QFile::exists(f.lockPath()));
            // Only the AppImage and its one backup remain.
            QCOMPARE(QDir(f.dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no save file left
            return;
        }
        QSKIP("the copy finished before the candidate could be changed, five times");
    }

    void fullInstallRestartsTheNewBuild()
    {
        QTemporaryDir work;
        const QString folder = work.filePath("apps");
        const QString out = work.filePath("out");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(out));
        // The script writes $0 and its arguments to args.tmp, then the environment, and renames
        // args.tmp to args last. So once args exists, both files are complete.
        const QByteArray script = "#!/bin/sh\n# new build\nprintf '%s\\n' \"$0\" \"$@\" > '" + QFile::encodeName(out)
                                  + "/args.tmp'\nenv > '" + QFile::encodeName(out) + "/env'\nmv '"
                                  + QFile::encodeName(out) + "/args.tmp' '" + QFile::encodeName(out) + "/args'\n";
        const QString candidate = work.filePath("new.AppImage");
        QVERIFY(writeFile(candidate, script));
        const QStringList args{"install", folder, candidate};
        // The helper is expected to print "restarted" and exit 0 once the new build has been
        // launched.
        const HelperResult r = runHelper(args, false);
        QVERIFY2(r.exitCode == 0, qPrintable(dump(r)));
        QVERIFY(r.out.contains("restarted"));

        const QString appImage = folder + "/VyrTune.AppImage";
        // Waits up to 20 s for the restarted build to finish writing.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out + "/args"), 20000);
        QCOMPARE(readFile(appImage), script);
        QCOMPARE(modeBits(appImage), appPermissions);
        const QStringList kept = backups(folder);
        QCOMPARE(kept.size(), 1);
        QVERIFY(QRegularExpression("^VyrTune\\.AppImage\\.[0-9a-f]{32}\\.backup$").match(kept.first()).hasMatch());
        // The helper's starting AppImage: the old build header plus 300000 filler bytes and a
        // newline.
        QCOMPARE(readFile(folder + '/' + kept.first()),
                 QByteArray("#!/bin/sh\n# old build\n") + QByteArray(300000, 'o') + '\n');
        QCOMPARE(modeBits(folder + '/' + kept.first()), appPermissions);

        // Started as the new AppImage, with the same arguments and a cleaned environment.
        const QStringList seen = QString::fromUtf8(readFile(out + "/args")).split('\n', Qt::SkipEmptyParts);
        // $0 is the installed AppImage path, followed by the same three arguments the helper
        // received.
        QCOMPARE(seen, QStringList{appImage} + args);
        const QString env = QString::fromUtf8(readFile(out + "/env"));
        for (const char *gone : {"APPIMAGE=", "APPDIR=", "ARGV0=", "LD_LIBRARY_PATH=", "QT_VYR_PROBE=", "QT_QPA_PLATFORM="})
            QVERIFY2(!env.startsWith(QLatin1String(gone)) && !env.contains('\n' + QLatin1String(gone)), gone);
        QVERIFY(env.contains("\nHOME="));
        // Nothing points into the old AppImage's mount point any more.
        QVERIFY2(!env.contains("/tmp/.mount_vyr"), qPrintable(env));
        QVERIFY(env.split('\n').contains("XDG_DATA_DIRS=/usr/share"));
        QVERIFY(env.contains("\nPATH=/"));
    }

    void diskAndFolderFailuresKeepTheOldAppImage_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<int>("backupCount");
        QTest::newRow("no room while writing")
            << "disk-full-write"
            << QStringList{"Update failed: Cannot write the updated AppImage",
                           "Update failed: Cannot commit the updated AppImage"}
            << 1;
        QTest::newRow("no room for the backup")
            << "disk-full-backup" << QStringList{"Update failed: Cannot create an AppImage backup"} << 0;
        QTest::newRow("read-only folder")
            << "install-readonly"
            << QStringList{"Update failed: Cannot create the update lock file beside the AppImage."} << 0;
    }

    void diskAndFolderFailuresKeepTheOldAppImage()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, statuses);
        QFETCH(int, backupCount);
        // The disk-full and read-only rows need a private mount namespace, so the test is skipped
        // where that is not available.
        if (!canUnshareMounts())
            QSKIP("needs a private mount namespace (unshare -m) for a small tmpfs or a read-only remount");
        QTemporaryDir work;
        const QString candidate = work.filePath("new.AppImage");
        QVERIFY(writeFile(candidate, QByteArray("#!/bin/sh\n# new build\n") + QByteArray(800000, 'n') + '\n'));
        QVERIFY(QDir().mkpath(work.filePath("apps")));
        const HelperResult r = runHelper({mode, work.filePath("apps"), candidate}, true);
        // Exit code 3 marks a failed install. The helper then reports keyed lines for the status,
        // the AppImage state and the backups.
        QVERIFY2(r.exitCode == 3, qPrintable(dump(r)));
        // The disk-full row may fail either while writing or at commit, so either status is
        // accepted.
        QVERIFY2(statuses.contains(r.line("status")), qPrintable(dump(r)));
        QCOMPARE(r.line("appimage"), QStringLiteral("old"));
        QCOMPARE(r.line("backups").toInt(), backupCount);
        // When a backup exists, its reported line must end in " old", meaning it still holds the
        // old build.
        if (backupCount)
            QVERIFY2(r.line("backup").endsWith(" old"), qPrintable(dump(r)));
    }
};

QTEST_MAIN(TestUpdateInstall)
#include "tst_updateinstall.moc"
