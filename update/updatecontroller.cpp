/*
 * Checks for, downloads and installs new versions of a running AppImage. A check, started by
 * timers or by the dialog's button, fetches update metadata from the configured server and then
 * from the mirror, and parseUpdateMetadata reads it against the public key and the program's own
 * version and build. A download copies the running AppImage into a fresh cache folder and has the
 * external updater tool bring that copy up to date from the same mirror. A watchdog and a size
 * limit guard the tool, and the result is verified on a worker thread. Installing replaces the
 * AppImage and restarts it, while a lock file beside the AppImage is held from acquireLock to
 * finish, and busy, ready, metadata and mirrorIndex carry each run between the asynchronous steps.
 */
#include "ui_vyrupdatedialog.h"
#include "updatecontroller_p.h"
#include "common/httpsfetch.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFutureWatcher>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <csignal>
#include <stdexcept>
#include <sys/types.h>
#include <unistd.h>

const char defaultUpdateServer[] = "https://updates.vyrworks.com";
const char defaultUpdateMirror[] = "https://updates-mirror.vyrworks.com";
// defaultUpdatePublicKey is generated from release-signing-key.pub (releasekey.cpp).

namespace {

// Largest metadata body accepted, handed to HttpsFetch as its body limit.
constexpr qsizetype maxMetadataBody = 32768;
// Automatic checks come at most once in this many seconds.
constexpr qint64 CheckIntervalSeconds = 24 * 60 * 60;
// Room for the zsync control file beside the new bytes, besides 1/64 of their size.
constexpr qint64 ZsyncControlRoom = 65536;
// How long the destructor waits for a stopped updater tool to exit.
constexpr int ToolExitWaitMs = 1000;
// How long a lock file may name no owner before it counts as left by a crash.
constexpr qint64 UnreadableLockSeconds = 10;

qint64 nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Only the scheme, host and port of a server setting count; the path is fixed.
QString serverOrigin(const QSettings &settings, const char *key, const char *fallback)
{
    const QString value = settings.value(QLatin1String(key)).toString();
    if (value.isEmpty())
        return QLatin1String(fallback);
    // StrictMode rejects malformed text. Any value that is not a valid https address with a host
    // falls back to the built-in origin, with a warning.
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        qWarning("Ignoring the update server setting \"%s\" (not an https address); using %s", key, fallback);
        return QLatin1String(fallback);
    }
    // Only scheme, host and port are copied, so user info, path, query and fragment are dropped. A
    // port that was not given is -1 and stays unset.
    QUrl origin;
    origin.setScheme(url.scheme());
    origin.setHost(url.host());
    origin.setPort(url.port());
    return origin.toString();
}

// Bytes in the download folder, symbolic links not followed. The updater tool unpacks
// itself into "appimage_extracted_<hash>" under its TMPDIR (the download folder); that is
// the tool's own content, not what the mirror sent.
qint64 downloadFolderBytes(const QString &path)
{
    qint64 total = 0;
    // Hidden and system entries count too. The iteration is flat and recursion is done by hand, so
    // the tool's unpacked folders are skipped at any depth.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        if (info.isDir()) {
            if (!info.fileName().startsWith(QLatin1String("appimage_extracted_")))
                total += downloadFolderBytes(info.filePath());
        } else {
            total += info.size();
        }
    }
    return total;
}

QString lockedText()
{
    return UpdateController::tr("The other application is already checking or downloading an update.");
}

} // namespace

// The dialog is parented to the window. With no window it has no parent, and the Impl destructor
// deletes it itself.
UpdateController::Impl::Impl(UpdateController *q, QWidget *window, std::function<bool()> mayInstallNow)
    : q(q)
    , window(window)
    , dialog(new QDialog(window))
    , ui(new Ui::VyrUpdateDialog)
    , mayInstallNow(std::move(mayInstallNow))
{
}

UpdateController::Impl::~Impl()
{
    delete lock;
    if (!dialog->parent())
        delete dialog;
}

