#pragma once

// The 12-byte manufacturer payload that limiters and FSR loggers advertise.

#include <array>
#include <cstdint>

namespace Advertisement {

inline constexpr uint16_t CompanyId = 0x0059;
inline constexpr int PayloadSize = 12;

// Byte 0 of the payload, never scrambled. 0-7 come from limiters, 8-14 from FSR loggers.
enum PacketType : uint8_t {
    LimiterRegistration = 0,
    LimiterStatus = 1,
    LimiterEnergy = 2,
    LimiterElectrical = 3,
    LimiterConsumption = 4,
    LimiterNamePart1 = 5,
    LimiterNamePart2 = 6,
    LimiterNamePart3 = 7,
    FsrRegistration = 8,
    FsrStatus = 9,
    FsrSpeed = 10,
    FsrRpm = 11,
    FsrNamePart1 = 12,
    FsrNamePart2 = 13,
    FsrNamePart3 = 14,
};
inline constexpr uint8_t LastPacketType = FsrNamePart3;

using Payload = std::array<uint8_t, PayloadSize>;

// One key byte per packet type; the device firmware scrambles with the same bytes.
inline constexpr std::array<uint8_t, LastPacketType + 1> AdvertisementKeyTable = {
    0x3C, 0xA7, 0x5E, 0x91, 0x2B, 0xD4, 0x68, 0xF3, 0x0A, 0xC5, 0x7D, 0xE2, 0x46, 0xB9, 0x1F};

// Unscrambles bytes 1-11 with the key of the packet type in byte 0. A payload
// with an unknown packet type comes back unchanged.
Payload unscramble(const Payload &received);

} // namespace Advertisement
