#pragma once

#include "logs/logsession.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QTime>

#include <cstdint>
#include <initializer_list>
#include <variant>

// Test-side builders for race logs as the device streams them: the 1536-byte header,
// raw samples and the split of a stream into notification packets.
namespace LogTest {

// Packed-BCD words as the device stores them (byte 0 unused).
uint32_t bcdDate(int year, int month, int day); // year 2000..2099
uint32_t bcdTime(int hours, int minutes, int seconds);

uint8_t descriptor(int typeCode, int exponent = 5);

class HeaderBuilder
{
public:
    HeaderBuilder(); // session 1, no parameters, logDotSize 5, everything else zero

    HeaderBuilder &sessionNumber(uint32_t n);
    HeaderBuilder &dotsCount(uint32_t n);
    HeaderBuilder &headerWord(uint32_t w);
    HeaderBuilder &previousSessionAddress(uint32_t a);
    // Appends a parameter; parametersCount and logDotSize follow unless set explicitly.
    HeaderBuilder &parameter(const QByteArray &name, int typeCode, int exponent = 5);
    HeaderBuilder &parametersCount(uint8_t n);  // overrides the running count
    HeaderBuilder &logDotSize(uint8_t size);    // overrides the computed size
    HeaderBuilder &descriptionVersion(uint8_t v);
    HeaderBuilder &dateTime(const QDate &date, const QTime &time);
    HeaderBuilder &rawDateTime(uint32_t dateWord, uint32_t timeWord);
    HeaderBuilder &position(float latitude, float longitude);
    HeaderBuilder &versions(uint16_t hw, uint16_t fw, uint16_t bl, uint16_t esc);
    HeaderBuilder &user(const QByteArray &name);
    HeaderBuilder &registration(const QByteArray &country, uint16_t number);
    HeaderBuilder &energyRefJ(uint32_t joules);
    HeaderBuilder &settingsSet(const QByteArray &name, uint8_t number);
    HeaderBuilder &motorPoles(uint8_t poles);
    HeaderBuilder &loggerFreqHz(uint8_t hz);
    HeaderBuilder &names(const QByteArray &model, const QByteArray &motor, const QByteArray &esc);
    // Raw access for cases the setters do not cover (reserved bytes, odd counts).
    HeaderBuilder &setByte(int offset, uint8_t value);

    LogHeader build() const { return m_header; }
    QByteArray bytes() const { return m_header.toBytes(); }
    int dotSize() const { return m_header.parametersDesc.logDotSize; }

private:
    LogHeader m_header;
    int m_parameters = 0;
    bool m_countSet = false;
    bool m_sizeSet = false;
};

// A raw value as it travels on the stream; its C++ type fixes its width.
using RawValue = std::variant<float, uint64_t, int64_t, uint32_t, int32_t, uint16_t, int16_t,
                              uint8_t>;

// One sample: time_ms, session byte, the raw values packed, then zero padding up to
// dotSize (no padding when dotSize is 0 or already reached).
QByteArray sample(uint32_t timeMs, uint8_t sessionNumber, std::initializer_list<RawValue> values,
                  int dotSize = 0);
QByteArray sample(uint32_t timeMs, uint8_t sessionNumber, const QList<RawValue> &values,
                  int dotSize = 0);

// Cuts a stream into packets of the given sizes, cycling through them until the
// stream is used up (the last packet may be shorter). A size of 0 yields an empty packet.
QList<QByteArray> splitBySizes(const QByteArray &stream, const QList<int> &sizes);

// The device's framing: the header in packets of headerPacketSize bytes, then the
// samples, samplesPerPacket whole samples per packet.
QList<QByteArray> devicePackets(const QByteArray &header, const QList<QByteArray> &samples,
                                int headerPacketSize = 244, int samplesPerPacket = 4);

// Feeds the packets into a fresh session whose start status reported fullSize.
LogSession parse(uint64_t fullSize, const QList<QByteArray> &packets);

} // namespace LogTest
