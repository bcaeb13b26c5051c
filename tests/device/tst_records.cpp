// Store rules of the device records, byte by byte, and the record types' registration.

#include "device/limiterrecords.h"
#include "device/recordstore.h"

#include <QRegularExpression>
#include <QTest>
#include <QVariant>

#include <cstring>
#include <functional>

namespace {

using Ranges = QList<QPair<int, int>>; // inclusive byte ranges

// RecordKind pairs a record's byte size with a type-erased store function, so the data-driven
// tests can put every record type through one code path.
struct RecordKind
{
    // sizeof the record struct; the tests build both the initial and the received arrays at this
    // length.
    int size;
    // Stores `received` into a record that starts as `initial`; returns the stored
    // bytes, or an empty array when the store refused the value.
    std::function<QByteArray(const QByteArray &initial, const QByteArray &received)> store;
};

// kind wraps an in-place store function: it copies `initial` into a fresh Record so its old
// contents are set byte by byte, calls fn, and serializes the result with toBytes. The memcpy
// reads sizeof(Record) bytes, so `initial` must be at least that long; every caller passes exactly
// k.size.
template<typename Record>
RecordKind kind(bool (*fn)(Record &, QByteArrayView))
{
    return {int(sizeof(Record)), [fn](const QByteArray &initial, const QByteArray &received) {
                Record r;
                std::memcpy(&r, initial.constData(), sizeof(Record));
                if (!fn(r, received))
                    return QByteArray();
                return RecordStore::toBytes(r);
            }};
}

// handedOn wraps a parse function that returns an optional. `initial` is ignored because the
// function builds its record from `received` alone. An empty optional becomes an empty array, the
// same result as a refusal from kind.
template<typename Record>
RecordKind handedOn(std::optional<Record> (*fn)(QByteArrayView))
{
    return {int(sizeof(Record)), [fn](const QByteArray &, const QByteArray &received) {
                const auto r = fn(received);
                return r ? RecordStore::toBytes(*r) : QByteArray();
            }};
}

// Maps a test-row name to its RecordKind. An unknown name aborts the whole run through qFatal, so
// every data row must use one of these exact strings.
RecordKind recordKind(const QString &name)
{
    if (name == "device info") return kind(&RecordStore::storeDeviceInfo);
    if (name == "telemetry") return kind(&RecordStore::storeTelemetry);
    if (name == "common") return kind(&RecordStore::storeCommonSettings);
    if (name == "motor") return kind(&RecordStore::storeMotorSettings);
    if (name == "motor drive") return kind(&RecordStore::storeMotorDriveSettings);
    if (name == "limit set") return kind(&RecordStore::storeLimitSettings);
    if (name == "timing table") return kind(&RecordStore::storeTimingTableHalf);
    if (name == "log session number") return handedOn(&RecordStore::readLogSessionNum);
    if (name == "log read status") return handedOn(&RecordStore::readLogReadStatus);
    qFatal("unknown record %s", qPrintable(name));
}

// Builds `size` bytes of `fill`, then overwrites each inclusive range with otherFill. For example,
// filled(6, 0xFF, {{2,3}}, 0) gives FF FF 00 00 FF FF. Ranges are not bounds-checked and must lie
// inside `size`.
QByteArray filled(int size, char fill, const Ranges &other = {}, char otherFill = 0)
{
    QByteArray out(size, fill);
    for (const auto &[from, to] : other)
        for (int i = from; i <= to; ++i)
            out[i] = otherFill;
    return out;
}

// Distinct bytes, so a byte landing at the wrong offset shows.
QByteArray pattern(int size)
{
    QByteArray out(size, 0);
    for (int i = 0; i < size; ++i)
        out[i] = char(0x40 + (i * 7) % 191 + 1);
    return out;
}

// Which bytes differ, as readable text for a failure message.
QString diff(const QByteArray &actual, const QByteArray &expected)
{
    QStringList lines;
    // A read past the end counts as zero, so arrays of different lengths are still compared
    // position by position.
    const auto at = [](const QByteArray &a, int i) { return i < a.size() ? a.at(i) : char(0); };
    if (actual.size() != expected.size())
        lines << QStringLiteral("size %1 expected %2").arg(actual.size()).arg(expected.size());
    for (int i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        if (at(actual, i) != at(expected, i))
            lines << QStringLiteral("byte %1: %2 expected %3")
                         .arg(i)
                         .arg(quint8(at(actual, i)), 2, 16, QLatin1Char('0'))
                         .arg(quint8(at(expected, i)), 2, 16, QLatin1Char('0'));
        // Stops after thirteen lines, counting the size line, to keep failure output short.
        if (lines.size() > 12)
            break;
    }
    return lines.join('\n');
}

} // namespace

