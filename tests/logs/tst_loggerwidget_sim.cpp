// The log page end to end: a LimiterDevice connected through the real Qt Bluetooth
// stack to a simulated limiter that stores races 3 to 5.
#include "limiterdevice.h"
#include "logfile.h"
#include "loggerwidget.h"
#include "simcontrol.h"

#include <QApplication>
#include <QBluetoothAddress>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int setUpTimeoutMs = 15000;

QStringList messages;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages << text;
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, text);
}

} // namespace

class tst_LoggerWidgetSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listAndDownloadOneRace();

private:
    SimControl sim;
};

void tst_LoggerWidgetSim::initTestCase()
{
    registerDeviceMetaTypes();
    previousHandler = qInstallMessageHandler(captureMessage);
    QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
}

void tst_LoggerWidgetSim::listAndDownloadOneRace()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString logsDir = tmp.filePath(QStringLiteral("logs"));
    QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"))
        .setValue(QStringLiteral("logs_dir"), logsDir);

    const QString address = SimControl::uniqueAddress();
    QVERIFY(!sim.addLimiter(address, {{QStringLiteral("advertising"), false}}).isEmpty());
    QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("VyrLimiter-e2e"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    const LimiterDevicePtr device = std::make_shared<LimiterDevice>(info);

    LoggerWidget page;
    // The device tab's wiring.
    connect(&page, &LoggerWidget::readLogNumber, device.get(), &LimiterDevice::readLogNumber);
    connect(&page, &LoggerWidget::readLog, device.get(), &LimiterDevice::readLog);
    connect(&page, &LoggerWidget::clearLogs, device.get(), &LimiterDevice::clearLogs);
    connect(device.get(), &LimiterDevice::logDataReceived, &page, &LoggerWidget::logDataReceived);
    connect(device.get(), &LimiterDevice::logSessionNumberReceived, &page,
            &LoggerWidget::logSessionNumberReceived);
    connect(device.get(), &LimiterDevice::logReadStatusReceived, &page, &LoggerWidget::logStatus);
    page.fileDeviceName = device->name();
    page.connectedToLimiter(device->name());

    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    device->connectToDevice();
    QVERIFY(QTest::qWaitFor([&] { return logger.count() > 0; }, setUpTimeoutMs));
    // Up to the last subscription, so no notification is missed.
    QVERIFY(QTest::qWaitFor([&] {
        int subscriptions = 0;
        for (const SimControl::GattEvent &e : sim.gattLog(address))
            subscriptions += e.op == QLatin1String("startnotify");
        return subscriptions >= 6;
    }, setUpTimeoutMs));

    auto *deviceLogs = page.findChild<QListWidget *>(QStringLiteral("lwDeviceLogs"));
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("pbReadLogCount")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(deviceLogs->count(), 3, 10000);
    QCOMPARE(deviceLogs->item(0)->text(), QStringLiteral("5"));
    QCOMPARE(deviceLogs->item(2)->text(), QStringLiteral("3"));

    deviceLogs->item(1)->setSelected(true);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("pbReadSelected")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible() && box->text() == QLatin1String("Finish reading logs"))
                return true;
        }
        return false;
    }, 20000));

    QVERIFY(messages.contains(QStringLiteral("Session CRC true!!!")));
    QVERIFY(!messages.contains(QStringLiteral("Session CRC fail!!!")));
    QCOMPARE(deviceLogs->item(1)->background().color(), QColor(Qt::green));

    const QStringList files = QDir(logsDir).entryList({QStringLiteral("*.vyrlog")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().startsWith(QStringLiteral("VyrLimiter-e2e_(")), qPrintable(files.first()));
    QVERIFY2(files.first().endsWith(QStringLiteral("_004.vyrlog")), qPrintable(files.first()));
    const LogSession saved = loadMetadata(logsDir + QLatin1Char('/') + files.first());
    QCOMPARE(saved.header().sessionNumber, 4u);
    QCOMPARE(saved.header().dotsCount, 300u);
    QCOMPARE(saved.deviceName(), QStringLiteral("VyrLimiter-e2e"));
    QCOMPARE(QString::fromUtf8(saved.header().userName),
             sim.values(address).value(QStringLiteral("userName")).toString());
    auto *readLogs = page.findChild<QListWidget *>(QStringLiteral("lwReadLogs"));
    QCOMPARE(readLogs->count(), 1);
    QCOMPARE(readLogs->item(0)->text(), QStringLiteral("4"));

    device->disconnectFromDevice();
}

QTEST_MAIN(tst_LoggerWidgetSim)
#include "tst_loggerwidget_sim.moc"
