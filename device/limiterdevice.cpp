/*
 * Models one BLE device seen by the scan and, once connected, acts as its GATT client. The
 * advertisement half unscrambles the company-0x0059 manufacturer payload and, by its packet-type
 * byte, fills the fields that the text getters turn into page strings. The link half runs in this
 * order: connectToDevice, onControllerConnected, service discovery, settings service, device-info
 * read, authorizationDecision, then onAuthorizationSuccess, which sets up the other services.
 * Settings reads queue in m_settingsReads and are answered in order. m_awaitedRecords marks
 * records whose device value is not known yet. m_pendingWrites holds each service's unanswered
 * writes, so a close can wait for them.
 */
#include "limiterdevice.h"
#include "common/versionwords.h"

#include "recordstore.h"
#include "vendoruuid.h"

#include <QBluetoothAddress>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <exception>

#include <algorithm>
#include <utility>
#include <cmath>
#include <cstring>

namespace {

// memcpy reads at any alignment, so odd offsets such as 1, 5 or 9 into the payload are fine. The
// caller picks an offset whose sizeof(T) bytes lie inside the payload; nothing here checks the
// bound.
template<typename T>
T readLe(const Advertisement::Payload &p, int offset)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, p.data() + offset, sizeof(T)); // little-endian host, checked in the records header
    return value;
}

// Text from a fixed-width field: up to the first zero byte, never past the field.
QString fixedText(const void *data, qsizetype width)
{
    const char *chars = static_cast<const char *>(data);
    // For example, width 4 holding 'A', 'B', 0, 'C' gives length 2, so "AB". With no zero byte,
    // all 4 bytes are taken.
    const void *zero = std::memchr(chars, 0, size_t(width));
    const qsizetype length = zero ? static_cast<const char *>(zero) - chars : width;
    return QString::fromUtf8(chars, length);
}

} // namespace

// Registers the types by name, so they can cross queued signal connections and be held in
// QVariant.
void registerDeviceMetaTypes()
{
    qRegisterMetaType<LimiterConnectionStatus>("LimiterConnectionStatus");
    qRegisterMetaType<s_LogSessionNum>("s_LogSessionNum");
    qRegisterMetaType<s_LogReadStatus>("s_LogReadStatus");
    qRegisterMetaType<LimiterDevice>("LimiterDevice");
    qRegisterMetaType<SettingsRecord>("SettingsRecord");
}

LimiterDevice::LimiterDevice()
{
    qDebug() << "def ctor";
}

LimiterDevice::LimiterDevice(const QBluetoothDeviceInfo &info)
    : m_deviceInfo(info)
    , m_address(addressString(info))
{
    qDebug() << "cst ctor";
}

// A copy takes only the device info and the address string. The QObject base, the controller, the
// services and every decoded field start as in a freshly built device.
LimiterDevice::LimiterDevice(const LimiterDevice &other)
    : QObject()
    , m_deviceInfo(other.m_deviceInfo)
    , m_address(other.m_address)
{
    qDebug() << "cpy ctor";
}

// Reads other exactly as the copy constructor does, so other keeps its info and address.
LimiterDevice::LimiterDevice(LimiterDevice &&other)
    : QObject()
    , m_deviceInfo(other.m_deviceInfo)
    , m_address(other.m_address)
{
    qDebug() << "mov ctor";
}

LimiterDevice::~LimiterDevice()
{
    // The controller and services die with us as children; none of their last
    // signals (a disconnection) may reach a half-destroyed device.
    for (QObject *child : children())
        child->disconnect(this);
}

// The address string is rebuilt only when the address differs. A report that only brings new RSSI
// or manufacturer data keeps m_address as it was.
void LimiterDevice::setDeviceInfo(const QBluetoothDeviceInfo &info)
{
    if (info.address() != m_deviceInfo.address())
        m_address = addressString(info);
    m_deviceInfo = info;
}

QString LimiterDevice::name() const
{
    return m_deviceInfo.name();
}

QString LimiterDevice::address() const
{
    return m_address;
}

QString LimiterDevice::addressString(const QBluetoothDeviceInfo &info)
{
    return info.address().toString();
}

qint16 LimiterDevice::rssi() const
{
    return m_deviceInfo.rssi();
}

void LimiterDevice::parseAdvertisement()
{
    // Only company 0x0059 carries our payload; the order of companies in the
    // report is arbitrary and the list may be empty.
    const QByteArray data = m_deviceInfo.manufacturerData(Advertisement::CompanyId);
    // A short payload is dropped whole and the function returns before assembleUserName: all
    // fields and name parts keep their earlier values.
    if (data.size() < Advertisement::PayloadSize) {
        qDebug() << "Advertisement of" << address() << "too short:" << data.size() << "bytes";
        return;
    }
    Advertisement::Payload received;
    std::memcpy(received.data(), data.constData(), received.size());
    // A packet-type byte above LastPacketType is neither unscrambled nor applied. The name check
    // below still runs.
    if (received[0] <= Advertisement::LastPacketType)
        applyPayload(Advertisement::unscramble(received));
    assembleUserName();
}

// Byte 0 selects the packet type. Each type writes only its own fields, so the others keep what
// earlier advertisements set, and the device's picture is built from several packets over time.
// Unknown types change nothing.
void LimiterDevice::applyPayload(const Advertisement::Payload &p)
{
    using namespace Advertisement;
    switch (p[0]) {
    case LimiterRegistration:
    case FsrRegistration:
        // Registration packets carry the country letters from byte 5 and the registration number
        // as a u16 at byte 9. Limiter and FSR registrations share this layout.
        std::memcpy(m_country, p.data() + 5, sizeof(m_country));
        m_regNumber = readLe<uint16_t>(p, 9);
        break;
    case LimiterStatus:
        m_hardwareVersionWord = readLe<uint16_t>(p, 1);
        m_firmwareVersionWord = readLe<uint16_t>(p, 3);
        // Bits outside SelfTestBit::Known are cleared. The fault texts and advertisedVersionBits
        // therefore see only known bits.
        m_selfTestFlags = p[5] & SelfTestBit::Known;
        m_batteryPercent = readLe<float>(p, 6);
        m_limitSet = p[10];
        m_statusFlags = p[11];
        break;
    case FsrStatus:
        m_hardwareVersionWord = readLe<uint16_t>(p, 1);
        m_firmwareVersionWord = readLe<uint16_t>(p, 3);
        m_selfTestFlags = p[5] & SelfTestBit::Known;
        // FSR status packets carry the bootloader word at byte 6. Limiters send it in their energy
        // packet, at byte 9, into the same field.
        m_bootloaderVersionWord = readLe<uint16_t>(p, 6);
        break;
    case LimiterEnergy:
        m_energyWh = readLe<float>(p, 1);
        m_energyRefWh = readLe<float>(p, 5);
        m_bootloaderVersionWord = readLe<uint16_t>(p, 9);
        break;
    case LimiterElectrical:
        m_voltage = readLe<float>(p, 1);
        m_currentAvg = readLe<float>(p, 5);
        m_calibrationYear = readLe<uint16_t>(p, 9);
        m_calibrationMonth = p[11];
        break;
    case LimiterConsumption:
        m_capacity = readLe<float>(p, 1);
        m_energyConsumption = readLe<float>(p, 5);
        break;
    case LimiterNamePart1:
    case FsrNamePart1:
        // The three name parts fill bytes 0–10, 11–21 and 22–31 of m_nameParts, 32 bytes in all.
        // Each part sets its own bit in m_namePartMask.
        std::memcpy(m_nameParts + 0, p.data() + 1, 11);
        m_namePartMask.setBit(0);
        break;
    case LimiterNamePart2:
    case FsrNamePart2:
        std::memcpy(m_nameParts + 11, p.data() + 1, 11);
        m_namePartMask.setBit(1);
        break;
    case LimiterNamePart3:
    case FsrNamePart3:
        std::memcpy(m_nameParts + 22, p.data() + 1, 10);
        m_namePartMask.setBit(2);
        break;
    case FsrSpeed:
        m_maxSpeed = readLe<float>(p, 1);
        m_avgSpeed = readLe<float>(p, 5);
        // Temperature is a signed 16-bit value, so readings below zero come through.
        m_temperature = readLe<int16_t>(p, 9);
        m_satellites = p[11];
        break;
    case FsrRpm:
        // Whole rpm counts sent as u32, kept as float.
        m_maxRpm = float(readLe<uint32_t>(p, 1));
        m_avgRpm = float(readLe<uint32_t>(p, 5));
        break;
    default:
        break;
    }
}

// Waits until every bit of m_namePartMask is set, meaning each part has arrived at least once, in
// any order. It then takes the text up to the first zero byte and clears the mask and the buffer,
// so the next name is gathered from scratch. A part that arrives again before the others arrive
// only overwrites its own slice.
void LimiterDevice::assembleUserName()
{
    if (m_namePartMask.count(true) != m_namePartMask.size())
        return;
    m_userName = fixedText(m_nameParts, sizeof(m_nameParts));
    m_namePartMask.fill(false);
    std::memset(m_nameParts, 0, sizeof(m_nameParts));
}

QString LimiterDevice::regNumText() const
{
    // A registration number of 0 shows as "Reading...". Otherwise the letters are cut at their
    // first zero byte and the result reads, for example, "AB-123".
    if (m_regNumber == 0)
        return QStringLiteral("Reading...");
    // Multi-argument arg(): a "%2" inside the advertised letters stays literal.
    return QStringLiteral("%1-%2").arg(fixedText(m_country, sizeof(m_country)), QString::number(m_regNumber));
}

