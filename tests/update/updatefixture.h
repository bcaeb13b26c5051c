#pragma once

#include "updatetestkit.h"
#include "tests/support/https/httpstestserver.h"
#include "update/updatecontroller.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

// A program window with a controller over a fresh writable AppImage, as both
// programs build it; settings cleared and the mirrors pointed at a closed port.
// serve() puts signed metadata of a newer build on a local mirror; the tests then
// reach every state the way a user does, through the dialog.
struct UpdateFixture
{
    static constexpr qint64 ownBuild = 1792533438;
    static inline const QString appName = QStringLiteral("VyrTune");
    static inline const QByteArray metadataPath = "/updates/linux/limiter/latest.vyrupdate";
    static inline const QString idleText = QStringLiteral("Check for a new application version.");
    static inline const QString unavailableText = QStringLiteral(
        "Automatic updates require a writable AppImage. Move it to a folder you own and start it there.");
    static inline const QString lockedText =
        QStringLiteral("Update failed: The other application is already checking or downloading an update.");
    static inline const QString availableText = QStringLiteral("Available: VyrTune 26.3");
    static inline const QString readyText = QStringLiteral("The update is ready. Restart to install it.");

    std::unique_ptr<QTemporaryDir> dir;
    QString appImage;
    QWidget *window = nullptr;
    QAction *action = nullptr;
    UpdateController *controller = nullptr;
    UpdateDialog ui;
    bool mayInstall = true;
    // The mirror serve() sets up; the server setting stays on the closed port, so a
    // check succeeds on the second mirror.
    std::unique_ptr<VyrTest::HttpsTestServer> mirror;
    // The new build's bytes, for the fake tool's "ok" mode.
    QString source;

    // Signs the metadata the tests serve; the settings name its public half.
    static const UpdateTestKit::KeyPair &key()
    {
        static const UpdateTestKit::KeyPair pair = UpdateTestKit::generateKeyPair(3072);
        return pair;
    }

    void setUp(const QByteArray &oldBytes = QByteArray("#!/bin/sh\n# old build\n"))
    {
        QSettings settings;
        settings.clear();
        settings.setValue("AppImageUpdate/updateServer", "https://127.0.0.1:9");
        settings.setValue("AppImageUpdate/updateMirror", "https://127.0.0.1:9");
        settings.sync();
        dir = std::make_unique<QTemporaryDir>();
        appImage = dir->filePath("VyrTune.AppImage");
        UpdateTestKit::writeFile(appImage, oldBytes, true);
        qputenv("APPIMAGE", QFile::encodeName(appImage));
        UpdateTestKit::installFakeTool();
        window = new QWidget;
        action = new QAction(window);
        mayInstall = true;
        source.clear();
        for (const QString &folder : UpdateTestKit::downloadFolders())
            QDir(folder).removeRecursively();
    }

    // Metadata of a build with these bytes on the mirror, signed with key(); the fake tool
    // delivers the bytes. Call before make() (or before the program window is built): the
    // controller reads the settings once. The other program passes its name and path.
    void serve(const QByteArray &image, qint64 build = ownBuild + 1,
               qint64 expires = QDateTime::currentSecsSinceEpoch() + 3600, const QString &app = appName,
               const QByteArray &path = metadataPath)
    {
        VyrTest::trustTestCaByDefault();
        if (!mirror)
            mirror = std::make_unique<VyrTest::HttpsTestServer>();
        mirror->setRoute(path, VyrTest::Route::ok(UpdateTestKit::metadataFile(
                                   UpdateTestKit::metadataFields(app, build, image, expires), key().privatePem)));
        QString origin = mirror->url("/").toString();
        origin.chop(1);
        QSettings settings;
        settings.setValue("AppImageUpdate/updateMirror", origin);
        settings.setValue("AppImageUpdate/publicKey", key().publicPem);
        source = dir->filePath("source/new-build.AppImage");
        UpdateTestKit::writeFile(source, image);
        UpdateTestKit::setFakeToolMode("ok", source);
    }

    UpdateDialog *make()
    {
        controller = new UpdateController(window, action, [this] { return mayInstall; }, appName,
                                          QStringLiteral("limiter"), ownBuild);
        ui = findUpdateDialog(window);
        return &ui;
    }

    UpdateDialog *remake()
    {
        delete controller;
        // The dialog belongs to the window; the next controller builds its own.
        delete ui.dialog;
        return make();
    }

    void tearDown()
    {
        delete window;
        window = nullptr;
        controller = nullptr;
        ui = UpdateDialog();
        mirror.reset();
        dir.reset();
    }

    QString lockPath() const { return appImage + ".vyr-update.lock"; }
    // An operation (check, download, install) runs.
    bool busy() const { return UpdateTestKit::holdsUpdateLock(appImage); }
    bool waitIdle(int timeoutMs = 30000)
    {
        return QTest::qWaitFor([this] { return !busy(); }, timeoutMs);
    }

    // "Check now" with automatic downloads off, as a user asks: the served build is on
    // offer afterwards (download enabled). The dialog is closed again.
    bool offer()
    {
        ui.automaticDownload->setChecked(false);
        ui.check->click();
        return finishOffer();
    }

    // The same, from the automatic check (quiet: a failure does not bring the dialog up).
    bool offerQuietly()
    {
        ui.automaticDownload->setChecked(false);
        controller->checkAutomatically();
        return finishOffer();
    }

    // "Check now" with automatic downloads on: the fake tool delivers the served build
    // and it waits verified (install enabled). The dialog is closed again.
    bool downloadReady()
    {
        ui.automaticDownload->setChecked(true);
        ui.check->click();
        if (!QTest::qWaitFor([this] { return ui.status->text() == readyText && !busy(); }, 30000))
            return false;
        ui.later->click();
        return true;
    }

    // Metadata of a newer build whose AppImage has these bytes (for replaceAppImage()).
    static UpdateMetadata newer(const QByteArray &image, qint64 expires)
    {
        const QJsonObject o = UpdateTestKit::metadataFields(appName, ownBuild + 1, image, expires);
        UpdateMetadata m;
        m.version = o["version"].toString();
        m.image = o["image"].toString();
        m.zsync = o["zsync"].toString();
        m.sha256 = o["sha256"].toString();
        m.build = ownBuild + 1;
        m.expires = expires;
        m.size = image.size();
        return m;
    }

private:
    bool finishOffer()
    {
        if (!waitIdle() || ui.status->text() != availableText)
            return false;
        ui.later->click();
        return true;
    }
};
