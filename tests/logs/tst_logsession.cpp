/*
 * Exercises the log session parser end to end. A builder writes a 1536-byte header and fixed-width
 * samples, the stream is cut into packets of chosen sizes, and the session's assembled header,
 * decoded samples, byte counts, CRC and read status are compared with what was built. Helpers in
 * the anonymous namespace give a reference CRC from zlib, raw value bytes, a readable form of
 * decoded values, and one mixed header with its samples and expected decoding. Each _data slot
 * fills rows for the slot of the same name, which fetches them. Because init turns every
 * unannounced warning into a failure, each expected warning must be announced once for each time
 * it is emitted.
 */
#include "logs/logsession.h"
#include "tests/support/logs/logtestbuilder.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <zlib.h>

#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator statistics (GCC ships no header for them).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace LogTest;

// Lets LogValue be a QTest column type, so descriptorsDecode_data can add it and descriptorsDecode
// can QFETCH it.
Q_DECLARE_METATYPE(LogValue)

namespace {

// Reference CRC-32 computed by zlib in one call from the initial value 0; crc32Update and the
// session's running CRC are compared against it.
uint32_t zlibCrc(const QByteArray &bytes)
{
    return uint32_t(::crc32(0L, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

// Copies the object bytes of whichever alternative the variant holds, in host byte order, so each
// row supplies exactly the width the descriptor should consume; a uint16_t gives 2 bytes and an
// int64_t gives 8.
QByteArray raw(const RawValue &v)
{
    QByteArray out;
    std::visit([&out](auto x) { out.append(reinterpret_cast<const char *>(&x), sizeof x); }, v);
    return out;
}

// Renders a decoded value as its variant index and its value with 12 significant digits, for the
// failure message when two LogValues differ; char and integer alternatives are widened to double
// first.
QString show(const LogValue &v)
{
    return std::visit(
        [&v](auto x) {
            return QStringLiteral("index %1 value %2").arg(v.index()).arg(double(x), 0, 'g', 12);
        },
        v);
}

// A header with one parameter of each width: f32, i16, u8 (type 8), char, i64.
HeaderBuilder mixedHeader()
{
    // Session 7 is what mixedSample writes and verifyMixedDot expects. Each parameter gives a
    // type, then an exponent: exponent 5 leaves a value unscaled, while Current's exponent 4
    // scales it by 0.1.
    HeaderBuilder b;
    b.sessionNumber(7)
        .parameter("Voltage", 1, 5)
        .parameter("Current", 7, 4)
        .parameter("Throttle", 8, 5)
        .parameter("Flag", 10, 5)
        .parameter("Energy", 3, 5);
    return b;
}

// Builds sample i for the mixed header: time 1000 + 20 * i ms, session 7, then one raw value per
// parameter in header order. For example, i = 2 gives time 1040, 2.5f, -20, 2, 'c' and 2000000.
QByteArray mixedSample(int i, int dotSize)
{
    return sample(uint32_t(1000 + 20 * i), 7,
                  {float(i) + 0.5f, int16_t(-10 * i), uint8_t(i), uint8_t('a' + i), int64_t(i) * 1000000},
                  dotSize);
}

// Checks a decoded sample against mixedSample(i): the numeric types come back as float after
// scaling, the u8 stays uint8_t and the char stays char. For i = 3 it expects Current float(-30) *
// 0.1f and Energy 3000000.0f.
void verifyMixedDot(const LogDot &dot, int i)
{
    QCOMPARE(dot.common.time_ms, uint32_t(1000 + 20 * i));
    QCOMPARE(dot.common.sessionNumber, uint8_t(7));
    QCOMPARE(dot.values.size(), std::size_t(5));
    QCOMPARE(std::get<float>(dot.values[0]), float(i) + 0.5f);
    QCOMPARE(std::get<float>(dot.values[1]), float(-10 * i) * 0.1f);
    QCOMPARE(std::get<uint8_t>(dot.values[2]), uint8_t(i));
    QCOMPARE(std::get<char>(dot.values[3]), char('a' + i));
    QCOMPARE(std::get<float>(dot.values[4]), float(double(i) * 1000000.0));
}

// Bytes currently allocated on the heap by the whole process.
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the count comes from the sanitizer allocator's own statistics.
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // uordblks is glibc's total of bytes in allocated chunks.
    return qint64(mallinfo2().uordblks);
#endif
}

} // namespace

// Each private slot runs as one test function with init before it.
class TestLogSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An announced warning that never comes also fails the case, so each ignoreMessage below
    // asserts that the warning is emitted.
    void init()
    {
        // Every warning a case expects is announced with ignoreMessage.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }

    // Checks that fields land at fixed offsets in the 1536-byte header and are stored
    // little-endian: 0x11223344 begins with 0x44, the session number's low byte 0x0D sits at
    // 0x004, and registration 0x1234 starts with 0x34. With one parameter of type 6 and exponent
    // 3, the bytes at 0x010 and 0x012 are 1 and 7 (5 common bytes plus a u16), and the descriptor
    // is 0x36, exponent in the high nibble. The last compare needs parsing and re-serialising to
    // reproduce every byte.
    void headerLayoutMatchesTheStreamOffsets()
    {
        HeaderBuilder b;
        b.headerWord(0x11223344).sessionNumber(0x0A0B0C0D).parameter("P", 6, 3)
            .registration("RU", 0x1234).settingsSet("Mono", 3).names("M", "N", "E");
        const QByteArray bytes = b.bytes();
        QCOMPARE(bytes.size(), 1536);
        QCOMPARE(uint8_t(bytes[0x000]), uint8_t(0x44));
        QCOMPARE(uint8_t(bytes[0x004]), uint8_t(0x0D));
        QCOMPARE(uint8_t(bytes[0x010]), uint8_t(1));
        QCOMPARE(uint8_t(bytes[0x012]), uint8_t(7));
        QCOMPARE(uint8_t(bytes[0x014]), uint8_t(0x36));
        QCOMPARE(bytes[0x034], 'P');
        QCOMPARE(bytes.mid(0x46C, 2), QByteArray("RU"));
        QCOMPARE(uint8_t(bytes[0x470]), uint8_t(0x34));
        QCOMPARE(bytes.mid(0x478, 4), QByteArray("Mono"));
        QCOMPARE(uint8_t(bytes[0x498]), uint8_t(3));
        QCOMPARE(bytes[0x4A0], 'M');
        QCOMPARE(bytes[0x4E0], 'E');
        QCOMPARE(LogHeader::fromBytes(bytes).toBytes(), bytes);
    }

    // Rows cover no bytes, the nine-digit check string, and 5000 random bytes given whole or in
    // uneven pieces, one of them empty.
    void crcMatchesZlib_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<int>>("pieces");
        QTest::newRow("empty") << QByteArray() << QList<int>{0};
        QTest::newRow("check string") << QByteArray("123456789") << QList<int>{9};
        QByteArray noise(5000, Qt::Uninitialized);
        // The fixed seed keeps the noise, and so the expected CRC, the same on every run.
        QRandomGenerator gen(42);
        for (char &c : noise)
            c = char(gen.bounded(256));
        QTest::newRow("noise whole") << noise << QList<int>{5000};
        QTest::newRow("noise in pieces") << noise << QList<int>{1, 0, 243, 1000, 7};
    }
    void crcMatchesZlib()
    {
        QFETCH(QByteArray, data);
        QFETCH(QList<int>, pieces);
        uint32_t crc = 0;
        // Each piece's result is fed back in, starting from 0 as zlibCrc does, so the total must
        // match one pass over the whole data.
        for (const QByteArray &piece : splitBySizes(data, pieces))
            crc = crc32Update(piece.constData(), std::size_t(piece.size()), crc);
        QCOMPARE(crc, zlibCrc(data));
        // No more bytes, even from no buffer at all, leave the running value as it is.
        QCOMPARE(crc32Update(nullptr, 0, crc), crc);
        // 0xCBF43926 is the well-known CRC-32 check value for this string, so this row pins the
        // algorithm itself and not just agreement with zlib.
        if (data == "123456789")
            QCOMPARE(crc, 0xCBF43926u);
    }

    // Each row cuts the same 1536 + 10 * d byte stream, and every row's sizes add up to it: 6 *
    // 244 + 72 = 1536 for device framing, and 1000 + 536 + 3 * d for a packet that ends the header
    // and carries samples. The result must not depend on the cut, even with empty packets or a
    // header that comes a byte at a time.
    void streamIsAssembled_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        const int d = mixedHeader().dotSize();
        QTest::newRow("header whole, then samples") << QList<int>{1536, 4 * d, 4 * d, 2 * d};
        QTest::newRow("one packet") << QList<int>{1536 + 10 * d};
        QTest::newRow("device framing") << QList<int>{244, 244, 244, 244, 244, 244, 72, 3 * d, 3 * d, 3 * d, d};
        QTest::newRow("boundary packet carries samples")
            << QList<int>{1000, 536 + 3 * d, 7 * d};
        QTest::newRow("single bytes then rest") << QList<int>{1, 1, 1, 1533 + 10 * d};
        QTest::newRow("last header byte alone") << QList<int>{1535, 1, 10 * d};
        QTest::newRow("empty packets between") << QList<int>{0, 1536, 0, 5 * d, 0, 5 * d};
    }
    void streamIsAssembled()
    {
        QFETCH(QList<int>, sizes);
        const HeaderBuilder b = mixedHeader();
        const int d = b.dotSize();
        // d = 21: 5 common bytes, then the f32, i16, u8, char and i64.
        QCOMPARE(d, 5 + 4 + 2 + 1 + 1 + 8);
        QByteArray stream = b.bytes();
        for (int i = 0; i < 10; ++i)
            stream += mixedSample(i, d);

        // The announced size is the whole stream, so all ten samples are expected and none are
        // dropped.
        const LogSession s = parse(uint64_t(stream.size()), splitBySizes(stream, sizes));

        QCOMPARE(s.header().toBytes(), b.bytes());
        QCOMPARE(s.expectedDotCount(), uint64_t(10));
        QCOMPARE(s.bytesReceived(), uint64_t(stream.size()));
        QCOMPARE(s.dots().size(), 10);
        for (int i = 0; i < 10; ++i)
            verifyMixedDot(s.dots().at(i), i);
        QCOMPARE(s.crc32(), zlibCrc(stream));
    }

