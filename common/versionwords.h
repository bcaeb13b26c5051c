#pragma once

#include <QVersionNumber>

#include <cstdint>

// The device reports each version as a 16-bit word; the advertisement, the device
// information and the log header all use the same two readings.

// Hardware: major = high byte, minor = bits 4-7, patch = bits 0-3.
inline QVersionNumber hwVersionNumber(uint16_t word)
{
    return QVersionNumber(word >> 8, (word >> 4) & 0x0F, word & 0x0F);
}

// Firmware, bootloader and ESC firmware: major = high byte, minor = low byte.
inline QVersionNumber swVersionNumber(uint16_t word)
{
    return QVersionNumber(word >> 8, word & 0xFF);
}
