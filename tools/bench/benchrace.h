#pragma once

#include "logs/logsession.h"

#include <QByteArray>

// The race both benchmarks stream: 32 parameters (16 f32, 8 u16, 4 i16, 2 u8, 1 char,
// 1 i32), 100-byte samples, session 12, Bench [RU-42], 17.05.2024 10:15:30.
struct BenchRace
{
    LogHeader header;
    int dotSize = 0;
    qint64 dots = 0;
    QByteArray samples; // every sample, packed as the device sends them
};

// The header fields every benchmark race shares: Bench [RU-42], 17.05.2024 10:15:30.
LogHeader benchHeader(uint32_t session, int seconds, int hz);

BenchRace makeBenchRace(int seconds, int hz);