    // An empty packet leaves the CRC and byte count alone, but still logs header progress: 100 of
    // the 1536 header bytes came before it.
    void emptyPacketLeavesCrcAndLogsHeaderProgress()
    {
        LogSession s;
        s.setFullSessionSize(1536);
        s.addData(QByteArray(100, '\x5a'));
        const uint32_t crc = s.crc32();
        QTest::ignoreMessage(QtDebugMsg, "HEADER: Bytes read:  100");
        s.addData(QByteArray());
        QCOMPARE(s.crc32(), crc);
        QCOMPARE(s.bytesReceived(), uint64_t(100));
    }

    void surplusSamplesAreDropped_data()
    {
        QTest::addColumn<QList<int>>("samplesPerPacket");
        // Bytes the start status announces beyond the ten whole samples.
        QTest::addColumn<int>("partOfASample");
        QTest::newRow("tenth and eleventh together") << QList<int>{4, 4, 4} << 0;
        QTest::newRow("exactly ten, then more") << QList<int>{10, 2} << 0;
        QTest::newRow("all in one packet") << QList<int>{12} << 0;
        // Ten samples and most of an eleventh: the count is rounded down.
        QTest::newRow("start status not whole samples") << QList<int>{4, 4, 4} << mixedHeader().dotSize() - 1;
    }
    // Twelve samples are sent, but the announced size allows only (announced - 1536) / d of them,
    // rounded down. With d = 21 and 20 extra bytes this is (210 + 20) / 21 = 10.
    void surplusSamplesAreDropped()
    {
        QFETCH(QList<int>, samplesPerPacket);
        QFETCH(int, partOfASample);
        const HeaderBuilder b = mixedHeader();
        const int d = b.dotSize();
        QList<int> sizes{1536};
        for (int n : samplesPerPacket)
            sizes << n * d;
        QByteArray stream = b.bytes();
        for (int i = 0; i < 12; ++i)
            stream += mixedSample(i, d);

        const LogSession s = parse(1536 + 10 * uint64_t(d) + uint64_t(partOfASample), splitBySizes(stream, sizes));
        QCOMPARE(s.dots().size(), 10);
        verifyMixedDot(s.dots().last(), 9);
        // bytesReceived counts only the header and the samples kept.
        QCOMPARE(s.bytesReceived(), 1536 + 10 * uint64_t(d));
        // The CRC covers every byte the device sent, dropped ones included.
        QCOMPARE(s.crc32(), zlibCrc(stream));
    }