int LimiterDevice::batteryPercent() const
{
    // A value from the air: never let NaN or a huge float reach the integer conversion.
    const float value = m_batteryPercent;
    // For example, NaN and -3 give 0, 57.9 gives 57 because int() truncates, and 250 gives 100.
    if (!std::isfinite(value) || value <= 0.0f)
        return 0;
    if (value >= 100.0f)
        return 100;
    return int(value);
}

QVersionNumber LimiterDevice::hardwareVersion() const
{
    const uint16_t w = m_hardwareVersionWord;
    return hwVersionNumber(w);
}

QVersionNumber LimiterDevice::firmwareVersion() const
{
    const uint16_t w = m_firmwareVersionWord;
    return swVersionNumber(w);
}

quint64 LimiterDevice::advertisedVersionBits() const
{
    // The hardware word fills bits 0–15, the firmware word bits 16–31 and the self-test flags bit
    // 32 and up, so a change in any of the three changes the value. For example, hardware 0x0102,
    // firmware 0x0304 and flags 0x05 give 0x503040102.
    return quint64(m_hardwareVersionWord) | (quint64(m_firmwareVersionWord) << 16)
           | (quint64(m_selfTestFlags) << 32);
}

QString LimiterDevice::selfTestText() const
{
    using namespace Advertisement::SelfTestBit;
    // The first set fault in this order wins. With no fault, a calibration year of 0 gives "Ok";
    // otherwise the month is zero-padded to two digits, so month 3 shows as "03" before the year.
    if (m_selfTestFlags & VoltageReverse)
        return tr("Voltage reverse!");
    if (m_selfTestFlags & CalibrationError)
        return tr("Calibrate error");
    if (m_selfTestFlags & CurrentReverse)
        return tr("Current reverse!");
    if (m_selfTestFlags & SelfTestError)
        return tr("Self test error");
    if (m_calibrationYear == 0)
        return tr("Ok");
    return tr("Calibrated: %1.%2")
        .arg(QStringLiteral("%1").arg(m_calibrationMonth, 2, 10, QLatin1Char('0')),
             QString::number(m_calibrationYear));
}

QString LimiterDevice::checkText() const
{
    using namespace Advertisement::StatusBit;
    // Only the first fault in this order is reported, even when several bits are set.
    if (m_statusFlags & StartOvervoltage)
        return tr("Start overvoltage!");
    if (m_statusFlags & EndUndervoltage)
        return tr("End undervoltage!");
    if (m_statusFlags & EscSignalWireWrong)
        return tr("ESC SIGNAL WIRE CONNECT WRONG!");
    if (m_statusFlags & RedWireBroken)
        return tr("RED WIRE BROKEN!");
    return tr("Ok");
}

QString LimiterDevice::stateText() const
{
    using namespace Advertisement::StatusBit;
    // RaceRunning and Error are read together: both set gives Limited, one of them gives Race or
    // Error, neither gives Ready.
    switch (m_statusFlags & (RaceRunning | Error)) {
    case RaceRunning | Error:
        return tr("Limited");
    case RaceRunning:
        return tr("Race");
    case Error:
        return tr("Error");
    default:
        return tr("Ready");
    }
}

QString LimiterDevice::aecStateText() const
{
    using namespace Advertisement;
    // The AEC field is cut out of the status byte by shift and mask. Any value past the three
    // named ones reads as Active.
    switch ((m_statusFlags >> AecStateShift) & AecStateMask) {
    case AecNotSupported:
        return tr("Not supported");
    case AecDisabled:
        return tr("Disabled");
    case AecEnabled:
        return tr("Enabled");
    default:
        return tr("Active");
    }
}

QString LimiterDevice::limitSetText() const
{
    const QStringList names = {
        tr("No limits!"),
        QStringLiteral("Mini Exp/Mono/Hydro"),
        QStringLiteral("Exp/Mono1/Hydro"),
        QStringLiteral("Mono2/Hydro2"),
        QStringLiteral("VOD-A"),
        tr("Test only!"),
        tr("User mode1"),
        tr("User mode2"),
        tr("User mode3"),
        tr("User mode4"),
        tr("User mode5"),
        tr("User mode6"),
        tr("User mode7"),
        tr("User mode8"),
    };
    // Set numbers above 13 fall back to entry 13, "User mode8". The result reads as "n (name)"
    // with the clamped number.
    const int n = m_limitSet > 13 ? 13 : m_limitSet;
    QString setName = names.at(n);
    // Two cases replace the table name: set 5 when the energy reference is exactly 42.0, and sets
    // 6 and 7 when the firmware word is above 0x1900.
    if (m_energyRefWh == 42.0f && n == 5)
        setName = tr("VOD-A mini");
    else if ((n == 6 || n == 7) && m_firmwareVersionWord > 0x1900)
        setName = n == 6 ? QStringLiteral("Rir Azav Avuv UVO") : QStringLiteral("Rer Odod IZE");
    return tr("%1 (%2)").arg(QString::number(n), setName);
}

// ---------------------------------------------------------------------------
// GATT client half.

namespace {

// The end of service discovery is announced, and the settings service set up, this
// long after it.
constexpr int servicesSettleMs = 1000;
// Buttonless DFU: the request that restarts the device into its bootloader; the
// indication that answers it carries the request's opcode and a result.
constexpr char buttonlessEnterBootloader = 0x01;
constexpr char buttonlessSuccess = 0x01;

QString hexText(const QByteArray &value)
{
    // For example, bytes 0x01 and 0xAB give "01:ab".
    return QString::fromLatin1(value.toHex(':'));
}

} // namespace

void LimiterDevice::connectToDevice()
{
    // Asked for by the user (a tab): a later lost link reconnects again.
    m_userDisconnect = false;
    if (m_disconnectDue)
        m_disconnectDue->stop();
    if (m_controller && m_controller->state() != QLowEnergyController::UnconnectedState) {
        // The tab asks twice; a second controller to one peripheral fails on BlueZ.
        qDebug() << "Connection to" << address() << "already in progress or up";
        return;
    }
    // A controller whose connection failed is not reused (Qt leaves it in its error); it
    // goes, so failed attempts do not pile up under the device.
    dropController();
    // The controller is a child of this device, so the destructor's disconnect loop covers it. All
    // five signals are connected before connectToDevice, so no early result is lost.
    m_controller = QLowEnergyController::createCentral(m_deviceInfo, this);
    connect(m_controller, &QLowEnergyController::serviceDiscovered, this, &LimiterDevice::onServiceDiscovered);
    connect(m_controller, &QLowEnergyController::discoveryFinished, this, &LimiterDevice::onDiscoveryFinished);
    connect(m_controller, &QLowEnergyController::errorOccurred, this, &LimiterDevice::onControllerError);
    connect(m_controller, &QLowEnergyController::connected, this, &LimiterDevice::onControllerConnected);
    connect(m_controller, &QLowEnergyController::disconnected, this, &LimiterDevice::onControllerDisconnected);
    m_controller->connectToDevice();
}

// Marks the close as the user's first. The disconnected handler then deletes the controller and
// the services instead of reconnecting, and held log requests are reported as not sent.
void LimiterDevice::disconnectFromDevice()
{
    if (!m_controller)
        return;
    m_userDisconnect = true;
    // Whoever asked goes with the link; a later connection must not send it.
    dropHeldLogRequests();
    // An unconnected controller needs no close. The flag set above still keeps a held reconnection
    // and later log requests from reviving the link.
    if (m_controller->state() == QLowEnergyController::UnconnectedState)
        return;
    if (hasPendingWrites()) {
        // Cutting the link now would drop the writes still queued behind the first one.
        if (!m_disconnectDue) {
            // The timer is created once and reused. closeGraceMs bounds how long unanswered writes
            // may keep the link open before it is cut anyway.
            m_disconnectDue = new QTimer(this);
            m_disconnectDue->setSingleShot(true);
            // Runs only while the close stands: connectToDevice() stops it.
            connect(m_disconnectDue, &QTimer::timeout, this, [this] {
                qDebug() << "Writes to" << address() << "unanswered: disconnecting all the same";
                if (m_controller && m_controller->state() != QLowEnergyController::UnconnectedState)
                    m_controller->disconnectFromDevice();
            });
        }
        // A second close request while the grace time runs does not restart it, so the first
        // deadline stands.
        if (!m_disconnectDue->isActive()) {
            qDebug() << "Disconnecting from" << address() << "once its writes are answered";
            m_disconnectDue->start(closeGraceMs);
        }
        return;
    }
    if (m_disconnectDue)
        m_disconnectDue->stop();
    m_controller->disconnectFromDevice();
}

bool LimiterDevice::hasPendingWrites() const
{
    // True while any service still has an unanswered write. A service whose writes were all
    // answered keeps an empty list, which counts as nothing pending.
    return std::any_of(m_pendingWrites.cbegin(), m_pendingWrites.cend(),
                       [](const QList<PendingWrite> &writes) { return !writes.isEmpty(); });
}

// After a write was answered: a disconnection waiting for it goes ahead once the event
// loop is back (the service that answered is still reporting).
void LimiterDevice::disconnectOnceWritten()
{
    // Acts only while the grace timer runs and every service's writes have been answered.
    if (!m_disconnectDue || !m_disconnectDue->isActive() || hasPendingWrites())
        return;
    m_disconnectDue->stop();
    QMetaObject::invokeMethod(this, [this] {
        // Checked again when the queued call runs: a connectToDevice in between clears
        // m_userDisconnect and cancels the close.
        if (m_controller && m_userDisconnect && m_controller->state() != QLowEnergyController::UnconnectedState)
            m_controller->disconnectFromDevice();
    }, Qt::QueuedConnection);
}

