#include "dfuupdater.h"

#include "firmware.h"
#include "device/bluetoothdiscovery.h"
#include "device/limiterdevice.h"
#include "device/vendoruuid.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QDebug>
#include <QLowEnergyDescriptor>
#include <QMetaEnum>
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

QString hexBytes(const QByteArray &value)
{
    return QString::fromLatin1(value.toHex(':'));
}

// The error code a user can quote: the bootloader's result (with its extended error) when
// it refused, else the whole answer, which then does not fit the request.
QString answerCode(const QByteArray &answer, uint8_t opcode)
{
    if (answer.size() < 3 || uint8_t(answer.at(1)) != opcode || uint8_t(answer.at(2)) == ResultSuccess)
        return hexBytes(answer);
    const uint8_t result = uint8_t(answer.at(2));
    if (result == ResultExtendedError && answer.size() >= 4)
        return QStringLiteral("%1/%2").arg(result).arg(uint8_t(answer.at(3)));
    return QString::number(result);
}

} // namespace

void RunningCrc::reset(const QByteArray &data)
{
    m_data = data;
    m_known = {{0, 0}};
    m_hashed = 0;
}

std::optional<uint32_t> RunningCrc::prefix(uint32_t length)
{
    if (length > uint32_t(m_data.size()))
        return std::nullopt;
    auto below = std::prev(m_known.upper_bound(length));
    if (below->first == length)
        return below->second;
    const auto *bytes = reinterpret_cast<const Bytef *>(m_data.constData());
    const uint32_t crc =
        uint32_t(::crc32(below->second, bytes + below->first, uInt(length - below->first)));
    m_hashed += length - below->first;
    m_known.emplace_hint(std::next(below), length, crc);
    return crc;
}

DFUUpdater::DFUUpdater(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<StateM>("StateM");
    qRegisterMetaType<uint32_t>("uint32_t");
    m_resetWait.setSingleShot(true);
    connect(&m_resetWait, &QTimer::timeout, this, [this] {
        qWarning() << "DFU: the new bootloader kept its link for" << ResetWaitMs << "ms; searching anyway";
        resetSeen();
    });
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        if (!m_active)
            return;
        // The clock runs from the last request; the timer is only re-armed when it fires.
        const qint64 left = (m_waitingForLink ? ConnectTimeoutMs : ResponseTimeoutMs) - m_sinceRequest.elapsed();
        if (left > 0) {
            m_watchdog.start(int(left));
            return;
        }
        if (m_waitingForLink) {
            qWarning() << "DFU: no link to the bootloader after" << ConnectTimeoutMs << "ms";
            fail(tr("The bootloader could not be connected within %1 s.").arg(ConnectTimeoutMs / 1000));
        } else {
            qWarning() << "DFU: no answer in state" << int(m_state) << "after" << ResponseTimeoutMs << "ms";
            fail(tr("The bootloader stopped answering: no reply within %1 seconds.").arg(ResponseTimeoutMs / 1000));
        }
    });
}

DFUUpdater::~DFUUpdater()
{
    delete m_firmware;
    DiscoveryAgents::release(m_discoveryAgent);
    delete m_discoveryAgent;
}

QBluetoothUuid DFUUpdater::dfuServiceUuid()
{
    return VendorUuid::dfuService();
}

