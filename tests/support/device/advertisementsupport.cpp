/*
 * Builds the manufacturer data a device would advertise, for tests. statusPacket and energyPacket
 * fill a plain payload field by field. scrambled turns a plain payload into the bytes that
 * Advertisement's receiver unscrambles. advertise stores those bytes in the device's info and asks
 * the device to parse them.
 */
#include "advertisementsupport.h"

#include "device/limiterdevice.h"

#include <QBluetoothDeviceInfo>
#include <QtGlobal>

#include <cstring>

namespace AdvertisementSupport {

QByteArray scrambled(const Advertisement::Payload &plain)
{
    // Byte 0 stays plain and selects the key from the table, so the receiver can look up the same
    // key before unscrambling the rest.
    const uint8_t k = Advertisement::AdvertisementKeyTable[plain[0]];
    Advertisement::Payload b{};
    b[0] = plain[0];
    b[11] = plain[11] ^ k;
    b[10] = plain[10] ^ k;
    b[9] = plain[9] ^ b[11] ^ k;
    // The loop runs from j = 8 down to 1 because each b[j] depends on b[j + 2] and on b[j + 3] to
    // b[11], which must already be scrambled.
    for (int j = 8; j >= 1; --j) {
        uint8_t s = k;
        for (int m = j + 3; m <= 11; ++m)
            s ^= b[m];
        b[j] = plain[j] ^ b[j + 2] ^ s;
    }
    return QByteArray(reinterpret_cast<const char *>(b.data()), Advertisement::PayloadSize);
}

QByteArray scrambled(const QByteArray &plain)
{
    // qFatal stops the test on a wrong length instead of copying past either buffer.
    if (plain.size() != Advertisement::PayloadSize)
        qFatal("a plain advertisement payload has %d bytes, not %d", int(plain.size()), Advertisement::PayloadSize);
    Advertisement::Payload p;
    std::memcpy(p.data(), plain.constData(), p.size());
    return scrambled(p);
}

Advertisement::Payload statusPacket(uint16_t hardwareWord, uint16_t firmwareWord)
{
    Advertisement::Payload p{};
    p[0] = Advertisement::LimiterStatus;
    // Version words are stored low byte first: a hardwareWord of 0x0102 gives p[1] = 0x02 and p[2]
    // = 0x01.
    p[1] = uint8_t(hardwareWord & 0xFF);
    p[2] = uint8_t(hardwareWord >> 8);
    p[3] = uint8_t(firmwareWord & 0xFF);
    p[4] = uint8_t(firmwareWord >> 8);
    return p;
}

Advertisement::Payload energyPacket(float energyRefWh)
{
    Advertisement::Payload p{};
    p[0] = Advertisement::LimiterEnergy;
    std::memcpy(p.data() + 5, &energyRefWh, sizeof energyRefWh);
    return p;
}

void advertise(LimiterDevice &device, const Advertisement::Payload &plain)
{
    // The device info is copied and only the manufacturer data is replaced, so the device keeps
    // its address and name.
    QBluetoothDeviceInfo info = device.deviceInfo();
    info.setManufacturerData(Advertisement::CompanyId, scrambled(plain));
    device.setDeviceInfo(info);
    device.parseAdvertisement();
}

} // namespace AdvertisementSupport