class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    void zeroedBytes_data();
    void zeroedBytes();
    void bytesLandAtTheirOffsets_data();
    void bytesLandAtTheirOffsets();
    void shortValueIsIgnored_data();
    void shortValueIsIgnored();
    void deviceInfoIsNotClearedFirst();
    void limitSetNameIsBounded_data();
    void limitSetNameIsBounded();
    void motorDriveFlagsTravelWhereTheDeviceSendsThem();
    void commonSettingsWriteBackZeroesUninterpretedBytes();
    void timingTableHalves();
    void signalTypesAreRegistered();
};

// Each row lists the inclusive ranges that the store does not take from the received bytes. These
// end up zero, or keep the old value for device info. An empty list means every byte is copied.
void tst_Records::zeroedBytes_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<Ranges>("zero");

    QTest::newRow("device info") << "device info" << Ranges{{68, 99}, {168, 199}, {268, 299}};
    QTest::newRow("telemetry") << "telemetry" << Ranges{};
    QTest::newRow("common") << "common" << Ranges{{32, 59}, {63, 63}, {92, 111}};
    QTest::newRow("motor") << "motor" << Ranges{{38, 39}};
    QTest::newRow("motor drive") << "motor drive" << Ranges{{66, 67}};
    QTest::newRow("limit set") << "limit set" << Ranges{{55, 67}};
    QTest::newRow("timing table") << "timing table" << Ranges{};
    QTest::newRow("log session number") << "log session number" << Ranges{};
    QTest::newRow("log read status") << "log read status" << Ranges{};
}

// 0xFF-filled input into a record that held 0x00 and one that held 0x5A: exactly
// the listed bytes end up zero (records that are cleared first) or keep the old
// value (device information, which is not cleared).
void tst_Records::zeroedBytes()
{
    QFETCH(QString, record);
    QFETCH(Ranges, zero);
    const RecordKind k = recordKind(record);

    // Into a zeroed record, all-0xFF input must come back as 0xFF everywhere except the listed
    // ranges, which stay zero.
    const QByteArray stored = k.store(QByteArray(k.size, 0), filled(k.size, char(0xFF)));
    const QByteArray expected = filled(k.size, char(0xFF), zero, 0);
    QVERIFY2(stored == expected, qPrintable(diff(stored, expected)));

    // Old contents of 0x5A tell a record that is cleared before copying apart from one left as it
    // was. Only device info keeps 0x5A in its ranges; every other record shows zero there.
    const QByteArray overOld = k.store(QByteArray(k.size, 0x5A), filled(k.size, char(0xFF)));
    const char kept = record == "device info" ? 0x5A : 0;
    const QByteArray expectedOverOld = filled(k.size, char(0xFF), zero, kept);
    QVERIFY2(overOld == expectedOverOld, qPrintable(diff(overOld, expectedOverOld)));

    // Bytes beyond the record's size are never looked at.
    const QByteArray longer = k.store(QByteArray(k.size, 0), filled(k.size, char(0xFF)) + QByteArray(40, 0x33));
    // The 40 trailing 0x33 bytes must not change the result, so longer input is accepted and only
    // the first k.size bytes count.
    QVERIFY2(longer == expected, qPrintable(diff(longer, expected)));
}

void tst_Records::bytesLandAtTheirOffsets_data()
{
    // Reuses the same rows, so one set of range lists covers both tests.
    zeroedBytes_data();
}

void tst_Records::bytesLandAtTheirOffsets()
{
    QFETCH(QString, record);
    QFETCH(Ranges, zero);
    const RecordKind k = recordKind(record);
    QByteArray input = pattern(k.size);
    // The initial record is zero, so the listed ranges come out zero for every record. Device info
    // is included, because the value it keeps is that zero.
    const QByteArray stored = k.store(QByteArray(k.size, 0), input);
    QByteArray expected = input;
    for (const auto &[from, to] : zero)
        for (int i = from; i <= to; ++i)
            expected[i] = 0;
    QVERIFY2(stored == expected, qPrintable(diff(stored, expected)));
}

void tst_Records::shortValueIsIgnored_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("missing");
    for (const char *name : {"device info", "telemetry", "common", "motor", "motor drive", "limit set",
                             "timing table", "log session number", "log read status"}) {
        // A `missing` of 1 sends size-1 bytes.
        QTest::addRow("%s one byte short", name) << QString(name) << 1;
        // -1 is the marker for an empty array rather than a length.
        QTest::addRow("%s empty", name) << QString(name) << -1;
    }
}

