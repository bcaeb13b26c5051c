// The firmware page and the recovery dialog against the simulated BlueZ: a connected
// limiter updated from a local package through its buttonless entry, and a device waiting
// in its bootloader recovered from the dialog's own scan.
#include "packages.h"
#include "pagetesthelpers.h"
#include "device/bluetoothdiscovery.h"
#include "device/vendoruuid.h"
#include "firmware/firmware.h"
#include "firmware/firmwaredownloader.h"
#include "firmware/firmwarerecoverydialog.h"
#include "firmware/firmwareupdatewidget.h"
#include "tests/support/https/httpstestserver.h"
#include "tests/support/sim/simcontrol.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using PageTest::BoxCloser;
using namespace VyrTest;

namespace {

QVariantList simCall(const QString &method, const QVariantList &args, QString *error = nullptr)
{
    QDBusMessage msg = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                      QStringLiteral("com.vyrworks.Sim"), method);
    msg.setArguments(args);
    const QDBusMessage reply = QDBusConnection::systemBus().call(msg, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        if (error)
            *error = reply.errorName() + QLatin1String(": ") + reply.errorMessage();
        return {};
    }
    return reply.arguments();
}

// What a simulated bootloader holds (GetDfuState).
QVariantMap dfuState(const QString &address)
{
    const QVariantList out = simCall(QStringLiteral("GetDfuState"), {address});
    QVariantMap map;
    if (!out.isEmpty())
        out.first().value<QDBusArgument>() >> map;
    return map;
}

QVariantMap expecting(const QByteArray &init, const QByteArray &image)
{
    return {{QStringLiteral("expectInit"), init}, {QStringLiteral("expectImage"), image}};
}

int buttonlessWrites(SimControl &sim, const QString &address)
{
    return sim.gattEventCount(address, "write", SimControl::uuidText(VendorUuid::buttonlessDfuCharacteristic()));
}

const QString restartNotConfirmed = QStringLiteral(
    "The device did not confirm its restart into the bootloader within 10 seconds. Check that it is connected and "
    "try again.");

// What is wrong with a bootloader after a retry that should have gone on where it stopped: it
// must hold exactly the package, with no new command object since `requestsBefore` (one would
// have cleared what it held). Empty when nothing is.
QString resumeFault(const QVariantMap &st, const QByteArray &init, const QByteArray &image, int requestsBefore)
{
    if (!st.value("errors").toStringList().isEmpty())
        return st.value("errors").toStringList().join('\n');
    if (!st.value("complete").toBool() || st.value("init").toByteArray() != init
        || st.value("image").toByteArray() != image)
        return QStringLiteral("the device does not hold the package");
    const QStringList again = st.value("requests").toStringList().mid(requestsBefore);
    if (std::any_of(again.begin(), again.end(), [](const QString &r) { return r.startsWith("0101"); }))
        return QStringLiteral("started over: ") + again.join(' ');
    return {};
}

// The recovery dialog's row of a scanned device, -1 while it has none.
int dialogRow(const FirmwareRecoveryDialog *dialog, const QString &address)
{
    const auto list = dialog->devices();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).address().toString() == address)
            return i;
    return -1;
}

// A firmware page wired to its device as the device tab wires them.
struct Tab
{
    explicit Tab(const QString &address, const QString &name)
        : device(std::make_shared<LimiterDevice>(PageTest::leInfo(address, name)))
    {
        page.show();
        page.setDevice(device);
        QObject::connect(&page, &FirmwareUpdateWidget::enterDFUMode, device.get(), &LimiterDevice::enterDFUMode);
        QObject::connect(device.get(), &LimiterDevice::enteredDFUMode, &page, &FirmwareUpdateWidget::onDFUModeEntered);
    }
    ~Tab() { device->disconnectFromDevice(); }
    std::shared_ptr<LimiterDevice> device;
    FirmwareUpdateWidget page;
};

// What the page's status line said, each time the page moved to another step; a run of
// "Sending the firmware… n %" folds into one "Sending" with rising percentages.
struct StatusLine
{
    explicit StatusLine(FirmwareUpdateWidget &page)
        : label(page.findChild<QLabel *>("lblUpdateState"))
        , bar(page.findChild<QProgressBar *>("pbUpdateProgress"))
    {
        // Connected after the page's own handlers, so each reads what the page has just shown.
        QObject::connect(&page, &FirmwareUpdateWidget::updateRequested, &page, [this] { take(); });
        QObject::connect(&page, &FirmwareUpdateWidget::enterDFUMode, &page, [this] { take(); });
        QObject::connect(page.updater(), &DFUUpdater::searching, &page, [this] { take(); });
        QObject::connect(page.updater(), &DFUUpdater::updateStatus, &page, [this] { take(); });
    }
    void take()
    {
        static const QRegularExpression sending(QStringLiteral("^Sending the firmware… (\\d+) %$"));
        const QString text = label->text();
        const QRegularExpressionMatch m = sending.match(text);
        if (m.hasMatch()) {
            const int percent = m.captured(1).toInt();
            if (steps.isEmpty() || steps.last() != QLatin1String("Sending")) {
                steps << QStringLiteral("Sending");
                percents.clear();
            }
            rising = rising && (percents.isEmpty() || percent >= percents.last());
            percents << percent;
            // The bar shows the share.
            barMatches = barMatches && bar->maximum() == 100 && bar->value() == percent;
        } else if (steps.isEmpty() || steps.last() != text) {
            steps << text;
            // Busy while no share is known.
            busyWhileWaiting = busyWhileWaiting && bar->isVisible() && bar->maximum() == 0;
        }
    }
    QLabel *label;
    QProgressBar *bar;
    QStringList steps;
    QList<int> percents;
    bool rising = true;
    bool barMatches = true;
    bool busyWhileWaiting = true;
};

const QString waitingForRestart = QStringLiteral("Waiting for the device to restart into its bootloader…");
const QString searching = QStringLiteral("Searching for the bootloader…");
const QString downloading = QStringLiteral("Downloading the firmware…");
const QString linkLost = QStringLiteral("The connection to the device was lost before the update was complete.");

} // namespace

class TstFirmwarePageSim : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    SimControl m_sim;

    QString packageFile(const QString &name, const QByteArray &init, const QByteArray &image)
    {
        const QString path = m_dir.filePath(name);
        TestPackages::write(path, {{"app.bin", image}, {"app.dat", init}, {"manifest.json", TestPackages::manifest("application")}});
        return path;
    }

    static bool succeeded(const QSignalSpy &status)
    {
        for (const auto &args : status)
            if (args.at(1).value<uint32_t>() == 100)
                return true;
        return false;
    }

    static int successes(const QSignalSpy &status)
    {
        int n = 0;
        for (const auto &args : status)
            n += args.at(1).value<uint32_t>() == 100;
        return n;
    }

    // Connects the tab's device and waits until its set-up has made `subscriptions` subscriptions
    // (six with the buttonless entry's indications).
    bool connectAndWait(Tab &tab, const QString &address, int subscriptions = SimControl::LimiterSubscriptions)
    {
        QSignalSpy logger(tab.device.get(), &LimiterDevice::loggerServiceDiscovered);
        if (tab.device->status() == LimiterConnectionStatus::Disconnected)
            tab.device->connectToDevice();
        if (!QTest::qWaitFor([&] { return !logger.isEmpty(); }, 20000))
            return false;
        return m_sim.waitForSubscriptions(address, subscriptions, 15000);
    }

    // The page ended an update and can start the next one.
    static bool usable(FirmwareUpdateWidget &page)
    {
        return !page.isBusy() && page.findChild<QPushButton *>("pbOpenFirmware")->isEnabled();
    }