// While the reconnection is held, a lost link or a failed connection only sets m_reconnectDue. On
// release, one reconnection follows, only if one was due, a controller exists, the user has not
// closed and the controller is unconnected. Setting the same value twice does nothing.
void LimiterDevice::setReconnectHeld(bool held)
{
    if (held == m_reconnectHeld)
        return;
    m_reconnectHeld = held;
    if (held) {
        // A connect to an application that is not advertising would stay pending and keep
        // the adapter from connecting to the bootloader.
        if (m_controller && m_controller->state() == QLowEnergyController::ConnectingState) {
            qDebug() << "Reconnection to" << address() << "called off for the firmware update";
            m_reconnectDue = true;
            m_controller->disconnectFromDevice();
        }
        return;
    }
    if (!m_reconnectDue)
        return;
    m_reconnectDue = false;
    if (m_controller && !m_userDisconnect && m_controller->state() == QLowEnergyController::UnconnectedState) {
        qDebug() << "Firmware update ended: reconnecting to" << address();
        m_controller->connectToDevice();
    }
}

QLowEnergyController::Error LimiterDevice::controllerError() const
{
    // Once the controller is gone, the error that dropController saved stands in, so pages still
    // show why the last attempt failed.
    return m_controller ? m_controller->error() : m_lastError;
}

QString LimiterDevice::controllerErrorString() const
{
    return m_controller ? m_controller->errorString() : m_lastErrorString;
}

void LimiterDevice::dropController()
{
    if (!m_controller)
        return;
    // The error is saved before the controller goes. Every signal is then cut, so the
    // deleted-later controller's last signals reach no handler here.
    m_lastError = m_controller->error();
    m_lastErrorString = m_controller->errorString();
    m_controller->disconnect(this);
    m_controller->deleteLater();
    m_controller = nullptr;
}

void LimiterDevice::onControllerConnected()
{
    qDebug() << "Connected to device. Searching services...";
    // A new link asks anew: no password has been sent on it yet.
    m_passwordSent = false;
    m_passwordRefused = false;
    m_status = LimiterConnectionStatus::Connected;
    emit statusChanged(LimiterConnectionStatus::Connected);
    if (m_controller)
        m_controller->discoverServices();
}

void LimiterDevice::onServiceDiscovered(const QBluetoothUuid &uuid)
{
    qDebug() << "serivce discovered " << uuid;
}

void LimiterDevice::onDiscoveryFinished()
{
    // A finish that did not leave the controller in DiscoveredState is ignored. The status is set
    // now but only announced, with the settings service set up, servicesSettleMs later.
    if (!m_controller || m_controller->state() != QLowEnergyController::DiscoveredState)
        return;
    qDebug() << "Service discovery finished";
    m_status = LimiterConnectionStatus::ServicesDiscovered;
    // The timer has this device as context, so it never fires after the device is destroyed. An
    // exception from the set-up is caught here rather than leaving the event loop, and the user
    // gets a blocking error box.
    QTimer::singleShot(servicesSettleMs, this, [this] {
        emit statusChanged(m_status);
        try {
            setupSettingsService();
        } catch (const std::exception &e) {
            qWarning() << "Settings service set-up failed:" << e.what();
            QMessageBox box(QMessageBox::Critical, tr("Connection Error"),
                            tr("Failed to connect to the device. Please try again."), QMessageBox::Ok);
            box.exec();
        }
    });
}

void LimiterDevice::onControllerError(QLowEnergyController::Error error)
{
    if (m_reconnectHeld && !m_userDisconnect) {
        // The link went with the restart into the bootloader, or a called-off reconnection
        // ended: it is taken up again once the update has ended.
        qDebug() << "Controller error while the reconnection is held:" << error;
        m_reconnectDue = true;
        return;
    }
    m_status = LimiterConnectionStatus::Error;
    emit statusChanged(LimiterConnectionStatus::Error);
    // The failing controller comes from sender(). It is dropped below only if it is still the
    // current one; an older controller's error is only logged.
    auto *controller = qobject_cast<QLowEnergyController *>(sender());
    qDebug() << "Cannot connect to remote device." << error;
    qDebug() << (controller ? controller->errorString() : controllerErrorString());
    // A connection that failed leaves its controller unconnected for good: delete it once
    // Qt has finished with it, keeping its error for the pages. (A controller that is still
    // up, or coming back after a lost link, stays.)
    if (controller && controller == m_controller) {
        // Deferred to a later pass of the event loop and guarded by QPointer. By then the
        // controller may be deleted, replaced or connecting again, so it is dropped only if it is
        // still current, the status is still Error and it is unconnected.
        QTimer::singleShot(0, this, [this, controller = QPointer<QLowEnergyController>(controller)] {
            if (controller && controller == m_controller && m_status == LimiterConnectionStatus::Error
                && controller->state() == QLowEnergyController::UnconnectedState) {
                dropController();
                // Nothing reconnects now.
                dropHeldLogRequests();
            }
        });
    }
}

void LimiterDevice::onControllerDisconnected()
{
    qDebug() << "LowEnergy controller disconnected";
    // The grace timer stops on any disconnection, whoever closed.
    if (m_disconnectDue)
        m_disconnectDue->stop();
    // A user close deletes the controller and all five services, forgets unanswered writes, both
    // limit-set lists and the awaited records, and reports Disconnected.
    if (m_userDisconnect) {
        if (m_controller) {
            m_controller->deleteLater();
            m_controller = nullptr;
        }
        // Each pointer is cleared as its service is deleted later, so isCurrentService rejects any
        // signal those objects still send.
        for (QLowEnergyService **service :
             {&m_rtmService, &m_settingsService, &m_terminalService, &m_dfuService, &m_logService}) {
            if (*service) {
                (*service)->deleteLater();
                *service = nullptr;
            }
        }
        m_pendingWrites.clear();
        m_status = LimiterConnectionStatus::Disconnected;
        m_userLimitCharacteristics.clear();
        m_defaultLimitCharacteristics.clear();
        settingsLinkLost(true);
        emit statusChanged(LimiterConnectionStatus::Disconnected);
        return;
    }
    emit linkLost();
    // Unanswered writes are forgotten: the link that would have answered them is gone.
    m_pendingWrites.clear();
    // What the device holds is read again once the link is set up; until then the
    // records that were awaited stay so.
    settingsLinkLost(false);
    if (m_reconnectHeld) {
        qDebug() << "Link lost during a firmware update: reconnecting once it has ended";
        m_reconnectDue = true;
        return;
    }
    qDebug() << "Trying to reconnect";
    // A lost link reconnects through the same controller. Its services are set up again once the
    // new link is up.
    if (m_controller)
        m_controller->connectToDevice();
}

QLowEnergyService *LimiterDevice::currentService(ServiceKind kind) const
{
    switch (kind) {
    case ServiceKind::Settings:
        return m_settingsService;
    case ServiceKind::Rtm:
        return m_rtmService;
    case ServiceKind::Terminal:
        return m_terminalService;
    case ServiceKind::Dfu:
        return m_dfuService;
    case ServiceKind::Log:
        return m_logService;
    }
    return nullptr;
}

// Signals are checked against this to ignore service objects from an earlier set-up. A null sender
// never matches.
bool LimiterDevice::isCurrentService(const QObject *service) const
{
    return service
           && (service == m_settingsService || service == m_rtmService || service == m_terminalService
               || service == m_dfuService || service == m_logService);
}

QLowEnergyService *LimiterDevice::createService(const QBluetoothUuid &uuid, ServiceKind kind)
{
    if (!m_controller)
        return nullptr;
    // The result, even null, replaces the slot of its kind, so the object that slot held before
    // stops counting as current. The error lambda captures this object, so its errors are reported
    // against it.
    QLowEnergyService *service = m_controller->createServiceObject(uuid, this);
    switch (kind) {
    case ServiceKind::Settings:
        m_settingsService = service;
        break;
    case ServiceKind::Rtm:
        m_rtmService = service;
        break;
    case ServiceKind::Terminal:
        m_terminalService = service;
        break;
    case ServiceKind::Dfu:
        m_dfuService = service;
        break;
    case ServiceKind::Log:
        m_logService = service;
        break;
    }
    if (service) {
        connect(service, &QLowEnergyService::errorOccurred, this,
                [this, service](QLowEnergyService::ServiceError error) { onServiceError(service, error); });
    }
    return service;
}

void LimiterDevice::setupSettingsService()
{
    if (!m_controller)
        return;
    QLowEnergyService *service = createService(VendorUuid::settingsService(), ServiceKind::Settings);
    if (!service) {
        qDebug() << "Settings service not found";
        return;
    }
    // Every handler is connected before discoverDetails, so no result of the discovery is missed.
    connect(service, &QLowEnergyService::stateChanged, this, &LimiterDevice::onSettingsServiceStateChanged);
    connect(service, &QLowEnergyService::characteristicChanged, this, &LimiterDevice::onCharacteristicChanged);
    connect(service, &QLowEnergyService::descriptorWritten, this, &LimiterDevice::onDescriptorWritten);
    connect(service, &QLowEnergyService::characteristicRead, this, &LimiterDevice::onCharacteristicRead);
    connect(service, &QLowEnergyService::characteristicWritten, this, &LimiterDevice::onCharacteristicWritten);
    service->discoverDetails(QLowEnergyService::FullDiscovery);
    // A service object for an already discovered service starts discovered and
    // never changes state again.
    if (service->state() == QLowEnergyService::RemoteServiceDiscovered)
        settingsServiceReady();
}

