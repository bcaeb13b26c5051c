// Decoding of the advertised manufacturer payload by LimiterDevice.

#include "device/advertisement.h"
#include "device/limiterdevice.h"
#include "tests/support/device/advertisementsupport.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

using Advertisement::Payload;
using AdvertisementSupport::scrambled;

namespace {

// Copies exactly twelve bytes into an Advertisement::Payload. The assert stops a test row of the
// wrong length in debug builds before the copy runs.
Payload toPayload(const QByteArray &bytes)
{
    Q_ASSERT(bytes.size() == 12);
    Payload p;
    std::memcpy(p.data(), bytes.constData(), 12);
    return p;
}

// Inverse of toPayload, so the result of Advertisement::unscramble can be compared as a QByteArray
// or as hex text.
QByteArray toBytes(const Payload &p)
{
    return QByteArray(reinterpret_cast<const char *>(p.data()), 12);
}

// Returns the raw object bytes of value in host byte order. Rows build packet bodies by joining
// these: le<uint16_t>(0xBEEF) gives two bytes and le<float> gives four.
template<typename T>
QByteArray le(T value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof(T));
}

// A plain payload: type byte, then the given body bytes, filled up with 0xA5
// (never zero, so a field read from the wrong place shows).
QByteArray plainPacket(uint8_t type, const QByteArray &body, int at = 1)
{
    QByteArray p(12, char(0xA5));
    p[0] = char(type);
    // With the default at = 1 the body starts right after the type byte. Registration rows pass 5,
    // so the four country bytes land at offsets 5 to 8 and the number at 9 and 10.
    p.replace(at, body.size(), body);
    return p;
}

// Builds a Low Energy device info with the fixed address and name that construction() reads back.
// It adds one manufacturer-data entry for each (company, bytes) pair, in list order.
QBluetoothDeviceInfo infoWith(const QList<QPair<quint16, QByteArray>> &companies)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(QStringLiteral("C1:10:00:00:00:2A")), QStringLiteral("VyrTest"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    for (const auto &[id, data] : companies)
        info.setManufacturerData(id, data);
    return info;
}

// Hands bytes to the device exactly as given, with no scrambling. Tests call it directly for
// unknown types, and feed calls it for scrambled plain packets.
void feedRaw(LimiterDevice &device, const QByteArray &received, quint16 company = Advertisement::CompanyId)
{
    // setDeviceInfo alone does not decode (construction() checks this), so parseAdvertisement must
    // follow it.
    device.setDeviceInfo(infoWith({{company, received}}));
    device.parseAdvertisement();
}

// Scrambles a plain packet first. Field tests can then state plain layouts while the device sees
// bytes as they arrive over the air.
void feed(LimiterDevice &device, const QByteArray &plain)
{
    feedRaw(device, scrambled(plain));
}

// Cuts part 0, 1 or 2 of a 32-byte name: 11 bytes from 0, 11 from 11 and 10 from 22, which adds up
// to 32. Each part is placed at offset 1, so part 2 leaves byte 11 as 0xA5 filler, and the decoder
// must not add it to the name.
QByteArray namePart(uint8_t type, const QByteArray &name32, int part)
{
    const int from[] = {0, 11, 22};
    const int len[] = {11, 11, 10};
    return plainPacket(type, name32.mid(from[part], len[part]));
}

// Truncates or zero-pads text to width bytes. A 33-byte text at width 32 loses its last byte and
// ends with no terminator.
QByteArray padded(const QByteArray &text, int width)
{
    QByteArray out = text.left(width);
    out.append(QByteArray(width - out.size(), '\0'));
    return out;
}

// Maps a row's field name to the matching getter, so one data-driven test covers every packet
// type. The QVariant type must match the row's expected value: limitSet is widened to int,
// versions become strings and version bits stay quint64.
QVariant field(const LimiterDevice &d, const QString &name)
{
    if (name == "regNumText") return d.regNumText();
    if (name == "hardwareVersion") return d.hardwareVersion().toString();
    if (name == "firmwareVersion") return d.firmwareVersion().toString();
    if (name == "versionBits") return QVariant::fromValue(d.advertisedVersionBits());
    if (name == "batteryPercent") return d.batteryPercent();
    if (name == "limitSet") return int(d.limitSet());
    if (name == "isRunning") return d.isRunning();
    if (name == "hasError") return d.hasError();
    if (name == "energyWh") return d.energyWh();
    if (name == "energyRefWh") return d.energyRefWh();
    if (name == "voltage") return d.voltage();
    if (name == "currentAvg") return d.currentAvg();
    if (name == "capacity") return d.capacity();
    if (name == "energyConsumption") return d.energyConsumption();
    if (name == "maxSpeed") return d.maxSpeed();
    if (name == "avgSpeed") return d.avgSpeed();
    if (name == "maxRpm") return d.maxRpm();
    if (name == "avgRpm") return d.avgRpm();
    if (name == "temperature") return d.temperature();
    if (name == "satellites") return d.satellites();
    if (name == "selfTestText") return d.selfTestText();
    if (name == "stateText") return d.stateText();
    // An unknown name aborts the run, so a misspelt row cannot pass silently.
    qFatal("unknown field %s", qPrintable(name));
}

} // namespace