private slots:
    // Whatever a test started, the program's discovery ends with it: a start that Qt 6.4 took
    // for another program's discovery would keep BlueZ discovering for good.
    void cleanup()
    {
        const auto ours = [this] {
            QStringList clients = m_sim.discoveryClients().keys();
            clients.removeAll(QStringLiteral(":other-program"));
            return clients;
        };
        QTRY_COMPARE_WITH_TIMEOUT(ours(), QStringList(), 5000);
    }

    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrTune");
        trustTestCaByDefault();
        registerDeviceMetaTypes();
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_sim.isAvailable(), qPrintable(m_sim.lastError()));
        QSettings().setValue(FirmwareUpdateWidget::OfferUpdatesKey, false);
    }

    // Connected limiter, local package: the buttonless entry restarts it into its bootloader at
    // its address plus one, the page finds it there and the bootloader ends up with exactly the
    // package's bytes.
    void localPackageOntoConnectedLimiter()
    {
        const QString address = SimControl::uniqueAddress();
        QVERIFY2(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty(),
                 qPrintable(m_sim.lastError()));
        const QByteArray init = TestPackages::noise(140, 71);
        const QByteArray image = TestPackages::noise(2 * 4096 + 333, 72);
        QString error;
        simCall(QStringLiteral("SetDfuDefaults"), {expecting(init, image)}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        auto device = std::make_shared<LimiterDevice>(PageTest::leInfo(address, "VyrLimiter-sim"));
        FirmwareUpdateWidget page;
        page.show();
        page.setDevice(device);
        // The device tab's wiring.
        connect(&page, &FirmwareUpdateWidget::enterDFUMode, device.get(), &LimiterDevice::enterDFUMode);
        connect(device.get(), &LimiterDevice::enteredDFUMode, &page, &FirmwareUpdateWidget::onDFUModeEntered);

        QSignalSpy info(device.get(), &LimiterDevice::deviceInformationUpdated);
        QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
        device->connectToDevice();
        QTRY_VERIFY_WITH_TIMEOUT(!info.isEmpty() && !logger.isEmpty(), 20000);
        // The buttonless characteristic's indications are on once the last subscriptions are made.
        QVERIFY(m_sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, 15000));
        // The device record reached the labels.
        QVERIFY(!page.findChild<QLabel *>("lblCurrentFirmware")->text().isEmpty());

        BoxCloser boxes;
        QSignalSpy status(page.updater(), &DFUUpdater::updateStatus);
        QSignalSpy entered(device.get(), &LimiterDevice::enteredDFUMode);
        const QString path = packageFile("local.zip", init, image);
        QVERIFY(page.installPackageFile(path));
        QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || !boxes.texts.isEmpty(), 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts,
                                  QStringList{"Firmware was uploaded successully. Please reconnect to device."}, 5000);
        QVERIFY(!page.isBusy());
        QCOMPARE(page.findChild<QLabel *>("lblUpdateState")->text(), QStringLiteral("Sending the firmware… 100 %"));
        QCOMPARE(page.findChild<QLabel *>("lblUpdateState")->toolTip(), QStringLiteral("Execute firmware update"));
        QCOMPARE(page.findChild<QProgressBar *>("pbUpdateProgress")->value(), 100);

        const QString boot = DFUUpdater::bootloaderAddress(address);
        const QVariantMap st = dfuState(boot);
        QVERIFY2(st.value("errors").toStringList().isEmpty(), qPrintable(st.value("errors").toStringList().join('\n')));
        QVERIFY(st.value("complete").toBool());
        QCOMPARE(st.value("init").toByteArray(), init);
        QCOMPARE(st.value("image").toByteArray(), image);
        QCOMPARE(st.value("connections").toUInt(), 1u);

        QCOMPARE(buttonlessWrites(m_sim, address), 1);
        simCall(QStringLiteral("SetDfuDefaults"), {QVariantMap()});
        device->disconnectFromDevice();
    }

    // The first transfer fails in the bootloader; a package chosen again goes straight to the
    // waiting bootloader, without a second buttonless command to a device that is gone.
    void localPackageAgainAfterAFailedTransfer()
    {
        const QString address = SimControl::uniqueAddress();
        QVERIFY(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty());
        const QByteArray init = TestPackages::noise(120, 91);
        const QByteArray image = TestPackages::noise(4096 + 10, 92);
        QVariantMap options = expecting(init, image);
        options.insert("failOpcode", 4u); // the first Execute (the init packet) fails
        options.insert("failResult", 0x0Au);
        QString error;
        simCall(QStringLiteral("SetDfuDefaults"), {options}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        auto device = std::make_shared<LimiterDevice>(PageTest::leInfo(address, "VyrLimiter-sim2"));
        FirmwareUpdateWidget page;
        page.show();
        page.setDevice(device);
        connect(&page, &FirmwareUpdateWidget::enterDFUMode, device.get(), &LimiterDevice::enterDFUMode);
        connect(device.get(), &LimiterDevice::enteredDFUMode, &page, &FirmwareUpdateWidget::onDFUModeEntered);
        QSignalSpy info(device.get(), &LimiterDevice::deviceInformationUpdated);
        device->connectToDevice();
        QTRY_VERIFY_WITH_TIMEOUT(!info.isEmpty(), 20000);
        QVERIFY(m_sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, 15000));

        BoxCloser boxes;
        QSignalSpy status(page.updater(), &DFUUpdater::updateStatus);
        const QString path = packageFile("again.zip", init, image);
        QVERIFY(page.installPackageFile(path));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 60000);
        QVERIFY(!succeeded(status));
        QVERIFY(!page.isBusy());
        QVERIFY(page.findChild<QPushButton *>("pbOpenFirmware")->isEnabled());

        const QString boot = DFUUpdater::bootloaderAddress(address);
        simCall(QStringLiteral("SetDfuOptions"), {boot, QVariantMap{{"failOpcode", -1}}}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(page.installPackageFile(path));
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || boxes.texts.size() > 1, 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        const QVariantMap st = dfuState(boot);
        QVERIFY(st.value("complete").toBool());
        QCOMPARE(st.value("init").toByteArray(), init);
        QCOMPARE(st.value("image").toByteArray(), image);

        QCOMPARE(buttonlessWrites(m_sim, address), 1);
        simCall(QStringLiteral("SetDfuDefaults"), {QVariantMap()});
        device->disconnectFromDevice();
    }

    void recoveryDialogScanAndInstall()
    {
        const QString address = SimControl::uniqueAddress();
        const QByteArray init = TestPackages::noise(150, 81);
        const QByteArray image = TestPackages::noise(4096 + 900, 82);
        QString error;
        simCall(QStringLiteral("AddDfuBootloader"), {address, expecting(init, image)}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QPointer<FirmwareRecoveryDialog> dialog = new FirmwareRecoveryDialog;
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        dialog->show();
        auto *scan = dialog->findChild<QPushButton *>("pbScan");
        auto *recover = dialog->findChild<QPushButton *>("pbRecover");
        auto *table = dialog->findChild<QTableWidget *>("lwDevices");
        QVERIFY(dialog->isScanning());
        QCOMPARE(scan->text(), QStringLiteral("Stop scanning"));
        QVERIFY(!recover->isEnabled());
        QVERIFY(!dialog->findChild<QLabel *>("lblRecoveryStatus")->isVisible());
        QVERIFY(!dialog->findChild<QProgressBar *>("pbRecoveryProgress")->isVisible());

        QTRY_VERIFY_WITH_TIMEOUT(dialogRow(dialog, address) >= 0, 15000);
        const int row = dialogRow(dialog, address);
        QCOMPARE(table->item(row, 0)->text(), QStringLiteral("DfuTarg (%1)").arg(address));
        QCOMPARE(table->item(row, 1)->text(), QStringLiteral("-60dBi"));

        // A row without a package leaves Recover off; the package turns it on.
        table->setCurrentCell(row, 0);
        QVERIFY(!recover->isEnabled());
        QVERIFY(dialog->loadFirmware(packageFile("recover.zip", init, image)));
        QVERIFY(recover->isEnabled());
        QVERIFY(dialog->findChild<QLabel *>("lblSelectedFile")->text().endsWith(" (Application)"));

        BoxCloser boxes;
        QSignalSpy status(dialog->updater(), &DFUUpdater::updateStatus);
        QVERIFY(dialog->isScanning());
        recover->click();
        QVERIFY(!dialog->isScanning());
        QCOMPARE(scan->text(), QStringLiteral("Rescan"));
        // The package being sent cannot be swapped halfway.
        auto *browse = dialog->findChild<QPushButton *>("pbOpenFile");
        QVERIFY(!browse->isEnabled());
        QVERIFY(!dialog->loadFirmware(packageFile("other.zip", init, TestPackages::noise(300, 83))));
        // Nor can a second Recover restart it, on this device or another.
        QVERIFY(dialog->isRecovering());
        QVERIFY(!recover->isEnabled());
        QVERIFY(!table->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || !boxes.texts.isEmpty(), 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts,
                                  QStringList{"Device was recovered successully. You can close this window now."}, 5000);
        QCOMPARE(dialog->findChild<QProgressBar *>("pbRecoveryProgress")->value(), 100);
        QVERIFY(browse->isEnabled());
        QVERIFY(!dialog->isRecovering());
        QVERIFY(recover->isEnabled());
        QVERIFY(table->isEnabled());
        QCOMPARE(dialog->findChild<QLabel *>("lblRecoveryStatus")->text(), QStringLiteral("Execute firmware update"));

        const QVariantMap st = dfuState(address);
        QVERIFY(st.value("complete").toBool());
        QCOMPARE(st.value("init").toByteArray(), init);
        QCOMPARE(st.value("image").toByteArray(), image);

        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }

    // The demo's case: a package as Nordic's tools make it and no image set by a test. The
    // bootloader takes the image's size from the init packet, boots the application after the
    // last object, and the tab's device is back.
    void localPackageWithoutAnExpectedImage()
    {
        const QString address = SimControl::uniqueAddress();
        QVERIFY(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty());
        simCall(QStringLiteral("SetDfuDefaults"), {QVariantMap()});
        const QByteArray image = TestPackages::noise(2 * 4096 + 1234, 61);
        const QByteArray init = TestPackages::initPacket(0, quint32(image.size()), 62);
        Tab tab(address, "VyrLimiter-demo");
        QVERIFY(connectAndWait(tab, address));
        BoxCloser boxes;
        QSignalSpy status(tab.page.updater(), &DFUUpdater::updateStatus);
        QSignalSpy info(tab.device.get(), &LimiterDevice::deviceInformationUpdated);
        QVERIFY(tab.page.installPackageFile(packageFile("demo.zip", init, image)));
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || !boxes.texts.isEmpty(), 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        const QVariantMap st = dfuState(DFUUpdater::bootloaderAddress(address));
        QVERIFY2(st.value("errors").toStringList().isEmpty(), qPrintable(st.value("errors").toStringList().join('\n')));
        QVERIFY(st.value("complete").toBool());
        QCOMPARE(st.value("init").toByteArray(), init);
        QCOMPARE(st.value("image").toByteArray(), image);
        // The application runs again: the tab's device reconnects and reads its information.
        QTRY_VERIFY_WITH_TIMEOUT(!info.isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(tab.device->status() == LimiterConnectionStatus::ServicesDiscovered, 10000);
        QVERIFY(m_sim.values(address).value("connected").toBool());
        QVERIFY(!tab.page.holdsDeviceInBootloader());
    }

    // A package whose init packet the bootloader cannot read: it refuses it at the Execute, as a
    // real one does, before any of the image is sent; the page shows the refusal and is usable
    // again, and the device waits in its bootloader for a package it can read, which then
    // brings the application back.
    void unreadableInitPacketRefused_data()
    {
        QTest::addColumn<QByteArray>("init");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no protobuf") << QByteArray(140, 'd')
                                     << "The bootloader did not accept the firmware's init packet (error 5).";
        QTest::newRow("no image size stated") << TestPackages::initPacket(0, 0, 81)
                                              << "The bootloader did not accept the firmware's init packet (error 11/2).";
    }
    void unreadableInitPacketRefused()
    {
        QFETCH(QByteArray, init);
        QFETCH(QString, shown);
        const QString address = SimControl::uniqueAddress();
        QVERIFY(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty());
        QVERIFY(m_sim.setDfuDefaults({}));
        const QByteArray image = TestPackages::noise(4096 + 700, 82);
        Tab tab(address, "VyrLimiter-refused");
        QVERIFY(connectAndWait(tab, address));

        BoxCloser boxes;
        QSignalSpy status(tab.page.updater(), &DFUUpdater::updateStatus);
        QVERIFY(tab.page.installPackageFile(packageFile("unreadable.zip", init, image)));
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty() && usable(tab.page), 60000);
        QCOMPARE(boxes.texts, QStringList{shown});
        QVERIFY(!succeeded(status));
        QVERIFY(tab.page.holdsDeviceInBootloader());

        const QString boot = DFUUpdater::bootloaderAddress(address);
        QVariantMap st = m_sim.dfuState(boot);
        QCOMPARE(st.value("refusedInits").toUInt(), 1u);
        QVERIFY2(st.value("errors").toStringList().isEmpty(), qPrintable(st.value("errors").toStringList().join('\n')));
        QVERIFY(st.value("init").toByteArray().isEmpty());
        QVERIFY(st.value("image").toByteArray().isEmpty());
        // Nothing after the refused Execute: no data object was selected or created.
        const QStringList requests = st.value("requests").toStringList();
        QCOMPARE(requests.last(), QStringLiteral("04"));
        QVERIFY2(!requests.contains(QStringLiteral("0602")), qPrintable(requests.join(' ')));

        // A package it can read goes to the waiting bootloader and the application comes back.
        const QByteArray readable = TestPackages::initPacket(0, quint32(image.size()), 83);
        QSignalSpy info(tab.device.get(), &LimiterDevice::deviceInformationUpdated);
        QVERIFY(tab.page.installPackageFile(packageFile("readable.zip", readable, image)));
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || boxes.texts.size() > 1, 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        st = m_sim.dfuState(boot);
        QVERIFY(st.value("complete").toBool());
        QCOMPARE(st.value("init").toByteArray(), readable);
        QCOMPARE(st.value("image").toByteArray(), image);
        QTRY_VERIFY_WITH_TIMEOUT(!info.isEmpty(), 30000);
        QVERIFY(!tab.page.holdsDeviceInBootloader());
        QCOMPARE(buttonlessWrites(m_sim, address), 1);
    }

    // A tab closed in the middle of a transfer with no other scan running: BlueZ knows the
    // bootloader, which advertises again once its link is gone; the recovery dialog lists it and
    // installs the package byte for byte.
    void recoveryAfterATabClosedMidTransfer()
    {
        const QString address = SimControl::uniqueAddress();
        const QString boot = DFUUpdater::bootloaderAddress(address);
        QVERIFY(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty());
        const QByteArray init = TestPackages::noise(140, 41);
        const QByteArray image = TestPackages::noise(3 * 4096 + 50, 42);
        QString error;
        simCall(QStringLiteral("SetDfuDefaults"), {expecting(init, image)}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto restore = qScopeGuard([] { simCall(QStringLiteral("SetDfuDefaults"), {QVariantMap()}); });
        const QString path = packageFile("closed.zip", init, image);
        {
            Tab tab(address, "VyrLimiter-closed");
            QVERIFY(connectAndWait(tab, address));
            QVERIFY(tab.page.installPackageFile(path));
            QTRY_VERIFY_WITH_TIMEOUT(dfuState(boot).value("packets").toInt() > 10, 60000);
        }
        QVERIFY(!dfuState(boot).value("complete").toBool());
        QCOMPARE(DiscoveryAgents::running(), 0);

        QPointer<FirmwareRecoveryDialog> dialog = new FirmwareRecoveryDialog;
        dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(dialogRow(dialog, boot) >= 0, 15000);
        auto *table = dialog->findChild<QTableWidget *>("lwDevices");
        table->setCurrentCell(dialogRow(dialog, boot), 0);
        QVERIFY(dialog->loadFirmware(path));
        BoxCloser boxes;
        QSignalSpy status(dialog->updater(), &DFUUpdater::updateStatus);
        dialog->findChild<QPushButton *>("pbRecover")->click();
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || !boxes.texts.isEmpty(), 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts,
                                  QStringList{"Device was recovered successully. You can close this window now."}, 5000);
        const QVariantMap st = dfuState(boot);
        QVERIFY(st.value("complete").toBool());
        QCOMPARE(st.value("init").toByteArray(), init);
        QCOMPARE(st.value("image").toByteArray(), image);
        delete dialog;
    }

    // A bootloader package recovered alone leaves the device without its application: the
    // dialog says so; the main firmware recovered next on the same row brings it back.
    void recoveryOfABootloaderThenTheMainFirmware()
    {
        const QString address = SimControl::uniqueAddress();
        const QByteArray blImage = TestPackages::noise(4096 + 300, 31);
        const QByteArray blInit = TestPackages::initPacket(2, quint32(blImage.size()), 32);
        const QByteArray image = TestPackages::noise(4096 + 77, 33);
        const QByteArray init = TestPackages::initPacket(0, quint32(image.size()), 34);
        QString error;
        simCall(QStringLiteral("AddDfuBootloader"), {address, QVariantMap{{"resetMs", 300}}}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QPointer<FirmwareRecoveryDialog> dialog = new FirmwareRecoveryDialog;
        dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(dialogRow(dialog, address) >= 0, 15000);
        auto *table = dialog->findChild<QTableWidget *>("lwDevices");
        table->setCurrentCell(dialogRow(dialog, address), 0);
        const QString blPath = m_dir.filePath("recover-bl.zip");
        TestPackages::write(blPath, {{"bl.bin", blImage}, {"bl.dat", blInit},
                                     {"manifest.json", TestPackages::manifest("bootloader", "\"bl.dat\"", "\"bl.bin\"")}});
        QVERIFY(dialog->loadFirmware(blPath));
        BoxCloser boxes;
        QSignalSpy status(dialog->updater(), &DFUUpdater::updateStatus);
        auto *recover = dialog->findChild<QPushButton *>("pbRecover");
        recover->click();
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || !boxes.texts.isEmpty(), 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 5000);
        QVERIFY2(boxes.texts.first().startsWith("The bootloader was installed."), qPrintable(boxes.texts.first()));
        QVERIFY(!boxes.texts.first().contains("recovered"));
        QCOMPARE(dfuState(address).value("bootloaderImage").toByteArray(), blImage);
        QTRY_COMPARE_WITH_TIMEOUT(dfuState(address).value("resets").toUInt(), 1u, 10000);

        QVERIFY(dialog->loadFirmware(packageFile("recover-main.zip", init, image)));
        status.clear();
        recover->click();
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || boxes.texts.size() > 1, 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 2, 5000);
        QCOMPARE(boxes.texts.last(), QStringLiteral("Device was recovered successully. You can close this window now."));
        const QVariantMap st = dfuState(address);
        QVERIFY(st.value("complete").toBool());
        QCOMPARE(st.value("image").toByteArray(), image);
        delete dialog;
    }

    // Beside any other scan BlueZ keeps the signal strength of every device it heard: the dialog
    // lists the bootloader that advertises, not the one that went quiet meanwhile, whatever
    // BlueZ signals of the one on the air.
    void recoveryListsOnlyDevicesOnTheAir_data()
    {
        QTest::addColumn<bool>("mainScan");
        QTest::addColumn<bool>("otherProgram");
        QTest::addColumn<int>("rssiNoise");
        QTest::addColumn<QString>("rules");
        QTest::newRow("alone") << false << false << 0 << "5.72";
        QTest::newRow("beside the main window's scan") << true << false << 0 << "5.72";
        // BlueZ's discovery never stops: the entries keep their strengths.
        QTest::newRow("another program, a wandering signal") << false << true << 8 << "5.72";
        QTest::newRow("another program, a steady signal") << false << true << 0 << "5.72";
        QTest::newRow("another program, a signal wobbling by 3 dBm") << false << true << 3 << "5.72";
        QTest::newRow("another program and the main window's scan") << true << true << 0 << "5.72";
        QTest::newRow("BlueZ 5.66, another program") << false << true << 0 << "5.66";
        QTest::newRow("BlueZ 5.88, another program") << false << true << 0 << "5.88";
        QTest::newRow("BlueZ 5.88, beside the main window's scan") << true << false << 0 << "5.88";
    }
    void recoveryListsOnlyDevicesOnTheAir()
    {
        QFETCH(bool, mainScan);
        QFETCH(bool, otherProgram);
        QFETCH(int, rssiNoise);
        QFETCH(QString, rules);
        QVERIFY(m_sim.setOtherDiscovery(otherProgram));
        QVERIFY(m_sim.setRssiNoise("*", rssiNoise));
        QVERIFY(m_sim.setBlueZRules(rules));
        const auto restore = qScopeGuard([this] {
            m_sim.setRssiNoise("*", 0);
            m_sim.setOtherDiscovery(false);
            m_sim.setBlueZRules(QStringLiteral("5.72"));
        });
        BluetoothDiscovery scan;
        if (mainScan)
            scan.start();
        // Both heard once, when some discovery runs.
        const bool heardBefore = mainScan || otherProgram;
        const QString onAir = SimControl::uniqueAddress();
        const QString quiet = SimControl::uniqueAddress();
        QString error;
        for (const QString &address : {onAir, quiet}) {
            simCall(QStringLiteral("AddDfuBootloader"), {address, QVariantMap()}, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        if (heardBefore)
            QTRY_VERIFY_WITH_TIMEOUT(m_sim.reportedRssi(onAir) != 0 && m_sim.reportedRssi(quiet) != 0, 10000);
        QVERIFY(m_sim.setSilent(quiet, true));

        QPointer<FirmwareRecoveryDialog> dialog = new FirmwareRecoveryDialog;
        dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(dialogRow(dialog, onAir) >= 0, 15000);
        // BlueZ learns of a device while the dialog scans without hearing it (another
        // program connected to it): added, but with no signal strength.
        const QString unheard = SimControl::uniqueAddress();
        QVERIFY(!m_sim.addLimiter(unheard, {{QStringLiteral("advertising"), false}}).isEmpty());
        QTRY_VERIFY(m_sim.isKnownToBlueZ(unheard));
        // Shows that the quiet ones get no row in the time the other needed twice over.
        QTest::qWait(1500);
        QCOMPARE(dialogRow(dialog, quiet), -1);
        QCOMPARE(dialogRow(dialog, unheard), -1);
        QVERIFY(m_sim.removeDevice(unheard));
        QCOMPARE(scan.isActive(), mainScan);
        delete dialog;
    }

    // Closing the dialog ends its scan: BlueZ stops discovering.
    void closingTheRecoveryDialogStopsItsScan()
    {
        QPointer<FirmwareRecoveryDialog> dialog = new FirmwareRecoveryDialog;
        dialog->show();
        QVERIFY(dialog->isScanning());
        QVERIFY(m_sim.isDiscovering());
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        // BlueZ confirms the stop a few ms late.
        QTRY_VERIFY(!m_sim.isDiscovering());
    }

    void recoveryDialogRows()
    {
        auto *dialog = new FirmwareRecoveryDialog;
        auto *table = dialog->findChild<QTableWidget *>("lwDevices");
        // Reports without a signal strength never reach the dialog: the scan's hook drops them
        // (recoveryListsOnlyDevicesOnTheAir). One device gets one row, named as first heard.
        const int before = table->rowCount();
        dialog->onDeviceDiscovered(PageTest::leInfo("C2:00:00:00:00:12", "twice", -70));
        dialog->onDeviceDiscovered(PageTest::leInfo("C2:00:00:00:00:12", "twice", -70));
        dialog->onDeviceDiscovered(PageTest::leInfo("C2:00:00:00:00:12", "renamed", -40));
        QCOMPARE(table->rowCount(), before + 1);
        QCOMPARE(table->item(before, 0)->text(), QStringLiteral("twice (C2:00:00:00:00:12)"));
        QCOMPARE(table->item(before, 1)->text(), QStringLiteral("-70dBi"));
        delete dialog;
    }

    // A double-click before any package opens the file dialog; cancelling it sends nothing.
    void recoverWithoutPackageAsksForOne()
    {
        auto *dialog = new FirmwareRecoveryDialog;
        dialog->show();
        dialog->onDeviceDiscovered(PageTest::leInfo("C2:00:00:00:00:20", "target", -55));
        auto *table = dialog->findChild<QTableWidget *>("lwDevices");
        const int row = table->rowCount() - 1;
        table->setCurrentCell(row, 0);
        QSignalSpy status(dialog->updater(), &DFUUpdater::updateStatus);
        QSignalSpy errors(dialog->updater(), &DFUUpdater::error);
        bool sawFileDialog = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto *fd = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                sawFileDialog = true;
                fd->reject();
            }
        });
        closer.start(50);
        emit table->doubleClicked(table->model()->index(row, 0));
        closer.stop();
        QVERIFY(sawFileDialog);
        QTest::qWait(300); // a cancelled choice must start nothing
        QVERIFY(status.isEmpty());
        QVERIFY(errors.isEmpty());
        QVERIFY(!dialog->findChild<QPushButton *>("pbRecover")->isEnabled());
        delete dialog;
    }

    // The device never confirms its restart into the bootloader: the page says so after ten
    // seconds and is usable again; the device's own link is left to reconnect as before.
    void restartNeverConfirmed_data()
    {
        QTest::addColumn<bool>("connectFirst");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("rejected");
        QTest::addColumn<int>("subscriptions");
        const QString buttonless = SimControl::uuidText(VendorUuid::buttonlessDfuCharacteristic());
        QTest::newRow("device not connected") << false << QString() << QString() << 0;
        QTest::newRow("no buttonless DFU characteristic") << true << buttonless << QString() << 5;
        QTest::newRow("restart command refused") << true << QString() << buttonless << 6;
    }
    void restartNeverConfirmed()
    {
        QFETCH(bool, connectFirst);
        QFETCH(QString, missing);
        QFETCH(QString, rejected);
        QFETCH(int, subscriptions);
        const QString address = SimControl::uniqueAddress();
        QVERIFY(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty());
        if (!missing.isEmpty())
            QVERIFY(m_sim.setMissing(address, {missing}));
        if (!rejected.isEmpty())
            QVERIFY(m_sim.setRejectedWrites(address, {rejected}));
        Tab tab(address, "VyrLimiter-restart");
        if (connectFirst)
            QVERIFY(connectAndWait(tab, address, subscriptions));

        BoxCloser boxes;
        QSignalSpy status(tab.page.updater(), &DFUUpdater::updateStatus);
        QVERIFY(tab.page.installPackageFile(packageFile("restart.zip", TestPackages::noise(140, 1), TestPackages::noise(900, 2))));
        QVERIFY(!usable(tab.page));
        QVERIFY(tab.device->isReconnectHeld());
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, FirmwareUpdateWidget::RestartTimeoutMs + 10000);
        QCOMPARE(boxes.texts.first(), restartNotConfirmed);
        QVERIFY(usable(tab.page));
        QVERIFY(!tab.device->isReconnectHeld());
        QVERIFY(status.isEmpty());
        QVERIFY(!m_sim.devices().contains(DFUUpdater::bootloaderAddress(address)));
        // The page can be used again: the next install gets as far as the restart command again.
        QSignalSpy enter(&tab.page, &FirmwareUpdateWidget::enterDFUMode);
        QVERIFY(tab.page.installPackageFile(m_dir.filePath("restart.zip")));
        QCOMPARE(enter.count(), 1);
    }

    // A bootloader that stops answering in the middle of the image: the page reports it after
    // ten seconds, keeps the progress it had and is usable again. The device's own link does not
    // try the application's address while the update runs, and tries it once afterwards.
    void bootloaderStopsAnswering()
    {
        const QString address = SimControl::uniqueAddress();
        QVERIFY(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty());
        const QByteArray init = TestPackages::noise(140, 11);
        const QByteArray image = TestPackages::noise(3 * 4096, 12);
        QVariantMap options = expecting(init, image);
        options.insert("muteAfterPackets", 2 + 40); // the init packet, then 40 of 96 image packets
        QString error;
        simCall(QStringLiteral("SetDfuDefaults"), {options}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        Tab tab(address, "VyrLimiter-mute");
        QVERIFY(connectAndWait(tab, address));
        QCOMPARE(m_sim.connectLog(address), QStringList{"connected"});
        BoxCloser boxes;
        QSignalSpy status(tab.page.updater(), &DFUUpdater::updateStatus);
        QStringList logDuringTransfer;
        connect(tab.page.updater(), &DFUUpdater::updateStatus, this, [&](StateM state, uint32_t) {
            if (state == UploadMain && logDuringTransfer.isEmpty())
                logDuringTransfer = m_sim.connectLog(address);
        });
        QVERIFY(tab.page.installPackageFile(packageFile("mute.zip", init, image)));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 60000);
        QCOMPARE(boxes.texts.first(), QStringLiteral("The bootloader stopped answering: no reply within 10 seconds."));
        QVERIFY(!succeeded(status));
        QVERIFY(usable(tab.page));
        const int progress = tab.page.findChild<QProgressBar *>("pbUpdateProgress")->value();
        QVERIFY2(progress > 0 && progress < 50, qPrintable(QString::number(progress)));
        QCOMPARE(logDuringTransfer, QStringList{"connected"});
        // The device stays in its bootloader, so the one reconnection waits for it.
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.connectLog(address), (QStringList{"connected", "pending"}), 5000);
        QTest::qWait(1000); // no second connect may follow
        QCOMPARE(m_sim.connectLog(address), (QStringList{"connected", "pending"}));
        simCall(QStringLiteral("SetDfuDefaults"), {QVariantMap()});
    }

    // Two updates in a row from one tab: after the first the application comes back and the
    // device reconnects, so the second restarts it into its bootloader again. No connection to
    // the application's address is tried while either update runs.
    void twoUpdatesInARow()
    {
        const QString address = SimControl::uniqueAddress();
        const QString boot = DFUUpdater::bootloaderAddress(address);
        QVERIFY(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty());
        Tab tab(address, "VyrLimiter-twice");
        QVERIFY(connectAndWait(tab, address));
        BoxCloser boxes;
        QSignalSpy status(tab.page.updater(), &DFUUpdater::updateStatus);
        // Connect logs taken at every object's Execute, per update.
        QList<QStringList> logsDuringTransfers[3];
        int round = 0;
        connect(tab.page.updater(), &DFUUpdater::updateStatus, this, [&](StateM state, uint32_t progress) {
            if (state == ExecuteMain && progress < 100)
                logsDuringTransfers[round] << m_sim.connectLog(address);
        });

        for (round = 1; round <= 2; ++round) {
            const QByteArray init = TestPackages::noise(130 + round, 20 + round);
            const QByteArray image = TestPackages::noise(4096 + 500 * round, 30 + round);
            QString error;
            simCall(QStringLiteral("SetDfuDefaults"), {expecting(init, image)}, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QSignalSpy info(tab.device.get(), &LimiterDevice::deviceInformationUpdated);
            QVERIFY(tab.page.installPackageFile(packageFile(QStringLiteral("round%1.zip").arg(round), init, image)));
            QTRY_VERIFY_WITH_TIMEOUT(successes(status) == round || boxes.texts.size() > round - 1, 90000);
            QCOMPARE(successes(status), round);
            QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), round, 5000);
            QCOMPARE(boxes.texts.last(), QStringLiteral("Firmware was uploaded successully. Please reconnect to device."));
            QVERIFY(usable(tab.page));
            const QVariantMap st = dfuState(boot);
            QVERIFY2(st.value("errors").toStringList().isEmpty(), qPrintable(st.value("errors").toStringList().join('\n')));
            QVERIFY(st.value("complete").toBool());
            QCOMPARE(st.value("init").toByteArray(), init);
            QCOMPARE(st.value("image").toByteArray(), image);
            QCOMPARE(buttonlessWrites(m_sim, address), round);
            // The application is back and the tab's device with it.
            QTRY_VERIFY_WITH_TIMEOUT(!info.isEmpty(), 20000);
            QCOMPARE(m_sim.connectLog(address).size(), round + 1);
            QCOMPARE(m_sim.connectLog(address).last(), QStringLiteral("connected"));
            // The set-up of the new connection subscribes again.
            QVERIFY(m_sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions * (round + 1), 20000));
        }
        for (int r = 1; r <= 2; ++r) {
            QCOMPARE(logsDuringTransfers[r].size(), 2); // both objects of the image
            for (const QStringList &log : logsDuringTransfers[r])
                QCOMPARE(log.size(), r);
        }
        QCOMPARE(dfuState(boot).value("connections").toUInt(), 2u);
        simCall(QStringLiteral("SetDfuDefaults"), {QVariantMap()});
    }

    // While a recovery runs, Recover and double-clicks do nothing and neither package nor device
    // can change; afterwards the dialog is usable again.
    void recoveryIgnoresASecondRecover()
    {
        const QString first = SimControl::uniqueAddress();
        const QString second = SimControl::uniqueAddress();
        const QByteArray init = TestPackages::noise(150, 41);
        const QByteArray image = TestPackages::noise(3 * 4096 + 100, 42);
        QString error;
        simCall(QStringLiteral("AddDfuBootloader"), {first, expecting(init, image)}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        simCall(QStringLiteral("AddDfuBootloader"), {second, expecting(init, image)}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QPointer<FirmwareRecoveryDialog> dialog = new FirmwareRecoveryDialog;
        dialog->show();
        auto *recover = dialog->findChild<QPushButton *>("pbRecover");
        auto *browse = dialog->findChild<QPushButton *>("pbOpenFile");
        auto *table = dialog->findChild<QTableWidget *>("lwDevices");
        const auto rowOf = [&](const QString &address) { return dialogRow(dialog, address); };
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(first) >= 0 && rowOf(second) >= 0, 15000);
        QVERIFY(dialog->loadFirmware(packageFile("recover2.zip", init, image)));
        table->setCurrentCell(rowOf(first), 0);

        BoxCloser boxes;
        QSignalSpy status(dialog->updater(), &DFUUpdater::updateStatus);
        recover->click();
        QVERIFY(dialog->isRecovering());
        QVERIFY(!recover->isEnabled());
        QVERIFY(!browse->isEnabled());
        QVERIFY(!table->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (const auto &args : status)
                if (args.at(0).value<StateM>() == UploadMain)
                    return true;
            return false;
        }(), 30000);
        // What a second press or a double-click on the other row would do.
        table->setCurrentCell(rowOf(second), 0);
        emit table->doubleClicked(table->model()->index(rowOf(second), 0));
        dialog->recoverSelectedDevice();
        recover->click();
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || !boxes.texts.isEmpty(), 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts,
                                  QStringList{"Device was recovered successully. You can close this window now."}, 5000);
        QCOMPARE(successes(status), 1);
        const QVariantMap st = dfuState(first);
        QVERIFY(st.value("complete").toBool());
        QCOMPARE(st.value("image").toByteArray(), image);
        QCOMPARE(st.value("connections").toUInt(), 1u);
        QCOMPARE(dfuState(second).value("connections").toUInt(), 0u);
        QVERIFY(!dialog->isRecovering());
        QVERIFY(recover->isEnabled());
        QVERIFY(browse->isEnabled());
        QVERIFY(table->isEnabled());
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }

    // The device's own link while an update holds it: a lost link is not taken up, a reconnection
    // under way is called off without an error, and the hold's end reconnects. Against the
    // simulated BlueZ, whose connect to a silent device waits until it speaks or times out.
    void heldReconnection()
    {
        const QString address = SimControl::uniqueAddress();
        QVERIFY(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty());
        Tab tab(address, "VyrLimiter-held");
        QVERIFY(connectAndWait(tab, address));
        QSignalSpy statuses(tab.device.get(), &LimiterDevice::statusChanged);

        tab.device->setReconnectHeld(true);
        QVERIFY(m_sim.setSilent(address, true));
        QVERIFY(m_sim.dropLink(address));
        QTest::qWait(1500); // a reconnection would be tried within this time
        QCOMPARE(m_sim.connectLog(address), QStringList{"connected"});
        QVERIFY(statuses.isEmpty());

        // The hold ends while the device is still away: one connect, which BlueZ gives up on.
        QVERIFY(m_sim.setConnectTimeout(1500));
        tab.device->setReconnectHeld(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.connectLog(address), (QStringList{"connected", "pending"}), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.connectLog(address), (QStringList{"connected", "timed out"}), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!statuses.isEmpty(), 5000);
        QCOMPARE(statuses.last().first().value<LimiterConnectionStatus>(), LimiterConnectionStatus::Error);

        // A connect waiting for the device is called off by a new hold, without an error.
        QVERIFY(m_sim.setConnectTimeout(20000));
        tab.device->connectToDevice();
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.connectLog(address).size(), 3, 5000);
        statuses.clear();
        tab.device->setReconnectHeld(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.connectLog(address).value(2), QStringLiteral("cancelled"), 5000);
        QTest::qWait(500); // the cancel must not show as an error
        QVERIFY(statuses.isEmpty());
        QVERIFY(m_sim.setSilent(address, false));
        tab.device->setReconnectHeld(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.connectLog(address).value(3), QStringLiteral("connected"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!statuses.isEmpty(), 5000);
        QCOMPARE(statuses.first().first().value<LimiterConnectionStatus>(), LimiterConnectionStatus::Connected);
    }

    // A link lost after the first executed object: the next install goes on where the device
    // stopped, for every size of command object a bootloader may take, and the device ends up
    // with exactly the package.
    void resumeFromThePage_data()
    {
        QTest::addColumn<int>("maxCommand");
        QTest::addColumn<QString>("cut");        // the bootloader option that cuts the link
        QTest::addColumn<int>("cutAt");
        QTest::addColumn<int>("executedBefore"); // image bytes the device had executed at the cut
        QTest::addColumn<int>("resumeAt");       // where the second transfer's packets start
        // The init packet, then 9 packets into the second object.
        for (int maxCommand : {256, 512, 1024, 4096})
            QTest::addRow("command objects of %d bytes", maxCommand)
                << maxCommand << "dropAfterPackets" << 2 + 32 + 9 << 4096 << 4096 + 9 * 128;
        // At an object boundary the device's offset alone does not say whether the object was
        // executed: the checksum after creating the next one does.
        QTest::newRow("cut right after an object was executed") << 512 << "dropAfterExecutes" << 1 << 4096 << 4096;
        QTest::newRow("cut at an object's end, before its execute")
            << 512 << "dropAfterPackets" << 2 + 32 << 0 << 0;
    }
    void resumeFromThePage()
    {
        QFETCH(int, maxCommand);
        QFETCH(QString, cut);
        QFETCH(int, cutAt);
        QFETCH(int, executedBefore);
        QFETCH(int, resumeAt);
        const QString address = SimControl::uniqueAddress();
        const QString boot = DFUUpdater::bootloaderAddress(address);
        QVERIFY(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty());
        const QByteArray init = TestPackages::noise(140, 100 + maxCommand + cutAt);
        const QByteArray image = TestPackages::noise(3 * 4096 + 700, 200 + maxCommand + cutAt);
        QVariantMap options = expecting(init, image);
        options.insert("maxCommandSize", maxCommand);
        options.insert(cut, cutAt);
        QString error;
        simCall(QStringLiteral("SetDfuDefaults"), {options}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        Tab tab(address, "VyrLimiter-resume");
        QVERIFY(connectAndWait(tab, address));
        BoxCloser boxes;
        QSignalSpy status(tab.page.updater(), &DFUUpdater::updateStatus);
        const QString path = packageFile(QStringLiteral("resume%1-%2.zip").arg(maxCommand).arg(cutAt), init, image);
        QVERIFY(tab.page.installPackageFile(path));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 60000);
        QCOMPARE(boxes.texts.first(), linkLost);
        QVERIFY(usable(tab.page));
        // The device waits in its bootloader: closing now would ask.
        QVERIFY(tab.page.holdsDeviceInBootloader());
        QVariantMap st = dfuState(boot);
        QCOMPARE(st.value("image").toByteArray(), image.left(executedBefore));
        const int requestsBefore = st.value("requests").toStringList().size();
        const int packetsBefore = st.value("packets").toInt();

        simCall(QStringLiteral("SetDfuOptions"), {boot, QVariantMap{{cut, 0}}}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(tab.page.installPackageFile(path));
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || boxes.texts.size() > 1, 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        st = dfuState(boot);
        const QString fault = resumeFault(st, init, image, requestsBefore);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Only the packets from the device's offset on.
        QCOMPARE(st.value("packets").toInt() - packetsBefore, (image.size() - resumeAt + 127) / 128);
        QCOMPARE(buttonlessWrites(m_sim, address), 1);
        QVERIFY(!tab.page.holdsDeviceInBootloader());
        simCall(QStringLiteral("SetDfuDefaults"), {QVariantMap()});
    }

    // The same through the recovery dialog, on a device that waits in its bootloader.
    void resumeFromTheRecoveryDialog_data() { resumeFromThePage_data(); }
    void resumeFromTheRecoveryDialog()
    {
        QFETCH(int, maxCommand);
        const QString address = SimControl::uniqueAddress();
        const QByteArray init = TestPackages::noise(150, 300 + maxCommand);
        const QByteArray image = TestPackages::noise(2 * 4096 + 300, 400 + maxCommand);
        QVariantMap options = expecting(init, image);
        options.insert("maxCommandSize", maxCommand);
        options.insert("dropAfterPackets", 2 + 32 + 5);
        QString error;
        simCall(QStringLiteral("AddDfuBootloader"), {address, options}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QPointer<FirmwareRecoveryDialog> dialog = new FirmwareRecoveryDialog;
        dialog->show();
        auto *recover = dialog->findChild<QPushButton *>("pbRecover");
        auto *table = dialog->findChild<QTableWidget *>("lwDevices");
        QTRY_VERIFY_WITH_TIMEOUT(dialogRow(dialog, address) >= 0, 15000);
        const int row = dialogRow(dialog, address);
        table->setCurrentCell(row, 0);
        QVERIFY(dialog->loadFirmware(packageFile(QStringLiteral("rec%1.zip").arg(maxCommand), init, image)));

        BoxCloser boxes;
        QSignalSpy status(dialog->updater(), &DFUUpdater::updateStatus);
        recover->click();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 60000);
        QCOMPARE(boxes.texts.first(), linkLost);
        QVERIFY(recover->isEnabled());
        QVariantMap st = dfuState(address);
        QCOMPARE(st.value("image").toByteArray(), image.left(4096));
        const int requestsBefore = st.value("requests").toStringList().size();

        simCall(QStringLiteral("SetDfuOptions"), {address, QVariantMap{{"dropAfterPackets", 0}}}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        recover->click();
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || boxes.texts.size() > 1, 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        st = dfuState(address);
        const QString fault = resumeFault(st, init, image, requestsBefore);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(st.value("connections").toUInt(), 2u);
        delete dialog;
    }

    // A bootloader package, then the main firmware chosen in the catalogue: the page waits for
    // the new bootloader to come back from its reset before it connects again, both packages
    // arrive byte for byte, the application starts and the tab's device is back. The status
    // line says what the page waits for at every step.
    void bootloaderThenMainFirmware_data()
    {
        QTest::addColumn<int>("resetAgainAfterMs");
        QTest::addColumn<int>("resetMs");          // how long the new bootloader is off the air
        QTest::addColumn<int>("connectTimeoutMs"); // BlueZ's connection time-out
        QTest::addColumn<bool>("scanning");        // the main window's scan runs beside the update
        // BlueZ holds an entry of the bootloader's address from before, and the bootloader the
        // device restarts into is off the air for resetMs first.
        QTest::addColumn<bool>("staleEntry");
        QTest::addColumn<int>("rssiNoise");        // dBm the signal wanders by, either way
        // Another program scans too: BlueZ's discovery never stops, so nothing the program stops
        // clears the entries.
        QTest::addColumn<bool>("otherProgram");
        // BlueZ's rules for signalling a signal strength (vyrsim_discovery.py); BlueZ confirms
        // every stop 15 ms late in all rows, as a real one does.
        QTest::addColumn<QString>("rules");
        QTest::addColumn<int>("mainScanRunMs");    // 0: Qt's 40 s runs
        QTest::newRow("one reset") << 0 << 1500 << 20000 << false << false << 0 << false << "5.72" << 0;
        QTest::newRow("the new bootloader resets once more after the link") << 300 << 1500 << 20000 << false << false << 0 << false << "5.72" << 0;
        // BlueZ lists its entry of the bootloader as soon as the search starts: a Connect asked
        // on it waits for a device that is still off the air and fails at BlueZ's time-out.
        QTest::newRow("the new bootloader silent longer than BlueZ's connection time-out")
            << 0 << 4000 << 1500 << false << false << 0 << false << "5.72" << 0;
        // With another scan of the program running BlueZ never stops scanning, so the entry
        // keeps the signal strength last heard from the old bootloader, and the new one, heard
        // at the same strength, is signalled only by a discovery that signals every report.
        QTest::newRow("beside the main window's scan") << 0 << 4000 << 1500 << true << false << 0 << false << "5.72" << 0;
        QTest::newRow("beside the main window's scan, two resets") << 300 << 4000 << 1500 << true << false << 0 << false << "5.72" << 0;
        QTest::newRow("beside the main window's scan, a wandering signal") << 0 << 4000 << 1500 << true << false << 4 << false << "5.72" << 0;
        // The main scan's own runs end and start again all along, each stop confirmed late.
        QTest::newRow("beside the main window's scan restarting every 2 s") << 0 << 4000 << 1500 << true << false << 0 << false << "5.72" << 2000;
        QTest::newRow("a stale entry of the bootloader") << 0 << 4000 << 1500 << false << true << 0 << false << "5.72" << 0;
        QTest::newRow("a stale entry beside the main window's scan") << 0 << 4000 << 1500 << true << true << 0 << false << "5.72" << 0;
        QTest::newRow("a stale entry, two resets, a wandering signal") << 300 << 4000 << 1500 << false << true << 4 << false << "5.72" << 0;
        QTest::newRow("a stale entry beside another program's scan") << 0 << 4000 << 1500 << false << true << 8 << true << "5.72" << 0;
        // Another program (a desktop's Bluetooth panel) keeps BlueZ discovering: nothing the
        // program stops clears what BlueZ holds.
        QTest::newRow("another program, a steady signal") << 0 << 4000 << 1500 << false << false << 0 << true << "5.72" << 0;
        QTest::newRow("another program, a signal wobbling by 3 dBm") << 0 << 4000 << 1500 << false << false << 3 << true << "5.72" << 0;
        QTest::newRow("another program, a stale entry, a steady signal") << 0 << 4000 << 1500 << true << true << 0 << true << "5.72" << 0;
        // BlueZ 5.66 (Debian 12) signals every report once any filter is set, Qt's own too.
        QTest::newRow("BlueZ 5.66, beside the main window's scan") << 0 << 4000 << 1500 << true << false << 0 << false << "5.66" << 0;
        QTest::newRow("BlueZ 5.66, another program, a stale entry") << 0 << 4000 << 1500 << false << true << 0 << true << "5.66" << 0;
        // After 5.87 only a filter with a signal strength gets every report.
        QTest::newRow("BlueZ 5.88, beside the main window's scan") << 0 << 4000 << 1500 << true << false << 0 << false << "5.88" << 0;
        QTest::newRow("BlueZ 5.88, another program, a steady signal") << 0 << 4000 << 1500 << false << false << 0 << true << "5.88" << 0;
        QTest::newRow("BlueZ 5.88, a stale entry beside the main window's scan restarting every 2 s")
            << 0 << 4000 << 1500 << true << true << 3 << false << "5.88" << 2000;
    }
    void bootloaderThenMainFirmware()
    {
        QFETCH(int, resetAgainAfterMs);
        QFETCH(int, resetMs);
        QFETCH(int, connectTimeoutMs);
        QFETCH(bool, scanning);
        QFETCH(bool, staleEntry);
        QFETCH(int, rssiNoise);
        QFETCH(bool, otherProgram);
        QFETCH(QString, rules);
        QFETCH(int, mainScanRunMs);
        QVERIFY(m_sim.setRssiNoise("*", rssiNoise));
        QVERIFY(m_sim.setOtherDiscovery(otherProgram));
        QVERIFY(m_sim.setBlueZRules(rules));
        const auto quiet = qScopeGuard([this] {
            m_sim.setRssiNoise("*", 0);
            m_sim.setOtherDiscovery(false);
            m_sim.setBlueZRules(QStringLiteral("5.72"));
        });
        BluetoothDiscovery scan;
        if (mainScanRunMs)
            scan.setRunTimeout(mainScanRunMs);
        if (scanning) {
            const int starts = m_sim.discoveryStarts();
            scan.start();
            // A program left open: its scan has ended and started again a few times.
            if (mainScanRunMs)
                QTRY_VERIFY_WITH_TIMEOUT(m_sim.discoveryStarts() >= starts + 3, 4 * mainScanRunMs + 5000);
        }
        const QString address = SimControl::uniqueAddress();
        const QString boot = DFUUpdater::bootloaderAddress(address);
        if (staleEntry) {
            // An earlier bootloader at that address, heard (by the main window's scan, when it
            // runs) and gone quiet: BlueZ keeps its entry.
            QString error;
            simCall(QStringLiteral("AddDfuBootloader"), {boot, QVariantMap()}, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            if (scanning || otherProgram)
                QTRY_VERIFY_WITH_TIMEOUT(m_sim.reportedRssi(boot) != 0, 10000);
            QVERIFY(m_sim.setSilent(boot, true));
        }
        QVERIFY(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty());
        const QByteArray blInit = TestPackages::noise(130, 501);
        const QByteArray blImage = TestPackages::noise(4096 + 2000, 502);
        const QByteArray init = TestPackages::noise(140, 503);
        const QByteArray image = TestPackages::noise(2 * 4096 + 100, 504);
        QVariantMap options = expecting(init, image);
        options.insert("expectBootloaderInit", blInit);
        options.insert("expectBootloaderImage", blImage);
        options.insert("resetAgainAfterMs", resetAgainAfterMs);
        // The old bootloader runs on for a moment, reachable, before its reset.
        options.insert("resetAfterMs", 1000);
        options.insert("resetMs", resetMs);
        if (staleEntry)
            options.insert("startMs", resetMs);
        QString error;
        simCall(QStringLiteral("SetDfuDefaults"), {options}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(m_sim.setConnectTimeout(connectTimeoutMs));
        const auto restore = qScopeGuard([this] {
            m_sim.setConnectTimeout(20000);
            simCall(QStringLiteral("SetDfuDefaults"), {QVariantMap()});
        });

        Tab tab(address, "VyrLimiter-chain");
        QVERIFY(connectAndWait(tab, address));
        // The catalogue lists the main firmware for this hardware; the page preselects it.
        const QString mainPath = m_dir.filePath(QStringLiteral("main%1.zip").arg(QTest::currentDataTag()));
        TestPackages::write(mainPath, {{"app.bin", image}, {"app.dat", init}, {"manifest.json", TestPackages::manifest("application")}});
        QFile mainFile(mainPath);
        QVERIFY(mainFile.open(QIODevice::ReadOnly));
        const QByteArray mainBytes = mainFile.readAll();
        HttpsTestServer server, mirror;
        const QVersionNumber hw = tab.device->hardwareVersion();
        QVERIFY2(hw.segmentCount() >= 2, qPrintable(hw.toString()));
        QJsonArray catalogue;
        catalogue.append(QJsonObject{{"firmware_type", "main"},
                                     {"name", "main"},
                                     {"description", "newest"},
                                     {"url", server.url("/main.zip").toString()},
                                     {"hash", QString::fromLatin1(QCryptographicHash::hash(mainBytes, QCryptographicHash::Sha1).toHex())},
                                     {"hardware_version", QStringLiteral("%1.%2").arg(hw.majorVersion()).arg(hw.minorVersion())},
                                     {"firmware_version", "99.0"},
                                     {"firmware_date", "01.01.2030"}});
        server.setRoute("/upd-fw.json", Route::ok(QJsonDocument(catalogue).toJson()));
        server.setRoute("/main.zip", Route::ok(mainBytes));
        QSettings settings;
        settings.setValue(FirmwareDownloader::PrimaryServerKey, server.url("/").toString(QUrl::RemovePath));
        settings.setValue(FirmwareDownloader::MirrorServerKey, mirror.url("/").toString(QUrl::RemovePath));
        FirmwareDownloader shared;
        tab.page.setFirmwareDownloader(&shared);
        shared.refresh();
        auto *mainTable = tab.page.findChild<QTableWidget *>("cbMainFirmware");
        QTRY_COMPARE_WITH_TIMEOUT(mainTable->rowCount(), 1, 10000);
        QVERIFY(!mainTable->selectedItems().isEmpty());

        BoxCloser boxes;
        StatusLine line(tab.page);
        QSignalSpy status(tab.page.updater(), &DFUUpdater::updateStatus);
        QSignalSpy info(tab.device.get(), &LimiterDevice::deviceInformationUpdated);
        const QString blPath = m_dir.filePath(QStringLiteral("bl%1.zip").arg(QTest::currentDataTag()));
        TestPackages::write(blPath, {{"bl.bin", blImage}, {"bl.dat", blInit},
                                     {"manifest.json", TestPackages::manifest("bootloader", "\"bl.dat\"", "\"bl.bin\"")}});
        QVERIFY(tab.page.installPackageFile(blPath));
        QTRY_VERIFY_WITH_TIMEOUT(successes(status) == 2 || !boxes.texts.isEmpty(), 120000);
        QVERIFY2(successes(status) == 2, qPrintable(boxes.texts.join('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts,
                                  QStringList{"Firmware was uploaded successully. Please reconnect to device."}, 5000);

        const QVariantMap st = dfuState(boot);
        QVERIFY2(st.value("errors").toStringList().isEmpty(), qPrintable(st.value("errors").toStringList().join('\n')));
        QCOMPARE(st.value("bootloaderImage").toByteArray(), blImage);
        QVERIFY(st.value("complete").toBool());
        QCOMPARE(st.value("init").toByteArray(), init);
        QCOMPARE(st.value("image").toByteArray(), image);
        QCOMPARE(st.value("resets").toUInt(), resetAgainAfterMs ? 2u : 1u);
        // Every Connect was asked of a bootloader on the air: none waited out BlueZ's time-out.
        const QStringList connects = m_sim.connectLog(boot);
        QVERIFY2(!connects.isEmpty() && connects.count(QStringLiteral("connected")) == connects.size(),
                 qPrintable(connects.join(' ')));
        QCOMPARE(buttonlessWrites(m_sim, address), 1);
        // The application is back, and the tab's device with it.
        QTRY_VERIFY_WITH_TIMEOUT(!info.isEmpty(), 20000);
        QVERIFY(usable(tab.page));

        const QStringList expectedSteps = {waitingForRestart, searching, "Sending", downloading, searching, "Sending"};
        // A link cut by the second reset is looked for again (after its first step, when that
        // came before the cut).
        const QStringList withRetry = expectedSteps + QStringList{searching, "Sending"};
        QVERIFY2(line.steps == expectedSteps || (resetAgainAfterMs && line.steps == withRetry),
                 qPrintable(line.steps.join(" | ")));
        QVERIFY(line.rising);
        QVERIFY(line.barMatches);
        QVERIFY(line.busyWhileWaiting);
        QCOMPARE(line.percents.last(), 100);
        QCOMPARE(line.label->text(), QStringLiteral("Sending the firmware… 100 %"));
        // The main window's scan runs on after the searches restarted it.
        QCOMPARE(scan.isActive(), scanning);
    }

    // The bootloader is heard but its link never comes up: the page says so in our words after
    // the time-out (BlueZ gives up first, with a text of Qt's) and can be used again.
    void bootloaderNeverConnects()
    {
        const QString address = SimControl::uniqueAddress();
        QVERIFY(!m_sim.addLimiter(address, {{"advertising", false}, {"autoChange", false}}).isEmpty());
        QString error;
        simCall(QStringLiteral("SetDfuDefaults"), {QVariantMap{{"unreachable", true}}}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(m_sim.setConnectTimeout(5000));
        Tab tab(address, "VyrLimiter-unreachable");
        QVERIFY(connectAndWait(tab, address));
        BoxCloser boxes;
        StatusLine line(tab.page);
        QSignalSpy status(tab.page.updater(), &DFUUpdater::updateStatus);
        QVERIFY(tab.page.installPackageFile(packageFile("unreachable.zip", TestPackages::noise(140, 7), TestPackages::noise(900, 8))));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, DFUUpdater::ConnectTimeoutMs + 20000);
        QCOMPARE(boxes.texts.first(), QStringLiteral("The bootloader could not be connected within 30 s."));
        const QString boot = DFUUpdater::bootloaderAddress(address);
        QCOMPARE(m_sim.connectLog(boot).value(0), QStringLiteral("timed out"));
        QVERIFY(status.isEmpty());
        QCOMPARE(line.steps, (QStringList{waitingForRestart, searching}));
        QVERIFY(line.busyWhileWaiting);
        QVERIFY(usable(tab.page));
        // The ended wait leaves no busy bar behind.
        QVERIFY(!line.bar->isVisible());
        QVERIFY(m_sim.setConnectTimeout(20000));
        simCall(QStringLiteral("SetDfuDefaults"), {QVariantMap()});
    }
};

QTEST_MAIN(TstFirmwarePageSim)
#include "tst_firmwarepagesim.moc"