void LimiterDevice::onSettingsServiceStateChanged(QLowEnergyService::ServiceState state)
{
    qDebug() << "state changed" << state;
    if (state == QLowEnergyService::RemoteServiceDiscovered && sender() == m_settingsService)
        settingsServiceReady();
}

// The device-info read goes first; its answer in onCharacteristicRead leads to
// authorizationDecision. The authorization characteristic is only looked up here; authorize()
// writes it later.
void LimiterDevice::settingsServiceReady()
{
    qDebug() << "Settings service discovered";
    m_deviceInfoCharacteristic = m_settingsService->characteristic(
        VendorUuid::settingsCharacteristic(VendorUuid::BLE_UUID_DEVICE_INFO_UUID));
    if (m_deviceInfoCharacteristic.isValid())
        readSettings(m_deviceInfoCharacteristic);
    else
        qDebug() << "Settings failed to get characteristic BLE_UUID_DEVICE_INFO_UUID";
    m_authorizationCharacteristic = m_settingsService->characteristic(
        VendorUuid::settingsCharacteristic(VendorUuid::BLE_UUID_AUTHORISATION_REQ_UUID));
    if (!m_authorizationCharacteristic.isValid())
        qDebug() << "Settings failed to get characteristic BLE_UUID_AUTHORISATION_REQ_UUID";
}

// Goes ahead without a password when protection is off or the device reports itself authorized.
// Otherwise it asks for one, and m_passwordRefused says whether a password sent on this link came
// before this refusal. For example: authorize() writes, the write is answered, device info is read
// again, sent is true and the device is still unauthorized, so refused becomes true. std::exchange
// lets each device-info answer consume at most one sent password.
void LimiterDevice::authorizationDecision()
{
    const bool sent = std::exchange(m_passwordSent, false);
    m_passwordRefused = false;
    if (m_deviceInformation.passwordProtection != 1 || m_deviceInformation.authorized == 1) {
        onAuthorizationSuccess();
    } else {
        m_passwordRefused = sent;
        emit authorizationRequired();
    }
}

// Runs on every successful decision. Since each authorization write is followed by a new
// device-info read, it can run more than once per link, and each run creates a fresh object for
// every service.
void LimiterDevice::onAuthorizationSuccess()
{
    setupRtmService();
    setupTerminalService();
    setupSettingsCharacteristics();
    setupDfuService();
    setupLogService();
}

void LimiterDevice::setupRtmService()
{
    // Telemetry takes notifications only, so no read or write handlers are connected.
    QLowEnergyService *service = createService(VendorUuid::telemetryService(), ServiceKind::Rtm);
    if (!service) {
        qDebug() << "Telemetry service not found";
        return;
    }
    connect(service, &QLowEnergyService::stateChanged, this, &LimiterDevice::onRTMServiceStateChanged);
    connect(service, &QLowEnergyService::characteristicChanged, this, &LimiterDevice::onCharacteristicChanged);
    connect(service, &QLowEnergyService::descriptorWritten, this, &LimiterDevice::onDescriptorWritten);
    service->discoverDetails(QLowEnergyService::FullDiscovery);
    if (service->state() == QLowEnergyService::RemoteServiceDiscovered)
        rtmServiceReady();
}

void LimiterDevice::setupTerminalService()
{
    QLowEnergyService *service = createService(VendorUuid::terminalService(), ServiceKind::Terminal);
    if (!service) {
        qDebug() << "Terminal service not found";
        return;
    }
    connect(service, &QLowEnergyService::stateChanged, this, &LimiterDevice::onTerminalServiceStateChanged);
    connect(service, &QLowEnergyService::characteristicChanged, this, &LimiterDevice::onCharacteristicChanged);
    connect(service, &QLowEnergyService::descriptorWritten, this, &LimiterDevice::onDescriptorWritten);
    connect(service, &QLowEnergyService::characteristicRead, this, &LimiterDevice::onCharacteristicRead);
    connect(service, &QLowEnergyService::characteristicWritten, this, &LimiterDevice::onCharacteristicWritten);
    service->discoverDetails(QLowEnergyService::FullDiscovery);
    if (service->state() == QLowEnergyService::RemoteServiceDiscovered)
        terminalServiceReady();
}

void LimiterDevice::setupSettingsCharacteristics()
{
    // Both lists are rebuilt at every set-up: a reconnection must not append to them.
    m_userLimitCharacteristics.clear();
    m_defaultLimitCharacteristics.clear();
    QLowEnergyService *service = m_settingsService;
    if (!service)
        return;
    using namespace VendorUuid;
    // Every record read now is awaited until its value is in; missing ones are not.
    m_awaitedRecords.clear();
    // Both helpers mark a record as awaited and queue its read. The first also checks for the
    // notify descriptor, whose absence is only logged.
    const auto readWithDescriptor = [this](const QLowEnergyCharacteristic &c, const char *name) {
        if (c.isValid()) {
            m_awaitedRecords.insert(c.uuid());
            readSettings(c);
            if (!c.descriptor(VendorUuid::clientConfiguration).isValid())
                qDebug().noquote() << "Settings failed to get notify descriptor for" << name;
        } else {
            qDebug().noquote() << "Settings failed to get characteristic" << name;
        }
    };
    const auto readPlain = [this](const QLowEnergyCharacteristic &c, const char *name) {
        if (c.isValid()) {
            m_awaitedRecords.insert(c.uuid());
            readSettings(c);
        } else
            qDebug().noquote() << "Settings failed to get characteristic" << name;
    };

    m_commonCharacteristic = service->characteristic(settingsCharacteristic(BLE_UUID_COMMUSERSETT_UUID));
    readWithDescriptor(m_commonCharacteristic, "BLE_UUID_COMMUSERSETT_UUID");
    // An invalid characteristic is still appended, so a list index always equals its set index,
    // which decodeSettings and setLimitSettings rely on. The log name is the same for every set.
    for (int i = 0; i < UserLimitSetCount; ++i) {
        m_userLimitCharacteristics.append(service->characteristic(userLimitSetCharacteristic(i)));
        readWithDescriptor(m_userLimitCharacteristics.last(), "BLE_UUID_LIMITUSERSETT0_UUID");
    }
    for (int j = 0; j < PredefinedLimitSetCount; ++j) {
        m_defaultLimitCharacteristics.append(service->characteristic(predefinedLimitSetCharacteristic(j)));
        readWithDescriptor(m_defaultLimitCharacteristics.last(), "BLE_UUID_LIMITSETT_DEF0_UUID");
    }
    m_motorCharacteristic = service->characteristic(settingsCharacteristic(BLE_UUID_MOTOR_SETT_UUID));
    readPlain(m_motorCharacteristic, "BLE_UUID_MOTOR_SETT_UUID");
    m_motorDriveCharacteristic = service->characteristic(settingsCharacteristic(BLE_UUID_MOTOR_DRIVE_SETT_UUID));
    readPlain(m_motorDriveCharacteristic, "BLE_UUID_MOTOR_DRIVE_SETT_UUID");
    // The password and flags characteristics are looked up but never read: they are only written.
    m_passwordSetCharacteristic = service->characteristic(settingsCharacteristic(BLE_UUID_PASSWORD_SET_UUID));
    if (!m_passwordSetCharacteristic.isValid())
        qDebug() << "Settings failed to get characteristic BLE_UUID_PASSWORD_SET_UUID";
    m_flagsCharacteristic = service->characteristic(settingsCharacteristic(BLE_UUID_FLAGS_WR_UUID));
    if (!m_flagsCharacteristic.isValid())
        qDebug() << "Settings failed to get characteristic BLE_UUID_FLAGS_WR_UUID";
    m_timingTable1Characteristic = service->characteristic(settingsCharacteristic(BLE_UUID_MOTOR_TIMING_TABLE1_UUID));
    readPlain(m_timingTable1Characteristic, "BLE_UUID_MOTOR_TIMING_TABLE1_UUID");
    m_timingTable2Characteristic = service->characteristic(settingsCharacteristic(BLE_UUID_MOTOR_TIMING_TABLE2_UUID));
    readPlain(m_timingTable2Characteristic, "BLE_UUID_MOTOR_TIMING_TABLE2_UUID");
    // settingsLinkUp requires this flag. settingsLinkLost clears it again.
    m_settingsSetUp = true;
    emit settingsStateChanged();
}

void LimiterDevice::setupDfuService()
{
    QLowEnergyService *service = createService(VendorUuid::dfuService(), ServiceKind::Dfu);
    if (!service)
        return;
    connect(service, &QLowEnergyService::stateChanged, this, &LimiterDevice::onDFUServiceStateChanged);
    connect(service, &QLowEnergyService::characteristicChanged, this, &LimiterDevice::onCharacteristicChanged);
    connect(service, &QLowEnergyService::descriptorWritten, this, &LimiterDevice::onDescriptorWritten);
    connect(service, &QLowEnergyService::characteristicRead, this, &LimiterDevice::onCharacteristicRead);
    connect(service, &QLowEnergyService::characteristicWritten, this, &LimiterDevice::onCharacteristicWritten);
    service->discoverDetails(QLowEnergyService::FullDiscovery);
    if (service->state() == QLowEnergyService::RemoteServiceDiscovered)
        dfuServiceReady();
}

void LimiterDevice::setupLogService()
{
    QLowEnergyService *service = createService(VendorUuid::logService(), ServiceKind::Log);
    if (!service)
        return;
    connect(service, &QLowEnergyService::stateChanged, this, &LimiterDevice::onLogServiceStateChanged);
    connect(service, &QLowEnergyService::characteristicChanged, this, &LimiterDevice::onCharacteristicChanged);
    connect(service, &QLowEnergyService::descriptorWritten, this, &LimiterDevice::onDescriptorWritten);
    connect(service, &QLowEnergyService::characteristicRead, this, &LimiterDevice::onCharacteristicRead);
    connect(service, &QLowEnergyService::characteristicWritten, this, &LimiterDevice::onCharacteristicWritten);
    service->discoverDetails(QLowEnergyService::FullDiscovery);
    if (service->state() == QLowEnergyService::RemoteServiceDiscovered)
        logServiceReady();
}