// Each private slot is one test; a slot with a _data twin runs once for each row that twin adds.
class tst_Advertisement : public QObject
{
    Q_OBJECT

private slots:
    void unscrambleKnownAnswers_data();
    void unscrambleKnownAnswers();
    void unknownPacketTypeIsNotUnscrambled();

    void packetFields_data();
    void packetFields();
    void absentFieldsKeepTheirValues();
    void unknownPacketTypeChangesNothing_data();
    void unknownPacketTypeChangesNothing();
    void shortOrMissingPayloadChangesNothing_data();
    void shortOrMissingPayloadChangesNothing();
    void decodesCompany0059AmongOthers();
    void batteryFromTheAirIsBounded_data();
    void batteryFromTheAirIsBounded();

    void nameAssembly_data();
    void nameAssembly();
    void nameCollectionStartsOverAfterAssembly();

    void selfTestText_data();
    void selfTestText();
    void checkAndStateTexts_data();
    void checkAndStateTexts();
    void limitSetText_data();
    void limitSetText();
    void regNumText_data();
    void regNumText();
    void versions_data();
    void versions();

    void construction();
};

// Each row pairs bytes as received with the plain bytes they must unscramble to; the type byte is
// the same on both sides in every row.
void tst_Advertisement::unscrambleKnownAnswers_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QByteArray>("expected");

    // Worked by hand from the rule: a zero body gives the key in every byte,
    // and one set bit spreads through S and the b(j+2) term as the rule says.
    QTest::newRow("type 0 zero body") << QByteArray::fromHex("000000000000000000000000")
                                      << QByteArray::fromHex("003c3c3c3c3c3c3c3c3c3c3c");
    QTest::newRow("type 14 zero body") << QByteArray::fromHex("0e0000000000000000000000")
                                       << QByteArray::fromHex("0e1f1f1f1f1f1f1f1f1f1f1f");
    // k = 0xA7; b11 = 01: S(m) = a6 everywhere, o10 = k.
    QTest::newRow("type 1 b11") << QByteArray::fromHex("010000000000000000000001")
                                << QByteArray::fromHex("01a6a6a6a6a6a6a6a6a6a7a6");
    // b1 = 01 only touches o1.
    QTest::newRow("type 1 b1") << QByteArray::fromHex("010100000000000000000000")
                               << QByteArray::fromHex("01a6a7a7a7a7a7a7a7a7a7a7");
    // k = 0x5E; b5 = 80: o1 and o2 through S(4), S(5); o3 through b(5); o5 itself.
    QTest::newRow("type 2 b5") << QByteArray::fromHex("020000000080000000000000")
                               << QByteArray::fromHex("02dedede5ede5e5e5e5e5e5e");
    // Produced by the simulator's device model (written independently).
    QTest::newRow("simulator type 1") << QByteArray::fromHex("01933aba94315d1a2652adb7")
                                      << QByteArray::fromHex("010211051ae294f59b420a10");
    QTest::newRow("simulator type 5") << QByteArray::fromHex("05a2cc45868d65c9b56bd4d4")
                                      << QByteArray::fromHex("054a616e204e6f76616b0000");
    QTest::newRow("simulator type 3") << QByteArray::fromHex("037fe8933f94ea7e94ea9693")
                                      << QByteArray::fromHex("03393d794100000000e80702");
}

void tst_Advertisement::unscrambleKnownAnswers()
{
    QFETCH(QByteArray, received);
    QFETCH(QByteArray, expected);
    // Compares hex text, so a mismatch prints readable bytes.
    QCOMPARE(toBytes(Advertisement::unscramble(toPayload(received))).toHex(), expected.toHex());
    // And the tests' encoder agrees, so the field tests below feed real device bytes.
    QCOMPARE(scrambled(expected).toHex(), received.toHex());
}

// Types the decoder does not know, including ones with the top bit set, must pass through
// unscramble byte for byte.
void tst_Advertisement::unknownPacketTypeIsNotUnscrambled()
{
    for (int type : {15, 16, 0x7F, 0x80, 0xFF}) {
        QByteArray bytes = QByteArray::fromHex("00112233445566778899aabb");
        bytes[0] = char(type);
        QCOMPARE(toBytes(Advertisement::unscramble(toPayload(bytes))), bytes);
    }
}

