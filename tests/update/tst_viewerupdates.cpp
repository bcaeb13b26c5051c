// How VyrScope's window wires its update controller: its name, channel, build number,
// menu action and install predicate, seen through the window and a real check.
#include "updatetestkit.h"
#include "tests/support/https/httpstestserver.h"
#include "update/updatecontroller_p.h"
#include "viewer/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace UpdateTestKit;
using namespace VyrTest;
using VyrScope::MainWindow;

namespace {
constexpr qint64 viewerBuild = 1792533395;
const QByteArray viewerPath = "/updates/linux/viewer/latest.vyrupdate";
const QByteArray image = QByteArray("#!/bin/sh\n# new viewer\n") + QByteArray(1000, 'v');
} // namespace

class TestViewerUpdates : public QObject
{
    Q_OBJECT

    KeyPair key;
    std::unique_ptr<QTemporaryDir> dir;

    static UpdateController *controllerOf(MainWindow &w) { return w.findChild<UpdateController *>(); }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrScope");
        QCoreApplication::setApplicationVersion("26.2");
        trustTestCaByDefault();
        key = generateKeyPair(3072);
    }

    void init()
    {
        QSettings().clear();
        dir = std::make_unique<QTemporaryDir>();
        const QString appImage = dir->filePath("VyrScope.AppImage");
        QVERIFY(writeFile(appImage, "#!/bin/sh\n# old viewer\n", true));
        qputenv("APPIMAGE", QFile::encodeName(appImage));
        QVERIFY(installFakeTool());
    }

    void cleanup() { dir.reset(); }

    void controllerAndMenuAction()
    {
        MainWindow w({});
        UpdateController *controller = controllerOf(w);
        QVERIFY(controller);
        QCOMPARE(controller->parent(), &w);
        QCOMPARE(w.findChildren<UpdateController *>().size(), 1);
        UpdateController::Impl *d = controller->impl();
        QCOMPARE(d->applicationName, QStringLiteral("VyrScope"));
        QCOMPARE(d->channel, QStringLiteral("viewer"));
        QCOMPARE(d->ownBuild, viewerBuild);
        QCOMPARE(d->ownVersion, QStringLiteral("26.2"));
        QCOMPARE(d->baseUrls, QStringList({QString::fromLatin1(defaultUpdateServer) + "/updates/linux/viewer/",
                                           QString::fromLatin1(defaultUpdateMirror) + "/updates/linux/viewer/"}));
        QVERIFY(d->canUpdate);

        auto *action = w.findChild<QAction *>("actionApplicationUpdates");
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Application updates..."));
        auto *file = w.findChild<QMenu *>("menuFile");
        QVERIFY(file && file->actions().contains(action));
        QVERIFY(!d->dialog->isVisible());
        action->trigger();
        QVERIFY(d->dialog->isVisible());
        QVERIFY(!d->dialog->isModal());
        QCOMPARE(d->dialog->parentWidget(), &w);
    }

    void installPredicate_data()
    {
        QTest::addColumn<int>("dialog"); // 0 none, 1 modeless, 2 modal, 3 modal hidden again
        QTest::addColumn<bool>("expected");
        QTest::newRow("nothing open") << 0 << true;
        QTest::newRow("modeless window") << 1 << true;
        QTest::newRow("modal dialog") << 2 << false;
        QTest::newRow("modal dialog closed") << 3 << true;
    }

    void installPredicate()
    {
        QFETCH(int, dialog);
        QFETCH(bool, expected);
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        UpdateController::Impl *d = controllerOf(w)->impl();
        QVERIFY(d->mayInstallNow);
        QDialog box;
        if (dialog) {
            box.setModal(dialog >= 2);
            box.show();
            if (dialog == 3)
                box.hide();
        }
        QCOMPARE(d->mayInstallNow(), expected);
    }

    void checksTheViewerChannel_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<qint64>("build");
        QTest::addColumn<QString>("status");
        QTest::newRow("own build") << "VyrScope" << viewerBuild << "You have the latest version.";
        QTest::newRow("newer build") << "VyrScope" << viewerBuild + 1 << "Available: VyrScope 26.3";
        QTest::newRow("lower build") << "VyrScope" << viewerBuild - 1
                                     << "Update failed: Invalid or untrusted update metadata";
        QTest::newRow("metadata of the configurator") << "VyrTune" << viewerBuild + 1
                                                      << "Update failed: Invalid or untrusted update metadata";
    }

    void checksTheViewerChannel()
    {
        QFETCH(QString, app);
        QFETCH(qint64, build);
        QFETCH(QString, status);
        HttpsTestServer server;
        QVERIFY(server.isListening());
        const QByteArray file =
            metadataFile(metadataFields(app, build, image, QDateTime::currentSecsSinceEpoch() + 3600), key.privatePem);
        server.setRoute(viewerPath, Route::ok(file));
        QString origin = server.url("/").toString();
        origin.chop(1);
        QSettings s;
        s.setValue("AppImageUpdate/updateServer", origin);
        s.setValue("AppImageUpdate/updateMirror", origin);
        s.setValue("AppImageUpdate/publicKey", key.publicPem);
        s.setValue("AppImageUpdate/automaticDownload", false);

        MainWindow w({});
        UpdateController::Impl *d = controllerOf(w)->impl();
        d->check->click();
        QVERIFY(d->busy);
        QTRY_VERIFY_WITH_TIMEOUT(!d->busy, 60000);
        QCOMPARE(d->status->text(), status);
        QVERIFY(server.requestCount(viewerPath) >= 1);
        QCOMPARE(server.requestCount(), server.requestCount(viewerPath));
    }
};

QTEST_MAIN(TestViewerUpdates)
#include "tst_viewerupdates.moc"
