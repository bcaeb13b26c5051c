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
#include <QHash>
#include <QScopeGuard>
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

    // BlueZ confirms the last client's stop late (here 300 ms, a slow kernel). A restart that
    // read `Discovering` still true would make Qt 6.4 neither start BlueZ's discovery nor ever
    // stop it: each run's restart waits for the stop, so every restart is a StartDiscovery of
    // the program's, and once the scan is gone BlueZ stops.
    void restartsWaitForBlueZToConfirmTheStop()
    {
        SimControl sim;
        QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
        QVERIFY(sim.setStopDelay(300));
        const auto restore = qScopeGuard([&sim] { sim.setStopDelay(15); });
        QTRY_VERIFY(!sim.isDiscovering());
        const int starts = sim.discoveryStarts();
        {
            BluetoothDiscovery discovery;
            discovery.setRunTimeout(1500);
            auto *agent = discovery.findChild<QBluetoothDeviceDiscoveryAgent *>();
            QSignalSpy finished(agent, &QBluetoothDeviceDiscoveryAgent::finished);
            discovery.start();
            QTRY_VERIFY_WITH_TIMEOUT(finished.size() >= 3 && agent->isActive(), 15000);
            QTRY_COMPARE_WITH_TIMEOUT(sim.discoveryStarts(), starts + int(finished.size()) + 1, 3000);
            QVERIFY(discovery.isActive());
            QTRY_COMPARE(sim.discoveryClients().size(), 1);
        }
        QTRY_VERIFY(sim.discoveryClients().isEmpty());
        QTRY_VERIFY(!sim.isDiscovering());
    }

    // Whatever starts an agent, its first reports are BlueZ's entries, not devices heard: here
    // another program keeps BlueZ discovering, so the entry of a device gone quiet keeps its
    // signal strength and Qt lists it with one.
    void entriesListedAtAnyStartAreNotHeard()
    {
        SimControl sim;
        QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
        QVERIFY(sim.setOtherDiscovery(true));
        const auto restore = qScopeGuard([&sim] {
            sim.setRssiNoise(QStringLiteral("*"), 0);
            sim.setOtherDiscovery(false);
        });
        const QString quiet = SimControl::uniqueAddress();
        const QString onAir = SimControl::uniqueAddress();
        QVERIFY(!sim.addLimiter(quiet, {{QStringLiteral("autoChange"), false}}).isEmpty());
        QVERIFY(!sim.addLimiter(onAir, {{QStringLiteral("autoChange"), false}}).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(sim.reportedRssi(quiet) != 0 && sim.reportedRssi(onAir) != 0, 10000);
        QVERIFY(sim.setSilent(quiet, true));
        // The one on the air shows itself by a signal that wanders past BlueZ's 8 dBm.
        QVERIFY(sim.setRssiNoise(onAir, 12));

        QBluetoothDeviceDiscoveryAgent first, second;
        QHash<QString, int> heard[2];
        int index = 0;
        for (QBluetoothDeviceDiscoveryAgent *agent : {&first, &second}) {
            QHash<QString, int> *counts = &heard[index++];
            DiscoveryAgents::onHeard(agent, this, [counts](const QBluetoothDeviceInfo &info) {
                (*counts)[LimiterDevice::addressString(info)]++;
            });
        }
        const auto release = qScopeGuard([&] {
            DiscoveryAgents::release(&first);
            DiscoveryAgents::release(&second);
        });
        // Started while none runs, one beside the other, stopped and started again beside it.
        DiscoveryAgents::start(&first);
        QTRY_VERIFY(first.isActive());
        DiscoveryAgents::start(&second);
        QVERIFY(second.isActive());
        DiscoveryAgents::release(&first);
        DiscoveryAgents::start(&first);
        QVERIFY(first.isActive());
        DiscoveryAgents::release(&second);
        DiscoveryAgents::start(&second);
        QTRY_VERIFY_WITH_TIMEOUT(heard[0].value(onAir) > 0 && heard[1].value(onAir) > 0, 15000);
        // The quiet one got no report in the time the other needed.
        QCOMPARE(heard[0].value(quiet), 0);
        QCOMPARE(heard[1].value(quiet), 0);
    }
};

QTEST_GUILESS_MAIN(TstScanRestart)
#include "tst_scan_restart.moc"