// Each row gives a plain packet, one field name and its expected value. Several rows share one
// packet so that every field it carries is checked.
void tst_Advertisement::packetFields_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    // 0xBEEF is 48879. The text is the letters before the first zero byte, a dash, then the number
    // in decimal.
    const QByteArray reg = QByteArray("GER\0", 4) + le<uint16_t>(0xBEEF);
    QTest::newRow("0 registration") << plainPacket(0, reg, 5) << "regNumText" << QVariant("GER-48879");
    QTest::newRow("8 registration") << plainPacket(8, QByteArray("CZ\0\0", 4) + le<uint16_t>(1), 5)
                                    << "regNumText" << QVariant("CZ-1");

    // Type 1 layout from offset 1: hardware word, firmware word, self-test flags, battery float,
    // limit set, status byte.
    const QByteArray status = le<uint16_t>(0x1102) + le<uint16_t>(0x1A05) + QByteArray(1, char(0xFF))
                              + le<float>(87.9f) + QByteArray(1, char(9)) + QByteArray(1, char(0x03));
    // Hardware word 0x1102 gives 17.0.2: the high byte 0x11 is 17, and the low byte's nibbles give
    // 0 and 2.
    QTest::newRow("1 hardware") << plainPacket(1, status) << "hardwareVersion" << QVariant("17.0.2");
    // Firmware 0x1A05 gives 26.5. Version bits hold the hardware word in bits 0 to 15, the
    // firmware word in 16 to 31 and the masked flags above them; 0xFF masked to 0x1D makes
    // 0x1D1A051102.
    QTest::newRow("1 firmware") << plainPacket(1, status) << "firmwareVersion" << QVariant("26.5");
    // Self-test keeps bits 0, 2, 3, 4 only.
    QTest::newRow("1 self-test mask") << plainPacket(1, status) << "versionBits"
                                      << QVariant::fromValue(quint64(0x1D1A051102));
    // 87.9 truncates to 87; it is not rounded to 88.
    QTest::newRow("1 battery") << plainPacket(1, status) << "batteryPercent" << QVariant(87);
    QTest::newRow("1 limit set") << plainPacket(1, status) << "limitSet" << QVariant(9);
    QTest::newRow("1 running") << plainPacket(1, status) << "isRunning" << QVariant(true);
    QTest::newRow("1 error") << plainPacket(1, status) << "hasError" << QVariant(true);
    // Status 0x03 sets both running and error, and its state text is Limited, the same as the 0x23
    // row of checkAndStateTexts.
    QTest::newRow("1 state") << plainPacket(1, status) << "stateText" << QVariant("Limited");

    // Type 9 carries the two version words and a flags byte at offsets 1 to 5, like type 1. 0xE2
    // has none of bits 0, 2, 3 and 4 set, so the version bits above the two words come out zero.
    const QByteArray fsrStatus = le<uint16_t>(0x0312) + le<uint16_t>(0x0312) + QByteArray(1, char(0xE2))
                                 + le<uint16_t>(0x0405);
    QTest::newRow("9 hardware") << plainPacket(9, fsrStatus) << "hardwareVersion" << QVariant("3.1.2");
    QTest::newRow("9 firmware") << plainPacket(9, fsrStatus) << "firmwareVersion" << QVariant("3.18");
    QTest::newRow("9 junk self-test bits") << plainPacket(9, fsrStatus) << "versionBits"
                                           << QVariant::fromValue(quint64(0x0003120312));

    // Type 2 has the energy float at offset 1 and the reference float at offset 5; the negative
    // reference must come through unchanged.
    const QByteArray energy = le<float>(12.5f) + le<float>(-21.25f) + le<uint16_t>(0x0301);
    QTest::newRow("2 energy") << plainPacket(2, energy) << "energyWh" << QVariant(12.5f);
    QTest::newRow("2 energy reference") << plainPacket(2, energy) << "energyRefWh" << QVariant(-21.25f);

    // Type 3 has voltage and average current floats, then the calibration year as a u16 at offset
    // 9 and the month byte at 11, shown as MM.YYYY.
    const QByteArray electrical = le<float>(15.75f) + le<float>(33.5f) + le<uint16_t>(2024) + QByteArray(1, char(3));
    QTest::newRow("3 voltage") << plainPacket(3, electrical) << "voltage" << QVariant(15.75f);
    QTest::newRow("3 current") << plainPacket(3, electrical) << "currentAvg" << QVariant(33.5f);
    QTest::newRow("3 calibration") << plainPacket(3, electrical) << "selfTestText" << QVariant("Calibrated: 03.2024");

    // Type 4 has capacity and consumption floats at offsets 1 and 5.
    const QByteArray consumption = le<float>(1234.5f) + le<float>(7.25f);
    QTest::newRow("4 capacity") << plainPacket(4, consumption) << "capacity" << QVariant(1234.5f);
    QTest::newRow("4 consumption") << plainPacket(4, consumption) << "energyConsumption" << QVariant(7.25f);

    // Type 10 has two speed floats, a signed 16-bit temperature and an unsigned satellite count,
    // so byte 200 reads as 200, not -56.
    const QByteArray speed = le<float>(88.5f) + le<float>(61.25f) + le<int16_t>(-7) + QByteArray(1, char(200));
    QTest::newRow("10 max speed") << plainPacket(10, speed) << "maxSpeed" << QVariant(88.5f);
    QTest::newRow("10 avg speed") << plainPacket(10, speed) << "avgSpeed" << QVariant(61.25f);
    QTest::newRow("10 negative temperature") << plainPacket(10, speed) << "temperature" << QVariant(-7);
    QTest::newRow("10 satellites unsigned") << plainPacket(10, speed) << "satellites" << QVariant(200);
    // The lowest int16 value must come through whole. Bytes 11 and after stay filler.
    QTest::newRow("10 temperature -32768")
        << plainPacket(10, le<float>(0) + le<float>(0) + le<int16_t>(-32768)) << "temperature" << QVariant(-32768);

    // Rpm is a u32 count: 0xFFFFFFFF is 4294967295 (as float 4294967296), not -1.
    const QByteArray rpm = le<uint32_t>(0xFFFFFFFFu) + le<uint32_t>(70000);
    // 4294967295 rounds to the nearest float, 4294967296. 70000 does not fit in a u16, so the
    // field must be read as 32 bits.
    QTest::newRow("11 max rpm u32") << plainPacket(11, rpm) << "maxRpm" << QVariant(4294967296.0f);
    QTest::newRow("11 avg rpm wider than u16") << plainPacket(11, rpm) << "avgRpm" << QVariant(70000.0f);
}

