#include "bluetoothdiscovery.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QDebug>

#include <QList>
#include <QPointer>

namespace {
constexpr quint16 vendorCompanyId = 0x0059;

QList<QPointer<QBluetoothDeviceDiscoveryAgent>> &trackedAgents()
{
    static QList<QPointer<QBluetoothDeviceDiscoveryAgent>> agents;
    agents.removeAll(nullptr);
    return agents;
}

// The agent startFresh is starting: its reports meanwhile are BlueZ's entries.
QPointer<QBluetoothDeviceDiscoveryAgent> listingAgent;
} // namespace

void DiscoveryAgents::track(QBluetoothDeviceDiscoveryAgent *agent)
{
    if (agent && !trackedAgents().contains(agent))
        trackedAgents().append(agent);
}

void DiscoveryAgents::startFresh(QBluetoothDeviceDiscoveryAgent *agent)
{
    track(agent);
    listingAgent = agent;
    QList<QPointer<QBluetoothDeviceDiscoveryAgent>> paused;
    for (const auto &other : trackedAgents()) {
        if (other == agent || !other->isActive())
            continue;
        paused.append(other);
        other->stop();
    }
    if (agent->isActive())
        agent->stop();
    agent->start();
    for (const auto &other : std::as_const(paused))
        if (other && !other->isActive())
            other->start();
    listingAgent = nullptr;
}

void DiscoveryAgents::onHeard(QBluetoothDeviceDiscoveryAgent *agent, QObject *context,
                              std::function<void(const QBluetoothDeviceInfo &)> onHeard)
{
    // A device BlueZ adds without a signal strength was not heard (another program connected
    // to it, say).
    auto report = [agent, context, onHeard](const QBluetoothDeviceInfo &info) {
        if (listingAgent == agent || info.rssi() == 0)
            return;
        QMetaObject::invokeMethod(context, [onHeard, info] { onHeard(info); }, Qt::QueuedConnection);
    };
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, context, report);
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, context,
                     [report](const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields fields) {
                         if (fields.testFlag(QBluetoothDeviceInfo::Field::RSSI))
                             report(info);
                     });
}

void DiscoveryAgents::release(QBluetoothDeviceDiscoveryAgent *agent)
{
    // Qt 6.4 keeps BlueZ discovering for the rest of the program when a running agent is deleted.
    if (agent && agent->isActive())
        agent->stop();
}

int DiscoveryAgents::running()
{
    int n = 0;
    for (const auto &agent : trackedAgents())
        n += agent->isActive();
    return n;
}

BluetoothDiscovery::BluetoothDiscovery(QObject *parent)
    : QObject(parent)
    , agent(new QBluetoothDeviceDiscoveryAgent(this))
{
    qRegisterMetaType<QBluetoothDeviceInfo>();
    qRegisterMetaType<QBluetoothDeviceInfo::Fields>();
    DiscoveryAgents::track(agent);

    connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            &BluetoothDiscovery::deviceDiscovered, Qt::QueuedConnection);
    connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
            &BluetoothDiscovery::deviceUpdated, Qt::QueuedConnection);
    connect(agent, &QBluetoothDeviceDiscoveryAgent::finished, this,
            &BluetoothDiscovery::onDiscoveryFinished, Qt::QueuedConnection);
    connect(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, &BluetoothDiscovery::onError,
            Qt::QueuedConnection);

    retryTimer.setSingleShot(true);
    retryTimer.setInterval(retryDelayMs);
    connect(&retryTimer, &QTimer::timeout, this, &BluetoothDiscovery::start);
}

BluetoothDiscovery::~BluetoothDiscovery()
{
    DiscoveryAgents::release(agent);
}

void BluetoothDiscovery::start()
{
    agent->start();
}

void BluetoothDiscovery::setRunTimeout(int ms)
{
    agent->setLowEnergyDiscoveryTimeout(ms);
}

void BluetoothDiscovery::onDiscoveryFinished()
{
    start();
}

void BluetoothDiscovery::onError()
{
    qDebug() << "Bluetooth scan error:" << agent->error() << agent->errorString() << "- retrying in"
             << retryDelayMs << "ms";
    if (!retryTimer.isActive())
        retryTimer.start();
}

DeviceKind BluetoothDiscovery::deviceKind(const QBluetoothDeviceInfo &info)
{
    const QByteArray data = info.manufacturerData(vendorCompanyId);
    if (data.isEmpty())
        return DeviceKind::None;
    const auto type = static_cast<qint8>(data.at(0));
    if (type >= 0 && type <= 7)
        return DeviceKind::Limiter;
    if (type >= 8 && type <= 14)
        return DeviceKind::FsrLogger;
    return DeviceKind::None;
}