    // With d = 21, d / 2 = 10 leftover bytes follow the header in the completing packet. They are
    // not a whole number of samples, so they are discarded rather than held for the next packet.
    void misalignedPacketIsDroppedWhole()
    {
        const HeaderBuilder b = mixedHeader();
        const int d = b.dotSize();
        LogSession s;
        s.setFullSessionSize(1536 + 10 * uint64_t(d));
        // The completing packet carries half a sample: the header stays, the bytes go.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Not aligned log data!!! Data size:  %1").arg(d / 2)));
        s.addData(b.bytes() + mixedSample(0, d).left(d / 2));
        QCOMPARE(s.header().toBytes(), b.bytes());
        QCOMPARE(s.bytesReceived(), uint64_t(1536));
        QCOMPARE(s.dots().size(), 0);

        // 2 * d + 1 = 43 bytes is not a multiple of 21 either, so the two whole samples in this
        // packet are lost too.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Not aligned log data!!! Data size:  %1").arg(2 * d + 1)));
        s.addData(mixedSample(1, d) + mixedSample(2, d) + "z");
        QCOMPARE(s.dots().size(), 0);

        // Aligned packets are taken again, so the first kept sample is sample 3 and only 2 * d
        // sample bytes count as received.
        s.addData(mixedSample(3, d) + mixedSample(4, d));
        QCOMPARE(s.dots().size(), 2);
        verifyMixedDot(s.dots().at(0), 3);
        QCOMPARE(s.bytesReceived(), 1536 + 2 * uint64_t(d));
    }

