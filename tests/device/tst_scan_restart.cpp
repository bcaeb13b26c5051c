// The continuous scan across its restarts, against simulated devices that behave as
// BlueZ does: RSSI dropped when a run stops, cached devices listed again at the next start,
// silent devices forgotten after a while. (A program of its own: Qt shares one BlueZ
// discovery among the agents of a process, so no other scan may run beside it.)
#include "device/bluetoothdevicemodel.h"
#include "device/bluetoothdiscovery.h"
#include "device/limiterdevice.h"
#include "tests/support/sim/simcontrol.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TstScanRestart : public QObject
{
    Q_OBJECT
private slots:
    // Each scan run ends and the scan starts again. BlueZ drops every RSSI when a run stops
    // and lists its cached devices again at the next start, without RSSI: rows of devices
    // that keep advertising stay live and keep a real reading across the restarts, while
    // a device that falls silent greys 60 s after it was last heard, whatever the replays.
    void restartsKeepHeardRowsLive()
    {
        SimControl sim;
        QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
        const QString live = SimControl::uniqueAddress();
        const QString silent = SimControl::uniqueAddress();
        QVERIFY(!sim.addLimiter(live, {{QStringLiteral("name"), QStringLiteral("VyrLive")}}).isEmpty());
        QVERIFY(!sim.addLimiter(silent, {{QStringLiteral("name"), QStringLiteral("VyrSilent")}}).isEmpty());

        // The program's own scan, with runs shortened from Qt's 40 s.
        BluetoothDiscovery discovery;
        discovery.setRunTimeout(2500);
        BluetoothDeviceModel limiters(&discovery);
        int replays = 0;
        connect(&discovery, &BluetoothDiscovery::deviceDiscovered, this, [&](const QBluetoothDeviceInfo &info) {
            const QString address = LimiterDevice::addressString(info);
            if ((address == live || address == silent) && info.rssi() == 0)
                ++replays;
        });
        auto *agent = discovery.findChild<QBluetoothDeviceDiscoveryAgent *>();
        QVERIFY(agent);
        QSignalSpy finished(agent, &QBluetoothDeviceDiscoveryAgent::finished);
        discovery.start();

        const auto rssiCell = [&](const QString &address) {
            return limiters.index(limiters.indexOf(address), BluetoothDeviceModel::Rssi).data();
        };
        QTRY_VERIFY_WITH_TIMEOUT(rssiCell(live).isValid() && rssiCell(silent).isValid(), 30000);

        // Sample the rows while the scan restarts three times.
        QStringList faults;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this, [&] {
            for (const QString &address : {live, silent}) {
                const auto device = limiters.device(address);
                const QVariant rssi = rssiCell(address);
                if (!device || device->isStale() || !rssi.isValid() || rssi.toInt() == 0)
                    faults << QStringLiteral("%1: stale %2, RSSI %3").arg(address).arg(device && device->isStale()).arg(rssi.toString());
            }
        });
        sampler.start(20);
        const int starts = sim.discoveryStarts();
        QVERIFY(starts >= 1);
        const int runs = int(finished.size());
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() >= runs + 3 && sim.discoveryStarts() >= starts + 3, 30000);
        QTRY_VERIFY(agent->isActive()); // started again after the last one
        sampler.stop();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(QLatin1Char('\n'))));
        // The restarts did replay BlueZ's cache without RSSI.
        QVERIFY(replays > 0);

        // Silent from now on: grey 60 ticks after it was last heard, not earlier and not
        // held live by the replays of BlueZ's cache (which forgets it after 30 s), so within
        // 58-75 s of falling silent.
        QVERIFY(sim.setAdvertising(silent, false));
        QElapsedTimer sinceSilent;
        sinceSilent.start();
        QTRY_VERIFY_WITH_TIMEOUT(!sim.isKnownToBlueZ(silent), 45000);
        QVERIFY(!limiters.device(silent)->isStale());
        const auto stale = [&] { return limiters.device(silent)->isStale(); };
        QVERIFY(QTest::qWaitFor(stale, int(75000 - sinceSilent.elapsed())));
        QVERIFY2(sinceSilent.elapsed() >= 58000 && sinceSilent.elapsed() <= 75000,
                 qPrintable(QString::number(sinceSilent.elapsed())));
        QVERIFY(!limiters.device(live)->isStale());
        QVERIFY(rssiCell(silent).isValid());

        // Heard again: BlueZ finds it anew and the row is live at once.
        QVERIFY(sim.setAdvertising(silent, true));
        QTRY_VERIFY_WITH_TIMEOUT(!limiters.device(silent)->isStale(), 10000);
    }
};

QTEST_GUILESS_MAIN(TstScanRestart)
#include "tst_scan_restart.moc"
