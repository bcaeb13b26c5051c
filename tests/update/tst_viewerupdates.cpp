// How VyrScope's window wires its update controller: its name, channel, build number,
// menu action and install predicate, seen through the window and a real check.
#include "updatefixture.h"
#include "viewer/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace UpdateTestKit;
using namespace VyrTest;
using VyrScope::MainWindow;

namespace {
// The build number the window's controller must report. checksTheViewerChannel builds its rows
// from it: the same build reads as "latest", +1 as available and -1 as refused.
constexpr qint64 viewerBuild = 1792533395;
// The file the "viewer" channel fetches under each server origin. It is the
// "/updates/linux/viewer/" prefix compared in controllerAndMenuAction, followed by the metadata
// file name.
const QByteArray viewerPath = "/updates/linux/viewer/latest.vyrupdate";
// The served new AppImage: a 23-byte shell header plus 1000 'v' bytes, 1023 bytes in all.
// metadataFields hashes these same bytes, so the metadata's size and sha256 match what the fake
// tool later delivers.
const QByteArray image = QByteArray("#!/bin/sh\n# new viewer\n") + QByteArray(1000, 'v');
} // namespace

// init() gives every test its own old AppImage and empty settings. The key signs the metadata in
// checksTheViewerChannel, while f brings its own key and mirror for installPredicate.
class TestViewerUpdates : public QObject
{
    Q_OBJECT

    KeyPair key;
    // Holds the executable old AppImage that APPIMAGE points at. It is recreated in init() and
    // removed in cleanup() only after f.tearDown().
    std::unique_ptr<QTemporaryDir> dir;
    // For the install predicate: a download that waits verified.
    UpdateFixture f;