QBluetoothUuid DFUUpdater::controlPointUuid()
{
    // Looked at for every packet receipt.
    static const QBluetoothUuid uuid = makeVendorUuid(VendorUuid::nordicDfuBase, 0x0001);
    return uuid;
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

void DFUUpdater::setFirmware(Firmware *firmware)
{
    if (firmware != m_firmware)
        delete m_firmware;
    m_firmware = firmware;
    m_finished = false;
}

void DFUUpdater::reset()
{
    m_watchdog.stop();
    m_awaitingReset = false;
    m_resetWait.stop();
    m_searching = false;
    m_finished = false;
    m_sent = 0;
    m_targetAddress.clear();
    m_state = SelectInit;
    m_resetExpected = false;
    m_linkRetries = 0;
}

void DFUUpdater::setSearchTimeout(int milliseconds)
{
    m_searchTimeout = milliseconds;
}

void DFUUpdater::start(const QString &deviceAddress)
{
    m_active = false;
    m_targetAddress = bootloaderAddress(deviceAddress);
    // A bootloader that has just replaced itself resets: until then the old one may still be
    // reached, and the entry BlueZ kept is the old one's. Its reset cuts the link of the
    // package; the search starts after it.
    const bool afterBootloader = m_resetExpected;
    m_linkRetries = afterBootloader ? 1 : 0;
    m_resetExpected = false;
    if (afterBootloader && m_controller && m_controller->state() != QLowEnergyController::UnconnectedState) {
        qDebug() << "Waiting for the new bootloader's reset";
        m_awaitingReset = true;
        m_resetWait.start(ResetWaitMs);
        emit searching();
        return;
    }
    resetSeen();
}

void DFUUpdater::resetSeen()
{
    m_awaitingReset = false;
    m_resetWait.stop();
    // A link left open by an earlier attempt keeps the bootloader from advertising, and its
    // late disconnection would cut the new link.
    dropLink();
    search();
}

void DFUUpdater::search()
{
    m_searching = true;
    m_sent = 0;
    emit searching();

    DiscoveryAgents::release(m_discoveryAgent);
    delete m_discoveryAgent;
    m_discoveryAgent = new QBluetoothDeviceDiscoveryAgent();
    m_discoveryAgent->setLowEnergyDiscoveryTimeout(m_searchTimeout);
    // Only an advertisement heard since the search began is the bootloader on the air: the
    // entries BlueZ lists as the agent starts may be an earlier bootloader's (one that has
    // reset since, or was not started yet), and a Connect on one waits out BlueZ's time-out.
    // BlueZ reports a device heard anew by adding it, or by setting its signal strength, which
    // a hearing start has it signal for every advertisement, whatever it held before.
    DiscoveryAgents::onHeard(m_discoveryAgent, this,
                             [this](const QBluetoothDeviceInfo &info) { onDeviceDiscovered(info); });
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
    DiscoveryAgents::startHearing(m_discoveryAgent);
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
    DiscoveryAgents::release(m_discoveryAgent);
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
    m_watchdog.stop();
}

void DFUUpdater::awaitAnswer()
{
    // Called for every packet: restarting a timer each time would cost more than the packet.
    m_sinceRequest.start();
    if (m_waitingForLink || !m_watchdog.isActive()) {
        m_waitingForLink = false;
        m_watchdog.start(ResponseTimeoutMs);
    }
}

void DFUUpdater::awaitLink()
{
    m_sinceRequest.start();
    m_waitingForLink = true;
    m_watchdog.start(ConnectTimeoutMs);
}

void DFUUpdater::connectToDevice(const QBluetoothDeviceInfo &info)
{
    // A controller left from an earlier attempt would keep feeding its notifications in.
    m_awaitingReset = false;
    m_resetWait.stop();
    dropLink();
    m_finished = false;
    m_sent = 0;
    m_state = SelectInit;
    m_objectSize = MaxDataObjectSize;
    m_prnSet = false;
    m_resume.reset();
    m_startedOver = false;
    m_probing = false;
    m_linkUp.invalidate();
    if (!m_firmware || !m_firmware->isLoaded()) {
        emit error(tr("No firmware package to send."));
        return;
    }
    m_initCrc.reset(m_firmware->initData());
    m_imageCrc.reset(m_firmware->image());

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
    awaitLink();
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
    if (m_awaitingReset) {
        resetSeen();
        return;
    }
    if (!m_active)
        return;
    if (m_waitingForLink) {
        // Qt gives up on its own, earlier and with texts of its own ("Unknown Error"): the wait
        // ends with ours when its time is up.
        qWarning().noquote() << "DFU: connecting the bootloader failed:" << text;
        return;
    }
    if (error == QLowEnergyController::RemoteHostClosedError) {
        if (!takeUpLostLink())
            fail(tr("The connection to the device was lost before the update was complete."));
    } else {
        fail(tr("Bluetooth error during the firmware update: %1").arg(text));
    }
}

void DFUUpdater::onControllerDisconnected()
{
    qDebug() << "LowEnergy controller disconnected";
    if (m_awaitingReset) {
        resetSeen();
        return;
    }
    if (!m_active || m_waitingForLink)
        return;
    if (!takeUpLostLink())
        fail(tr("The connection to the device was lost before the update was complete."));
}

bool DFUUpdater::takeUpLostLink()
{
    if (m_linkRetries <= 0 || m_targetAddress.isEmpty() || !m_linkUp.isValid() || m_linkUp.elapsed() > EarlyLinkLossMs)
        return false;
    --m_linkRetries;
    qWarning() << "DFU: link lost" << m_linkUp.elapsed() << "ms after connecting; looking for the bootloader again";
    dropLink();
    m_active = false;
    search();
    return true;
}

void DFUUpdater::onControllerConnected()
{
    qDebug() << "Connected to device. Searching services...";
    m_linkUp.start();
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
        qWarning() << "DFU service error" << e << "in state" << int(m_state);
        if (!m_active)
            return;
        if (e == QLowEnergyService::CharacteristicWriteError)
            fail(tr("The bootloader refused a request or the firmware data sent to it."));
        else if (e == QLowEnergyService::DescriptorWriteError)
            fail(tr("The bootloader's DFU control point cannot send answers."));
        else
            fail(tr("Bluetooth error during the firmware update: %1")
                     .arg(QString::fromLatin1(QMetaEnum::fromType<QLowEnergyService::ServiceError>().valueToKey(e))));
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
    const QLowEnergyDescriptor cccd = m_controlPoint.descriptor(VendorUuid::clientConfiguration);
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
    m_dfuService->writeDescriptor(cccd, QLowEnergyCharacteristic::CCCDEnableNotification);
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
    if (!m_dfuService || !m_controlPoint.isValid())
        return;
    awaitAnswer();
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
        size = std::min<uint32_t>(m_objectSize, uint32_t(objectData(DataObject).size()) - m_sent);
        qDebug() << "Creating new object chunk" << size << m_sent;
    }
    writeControlPoint(bytes({OpCreate, uint8_t(type)}) + u32Bytes(size));
}