void tst_Records::shortValueIsIgnored()
{
    QFETCH(QString, record);
    QFETCH(int, missing);
    const RecordKind k = recordKind(record);
    const QByteArray received = missing < 0 ? QByteArray() : filled(k.size - missing, char(0xFF));
    // QtTest fails the test if no debug message matches this pattern, so the refusal must also be
    // logged in this form.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Ignoring .* of \\d+ bytes, expected \\d+$"));
    // Both wrappers turn a refusal into an empty array.
    QCOMPARE(k.store(QByteArray(k.size, 0x5A), received), QByteArray());

    // The stored copy is untouched.
    s_CommonSettBle common;
    // The 0x5A fill makes any partial write during a refused store visible. 111 bytes is one short
    // of the 112 that toBytes returns for this record.
    std::memset(&common, 0x5A, sizeof(common));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Ignoring "));
    QVERIFY(!RecordStore::storeCommonSettings(common, QByteArray(111, char(0xFF))));
    QCOMPARE(RecordStore::toBytes(common), QByteArray(112, 0x5A));
}

void tst_Records::deviceInfoIsNotClearedFirst()
{
    s_DeviceInfoBle info{};
    std::memset(info.firmware.notTaken, 0x77, sizeof(info.firmware.notTaken));
    QByteArray received = pattern(sizeof(s_DeviceInfoBle));
    // Offsets 309 and 310 get the distinct values 1 and 0 so that passwordProtection and
    // authorized are checked separately.
    received[309] = 1;
    received[310] = 0;
    QVERIFY(RecordStore::storeDeviceInfo(info, received));
    QCOMPARE(info.passwordProtection, uint8_t(1));
    QCOMPARE(info.authorized, uint8_t(0));
    // notTaken must still hold 0x77 after the store, because device info is updated in place, not
    // cleared.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(info.firmware.notTaken), 32), QByteArray(32, 0x77));
    QCOMPARE(QByteArray(info.esc.name, 32), received.mid(204, 32));
    QCOMPARE(QByteArray(info.calibrationTime, 8), received.mid(324, 8));
    uint16_t blVersion;
    // memcpy reads the two bytes in host byte order, the same way the struct field holds them.
    std::memcpy(&blVersion, received.constData() + 62, 2);
    QCOMPARE(info.bootloader.version, blVersion);
}

void tst_Records::limitSetNameIsBounded_data()
{
    QTest::addColumn<QByteArray>("wireName");
    QTest::addColumn<QByteArray>("storedName");
    // A name shorter than 32 bytes is cut at its first zero and padded with zeros, so the junk
    // after the zero does not survive. A full 32-byte name is stored with no terminator.
    QTest::newRow("short name, junk after the zero")
        << QByteArray("Race A\0junkjunkjunkjunkjunkjunk!", 32) << (QByteArray("Race A") + QByteArray(26, 0));
    QTest::newRow("32 bytes, no zero") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")
                                       << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    QTest::newRow("empty name") << (QByteArray(1, 0) + QByteArray(31, 'x')) << QByteArray(32, 0);
}

void tst_Records::limitSetNameIsBounded()
{
    QFETCH(QByteArray, wireName);
    QFETCH(QByteArray, storedName);
    // The 32-byte name plus 36 pattern bytes makes the 68-byte record. Bytes 32 to 54 are copied
    // and 55 to 67 are zeroed, matching the "limit set" row's range.
    QByteArray received = wireName + pattern(36);
    QCOMPARE(received.size(), 68);
    s_LimitSettBle set;
    // Filling with 0x5A shows that the name padding and bytes 55 to 67 are written, not left as
    // they were.
    std::memset(&set, 0x5A, sizeof(set));
    QVERIFY(RecordStore::storeLimitSettings(set, received));
    QCOMPARE(QByteArray(set.name, 32), storedName);
    QCOMPARE(RecordStore::toBytes(set).mid(32, 23), received.mid(32, 23));
    QCOMPARE(RecordStore::toBytes(set).mid(55), QByteArray(13, 0));
}

