#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVersionNumber>

#include "common/versionwords.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

// The in-memory record of one race log as the device streams it: a fixed 1536-byte
// header followed by equally sized samples. QtCore only; it knows nothing of BLE,
// widgets or files.

static_assert(std::endian::native == std::endian::little,
              "log headers are mapped onto little-endian memory");

constexpr int LogMaxParameters = 32;
constexpr int LogParameterNameSize = 32;
constexpr int LogHeaderSize = 1536;
// Size of s_CommonLogData on the stream: time_ms (u32) and sessionNumber (u8).
constexpr int LogCommonDataSize = 5;
// Sample count of a race whose recording did not complete.
constexpr uint32_t LogIncompleteDotsCount = 0xFFFFFFFFu;
// Latitude/longitude value the device uses for "no position known" (2^32).
constexpr float LogNoPosition = 4294967296.0f;
// The most a start status may announce. A race lives in the logger's memory, which the
// device's settings give as a u16 count of 4096-byte blocks; the header's own fields
// (a u32 sample count of samples up to 255 bytes) would allow far more than that memory
// and more than the u32 full size can say, so they give no tighter bound.
constexpr uint64_t LogMaxSessionSize = uint64_t(0xFFFF) * 4096;

struct ParametersDesc
{
    uint8_t parametersCount = 0;
    uint8_t version = 0;
    uint8_t logDotSize = 0;
    uint8_t reserved = 0;
    uint8_t descriptor[LogMaxParameters] = {};
    char name[LogMaxParameters][LogParameterNameSize] = {};

    // The tables hold 32 entries whatever the count byte claims.
    int usableParameterCount() const
    {
        return parametersCount > LogMaxParameters ? LogMaxParameters : parametersCount;
    }
};

struct LogHeader
{
    uint32_t header = 0;
    uint32_t sessionNumber = 0;
    uint32_t dotsCount = 0;
    uint32_t previousSessionAddress = 0;
    ParametersDesc parametersDesc;
    uint32_t time = 0;
    uint32_t date = 0;
    float latitude = 0;
    float longitude = 0;
    uint16_t hwVersion = 0;
    uint16_t fwVersion = 0;
    uint16_t blVersion = 0;
    uint16_t escVersion = 0;
    char userName[32] = {};
    char country[4] = {};
    uint16_t regNum = 0;
    uint8_t reserved1[2] = {};
    uint32_t energyRefJ = 0;
    char settSetName[32] = {};
    uint8_t settingsSet = 0;
    uint8_t motorPoles = 0;
    uint8_t loggerFreqHz = 0;
    uint8_t reserved2[5] = {};
    char modelName[32] = {};
    char motorName[32] = {};
    char escName[32] = {};
    uint8_t reserved3[256] = {};

    static LogHeader fromBytes(const QByteArray &bytes); // shorter input is zero-padded
    QByteArray toBytes() const;
    bool isIncomplete() const { return dotsCount == LogIncompleteDotsCount; }
};

static_assert(sizeof(LogHeader) == LogHeaderSize);
static_assert(std::is_trivially_copyable_v<LogHeader>);
static_assert(offsetof(LogHeader, parametersDesc) == 0x010);
static_assert(offsetof(LogHeader, parametersDesc) + offsetof(ParametersDesc, descriptor) == 0x014);
static_assert(offsetof(LogHeader, parametersDesc) + offsetof(ParametersDesc, name) == 0x034);
static_assert(offsetof(LogHeader, time) == 0x434);
static_assert(offsetof(LogHeader, latitude) == 0x43C);
static_assert(offsetof(LogHeader, hwVersion) == 0x444);
static_assert(offsetof(LogHeader, userName) == 0x44C);
static_assert(offsetof(LogHeader, country) == 0x46C);
static_assert(offsetof(LogHeader, regNum) == 0x470);
static_assert(offsetof(LogHeader, energyRefJ) == 0x474);
static_assert(offsetof(LogHeader, settSetName) == 0x478);
static_assert(offsetof(LogHeader, settingsSet) == 0x498);
static_assert(offsetof(LogHeader, modelName) == 0x4A0);
static_assert(offsetof(LogHeader, escName) == 0x4E0);
static_assert(offsetof(LogHeader, reserved3) == 0x500);

// Text of a fixed-width header field: its bytes up to the first NUL, at most the width.
QByteArray headerText(const char *field, int width);
template <std::size_t N>
QByteArray headerText(const char (&field)[N])
{
    return headerText(field, int(N));
}

// A coordinate is unknown when it is the device's marker or not a finite number.
bool isPositionKnown(float coordinate);

// Index order is part of the file format's writers: float, u64, i64, u32, i32, u16,
// i16, u8, i8, char.
using LogValue = std::variant<float, uint64_t, int64_t, uint32_t, int32_t, uint16_t, int16_t,
                              uint8_t, int8_t, char>;

struct s_CommonLogData
{
    uint32_t time_ms = 0;
    uint8_t sessionNumber = 0;
};

struct LogDot
{
    s_CommonLogData common;
    std::vector<LogValue> values;
};