    // Returns null when the window made no controller; controllerAndMenuAction checks for that
    // case.
    static UpdateController *controllerOf(MainWindow &w) { return w.findChild<UpdateController *>(); }

private Q_SLOTS:
    // The organization and application names select the QSettings store that init() clears and the
    // tests fill. Version 26.2 is the baseline for the "own version" and "older version" rows. The
    // key is generated once for all rows.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrScope");
        QCoreApplication::setApplicationVersion("26.2");
        trustTestCaByDefault();
        key = generateKeyPair(3072);
    }

    // Clearing the settings first keeps a server, key or download choice from one test out of the
    // next. installFakeTool also wipes the fake tool's mode and recorded state.
    void init()
    {
        QSettings().clear();
        dir = std::make_unique<QTemporaryDir>();
        const QString appImage = dir->filePath("VyrScope.AppImage");
        QVERIFY(writeFile(appImage, "#!/bin/sh\n# old viewer\n", true));
        qputenv("APPIMAGE", QFile::encodeName(appImage));
        QVERIFY(installFakeTool());
    }

    // f.tearDown() is harmless after tests that never called f.setUp(), because its pointers and
    // holders are then null or empty.
    void cleanup()
    {
        f.tearDown();
        dir.reset();
    }

    // The settings are empty here, so the servers list must come from the built-in server and
    // mirror.
    void controllerAndMenuAction()
    {
        MainWindow w({});
        UpdateController *controller = controllerOf(w);
        QVERIFY(controller);
        QCOMPARE(controller->parent(), &w);
        QCOMPARE(w.findChildren<UpdateController *>().size(), 1);
        QCOMPARE(controller->applicationName(), QStringLiteral("VyrScope"));
        QCOMPARE(controller->channel(), QStringLiteral("viewer"));
        QCOMPARE(controller->build(), viewerBuild);
        // The version: rows "older version" and "own version" of checksTheViewerChannel.
        QCOMPARE(controller->servers(),
                 QStringList({QString::fromLatin1(defaultUpdateServer) + "/updates/linux/viewer/",
                              QString::fromLatin1(defaultUpdateMirror) + "/updates/linux/viewer/"}));
        // The dialog already exists before the menu action runs, and it is still hidden (checked
        // below).
        const UpdateDialog ui = findUpdateDialog(&w);
        QVERIFY(ui.dialog);
        QCOMPARE(ui.status->text(), QStringLiteral("Check for a new application version."));
        QVERIFY(ui.check->isEnabled());

        auto *action = w.findChild<QAction *>("actionApplicationUpdates");
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Application updates..."));
        auto *file = w.findChild<QMenu *>("menuFile");
        QVERIFY(file && file->actions().contains(action));
        QVERIFY(!ui.dialog->isVisible());
        // Triggering shows the dialog modeless, so it does not block the window. The "modeless
        // window" row of installPredicate relies on this.
        action->trigger();
        QVERIFY(ui.dialog->isVisible());
        QVERIFY(!ui.dialog->isModal());
        QCOMPARE(ui.dialog->parentWidget(), &w);
    }

    void installPredicate_data()
    {
        // 0 opens no box. 1 shows a modeless box. 2 shows a modal box. 3 shows a modal box and
        // hides it again.
        QTest::addColumn<int>("dialog"); // 0 none, 1 modeless, 2 modal, 3 modal hidden again
        QTest::addColumn<bool>("expected");
        QTest::newRow("nothing open") << 0 << true;
        QTest::newRow("modeless window") << 1 << true;
        QTest::newRow("modal dialog") << 2 << false;
        QTest::newRow("modal dialog closed") << 3 << true;
    }

    // The window's predicate decides whether "Update and restart" may go ahead.
    void installPredicate()
    {
        QFETCH(int, dialog);
        QFETCH(bool, expected);
        // f.setUp() and f.serve() must run before MainWindow is built, because the controller
        // reads the settings once. The viewer's app name and path take the place of the fixture's
        // defaults.
        f.setUp();
        f.serve(image, viewerBuild + 1, QDateTime::currentSecsSinceEpoch() + 3600, "VyrScope", viewerPath);
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f.ui = findUpdateDialog(&w);
        // Leaves a verified candidate in the download folder and closes the update dialog with
        // "later".
        QVERIFY(f.downloadReady());
        QDialog box;
        if (dialog) {
            box.setModal(dialog >= 2);
            box.show();
            if (dialog == 3)
                box.hide();
        }
        // Per the rows, only a visible modal widget makes the predicate refuse; a hidden one does
        // not.
        QCOMPARE(MainWindow::mayInstallNow(), expected);
        // Allowed, the install goes on to its checks; the candidate is gone, so it stops there.
        QVERIFY(QFile::remove(candidatePath()));
        QString refusal;
        // A refusal appears as a modal message box, whose event loop would block click(). The
        // zero-delay timer runs inside that loop, records the text and accepts the box. When no
        // box opens, refusal stays empty.
        QTimer::singleShot(0, this, [&] {
            if (auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                refusal = message->text();
                message->accept();
            }
        });
        f.ui.install->click();
        if (expected) {
            QVERIFY(refusal.isEmpty());
            QCOMPARE(f.ui.status->text(), QStringLiteral("Update failed: The installed or downloaded AppImage has "
                                                         "changed. Check for updates again."));
        } else {
            QCOMPARE(refusal, QStringLiteral("Finish device operations and disconnect devices before updating "
                                             "the applications."));
            // A refused install leaves the dialog in its ready state.
            QCOMPARE(f.ui.status->text(), UpdateFixture::readyText);
        }
    }

    void checksTheViewerChannel_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<qint64>("build");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("status");
        // Every rejected row ends with the same status, whether the build, the app name or the
        // version is wrong.
        const QString refused = "Update failed: Invalid or untrusted update metadata";
        QTest::newRow("own build") << "VyrScope" << viewerBuild << "26.3" << "You have the latest version.";
        QTest::newRow("newer build") << "VyrScope" << viewerBuild + 1 << "26.3" << "Available: VyrScope 26.3";
        QTest::newRow("lower build") << "VyrScope" << viewerBuild - 1 << "26.3" << refused;
        QTest::newRow("metadata of the configurator") << "VyrTune" << viewerBuild + 1 << "26.3" << refused;
        // The program's own version is 26.2: a newer build may not carry a lower version.
        QTest::newRow("own version") << "VyrScope" << viewerBuild + 1 << "26.2" << "Available: VyrScope 26.2";
        QTest::newRow("older version") << "VyrScope" << viewerBuild + 1 << "26.1" << refused;
    }

    void checksTheViewerChannel()
    {
        QFETCH(QString, app);
        QFETCH(qint64, build);
        QFETCH(QString, version);
        QFETCH(QString, status);
        HttpsTestServer server;
        QVERIFY(server.isListening());
        const QByteArray file = metadataFile(
            metadataFields(app, build, image, QDateTime::currentSecsSinceEpoch() + 3600, version), key.privatePem);
        server.setRoute(viewerPath, Route::ok(file));
        // url("/") ends in a slash. Chopping it leaves a bare origin, to which the controller
        // appends "/updates/linux/viewer/".
        QString origin = server.url("/").toString();
        origin.chop(1);
        QSettings s;
        s.setValue("AppImageUpdate/updateServer", origin);
        s.setValue("AppImageUpdate/updateMirror", origin);
        s.setValue("AppImageUpdate/publicKey", key.publicPem);
        // With automatic download off, a newer build stops at "Available" instead of starting the
        // fake tool.
        s.setValue("AppImageUpdate/automaticDownload", false);

        MainWindow w({});
        const UpdateDialog d = findUpdateDialog(&w);
        QVERIFY(d.dialog);
        d.check->click();
        // The status and the disabled button are set synchronously by the click, before any
        // network reply arrives.
        QCOMPARE(d.status->text(), QStringLiteral("Checking for updates..."));
        QVERIFY(!d.check->isEnabled());
        // The check button comes back on when the check ends, whatever its outcome.
        QTRY_VERIFY_WITH_TIMEOUT(d.check->isEnabled(), 60000);
        QCOMPARE(d.status->text(), status);
        QVERIFY(server.requestCount(viewerPath) >= 1);
        // Every request the server saw went to viewerPath, so the controller asked only on the
        // viewer channel.
        QCOMPARE(server.requestCount(), server.requestCount(viewerPath));
    }
};

QTEST_MAIN(TestViewerUpdates)
#include "tst_viewerupdates.moc"
