// Runs one self-update scenario in a process of its own: holding the update lock
// from another process, and the cases that need a private mount namespace (a small
// tmpfs for a full disk, a read-only remount) or that end the program (a full install
// and restart). The calling test reads the outcome from standard output.
#include "updatetestkit.h"
#include "tests/support/https/httpstestserver.h"
#include "update/updatecontroller.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLockFile>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <cstdio>
#include <cstdlib>
#include <sys/mount.h>
#include <unistd.h>

using namespace UpdateTestKit;
using namespace VyrTest;

namespace {

constexpr qint64 build = 1792533438;

int fatal(const char *what)
{
    std::perror(what);
    return 2;
}

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

bool mountTmpfs(const QString &dir, const char *size)
{
    const QByteArray options = QByteArray("size=") + size + ",mode=0755";
    return ::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, options.constData()) == 0;
}

bool remountReadOnly(const QString &dir)
{
    return ::mount(nullptr, QFile::encodeName(dir).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool bindReadOnly(const QString &path)
{
    const QByteArray p = QFile::encodeName(path);
    return ::mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) == 0
           && ::mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// hold-lock <lock path>: holds it until standard input closes.
int holdLock(const QString &path, bool die)
{
    QLockFile lock(path);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return fatal("lock");
    say(QStringLiteral("locked"));
    if (die)
        _exit(0); // leaves the lock file of a process that is gone
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}

UpdateController *makeController(QMainWindow &window)
{
    return new UpdateController(&window, nullptr, [] { return true; }, QStringLiteral("VyrTune"),
                                QStringLiteral("limiter"), build);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("hold-lock") || mode == QLatin1String("die-holding-lock"))
        return holdLock(target, mode == QLatin1String("die-holding-lock"));

    // Everything below runs in a private mount namespace; <target> is the AppImage folder.
    const bool full = mode == QLatin1String("disk-full-write") || mode == QLatin1String("disk-full-backup");
    if (mode != QLatin1String("install") && !mountTmpfs(target, full ? "1m" : "16m"))
        return fatal("mount tmpfs");

    const QString appImage = target + QStringLiteral("/VyrTune.AppImage");
    const QByteArray oldBytes = "#!/bin/sh\n# old build\n"
                                + QByteArray(mode == QLatin1String("disk-full-backup") ? 600000 : 300000, 'o') + '\n';
    if (!writeFile(appImage, oldBytes))
        return fatal("write AppImage");
    QFile::setPermissions(appImage, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    qputenv("APPIMAGE", QFile::encodeName(appImage));
    qputenv("APPDIR", "/tmp/.mount_vyr");
    qputenv("ARGV0", "VyrTune.AppImage");
    qputenv("LD_LIBRARY_PATH", "/tmp/.mount_vyr/usr/lib");
    qputenv("QT_VYR_PROBE", "1");
    // Search paths as the AppImage runtime leaves them: the old mount point first.
    qputenv("PATH", "/tmp/.mount_vyr/usr/bin:" + qgetenv("PATH"));
    qputenv("XDG_DATA_DIRS", "/tmp/.mount_vyr/usr/share/:/usr/share");

    if (mode == QLatin1String("readonly-file") && !bindReadOnly(appImage))
        return fatal("bind read-only");
    if (mode == QLatin1String("readonly-folder") && !remountReadOnly(target))
        return fatal("remount read-only");

    // Settings and the download folder of this process only: the calling test shares the rest.
    QTemporaryDir own;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(own.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(own.filePath(QStringLiteral("cache"))));

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VyrWorks"));
    QCoreApplication::setApplicationName(QStringLiteral("VyrTune"));
    if (!ensureFakeTool())
        return fatal("fake tool");

    // argv[3], when given, holds the new build's bytes: a mirror offers it and the fake
    // tool delivers it.
    const QByteArray newBytes = readFile(QString::fromLocal8Bit(argc > 3 ? argv[3] : ""));
    std::unique_ptr<HttpsTestServer> mirror;
    if (!newBytes.isEmpty()) {
        trustTestCaByDefault();
        mirror = std::make_unique<HttpsTestServer>();
        const KeyPair key = generateKeyPair(3072);
        const QJsonObject fields = metadataFields(QStringLiteral("VyrTune"), build + 1, newBytes,
                                                  QDateTime::currentSecsSinceEpoch() + 3600);
        mirror->setRoute("/updates/linux/limiter/latest.vyrupdate", Route::ok(metadataFile(fields, key.privatePem)));
        QString origin = mirror->url(QStringLiteral("/")).toString();
        origin.chop(1);
        QSettings settings;
        settings.setValue(QStringLiteral("AppImageUpdate/updateServer"), origin);
        settings.setValue(QStringLiteral("AppImageUpdate/updateMirror"), origin);
        settings.setValue(QStringLiteral("AppImageUpdate/publicKey"), key.publicPem);
        setFakeToolMode(QStringLiteral("ok"), QString::fromLocal8Bit(argv[3]));
    }

    QMainWindow window;
    window.show();
    UpdateController *controller = makeController(window);
    const UpdateDialog d = findUpdateDialog(&window);
    if (!d.dialog)
        return fatal("update dialog");

    if (mode.startsWith(QLatin1String("readonly-"))) {
        say(QStringLiteral("check %1").arg(d.check->isEnabled() ? 1 : 0));
        say(QStringLiteral("status ") + d.status->text());
        return 0;
    }
    if (mode == QLatin1String("lock-readonly")) {
        if (!remountReadOnly(target))
            return fatal("remount read-only");
        d.check->click();
        say(QStringLiteral("status ") + d.status->text());
        return 0;
    }

    // "Check now" downloads the new build; the verified candidate waits for the install.
    if (!mirror)
        return fatal("candidate");
    d.check->click();
    if (!QTest::qWaitFor([&] { return d.install->isEnabled(); }, 30000)) {
        say(QStringLiteral("status ") + d.status->text());
        return fatal("download");
    }

    if (mode == QLatin1String("install-readonly") && !remountReadOnly(target))
        return fatal("remount read-only");

    // What lies in the AppImage folder afterwards; inside a private mount only this process sees it.
    const auto report = [&] {
        say(QStringLiteral("status ") + d.status->text());
        const QByteArray now = readFile(appImage);
        say(QStringLiteral("appimage %1").arg(now == oldBytes ? "old" : now == newBytes ? "new" : "other"));
        const QStringList backups = QDir(target).entryList({QStringLiteral("VyrTune.AppImage.*.backup")}, QDir::Files);
        say(QStringLiteral("backups %1").arg(backups.size()));
        for (const QString &b : backups)
            say(QStringLiteral("backup %1 %2").arg(b, readFile(target + u'/' + b) == oldBytes ? "old" : "other"));
    };
    QTimer::singleShot(0, &app, [&] {
        d.install->click();
        if (window.isVisible()) {
            report();
            app.exit(3);
        }
    });
    const int rc = app.exec();
    if (rc == 0)
        say(QStringLiteral("restarted"));
    delete controller;
    return rc;
}