UpdateController::UpdateController(QWidget *parentWindow, QAction *menuAction, std::function<bool()> mayInstallNow,
                                   const QString &applicationName, const QString &channel, qint64 build,
                                   const QString &version)
    : QObject(parentWindow)
    , d(new Impl(this, parentWindow, std::move(mayInstallNow)))
{
    d->applicationName = applicationName;
    d->channel = channel;
    d->ownBuild = build;
    d->ownVersion = version;

    d->ui->setupUi(d->dialog);
    d->layout = d->ui->layout;
    d->status = d->ui->status;
    d->progress = d->ui->progress;
    d->automaticCheck = d->ui->automaticCheck;
    d->automaticDownload = d->ui->automaticDownload;
    d->hint = d->ui->hint;
    d->buttons = d->ui->buttons;
    d->check = d->ui->check;
    d->download = d->ui->download;
    d->install = d->ui->install;
    d->later = d->ui->later;
    // The filter lets a language change on the dialog retranslate it.
    d->dialog->installEventFilter(this);

    d->settings.beginGroup(QStringLiteral("AppImageUpdate"));

    // The AppImage runtime sets APPIMAGE to the running file's path. It is empty when the program
    // does not run as an AppImage.
    d->appImage = qEnvironmentVariable("APPIMAGE");
    d->appImageInfo = QFileInfo(d->appImage);
    // QFileInfo reads lazily: fetch size and time now, they are the reference for the install.
    d->appImageInfo.size();
    d->appImageInfo.lastModified();
    // The updater tool is found relative to this program's own folder.
    d->updaterTool = QCoreApplication::applicationDirPath() + QLatin1String("/../libexec/appimageupdatetool.AppImage");

    const QFileInfo &info = d->appImageInfo;
    // Updating needs an absolute path to a regular file that is not a link, write access to that
    // file and its folder, and the updater tool present. An empty APPIMAGE fails the first test.
    d->canUpdate = !d->appImage.isEmpty() && !QFileInfo(d->appImage).isRelative() && info.isFile()
                   && !info.isSymLink() && info.isWritable() && QFileInfo(info.absolutePath()).isWritable()
                   && QFileInfo::exists(d->updaterTool);

    // Both bases end in "/updates/linux/<channel>/", so file names are appended directly. Index 0
    // is the server and index 1 the mirror.
    const QString path = QStringLiteral("/updates/linux/%1/").arg(channel);
    d->baseUrls << serverOrigin(d->settings, updateServerKey, defaultUpdateServer) + path
                << serverOrigin(d->settings, updateMirrorKey, defaultUpdateMirror) + path;
    // A configured key replaces the built-in one only if isAcceptableUpdateKey accepts it.
    // Otherwise the built-in key stays and a warning names the accepted size range.
    d->publicKey = QByteArray(defaultUpdatePublicKey);
    if (d->settings.contains(QLatin1String(updatePublicKeyKey))) {
        const QByteArray configured = d->settings.value(QLatin1String(updatePublicKeyKey)).toByteArray();
        if (isAcceptableUpdateKey(configured))
            d->publicKey = configured;
        else
            qWarning("Ignoring the update setting \"%s\" (not an RSA public key of %d to %d bits); "
                     "using the built-in key",
                     updatePublicKeyKey, minimumUpdateKeyBits, maximumUpdateKeyBits);
    }

    // Both options default to on and are saved as soon as they are toggled.
    d->automaticCheck->setChecked(d->settings.value(QStringLiteral("automaticCheck"), true).toBool());
    d->automaticDownload->setChecked(d->settings.value(QStringLiteral("automaticDownload"), true).toBool());

    if (menuAction)
        connect(menuAction, &QAction::triggered, this, [this] { d->showDialog(); });
    connect(d->later, &QPushButton::clicked, d->dialog, &QDialog::hide);
    connect(d->check, &QPushButton::clicked, this, [this] { d->checkNow(); });
    connect(d->download, &QPushButton::clicked, this, [this] { d->startDownload(); });
    connect(d->install, &QPushButton::clicked, this, [this] { d->installUpdate(); });
    connect(d->automaticCheck, &QCheckBox::toggled, this,
            [this](bool on) { d->settings.setValue(QStringLiteral("automaticCheck"), on); });
    connect(d->automaticDownload, &QCheckBox::toggled, this,
            [this](bool on) { d->settings.setValue(QStringLiteral("automaticDownload"), on); });
    // The tool's output is read and dropped so that its pipes never fill and block it.
    connect(&d->process, &QProcess::readyReadStandardOutput, this, [this] { d->process.readAllStandardOutput(); });
    connect(&d->process, &QProcess::readyReadStandardError, this, [this] { d->process.readAllStandardError(); });
    connect(&d->process, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) { d->downloaded(code, status); });
    // Only a failure to start is handled here. A crash or a kill comes back through finished and
    // downloaded.
    connect(&d->process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            d->fail(d->process.errorString());
    });
    // The watchdog is single-shot. One timeout stops the tool, and its exit then reaches
    // downloaded with a failure status.
    connect(&d->watchdog, &QTimer::timeout, this, [this] { d->stopTool(); });
    d->watchdog.setSingleShot(true);
    connect(&d->sizeWatch, &QTimer::timeout, this, [this] { d->checkDownloadSize(); });

    // The tool gets a process group of its own, so stopping it stops whatever it started.
    d->process.setChildProcessModifier([] { ::setpgid(0, 0); });

    // firstCheck fires once after startup and hourly repeats. Both only call checkAutomatically,
    // which decides whether a day has passed, so most ticks do nothing.
    d->firstCheck = new QTimer(this);
    d->firstCheck->setSingleShot(true);
    d->firstCheck->setTimerType(Qt::CoarseTimer);
    d->firstCheck->setInterval(d->timings.firstCheckMs);
    connect(d->firstCheck, &QTimer::timeout, this, [this] { d->checkAutomatically(); });
    d->firstCheck->start();
    d->hourly = new QTimer(this);
    d->hourly->setInterval(d->timings.checkPeriodMs);
    connect(d->hourly, &QTimer::timeout, this, [this] { d->checkAutomatically(); });
    d->hourly->start();

    // finish puts the buttons into their idle state, with check enabled only when updating is
    // possible.
    d->finish();
    if (!d->canUpdate)
        d->status->setText(tr("Automatic updates require a writable AppImage. Move it to a folder you own and start it there."));
}