    // Which streams make a complete read: "full" is the start status's size, "packets"
    // what arrived, "crc" what the device's end status reports.
    void readCheck_data()
    {
        QTest::addColumn<quint64>("full");
        QTest::addColumn<QList<QByteArray>>("packets");
        QTest::addColumn<bool>("deviceCrcOfWholeStream");
        QTest::addColumn<int>("check");

        // Six samples of 21 bytes give full = 1536 + 126 = 1662.
        const HeaderBuilder b = mixedHeader();
        const int d = b.dotSize();
        QByteArray samples;
        for (int i = 0; i < 6; ++i)
            samples += mixedSample(i, d);
        const QByteArray stream = b.bytes() + samples;
        const quint64 full = quint64(stream.size());
        using C = LogSession::ReadCheck;
        // The middle packet ends the header and carries exactly two whole samples, so nothing is
        // misaligned.
        QTest::newRow("complete") << full << QList<QByteArray>{stream.left(1000), stream.mid(1000, 536 + 2 * d),
                                                               stream.mid(1536 + 2 * d)}
                                  << true << int(C::Complete);
        // Every byte arrives; only the device CRC differs, since it is flipped in readCheck.
        QTest::newRow("damaged byte") << full << QList<QByteArray>{stream.left(1700), stream.mid(1700)}
                                      << false << int(C::CrcMismatch);
        // A header one byte short, or no bytes at all, reports NoHeader even though the device CRC
        // matches what arrived.
        QTest::newRow("header cut short") << full << QList<QByteArray>{stream.left(1535)} << true << int(C::NoHeader);
        QTest::newRow("nothing at all") << full << QList<QByteArray>{} << true << int(C::NoHeader);
        // Four of six samples with a matching CRC report Short.
        QTest::newRow("samples missing") << full << QList<QByteArray>{stream.left(1536 + 4 * d)} << true
                                         << int(C::Short);
        // All bytes arrived and the CRC matches, but the parser dropped a misaligned packet.
        QTest::newRow("misaligned packet") << full
                                           << QList<QByteArray>{b.bytes(), samples.left(d + 1), samples.mid(d + 1)}
                                           << true << int(C::Short);
        // With a size of 0, no samples are taken, so even the whole stream counts as Short.
        QTest::newRow("no start status") << quint64(0) << QList<QByteArray>{stream} << true << int(C::Short);
    }
    void readCheck()
    {
        QFETCH(quint64, full);
        QFETCH(QList<QByteArray>, packets);
        QFETCH(bool, deviceCrcOfWholeStream);
        QFETCH(int, check);
        if (QByteArray(QTest::currentDataTag()) == "misaligned packet") {
            // Both packets after the header are cut off a sample boundary.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not aligned log data")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not aligned log data")));
        }
        LogSession s;
        s.setFullSessionSize(full);
        QByteArray all;
        for (const QByteArray &p : std::as_const(packets)) {
            s.addData(p);
            all += p;
        }
        // XOR with 0x10 changes one bit, so the device CRC can never equal the computed one.
        const uint32_t deviceCrc = deviceCrcOfWholeStream ? zlibCrc(all) : zlibCrc(all) ^ 0x10u;
        QCOMPARE(int(s.checkRead(deviceCrc)), check);
        // headerComplete depends only on whether 1536 bytes arrived, not on the CRC or the
        // samples.
        QCOMPARE(s.headerComplete(), all.size() >= 1536);
    }

    void headerFieldsCannotDriveOutOfBounds_data()
    {
        QTest::addColumn<int>("dotSize");
        QTest::addColumn<int>("count");
        QTest::addColumn<quint64>("fullSize");
        QTest::addColumn<int>("expectedDots");
        QTest::addColumn<int>("expectedValues");
        // Sample data is sent as 3 packets of 4 samples of dotSize bytes (or 8 bytes).
        QTest::newRow("dot size 0") << 0 << 2 << quint64(1536 + 800) << 0 << 0;
        QTest::newRow("dot size 4") << 4 << 0 << quint64(1536 + 800) << 0 << 0;
        // An announced size below the header, or none at all, leaves room for no samples.
        QTest::newRow("full size below header") << 13 << 2 << quint64(100) << 0 << 0;
        QTest::newRow("no start status") << 13 << 2 << quint64(0) << 0 << 0;
        // A count of 250 is capped at the 32 descriptors, so each of the 12 samples of 200 bytes
        // decodes to 32 values.
        QTest::newRow("count above 32") << 200 << 250 << quint64(1536 + 200 * 12) << 12 << 32;
        // Two u32 parameters need 5 + 8 = 13 bytes but the header says 9; each sample still yields
        // two values.
        QTest::newRow("widths beyond dot size") << 9 << 2 << quint64(1536 + 9 * 12) << 12 << 2;
    }
    void headerFieldsCannotDriveOutOfBounds()
    {
        QFETCH(int, dotSize);
        QFETCH(int, count);
        QFETCH(quint64, fullSize);
        QFETCH(int, expectedDots);
        QFETCH(int, expectedValues);

        HeaderBuilder b;
        // All 32 descriptor slots hold u32 descriptors; parametersCount and logDotSize are then
        // overwritten with the row's values.
        for (int i = 0; i < 32; ++i)
            b.parameter("p" + QByteArray::number(i), 4, 5); // u32 each
        b.parametersCount(uint8_t(count)).logDotSize(uint8_t(dotSize));
        // Four samples per packet; for dot size 0 the packet is 8 bytes, so sample data still
        // arrives.
        const int packetSize = 4 * std::max(dotSize, 2);
        QByteArray stream = b.bytes();
        QRandomGenerator gen(7);
        for (int i = 0; i < 3 * packetSize; ++i)
            stream += char(gen.bounded(256));
        // Said once, not once per packet of a long race.
        if (dotSize < 5)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Invalid log dot size")));

        const LogSession s = parse(fullSize, splitBySizes(stream, {1536, packetSize, packetSize, packetSize}));
        QCOMPARE(s.dots().size(), expectedDots);
        for (const LogDot &dot : s.dots())
            QCOMPARE(int(dot.values.size()), expectedValues);
        // The CRC covers every byte even when no sample is kept.
        QCOMPARE(s.crc32(), zlibCrc(stream));
    }

