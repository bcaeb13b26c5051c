// A scan that fails is logged and started again after a pause, never at once.
#include "bluetoothdiscovery.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class TstDiscoveryRetry : public QObject
{
    Q_OBJECT
private slots:
    void errorRestartsAfterADelay()
    {
        BluetoothDiscovery discovery;
        auto *agent = discovery.findChild<QBluetoothDeviceDiscoveryAgent *>();
        QVERIFY(agent);
        QSignalSpy errors(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred);

        QElapsedTimer clock;
        clock.start();
        discovery.start();
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 5000);
        const qint64 first = clock.elapsed();

        // Nothing more for well under the retry delay: the error does not make the scan spin.
        QTest::qWait(BluetoothDiscovery::retryDelayMs / 2);
        QCOMPARE(errors.size(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(errors.size() >= 2, BluetoothDiscovery::retryDelayMs * 3);
        QVERIFY(clock.elapsed() - first >= BluetoothDiscovery::retryDelayMs - 100);
        QVERIFY(errors.size() <= 3);
    }
};

QTEST_GUILESS_MAIN(TstDiscoveryRetry)
#include "tst_discovery_retry.moc"
