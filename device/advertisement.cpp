/*
 * Reverses the scrambling of bytes 1-11 with XOR alone, using the type's key and later received
 * bytes. Bytes 10 and 11 need only the key, byte 9 also needs b[11], and bytes 1-8 need a suffix
 * value from s. Byte 0 passes through unchanged.
 */
#include "advertisement.h"

namespace Advertisement {

Payload unscramble(const Payload &received)
{
    const uint8_t type = received[0];
    if (type > LastPacketType)
        return received;

    const uint8_t k = AdvertisementKeyTable[type];
    const auto &b = received;

    // s[m] = k ^ b[m] ^ b[m+1] ^ ... ^ b[11], for m = 4..11
    std::array<uint8_t, PayloadSize + 1> s{};
    s[PayloadSize] = k;
    for (int m = PayloadSize - 1; m >= 4; --m)
        s[m] = uint8_t(s[m + 1] ^ b[m]);

    Payload o{};
    o[0] = type;
    o[11] = uint8_t(b[11] ^ k);
    o[10] = uint8_t(b[10] ^ k);
    o[9] = uint8_t(b[9] ^ b[11] ^ k);
    for (int j = 1; j <= 8; ++j)
        o[j] = uint8_t(b[j] ^ b[j + 2] ^ s[j + 3]);
    return o;
}

} // namespace Advertisement