    // Parameters u16, f32 and u64 need 5 + 2 + 4 + 8 = 19 bytes, but the sample holds 9 and is
    // copied into a vector of exactly that size, so a read beyond it would touch unowned heap.
    void decodeNeverReadsPastTheSample()
    {
        HeaderBuilder b;
        b.parameter("a", 6).parameter("b", 1).parameter("c", 2);
        const ParametersDesc desc = b.build().parametersDesc;
        // Exactly 9 bytes on the heap: the u16 fits, the f32 and u64 do not.
        const QByteArray bytes = sample(5, 1, {uint16_t(300)}).left(7) + QByteArray(2, '\x7f');
        std::vector<uint8_t> exact(bytes.begin(), bytes.end());
        const LogDot dot = decodeDot(desc, exact.data(), exact.size());
        QCOMPARE(dot.values.size(), std::size_t(3));
        // The u16 comes back as 300.0f, unscaled; each value that does not fit in the remaining
        // bytes decodes as int32_t 0.
        QCOMPARE(std::get<float>(dot.values[0]), 300.0f);
        QCOMPARE(std::get<int32_t>(dot.values[1]), 0);
        QCOMPARE(std::get<int32_t>(dot.values[2]), 0);
    }

    // The expected values follow a scale of 10 to the power exponent minus 5: 250.0f with exponent
    // 3 gives 2.5f, and -5 with exponent 7 gives -500. Types 0 and 11 to 15 take no bytes and
    // decode to int32_t 0.
    void descriptorsDecode_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QByteArray>("rawBytes");
        QTest::addColumn<LogValue>("expected");
        QTest::addColumn<int>("width");