void LimiterDevice::onRTMServiceStateChanged(QLowEnergyService::ServiceState state)
{
    qDebug() << "state changed" << state;
    if (state == QLowEnergyService::RemoteServiceDiscovered && sender() == m_rtmService)
        rtmServiceReady();
}

void LimiterDevice::rtmServiceReady()
{
    qDebug() << "RTM service discovered";
    // Telemetry arrives by notification only. The descriptor write switches it on, and values then
    // come through onCharacteristicChanged.
    const QLowEnergyCharacteristic rtm = m_rtmService->characteristic(VendorUuid::telemetryCharacteristic());
    if (!rtm.isValid()) {
        qDebug() << "RTM failed to get characteristic ";
        return;
    }
    const QLowEnergyDescriptor cccd = rtm.descriptor(VendorUuid::clientConfiguration);
    if (cccd.isValid())
        m_rtmService->writeDescriptor(cccd, QLowEnergyCharacteristic::CCCDEnableNotification);
    else
        qDebug() << "RTM failed to get notify descriptor ";
}

void LimiterDevice::onTerminalServiceStateChanged(QLowEnergyService::ServiceState state)
{
    qDebug() << "state changed" << state;
    if (state == QLowEnergyService::RemoteServiceDiscovered && sender() == m_terminalService)
        terminalServiceReady();
}

void LimiterDevice::terminalServiceReady()
{
    qDebug() << "Terminal service discovered";
    // The RX characteristic is the one sendTerminalData writes. TX notifications come out as
    // terminalDataReceived.
    m_terminalRx = m_terminalService->characteristic(VendorUuid::terminalRxCharacteristic());
    if (!m_terminalRx.isValid()) {
        qDebug() << "Terminal TX failed to get characteristic BLE_UUID_NUS_TX_CHARACTERISTIC";
        return;
    }
    const QLowEnergyCharacteristic tx = m_terminalService->characteristic(VendorUuid::terminalTxCharacteristic());
    if (!tx.isValid()) {
        qDebug() << "Terminal RX failed to get characteristic BLE_UUID_NUS_TX_CHARACTERISTIC";
        return;
    }
    const QLowEnergyDescriptor cccd = tx.descriptor(VendorUuid::clientConfiguration);
    if (cccd.isValid())
        m_terminalService->writeDescriptor(cccd, QLowEnergyCharacteristic::CCCDEnableNotification);
    else
        qDebug() << "Terminal RX failed to get notify descriptor for BLE_UUID_NUS_TX_CHARACTERISTIC";
}

void LimiterDevice::onDFUServiceStateChanged(QLowEnergyService::ServiceState state)
{
    qDebug() << "DFU state changed" << state;
    if (state == QLowEnergyService::RemoteServiceDiscovered && sender() == m_dfuService)
        dfuServiceReady();
}

void LimiterDevice::dfuServiceReady()
{
    qDebug() << "DFU service discovered";
    // Indications, not notifications, are switched on here. The answer to enterDFUMode arrives
    // through onCharacteristicChanged.
    m_dfuCharacteristic = m_dfuService->characteristic(VendorUuid::buttonlessDfuCharacteristic());
    if (!m_dfuCharacteristic.isValid()) {
        qDebug() << "DFU failed to get Buttonless characteristic";
        return;
    }
    m_dfuDescriptor = m_dfuCharacteristic.descriptor(VendorUuid::clientConfiguration);
    if (m_dfuDescriptor.isValid())
        m_dfuService->writeDescriptor(m_dfuDescriptor, QLowEnergyCharacteristic::CCCDEnableIndication);
    else
        qDebug() << "Buttonless DFU failed to get notify descriptor for DFU_BUTTONLESS_WO_BONDS_UUID";
}

void LimiterDevice::onLogServiceStateChanged(QLowEnergyService::ServiceState state)
{
    qDebug() << "state changed" << state;
    if (state == QLowEnergyService::RemoteServiceDiscovered && sender() == m_logService)
        logServiceReady();
}

void LimiterDevice::logServiceReady()
{
    using namespace VendorUuid;
    qDebug() << "Log service discovered";
    // Each step returns at the first missing characteristic or descriptor. Held requests are
    // therefore sent, and loggerServiceDiscovered emitted, only after all three notify descriptors
    // have been written.
    QLowEnergyService *service = m_logService;
    m_logDataCharacteristic = service->characteristic(logCharacteristic(LogDataAlias));
    if (!m_logDataCharacteristic.isValid()) {
        qDebug() << "LOG DATA failed to get characteristic ";
        return;
    }
    const QLowEnergyDescriptor dataCccd = m_logDataCharacteristic.descriptor(VendorUuid::clientConfiguration);
    if (!dataCccd.isValid()) {
        qWarning() << "LOG DATA failed to get notify descriptor ";
        return;
    }
    service->writeDescriptor(dataCccd, QLowEnergyCharacteristic::CCCDEnableNotification);
    m_logReadRequestCharacteristic = service->characteristic(logCharacteristic(LogReadRequestAlias));
    if (!m_logReadRequestCharacteristic.isValid()) {
        qWarning() << "LOG READ REQ failed to get characteristic";
        return;
    }
    m_logSessionNumberCharacteristic = service->characteristic(logCharacteristic(BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC));
    if (!m_logSessionNumberCharacteristic.isValid()) {
        qWarning() << "LOG SESSION NUMBER failed to get characteristic";
        return;
    }
    const QLowEnergyDescriptor numberCccd = m_logSessionNumberCharacteristic.descriptor(VendorUuid::clientConfiguration);
    if (!numberCccd.isValid()) {
        qWarning() << "LOG SESSION NUMBER failed to get notify descriptor for BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC";
        return;
    }
    service->writeDescriptor(numberCccd, QLowEnergyCharacteristic::CCCDEnableNotification);
    m_logReadStatusCharacteristic = service->characteristic(logCharacteristic(BLE_UUID_LOGDATA_READ_STATUS_UUID));
    if (!m_logReadStatusCharacteristic.isValid()) {
        qWarning() << "LOG READ STATUS failed to get characteristic";
        return;
    }
    const QLowEnergyDescriptor statusCccd = m_logReadStatusCharacteristic.descriptor(VendorUuid::clientConfiguration);
    if (!statusCccd.isValid()) {
        qWarning() << "LOG READ STATUS failed to get notify descriptor for BLE_UUID_LOGDATA_READ_STATUS_UUID";
        return;
    }
    service->writeDescriptor(statusCccd, QLowEnergyCharacteristic::CCCDEnableNotification);
    // Written after the notifications are switched on, so the answers are heard.
    sendHeldLogRequests();
    emit loggerServiceDiscovered();
}

// Used only for logging. Known UUIDs are matched first, then the numbered limit sets; anything
// else gets the name Qt gives or, failing that, the UUID text.
QString LimiterDevice::characteristicName(const QLowEnergyCharacteristic &c) const
{
    using namespace VendorUuid;
    const QBluetoothUuid uuid = c.uuid();
    struct Known
    {
        QBluetoothUuid uuid;
        const char *name;
    };
    // A static local, so the table is built once, on the first call.
    static const Known known[] = {
        {settingsCharacteristic(BLE_UUID_DEVICE_INFO_UUID), "BLE_UUID_DEVICE_INFO_UUID"},
        {settingsCharacteristic(BLE_UUID_AUTHORISATION_REQ_UUID), "BLE_UUID_AUTHORISATION_REQ_UUID"},
        {settingsCharacteristic(BLE_UUID_COMMUSERSETT_UUID), "BLE_UUID_COMMUSERSETT_UUID"},
        {settingsCharacteristic(BLE_UUID_PASSWORD_SET_UUID), "BLE_UUID_PASSWORD_SET_UUID"},
        {settingsCharacteristic(BLE_UUID_MOTOR_DRIVE_SETT_UUID), "BLE_UUID_MOTOR_DRIVE_SETT_UUID"},
        {settingsCharacteristic(BLE_UUID_MOTOR_SETT_UUID), "BLE_UUID_MOTOR_SETT_UUID"},
        {settingsCharacteristic(BLE_UUID_MOTOR_TIMING_TABLE1_UUID), "BLE_UUID_MOTOR_TIMING_TABLE1_UUID"},
        {settingsCharacteristic(BLE_UUID_MOTOR_TIMING_TABLE2_UUID), "BLE_UUID_MOTOR_TIMING_TABLE2_UUID"},
        {settingsCharacteristic(BLE_UUID_FLAGS_WR_UUID), "BLE_UUID_FLAGS_WR_UUID"},
        {telemetryCharacteristic(), "RTM"},
        {logCharacteristic(LogDataAlias), "LOG DATA"},
        {logCharacteristic(LogReadRequestAlias), "LOG READ REQ"},
        {logCharacteristic(BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC), "BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC"},
        {logCharacteristic(BLE_UUID_LOGDATA_READ_STATUS_UUID), "BLE_UUID_LOGDATA_READ_STATUS_UUID"},
        {terminalRxCharacteristic(), "NUS RX"},
        {terminalTxCharacteristic(), "BLE_UUID_NUS_TX_CHARACTERISTIC"},
        {buttonlessDfuCharacteristic(), "DFU_BUTTONLESS_WO_BONDS_UUID"},
    };
    for (const Known &k : known) {
        if (k.uuid == uuid)
            return QString::fromLatin1(k.name);
    }
    for (int i = 0; i < UserLimitSetCount; ++i) {
        if (userLimitSetCharacteristic(i) == uuid)
            return QStringLiteral("BLE_UUID_LIMITUSERSETT%1_UUID").arg(i);
    }
    for (int j = 0; j < PredefinedLimitSetCount; ++j) {
        if (predefinedLimitSetCharacteristic(j) == uuid)
            return QStringLiteral("BLE_UUID_LIMITSETT_DEF%1_UUID").arg(j);
    }
    return c.name().isEmpty() ? uuid.toString() : c.name();
}