// A fresh device for each row, so only that row's single packet can set the field.
void tst_Advertisement::packetFields()
{
    QFETCH(QByteArray, plain);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    LimiterDevice device;
    feed(device, plain);
    QCOMPARE(::field(device, field), expected);
}

// Each packet type updates only its own fields: voltage, current and calibration from type 3
// survive the later type 4 and type 10 packets.
void tst_Advertisement::absentFieldsKeepTheirValues()
{
    LimiterDevice device;
    feed(device, plainPacket(3, le<float>(15.75f) + le<float>(33.5f) + le<uint16_t>(2024) + QByteArray(1, char(3))));
    feed(device, plainPacket(4, le<float>(1.0f) + le<float>(2.0f)));
    feed(device, plainPacket(10, le<float>(5.0f) + le<float>(6.0f) + le<int16_t>(-3) + QByteArray(1, char(4))));
    QCOMPARE(device.voltage(), 15.75f);
    QCOMPARE(device.currentAvg(), 33.5f);
    QCOMPARE(device.selfTestText(), QStringLiteral("Calibrated: 03.2024"));
    QCOMPARE(device.capacity(), 1.0f);
    QCOMPARE(device.temperature(), -3);
}

void tst_Advertisement::unknownPacketTypeChangesNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("15") << 15;
    QTest::newRow("0x7F") << 0x7F;
    QTest::newRow("0x80") << 0x80;
    QTest::newRow("0xFF") << 0xFF;
}

// Seeds a decoded status and a first name part, then sends unknown types raw. Each check must then
// equal either the seeded value or the constructor default.
void tst_Advertisement::unknownPacketTypeChangesNothing()
{
    QFETCH(int, type);
    LimiterDevice device;
    // Seeds hardware 17.0.2 from 0x1102, battery 50 and limit set 2.
    feed(device, plainPacket(1, le<uint16_t>(0x1102) + le<uint16_t>(0x1A05) + QByteArray(1, 0) + le<float>(50.f)
                                    + QByteArray(1, char(2)) + QByteArray(1, 0)));
    // The text becomes a seven-byte body; the rest of the name part is 0xA5 filler.
    feed(device, plainPacket(5, "Partial"));
    // Whatever the body, an unknown type neither decodes nor completes a name.
    for (uint8_t fill : {uint8_t(0x00), uint8_t(0xFF), uint8_t(0x5A)}) {
        // Sent unscrambled, because unscramble leaves unknown types as they are.
        QByteArray raw(12, char(fill));
        raw[0] = char(type);
        feedRaw(device, raw);
    }
    QCOMPARE(device.batteryPercent(), 50);
    QCOMPARE(device.limitSet(), uint8_t(2));
    QCOMPARE(device.hardwareVersion(), QVersionNumber(17, 0, 2));
    // An empty name shows that no unknown packet completed the pending part 1.
    QCOMPARE(device.userName(), QString());
    QCOMPARE(device.regNumText(), QStringLiteral("Reading..."));
    // No type 3 packet was ever sent, so voltage keeps its default of zero.
    QCOMPARE(device.voltage(), 0.0f);
}

// Each row gives device info whose company 0x0059 payload is cut short or empty, or where the
// manufacturer data is absent or only another company sends.
void tst_Advertisement::shortOrMissingPayloadChangesNothing_data()
{
    QTest::addColumn<QBluetoothDeviceInfo>("info");
    // The full payload would set battery 99, limit set 7 and status 1, so seeing any of these
    // would mean a bad entry was decoded.
    const QByteArray full = scrambled(plainPacket(1, le<uint16_t>(0x0101) + le<uint16_t>(0x0202) + QByteArray(1, 0)
                                                         + le<float>(99.f) + QByteArray(1, char(7)) + QByteArray(1, char(1))));
    QTest::newRow("11 bytes") << infoWith({{0x0059, full.left(11)}});
    QTest::newRow("1 byte") << infoWith({{0x0059, full.left(1)}});
    QTest::newRow("empty") << infoWith({{0x0059, QByteArray()}});
    QTest::newRow("no manufacturer data") << infoWith({});
    QTest::newRow("other company only") << infoWith({{0x004C, full}});
}

