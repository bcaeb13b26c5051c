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

// Bits of the status byte (byte 11 of LimiterStatus).
namespace StatusBit {
inline constexpr uint8_t RaceRunning = 0x01;
inline constexpr uint8_t Error = 0x02; // with RaceRunning: the limit is reached
inline constexpr uint8_t StartOvervoltage = 0x04;
inline constexpr uint8_t EndUndervoltage = 0x08;
inline constexpr uint8_t EscSignalWireWrong = 0x40;
inline constexpr uint8_t RedWireBroken = 0x80;
} // namespace StatusBit

// Bits 4-5 of the status byte.
inline constexpr int AecStateShift = 4;
inline constexpr uint8_t AecStateMask = 0x03; // after the shift
enum AecState : uint8_t { AecNotSupported = 0, AecDisabled = 1, AecEnabled = 2, AecActive = 3 };

// Bits of the self-test byte (byte 5 of LimiterStatus and FsrStatus); the others mean
// nothing and are dropped.
namespace SelfTestBit {
inline constexpr uint8_t CalibrationError = 0x01;
inline constexpr uint8_t VoltageReverse = 0x04;
inline constexpr uint8_t CurrentReverse = 0x08;
inline constexpr uint8_t SelfTestError = 0x10;
inline constexpr uint8_t Known = CalibrationError | VoltageReverse | CurrentReverse | SelfTestError;
} // namespace SelfTestBit

// Unscrambles bytes 1-11 with the key of the packet type in byte 0. A payload
// with an unknown packet type comes back unchanged.
Payload unscramble(const Payload &received);

} // namespace Advertisement