void DFUUpdater::setPrn(uint32_t interval)
{
    m_prnSet = true;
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
    setState(type == CommandObject ? UploadInit : UploadMain);
    // The init packet goes in packets of the image's size too: one write of a long init
    // packet would not fit into a single write of the link. A packet never reaches into the
    // next data object.
    qsizetype length = PacketSize;
    if (type == DataObject)
        length = std::min<qsizetype>(length, m_objectSize - offset % m_objectSize);
    const QByteArray packet = objectData(type).mid(offset, length);
    if (packet.isEmpty() || !m_dfuService || !m_packet.isValid())
        return;
    awaitAnswer();
    m_dfuService->writeCharacteristic(m_packet, packet, QLowEnergyService::WriteWithoutResponse);
}

// --- responses ---------------------------------------------------------------------------

void DFUUpdater::fail(const QString &message)
{
    qWarning().noquote() << "DFU error:" << message;
    m_active = false;
    m_searching = false;
    m_resume.reset();
    m_probing = false;
    // Nothing more is sent: the link goes, so the bootloader advertises for the next try.
    dropLink();
    // Failures are found inside Qt's handlers of the bootloader's replies, and the pages show
    // them in a modal box: its event loop would let the link close under the handler, which
    // then goes on with the job queue the close has emptied. Told once the handler has returned.
    QMetaObject::invokeMethod(this, [this, message] { emit error(message); }, Qt::QueuedConnection);
}