void tst_Advertisement::shortOrMissingPayloadChangesNothing()
{
    QFETCH(QBluetoothDeviceInfo, info);
    LimiterDevice device;
    // Seeds battery 50, limit set 2, hardware 17.0.2 and status 0.
    feed(device, plainPacket(1, le<uint16_t>(0x1102) + le<uint16_t>(0x1A05) + QByteArray(1, 0) + le<float>(50.f)
                                    + QByteArray(1, char(2)) + QByteArray(1, 0)));
    // Replaces the whole device info, including the seed's manufacturer data.
    device.setDeviceInfo(info);
    device.parseAdvertisement();
    QCOMPARE(device.batteryPercent(), 50);
    QCOMPARE(device.limitSet(), uint8_t(2));
    QCOMPARE(device.hardwareVersion(), QVersionNumber(17, 0, 2));
    QCOMPARE(device.isRunning(), false);
}

// Another company's payload, with a different registration, sits beside the 0x0059 one in both
// insertion orders. Only ITA-321 may be read each time.
void tst_Advertisement::decodesCompany0059AmongOthers()
{
    const QByteArray ours = scrambled(plainPacket(0, QByteArray("ITA\0", 4) + le<uint16_t>(321), 5));
    const QByteArray theirs = scrambled(plainPacket(0, QByteArray("XXX\0", 4) + le<uint16_t>(999), 5));
    for (quint16 other : {quint16(0x0001), quint16(0x004C), quint16(0xFFFF)}) {
        LimiterDevice device;
        device.setDeviceInfo(infoWith({{other, theirs}, {0x0059, ours}}));
        device.parseAdvertisement();
        QCOMPARE(device.regNumText(), QStringLiteral("ITA-321"));
        LimiterDevice reversed;
        reversed.setDeviceInfo(infoWith({{0x0059, ours}, {other, theirs}}));
        reversed.parseAdvertisement();
        QCOMPARE(reversed.regNumText(), QStringLiteral("ITA-321"));
    }
}

// The battery float is truncated toward zero and kept within 0 to 100. NaN and both infinities
// give 0, 1e30 gives 100, and -1e30 and -0.5 give 0.
void tst_Advertisement::batteryFromTheAirIsBounded_data()
{
    QTest::addColumn<float>("advertised");
    QTest::addColumn<int>("percent");
    QTest::newRow("87.9 truncates") << 87.9f << 87;
    QTest::newRow("0.99") << 0.99f << 0;
    QTest::newRow("100") << 100.0f << 100;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0;
    QTest::newRow("+inf") << std::numeric_limits<float>::infinity() << 0; // not a reading
    QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << 0;
    QTest::newRow("1e30") << 1e30f << 100;
    QTest::newRow("-1e30") << -1e30f << 0;
    QTest::newRow("-0.5") << -0.5f << 0;
}

void tst_Advertisement::batteryFromTheAirIsBounded()
{
    QFETCH(float, advertised);
    QFETCH(int, percent);
    LimiterDevice device;
    // Only the float matters here; limit set and status stay 0xA5 filler.
    feed(device, plainPacket(1, le<uint16_t>(0) + le<uint16_t>(0) + QByteArray(1, 0) + le<float>(advertised)));
    QCOMPARE(device.batteryPercent(), percent);
}