void tst_Records::motorDriveFlagsTravelWhereTheDeviceSendsThem()
{
    QByteArray received = pattern(68);
    // anti-carrot on, rescue flash off, as the device sends them; 66-67 device junk.
    received[62] = 1;
    received[63] = 0;
    received[64] = 0;
    received[65] = 0;
    // 0xEE at 66 and 67 must not reach unknown66, which the store leaves zero.
    received[66] = char(0xEE);
    received[67] = char(0xEE);
    s_MotorDriveSettBle drive{};
    QVERIFY(RecordStore::storeMotorDriveSettings(drive, received));
    // Bytes 62 and 63 (01 00) read as 1 only with the low byte first, so this check assumes a
    // little-endian host.
    QCOMPARE(drive.antiCarrot, uint16_t(1));
    QCOMPARE(drive.rescueFlash, uint16_t(0));
    QCOMPARE(drive.unknown66, uint16_t(0));

    // A read followed by a write hands back the flags at the same place.
    const QByteArray written = RecordStore::toBytes(drive);
    QCOMPARE(written.mid(0, 66), received.mid(0, 66));
    QCOMPARE(written.mid(66), QByteArray(2, 0));

    drive.antiCarrot = 0;
    drive.rescueFlash = 1;
    // After swapping the flags, antiCarrot is 0 at bytes 62 and 63, and rescueFlash is 1 at bytes
    // 64 and 65 with its low byte first.
    QCOMPARE(RecordStore::toBytes(drive).mid(62, 4), QByteArray::fromHex("00000100"));
}

void tst_Records::commonSettingsWriteBackZeroesUninterpretedBytes()
{
    const QByteArray received = pattern(112);
    s_CommonSettBle common{};
    QVERIFY(RecordStore::storeCommonSettings(common, received));
    QCOMPARE(QByteArray(common.userName, 32), received.left(32));
    QCOMPARE(QByteArray(common.country, 4), received.mid(64, 4));
    uint16_t poles;
    // motorPoles sits at offset 88, inside the 64 to 91 span that is read and written back.
    std::memcpy(&poles, received.constData() + 88, 2);
    QCOMPARE(common.motorPoles, poles);
    const QByteArray written = RecordStore::toBytes(common);
    // The zeros at 32 to 59, 63 and 92 to 111 match the "common" row. Bytes 60 to 62 and 64 to 91
    // round-trip unchanged.
    QCOMPARE(written.mid(32, 28), QByteArray(28, 0));
    QCOMPARE(written.at(63), char(0));
    QCOMPARE(written.mid(92), QByteArray(20, 0));
    QCOMPARE(written.mid(60, 3), received.mid(60, 3));
    QCOMPARE(written.mid(64, 28), received.mid(64, 28));
}

void tst_Records::timingTableHalves()
{
    s_TimingTableBle halves[2] = {};
    QByteArray first = pattern(256);
    QByteArray second = pattern(256);
    // The second half differs only in byte 0, which shows that the two halves are stored
    // independently.
    second[0] = 0x11;
    QVERIFY(RecordStore::storeTimingTableHalf(halves[0], first));
    QVERIFY(RecordStore::storeTimingTableHalf(halves[1], second));
    uint16_t cell;
    // Cell [3][5] sits at 32*3 + 2*5 = 106, so each row takes 32 bytes, which is sixteen uint16
    // cells.
    std::memcpy(&cell, first.constData() + 32 * 3 + 2 * 5, 2);
    QCOMPARE(halves[0].cells[3][5], cell);
    // The whole second half round-trips unchanged, including the 0x11 at byte 0.
    QCOMPARE(RecordStore::toBytes(halves[1]), second);
}

void tst_Records::signalTypesAreRegistered()
{
    // fromName finds a type only after it has been registered, so registration must run first.
    registerDeviceMetaTypes();
    QVERIFY(QMetaType::fromName("LimiterConnectionStatus").isValid());
    QVERIFY(QMetaType::fromName("s_LogSessionNum").isValid());
    QVERIFY(QMetaType::fromName("s_LogReadStatus").isValid());
    // Pins the enumerator value at 3, so code that compares the numeric value keeps working.
    QCOMPARE(int(LimiterConnectionStatus::ServicesDiscovered), 3);

    s_LogReadStatus status{};
    status.crc32 = 0xDEADBEEF;
    status.status = 3;
    // Storing the struct in a QVariant and reading it back must keep its field values.
    const QVariant v = QVariant::fromValue(status);
    QCOMPARE(v.value<s_LogReadStatus>().crc32, 0xDEADBEEFu);
    QCOMPARE(QVariant::fromValue(LimiterConnectionStatus::Error).value<LimiterConnectionStatus>(),
             LimiterConnectionStatus::Error);
}

// QTEST_GUILESS_MAIN runs the test without creating a GUI application.
QTEST_GUILESS_MAIN(tst_Records)
#include "tst_records.moc"
