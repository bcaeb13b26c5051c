// SIGTERM ends VyrTune as closing its window does: a download under way is kept as an
// incomplete race, a save under way finishes first, and no temporary file stays behind.
// The log page sits in the main window, wired to a simulated limiter as a device tab
// wires it. And a quit signal asks nothing, whatever a user's close would ask: a device
// left in its bootloader, by a tab or a recovery window, is named in the application log.
#include "configurator/applog.h"
#include "configurator/mainwindow.h"
#include "configurator/startup.h"
#include "device/bluetoothdevicemodel.h"
#include "device/limiterdevice.h"
#include "firmware/dfuupdater.h"
#include "firmware/firmwarerecoverydialog.h"
#include "firmware/firmwareupdatewidget.h"
#include "logs/logdownloader.h"
#include "logs/loggerwidget.h"
#include "tests/firmware/packages.h"
#include "tests/support/logs/fakelogdevice.h"
#include "tests/support/sim/simcontrol.h"

#include <QAction>
#include <QApplication>
#include <QBluetoothAddress>
#include <QCheckBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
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


bool addBootloader(const QString &address)
{
    QDBusMessage msg = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                      QStringLiteral("com.vyrworks.Sim"),
                                                      QStringLiteral("AddDfuBootloader"));
    msg.setArguments({address, QVariantMap()});
    return QDBusConnection::systemBus().call(msg, QDBus::Block, 10000).type() == QDBusMessage::ReplyMessage;
}

// An application package as Nordic's tools make it; its image takes several seconds to send.
QString writePackage(const QTemporaryDir &dir, int imageSize)
{
    const QString path = dir.filePath(QStringLiteral("app-%1.zip").arg(imageSize));
    TestPackages::write(path, {{"app.bin", TestPackages::noise(imageSize, 7)},
                               {"app.dat", TestPackages::initPacket(0, quint32(imageSize), 8)},
                               {"manifest.json", TestPackages::manifest("application")}});
    return path;
}

// Every message box that comes up, its text kept and answered as Cancel would be; or the first
// one left to a quit signal.
struct BoxWatch
{
    QStringList texts;
    QTimer timer;
    bool signalOnFirst = false;

    BoxWatch()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (!box || !box->isVisible() || box->property("seen").toBool())
                    continue;
                box->setProperty("seen", true);
                texts << box->text();
                if (signalOnFirst && texts.size() == 1)
                    ::raise(SIGTERM);
                else
                    box->reject();
            }
        });
        timer.start(20);
    }
};

// VyrTune's own message handler and pattern, for as long as it lives: lines reach the
// window's application-log dock.
struct AppLogHandler
{
    QtMessageHandler previous = qInstallMessageHandler(nullptr);
    AppLogHandler() { setUpVyrTuneProcess(); }
    ~AppLogHandler()
    {
        qInstallMessageHandler(previous);
        qSetMessagePattern(QStringLiteral("%{if-category}%{category}: %{endif}%{message}"));
    }
};

