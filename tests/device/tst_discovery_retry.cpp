// A scan that fails is logged and started again after a pause, never at once.
#include "device/bluetoothdiscovery.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QElapsedTimer>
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
        QElapsedTimer clock;
        QList<qint64> errorTimes;
        connect(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [&] { errorTimes.append(clock.elapsed()); });

        clock.start();
        discovery.start();
        QTRY_VERIFY_WITH_TIMEOUT(errorTimes.size() >= 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(errorTimes.size() >= 3, BluetoothDiscovery::retryDelayMs * 4);
        qDebug() << "errors at" << errorTimes << "ms";
        // Each failed run is followed by one new run after the pause: the scan does not spin.
        // (A coarse timer may fire up to 5 % early.)
        for (int i = 1; i < errorTimes.size(); ++i)
            QVERIFY2(errorTimes[i] - errorTimes[i - 1] >= BluetoothDiscovery::retryDelayMs * 9 / 10,
                     qPrintable(QStringLiteral("error %1 after %2 ms").arg(i).arg(errorTimes[i] - errorTimes[i - 1])));
    }
};

QTEST_GUILESS_MAIN(TstDiscoveryRetry)
#include "tst_discovery_retry.moc"
