#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QTimer>

#include <optional>

class QBluetoothDeviceDiscoveryAgent;

// Kind of device an advertisement comes from, by the packet-type byte of company 0x0059.
enum class DeviceKind { None = 0, Limiter = 1, FsrLogger = 2 };

// The program's one continuous BLE scan: restarted whenever a run finishes, and a few
// seconds after an error (never at once: without an adapter that would spin).
class BluetoothDiscovery : public QObject
{
    Q_OBJECT
public:
    static constexpr int retryDelayMs = 3000;

    explicit BluetoothDiscovery(QObject *parent = nullptr);
    ~BluetoothDiscovery() override;

    void start();
    // Runs of a set length, for tests that need to see the scan restart: the program keeps
    // Qt's defaults (on BlueZ a run with the default methods lasts until BlueZ stops it;
    // Qt times out only LE-only runs), so this asks for LE-only runs of `ms` each.
    void setLowEnergyRuns(int ms);

    static DeviceKind deviceKind(const QBluetoothDeviceInfo &info);

signals:
    void deviceDiscovered(QBluetoothDeviceInfo info);
    void deviceUpdated(QBluetoothDeviceInfo info, QBluetoothDeviceInfo::Fields updatedFields);

private slots:
    void onDiscoveryFinished();

private:
    void onError();

    void startRun();

    QBluetoothDeviceDiscoveryAgent *agent = nullptr;
    std::optional<QBluetoothDeviceDiscoveryAgent::DiscoveryMethods> methods;
    QTimer retryTimer;
};
