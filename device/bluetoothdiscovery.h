#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QTimer>

#include <functional>


class QBluetoothDeviceDiscoveryAgent;

// Kind of device an advertisement comes from, by the packet-type byte of company 0x0059.
enum class DeviceKind { None = 0, Limiter = 1, FsrLogger = 2 };

// Qt runs one BlueZ discovery for all the discovery agents of the program. While it runs, BlueZ
// signals a device's signal strength again only when it moves by 8 dBm or more, so a device heard
// at a steady signal gives no report at all, and a new agent is first shown BlueZ's entries, which
// may be old. Whoever else discovers (another program) keeps those entries and their strengths.
namespace DiscoveryAgents {
// How long a start waits for BlueZ to confirm the program's last stop.
constexpr int stopConfirmTimeoutMs = 1000;

// Every agent of the program is tracked here, from its creation to its destruction.
void track(QBluetoothDeviceDiscoveryAgent *agent);
// Starts the agent (tracked from now on). When no agent of the program runs, BlueZ may still be
// confirming the program's last stop: it turns `Discovering` false only a few ms after
// StopDiscovery, and Qt 6.4, reading true as it starts, neither starts BlueZ's discovery nor ever
// stops it again. The start then waits, without blocking, until the adapter reports `Discovering`
// false, at most stopConfirmTimeoutMs. The agent's reports made while it starts are BlueZ's entries.
void start(QBluetoothDeviceDiscoveryAgent *agent);
// As start; while the agent runs, the program also keeps a discovery client of its own (a second
// system-bus connection) whose filter sets a signal strength of -127 dBm. In every BlueZ version
// such a filter makes BlueZ signal the strength of every advertisement it hears, so each device
// on the air is reported again and again, whoever else discovers and whatever BlueZ held.
void startHearing(QBluetoothDeviceDiscoveryAgent *agent);
// Calls onHeard (queued, in context's thread) for each report of the agent showing a device
// heard on the air: a device added, or its signal strength set. BlueZ's entries that a start
// lists, and devices BlueZ learns of without hearing them, are left out.
void onHeard(QBluetoothDeviceDiscoveryAgent *agent, QObject *context,
             std::function<void(const QBluetoothDeviceInfo &)> onHeard);
// Stops the agent if it runs and drops a start still waiting; call it before a running agent is
// deleted (Qt 6.4 keeps BlueZ discovering for the rest of the program when one is deleted).
void release(QBluetoothDeviceDiscoveryAgent *agent);
// Whether the agent runs or its start waits.
bool isRunning(const QBluetoothDeviceDiscoveryAgent *agent);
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
    bool isActive() const { return DiscoveryAgents::isRunning(agent); }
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
