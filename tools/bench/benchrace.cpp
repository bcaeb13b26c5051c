/*
 * Builds the synthetic races the benchmarks stream. benchHeader fills the header fields every
 * benchmark race shares. makeBenchRace adds 32 parameter descriptors of mixed types and packs
 * every sample into one byte array, in the order the parameters are described, taking the sample
 * size from the descriptors. The array holds only samples, so callers serialize the header
 * themselves.
 */
#include "benchrace.h"

#include <cstdio>
#include <cstring>

namespace {

// Appends the value's bytes in the machine's own byte order, with no padding between values.
template <typename T>
void put(QByteArray &out, T value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

} // namespace

LogHeader benchHeader(uint32_t session, int seconds, int hz)
{
    LogHeader h;
    h.sessionNumber = session;
    h.dotsCount = uint32_t(seconds * hz);
    h.date = 0x17052400;
    h.time = 0x10153000;
    h.loggerFreqHz = uint8_t(hz);
    std::memcpy(h.userName, "Bench", 5);
    std::memcpy(h.country, "RU", 2);
    h.regNum = 42;
    return h;
}

BenchRace makeBenchRace(int seconds, int hz)
{
    BenchRace race;
    race.header = benchHeader(12, seconds, hz);
    LogHeader &h = race.header;
    ParametersDesc &d = h.parametersDesc;
    // 16 floats, 8 u16, 4 i16, then one each of u8, wrapped u8, char and i32.
    const LogValueType types[] = {LogTypeFloat, LogTypeFloat, LogTypeFloat, LogTypeFloat, LogTypeFloat, LogTypeFloat,
                                  LogTypeFloat, LogTypeFloat, LogTypeFloat, LogTypeFloat, LogTypeFloat, LogTypeFloat,
                                  LogTypeFloat, LogTypeFloat, LogTypeFloat, LogTypeFloat, LogTypeU16,   LogTypeU16,
                                  LogTypeU16,   LogTypeU16,   LogTypeU16,   LogTypeU16,   LogTypeU16,   LogTypeU16,
                                  LogTypeI16,   LogTypeI16,   LogTypeI16,   LogTypeI16,   LogTypeU8,    LogTypeU8Wrapped,
                                  LogTypeChar,  LogTypeI32};
    // Sample size is the common part plus each parameter's width. The loop below writes 4+1 bytes,
    // then 16×4, 8×2 and 4×2, three single bytes and a final 4, which add up to 100.
    int dotSize = LogCommonDataSize;
    for (int i = 0; i < LogMaxParameters; ++i) {
        d.descriptor[i] = logDescriptor(types[i], unsigned(3 + i % 4));
        std::snprintf(d.name[i], LogParameterNameSize, "Param %d", i);
        dotSize += logValueWidth(d.descriptor[i]);
    }
    d.parametersCount = LogMaxParameters;
    d.logDotSize = uint8_t(dotSize);
    race.dotSize = dotSize;
    race.dots = qint64(seconds) * hz;

    // Reserving the full size up front lets the array grow to the whole race without reallocating.
    race.samples.reserve(qsizetype(race.dots * dotSize));
    for (qint64 i = 0; i < race.dots; ++i) {
        put(race.samples, uint32_t(i * 1000 / hz));
        put(race.samples, uint8_t(12));
        for (int p = 0; p < 16; ++p)
            put(race.samples, float(i % 1000) * 0.25f + float(p));
        for (int p = 0; p < 8; ++p)
            put(race.samples, uint16_t(i + p));
        for (int p = 0; p < 4; ++p)
            put(race.samples, int16_t(-i + p));
        put(race.samples, uint8_t(i));
        put(race.samples, uint8_t(i * 3));
        put(race.samples, uint8_t('A' + i % 26));
        put(race.samples, int32_t(i * 7));
    }
    return race;
}