void DFUUpdater::refused(Step step, const QByteArray &answer, const QString &detail)
{
    qWarning().noquote() << "DFU:" << detail << "- answer" << hexBytes(answer);
    switch (step) {
    case Step::Select:
        fail(tr("The bootloader did not report the firmware it holds (error %1).")
                 .arg(answerCode(answer, OpSelect)));
        break;
    case Step::Create:
        fail(tr("The bootloader could not make room for the firmware object (error %1).")
                 .arg(answerCode(answer, OpCreate)));
        break;
    case Step::SetPrn:
        fail(tr("The bootloader refused to confirm the firmware packets it receives (error %1).")
                 .arg(answerCode(answer, OpSetPrn)));
        break;
    case Step::ExecuteInit:
        fail(tr("The bootloader did not accept the firmware's init packet (error %1).")
                 .arg(answerCode(answer, OpExecute)));
        break;
    case Step::ExecuteData:
        fail(tr("The bootloader did not accept the firmware object (error %1).").arg(answerCode(answer, OpExecute)));
        break;
    case Step::Receipt:
        fail(tr("The bootloader gave an unexpected answer while receiving the firmware (error %1).")
                 .arg(hexBytes(answer)));
        break;
    }
}

void DFUUpdater::onCharacteristicChanged(const QLowEnergyCharacteristic &characteristic, const QByteArray &value)
{
    if (!m_active || characteristic.uuid() != controlPointUuid())
        return;
    // One line per packet receipt would flood the log at hundreds of packets a second.
    if (m_state != UploadMain || value.size() < 11 || readU32(value, 3) % m_objectSize == 0)
        qDebug() << "Characteristic changed" << value.toHex() << "current state" << int(m_state);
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
    case CheckMain:
        if (m_probing) {
            handleProbe(value);
            break;
        }
        handlePacketReceipt(value);
        break;
    case UploadInit:
    case CheckInit:
    case UploadMain:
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
    if (characteristic.uuid() == controlPointUuid())
        qDebug() << "Characteristic written" << characteristic.name() << value.toHex();
}

void DFUUpdater::handleSelectResponse(ObjectType type, const QByteArray &value)
{
    if (value.size() < 15) {
        refused(Step::Select, value, QStringLiteral("Select response incorrect size: %1 instead of 15").arg(value.size()));
        return;
    }
    if (uint8_t(value.at(1)) != OpSelect || uint8_t(value.at(2)) != ResultSuccess) {
        refused(Step::Select, value,
                QStringLiteral("Select response incorrect header: %1 %2 instead of 6 1")
                    .arg(signedByte(value, 1))
                    .arg(signedByte(value, 2)));
        return;
    }
    const uint32_t maxSize = readU32(value, 3);
    const uint32_t offset = readU32(value, 7);
    const uint32_t crc = readU32(value, 11);
    if (type == DataObject) {
        // Objects no larger than the bootloader takes; a Create of more is refused.
        if (maxSize < uint32_t(PacketSize)) {
            refused(Step::Select, value, QStringLiteral("Select response: maximum object size %1").arg(maxSize));
            return;
        }
        m_objectSize = std::min(MaxDataObjectSize, maxSize);
        qDebug() << "Data objects of" << m_objectSize << "bytes";
    }

    // The device holds the first <offset> bytes of ours only when its CRC says so; an offset
    // past our data cannot be ours.
    const std::optional<uint32_t> ours = runningCrc(type).prefix(offset);
    const bool matches = ours && crc == *ours;
    qDebug() << "Select" << int(type) << "offset" << offset << (matches ? "crc32 is correct" : "crc or size is incorrect");

    if (type == CommandObject) {
        // Nothing of the init packet yet, or another one: a new command object, which also
        // clears whatever image the device held.
        if (offset == 0 || !matches) {
            startOver(QStringLiteral("command object at %1 not ours").arg(offset));
            return;
        }
        // The init packet (or its beginning) is there: it is executed again, which keeps the
        // image the device holds, so the data Select below can tell how far that got.
        m_resume = std::make_pair(CommandObject, offset);
    } else if (offset == 0) {
        m_sent = 0;
        createObject(DataObject);
        return;
    } else if (!matches) {
        startOver(QStringLiteral("data object at %1 not ours").arg(offset));
        return;
    } else {
        m_resume = std::make_pair(DataObject, offset);
    }
    // A new link may have forgotten the packet receipt interval: without it no packet would
    // ever be confirmed.
    if (!m_prnSet)
        setPrn(1);
    else
        continueAfterPrn();
}

