// SIGTERM ends VyrTune as closing its window does: a download under way is kept as an
// incomplete race, a save under way finishes first, and no temporary file stays behind.
// The log page sits in the main window, wired to a simulated limiter as a device tab
// wires it.
#include "configurator/mainwindow.h"
#include "configurator/startup.h"
#include "device/limiterdevice.h"
#include "logs/logdownloader.h"
#include "logs/loggerwidget.h"
#include "tests/support/logs/fakelogdevice.h"
#include "tests/support/sim/simcontrol.h"

#include <QApplication>
#include <QBluetoothAddress>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <QMessageBox>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sched.h>
#include <sys/mount.h>

using VyrTune::MainWindow;

namespace {
constexpr int timeoutMs = 30000;

// A private mount namespace for the whole process, made before any thread exists, so the
// save thread sees a tmpfs the test mounts. False when the system does not allow it.
const bool privateMounts = [] {
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}();
}

class TstQuitSignal : public QObject
{
    Q_OBJECT

    SimControl sim;
    QString address;
    std::unique_ptr<QTemporaryDir> tmp;
    QString logsDir;
    std::unique_ptr<MainWindow> window;
    LimiterDevicePtr device;
    LoggerWidget *page = nullptr;

    QStringList folder() const { return QDir(logsDir).entryList(QDir::Files | QDir::Hidden); }
    QString fileOf(uint32_t session, bool incomplete, const char *ext) const
    {
        return QStringLiteral("VyrLimiter-q_(RU-42)_17.05.2024_10.15_%1%2.%3")
            .arg(session, 3, 10, QLatin1Char('0'))
            .arg(incomplete ? QStringLiteral("x") : QString(), QLatin1String(ext));
    }

    bool setUp(int dots)
    {
        tmp = std::make_unique<QTemporaryDir>();
        logsDir = tmp->filePath(QStringLiteral("logs"));
        QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"))
            .setValue(QStringLiteral("logs_dir"), logsDir);
        QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"))
            .setValue(QStringLiteral("csv_export"), true);
        address = SimControl::uniqueAddress();
        if (sim.addLimiter(address).isEmpty()
            || !sim.setStoredLog(address, 5, FakeLogDevice::stream(FakeLogDevice::makeRace(5, dots))))
            return false;

        window = std::make_unique<MainWindow>(TranslatorList{});
        handleQuitSignals(window.get());
        QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("VyrLimiter-q"), 0);
        info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        device = std::make_shared<LimiterDevice>(info);
        page = new LoggerWidget(window.get());
        page->setWindowFlag(Qt::Window); // beside the window, as far as this test cares
        connect(page, &LoggerWidget::readLog, device.get(), &LimiterDevice::readLog);
        connect(page, &LoggerWidget::readLogNumber, device.get(), &LimiterDevice::readLogNumber);
        connect(device.get(), &LimiterDevice::logDataReceived, page, &LoggerWidget::logDataReceived);
        connect(device.get(), &LimiterDevice::logSessionNumberReceived, page, &LoggerWidget::logSessionNumberReceived);
        connect(device.get(), &LimiterDevice::logReadStatusReceived, page, &LoggerWidget::logStatus);
        connect(device.get(), &LimiterDevice::linkLost, page, &LoggerWidget::connectionLost);
        page->fileDeviceName = device->name();
        page->connectedToLimiter(device->name());
        window->show();

        QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
        device->connectToDevice();
        if (!QTest::qWaitFor([&] { return logger.count() > 0; }, timeoutMs))
            return false;
        if (!sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, timeoutMs))
            return false;
        auto *list = page->findChild<QListWidget *>(QStringLiteral("lwDeviceLogs"));
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pbReadLogCount")), Qt::LeftButton);
        // The simulated limiter's own races 3 and 4, and race 5 of this test.
        return QTest::qWaitFor([&] { return list->count() == 3 && list->item(0)->text() == QLatin1String("5"); },
                               timeoutMs);
    }

    // Race 5 only.
    void read()
    {
        page->findChild<QListWidget *>(QStringLiteral("lwDeviceLogs"))->item(0)->setSelected(true);
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pbReadSelected")), Qt::LeftButton);
    }

    // No file of a save's own making (libzip's and QSaveFile's "<name>.XXXXXX").
    void noTemporaryFiles()
    {
        for (const QString &f : folder())
            QVERIFY2(f.endsWith(QStringLiteral(".vyrlog")) || f.endsWith(QStringLiteral(".csv")), qPrintable(f));
    }