// A parameter descriptor byte: the type code in the low nibble says how the value travels
// on the stream; the exponent e in the high nibble scales it by 10^(e - 5). Codes 0 and 11-15
// mean nothing: such a value is 0 and takes no bytes.
enum LogValueType : uint8_t {
    LogTypeNone = 0,
    LogTypeFloat = 1,
    LogTypeU64 = 2,
    LogTypeI64 = 3,
    LogTypeU32 = 4,
    LogTypeI32 = 5,
    LogTypeU16 = 6,
    LogTypeI16 = 7,
    LogTypeU8Wrapped = 8, // scaled, then kept to its low byte
    LogTypeU8 = 9,
    LogTypeChar = 10, // not scaled
};
constexpr uint8_t logTypeCode(uint8_t descriptor) { return descriptor & 0x0F; }
constexpr int logExponent(uint8_t descriptor) { return descriptor >> 4; }
// Both kept to their nibble.
constexpr uint8_t logDescriptor(unsigned typeCode, unsigned exponent)
{
    return uint8_t((typeCode & 0x0F) | (exponent & 0x0F) << 4);
}

// Bytes a value of this descriptor's type code takes on the stream.
int logValueWidth(uint8_t descriptor);

// The CRC-32 of `length` more bytes after `previous` (0 to start): a stream can be fed in pieces.
uint32_t crc32Update(const void *data, std::size_t length, uint32_t previous);

// Decodes one sample of `size` bytes. A value that would extend past the sample is not
// read; it decodes as the integer 0, like a type code without meaning.
LogDot decodeDot(const ParametersDesc &desc, const uint8_t *sample, std::size_t size);

QDateTime bcdToDateTime(uint32_t date, uint32_t time);
// Its two halves, without the time-zone work of a local date-time (invalid when a digit
// pair is out of range).
QDate bcdToDate(uint32_t date);
QTime bcdToTime(uint32_t time);

// The race a partial read was asked for, and whether its header came as the device sent it.
struct LogPartialRead
{
    uint32_t session = 0;
    bool headerWhole = false;
};

class LogSession
{
public:
    LogSession();

    LogHeader header() const { return m_header; }
    void setHeader(const LogHeader &header);

    uint64_t fullSessionSize() const { return m_fullSessionSize; }
    // The size the start status announces. A size no race can have (above
    // LogMaxSessionSize) is refused with a warning: the session keeps its previous size
    // and returns false.
    bool setFullSessionSize(uint64_t size);

    void addData(const QByteArray &packet);

    uint32_t crc32() const { return m_crc32; }
    uint64_t bytesReceived() const { return m_bytesReceived; }
    bool headerComplete() const { return m_bytesReceived >= uint64_t(LogHeaderSize); }

    // Judges a read once the device's end status arrived: complete only with the whole
    // header, every byte the start status announced taken, and the device's CRC-32.
    enum class ReadCheck { Complete, NoHeader, Short, CrcMismatch };
    ReadCheck checkRead(uint32_t deviceCrc) const;

    // The header came as the device sends it: whole, its last byte the last of a packet, a
    // usable sample size, and every later packet whole samples. A lost header packet shifts
    // everything after it, which shows as a header that ends inside a packet or as samples
    // that do not fit.
    bool headerArrivedWhole() const
    {
        return headerComplete() && m_headerEndedWithPacket && m_misalignedPackets == 0
               && m_header.parametersDesc.logDotSize >= LogCommonDataSize;
    }

    // What arrived of a read that did not complete: saved under the incomplete mark, named
    // after the race asked for, with the header's date and registration only where the
    // header arrived whole.
    using PartialRead = LogPartialRead;
    bool isPartialRead() const { return m_partialRead.has_value(); }
    std::optional<PartialRead> partialRead() const { return m_partialRead; }
    void setPartialRead(const PartialRead &read) { m_partialRead = read; }
    uint64_t expectedDotCount() const { return m_expectedDotCount; }

    QString fileDeviceName() const { return m_fileDeviceName; }
    void setFileDeviceName(const QString &name) { m_fileDeviceName = name; }
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &name) { m_deviceName = name; }

    // Samples are kept as the raw bytes that came in and decoded on demand: a decoded
    // sample can be a hundred times larger than its bytes on the stream (32 parameters
    // that take no bytes still decode to 32 values), so holding decoded samples would let
    // a device make the program hold far more than it sent.
    qsizetype dotCount() const;
    LogDot dot(qsizetype index) const; // 0 <= index < dotCount()
    // Every sample decoded at once; for small sessions (tests, tools). Writers go through
    // dotCount() and dot() to hold one decoded sample at a time.
    QList<LogDot> dots() const;
    // For sessions built other than from a device stream (tools, tests); these samples
    // come after the streamed ones.
    void appendDot(const LogDot &dot) { m_builtDots.append(dot); }

    QDateTime sessionDateTime() const;

private:
    void headerCompleted();

    QString m_fileDeviceName;
    uint64_t m_fullSessionSize = 0;
    uint64_t m_expectedDotCount = 0;
    LogHeader m_header;
    QString m_deviceName;
    uint64_t m_bytesReceived = 0;
    uint32_t m_crc32 = 0;
    // Accepted samples, logDotSize bytes each, exactly as received.
    QByteArray m_samples;
    qsizetype m_sampleCount = 0;
    qsizetype m_sampleSize = 0; // logDotSize when the samples came; setHeader cannot change it
    QList<LogDot> m_builtDots;
    bool m_headerEndedWithPacket = false;
    int m_misalignedPackets = 0;
    std::optional<PartialRead> m_partialRead;
};
