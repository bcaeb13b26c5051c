/*
 * Builds inputs for the log parser: a race header through a fluent builder over a LogHeader, raw
 * samples, and cuts of a byte stream into packets. HeaderBuilder keeps parametersCount and
 * logDotSize in step with each parameter added, until a test overrides them. This keeps the
 * padding that sample applies with dotSize() in line with the header. parse feeds packets in order
 * to a fresh LogSession after giving it the full size, as a start status would.
 */
#include "logtestbuilder.h"

#include <algorithm>
#include <cstring>

namespace LogTest {

namespace {

// Packs a two-digit value into one BCD byte: 24 becomes (2 << 4) | 4 = 0x24. Expects 0..99.
uint32_t bcd(int value)
{
    return uint32_t((value / 10) << 4 | (value % 10));
}

// Zero-fills the whole field first, then copies at most width bytes. Text as long as the field
// leaves no terminating zero, and longer text is cut.
void copyText(char *field, int width, const QByteArray &text)
{
    std::memset(field, 0, std::size_t(width));
    std::memcpy(field, text.constData(), std::size_t(std::min<qsizetype>(width, text.size())));
}

// Takes the width from the array's declared size, so the field itself sets the limit.
template <std::size_t N>
void copyText(char (&field)[N], const QByteArray &text)
{
    copyText(field, int(N), text);
}

} // namespace

// Day, month and two-digit year go to bytes 3, 2 and 1; byte 0 stays zero and only year % 100 is
// kept.
uint32_t bcdDate(int year, int month, int day)
{
    return bcd(year % 100) << 8 | bcd(month) << 16 | bcd(day) << 24;
}

// 10:15:30 gives 0x30 << 8 | 0x15 << 16 | 0x10 << 24 = 0x10153000, seconds in byte 1 and hours in
// byte 3.
uint32_t bcdTime(int hours, int minutes, int seconds)
{
    return bcd(seconds) << 8 | bcd(minutes) << 16 | bcd(hours) << 24;
}

uint8_t descriptor(int typeCode, int exponent)
{
    return logDescriptor(unsigned(typeCode), unsigned(exponent));
}

HeaderBuilder::HeaderBuilder()
{
    m_header.sessionNumber = 1;
    m_header.parametersDesc.logDotSize = LogCommonDataSize;
}

HeaderBuilder &HeaderBuilder::sessionNumber(uint32_t n) { m_header.sessionNumber = n; return *this; }
HeaderBuilder &HeaderBuilder::dotsCount(uint32_t n) { m_header.dotsCount = n; return *this; }
HeaderBuilder &HeaderBuilder::headerWord(uint32_t w) { m_header.header = w; return *this; }
HeaderBuilder &HeaderBuilder::previousSessionAddress(uint32_t a) { m_header.previousSessionAddress = a; return *this; }

// Once LogMaxParameters are present, further parameters are dropped without notice. Each accepted
// one adds its value width to logDotSize, which starts at LogCommonDataSize. After parametersCount
// or logDotSize has been called, that field stops following.
HeaderBuilder &HeaderBuilder::parameter(const QByteArray &name, int typeCode, int exponent)
{
    if (m_parameters >= LogMaxParameters)
        return *this;
    ParametersDesc &d = m_header.parametersDesc;
    d.descriptor[m_parameters] = descriptor(typeCode, exponent);
    copyText(d.name[m_parameters], LogParameterNameSize, name);
    ++m_parameters;
    if (!m_countSet)
        d.parametersCount = uint8_t(m_parameters);
    if (!m_sizeSet)
        d.logDotSize = uint8_t(d.logDotSize + logValueWidth(descriptor(typeCode, exponent)));
    return *this;
}

HeaderBuilder &HeaderBuilder::parametersCount(uint8_t n)
{
    m_header.parametersDesc.parametersCount = n;
    m_countSet = true;
    return *this;
}

HeaderBuilder &HeaderBuilder::logDotSize(uint8_t size)
{
    m_header.parametersDesc.logDotSize = size;
    m_sizeSet = true;
    return *this;
}

HeaderBuilder &HeaderBuilder::descriptionVersion(uint8_t v) { m_header.parametersDesc.version = v; return *this; }

HeaderBuilder &HeaderBuilder::dateTime(const QDate &date, const QTime &time)
{
    m_header.date = bcdDate(date.year(), date.month(), date.day());
    m_header.time = bcdTime(time.hour(), time.minute(), time.second());
    return *this;
}

HeaderBuilder &HeaderBuilder::rawDateTime(uint32_t dateWord, uint32_t timeWord)
{
    m_header.date = dateWord;
    m_header.time = timeWord;
    return *this;
}

HeaderBuilder &HeaderBuilder::position(float latitude, float longitude)
{
    m_header.latitude = latitude;
    m_header.longitude = longitude;
    return *this;
}

HeaderBuilder &HeaderBuilder::versions(uint16_t hw, uint16_t fw, uint16_t bl, uint16_t esc)
{
    m_header.hwVersion = hw;
    m_header.fwVersion = fw;
    m_header.blVersion = bl;
    m_header.escVersion = esc;
    return *this;
}

HeaderBuilder &HeaderBuilder::user(const QByteArray &name) { copyText(m_header.userName, name); return *this; }

HeaderBuilder &HeaderBuilder::registration(const QByteArray &country, uint16_t number)
{
    copyText(m_header.country, country);
    m_header.regNum = number;
    return *this;
}

HeaderBuilder &HeaderBuilder::energyRefJ(uint32_t joules) { m_header.energyRefJ = joules; return *this; }

HeaderBuilder &HeaderBuilder::settingsSet(const QByteArray &name, uint8_t number)
{
    copyText(m_header.settSetName, name);
    m_header.settingsSet = number;
    return *this;
}

HeaderBuilder &HeaderBuilder::motorPoles(uint8_t poles) { m_header.motorPoles = poles; return *this; }
HeaderBuilder &HeaderBuilder::loggerFreqHz(uint8_t hz) { m_header.loggerFreqHz = hz; return *this; }

HeaderBuilder &HeaderBuilder::names(const QByteArray &model, const QByteArray &motor, const QByteArray &esc)
{
    copyText(m_header.modelName, model);
    copyText(m_header.motorName, motor);
    copyText(m_header.escName, esc);
    return *this;
}

// Offsets outside the header are ignored. The byte goes straight into the struct, so a later
// setter touching the same field overwrites it.
HeaderBuilder &HeaderBuilder::setByte(int offset, uint8_t value)
{
    if (offset >= 0 && offset < LogHeaderSize)
        reinterpret_cast<uint8_t *>(&m_header)[offset] = value;
    return *this;
}

// The time is copied as its in-memory bytes, so in host byte order. For example, 4 + 1 + 4 + 1 =
// 10 bytes with a dotSize of 12 gains two zeros; values longer than dotSize are not trimmed.
QByteArray sample(uint32_t timeMs, uint8_t sessionNumber, const QList<RawValue> &values, int dotSize)
{
    QByteArray out(reinterpret_cast<const char *>(&timeMs), 4);
    out.append(char(sessionNumber));
    for (const RawValue &v : values)
        std::visit([&out](auto raw) { out.append(reinterpret_cast<const char *>(&raw), sizeof raw); }, v);
    if (dotSize > out.size())
        out.append(QByteArray(dotSize - out.size(), '\0'));
    return out;
}

QByteArray sample(uint32_t timeMs, uint8_t sessionNumber, std::initializer_list<RawValue> values, int dotSize)
{
    return sample(timeMs, sessionNumber, QList<RawValue>(values), dotSize);
}

// With no sizes the whole stream is one packet. A 10-byte stream cut by {4, 3} gives 4, 3, then 3
// bytes: the cycle restarts at 4 with only 3 bytes left. Negative sizes count as 0.
QList<QByteArray> splitBySizes(const QByteArray &stream, const QList<int> &sizes)
{
    QList<QByteArray> packets;
    if (sizes.isEmpty())
        return {stream};
    qsizetype pos = 0;
    for (int i = 0; pos < stream.size(); i = (i + 1) % sizes.size()) {
        const int size = std::max(0, sizes.at(i));
        packets.append(stream.mid(pos, size));
        pos += size;
        // A zero size leaves pos where it is. If every size is zero or negative the loop could
        // never advance, so it stops after one empty packet.
        if (size == 0 && std::all_of(sizes.begin(), sizes.end(), [](int s) { return s <= 0; }))
            break;
    }
    return packets;
}

// A 1536-byte header at 244 bytes per packet gives six full packets and one of 72. Ten samples at
// four per packet give packets of 4, 4 and 2 samples.
QList<QByteArray> devicePackets(const QByteArray &header, const QList<QByteArray> &samples,
                                int headerPacketSize, int samplesPerPacket)
{
    QList<QByteArray> packets;
    for (qsizetype pos = 0; pos < header.size(); pos += headerPacketSize)
        packets.append(header.mid(pos, headerPacketSize));
    for (qsizetype i = 0; i < samples.size(); i += samplesPerPacket) {
        QByteArray packet;
        for (qsizetype k = i; k < std::min<qsizetype>(samples.size(), i + samplesPerPacket); ++k)
            packet += samples.at(k);
        packets.append(packet);
    }
    return packets;
}

LogSession parse(uint64_t fullSize, const QList<QByteArray> &packets)
{
    LogSession session;
    // The size is set before any data, just as the start status precedes the stream.
    session.setFullSessionSize(fullSize);
    for (const QByteArray &p : packets)
        session.addData(p);
    return session;
}

} // namespace LogTest
