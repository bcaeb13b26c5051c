#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QEvent;
class QWidget;

// Settings keys of the "AppImageUpdate" group that are not part of the user's
// choices: where updates come from and which key signs them.
inline constexpr char updateServerKey[] = "updateServer";
inline constexpr char updateMirrorKey[] = "updateMirror";
inline constexpr char updatePublicKeyKey[] = "publicKey";
extern const char defaultUpdateServer[];
extern const char defaultUpdateMirror[];
extern const char defaultUpdatePublicKey[];

// Self-update of a program that runs from an AppImage: signed metadata from two
// mirrors, download through the external updater tool, verification, replacement
// with a backup kept, restart. The same code serves both programs; they differ only
// in the application name, the channel word of the server path and the build number.
// Everything a user does goes through the menu action and the dialog (a child of the
// window named "VyrUpdateDialog").
class UpdateController : public QObject
{
    Q_OBJECT

public:
    // Periods and bounds. The programs keep these defaults; tests shorten the long ones.
    struct Timings
    {
        int firstCheckMs = 10000;         // from the start to the first automatic check
        int checkPeriodMs = 3600000;      // between later automatic checks
        int transferTimeoutMs = 30000;    // a metadata server sends nothing for this long
        int metadataDeadlineMs = 60000;   // one metadata request in all
        int watchdogMs = 1800000;         // the updater tool runs at most this long
        int sizeWatchMs = 250;            // how often the download folder is measured
    };

    UpdateController(QWidget *parentWindow, QAction *menuAction, std::function<bool()> mayInstallNow,
                     const QString &applicationName, const QString &channel, qint64 build,
                     const QString &version = QStringLiteral("26.2"));
    ~UpdateController() override;

    QString applicationName() const;
    QString channel() const;
    qint64 build() const;
    // What the settings resolved to: the metadata folders in the order they are tried
    // (server, then mirror) and the key the metadata must be signed with.
    QStringList servers() const;
    QByteArray publicKey() const;

    Timings timings() const;
    // Takes effect from the next request, download or timer start; restarts the
    // automatic-check timers that are running.
    void setTimings(const Timings &timings);
    // What the timers do when they fire: a quiet check, if the check box, the day since
    // the last check and the lock allow it.
    void checkAutomatically();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Impl;
    Impl *d;
};