        auto row = [](const char *tag, int type, int e, const QByteArray &bytes, LogValue v, int width) {
            QTest::newRow(tag) << type << e << bytes << v << width;
        };
        row("0 is zero", 0, 5, {}, int32_t(0), 0);
        row("1 f32", 1, 5, raw(1.5f), 1.5f, 4);
        row("1 f32 scaled down", 1, 3, raw(250.0f), 250.0f * 0.01f, 4);
        // The scale is applied in float, so 9 * 0.1f gives 0.900000036f rather than 0.9.
        row("2 u64 float-rounded scale", 2, 4, raw(uint64_t(9)), 0.900000036f, 8);
        row("2 u64 large", 2, 5, raw(uint64_t(1) << 40), float(uint64_t(1) << 40), 8);
        row("3 i64 scaled up", 3, 7, raw(int64_t(-5)), -500.0f, 8);
        row("4 u32 float-rounded scale", 4, 4, raw(uint32_t(9)), 0.900000036f, 4);
        row("4 u32 max", 4, 5, raw(uint32_t(4000000000u)), 4000000000.0f, 4);
        row("5 i32 0x45", 5, 4, raw(int32_t(250)), 25.0f, 4);
        row("5 i32 negative", 5, 5, raw(int32_t(-7)), -7.0f, 4);
        row("6 u16", 6, 6, raw(uint16_t(65535)), 655350.0f, 2);
        row("7 i16", 7, 4, raw(int16_t(-300)), -30.0f, 2);
        row("8 u8 0x58", 8, 5, raw(uint8_t(200)), uint8_t(200), 1);
        // Type 8 scales and then keeps the low byte of the integer part: 30 * 10 = 300 and 300 &
        // 0xFF = 44, while 255 * 0.1 = 25.5 truncates to 25.
        row("8 u8 0x68 keeps low byte", 8, 6, raw(uint8_t(30)), uint8_t(44), 1);
        row("8 u8 truncates toward zero", 8, 4, raw(uint8_t(255)), uint8_t(25), 1);
        // The product overflows a byte by far, so only the low 8 bits of the float product are
        // expected.
        row("8 u8 huge scale", 8, 15, raw(uint8_t(255)), uint8_t(int64_t(255.0f * 1e10f) & 0xFF), 1);
        row("9 u8 float", 9, 3, raw(uint8_t(200)), 2.0f, 1);
        // Type 10 ignores the exponent and returns the byte as char.
        row("10 char unscaled", 10, 9, raw(uint8_t(0xC8)), char(0xC8), 1);
        for (int t = 11; t <= 15; ++t)
            QTest::newRow(qPrintable(QStringLiteral("%1 is zero").arg(t))) << t << 5 << QByteArray() << LogValue(int32_t(0)) << 0;
    }
    void descriptorsDecode()
    {
        QFETCH(int, type);
        QFETCH(int, exponent);
        QFETCH(QByteArray, rawBytes);
        QFETCH(LogValue, expected);
        QFETCH(int, width);

        // A u8 marker after the value shows how many bytes the value consumed.
        HeaderBuilder b;
        b.parameter("v", type, exponent).parameter("marker", 8, 5);
        // The width reported for the descriptor must match the number of bytes the decoder
        // consumes.
        QCOMPARE(logValueWidth(descriptor(type, exponent)), width);
        // The empty list yields just the common bytes (time 1, session 2), followed by the raw
        // value and the marker; the buffer ends at the marker.
        const QByteArray bytes = sample(1, 2, {}) + rawBytes + char(0x5A);
        std::vector<uint8_t> exact(bytes.begin(), bytes.end());
        const LogDot dot = decodeDot(b.build().parametersDesc, exact.data(), exact.size());
        QCOMPARE(dot.values.size(), std::size_t(2));
        // Variant equality needs the same alternative as well as the same value, so a float where
        // uint8_t is expected fails, and show explains which.
        QVERIFY2(dot.values[0] == expected, qPrintable(show(dot.values[0]) + " != " + show(expected)));
        QCOMPARE(std::get<uint8_t>(dot.values[1]), uint8_t(0x5A));
    }

    void charThenU16Layout()
    {
        HeaderBuilder b;
        b.parameter("c", 10).parameter("u", 6);
        // Time 10 as a little-endian u32, session 3, 'A', then u16 0x1234 stored as 34 12. The u16
        // follows the char directly, with no padding.
        const QByteArray bytes = QByteArray::fromHex("0a000000 03 41 3412");
        std::vector<uint8_t> exact(bytes.begin(), bytes.end());
        const LogDot dot = decodeDot(b.build().parametersDesc, exact.data(), exact.size());
        QCOMPARE(dot.common.time_ms, 10u);
        QCOMPARE(dot.common.sessionNumber, uint8_t(3));
        QCOMPARE(std::get<char>(dot.values[0]), 'A');
        QCOMPARE(std::get<float>(dot.values[1]), float(0x1234));
    }

    void bcdWords_data()
    {
        QTest::addColumn<QByteArray>("dateBytes");
        QTest::addColumn<QByteArray>("timeBytes");
        QTest::addColumn<QDateTime>("expected");
        // Bytes in memory order: the date word is unused, year within 2000, month, day; the time
        // word is unused, seconds, minutes, hour. Each byte's high nibble counts tens.
        QTest::newRow("17 May 2024") << QByteArray::fromHex("00240517") << QByteArray::fromHex("00301510")
                                     << QDateTime(QDate(2024, 5, 17), QTime(10, 15, 30));
        // Month 0 makes the all-zero words invalid.
        QTest::newRow("all zero") << QByteArray(4, '\0') << QByteArray(4, '\0') << QDateTime();
        QTest::newRow("byte 0 ignored") << QByteArray::fromHex("ff991231") << QByteArray::fromHex("ff595923")
                                        << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59));
        // Nibbles above 9 are not rejected: 0x0a is 0 * 10 + 10 = 10 and 0x1a is 1 * 10 + 10 = 20.
        QTest::newRow("nibble above 9") << QByteArray::fromHex("00240a1a") << QByteArray::fromHex("00000000")
                                        << QDateTime(QDate(2024, 10, 20), QTime(0, 0, 0));
        // An impossible month, day or hour gives an invalid QDateTime instead of a clamped one.
        QTest::newRow("month 13") << QByteArray::fromHex("00241301") << QByteArray(4, '\0') << QDateTime();
        QTest::newRow("30 February") << QByteArray::fromHex("00240230") << QByteArray(4, '\0') << QDateTime();
        QTest::newRow("hour 24") << QByteArray::fromHex("00240101") << QByteArray::fromHex("00000024") << QDateTime();
    }
    void bcdWords()
    {
        QFETCH(QByteArray, dateBytes);
        QFETCH(QByteArray, timeBytes);
        QFETCH(QDateTime, expected);
        uint32_t date, time;
        // memcpy puts the row's bytes into the words in memory order, as they would sit in the
        // header.
        std::memcpy(&date, dateBytes.constData(), 4);
        std::memcpy(&time, timeBytes.constData(), 4);
        const QDateTime got = bcdToDateTime(date, time);
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(got, expected);
            QCOMPARE(got.timeSpec(), Qt::LocalTime);
        }

        // sessionDateTime must give the same result as bcdToDateTime on the header's words,
        // invalid cases included.
        LogSession s;
        LogHeader h;
        h.date = date;
        h.time = time;
        s.setHeader(h);
        QCOMPARE(s.sessionDateTime(), got);
    }

    void versionWords_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("hw");
        QTest::addColumn<QString>("sw");
        // Hardware version is the high byte, then the low byte's two nibbles: 0x1203 gives 18.0.3.
        // Software version is the high byte, then the whole low byte: 0x11ff gives 17.255.
        QTest::newRow("0x1203") << 0x1203 << "18.0.3" << "18.3";
        QTest::newRow("0x0105") << 0x0105 << "1.0.5" << "1.5";
        QTest::newRow("0x11ff") << 0x11ff << "17.15.15" << "17.255";
        QTest::newRow("zero") << 0 << "0.0.0" << "0.0";
    }
    void versionWords()
    {
        QFETCH(int, word);
        QFETCH(QString, hw);
        QFETCH(QString, sw);
        QCOMPARE(hwVersionNumber(uint16_t(word)).toString(), hw);
        QCOMPARE(swVersionNumber(uint16_t(word)).toString(), sw);
    }

    void zeroWidthParametersHoldMemoryInProportionToTheStream()
    {
        // 32 parameters that take no bytes and 5-byte samples: each sample decodes to 32
        // values, so decoded samples would take over a hundred times the stream.
        HeaderBuilder b;
        b.sessionNumber(3);
        for (int i = 0; i < LogMaxParameters; ++i)
            b.parameter(QByteArray("Z") + QByteArray::number(i), i % 2 ? 0 : 11 + i % 5);
        QCOMPARE(b.dotSize(), LogCommonDataSize);

        constexpr int samples = 400000; // 2 MB of samples
        constexpr int perPacket = 48;   // 240-byte notifications
        const qint64 streamBytes = LogHeaderSize + qint64(samples) * LogCommonDataSize;
        // All packets are built before the first heap reading, so the measurement covers only what
        // the session allocates.
        QList<QByteArray> packets{b.bytes()};
        for (int i = 0; i < samples; i += perPacket) {
            QByteArray packet;
            for (int k = i; k < std::min(samples, i + perPacket); ++k)
                packet += sample(uint32_t(k) * 20, 3, QList<RawValue>{}, LogCommonDataSize);
            packets.append(packet);
        }

        const qint64 before = heapInUse();
        // Allocated with new so the session is still alive, and its memory still counted, at the
        // second reading.
        auto *s = new LogSession;
        QVERIFY(s->setFullSessionSize(uint64_t(streamBytes)));
        for (const QByteArray &p : std::as_const(packets))
            s->addData(p);
        const qint64 held = heapInUse() - before;

        QCOMPARE(s->dotCount(), qsizetype(samples));
        QCOMPARE(s->bytesReceived(), uint64_t(streamBytes));
        // Growth of the sample buffer may leave it up to twice what it holds.
        QVERIFY2(held <= 2 * streamBytes + 256 * 1024,
                 qPrintable(QStringLiteral("%1 bytes held for a %2-byte stream").arg(held).arg(streamBytes)));

        // Still valid samples: each decodes to 32 zeros.
        for (const qsizetype i : {qsizetype(0), qsizetype(samples - 1)}) {
            // The first and the last sample must still decode in full from what the session kept.
            const LogDot dot = s->dot(i);
            QCOMPARE(dot.common.time_ms, uint32_t(i) * 20);
            QCOMPARE(dot.common.sessionNumber, uint8_t(3));
            QCOMPARE(dot.values.size(), std::size_t(LogMaxParameters));
            for (const LogValue &v : dot.values)
                QCOMPARE(v, LogValue(int32_t(0)));
        }
        delete s;
    }

    void headerSetAfterSamplesCannotWidenThem()
    {
        // The loader's setHeader on a streamed session must not make decoding read past
        // the bytes that came.
        const HeaderBuilder b = mixedHeader();
        const int d = b.dotSize();
        LogSession s = parse(1536 + 2 * uint64_t(d), {b.bytes() + mixedSample(0, d) + mixedSample(1, d)});
        LogHeader wide = b.build();
        // The wider header claims 255-byte samples of 32 i64 values. If it changed the stride of
        // stored samples, sample 1 would be read at the wrong offset and its time would not be
        // 1020.
        wide.parametersDesc.logDotSize = 255;
        for (int i = 0; i < LogMaxParameters; ++i)
            wide.parametersDesc.descriptor[i] = 0x53; // i64 each
        wide.parametersDesc.parametersCount = LogMaxParameters;
        s.setHeader(wide);
        QCOMPARE(s.dotCount(), qsizetype(2));
        QCOMPARE(s.dot(1).common.time_ms, uint32_t(1020));
    }

    void startStatusBeyondWhatARaceCanHoldIsRefused_data()
    {
        QTest::addColumn<quint64>("announced");
        QTest::addColumn<bool>("accepted");
        // Exactly LogMaxSessionSize is accepted; one byte more, or the largest u32, is refused
        // with a warning.
        QTest::newRow("the whole logger memory") << quint64(LogMaxSessionSize) << true;
        QTest::newRow("one byte more") << quint64(LogMaxSessionSize + 1) << false;
        QTest::newRow("largest u32") << quint64(0xFFFFFFFFu) << false;
    }
    void startStatusBeyondWhatARaceCanHoldIsRefused()
    {
        QFETCH(quint64, announced);
        QFETCH(bool, accepted);
        const HeaderBuilder b = mixedHeader();
        const int d = b.dotSize();
        LogSession s;
        // A first, small size is accepted so that the refusal can be seen to keep it.
        QVERIFY(s.setFullSessionSize(1536 + 2 * uint64_t(d)));
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Start status refused"));
        QCOMPARE(s.setFullSessionSize(announced), accepted);
        QCOMPARE(s.fullSessionSize(), accepted ? announced : 1536 + 2 * uint64_t(d));

        // A refused size takes no part in how many samples are taken.
        QByteArray stream = b.bytes();
        for (int i = 0; i < 4; ++i)
            stream += mixedSample(i, d);
        s.addData(stream);
        // Four samples arrive, but the kept size admits only two.
        QCOMPARE(s.dotCount(), qsizetype(accepted ? 4 : 2));
    }

    void headerArrivedWhole_data()
    {
        // How the packets came, as cuts of the stream: header and samples of one race.
        QTest::addColumn<QString>("framing");
        QTest::addColumn<bool>("whole");
        QTest::newRow("as the device sends it") << "device" << true;
        QTest::newRow("a header packet lost") << "lostHeaderPacket" << false;
        // The loss made up by later packets to the byte: only where the header ends shows it.
        QTest::newRow("header ends inside a packet") << "endsInside" << false;
        QTest::newRow("a sample packet that does not fit") << "misaligned" << false;
        QTest::newRow("a sample packet lost") << "lostSamplePacket" << true;
        QTest::newRow("header cut short") << "short" << false;
        QTest::newRow("sample size too small") << "tinyDots" << false;
    }
    void headerArrivedWhole()
    {
        QFETCH(QString, framing);
        QFETCH(bool, whole);
        HeaderBuilder b = mixedHeader();
        if (framing == QLatin1String("tinyDots"))
            b.logDotSize(4);
        const int d = b.dotSize();
        QList<QByteArray> samples;
        // Each sample is built at 21 bytes or more and cut to d, so with the tiny dot size it is
        // only its first 4 bytes.
        for (int i = 0; i < 24; ++i)
            samples << mixedSample(i, std::max(d, 21)).left(d);
        QList<QByteArray> packets = devicePackets(b.bytes(), samples, 256, 4);
        QByteArray all;
        for (const QByteArray &p : packets)
            all += p;
        if (framing == QLatin1String("lostHeaderPacket")) {
            // Losing the third packet leaves later bytes off their boundaries, which draws a
            // misalignment warning.
            packets.removeAt(2);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not aligned log data")));
        } else if (framing == QLatin1String("endsInside")) {
            // 1536 bytes, the last 4 * d of them the first samples, then the rest in whole samples.
            packets = {all.left(1536 - 4 * d), all.mid(1536 - 4 * d, 4 * d + 4 * d)};
            // No warning is expected here: the bytes after the header come in whole samples, yet
            // the header ending mid-packet still means it did not arrive whole.
            for (qsizetype pos = 1536 + 4 * d; pos < all.size(); pos += 4 * d)
                packets << all.mid(pos, 4 * d);
        } else if (framing == QLatin1String("misaligned")) {
            // Cutting one byte off the last packet gets it dropped as misaligned.
            packets.last().chop(1);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not aligned log data")));
        } else if (framing == QLatin1String("lostSamplePacket")) {
            // Losing a sample packet other than the last still leaves the header whole.
            packets.removeAt(packets.size() - 2);
        } else if (framing == QLatin1String("short")) {
            // The first three packets alone never complete the header.
            packets = packets.mid(0, 3);
        } else if (framing == QLatin1String("tinyDots")) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Invalid log dot size")));
        }
        // The announced size is the full stream, whatever was removed.
        const LogSession s = parse(uint64_t(all.size()), packets);
        QCOMPARE(s.headerArrivedWhole(), whole);
    }

    void positionKnown()
    {
        // NaN, infinity and the LogNoPosition value count as unknown; 55.75 is an ordinary
        // position.
        QVERIFY(isPositionKnown(55.75f));
        QVERIFY(!isPositionKnown(LogNoPosition));
        QVERIFY(!isPositionKnown(std::numeric_limits<float>::quiet_NaN()));
        QVERIFY(!isPositionKnown(std::numeric_limits<float>::infinity()));
    }
};

// Runs the tests with a non-GUI application object; the moc output is included because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestLogSession)
#include "tst_logsession.moc"
