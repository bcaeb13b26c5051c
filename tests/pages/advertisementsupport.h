#pragma once

// Advertised values for page tests: the device's side of the payload scrambling, so a
// test can hand a LimiterDevice the advertisement a real device would send.

#include "device/advertisement.h"
#include "device/limiterdevice.h"

#include <QByteArray>

#include <cstring>

namespace AdvertisementSupport {

// The receiver's unscrambling solved from byte 11 down.
inline QByteArray scrambled(const Advertisement::Payload &plain)
{
    const uint8_t k = Advertisement::AdvertisementKeyTable[plain[0]];
    Advertisement::Payload b{};
    b[0] = plain[0];
    b[11] = plain[11] ^ k;
    b[10] = plain[10] ^ k;
    b[9] = plain[9] ^ b[11] ^ k;
    for (int j = 8; j >= 1; --j) {
        uint8_t s = k;
        for (int m = j + 3; m <= 11; ++m)
            s ^= b[m];
        b[j] = plain[j] ^ b[j + 2] ^ s;
    }
    return QByteArray(reinterpret_cast<const char *>(b.data()), 12);
}

// Lets the device decode one advertised packet.
inline void advertise(LimiterDevice &device, const Advertisement::Payload &plain)
{
    QBluetoothDeviceInfo info = device.deviceInfo();
    info.setManufacturerData(Advertisement::CompanyId, scrambled(plain));
    device.setDeviceInfo(info);
    device.parseAdvertisement();
}

inline Advertisement::Payload statusPacket(uint16_t hardwareWord)
{
    Advertisement::Payload p{};
    p[0] = Advertisement::LimiterStatus;
    p[1] = uint8_t(hardwareWord & 0xFF);
    p[2] = uint8_t(hardwareWord >> 8);
    return p;
}

inline Advertisement::Payload energyPacket(float energyRefWh)
{
    Advertisement::Payload p{};
    p[0] = Advertisement::LimiterEnergy;
    std::memcpy(p.data() + 5, &energyRefWh, 4);
    return p;
}

} // namespace AdvertisementSupport