void DFUUpdater::startOver(const QString &why)
{
    qDebug() << "Starting the update over:" << why;
    if (m_startedOver) {
        // The new command object should have cleared it: going round again would not help.
        qWarning().noquote() << "DFU: again after a new command object:" << why;
        fail(tr("The bootloader kept firmware data of another update and did not clear it for this one."));
        return;
    }
    m_startedOver = true;
    m_sent = 0;
    createObject(CommandObject);
}

void DFUUpdater::continueAfterPrn()
{
    if (!m_resume) {
        sendData(CommandObject, 0);
        return;
    }
    const auto [type, offset] = *m_resume;
    m_resume.reset();
    if (type == DataObject) {
        resumeData(offset);
    } else if (offset == uint32_t(objectData(CommandObject).size())) {
        qDebug() << "Init uploaded successfully";
        execute(CommandObject);
    } else {
        qDebug() << "Resuming sending Init packet...";
        sendData(CommandObject, offset);
    }
}

// Goes on after the first <offset> bytes of the image, which the device holds.
void DFUUpdater::resumeData(uint32_t offset)
{
    m_sent = offset;
    if (offset == uint32_t(objectData(DataObject).size())) {
        qDebug() << "Firmware uploaded successfully";
        m_finished = true;
        execute(DataObject);
    } else if (offset % m_objectSize != 0) {
        qDebug() << "Resuming sending Firmware packet...";
        sendData(DataObject, offset);
    } else {
        // At an object's end the device may or may not have executed it. Creating the next
        // object drops it if it was not: the checksum after the Create says which.
        qDebug() << "Resuming at an object boundary" << offset;
        m_probing = true;
        createObject(DataObject);
    }
}

void DFUUpdater::handleProbe(const QByteArray &value)
{
    m_probing = false;
    if (value.size() < 11 || uint8_t(value.at(1)) != OpChecksum || uint8_t(value.at(2)) != ResultSuccess) {
        refused(Step::Receipt, value, QStringLiteral("Checksum after resuming: %1").arg(hexBytes(value)));
        return;
    }
    const uint32_t offset = readU32(value, 3);
    const uint32_t crc = readU32(value, 7);
    const std::optional<uint32_t> ours = m_imageCrc.prefix(offset);
    qDebug() << "Checksum after the Create:" << offset << "of" << m_sent;
    if (!ours || crc != *ours) {
        startOver(QStringLiteral("checksum at %1 not ours").arg(offset));
        return;
    }
    if (offset == m_sent) {
        sendData(DataObject, m_sent);
    } else if (offset < m_sent && offset % m_objectSize == 0) {
        // The object before was dropped unexecuted: it goes again.
        m_sent = offset;
        createObject(DataObject);
    } else {
        startOver(QStringLiteral("checksum at %1, expected %2").arg(offset).arg(m_sent));
    }
}

void DFUUpdater::handleCreateResponse(const QByteArray &value)
{
    if (value.size() < 3 || uint8_t(value.at(1)) != OpCreate || uint8_t(value.at(2)) != ResultSuccess) {
        refused(Step::Create, value,
                value.size() < 3 ? QStringLiteral("Create response too short")
                                 : QStringLiteral("Create response incorrect header: %1 %2 instead of 1 1")
                                       .arg(signedByte(value, 1))
                                       .arg(signedByte(value, 2)));
        return;
    }
    qDebug() << "Object created";
    if (m_state == CreateInit)
        setPrn(1);
    else if (m_probing)
        requestChecksum(DataObject);
    else
        sendData(DataObject, m_sent);
}

