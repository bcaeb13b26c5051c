#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QTimer>

#include <functional>


class QBluetoothDeviceDiscoveryAgent;

// Kind of device an advertisement comes from, by the packet-type byte of company 0x0059.
enum class DeviceKind { None = 0, Limiter = 1, FsrLogger = 2 };

// Qt runs one BlueZ discovery for all the discovery agents of the program, and BlueZ forgets
// the signal strengths it holds only when that discovery stops: while it runs, a device heard
// at a steady signal gives no report at all, and a new agent is shown only BlueZ's entries,
// which may be old. A search that must hear a device anew restarts every agent of the program
// at once, so BlueZ's discovery stops, clears the signal strengths, and sets each again as
// its device is really heard.
namespace DiscoveryAgents {
// Every agent of the program is tracked here, from its creation to its destruction.
void track(QBluetoothDeviceDiscoveryAgent *agent);
// Stops every tracked agent that runs (the given one too), starts the given one, then starts
// the others again. The given agent's reports made within this call are BlueZ's entries.
void startFresh(QBluetoothDeviceDiscoveryAgent *agent);
// Calls onHeard (queued, in context's thread) for each report of the agent showing a device
// heard on the air: a device added, or its signal strength set. BlueZ's entries that
// startFresh lists, and devices BlueZ learns of without hearing them, are left out.
void onHeard(QBluetoothDeviceDiscoveryAgent *agent, QObject *context,
             std::function<void(const QBluetoothDeviceInfo &)> onHeard);
// Stops the agent if it runs; call it before a running agent is deleted.
void release(QBluetoothDeviceDiscoveryAgent *agent);
// Agents tracked that run now (tests).
int running();
} // namespace DiscoveryAgents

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
    bool isActive() const { return agent->isActive(); }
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