private slots:
    void initTestCase() { QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError())); }

    void cleanup()
    {
        window.reset();
        if (!logsDir.isEmpty())
            ::umount2(QFile::encodeName(logsDir).constData(), MNT_DETACH);
        LogSaves::waitForAll();
        if (device)
            device->disconnectFromDevice();
        device.reset();
        sim.removeDevice(QStringLiteral("*"));
    }

    void duringADownloadWhatArrivedIsKept()
    {
        QVERIFY(setUp(300));
        QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("packetsPerTick"), 1},
                                                  {QStringLiteral("tickMs"), 40}}));
        QSignalSpy closed(window.get(), &MainWindow::closed);
        read();
        auto *bar = page->findChild<QProgressBar *>(QStringLiteral("pbLoading"));
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 2000, timeoutMs);
        ::raise(SIGTERM);
        QVERIFY(closed.wait(timeoutMs));
        QVERIFY(!window->isVisible());
        QVERIFY(!LogSaves::instance()->isBusy());

        QCOMPARE(folder(), (QStringList{fileOf(5, true, "csv"), fileOf(5, true, "vyrlog")}));
        noTemporaryFiles();
    }

    void duringASaveTheSaveFinishesFirst()
    {
        // Large enough that its save takes a while on the save thread.
        QVERIFY(setUp(30000));
        QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("packetsPerTick"), 16},
                                                  {QStringLiteral("tickMs"), 2}}));
        QSignalSpy closed(window.get(), &MainWindow::closed);
        bool openWhileSaving = false;
        bool savingBlockedInstall = false;
        QObject context; // the connections end with this test
        // Right after the race is read whole and handed to the save.
        connect(page->downloader(), &LogDownloader::readEnded, &context, [&] {
            // No application update is installed under a running save.
            savingBlockedInstall = LogSaves::instance()->isBusy() && !window->mayInstallNow();
            ::raise(SIGTERM);
        }, Qt::QueuedConnection);
        connect(LogSaves::instance(), &LogSaves::idle, &context, [&] {
            openWhileSaving = window->isVisible()
                              && window->statusBar()->currentMessage().startsWith(QStringLiteral("Saving race logs"));
        });
        read();
        QVERIFY(closed.wait(timeoutMs * 4));
        QVERIFY(!window->isVisible());
        QVERIFY(openWhileSaving);
        QVERIFY(savingBlockedInstall);
        // The saves are shared by the process: once this window is gone, the pages of a
        // later one show their own failures again.
        QVERIFY(LogSaves::instance()->failuresShownAtExit());
        window.reset();
        QVERIFY(!LogSaves::instance()->failuresShownAtExit());

        QCOMPARE(folder(), (QStringList{fileOf(5, false, "csv"), fileOf(5, false, "vyrlog")}));
        noTemporaryFiles();
    }

    void aFailedSaveIsShownBeforeTheEnd()
    {
        if (!privateMounts)
            QSKIP("No private mount namespace here (needs CAP_SYS_ADMIN); failed-save case not run");
        QVERIFY(setUp(300));
        // A folder that takes no new file.
        QVERIFY(QDir().mkpath(logsDir));
        QVERIFY2(::mount("tmpfs", QFile::encodeName(logsDir).constData(), "tmpfs", 0, "size=4m,nr_inodes=3") == 0,
                 std::strerror(errno));
        for (int i = 0; i < 8; ++i)
            QFile(logsDir + QStringLiteral("/filler%1").arg(i)).open(QIODevice::WriteOnly);
        QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("packetsPerTick"), 1},
                                                  {QStringLiteral("tickMs"), 40}}));
        QSignalSpy closed(window.get(), &MainWindow::closed);
        QString shown;
        bool closedWhileShown = true;
        int boxesShown = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->text().startsWith(QStringLiteral("The log of session 5 could not be saved")))
                return;
            shown = box->text();
            closedWhileShown = closed.count() > 0;
            // One failure, one box: the page does not show it as well.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *any = qobject_cast<QMessageBox *>(w);
                boxesShown += any && any->isVisible() && any->text() == shown;
            }
            box->accept();
        });
        watch.start(50);
        read();
        auto *bar = page->findChild<QProgressBar *>(QStringLiteral("pbLoading"));
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 2000, timeoutMs);
        ::raise(SIGTERM);
        QVERIFY(closed.wait(timeoutMs));
        QVERIFY2(shown.contains(QStringLiteral("The disk is full.")), qPrintable(shown));
        QCOMPARE(boxesShown, 1);
        QVERIFY(!closedWhileShown);
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TstQuitSignal)
#include "tst_quitsignal.moc"