// Each row is a packet sequence fed in order. The name appears only once all three parts have
// arrived, in any order.
void tst_Advertisement::nameAssembly_data()
{
    QTest::addColumn<QList<QByteArray>>("packets");
    QTest::addColumn<QString>("userName");

    // Padding to 32 bytes puts zeros after the text, and those zeros end the name.
    const QByteArray name = padded("Jiri Stastny", 32);
    const QList<QByteArray> parts = {namePart(5, name, 0), namePart(6, name, 1), namePart(7, name, 2)};
    QTest::newRow("in order") << parts << "Jiri Stastny";
    QTest::newRow("3, 1, 2") << QList<QByteArray>{parts[2], parts[0], parts[1]} << "Jiri Stastny";
    // Part 3 never arrives, so the name stays empty even though part 2 is repeated.
    QTest::newRow("two parts only") << QList<QByteArray>{parts[0], parts[1], parts[1]} << "";
    // The later part 1 replaces the wrong one, and part 3, which arrived earlier, still counts.
    QTest::newRow("repeated part replaces")
        << QList<QByteArray>{namePart(5, padded("Wrong one!!", 32), 0), parts[2], parts[0], parts[1]}
        << "Jiri Stastny";

    const QByteArray full = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    // A full 32-byte name with no zero byte is taken whole, and part 3's filler byte 11 is not
    // appended.
    QTest::newRow("32 bytes, no terminator")
        << QList<QByteArray>{namePart(12, full, 0), namePart(13, full, 1), namePart(14, full, 2)}
        << QString::fromLatin1(full);
    const QByteArray longer = padded("Name spanning into part three", 32);
    // Types 12, 13 and 14 carry the three parts the same way as 5, 6 and 7; here they are sent in
    // reverse.
    QTest::newRow("FSR parts") << QList<QByteArray>{namePart(14, longer, 2), namePart(13, longer, 1), namePart(12, longer, 0)}
                               << "Name spanning into part three";
    // A zero first byte gives an empty name, even though the later bytes hold text.
    QTest::newRow("first part starts with zero")
        << QList<QByteArray>{namePart(5, QByteArray(1, '\0') + full.mid(1), 0), namePart(6, full, 1), namePart(7, full, 2)}
        << "";
    // The parts are joined before decoding, so multi-byte UTF-8 characters come through intact.
    const QByteArray utf8 = padded(QString::fromUtf8("Jiří Šťastný Žďár").toUtf8(), 32);
    QTest::newRow("UTF-8 across parts") << QList<QByteArray>{namePart(5, utf8, 0), namePart(6, utf8, 1), namePart(7, utf8, 2)}
                                        << QString::fromUtf8("Jiří Šťastný Žďár");
}

void tst_Advertisement::nameAssembly()
{
    QFETCH(QList<QByteArray>, packets);
    QFETCH(QString, userName);
    LimiterDevice device;
    for (const QByteArray &p : packets)
        feed(device, p);
    QCOMPARE(device.userName(), userName);
}

void tst_Advertisement::nameCollectionStartsOverAfterAssembly()
{
    LimiterDevice device;
    const QByteArray first = padded("First Name", 32);
    const QByteArray second = padded("Second Name Is Longer Than Eleven", 32);
    // Part 3 and then part 1 leave the name incomplete, so it must still be empty.
    feed(device, namePart(7, first, 2));
    feed(device, namePart(5, first, 0));
    QCOMPARE(device.userName(), QString());
    feed(device, namePart(6, first, 1));
    QCOMPARE(device.userName(), QStringLiteral("First Name"));

    // The next part 1 starts a new collection; the old name stays until it completes,
    // and nothing of the first collection's buffer leaks into the second.
    feed(device, namePart(5, second, 0));
    QCOMPARE(device.userName(), QStringLiteral("First Name"));
    feed(device, namePart(6, second, 1));
    QCOMPARE(device.userName(), QStringLiteral("First Name"));
    // second was cut from a 33-byte text, so its 32 bytes have no terminator and the name is
    // exactly those 32 characters.
    feed(device, namePart(7, second, 2));
    QCOMPARE(device.userName(), QString::fromLatin1(second.left(32)));
}

// flags is the type 1 self-test byte. When several bits are set, the rows put bit 2 first, then 0,
// then 3, then 4. With no flag set, the text is Ok for year zero and otherwise the calibration
// month and year, with the month zero-padded to two digits.
void tst_Advertisement::selfTestText_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("text");
    QTest::newRow("bit 2 wins") << 0x1D << 2024 << 3 << "Voltage reverse!";
    QTest::newRow("bit 0") << 0x19 << 2024 << 3 << "Calibrate error";
    QTest::newRow("bit 3") << 0x18 << 2024 << 3 << "Current reverse!";
    QTest::newRow("bit 4") << 0x10 << 2024 << 3 << "Self test error";
    QTest::newRow("uncalibrated") << 0x00 << 0 << 3 << "Ok";
    QTest::newRow("calibrated") << 0x00 << 2024 << 3 << "Calibrated: 03.2024";
    QTest::newRow("month 12") << 0x00 << 1999 << 12 << "Calibrated: 12.1999";
    QTest::newRow("uninterpreted bits ignored") << 0xE2 << 2024 << 11 << "Calibrated: 11.2024";
}

void tst_Advertisement::selfTestText()
{
    QFETCH(int, flags);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, text);
    LimiterDevice device;
    // The flags byte sits at offset 5, after the two version words.
    feed(device, plainPacket(1, le<uint16_t>(0) + le<uint16_t>(0) + QByteArray(1, char(flags))));
    // Year and month go at offsets 9 and 11 of type 3, so they are set independently of the flags.
    feed(device, plainPacket(3, le<float>(0) + le<float>(0) + le<uint16_t>(uint16_t(year)) + QByteArray(1, char(month))));
    QCOMPARE(device.selfTestText(), text);
}

