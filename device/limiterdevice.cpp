#include "limiterdevice.h"

#include <QBluetoothAddress>
#include <QDebug>
#include <QStringList>

#include <cmath>
#include <cstring>

namespace {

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
    const void *zero = std::memchr(chars, 0, size_t(width));
    const qsizetype length = zero ? static_cast<const char *>(zero) - chars : width;
    return QString::fromUtf8(chars, length);
}

} // namespace

void registerDeviceMetaTypes()
{
    qRegisterMetaType<LimiterConnectionStatus>("LimiterConnectionStatus");
    qRegisterMetaType<s_LogSessionNum>("s_LogSessionNum");
    qRegisterMetaType<s_LogReadStatus>("s_LogReadStatus");
    qRegisterMetaType<LimiterDevice>("LimiterDevice");
}

LimiterDevice::LimiterDevice()
{
    qDebug() << "def ctor";
}

LimiterDevice::LimiterDevice(const QBluetoothDeviceInfo &info)
    : m_deviceInfo(info)
{
    qDebug() << "cst ctor";
}

LimiterDevice::LimiterDevice(const LimiterDevice &other)
    : QObject()
    , m_deviceInfo(other.m_deviceInfo)
{
    qDebug() << "cpy ctor";
}

LimiterDevice::LimiterDevice(LimiterDevice &&other)
    : QObject()
    , m_deviceInfo(other.m_deviceInfo)
{
    qDebug() << "mov ctor";
}

LimiterDevice::~LimiterDevice() = default;

void LimiterDevice::setDeviceInfo(const QBluetoothDeviceInfo &info)
{
    m_deviceInfo = info;
}

QString LimiterDevice::name() const
{
    return m_deviceInfo.name();
}

QString LimiterDevice::address() const
{
    return addressString(m_deviceInfo);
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
    if (data.size() < Advertisement::PayloadSize) {
        qDebug() << "Advertisement of" << address() << "too short:" << data.size() << "bytes";
        return;
    }
    Advertisement::Payload received;
    std::memcpy(received.data(), data.constData(), received.size());
    if (received[0] <= Advertisement::LastPacketType)
        applyPayload(Advertisement::unscramble(received));
    assembleUserName();
}

void LimiterDevice::applyPayload(const Advertisement::Payload &p)
{
    using namespace Advertisement;
    switch (p[0]) {
    case LimiterRegistration:
    case FsrRegistration:
        std::memcpy(m_country, p.data() + 5, sizeof(m_country));
        m_regNumber = readLe<uint16_t>(p, 9);
        break;
    case LimiterStatus:
        m_hardwareVersionWord = readLe<uint16_t>(p, 1);
        m_firmwareVersionWord = readLe<uint16_t>(p, 3);
        m_selfTestFlags = p[5] & 0x1D; // bits 0, 2, 3, 4
        m_batteryPercent = readLe<float>(p, 6);
        m_limitSet = p[10];
        m_statusFlags = p[11];
        break;
    case FsrStatus:
        m_hardwareVersionWord = readLe<uint16_t>(p, 1);
        m_firmwareVersionWord = readLe<uint16_t>(p, 3);
        m_selfTestFlags = p[5] & 0x1D;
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
    if (m_regNumber == 0)
        return QStringLiteral("Reading...");
    // Multi-argument arg(): a "%2" inside the advertised letters stays literal.
    return QStringLiteral("%1-%2").arg(fixedText(m_country, sizeof(m_country)), QString::number(m_regNumber));
}

int LimiterDevice::batteryPercent() const
{
    // A value from the air: never let NaN or a huge float reach the integer conversion.
    const float value = m_batteryPercent;
    if (!std::isfinite(value) || value <= 0.0f)
        return 0;
    if (value >= 100.0f)
        return 100;
    return int(value);
}

QVersionNumber LimiterDevice::hardwareVersion() const
{
    const uint16_t w = m_hardwareVersionWord;
    return QVersionNumber(w >> 8, (w >> 4) & 0xF, w & 0xF);
}

QVersionNumber LimiterDevice::firmwareVersion() const
{
    const uint16_t w = m_firmwareVersionWord;
    return QVersionNumber(w >> 8, w & 0xFF);
}

quint64 LimiterDevice::advertisedVersionBits() const
{
    return quint64(m_hardwareVersionWord) | (quint64(m_firmwareVersionWord) << 16)
           | (quint64(m_selfTestFlags) << 32);
}

QString LimiterDevice::selfTestText() const
{
    if (m_selfTestFlags & 0x04)
        return tr("Voltage reverse!");
    if (m_selfTestFlags & 0x01)
        return tr("Calibrate error");
    if (m_selfTestFlags & 0x08)
        return tr("Current reverse!");
    if (m_selfTestFlags & 0x10)
        return tr("Self test error");
    if (m_calibrationYear == 0)
        return tr("Ok");
    return tr("Calibrated: %1.%2")
        .arg(QStringLiteral("%1").arg(m_calibrationMonth, 2, 10, QLatin1Char('0')),
             QString::number(m_calibrationYear));
}

QString LimiterDevice::checkText() const
{
    if (m_statusFlags & 0x04)
        return tr("Start overvoltage!");
    if (m_statusFlags & 0x08)
        return tr("End undervoltage!");
    if (m_statusFlags & 0x40)
        return tr("ESC SIGNAL WIRE CONNECT WRONG!");
    if (m_statusFlags & 0x80)
        return tr("RED WIRE BROKEN!");
    return tr("Ok");
}

QString LimiterDevice::stateText() const
{
    switch (m_statusFlags & 0x03) {
    case 0x03:
        return tr("Limited");
    case 0x01:
        return tr("Race");
    case 0x02:
        return tr("Error");
    default:
        return tr("Ready");
    }
}

QString LimiterDevice::aecStateText() const
{
    switch ((m_statusFlags >> 4) & 0x03) {
    case 0:
        return tr("Not supported");
    case 1:
        return tr("Disabled");
    case 2:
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
    const int n = m_limitSet > 13 ? 13 : m_limitSet;
    QString setName = names.at(n);
    if (m_energyRefWh == 42.0f && n == 5)
        setName = tr("VOD-A mini");
    else if ((n == 6 || n == 7) && m_firmwareVersionWord > 0x1900)
        setName = n == 6 ? QStringLiteral("Rir Azav Avuv UVO") : QStringLiteral("Rer Odod IZE");
    return tr("%1 (%2)").arg(QString::number(n), setName);
}
