#pragma once

#include "updatecontroller.h"
#include "updatemetadata.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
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
class QLockFile;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QTemporaryDir;
class QVBoxLayout;
namespace Ui { class VyrUpdateDialog; }

// Settings keys of the "AppImageUpdate" group that are not part of the user's
// choices: where updates come from and which key signs them.
inline constexpr char updateServerKey[] = "updateServer";
inline constexpr char updateMirrorKey[] = "updateMirror";
inline constexpr char updatePublicKeyKey[] = "publicKey";
extern const char defaultUpdateServer[];
extern const char defaultUpdateMirror[];
extern const char defaultUpdatePublicKey[];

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
    QNetworkAccessManager network;
    QSettings settings;
    QProcess process;
    QTimer watchdog;
    // Ends a metadata request that has not finished in time, however steadily data trickles in.
    QTimer requestDeadline;
    // Watches the download folder while the updater tool runs.
    QTimer sizeWatch;
    QPointer<QNetworkReply> reply;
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

    // Timers and limits; tests shorten the long ones.
    QTimer *firstCheck = nullptr;
    QTimer *hourly = nullptr;
    int transferTimeout = 30000;
    int metadataDeadline = 60000;
    int watchdogInterval = 1800000;
    int sizeWatchInterval = 250;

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
    void metadataReceived(QNetworkReply *finished, const std::shared_ptr<QByteArray> &body);
    void startDownload();
    void candidateCopied(bool ok);
    void downloaded(int exitCode, QProcess::ExitStatus exitStatus);
    void candidateVerified(bool ok);
    void installUpdate();

    void stopTool();
    void checkDownloadSize();
    QString candidatePath() const;
};