// The two lowest bits of the status byte choose the state (0 Ready, 1 Race, 2 Error, 3 Limited).
// Bits 4 and 5 choose the AEC text (Not supported, Disabled, Enabled, Active), and the upper bits
// choose the check text, as the last four rows show.
void tst_Advertisement::checkAndStateTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("aec");
    QTest::newRow("0x00") << 0x00 << "Ok" << "Ready" << "Not supported";
    QTest::newRow("0x01") << 0x01 << "Ok" << "Race" << "Not supported";
    QTest::newRow("0x12") << 0x12 << "Ok" << "Error" << "Disabled";
    QTest::newRow("0x23") << 0x23 << "Ok" << "Limited" << "Enabled";
    QTest::newRow("0x30") << 0x30 << "Ok" << "Ready" << "Active";
    QTest::newRow("all set") << 0xFF << "Start overvoltage!" << "Limited" << "Active";
    QTest::newRow("0xC8") << 0xC8 << "End undervoltage!" << "Ready" << "Not supported";
    QTest::newRow("0xC0") << 0xC0 << "ESC SIGNAL WIRE CONNECT WRONG!" << "Ready" << "Not supported";
    QTest::newRow("0x80") << 0x80 << "RED WIRE BROKEN!" << "Ready" << "Not supported";
}

void tst_Advertisement::checkAndStateTexts()
{
    QFETCH(int, status);
    QFETCH(QString, check);
    QFETCH(QString, state);
    QFETCH(QString, aec);
    LimiterDevice device;
    // The status byte is the last one, at offset 11.
    feed(device, plainPacket(1, le<uint16_t>(0) + le<uint16_t>(0) + QByteArray(1, 0) + le<float>(0)
                                    + QByteArray(1, 0) + QByteArray(1, char(status))));
    QCOMPARE(device.checkText(), check);
    QCOMPARE(device.stateText(), state);
    QCOMPARE(device.aecStateText(), aec);
}

// The text depends on the limit set, the type 2 energy reference and the firmware word. Set 5
// reads differently at 41.5 and 42 Wh, set 6 differs between firmware 0x1900 and 0x1901, and 200
// shows as the last entry, 13.
void tst_Advertisement::limitSetText_data()
{
    QTest::addColumn<int>("limitSet");
    QTest::addColumn<float>("energyRef");
    QTest::addColumn<int>("firmwareWord");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << 0.f << 0 << "0 (No limits!)";
    QTest::newRow("1") << 1 << 0.f << 0 << "1 (Mini Exp/Mono/Hydro)";
    QTest::newRow("4") << 4 << 42.f << 0 << "4 (VOD-A)";
    QTest::newRow("5") << 5 << 41.5f << 0 << "5 (Test only!)";
    QTest::newRow("5 at 42 Wh") << 5 << 42.f << 0 << "5 (VOD-A mini)";
    QTest::newRow("6 fw 0x1900") << 6 << 0.f << 0x1900 << "6 (User mode1)";
    QTest::newRow("6 fw 0x1901") << 6 << 0.f << 0x1901 << "6 (Rir Azav Avuv UVO)";
    QTest::newRow("7 fw 0x1A05") << 7 << 0.f << 0x1A05 << "7 (Rer Odod IZE)";
    QTest::newRow("8 fw 0x1A05") << 8 << 0.f << 0x1A05 << "8 (User mode3)";
    QTest::newRow("13") << 13 << 0.f << 0 << "13 (User mode8)";
    QTest::newRow("200") << 200 << 42.f << 0x1A05 << "13 (User mode8)";
}

void tst_Advertisement::limitSetText()
{
    QFETCH(int, limitSet);
    QFETCH(float, energyRef);
    QFETCH(int, firmwareWord);
    QFETCH(QString, text);
    LimiterDevice device;
    // Firmware word at offset 3 and limit set at offset 10 of type 1.
    feed(device, plainPacket(1, le<uint16_t>(0) + le<uint16_t>(uint16_t(firmwareWord)) + QByteArray(1, 0) + le<float>(0)
                                    + QByteArray(1, char(limitSet)) + QByteArray(1, 0)));
    // Energy reference at offset 5 of type 2.
    feed(device, plainPacket(2, le<float>(0) + le<float>(energyRef) + le<uint16_t>(0)));
    QCOMPARE(device.limitSetText(), text);
}

// A zero number keeps the Reading... text even when letters are present. Letters stop at the first
// zero byte and may be empty, and letters that look like QString::arg markers appear verbatim.
void tst_Advertisement::regNumText_data()
{
    QTest::addColumn<QByteArray>("country");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero number") << QByteArray("CZ\0\0", 4) << 0 << "Reading...";
    QTest::newRow("CZ-42") << QByteArray("CZ\0\0", 4) << 42 << "CZ-42";
    QTest::newRow("four letters") << QByteArray("ABCD") << 65535 << "ABCD-65535";
    QTest::newRow("placeholder in letters") << QByteArray("%2%1") << 7 << "%2%1-7";
    QTest::newRow("no letters") << QByteArray(4, '\0') << 5 << "-5";
}

