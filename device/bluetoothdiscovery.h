#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QTimer>


class QBluetoothDeviceDiscoveryAgent;

// Kind of device an advertisement comes from, by the packet-type byte of company 0x0059.
enum class DeviceKind { None = 0, Limiter = 1, FsrLogger = 2 };

// The program's one continuous BLE scan with Qt's default methods: restarted whenever a
// run finishes, and a few seconds after an error (never at once: without an adapter that
// would spin).
class BluetoothDiscovery : public QObject
{
    Q_OBJECT
public:
    static constexpr int retryDelayMs = 3000;

    explicit BluetoothDiscovery(QObject *parent = nullptr);
    ~BluetoothDiscovery() override;

    void start();
    // Qt 6.4 on BlueZ ends every run after the agent's LE time-out, whatever the methods:
    // the program keeps Qt's 40 s, so its scan restarts about every 40 s. Tests that need
    // to see restarts shorten the runs; methods and everything else stay the program's.
    void setRunTimeout(int ms);

    static DeviceKind deviceKind(const QBluetoothDeviceInfo &info);

signals:
    void deviceDiscovered(QBluetoothDeviceInfo info);
    void deviceUpdated(QBluetoothDeviceInfo info, QBluetoothDeviceInfo::Fields updatedFields);

private slots:
    void onDiscoveryFinished();

private:
    void onError();

    QBluetoothDeviceDiscoveryAgent *agent = nullptr;
    QTimer retryTimer;
};
