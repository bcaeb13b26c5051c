// The firmware page and the recovery dialog against the simulated BlueZ: a connected
// limiter updated from a local package through its buttonless entry, and a device waiting
// in its bootloader recovered from the dialog's own scan.
#include "firmware.h"
#include "firmwarerecoverydialog.h"
#include "firmwareupdatewidget.h"
#include "packages.h"
#include "pagetesthelpers.h"
#include "simcontrol.h"
#include "vendoruuid.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using PageTest::BoxCloser;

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

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrTune");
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
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            int subscriptions = 0;
            for (const SimControl::GattEvent &e : m_sim.gattLog(address))
                subscriptions += e.op == QLatin1String("startnotify");
            return subscriptions >= 6;
        }(), 15000);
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
        QCOMPARE(page.findChild<QLabel *>("lblUpdateState")->text(), QStringLiteral("Execute firmware update"));
        QCOMPARE(page.findChild<QProgressBar *>("pbUpdateProgress")->value(), 100);

        const QString boot = DFUUpdater::bootloaderAddress(address);
        const QVariantMap st = dfuState(boot);
        QVERIFY2(st.value("errors").toStringList().isEmpty(), qPrintable(st.value("errors").toStringList().join('\n')));
        QVERIFY(st.value("complete").toBool());
        QCOMPARE(st.value("init").toByteArray(), init);
        QCOMPARE(st.value("image").toByteArray(), image);
        QCOMPARE(st.value("connections").toUInt(), 1u);

        int buttonless = 0;
        for (const SimControl::GattEvent &e : m_sim.gattLog(address))
            buttonless += e.op == QLatin1String("write")
                          && e.uuid == SimControl::uuidText(VendorUuid::buttonlessDfuCharacteristic());
        QCOMPARE(buttonless, 1);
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
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            int subscriptions = 0;
            for (const SimControl::GattEvent &e : m_sim.gattLog(address))
                subscriptions += e.op == QLatin1String("startnotify");
            return subscriptions >= 6;
        }(), 15000);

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

        int buttonless = 0;
        for (const SimControl::GattEvent &e : m_sim.gattLog(address))
            buttonless += e.op == QLatin1String("write")
                          && e.uuid == SimControl::uuidText(VendorUuid::buttonlessDfuCharacteristic());
        QCOMPARE(buttonless, 1);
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

        int row = -1;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const auto list = dialog->devices();
            for (int i = 0; i < list.size(); ++i)
                if (list.at(i).address().toString() == address)
                    row = i;
            return row >= 0;
        }(), 15000);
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
        QTRY_VERIFY_WITH_TIMEOUT(succeeded(status) || !boxes.texts.isEmpty(), 90000);
        QVERIFY2(succeeded(status), qPrintable(boxes.texts.join('\n')));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts,
                                  QStringList{"Device was recovered successully. You can close this window now."}, 5000);
        QCOMPARE(dialog->findChild<QProgressBar *>("pbRecoveryProgress")->value(), 100);
        QVERIFY(browse->isEnabled());
        QCOMPARE(dialog->findChild<QLabel *>("lblRecoveryStatus")->text(), QStringLiteral("Execute firmware update"));

        const QVariantMap st = dfuState(address);
        QVERIFY(st.value("complete").toBool());
        QCOMPARE(st.value("init").toByteArray(), init);
        QCOMPARE(st.value("image").toByteArray(), image);

        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }

    void recoveryDialogRows()
    {
        auto *dialog = new FirmwareRecoveryDialog;
        auto *table = dialog->findChild<QTableWidget *>("lwDevices");
        const int before = table->rowCount();
        dialog->onDeviceDiscovered(PageTest::leInfo("C2:00:00:00:00:10", "silent", 0));
        QCOMPARE(table->rowCount(), before);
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
        QTest::qWait(300);
        QVERIFY(status.isEmpty());
        QVERIFY(errors.isEmpty());
        QVERIFY(!dialog->findChild<QPushButton *>("pbRecover")->isEnabled());
        delete dialog;
    }
};

QTEST_MAIN(TstFirmwarePageSim)
#include "tst_firmwarepagesim.moc"