UpdateController::~UpdateController()
{
    // Stops a pending metadata request and waits for its thread.
    delete d->reply;
    // Disconnecting first keeps the finished signal, caused by stopping the tool here, from
    // reaching downloaded while the controller is being torn down.
    d->process.disconnect(this);
    d->stopTool();
    d->process.waitForFinished(ToolExitWaitMs);
    delete d;
}

QString UpdateController::applicationName() const
{
    return d->applicationName;
}

QString UpdateController::channel() const
{
    return d->channel;
}

qint64 UpdateController::build() const
{
    return d->ownBuild;
}

QStringList UpdateController::servers() const
{
    return d->baseUrls;
}

QByteArray UpdateController::publicKey() const
{
    return d->publicKey;
}

UpdateController::Timings UpdateController::timings() const
{
    return d->timings;
}

// Running timers restart at once with the new interval, and stopped ones keep it for their next
// start. The other timings are read when the next request, download or watchdog starts.
void UpdateController::setTimings(const Timings &timings)
{
    d->timings = timings;
    const auto apply = [](QTimer *timer, int interval) {
        if (timer->isActive())
            timer->start(interval);
        else
            timer->setInterval(interval);
    };
    apply(d->firstCheck, timings.firstCheckMs);
    apply(d->hourly, timings.checkPeriodMs);
}

