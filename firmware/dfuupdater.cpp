#include "dfuupdater.h"

#include "firmware.h"
#include "limiterdevice.h"
#include "vendoruuid.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QDebug>
#include <QLowEnergyDescriptor>
#include <QtEndian>

#include <algorithm>
#include <initializer_list>
#include <zlib.h>

namespace {

enum Opcode : uint8_t {
    OpCreate = 0x01,
    OpSetPrn = 0x02,
    OpChecksum = 0x03,
    OpExecute = 0x04,
    OpSelect = 0x06,
};
constexpr uint8_t ResultSuccess = 0x01;
constexpr uint8_t ResultExtendedError = 0x0B;

uint32_t readU32(const QByteArray &value, int at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(value.at(at + i));
    return v;
}

QByteArray u32Bytes(uint32_t v)
{
    QByteArray b(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

QByteArray bytes(std::initializer_list<uint8_t> list)
{
    QByteArray b;
    for (uint8_t v : list)
        b.append(char(v));
    return b;
}

QString hex(uint32_t v)
{
    return QString::number(v, 16);
}

int signedByte(const QByteArray &value, int at)
{
    return int(qint8(value.at(at)));
}

} // namespace

DFUUpdater::DFUUpdater(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<StateM>("StateM");
    qRegisterMetaType<uint32_t>("uint32_t");
}

DFUUpdater::~DFUUpdater()
{
    delete m_firmware;
    delete m_discoveryAgent;
}

QBluetoothUuid DFUUpdater::dfuServiceUuid()
{
    return VendorUuid::dfuService();
}

QBluetoothUuid DFUUpdater::controlPointUuid()
{
    return makeVendorUuid(VendorUuid::nordicDfuBase, 0x0001);
}

QBluetoothUuid DFUUpdater::packetUuid()
{
    return makeVendorUuid(VendorUuid::nordicDfuBase, 0x0002);
}

QString DFUUpdater::bootloaderAddress(const QString &deviceAddress)
{
    const QBluetoothAddress address(deviceAddress);
    if (address.isNull())
        return {};
    return QBluetoothAddress((address.toUInt64() + 1) & 0xFFFFFFFFFFFFull).toString();
}

uint32_t DFUUpdater::crc32(const QByteArray &data, qsizetype length)
{
    length = std::clamp<qsizetype>(length, 0, data.size());
    return uint32_t(::crc32(::crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(data.constData()),
                            uInt(length)));
}

void DFUUpdater::setFirmware(Firmware *firmware)
{
    if (firmware != m_firmware)
        delete m_firmware;
    m_firmware = firmware;
    m_finished = false;
}

void DFUUpdater::reset()
{
    m_searching = false;
    m_finished = false;
    m_sent = 0;
    m_targetAddress.clear();
    m_state = SelectInit;
}

void DFUUpdater::setSearchTimeout(int milliseconds)
{
    m_searchTimeout = milliseconds;
}

void DFUUpdater::start(const QString &deviceAddress)
{
    // A link left open by an earlier attempt keeps the bootloader from advertising, and its
    // late disconnection would cut the new link.
    dropLink();
    m_active = false;
    m_targetAddress = bootloaderAddress(deviceAddress);
    m_searching = true;
    m_sent = 0;

    delete m_discoveryAgent;
    m_discoveryAgent = new QBluetoothDeviceDiscoveryAgent();
    m_discoveryAgent->setLowEnergyDiscoveryTimeout(m_searchTimeout);
    connect(m_discoveryAgent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            &DFUUpdater::onDeviceDiscovered, Qt::QueuedConnection);
    connect(m_discoveryAgent, &QBluetoothDeviceDiscoveryAgent::finished, this,
            &DFUUpdater::onDeviceDiscoveryFinished);
    connect(m_discoveryAgent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
            [this](QBluetoothDeviceDiscoveryAgent::Error) {
                if (!m_searching)
                    return;
                m_searching = false;
                emit error(tr("Cannot search for the device's bootloader: %1")
                               .arg(m_discoveryAgent->errorString()));
            });
    m_discoveryAgent->start();
}

void DFUUpdater::onDeviceDiscovered(const QBluetoothDeviceInfo &info)
{
    if (!m_searching || m_targetAddress.isEmpty())
        return;
    if (LimiterDevice::addressString(info) != m_targetAddress)
        return;
    // Qt reports a device again whenever its advertisement changes: a second connection
    // to the same bootloader would interleave two transfers, so the first report ends the search.
    m_searching = false;
    if (m_discoveryAgent)
        m_discoveryAgent->stop();
    connectToDevice(info);
}

void DFUUpdater::onDeviceDiscoveryFinished()
{
    qDebug() << "Device Discovery Finished";
    if (m_searching) {
        m_searching = false;
        emit error(tr("The device's bootloader was not found."));
    }
}

void DFUUpdater::dropLink()
{
    if (m_dfuService) {
        disconnect(m_dfuService, nullptr, this, nullptr);
        m_dfuService->deleteLater();
        m_dfuService = nullptr;
    }
    if (m_controller) {
        disconnect(m_controller, nullptr, this, nullptr);
        m_controller->disconnectFromDevice();
        m_controller->deleteLater();
        m_controller = nullptr;
    }
    m_controlPoint = {};
    m_packet = {};
}

void DFUUpdater::connectToDevice(const QBluetoothDeviceInfo &info)
{
    // A controller left from an earlier attempt would keep feeding its notifications in.
    dropLink();
    m_finished = false;
    m_sent = 0;
    m_state = SelectInit;
    if (!m_firmware || !m_firmware->isLoaded()) {
        emit error(tr("No firmware package to send."));
        return;
    }

    m_controller = QLowEnergyController::createCentral(info, this);
    if (!m_controller)
        return;
    m_active = true;
    connect(m_controller, &QLowEnergyController::serviceDiscovered, this, &DFUUpdater::onServiceDiscovered);
    connect(m_controller, &QLowEnergyController::discoveryFinished, this,
            &DFUUpdater::onServiceDiscoveryFinished, Qt::QueuedConnection);
    connect(m_controller, &QLowEnergyController::errorOccurred, this, &DFUUpdater::onControllerError);
    connect(m_controller, &QLowEnergyController::connected, this, &DFUUpdater::onControllerConnected);
    connect(m_controller, &QLowEnergyController::disconnected, this, &DFUUpdater::onControllerDisconnected);
    m_controller->connectToDevice();
}

void DFUUpdater::onServiceDiscovered(const QBluetoothUuid &newService)
{
    qDebug() << "serivce discovered " << newService;
}

void DFUUpdater::onControllerError(QLowEnergyController::Error error)
{
    const QString text = m_controller ? m_controller->errorString() : QString();
    qDebug() << "Cannot connect to remote device." << error << text;
    if (!m_active)
        return;
    if (error == QLowEnergyController::RemoteHostClosedError)
        fail(tr("The connection to the device was lost before the update was complete."));
    else
        fail(tr("Bluetooth error during the firmware update: %1").arg(text));
}

void DFUUpdater::onControllerDisconnected()
{
    qDebug() << "LowEnergy controller disconnected";
    if (m_active)
        fail(tr("The connection to the device was lost before the update was complete."));
}

void DFUUpdater::onControllerConnected()
{
    qDebug() << "Connected to device. Searching services...";
    m_controller->discoverServices();
}

void DFUUpdater::onServiceDiscoveryFinished()
{
    if (!m_controller || m_dfuService)
        return;
    m_dfuService = m_controller->createServiceObject(dfuServiceUuid(), this);
    if (!m_dfuService) {
        if (m_active)
            fail(tr("The device offers no Secure DFU service."));
        return;
    }
    connect(m_dfuService, &QLowEnergyService::stateChanged, this, &DFUUpdater::onDFUServiceStateChanged);
    connect(m_dfuService, &QLowEnergyService::characteristicChanged, this, &DFUUpdater::onCharacteristicChanged);
    connect(m_dfuService, &QLowEnergyService::characteristicRead, this, &DFUUpdater::onCharacteristicRead);
    connect(m_dfuService, &QLowEnergyService::characteristicWritten, this, &DFUUpdater::onCharacteristicWritten);
    // A refused control-point write would otherwise leave the transfer waiting for an answer.
    connect(m_dfuService, &QLowEnergyService::errorOccurred, this, [this](QLowEnergyService::ServiceError e) {
        qDebug() << "DFU service error" << e;
        if (m_active)
            fail(tr("The bootloader refused a Bluetooth request (error %1).").arg(int(e)));
    });
    m_dfuService->discoverDetails(QLowEnergyService::FullDiscovery);
}

void DFUUpdater::onDFUServiceStateChanged(QLowEnergyService::ServiceState newState)
{
    qDebug() << "DFU Service state changed" << newState;
    if (newState != QLowEnergyService::RemoteServiceDiscovered || sender() != m_dfuService || !m_active)
        return;
    qDebug() << "DFU service discovered";

    m_controlPoint = m_dfuService->characteristic(controlPointUuid());
    if (!m_controlPoint.isValid()) {
        qDebug() << "Settings failed to get characteristic DFU_SECURE_CONTROL_POINT";
        fail(tr("The bootloader has no DFU control point."));
        return;
    }
    const QLowEnergyDescriptor cccd =
        m_controlPoint.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    if (!cccd.isValid()) {
        qDebug() << "Settings failed to get notify descriptor for DFU_SECURE_CONTROL_POINT";
        fail(tr("The bootloader's DFU control point cannot send answers."));
        return;
    }
    m_packet = m_dfuService->characteristic(packetUuid());
    if (!m_packet.isValid()) {
        qDebug() << "Settings failed to get characteristic DFU_SECURE_PACKET";
        fail(tr("The bootloader has no DFU packet characteristic."));
        return;
    }
    m_dfuService->writeDescriptor(cccd, QByteArray::fromHex("0100"));
    selectObject(CommandObject);
}

// --- requests ----------------------------------------------------------------------------

QByteArray DFUUpdater::objectData(ObjectType type) const
{
    if (!m_firmware)
        return {};
    return type == CommandObject ? m_firmware->initData() : m_firmware->image();
}

void DFUUpdater::setState(StateM state)
{
    uint32_t progress = 0;
    if (state >= CreateMain && state <= ExecuteMain && m_firmware) {
        const qsizetype length = m_firmware->image().size();
        if (length > 0)
            progress = std::min<uint32_t>(99, uint32_t(float(m_sent) / float(length) * 100.0f));
    }
    emit updateStatus(state, progress);
    m_state = state;
}

void DFUUpdater::writeControlPoint(const QByteArray &request)
{
    if (m_dfuService && m_controlPoint.isValid())
        m_dfuService->writeCharacteristic(m_controlPoint, request, QLowEnergyService::WriteWithResponse);
}

void DFUUpdater::selectObject(ObjectType type)
{
    setState(type == CommandObject ? SelectInit : SelectMain);
    writeControlPoint(bytes({OpSelect, uint8_t(type)}));
}

void DFUUpdater::createObject(ObjectType type)
{
    uint32_t size = 0;
    if (type == CommandObject) {
        setState(CreateInit);
        size = uint32_t(objectData(CommandObject).size());
    } else {
        setState(CreateMain);
        size = std::min<uint32_t>(MaxDataObjectSize, uint32_t(objectData(DataObject).size()) - m_sent);
        qDebug() << "Creating new object chunk" << size << m_sent;
    }
    writeControlPoint(bytes({OpCreate, uint8_t(type)}) + u32Bytes(size));
}

void DFUUpdater::setPrn(uint32_t interval)
{
    setState(SetPrn);
    writeControlPoint(QByteArray(1, char(OpSetPrn)) + u32Bytes(interval));
}

void DFUUpdater::execute(ObjectType type)
{
    setState(type == CommandObject ? ExecuteInit : ExecuteMain);
    writeControlPoint(QByteArray(1, char(OpExecute)));
}

void DFUUpdater::requestChecksum(ObjectType type)
{
    setState(type == CommandObject ? CheckInit : CheckMain);
    writeControlPoint(QByteArray(1, char(OpChecksum)));
}

void DFUUpdater::sendData(ObjectType type, uint32_t offset)
{
    qDebug() << "transferring data. Start at: " << QString::number(offset, 16);
    if (type == CommandObject) {
        setState(UploadInit);
        qDebug() << "load init current firmware file";
    } else {
        setState(UploadMain);
        qDebug() << "load main current firmware file";
    }
    // The init packet goes in packets of the image's size too: one write of a long init
    // packet would not fit into a single write of the link.
    const QByteArray packet = objectData(type).mid(offset, PacketSize);
    if (packet.isEmpty() || !m_dfuService || !m_packet.isValid())
        return;
    m_dfuService->writeCharacteristic(m_packet, packet, QLowEnergyService::WriteWithoutResponse);
}

// --- responses ---------------------------------------------------------------------------

void DFUUpdater::fail(const QString &message)
{
    qDebug() << "DFU error:" << message;
    m_active = false;
    emit error(message);
}

void DFUUpdater::onCharacteristicChanged(const QLowEnergyCharacteristic &characteristic, const QByteArray &value)
{
    qDebug() << "Characteristic changed" << characteristic.name() << value.toHex();
    qDebug() << "current state" << int(m_state);
    if (!m_active || characteristic.uuid() != controlPointUuid())
        return;
    handleControlPointValue(value);
}

void DFUUpdater::handleControlPointValue(const QByteArray &value)
{
    switch (m_state) {
    case SelectInit:
        handleSelectResponse(CommandObject, value);
        break;
    case SelectMain:
        handleSelectResponse(DataObject, value);
        break;
    case CreateInit:
    case CreateMain:
        handleCreateResponse(value);
        break;
    case SetPrn:
        handlePrnResponse(value);
        break;
    case ExecuteInit:
    case ExecuteMain:
        handleExecuteResponse(value);
        break;
    case UploadInit:
    case CheckInit:
    case UploadMain:
    case CheckMain:
        handlePacketReceipt(value);
        break;
    }
}

void DFUUpdater::onCharacteristicRead(const QLowEnergyCharacteristic &characteristic, const QByteArray &value)
{
    qDebug() << "Characteristic read" << characteristic.name() << value.toHex();
}

void DFUUpdater::onCharacteristicWritten(const QLowEnergyCharacteristic &characteristic, const QByteArray &value)
{
    qDebug() << "Characteristic written" << characteristic.name() << value.toHex();
}

void DFUUpdater::handleSelectResponse(ObjectType type, const QByteArray &value)
{
    if (value.size() < 15) {
        fail(QStringLiteral("Select response incorrect size: %1 instead of 15").arg(value.size()));
        return;
    }
    if (uint8_t(value.at(1)) != OpSelect || uint8_t(value.at(2)) != ResultSuccess) {
        fail(QStringLiteral("Select response incorrect header: %1 %2 instead of 6 1")
                 .arg(signedByte(value, 1))
                 .arg(signedByte(value, 2)));
        return;
    }
    const uint32_t maxSize = readU32(value, 3);
    const uint32_t offset = readU32(value, 7);
    const uint32_t crc = readU32(value, 11);
    const QByteArray data = objectData(type);
    const uint32_t bound = type == CommandObject ? CommandResumeBound : uint32_t(data.size());

    // An offset past our data cannot be ours, and at offset 0 there is no object to go on
    // with (packets without one would be dropped by the device): start the object afresh.
    const bool resumable = offset > 0 && offset <= uint32_t(data.size()) && crc == crc32(data, offset)
                           && maxSize >= bound;
    if (!resumable) {
        qDebug() << "crc or size is incorrect,  recreating object";
        createObject(type);
        return;
    }
    qDebug() << "crc32 is correct";
    if (type == DataObject) {
        if (offset == uint32_t(data.size())) {
            qDebug() << "Firmware uploaded successfully";
            m_finished = true;
            execute(DataObject);
        } else {
            qDebug() << "Resuming sending Firmware packet...";
            sendData(DataObject, offset);
        }
    } else if (offset == uint32_t(data.size())) {
        qDebug() << "Init uploaded successfully";
        execute(CommandObject);
    } else {
        qDebug() << "Resuming sending Init packet...";
        sendData(CommandObject, offset);
    }
}

void DFUUpdater::handleCreateResponse(const QByteArray &value)
{
    if (value.size() < 3) {
        fail(tr("Incomplete answer from the bootloader: %1").arg(QString::fromLatin1(value.toHex(':'))));
        return;
    }
    if (uint8_t(value.at(1)) != OpCreate || uint8_t(value.at(2)) != ResultSuccess) {
        fail(QStringLiteral("Create response incorrect header: %1 %2 instead of 1 1")
                 .arg(signedByte(value, 1))
                 .arg(signedByte(value, 2)));
        return;
    }
    qDebug() << "Object created";
    if (m_state == CreateInit)
        setPrn(1);
    else
        sendData(DataObject, m_sent);
}

void DFUUpdater::handlePrnResponse(const QByteArray &value)
{
    if (value.size() < 2) {
        fail(tr("Incomplete answer from the bootloader: %1").arg(QString::fromLatin1(value.toHex(':'))));
        return;
    }
    if (uint8_t(value.at(1)) != OpSetPrn) {
        fail(QStringLiteral("Unexpected response for Set PRN command: %1").arg(signedByte(value, 1)));
        return;
    }
    // Without packet receipt notifications the transfer would wait for ever.
    if (value.size() >= 3 && uint8_t(value.at(2)) != ResultSuccess) {
        fail(tr("The bootloader refused request %1 with result %2.")
                 .arg(int(OpSetPrn))
                 .arg(int(uint8_t(value.at(2)))));
        return;
    }
    sendData(CommandObject, 0);
}

void DFUUpdater::handleExecuteResponse(const QByteArray &value)
{
    if (value.size() < 3) {
        fail(tr("Incomplete answer from the bootloader: %1").arg(QString::fromLatin1(value.toHex(':'))));
        return;
    }
    if (uint8_t(value.at(1)) != OpExecute) {
        fail(QStringLiteral("Unexpected response for execute state: %1").arg(signedByte(value, 1)));
        return;
    }
    const uint8_t result = uint8_t(value.at(2));
    if (result != ResultSuccess) {
        // The device did not accept the object (a bad signature, a failed check of the
        // image, ...): the update has failed and must not look as if it were still running.
        if (result == ResultExtendedError && value.size() >= 4)
            fail(tr("The bootloader refused request %1 with extended error %2.")
                     .arg(int(OpExecute))
                     .arg(int(uint8_t(value.at(3)))));
        else
            fail(tr("The bootloader refused request %1 with result %2.").arg(int(OpExecute)).arg(int(result)));
        return;
    }
    if (m_state == ExecuteInit) {
        selectObject(DataObject);
    } else if (!m_finished) {
        createObject(DataObject);
    } else {
        qDebug() << "Update finished successufly";
        qDebug() << "I hope..";
        m_active = false;
        emit updateStatus(m_state, 100);
        m_sent = 0;
    }
}

void DFUUpdater::handlePacketReceipt(const QByteArray &value)
{
    if (value.size() >= 2 && uint8_t(value.at(1)) != OpChecksum) {
        fail(QStringLiteral("Unexpected data in upload state: %1").arg(QString::fromLatin1(value.toHex(':'))));
        return;
    }
    if (value.size() < 11) {
        fail(tr("Incomplete answer from the bootloader: %1").arg(QString::fromLatin1(value.toHex(':'))));
        return;
    }
    const uint32_t offset = readU32(value, 3);
    const uint32_t crc = readU32(value, 7);
    const bool init = m_state == UploadInit || m_state == CheckInit;
    const QByteArray data = objectData(init ? CommandObject : DataObject);
    if (offset > uint32_t(data.size())) {
        fail(tr("The bootloader reports %1 bytes received, more than the %2 bytes sent.")
                 .arg(offset)
                 .arg(data.size()));
        return;
    }
    const uint32_t expected = crc32(data, offset);
    if (crc != expected) {
        fail(QStringLiteral("CRC32 is incorrect\n Expected: %1\nReceived: %2").arg(hex(expected), hex(crc)));
        return;
    }
    if (init) {
        if (offset == uint32_t(data.size())) {
            qDebug() << "Init was succesfully uploaded. Now Executing";
            execute(CommandObject);
        } else {
            qDebug() << "upload in progress, CRC is correct so far";
            sendData(CommandObject, offset);
        }
        return;
    }
    if (offset == uint32_t(data.size())) {
        qDebug() << "Firmware was succesfully uploaded. Now Executing";
        m_finished = true;
        execute(DataObject);
        return;
    }
    m_sent = offset;
    if (offset % MaxDataObjectSize != 0) {
        qDebug() << "upload in progress, CRC is correct so far";
        sendData(DataObject, offset);
    } else {
        qDebug() << "Object chunk uploaded. Executing";
        execute(DataObject);
    }
}