void DFUUpdater::handlePrnResponse(const QByteArray &value)
{
    if (value.size() < 2 || uint8_t(value.at(1)) != OpSetPrn) {
        refused(Step::SetPrn, value,
                value.size() < 2 ? QStringLiteral("Set PRN response too short")
                                 : QStringLiteral("Unexpected response for Set PRN command: %1").arg(signedByte(value, 1)));
        return;
    }
    // Without packet receipt notifications the transfer would wait for ever.
    if (value.size() >= 3 && uint8_t(value.at(2)) != ResultSuccess) {
        refused(Step::SetPrn, value, QStringLiteral("Set PRN refused"));
        return;
    }
    continueAfterPrn();
}

void DFUUpdater::handleExecuteResponse(const QByteArray &value)
{
    const Step step = m_state == ExecuteInit ? Step::ExecuteInit : Step::ExecuteData;
    if (value.size() < 3 || uint8_t(value.at(1)) != OpExecute) {
        refused(step, value,
                value.size() < 3 ? QStringLiteral("Execute response too short")
                                 : QStringLiteral("Unexpected response for execute state: %1").arg(signedByte(value, 1)));
        return;
    }
    if (uint8_t(value.at(2)) != ResultSuccess) {
        // The device did not accept the object (a bad signature, a failed check of the
        // image, ...): the update has failed and must not look as if it were still running.
        refused(step, value, QStringLiteral("Execute refused"));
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
        m_watchdog.stop();
        // A new bootloader resets into itself before anything else can be sent to it.
        m_resetExpected = m_firmware && m_firmware->kind() == Firmware::Bootloader;
        emit updateStatus(m_state, 100);
        m_sent = 0;
    }
}

void DFUUpdater::handlePacketReceipt(const QByteArray &value)
{
    if (value.size() < 11 || uint8_t(value.at(1)) != OpChecksum) {
        refused(Step::Receipt, value, QStringLiteral("Unexpected data in upload state: %1").arg(hexBytes(value)));
        return;
    }
    const uint32_t offset = readU32(value, 3);
    const uint32_t crc = readU32(value, 7);
    const bool init = m_state == UploadInit || m_state == CheckInit;
    const ObjectType type = init ? CommandObject : DataObject;
    const uint32_t length = uint32_t(objectData(type).size());
    const std::optional<uint32_t> expected = runningCrc(type).prefix(offset);
    if (!expected) {
        qWarning() << "DFU: receipt at offset" << offset << "beyond" << length << "bytes";
        fail(tr("The bootloader reports %1 bytes received, more than the %2 bytes sent.").arg(offset).arg(length));
        return;
    }
    if (crc != *expected) {
        qWarning().noquote() << QStringLiteral("DFU: CRC32 is incorrect\n Expected: %1\nReceived: %2 (offset %3)")
                                    .arg(hex(*expected), hex(crc))
                                    .arg(offset);
        fail(tr("The firmware arrived damaged at the device (checksum %1 instead of %2).").arg(hex(crc), hex(*expected)));
        return;
    }
    if (init) {
        if (offset == length) {
            qDebug() << "Init was succesfully uploaded. Now Executing";
            execute(CommandObject);
        } else {
            sendData(CommandObject, offset);
        }
        return;
    }
    if (offset == length) {
        qDebug() << "Firmware was succesfully uploaded. Now Executing";
        m_finished = true;
        execute(DataObject);
        return;
    }
    m_sent = offset;
    if (offset % m_objectSize != 0) {
        sendData(DataObject, offset);
    } else {
        qDebug() << "Object chunk uploaded. Executing";
        execute(DataObject);
    }
}