void LimiterDevice::onCharacteristicRead(const QLowEnergyCharacteristic &characteristic, const QByteArray &value)
{
    qDebug() << "Characteristic read" << characteristicName(characteristic);
    qDebug() << "value" << value;
    // Reads from other service objects are logged but change no state.
    if (!m_controller || !isCurrentService(sender()))
        return;
    if (sender() == m_settingsService) {
        // removeOne drops the first queued entry with this UUID. A successful read also resets the
        // failure count and ends the awaited mark before the value is decoded.
        m_settingsReads.removeOne(characteristic.uuid());
        m_readFailures.remove(characteristic.uuid());
        onSettingsValue(characteristic);
    }
    if (characteristic == m_deviceInfoCharacteristic) {
        // A device-info value that does not store is ignored completely: no signals, no
        // authorization decision, and not even settingsStateChanged.
        if (!RecordStore::storeDeviceInfo(m_deviceInformation, value))
            return;
        emit deviceInformationUpdated();
        authorizationDecision();
    } else if (characteristic == m_commonCharacteristic || characteristic == m_motorDriveCharacteristic
               || characteristic == m_motorCharacteristic || m_userLimitCharacteristics.contains(characteristic)
               || m_defaultLimitCharacteristics.contains(characteristic)) {
        decodeSettings(characteristic, value);
    } else if (characteristic == m_timingTable1Characteristic) {
        // The first timing-table half only stores. The update signal goes out with the second
        // half, whose read setupSettingsCharacteristics queues after the first.
        RecordStore::storeTimingTableHalf(m_timingTables[0], value);
    } else if (characteristic == m_timingTable2Characteristic) {
        if (RecordStore::storeTimingTableHalf(m_timingTables[1], value))
            emit timingTableUpdated();
    }
    if (sender() == m_settingsService)
        emit settingsStateChanged();
}

// Shared by reads and notifications. Each store helper reports whether it took the value, and only
// then is the matching signal sent.
void LimiterDevice::decodeSettings(const QLowEnergyCharacteristic &characteristic, const QByteArray &value)
{
    if (characteristic == m_commonCharacteristic) {
        if (RecordStore::storeCommonSettings(m_commonSettings, value))
            emit commonSettingsUpdated();
        return;
    }
    if (characteristic == m_motorCharacteristic) {
        if (RecordStore::storeMotorSettings(m_motorSettings, value))
            emit motorSettingsUpdated();
        return;
    }
    if (characteristic == m_motorDriveCharacteristic) {
        if (RecordStore::storeMotorDriveSettings(m_motorDriveSettings, value))
            emit motorDriveSettingsUpdated();
        return;
    }
    qDebug() << "settings" << value;
    // Only as many entries as there are stored sets are looked at.
    const int user = m_userLimitCharacteristics.indexOf(characteristic);
    // Only an index below the stored set count is used; a characteristic outside both lists is
    // ignored.
    if (user >= 0 && user < int(m_userLimitSettings.size())) {
        if (RecordStore::storeLimitSettings(m_userLimitSettings[user], value))
            emit userLimitSettingsUpdated(user);
        return;
    }
    const int predefined = m_defaultLimitCharacteristics.indexOf(characteristic);
    if (predefined >= 0 && predefined < int(m_defaultLimitSettings.size())) {
        if (RecordStore::storeLimitSettings(m_defaultLimitSettings[predefined], value))
            emit defaultLimitSettingsUpdated(predefined);
    }
}

void LimiterDevice::onCharacteristicChanged(const QLowEnergyCharacteristic &characteristic, const QByteArray &value)
{
    qDebug() << "characteristic changed" << characteristicName(characteristic);
    qDebug() << "value" << value;
    const QObject *from = sender();
    // A service object of an earlier set-up still delivers; only the current one counts.
    if (!from || !isCurrentService(from))
        return;
    if (from == m_rtmService) {
        if (RecordStore::storeTelemetry(m_telemetry, value))
            emit telemetryUpdated();
    } else if (from == m_settingsService) {
        // A notified settings value ends the awaited mark just as a read does, then goes through
        // the same decoding.
        onSettingsValue(characteristic);
        decodeSettings(characteristic, value);
        emit settingsStateChanged();
    } else if (from == m_terminalService) {
        emit terminalDataReceived(value);
    } else if (from == m_dfuService) {
        // At least three bytes are needed: byte 1 must echo the enter-bootloader request and byte
        // 2 must report success. Anything else emits nothing.
        if (value.size() >= 3 && value.at(1) == buttonlessEnterBootloader && value.at(2) == buttonlessSuccess)
            emit enteredDFUMode();
    } else if (from == m_logService) {
        using namespace VendorUuid;
        const QBluetoothUuid uuid = characteristic.uuid();
        if (uuid == logCharacteristic(LogDataAlias)) {
            emit logDataReceived(value);
        } else if (uuid == logCharacteristic(BLE_UUID_LOGDATA_READ_STATUS_UUID)) {
            // Status and session numbers go out only when RecordStore can parse the value.
            if (const auto status = RecordStore::readLogReadStatus(value))
                emit logReadStatusReceived(*status);
        } else if (uuid == logCharacteristic(BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC)) {
            if (const auto number = RecordStore::readLogSessionNum(value))
                emit logSessionNumberReceived(*number);
        }
    }
}

void LimiterDevice::onDescriptorWritten(const QLowEnergyDescriptor &descriptor, const QByteArray &value)
{
    qDebug() << "descriptor written" << descriptor.name();
    if (descriptor == m_dfuDescriptor)
        qDebug() << "DFU Notification enabled";
    qDebug() << "value" << value;
}

void LimiterDevice::onCharacteristicWritten(const QLowEnergyCharacteristic &characteristic, const QByteArray &value)
{
    // Each answer pops the oldest pending write of the service that answered, matching the order
    // in which writeRecord appends. This runs even for stale service objects, so their queues
    // drain and a waiting close can go ahead.
    if (auto *service = qobject_cast<const QLowEnergyService *>(sender())) {
        auto it = m_pendingWrites.find(service);
        if (it != m_pendingWrites.end() && !it->isEmpty())
            it->removeFirst();
        disconnectOnceWritten();
    }
    const QString name = characteristicName(characteristic);
    qDebug() << "=====================Characteristic written" << name;
    const QBluetoothUuid uuid = characteristic.uuid();
    using namespace VendorUuid;
    // Password writes are logged by length only.
    if (uuid == settingsCharacteristic(BLE_UUID_AUTHORISATION_REQ_UUID)
        || uuid == settingsCharacteristic(BLE_UUID_PASSWORD_SET_UUID)) {
        // A password never reaches the log.
        qDebug() << "value" << value.size() << "bytes";
    } else {
        qDebug().noquote() << "value" << hexText(value) << "(" << value << ")";
    }
    if (!isCurrentService(sender()))
        return;
    // An answered authorization write is followed by a fresh device-info read, whose answer runs
    // authorizationDecision again. An answered flags write reads back every record it changes.
    if (characteristic == m_authorizationCharacteristic && m_settingsService && m_deviceInfoCharacteristic.isValid())
        readSettings(m_deviceInfoCharacteristic);
    else if (characteristic == m_flagsCharacteristic && sender() == m_settingsService)
        onFlagsWriteDone(value, true);
    else if (characteristic == m_logReadRequestCharacteristic)
        qDebug() << "Log read request written";
}

void LimiterDevice::onServiceError(QLowEnergyService *service, QLowEnergyService::ServiceError error)
{
    if (error == QLowEnergyService::CharacteristicReadError && service == currentService(ServiceKind::Settings)
        && !m_settingsReads.isEmpty()) {
        // Reads are answered in order. The record stays awaited: its page must not save
        // values the device may no longer hold. A read that fails now and then is asked
        // again; one that keeps failing is reported.
        const QBluetoothUuid failed = m_settingsReads.takeFirst();
        // Counted per UUID. Below readAttempts, the read is queued again at the back; otherwise
        // the count is dropped and settingsReadFailed names the record, if recordOf knows it.
        const int failures = ++m_readFailures[failed];
        qWarning().noquote() << "Settings read failed:" << failed.toString() << "attempt" << failures;
        const QLowEnergyCharacteristic again = service->characteristic(failed);
        if (failures < readAttempts && again.isValid()
            && service->state() == QLowEnergyService::RemoteServiceDiscovered) {
            readSettings(again);
        } else {
            m_readFailures.remove(failed);
            SettingsRecord record;
            int index = 0;
            if (recordOf(failed, &record, &index))
                emit settingsReadFailed(record, index);
        }
        emit settingsStateChanged();
        return;
    }
    // Errors other than read and write failures are only logged.
    if (error != QLowEnergyService::CharacteristicWriteError) {
        qWarning() << "Service" << service->serviceUuid() << "error" << error;
        return;
    }
    QList<PendingWrite> &pending = m_pendingWrites[service];
    if (pending.isEmpty()) {
        qWarning() << "Characteristic write rejected by the device";
        return;
    }
    // Writes are answered in order too, so the rejected write is the oldest pending one of this
    // service.
    const PendingWrite write = pending.takeFirst();
    disconnectOnceWritten();
    const QLowEnergyCharacteristic &rejected = write.characteristic;
    qWarning().noquote() << "Characteristic write rejected by the device:" << characteristicName(rejected);
    // Rejected writes on services other than settings are only logged.
    if (service != currentService(ServiceKind::Settings))
        return;
    if (rejected == m_flagsCharacteristic) {
        onFlagsWriteDone(write.value, false);
        return;
    }
    // Read the record back so the stored copy, and the page, match the device again.
    if ((rejected.properties() & QLowEnergyCharacteristic::Read) && rejected.isValid()
        && service->state() == QLowEnergyService::RemoteServiceDiscovered) {
        m_awaitedRecords.insert(rejected.uuid());
        readSettings(rejected);
    }
    // Password rejections are reported with index 0 and false. Other records are reported only if
    // recordOf knows them.
    SettingsRecord record;
    int index = 0;
    if (rejected == m_passwordSetCharacteristic) {
        emit settingsWriteRejected(SettingsRecord::Password, 0, false);
    } else if (recordOf(rejected.uuid(), &record, &index)) {
        emit settingsWriteRejected(record, index, false);
    }
    emit settingsStateChanged();
}

