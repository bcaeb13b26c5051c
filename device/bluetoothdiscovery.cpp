#include "bluetoothdiscovery.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QDebug>

namespace {
constexpr quint16 vendorCompanyId = 0x0059;
}

BluetoothDiscovery::BluetoothDiscovery(QObject *parent)
    : QObject(parent)
    , agent(new QBluetoothDeviceDiscoveryAgent(this))
{
    qRegisterMetaType<QBluetoothDeviceInfo>();
    qRegisterMetaType<QBluetoothDeviceInfo::Fields>();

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

BluetoothDiscovery::~BluetoothDiscovery() = default;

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
