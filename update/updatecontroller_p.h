#pragma once

// Private to update/: the controller's state, for updatecontroller.cpp only.

#include "updatecontroller.h"
#include "updatemetadata.h"

#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <memory>

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class HttpsFetch;
class QLockFile;
class QProgressBar;
class QPushButton;
class QTemporaryDir;
class QVBoxLayout;
namespace Ui { class VyrUpdateDialog; }

struct UpdateController::Impl
{
    Impl(UpdateController *q, QWidget *window, std::function<bool()> mayInstallNow);
    ~Impl();

    UpdateController *q;
    QWidget *window;
    QDialog *dialog;
    std::unique_ptr<Ui::VyrUpdateDialog> ui;
    QVBoxLayout *layout = nullptr;
    QLabel *status = nullptr;
    QProgressBar *progress = nullptr;
    QCheckBox *automaticCheck = nullptr;
    QCheckBox *automaticDownload = nullptr;
    QLabel *hint = nullptr;
    QHBoxLayout *buttons = nullptr;
    QPushButton *check = nullptr;
    QPushButton *download = nullptr;
    QPushButton *install = nullptr;
    QPushButton *later = nullptr;
    QSettings settings;
    QProcess process;
    QTimer watchdog;
    // Watches the download folder while the updater tool runs.
    QTimer sizeWatch;
    // The pending metadata request (a child of the controller), null when none.
    QPointer<HttpsFetch> reply;
    std::function<bool()> mayInstallNow;
    QString appImage;
    QString updaterTool;
    QFileInfo appImageInfo;
    QStringList baseUrls;
    int mirrorIndex = 0;
    bool busy = false;
    bool interactive = false;
    bool ready = false;
    bool canUpdate = false;
    UpdateMetadata metadata;
    std::shared_ptr<QTemporaryDir> tempDir;
    QLockFile *lock = nullptr;

    // Per-program values.
    QString applicationName;
    QString channel;
    qint64 ownBuild = 0;
    QString ownVersion;
    QByteArray publicKey;

    QTimer *firstCheck = nullptr;
    QTimer *hourly = nullptr;
    Timings timings;

    // What the download folder may hold while the tool runs: the copy of the running
    // AppImage, at most the signed size of new bytes, and the zsync control file.
    qint64 downloadLimit = 0;
    bool oversized = false;

    bool acquireLock();
    void finish();
    void fail(const QString &reason);
    void checkAutomatically();
    void checkNow();
    void showDialog();
    void startCheck();
    void retranslate();

    void requestMetadata();
    void metadataReceived(HttpsFetch *finished);
    void startDownload();
    void candidateCopied(bool ok);
    void downloaded(int exitCode, QProcess::ExitStatus exitStatus);
    void candidateVerified(bool ok);
    void installUpdate();

    void stopTool();
    void checkDownloadSize();
    QString candidatePath() const;
};