// Each read is appended before it is issued. The error handler relies on this order to know which
// read failed. Without a settings service, nothing is queued.
void LimiterDevice::readSettings(const QLowEnergyCharacteristic &characteristic)
{
    if (!m_settingsService)
        return;
    m_settingsReads.append(characteristic.uuid());
    m_settingsService->readCharacteristic(characteristic);
}

void LimiterDevice::onSettingsValue(const QLowEnergyCharacteristic &characteristic)
{
    m_awaitedRecords.remove(characteristic.uuid());
}

// Lists the characteristics whose device values a flags record changes. A limit-set byte of 1–6
// means predefined set 0–5 and 7–14 means user set 0–7: resetLimitSettings(8) writes 9 and gives
// user set 2. A record shorter than s_FlagsWrBle yields nothing. value() gives an invalid
// characteristic for a missing index, and invalid ones are removed at the end.
QList<QLowEnergyCharacteristic> LimiterDevice::restoredBy(const QByteArray &flags) const
{
    QList<QLowEnergyCharacteristic> restored;
    if (flags.size() < qsizetype(sizeof(s_FlagsWrBle)))
        return restored;
    const auto byte = [&flags](std::size_t offset) { return uint8_t(flags.at(qsizetype(offset))); };
    const int set = byte(offsetof(s_FlagsWrBle, resetLimitSet));
    if (set >= 1 && set <= 6)
        restored << m_defaultLimitCharacteristics.value(set - 1);
    else if (set >= 7 && set <= 14)
        restored << m_userLimitCharacteristics.value(set - 7);
    if (byte(offsetof(s_FlagsWrBle, resetCommon)) == 1)
        restored << m_commonCharacteristic;
    if (byte(offsetof(s_FlagsWrBle, resetEsc)) == 1)
        restored << m_motorCharacteristic << m_motorDriveCharacteristic << m_timingTable1Characteristic
                 << m_timingTable2Characteristic;
    // A capture changes a position of the motor-drive record on the device.
    for (std::size_t capture = offsetof(s_FlagsWrBle, captureFullThrottle); capture < sizeof(s_FlagsWrBle); ++capture) {
        if (byte(capture) == 1 && !restored.contains(m_motorDriveCharacteristic))
            restored << m_motorDriveCharacteristic;
    }
    restored.removeIf([](const QLowEnergyCharacteristic &c) { return !c.isValid(); });
    return restored;
}

void LimiterDevice::onFlagsWriteDone(const QByteArray &flags, bool accepted)
{
    const QList<QLowEnergyCharacteristic> restored = restoredBy(flags);
    // On a refusal, the marks that sendFlags set are taken back, because the device keeps its old
    // values.
    if (accepted) {
        // The device holds other values now: show those, not what the pages had.
        for (const QLowEnergyCharacteristic &c : restored) {
            m_awaitedRecords.insert(c.uuid());
            readSettings(c);
        }
    } else {
        for (const QLowEnergyCharacteristic &c : restored)
            m_awaitedRecords.remove(c.uuid());
        // A refused capture changes nothing and is not the message line's news; a refused
        // reset is.
        const bool capture = reportFailedCaptures(flags);
        SettingsRecord record;
        int index = 0;
        if (!capture && !restored.isEmpty() && recordOf(restored.first().uuid(), &record, &index))
            emit settingsWriteRejected(record, index, true);
    }
    emit settingsStateChanged();
}

// Each non-zero capture byte emits captureFailed with its offset from captureFullThrottle; for
// example, the byte two past it gives 2. Bytes beyond the buffer or the record are not read. The
// result says whether any capture was set.
bool LimiterDevice::reportFailedCaptures(const QByteArray &flags)
{
    constexpr qsizetype first = qsizetype(offsetof(s_FlagsWrBle, captureFullThrottle));
    bool any = false;
    for (qsizetype at = first; at < flags.size() && at < qsizetype(sizeof(s_FlagsWrBle)); ++at) {
        if (flags.at(at) != 0) {
            any = true;
            emit captureFailed(int(at - first));
        }
    }
    return any;
}

// Maps a characteristic to its record. Predefined limit sets take indexes 0 to
// PredefinedLimitSetCount−1 and user sets follow, so user set 1 gets PredefinedLimitSetCount+1.
// The index is 0 for every other record, and an unknown UUID returns false.
bool LimiterDevice::recordOf(const QBluetoothUuid &uuid, SettingsRecord *record, int *limitSetIndex) const
{
    using namespace VendorUuid;
    *limitSetIndex = 0;
    if (uuid == settingsCharacteristic(BLE_UUID_COMMUSERSETT_UUID))
        *record = SettingsRecord::Common;
    else if (uuid == settingsCharacteristic(BLE_UUID_MOTOR_SETT_UUID))
        *record = SettingsRecord::Motor;
    else if (uuid == settingsCharacteristic(BLE_UUID_MOTOR_DRIVE_SETT_UUID))
        *record = SettingsRecord::MotorDrive;
    else if (uuid == settingsCharacteristic(BLE_UUID_MOTOR_TIMING_TABLE1_UUID)
             || uuid == settingsCharacteristic(BLE_UUID_MOTOR_TIMING_TABLE2_UUID))
        *record = SettingsRecord::TimingTables;
    else if (uuid == settingsCharacteristic(BLE_UUID_PASSWORD_SET_UUID))
        *record = SettingsRecord::Password;
    else {
        for (int i = 0; i < PredefinedLimitSetCount + UserLimitSetCount; ++i) {
            const QBluetoothUuid set = i < PredefinedLimitSetCount
                                           ? predefinedLimitSetCharacteristic(i)
                                           : userLimitSetCharacteristic(i - PredefinedLimitSetCount);
            if (uuid == set) {
                *record = SettingsRecord::LimitSet;
                *limitSetIndex = i;
                return true;
            }
        }
        return false;
    }
    return true;
}

// forget is true only for a user close. After a lost link the awaited records stay, so pages still
// cannot save until the values are read again.
void LimiterDevice::settingsLinkLost(bool forget)
{
    m_settingsSetUp = false;
    m_settingsReads.clear();
    m_readFailures.clear();
    if (forget)
        m_awaitedRecords.clear();
    emit settingsStateChanged();
}

bool LimiterDevice::settingsLinkUp() const
{
    // Requires the set-up flag, a controller that is not unconnected and a discovered settings
    // service.
    return m_settingsSetUp && m_controller && m_controller->state() != QLowEnergyController::UnconnectedState
           && m_settingsService && m_settingsService->state() == QLowEnergyService::RemoteServiceDiscovered;
}

bool LimiterDevice::settingsReady() const
{
    // Also waits for the read queue to empty, which includes reads re-issued after a failure.
    return settingsLinkUp() && m_settingsReads.isEmpty();
}

bool LimiterDevice::isAwaitingRecord(SettingsRecord record, int limitSetIndex) const
{
    // Read off the awaited characteristics through recordOf: one table of which record is which.
    return std::any_of(m_awaitedRecords.cbegin(), m_awaitedRecords.cend(), [&](const QBluetoothUuid &uuid) {
        SettingsRecord awaited;
        int index = 0;
        return recordOf(uuid, &awaited, &index) && awaited == record
               && (record != SettingsRecord::LimitSet || index == limitSetIndex);
    });
}

// The write is recorded as pending before it is issued, so the written and error handlers can pop
// it. With no discovered service or no valid characteristic, it returns false and records nothing.
// WriteWithResponse makes Qt report each write as written or failed, which is what pops the queue.
bool LimiterDevice::writeRecord(QLowEnergyService *service, const QLowEnergyCharacteristic &characteristic,
                                const QByteArray &bytes, const char *what)
{
    if (!service || service->state() != QLowEnergyService::RemoteServiceDiscovered || !characteristic.isValid()) {
        qDebug() << "No link for" << what << "- write dropped";
        return false;
    }
    m_pendingWrites[service].append({characteristic, bytes});
    service->writeCharacteristic(characteristic, bytes, QLowEnergyService::WriteWithResponse);
    return true;
}

s_LimitSettBle LimiterDevice::userLimitSettings(int i) const
{
    // An index out of range gives a zero-initialized record.
    return i >= 0 && i < int(m_userLimitSettings.size()) ? m_userLimitSettings[i] : s_LimitSettBle{};
}

