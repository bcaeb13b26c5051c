// The continuous scan and both scan lists against simulated devices on a private bus.
#include "device/bluetoothdevicemodel.h"
#include "device/bluetoothdiscovery.h"
#include "device/bluetoothfsrloggermodel.h"
#include "device/limiterdevice.h"
#include "tests/support/sim/simcontrol.h"

#include <QTest>

class TstScanSim : public QObject
{
    Q_OBJECT
private slots:
    void listsSimulatedDevicesWithDecodedValues()
    {
        SimControl sim;
        QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
        QVERIFY(sim.setAutoChange(QStringLiteral("*"), false));
        // Refused by both lists: the name prefix is case-sensitive.
        const QString lowerCase = SimControl::uniqueAddress();
        QVERIFY(!sim.addLimiter(lowerCase, {{QStringLiteral("name"), QStringLiteral("vyrLower")}}).isEmpty());

        QStringList limiterAddresses, fsrAddresses;
        for (const QString &address : sim.devices()) {
            if (address == lowerCase)
                continue;
            const QString kind = sim.values(address).value(QStringLiteral("kind")).toString();
            (kind == QLatin1String("limiter") ? limiterAddresses : fsrAddresses) << address;
        }
        QCOMPARE(limiterAddresses.size(), 2);
        QCOMPARE(fsrAddresses.size(), 1);

        BluetoothDiscovery discovery;
        BluetoothDeviceModel limiters(&discovery);
        BluetoothFsrLoggerModel loggers(&discovery);
        discovery.start();

        const auto regText = [&](const QString &address) {
            const QVariantMap v = sim.values(address);
            return v.value(QStringLiteral("country")).toString() + QLatin1Char('-')
                   + QString::number(v.value(QStringLiteral("regNumber")).toUInt());
        };
        const auto cell = [](const ScanListModel &model, const QString &address, int column) {
            return model.index(model.indexOf(address), column).data().toString();
        };
        const auto complete = [&](const ScanListModel &model, const QStringList &addresses) {
            for (const QString &address : addresses) {
                const auto device = model.device(address);
                if (!device || device->regNumText() != regText(address) || device->userName().isEmpty()
                    || device->hardwareVersion().isNull() || device->hardwareVersion().majorVersion() == 0)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(complete(limiters, limiterAddresses), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(complete(loggers, fsrAddresses), 30000);
        QCOMPARE(limiters.rowCount(), 2);
        QCOMPARE(loggers.rowCount(), 1);

        for (const QString &address : limiterAddresses) {
            const QVariantMap v = sim.values(address);
            QCOMPARE(cell(limiters, address, BluetoothDeviceModel::UniqueId), v.value(QStringLiteral("name")).toString());
            QCOMPARE(cell(limiters, address, BluetoothDeviceModel::UserName), v.value(QStringLiteral("userName")).toString());
            // Each value travels in a packet type of its own: wait until that packet was heard.
            QTRY_COMPARE_WITH_TIMEOUT(cell(limiters, address, BluetoothDeviceModel::Battery),
                     QString::number(int(float(v.value(QStringLiteral("batteryPercent")).toDouble()))), 30000);
            QTRY_COMPARE_WITH_TIMEOUT(cell(limiters, address, BluetoothDeviceModel::Voltage),
                     QString::number(double(float(v.value(QStringLiteral("voltage")).toDouble())), 'f', 3), 30000);
            QCOMPARE(cell(limiters, address, BluetoothDeviceModel::Address), address);
            QVERIFY(loggers.indexOf(address) == loggers.rowCount());
        }
        const QString fsr = fsrAddresses.first();
        const QVariantMap v = sim.values(fsr);
        QCOMPARE(cell(loggers, fsr, BluetoothFsrLoggerModel::UniqueId), v.value(QStringLiteral("name")).toString());
        QTRY_COMPARE_WITH_TIMEOUT(cell(loggers, fsr, BluetoothFsrLoggerModel::Satellites),
                 QString::number(v.value(QStringLiteral("satellites")).toInt()), 30000);
        QVERIFY(limiters.indexOf(fsr) == limiters.rowCount());

        QVERIFY(!limiters.device(lowerCase));
        QVERIFY(!loggers.device(lowerCase));

        // One limiter falls silent: after 60 ticks without hearing it, only its row is grey
        // and sorted last; the others are heard again at once.
        const QString silent = limiterAddresses.first();
        const QString other = limiterAddresses.last();
        QVERIFY(sim.setAdvertising(silent, false));
        // Reports sent before the stop land before the ticks: the other's marker comes after them.
        QVERIFY(sim.advertiseRssi(other, -25));
        QTRY_COMPARE_WITH_TIMEOUT(limiters.device(other)->rssi(), qint16(-25), 5000);
        for (int tick = 0; tick < 60; ++tick)
            limiters.onAgingTimer();
        QVERIFY(limiters.device(silent)->isStale());
        QTRY_VERIFY_WITH_TIMEOUT(!limiters.device(other)->isStale(), 5000);
        QTest::qWait(500); // the silent one must stay grey meanwhile
        QVERIFY(limiters.device(silent)->isStale());
        // Moved behind the live row by the next ageing tick.
        QTRY_COMPARE_WITH_TIMEOUT(limiters.indexOf(silent), 1, 3000);
        QVERIFY(!(limiters.flags(limiters.index(1, 0)) & Qt::ItemIsEnabled));

        // Heard again: live at once.
        QVERIFY(sim.setAdvertising(silent, true));
        QTRY_VERIFY_WITH_TIMEOUT(!limiters.device(silent)->isStale(), 5000);
    }
};

QTEST_GUILESS_MAIN(TstScanSim)
#include "tst_scan_sim.moc"
