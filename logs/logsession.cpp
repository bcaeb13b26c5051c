/*
 * Reassembles a race log from the packets a device streams. addData copies the first LogHeaderSize
 * bytes straight into the LogHeader image, then keeps later packets only when they hold whole
 * samples, appending their raw bytes until the count derived from the announced full size is
 * reached. Every packet, kept or not, feeds the running CRC-32 that checkRead compares with the
 * device's. setFullSessionSize has to come before the header completes, because headerCompleted
 * derives the expected sample count from it at that moment. Samples are decoded only when dot()
 * asks, by decodeDot using the header's parameter descriptors.
 */
#include "logsession.h"

#include <QDebug>

#include <zlib.h>

#include <cmath>
#include <cstring>

namespace {

// Copies through memcpy instead of dereferencing a cast pointer, so p may sit at any byte offset
// inside a sample, where values follow the 5-byte common block unaligned.
template <typename T>
T readRaw(const uint8_t *p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

// Reads the two decimal digits packed in byte `index` (0 = lowest) of word: for 0x00250000 and
// index 2 the byte is 0x25, giving 2 * 10 + 5 = 25. Nibbles above 9 are not rejected, so 0x1A
// yields 1 * 10 + 10 = 20.
int bcdByte(uint32_t word, int index)
{
    const uint32_t b = (word >> (8 * index)) & 0xFFu;
    return int(b >> 4) * 10 + int(b & 0x0Fu);
}

} // namespace

// Bytes beyond sizeof h are ignored.
LogHeader LogHeader::fromBytes(const QByteArray &bytes)
{
    LogHeader h;
    std::memcpy(&h, bytes.constData(), std::min<std::size_t>(sizeof h, std::size_t(bytes.size())));
    return h;
}

QByteArray LogHeader::toBytes() const
{
    return QByteArray(reinterpret_cast<const char *>(this), sizeof(LogHeader));
}

QByteArray headerText(const char *field, int width)
{
    const void *nul = std::memchr(field, '\0', std::size_t(width));
    const int length = nul ? int(static_cast<const char *>(nul) - field) : width;
    return QByteArray(field, length);
}

bool isPositionKnown(float coordinate)
{
    return std::isfinite(coordinate) && coordinate != LogNoPosition;
}

// The width follows from the low nibble alone, so the exponent does not matter: 0x34 and 0x04 both
// take 4 bytes.
int logValueWidth(uint8_t descriptor)
{
    switch (logTypeCode(descriptor)) {
    case LogTypeFloat: case LogTypeU32: case LogTypeI32: return 4;
    case LogTypeU64: case LogTypeI64: return 8;
    case LogTypeU16: case LogTypeI16: return 2;
    case LogTypeU8Wrapped: case LogTypeU8: case LogTypeChar: return 1;
    default: return 0;
    }
}

uint32_t crc32Update(const void *data, std::size_t length, uint32_t previous)
{
    // zlib's crc32 of a null buffer is its initial value, not `previous`.
    if (length == 0)
        return previous;
    return uint32_t(crc32_z(previous, static_cast<const Bytef *>(data), length));
}

// Reads the time stamp and session number from the first LogCommonDataSize bytes, then walks the
// descriptors in order, each value starting where the previous one ended. A sample too short for
// the common block returns a dot with zero time and no values.
LogDot decodeDot(const ParametersDesc &desc, const uint8_t *sample, std::size_t size)
{
    LogDot dot;
    if (size < std::size_t(LogCommonDataSize))
        return dot;
    dot.common.time_ms = readRaw<uint32_t>(sample);
    dot.common.sessionNumber = sample[4];

    const int count = desc.usableParameterCount();
    dot.values.reserve(std::size_t(count));
    std::size_t pos = LogCommonDataSize;
    for (int i = 0; i < count; ++i) {
        const uint8_t d = desc.descriptor[i];
        const std::size_t width = std::size_t(logValueWidth(d));
        // A meaningless type or a value running past the sample still yields one value, an int32
        // zero, so values stays index-aligned with the descriptors. pos still advances: by 0 for
        // the former, and for the latter past the end, which keeps every later value out of range
        // too.
        if (width == 0 || pos + width > size) {
            dot.values.emplace_back(int32_t(0));
            pos += width;
            continue;
        }
        // Computed in double, used in single precision.
        const float scale = float(std::pow(10.0, logExponent(d) - 5));
        const uint8_t *p = sample + pos;
        // Numeric types come out as float except U8Wrapped (uint8_t) and Char (char, unscaled).
        // Descriptor 0x36 is a U16 with exponent 3, so raw 1234 becomes 1234 * 0.01 = 12.34.
        switch (logTypeCode(d)) {
        case LogTypeFloat: dot.values.emplace_back(readRaw<float>(p) * scale); break;
        // The 64-bit integer is widened to double for the multiply, so it keeps up to 53 bits
        // there instead of the 24 a float holds.
        case LogTypeU64: dot.values.emplace_back(float(double(readRaw<uint64_t>(p)) * double(scale))); break;
        case LogTypeI64: dot.values.emplace_back(float(double(readRaw<int64_t>(p)) * double(scale))); break;
        case LogTypeU32: dot.values.emplace_back(float(readRaw<uint32_t>(p)) * scale); break;
        case LogTypeI32: dot.values.emplace_back(float(readRaw<int32_t>(p)) * scale); break;
        case LogTypeU16: dot.values.emplace_back(float(readRaw<uint16_t>(p)) * scale); break;
        case LogTypeI16: dot.values.emplace_back(float(readRaw<int16_t>(p)) * scale); break;
        case LogTypeU8Wrapped: {
            // At most 255 * 1e10: always inside int64, so the truncation is defined.
            const float scaled = float(*p) * scale;
            // Only the low byte of the truncated product is kept: raw 200 with exponent 6 gives
            // 2000, and 2000 & 0xFF = 208.
            dot.values.emplace_back(uint8_t(int64_t(scaled) & 0xFF));
            break;
        }
        case LogTypeU8: dot.values.emplace_back(float(*p) * scale); break;
        case LogTypeChar: dot.values.emplace_back(char(*p)); break;
        }
        pos += width;
    }
    return dot;
}

QDate bcdToDate(uint32_t date)
{
    // Byte 0 is not read. Byte 1 holds the year counted from 2000, byte 2 the month and byte 3 the
    // day, each as two BCD digits.
    return QDate(2000 + bcdByte(date, 1), bcdByte(date, 2), bcdByte(date, 3));
}

QTime bcdToTime(uint32_t time)
{
    // Byte 3 is the hour, byte 2 the minute and byte 1 the second. Byte 0 is not read.
    return QTime(bcdByte(time, 3), bcdByte(time, 2), bcdByte(time, 1));
}

// Either half invalid, such as a month of 13 or an hour of 25, gives a null QDateTime instead of a
// date-time with one half missing.
QDateTime bcdToDateTime(uint32_t date, uint32_t time)
{
    const QDate d = bcdToDate(date);
    const QTime t = bcdToTime(time);
    if (!d.isValid() || !t.isValid())
        return QDateTime();
    return QDateTime(d, t, Qt::LocalTime);
}

LogSession::LogSession() = default;

void LogSession::setHeader(const LogHeader &header)
{
    m_header = header;
}

bool LogSession::setFullSessionSize(uint64_t size)
{
    if (size > LogMaxSessionSize) {
        qWarning() << "Start status refused: a race of" << size << "bytes is larger than the"
                   << LogMaxSessionSize << "bytes a logger can hold";
        return false;
    }
    m_fullSessionSize = size;
    return true;
}

// Streamed samples come first, then those added through appendDot, so both kinds share one index
// range.
qsizetype LogSession::dotCount() const
{
    return m_sampleCount + m_builtDots.size();
}

// An index at or past m_sampleCount falls to the built dots. Below it the sample is decoded fresh
// from its bytes at index * m_sampleSize, so each call builds a new LogDot.
LogDot LogSession::dot(qsizetype index) const
{
    if (index >= m_sampleCount)
        return m_builtDots.at(index - m_sampleCount);
    const auto *sample = reinterpret_cast<const uint8_t *>(m_samples.constData()) + index * m_sampleSize;
    return decodeDot(m_header.parametersDesc, sample, std::size_t(m_sampleSize));
}

// Calls dot() for each index, so every streamed sample is decoded here at once.
QList<LogDot> LogSession::dots() const
{
    QList<LogDot> all;
    all.reserve(dotCount());
    for (qsizetype i = 0; i < dotCount(); ++i)
        all.append(dot(i));
    return all;
}

// The checks run in a fixed order: a read missing its header reports NoHeader even when it is also
// short, and the CRC is compared only once the byte count matches.
LogSession::ReadCheck LogSession::checkRead(uint32_t deviceCrc) const
{
    if (!headerComplete())
        return ReadCheck::NoHeader;
    // Bytes the parser took (header plus whole samples): a lost or misaligned packet
    // leaves this short even when the device's end status says the race is over.
    if (m_fullSessionSize < uint64_t(LogHeaderSize) || m_bytesReceived != m_fullSessionSize)
        return ReadCheck::Short;
    if (m_crc32 != deviceCrc)
        return ReadCheck::CrcMismatch;
    return ReadCheck::Complete;
}

QDateTime LogSession::sessionDateTime() const
{
    return bcdToDateTime(m_header.date, m_header.time);
}

// Runs once, from addData, in the call that completes the header. Example: a full size of 2536
// with logDotSize 10 expects (2536 - 1536) / 10 = 100 samples. A remainder smaller than a sample
// is dropped by the division.
void LogSession::headerCompleted()
{
    const uint8_t dotSize = m_header.parametersDesc.logDotSize;
    // Without a start status or with a sample too small for its own time stamp the
    // sample count is unknown; accept none rather than guess.
    if (dotSize < LogCommonDataSize || m_fullSessionSize < uint64_t(LogHeaderSize))
        m_expectedDotCount = 0;
    else
        m_expectedDotCount = (m_fullSessionSize - LogHeaderSize) / dotSize;

    if (dotSize < LogCommonDataSize)
        qWarning() << "Invalid log dot size: " << dotSize << "no samples can be read";

    qDebug() << "Header read finished. Session: " << m_header.sessionNumber
             << "fullSessionSize:" << m_fullSessionSize;
    qDebug() << QString::fromUtf8(headerText(m_header.userName))
             << QString::fromUtf8(headerText(m_header.country)) << m_header.regNum;
    qDebug() << "LogSize: " << m_fullSessionSize << "header log dots: " << m_header.dotsCount;
    // The incomplete mark is only logged here. The expected count still comes from the full size.
    if (m_header.dotsCount == LogIncompleteDotsCount)
        qDebug() << "this is not full log. LogSize: " << m_fullSessionSize;
}

// Every packet goes into the CRC before any check, so a misaligned or surplus packet still changes
// crc32() even though its samples are dropped.
void LogSession::addData(const QByteArray &packet)
{
    const auto *data = reinterpret_cast<const uint8_t *>(packet.constData());
    const uint64_t len = uint64_t(packet.size());
    // c is the offset this packet starts at, counted in accepted bytes only. A dropped packet does
    // not advance it, so the next packet is treated as following the last accepted one.
    const uint64_t c = m_bytesReceived;

    m_crc32 = crc32Update(data, std::size_t(len), m_crc32);

    uint64_t rest = len;
    const uint8_t *samples = data;
    if (c < uint64_t(LogHeaderSize)) {
        auto *image = reinterpret_cast<uint8_t *>(&m_header);
        // A packet that ends before the header does is copied into the header image at offset c,
        // and nothing else happens.
        if (c + len < uint64_t(LogHeaderSize)) {
            if (len > 0)
                std::memcpy(image + c, data, std::size_t(len));
            m_bytesReceived += len;
            qDebug() << "HEADER: Bytes read: " << m_bytesReceived;
            return;
        }
        // The header completes in this packet: with c = 1500 and a 100-byte packet, 36 header
        // bytes are copied and 64 remain for samples. m_headerEndedWithPacket is set only when no
        // bytes remain.
        const uint64_t headerPart = LogHeaderSize - c;
        std::memcpy(image + c, data, std::size_t(headerPart));
        m_bytesReceived += headerPart;
        rest = len - headerPart;
        samples = data + headerPart;
        m_headerEndedWithPacket = rest == 0;
        headerCompleted();
    }

    if (rest == 0)
        return;

    const uint64_t dotSize = m_header.parametersDesc.logDotSize;
    if (dotSize < uint64_t(LogCommonDataSize))
        return; // warned once when the header completed
    // A remainder that is not whole samples drops the entire rest of the packet and counts one
    // misalignment.
    if (rest % dotSize != 0) {
        ++m_misalignedPackets;
        qWarning() << "Not aligned log data!!! Data size: " << rest;
        return;
    }

    uint64_t n = rest / dotSize;
    const uint64_t held = uint64_t(m_sampleCount);
    // Samples beyond the expected count are cut: with 98 held, 100 expected and 5 in the packet,
    // only 2 are kept. The cut bytes count in the CRC but not in bytesReceived.
    const uint64_t left = m_expectedDotCount > held ? m_expectedDotCount - held : 0;
    if (left == 0)
        return;
    if (left < n) {
        qDebug() << "last dotsLeft = " << left;
        qDebug() << "last recordsInPacket = " << n;
        n = left;
    }

    // The header, and with it the sample size, is fixed once complete, so the bytes can
    // be decoded later exactly as they would have been now.
    m_sampleSize = qsizetype(dotSize);
    m_samples.append(reinterpret_cast<const char *>(samples), qsizetype(n * dotSize));
    m_sampleCount += qsizetype(n);
    // Only accepted bytes are counted, so checkRead compares the full size against the header plus
    // the accepted sample bytes.
    m_bytesReceived += n * dotSize;
}