void tst_Advertisement::regNumText()
{
    QFETCH(QByteArray, country);
    QFETCH(int, number);
    QFETCH(QString, text);
    LimiterDevice device;
    // This is the text before any registration has been decoded.
    QCOMPARE(device.regNumText(), QStringLiteral("Reading..."));
    // Type 8 places the registration at offset 5, like type 0.
    feed(device, plainPacket(8, country + le<uint16_t>(uint16_t(number)), 5));
    QCOMPARE(device.regNumText(), text);
}

// The high byte is the major part of both versions. Hardware splits the low byte into two nibbles,
// while firmware keeps it whole: 0x0312 gives 3.1.2 and 3.18.
void tst_Advertisement::versions_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QVersionNumber>("hardware");
    QTest::addColumn<QVersionNumber>("firmware");
    QTest::newRow("0x0312") << 0x0312 << QVersionNumber(3, 1, 2) << QVersionNumber(3, 18);
    QTest::newRow("0xFFFF") << 0xFFFF << QVersionNumber(255, 15, 15) << QVersionNumber(255, 255);
    QTest::newRow("0x1100") << 0x1100 << QVersionNumber(17, 0, 0) << QVersionNumber(17, 0);
}

void tst_Advertisement::versions()
{
    QFETCH(int, word);
    QFETCH(QVersionNumber, hardware);
    QFETCH(QVersionNumber, firmware);
    LimiterDevice device;
    // Both words are equal, so one row checks both decodings.
    feed(device, plainPacket(1, le<uint16_t>(uint16_t(word)) + le<uint16_t>(uint16_t(word))));
    QCOMPARE(device.hardwareVersion(), hardware);
    QCOMPARE(device.firmwareVersion(), firmware);
    // Segment counts stay 3 and 2 even when trailing parts are zero, as in 17.0.0.
    QCOMPARE(device.hardwareVersion().segmentCount(), 3);
    QCOMPARE(device.firmwareVersion().segmentCount(), 2);
}

// Construction only stores the info; decoded fields keep their defaults until parseAdvertisement
// runs.
void tst_Advertisement::construction()
{
    const QBluetoothDeviceInfo info = infoWith({{0x0059, scrambled(plainPacket(0, QByteArray("CZ\0\0", 4) + le<uint16_t>(9), 5))}});

    // QTest fails the test if the expected message is never logged, so each constructor must log
    // its own tag.
    QTest::ignoreMessage(QtDebugMsg, "cst ctor");
    LimiterDevice device(info);
    QCOMPARE(device.name(), QStringLiteral("VyrTest"));
    QCOMPARE(device.address(), QStringLiteral("C1:10:00:00:00:2A"));
    QCOMPARE(device.status(), LimiterConnectionStatus::Disconnected);
    QVERIFY(!device.isStale());
    QVERIFY(device.parent() == nullptr);
    // Construction does not decode.
    QCOMPARE(device.regNumText(), QStringLiteral("Reading..."));
    QCOMPARE(device.userName(), QString());
    QCOMPARE(device.advertisedVersionBits(), quint64(0));
    QCOMPARE(device.limitSetText(), QStringLiteral("0 (No limits!)"));
    QCOMPARE(device.selfTestText(), QStringLiteral("Ok"));

    device.parseAdvertisement();
    // Setting stale here lets the copy below show that staleness is not copied.
    device.setStale(true);
    QCOMPARE(device.regNumText(), QStringLiteral("CZ-9"));

    // Copies carry the device info alone.
    QTest::ignoreMessage(QtDebugMsg, "cpy ctor");
    // The copy keeps address and name but neither the decoded fields nor the stale flag.
    LimiterDevice copy(device);
    QCOMPARE(copy.address(), device.address());
    QCOMPARE(copy.regNumText(), QStringLiteral("Reading..."));
    QVERIFY(!copy.isStale());
    QTest::ignoreMessage(QtDebugMsg, "mov ctor");
    // The moved object also holds only the device info.
    LimiterDevice moved(std::move(copy));
    QCOMPARE(moved.name(), QStringLiteral("VyrTest"));
    QCOMPARE(moved.regNumText(), QStringLiteral("Reading..."));
    QTest::ignoreMessage(QtDebugMsg, "def ctor");
    LimiterDevice empty;
    QVERIFY(empty.name().isEmpty());

    // The meta-type system knows the type and copies it with the copy constructor.
    registerDeviceMetaTypes();
    // Lookup by name succeeds only after registerDeviceMetaTypes has run.
    const QMetaType type = QMetaType::fromName("LimiterDevice");
    QVERIFY(type.isValid());
    QTest::ignoreMessage(QtDebugMsg, "cpy ctor");
    // create with a source object copies it, so the copy constructor logs again.
    void *made = type.create(&device);
    QCOMPARE(static_cast<LimiterDevice *>(made)->address(), device.address());
    // destroy releases the object that create made.
    type.destroy(made);
    auto shared = std::make_shared<LimiterDevice>(info);
    QCOMPARE(shared->address(), device.address());
}

// Runs every slot as a test under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_Advertisement)
#include "tst_advertisement.moc"
