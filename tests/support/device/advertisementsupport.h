#pragma once

// The device's side of the advertisement: builds the manufacturer data a limiter or logger
// sends, so a test can hand the receiver the bytes a real device would.

#include "device/advertisement.h"

#include <QByteArray>

#include <cstdint>

class LimiterDevice;

namespace AdvertisementSupport {

// The inverse of Advertisement::unscramble: the receiver's unscrambling solved from byte 11
// down. The decoder's known-answer tests pin the receiver itself.
QByteArray scrambled(const Advertisement::Payload &plain);
// The same for a plain payload held as bytes; it must be exactly PayloadSize long.
QByteArray scrambled(const QByteArray &plain);

// A plain status packet with these version words; every other byte zero.
Advertisement::Payload statusPacket(uint16_t hardwareWord, uint16_t firmwareWord = 0);
// A plain energy packet with this reference energy; every other byte zero.
Advertisement::Payload energyPacket(float energyRefWh);

// Lets the device decode one advertised packet, keeping its address and name.
void advertise(LimiterDevice &device, const Advertisement::Payload &plain);

} // namespace AdvertisementSupport
