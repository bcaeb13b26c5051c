#pragma once

#include "updatetestkit.h"
#include "update/updatecontroller_p.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

// A program window with a controller over a fresh writable AppImage, as both
// programs build it; settings cleared and the mirrors pointed at a closed port.
struct UpdateFixture
{
    static constexpr qint64 ownBuild = 1792533438;
    static inline const QString appName = QStringLiteral("VyrTune");
    static inline const QString idleText = QStringLiteral("Check for a new application version.");
    static inline const QString unavailableText = QStringLiteral(
        "Automatic updates require a writable AppImage. Move it to a folder you own and start it there.");
    static inline const QString lockedText =
        QStringLiteral("Update failed: The other application is already checking or downloading an update.");

    std::unique_ptr<QTemporaryDir> dir;
    QString appImage;
    QWidget *window = nullptr;
    QAction *action = nullptr;
    UpdateController *controller = nullptr;
    bool mayInstall = true;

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
    }

    UpdateController::Impl *make()
    {
        controller = new UpdateController(window, action, [this] { return mayInstall; }, appName,
                                          QStringLiteral("limiter"), ownBuild);
        return controller->impl();
    }

    UpdateController::Impl *remake()
    {
        delete controller;
        return make();
    }

    void tearDown()
    {
        delete window;
        window = nullptr;
        controller = nullptr;
        dir.reset();
    }

    QString lockPath() const { return appImage + ".vyr-update.lock"; }

    // Metadata of a newer build whose AppImage has these bytes.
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
};

// Buttons as a compact text: "check download install", 1 for enabled.
inline QString buttonStates(const UpdateController::Impl *d)
{
    return QStringLiteral("%1%2%3")
        .arg(d->check->isEnabled() ? 1 : 0)
        .arg(d->download->isEnabled() ? 1 : 0)
        .arg(d->install->isEnabled() ? 1 : 0);
}