void UpdateController::checkAutomatically()
{
    d->checkAutomatically();
}

bool UpdateController::eventFilter(QObject *watched, QEvent *event)
{
    // Retranslation on LanguageChange refreshes the texts that the dialog's form defines.
    if (watched == d->dialog && event->type() == QEvent::LanguageChange)
        d->retranslate();
    return QObject::eventFilter(watched, event);
}

void UpdateController::Impl::retranslate()
{
    ui->retranslateUi(dialog);
}

void UpdateController::Impl::stopTool()
{
    // A negative pid sends SIGKILL to the tool's whole process group, set up by the child
    // modifier, so programs it started die too. The pid > 0 test matters, because kill with 0
    // would hit this program's own group. process.kill then lets QProcess notice the end.
    const qint64 pid = process.processId();
    if (process.state() != QProcess::NotRunning && pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
}

QString UpdateController::Impl::candidatePath() const
{
    // Empty until a download has created its folder.
    return tempDir ? tempDir->filePath(QStringLiteral("candidate.AppImage")) : QString();
}

void UpdateController::Impl::finish()
{
    // Ends any run: stops both timers and releases the lock. Download stays enabled only while a
    // newer build is known and not yet ready, and install only once it is ready.
    busy = false;
    watchdog.stop();
    sizeWatch.stop();
    progress->hide();
    check->setEnabled(canUpdate);
    download->setEnabled(metadata.build > ownBuild && !ready);
    install->setEnabled(ready);
    delete lock;
    lock = nullptr;
}

void UpdateController::Impl::fail(const QString &reason)
{
    ready = false;
    status->setText(UpdateController::tr("Update failed: %1").arg(reason));
    finish();
    // The dialog opens only for runs the user started. Automatic runs just leave the message in
    // the status line.
    if (interactive)
        showDialog();
}

bool UpdateController::Impl::acquireLock()
{
    delete lock;
    lock = new QLockFile(appImage + QLatin1String(".vyr-update.lock"));
    // A stale time of 0 turns off age-based takeover, and tryLock(0) does not wait, so a lock held
    // by the other application fails at once.
    lock->setStaleLockTime(0);
    bool locked = lock->tryLock(0);
    if (!locked && lock->error() == QLockFile::LockFailedError) {
        // A lock file names its owner as soon as it is created; one that names nobody long
        // after that was left half-written by a crash, and would block every update for good.
        qint64 pid = 0;
        QString host, app;
        const QFileInfo there(lock->fileName());
        // A time far in the future (the clock was set back since) says nothing about a
        // writer at work either.
        const qint64 age = there.lastModified().secsTo(QDateTime::currentDateTime());
        // Takeover needs a regular file, not a link, that names no readable owner and was modified
        // more than 10 s ago or more than 10 s in the future. A file written 5 s ago is left
        // alone.
        if (there.isFile() && !there.isSymLink() && !lock->getLockInfo(&pid, &host, &app)
            && (age > UnreadableLockSeconds || age < -UnreadableLockSeconds)) {
            qWarning() << "Taking over an update lock file that names no owner:" << lock->fileName();
            lock->removeStaleLockFile();
            locked = lock->tryLock(0);
        }
    }
    // While the lock is held, busy blocks new checks, downloads and installs, and all three
    // buttons stay off until finish.
    if (locked) {
        busy = true;
        check->setEnabled(false);
        download->setEnabled(false);
        install->setEnabled(false);
        return true;
    }
    // Only a lock held by a live process means the other application is at work; anything
    // else at the lock path (a folder, a link) would block every update for good.
    const QFileInfo there(lock->fileName());
    // A link, or anything at the path that is not a file, gets the cannot-create message rather
    // than the other-application one.
    const bool notALockFile = there.isSymLink() || (there.exists() && !there.isFile());
    if (lock->error() == QLockFile::LockFailedError && !notALockFile)
        fail(lockedText());
    else
        fail(UpdateController::tr("Cannot create the update lock file beside the AppImage."));
    return false;
}

void UpdateController::Impl::showDialog()
{
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void UpdateController::Impl::checkAutomatically()
{
    // Runs when a day or more has passed since lastCheck, or when lastCheck lies in the future
    // after a clock change. With lastCheck 100000 and now 150000 the gap is 50000 s, under 86400,
    // so nothing happens; now 190000 would run the check.
    const qint64 last = settings.value(QStringLiteral("lastCheck"), 0).toLongLong();
    const qint64 now = nowSeconds();
    if (!automaticCheck->isChecked())
        return;
    if (!(now - last >= CheckIntervalSeconds || last > now))
        return;
    if (busy || !canUpdate)
        return;
    // With interactive false, later failures and repeated notices do not open the dialog.
    interactive = false;
    startCheck();
}

void UpdateController::Impl::checkNow()
{
    if (busy || !canUpdate)
        return;
    interactive = true;
    startCheck();
}

void UpdateController::Impl::startCheck()
{
    if (!acquireLock())
        return;
    // The previous metadata and readiness are cleared before asking again, and mirrorIndex 0 tries
    // the server first.
    metadata = UpdateMetadata();
    ready = false;
    mirrorIndex = 0;
    status->setText(UpdateController::tr("Checking for updates..."));
    requestMetadata();
}

void UpdateController::Impl::requestMetadata()
{
    if (mirrorIndex < 0 || mirrorIndex >= baseUrls.size()) {
        fail(QStringLiteral("Update server is unavailable"));
        return;
    }
    HttpsFetch::Limits limits;
    limits.bodyBytes = maxMetadataBody;
    limits.idleMs = timings.transferTimeoutMs;
    limits.deadlineMs = timings.metadataDeadlineMs;
    // Redirects are followed only within the same origin, and the body is capped at
    // maxMetadataBody, with both an idle timeout and an overall deadline. reply keeps the request
    // so the destructor can delete it.
    auto *r = new HttpsFetch(QUrl(baseUrls.at(mirrorIndex) + QLatin1String("latest.vyrupdate")), limits,
                             HttpsFetch::Redirects::SameOrigin, q);
    reply = r;
    QObject::connect(r, &HttpsFetch::finished, q, [this, r] { metadataReceived(r); });
    r->start();
}

void UpdateController::Impl::metadataReceived(HttpsFetch *finished)
{
    finished->deleteLater();
    reply = nullptr;

    // Any failure moves on to the next base URL, whether a broken bound, a network error or
    // metadata that parseUpdateMetadata rejects. Only the failure from the last URL is shown.
    QString failure;
    if (finished->exceededBound()) {
        // The server and the bound it broke, so a misbehaving mirror can be told apart.
        failure = finished->errorString();
    } else if (!finished->succeeded()) {
        failure = QStringLiteral("Update server is unavailable");
    } else {
        try {
            metadata = parseUpdateMetadata(finished->body(), publicKey, applicationName, ownVersion, ownBuild,
                                           nowSeconds());
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    if (!failure.isEmpty()) {
        ++mirrorIndex;
        if (mirrorIndex < baseUrls.size())
            requestMetadata();
        else
            fail(failure);
        return;
    }

    // lastCheck is written only after usable metadata, so a failed automatic check is tried again
    // at the next hourly tick.
    settings.setValue(QStringLiteral("lastCheck"), nowSeconds());
    if (metadata.build == ownBuild) {
        status->setText(UpdateController::tr("You have the latest version."));
        finish();
        return;
    }
    status->setText(UpdateController::tr("Available: %1 %2").arg(applicationName, metadata.version));
    finish();
    // With automatic download on, the download starts at once instead of the dialog opening here.
    if (automaticDownload->isChecked()) {
        startDownload();
        return;
    }
    // Automatic checks announce each build only once, remembered in notifiedBuild. A check the
    // user started always shows the dialog.
    if (!interactive && settings.value(QStringLiteral("notifiedBuild"), 0).toLongLong() == metadata.build)
        return;
    settings.setValue(QStringLiteral("notifiedBuild"), metadata.build);
    showDialog();
}

void UpdateController::Impl::startDownload()
{
    // Only a build newer than the running one is downloaded, and never while another run is busy.
    if (busy || metadata.build <= ownBuild)
        return;
    if (!acquireLock())
        return;
    ready = false;
    // The update information names the mirror the metadata came from.
    if (mirrorIndex < 0 || mirrorIndex >= baseUrls.size()) {
        fail(QStringLiteral("Update server is unavailable"));
        return;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(cache);
    // Each download gets a new folder under the cache location. The shared pointer goes to the
    // worker, so the folder lives as long as either side uses it.
    tempDir = std::make_shared<QTemporaryDir>(cache + QLatin1String("/update-XXXXXX"));
    if (!tempDir->isValid()) {
        fail(tempDir->errorString());
        return;
    }
    // A range of 0 to 0 shows a busy indicator with no percentage.
    progress->setRange(0, 0);
    progress->show();
    status->setText(UpdateController::tr("Preparing download..."));

    auto *watcher = new QFutureWatcher<bool>(q);
    QObject::connect(watcher, &QFutureWatcher<bool>::finished, q, [this, watcher] {
        watcher->deleteLater();
        candidateCopied(watcher->result());
    });
    const std::shared_ptr<QTemporaryDir> dir = tempDir;
    const QString source = appImage;
    // The running AppImage is copied on a worker thread, and this copy is the file the tool is
    // given to update.
    watcher->setFuture(QtConcurrent::run([dir, source] {
        return QFile::copy(source, dir->filePath(QStringLiteral("candidate.AppImage")));
    }));
}

void UpdateController::Impl::candidateCopied(bool ok)
{
    // A run that has already ended ignores the late copy result.
    if (!busy)
        return;
    if (!ok) {
        fail(QStringLiteral("Cannot create a temporary AppImage copy"));
        return;
    }
    QProcessEnvironment environment = cleanedEnvironment();
    // The tool unpacks itself under TMPDIR into a folder named after its own hash; in a
    // shared folder another user, or the other program's tool, could be there first.
    environment.insert(QStringLiteral("TMPDIR"), tempDir->path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(tempDir->path());
    // The mirror also sends the zsync control file: about 20 bytes of block checksums per
    // 2 KiB block and a short header, which the allowance covers.
    downloadLimit = QFileInfo(candidatePath()).size() + metadata.size + ZsyncControlRoom + metadata.size / 64;
    oversized = false;
    status->setText(UpdateController::tr("Downloading update (%1 of %2)...").arg(1).arg(1));
    // The update information joins "zsync|" with the base URL the metadata came from and the
    // metadata's zsync path.
    process.start(updaterTool,
                  {QStringLiteral("--appimage-extract-and-run"), QStringLiteral("--overwrite"),
                   QStringLiteral("--update-info"),
                   QLatin1String("zsync|") + baseUrls.at(mirrorIndex) + metadata.zsync, candidatePath()},
                  QIODevice::ReadWrite);
    // If the start failed and fail has already run, busy is false and neither timer starts.
    if (busy) {
        watchdog.start(timings.watchdogMs);
        sizeWatch.start(timings.sizeWatchMs);
    }
}

void UpdateController::Impl::checkDownloadSize()
{
    if (!busy || !tempDir || process.state() == QProcess::NotRunning)
        return;
    // The whole download folder is counted, and it already holds the candidate copy; that is why
    // the limit includes the candidate's size.
    if (downloadFolderBytes(tempDir->path()) <= downloadLimit)
        return;
    // A mirror that sends more than was signed is cut off; the tool's end reports it.
    oversized = true;
    sizeWatch.stop();
    stopTool();
}

void UpdateController::Impl::downloaded(int exitCode, QProcess::ExitStatus exitStatus)
{
    watchdog.stop();
    sizeWatch.stop();
    if (!busy)
        return;
    // A cut-off for size is reported the same way as a failed hash check.
    if (oversized) {
        fail(QStringLiteral("Downloaded AppImage failed SHA-256 verification"));
        return;
    }
    // A non-zero exit, a crash, or a kill by the watchdog all end here.
    if (exitCode != 0 || exitStatus != QProcess::NormalExit) {
        fail(UpdateController::tr("The download was interrupted. You can retry later."));
        return;
    }
    auto *watcher = new QFutureWatcher<bool>(q);
    QObject::connect(watcher, &QFutureWatcher<bool>::finished, q, [this, watcher] {
        watcher->deleteLater();
        candidateVerified(watcher->result());
    });
    const std::shared_ptr<QTemporaryDir> dir = tempDir;
    const UpdateMetadata expected = metadata;
    // The file is checked on a worker thread against a copy of the metadata, so a new check cannot
    // change what is being verified.
    watcher->setFuture(QtConcurrent::run([dir, expected] {
        return verifyAppImageFile(dir->filePath(QStringLiteral("candidate.AppImage")), expected);
    }));
}

void UpdateController::Impl::candidateVerified(bool ok)
{
    if (!busy)
        return;
    if (!ok) {
        fail(QStringLiteral("Downloaded AppImage failed SHA-256 verification"));
        return;
    }
    ready = true;
    status->setText(UpdateController::tr("The update is ready. Restart to install it."));
    finish();
    // readyBuild keeps automatic runs from showing the ready notice twice for the same build.
    if (!interactive && settings.value(QStringLiteral("readyBuild"), 0).toLongLong() == metadata.build)
        return;
    settings.setValue(QStringLiteral("readyBuild"), metadata.build);
    showDialog();
}

void UpdateController::Impl::installUpdate()
{
    if (busy || !ready)
        return;
    // An empty mayInstallNow counts as no. The callback lets the application refuse while devices
    // are in use.
    if (!mayInstallNow || !mayInstallNow()) {
        QMessageBox::information(dialog, UpdateController::tr("Application updates"),
                                 UpdateController::tr("Finish device operations and disconnect devices before updating the applications."));
        return;
    }
    if (!acquireLock())
        return;

    const QString changed = QStringLiteral("The installed or downloaded AppImage has changed. Check for updates again.");
    const QFileInfo now(appImage);
    // Installing goes ahead only if the AppImage is not a link and still has the size and time
    // read in the constructor, the metadata has not expired, and the candidate verifies again.
    if (now.isSymLink() || now.size() != appImageInfo.size()
        || now.lastModified() != appImageInfo.lastModified() || metadata.expires <= nowSeconds()
        || !verifyAppImageFile(candidatePath(), metadata)) {
        fail(changed);
        return;
    }
    QString backup;
    try {
        // replaceAppImage returns the backup path, which is shown if the restart fails. A throw
        // ends the install through fail.
        backup = replaceAppImage(appImage, candidatePath(), metadata);
    } catch (const std::exception &e) {
        fail(QString::fromUtf8(e.what()));
        return;
    }
    ready = false;
    finish();

    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    // Quitting on the last window closed is turned off while the window closes, so the event loop
    // survives to start the new version. If the window refuses to close, the old setting comes
    // back and nothing more happens.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    dialog->hide();
    if (!window->close()) {
        QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
        return;
    }
    QProcess restart;
    restart.setProgram(appImage);
    // The new version gets this program's arguments, without the program name, and the cleaned
    // environment.
    restart.setArguments(QCoreApplication::arguments().mid(1));
    restart.setProcessEnvironment(cleanedEnvironment());
    if (restart.startDetached()) {
        QCoreApplication::quit();
        return;
    }
    // If the new version cannot start, the window comes back and the message names the backup.
    window->show();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
    fail(QStringLiteral("Could not start the new version. Previous AppImage: ") + backup);
}