s_LimitSettBle LimiterDevice::defaultLimitSettings(int i) const
{
    return i >= 0 && i < int(m_defaultLimitSettings.size()) ? m_defaultLimitSettings[i] : s_LimitSettBle{};
}

// The bootloader word from device information is used only when its date field holds at least 7
// characters before a zero byte. For example, an empty date falls back to the advertised word.
QVersionNumber LimiterDevice::bootloaderVersion() const
{
    const auto &boot = m_deviceInformation.bootloader;
    const void *zero = std::memchr(boot.date, 0, sizeof(boot.date));
    const qsizetype dateLength = zero ? static_cast<const char *>(zero) - boot.date : qsizetype(sizeof(boot.date));
    const uint16_t w = dateLength >= 7 ? boot.version : m_bootloaderVersionWord;
    return swVersionNumber(w);
}

QVersionNumber LimiterDevice::escFirmwareVersion() const
{
    const uint16_t w = m_deviceInformation.esc.version;
    return swVersionNumber(w);
}

bool LimiterDevice::setCommonSettings(const s_CommonSettBle &settings)
{
    // The local copy is updated before the write and is kept even when writeRecord refuses it.
    m_commonSettings = settings;
    return writeRecord(m_settingsService, m_commonCharacteristic, RecordStore::toBytes(settings), "COMMUSERSETT");
}

bool LimiterDevice::setMotorSettings(const s_MotorSettBle &settings)
{
    m_motorSettings = settings;
    return writeRecord(m_settingsService, m_motorCharacteristic, RecordStore::toBytes(settings), "MOTOR_SETT");
}

bool LimiterDevice::setMotorDriveSettings(const s_MotorDriveSettBle &settings)
{
    m_motorDriveSettings = settings;
    return writeRecord(m_settingsService, m_motorDriveCharacteristic, RecordStore::toBytes(settings),
                       "MOTOR_DRIVE_SETT");
}

// Indexes count predefined sets first. With 6 predefined sets, for example, index 7 writes user
// set 1. Out-of-range indexes write nothing and leave both copies unchanged.
bool LimiterDevice::setLimitSettings(int index, const s_LimitSettBle &settings)
{
    const int predefinedCount = int(m_defaultLimitSettings.size());
    const int userCount = int(m_userLimitSettings.size());
    if (index < 0 || index >= predefinedCount + userCount) {
        qDebug() << "Limit set index" << index << "out of range - write dropped";
        return false;
    }
    QLowEnergyCharacteristic characteristic;
    if (index < predefinedCount) {
        m_defaultLimitSettings[index] = settings;
        characteristic = m_defaultLimitCharacteristics.value(index);
    } else {
        m_userLimitSettings[index - predefinedCount] = settings;
        characteristic = m_userLimitCharacteristics.value(index - predefinedCount);
    }
    return writeRecord(m_settingsService, characteristic, RecordStore::toBytes(settings), "limit set");
}

// Builds an all-zero flags record with only the given byte set, so each call asks for one reset or
// one capture. byteIndex must lie inside s_FlagsWrBle.
bool LimiterDevice::sendFlags(int byteIndex, uint8_t value)
{
    s_FlagsWrBle flags{};
    reinterpret_cast<uint8_t *>(&flags)[byteIndex] = value;
    const QByteArray bytes = RecordStore::toBytes(flags);
    // From now on the device may hold other values: a save of what a page shows
    // would write the old ones back over them.
    const QList<QLowEnergyCharacteristic> changed = m_flagsCharacteristic.isValid() ? restoredBy(bytes)
                                                                                     : QList<QLowEnergyCharacteristic>();
    for (const QLowEnergyCharacteristic &c : changed)
        m_awaitedRecords.insert(c.uuid());
    const bool sent = writeRecord(m_settingsService, m_flagsCharacteristic, bytes, "FLAGS_WR");
    // An unsent write takes back the awaited marks and reports any capture as failed at once.
    if (!sent) {
        for (const QLowEnergyCharacteristic &c : changed)
            m_awaitedRecords.remove(c.uuid());
        reportFailedCaptures(bytes);
    }
    if (!changed.isEmpty())
        emit settingsStateChanged();
    return sent;
}

bool LimiterDevice::resetLimitSettings(int index)
{
    // Indexes 0–13 are sent as 1–14, the range restoredBy maps to predefined and user sets.
    if (index < 0 || index > 13) {
        qDebug() << "Limit set index" << index << "out of range - reset dropped";
        return false;
    }
    return sendFlags(offsetof(s_FlagsWrBle, resetLimitSet), uint8_t(index + 1));
}

bool LimiterDevice::resetCommonSettings() { return sendFlags(offsetof(s_FlagsWrBle, resetCommon), 1); }
bool LimiterDevice::resetEscSettings() { return sendFlags(offsetof(s_FlagsWrBle, resetEsc), 1); }
// The capture setters return nothing. A failure shows up only through captureFailed.
void LimiterDevice::setFullThrottle() { sendFlags(offsetof(s_FlagsWrBle, captureFullThrottle), 1); }
void LimiterDevice::setStopPosition() { sendFlags(offsetof(s_FlagsWrBle, captureStopPosition), 1); }
void LimiterDevice::setFailsafePosition() { sendFlags(offsetof(s_FlagsWrBle, captureFailsafePosition), 1); }
void LimiterDevice::setMaxTimingPosition() { sendFlags(offsetof(s_FlagsWrBle, captureMaxTimingPosition), 1); }
void LimiterDevice::setMinTimingPosition() { sendFlags(offsetof(s_FlagsWrBle, captureMinTimingPosition), 1); }

// Sent at once when the log service is discovered and its request characteristic is valid. While a
// controller exists and the user has not closed, the request is held instead, each distinct
// request once, until logServiceReady sends it. Otherwise logRequestNotSent is emitted.
void LimiterDevice::sendLogRequest(const s_LogReadRequest &request)
{
    const QByteArray bytes = RecordStore::toBytes(request);
    if (m_logService && m_logService->state() == QLowEnergyService::RemoteServiceDiscovered
        && m_logReadRequestCharacteristic.isValid()) {
        writeRecord(m_logService, m_logReadRequestCharacteristic, bytes, "LOG READ REQ");
        return;
    }
    if (m_controller && !m_userDisconnect) {
        // The link is being set up or comes back: the answer could not be heard yet.
        qDebug() << "Log service not ready: LOG READ REQ sent once it is";
        if (!m_heldLogRequests.contains(bytes))
            m_heldLogRequests.append(bytes);
        return;
    }
    qWarning() << "No link to the device: LOG READ REQ not sent";
    emit logRequestNotSent();
}

void LimiterDevice::sendHeldLogRequests()
{
    // The list is emptied before the loop, so the held requests are sent once and the list starts
    // empty for the next wait.
    const QList<QByteArray> held = std::exchange(m_heldLogRequests, {});
    for (const QByteArray &bytes : held)
        writeRecord(m_logService, m_logReadRequestCharacteristic, bytes, "LOG READ REQ");
}

void LimiterDevice::dropHeldLogRequests()
{
    // With nothing held there is nothing to report, and no signal goes out.
    if (m_heldLogRequests.isEmpty())
        return;
    qWarning() << "No link to the device:" << m_heldLogRequests.size() << "LOG READ REQ not sent";
    m_heldLogRequests.clear();
    emit logRequestNotSent();
}

void LimiterDevice::readLogNumber()
{
    // Sends a request with every field zero.
    sendLogRequest(s_LogReadRequest{});
}

void LimiterDevice::readLog(quint32 session)
{
    s_LogReadRequest request{};
    request.sessionNumber = session;
    sendLogRequest(request);
}

void LimiterDevice::clearLogs()
{
    s_LogReadRequest request{};
    request.clearLogs = 1;
    sendLogRequest(request);
}

void LimiterDevice::sendTerminalData(const QByteArray &data)
{
    writeRecord(m_terminalService, m_terminalRx, data, "terminal RX");
}

void LimiterDevice::enterDFUMode()
{
    writeRecord(m_dfuService, m_dfuCharacteristic, QByteArray(1, buttonlessEnterBootloader), "buttonless DFU");
}

bool LimiterDevice::passwordFits(const QString &password)
{
    return password.toUtf8().size() <= MaxPasswordBytes;
}

// The UTF-8 bytes are copied into a zero-filled record. Limits count bytes, not characters, so "é"
// counts as 2. An invalid characteristic is only logged here, and writeRecord then refuses the
// write.
bool LimiterDevice::writePassword(const QLowEnergyCharacteristic &characteristic, const QString &password,
                                  const char *invalidText)
{
    const QByteArray utf8 = password.toUtf8();
    if (utf8.size() > MaxPasswordBytes) {
        qWarning() << "Password of" << utf8.size() << "bytes refused: at most" << MaxPasswordBytes << "fit";
        return false;
    }
    if (!characteristic.isValid())
        qDebug() << invalidText;
    s_PasswordBle record{};
    std::memcpy(record.password, utf8.constData(), size_t(utf8.size()));
    return writeRecord(m_settingsService, characteristic, RecordStore::toBytes(record), "password");
}

// m_passwordSent stays true once any attempt on this link went out; authorizationDecision consumes
// it.
bool LimiterDevice::authorize(const QString &password)
{
    const bool sent = writePassword(m_authorizationCharacteristic, password, "Authorization characteristic is invalid");
    m_passwordSent = m_passwordSent || sent;
    return sent;
}

bool LimiterDevice::setPassword(const QString &password)
{
    return writePassword(m_passwordSetCharacteristic, password, "password characteristic is invalid");
}