QString appLogText()
{
    flushAppLog();
    return appLogView() ? appLogView()->toPlainText() : QString();
}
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
        useLogsFolder();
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

    QTabWidget *tabs() { return window->findChild<QTabWidget *>(QStringLiteral("tabWidget")); }

    void useLogsFolder()
    {
        tmp = std::make_unique<QTemporaryDir>();
        logsDir = tmp->filePath(QStringLiteral("logs"));
        QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"))
            .setValue(QStringLiteral("logs_dir"), logsDir);
        QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"))
            .setValue(QStringLiteral("csv_export"), true);
    }

    // The main window as main() runs it: quit signals handled, its close ending the event loop.
    void openWindow()
    {
        window = std::make_unique<MainWindow>(TranslatorList{});
        handleQuitSignals(window.get());
        connect(window.get(), &MainWindow::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        window->show();
    }

    // The window's tab of a limiter in its scanner table, opened as a double-click on the row
    // opens it, once the device's set-up is through; nullptr when it never is.
    QWidget *openTab(const QString &deviceAddress)
    {
        auto *table = window->findChild<QTableView *>(QStringLiteral("tableView"));
        int row = -1;
        const bool listed = QTest::qWaitFor([&] {
            for (int r = 0; r < table->model()->rowCount(); ++r) {
                if (table->model()->index(r, BluetoothDeviceModel::Address).data().toString() == deviceAddress) {
                    row = r;
                    return true;
                }
            }
            return false;
        }, timeoutMs);
        if (!listed)
            return nullptr;
        table->selectRow(row);
        window->connectToSelected();
        QWidget *tab = tabs()->currentWidget();
        const LimiterDevicePtr tabDevice = MainWindow::tabDevice(tab);
        if (!tabDevice || tabDevice->address() != deviceAddress
            || !sim.waitForSubscriptions(deviceAddress, SimControl::LimiterSubscriptions, timeoutMs))
            return nullptr;
        return tab;
    }

    // A limiter's tab whose firmware page is sending a package to the device's bootloader.
    FirmwareUpdateWidget *updateInATab(const QString &deviceAddress, const QTemporaryDir &packages)
    {
        if (sim.addLimiter(deviceAddress, {{"name", "VyrLimiter-fw"}, {"autoChange", false}}).isEmpty())
            return nullptr;
        QWidget *tab = openTab(deviceAddress);
        auto *firmware = tab ? tab->findChild<FirmwareUpdateWidget *>() : nullptr;
        if (!firmware || !firmware->installPackageFile(writePackage(packages, 1 << 20)))
            return nullptr;
        const QString boot = DFUUpdater::bootloaderAddress(deviceAddress);
        if (!QTest::qWaitFor([&] { return sim.dfuState(boot).value("packets").toInt() > 10; }, 60000))
            return nullptr;
        return firmware;
    }

    // A recovery window of the main window sending a package to a bootloader at the address.
    FirmwareRecoveryDialog *recoverInAWindow(const QString &boot, const QTemporaryDir &packages)
    {
        if (!addBootloader(boot))
            return nullptr;
        window->findChild<QAction *>(QStringLiteral("actionRecover_device"))->trigger();
        QPointer<FirmwareRecoveryDialog> dialog = window->findChild<FirmwareRecoveryDialog *>();
        if (!dialog)
            return nullptr;
        int row = -1;
        const bool listed = QTest::qWaitFor([&] {
            const QList<QBluetoothDeviceInfo> devices = dialog ? dialog->devices() : QList<QBluetoothDeviceInfo>{};
            for (int i = 0; i < devices.size(); ++i) {
                if (devices.at(i).address().toString() == boot)
                    row = i;
            }
            return row >= 0;
        }, timeoutMs);
        if (!listed || !dialog || !dialog->loadFirmware(writePackage(packages, 1 << 20)))
            return nullptr;
        dialog->findChild<QTableWidget *>(QStringLiteral("lwDevices"))->setCurrentCell(row, 0);
        dialog->findChild<QPushButton *>(QStringLiteral("pbRecover"))->click();
        if (!QTest::qWaitFor([&] { return !dialog || sim.dfuState(boot).value("packets").toInt() > 10; }, 60000))
            return nullptr;
        return dialog;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
        // The default settings scope, which the window's own settings use.
        QCoreApplication::setOrganizationName(QStringLiteral("VyrWorks"));
        QCoreApplication::setApplicationName(QStringLiteral("VyrTune"));
    }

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

    // The failed save's box waits for its OK, or for a second signal.
    void aFailedSaveIsShownBeforeTheEnd_data()
    {
        QTest::addColumn<bool>("secondSignal");
        QTest::newRow("answered") << false;
        QTest::newRow("a second signal") << true;
    }

    void aFailedSaveIsShownBeforeTheEnd()
    {
        QFETCH(bool, secondSignal);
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
            if (!box || !box->text().startsWith(QStringLiteral("The log of session 5 could not be saved"))
                || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            shown = box->text();
            closedWhileShown = closed.count() > 0;
            // One failure, one box: the page does not show it as well.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *any = qobject_cast<QMessageBox *>(w);
                boxesShown += any && any->isVisible() && any->text() == shown;
            }
            if (secondSignal)
                ::raise(SIGTERM);
            else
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

    // A tab's update holds its device in the bootloader and a race is being saved when the signal
    // comes: nothing asks, the save finishes, the window's settings are written, and the
    // application log names the device and how to bring it back.
    void aDeviceInItsBootloaderDoesNotKeepVyrTuneOpen()
    {
        AppLogHandler appLog;
        QSettings().clear();
        useLogsFolder();
        address = SimControl::uniqueAddress();
        QVERIFY(!sim.addLimiter(address, {{"name", "VyrLimiter-q"}, {"autoChange", false}}).isEmpty());
        QVERIFY(sim.setStoredLog(address, 5, FakeLogDevice::stream(FakeLogDevice::makeRace(5, 30000))));
        const QString updated = SimControl::uniqueAddress();
        openWindow();
        QTemporaryDir packages;
        FirmwareUpdateWidget *firmware = updateInATab(updated, packages);
        QVERIFY(firmware);

        QWidget *logTab = openTab(address);
        QVERIFY(logTab);
        page = logTab->findChild<LoggerWidget *>();
        QVERIFY(page);
        auto *list = page->findChild<QListWidget *>(QStringLiteral("lwDeviceLogs"));
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pbReadLogCount")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(list->count() == 3 && list->item(0)->text() == QLatin1String("5"), timeoutMs);
        QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("packetsPerTick"), 16},
                                                  {QStringLiteral("tickMs"), 2}}));
        bool heldAtSignal = false;
        bool savingAtSignal = false;
        QObject context; // the connections end with this test
        connect(page->downloader(), &LogDownloader::readEnded, &context, [&] {
            heldAtSignal = firmware->holdsDeviceInBootloader() && firmware->isBusy();
            savingAtSignal = LogSaves::instance()->isBusy();
            ::raise(SIGTERM);
        }, Qt::QueuedConnection);
        BoxWatch boxes;
        read();
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        giveUp.start(timeoutMs * 4);
        const int exitCode = QApplication::exec();
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        QCOMPARE(exitCode, 0);
        QVERIFY(heldAtSignal);
        QVERIFY(savingAtSignal);
        QVERIFY(!window->isVisible());
        QVERIFY(!LogSaves::instance()->isBusy());
        QCOMPARE(folder(), (QStringList{fileOf(5, false, "csv"), fileOf(5, false, "vyrlog")}));
        noTemporaryFiles();

        const QString log = appLogText();
        const QString hint = QStringLiteral("The device VyrLimiter-fw (%1) is left in its bootloader, which advertises "
                                            "at %2. To bring it back, choose Tools > Recover device")
                                 .arg(updated, DFUUpdater::bootloaderAddress(updated));
        QVERIFY2(log.contains(hint), qPrintable(log.right(2000)));
        // The device of the other tab runs its application.
        QVERIFY(!log.contains(QStringLiteral("The device VyrLimiter-q ")));
        window.reset();
        QVERIFY(QSettings().contains(QStringLiteral("geometry")));
        QVERIFY(QSettings().contains(QStringLiteral("state")));
    }

    // A quit signal while the user's close asks, or while a recovery window sends a package: the
    // question is answered as "close", nothing more asks, the window closes, a recovery under way
    // ends, and the application log names what was left in its bootloader.
    void aQuitSignalAnswersTheQuestions_data()
    {
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<QString>("userCloses"); // "", "window" or "dialog"
        QTest::newRow("tab's update, the window's question") << false << "window";
        QTest::newRow("recovery, the window's question") << true << "window";
        QTest::newRow("recovery, the recovery window's question") << true << "dialog";
        QTest::newRow("recovery, nothing asked yet") << true << "";
    }

    void aQuitSignalAnswersTheQuestions()
    {
        QFETCH(bool, recovery);
        QFETCH(QString, userCloses);
        AppLogHandler appLog;
        openWindow();
        QTemporaryDir packages;
        const QString target = SimControl::uniqueAddress();
        const QString boot = recovery ? target : DFUUpdater::bootloaderAddress(target);
        QPointer<FirmwareRecoveryDialog> dialog;
        if (recovery) {
            dialog = recoverInAWindow(boot, packages);
            QVERIFY(dialog);
        } else {
            QVERIFY(updateInATab(target, packages));
        }
        QSignalSpy closed(window.get(), &MainWindow::closed);
        BoxWatch boxes;
        boxes.signalOnFirst = true;
        if (userCloses == QLatin1String("window"))
            QVERIFY(window->close());
        else if (userCloses == QLatin1String("dialog"))
            QVERIFY(dialog->close());
        else
            ::raise(SIGTERM);
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, timeoutMs);
        QVERIFY(!window->isVisible());
        // The user's question, which the signal answered; nothing after it.
        QVERIFY2(boxes.texts.size() == (userCloses.isEmpty() ? 0 : 1), qPrintable(boxes.texts.join('\n')));

        const QString log = appLogText();
        const QString hint =
            recovery ? QStringLiteral("The recovery of DfuTarg (%1) was cut short: the device stays in its bootloader. "
                                      "To bring it back, choose Tools > Recover device")
                           .arg(boot)
                     : QStringLiteral("The device VyrLimiter-fw (%1) is left in its bootloader, which advertises at %2")
                           .arg(target, boot);
        QVERIFY2(log.contains(hint), qPrintable(log.right(2000)));
        // Named once.
        QCOMPARE(log.count(QStringLiteral(" is left in its bootloader")) + log.count(QStringLiteral(" was cut short")),
                 1);
        if (recovery) {
            // The recovery ended with its window: the bootloader's link is down, nothing more is sent.
            QTRY_VERIFY(dialog.isNull());
            const QString ended = sim.dfuTransferEnded(boot, timeoutMs);
            QVERIFY2(ended.isEmpty(), qPrintable(ended));
        }
    }
};

QTEST_MAIN(TstQuitSignal)
#include "tst_quitsignal.moc"
