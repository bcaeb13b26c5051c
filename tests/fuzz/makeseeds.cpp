// Writes the seed corpus of every fuzz target from the project's own builders:
//   fuzz_makeseeds <tests/fuzz/corpus>
// Each target's folder gets files named seed-*; regression inputs of findings sit beside
// them under other names and are left alone.
#include "../firmware/packages.h"
#include "../pages/advertisementsupport.h"
#include "fakelogdevice.h"
#include "limiterrecords.h"
#include "logfile.h"
#include "logtestbuilder.h"
#include "recordstore.h"
#include "dfuupdater.h"
#include "updatetestkit.h"

#include <QCoreApplication>
#include <zlib.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdio>

using namespace LogTest;

namespace {

QString root;

void seed(const char *target, const char *name, const QByteArray &bytes)
{
    const QString dir = root + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    QFile f(dir + QStringLiteral("/seed-") + QLatin1String(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

template <typename T>
QByteArray le(T v)
{
    return QByteArray(reinterpret_cast<const char *>(&v), sizeof v);
}

// The fuzz targets' framing: a length byte before each piece.
QByteArray pieces(const QList<QByteArray> &list)
{
    QByteArray out;
    for (const QByteArray &p : list)
        out += char(uint8_t(p.size())) + p.left(255);
    return out;
}

HeaderBuilder raceHeader()
{
    HeaderBuilder b;
    b.sessionNumber(7).dotsCount(3)
        .parameter("Voltage", 1, 5).parameter("Current, A", 7, 4).parameter("Throttle", 8, 5)
        .parameter("Flag", 10, 5).parameter("Energy", 3, 5).parameter("Rpm", 4, 6)
        .parameter("Temp", 6, 4).parameter("Count", 9, 5).parameter("Big", 2, 5).parameter("Signed", 5, 5)
        .dateTime(QDate(2024, 5, 17), QTime(10, 15, 30)).position(55.75f, 37.6f)
        .versions(0x1203, 0x0105, 0x0102, 0x0203).user("Ivan").registration("RU", 42)
        .energyRefJ(75600).settingsSet("Mono 21Wh", 3).motorPoles(4).loggerFreqHz(50)
        .names("Hydro", "Leopard", "Seaking");
    return b;
}

QList<QByteArray> raceSamples(const HeaderBuilder &b, int count)
{
    QList<QByteArray> out;
    for (int i = 0; i < count; ++i)
        out << sample(uint32_t(1000 + 20 * i), 7,
                      {12.5f + float(i), int16_t(-123 * i), uint8_t(200), uint8_t('A' + i), int64_t(-5),
                       uint32_t(7000 + i), uint16_t(300), uint8_t(i), uint64_t(1) << 40, int32_t(-i)},
                      b.dotSize());
    return out;
}

LogSession session(const HeaderBuilder &b, const QList<QByteArray> &samples)
{
    QByteArray stream = b.bytes();
    for (const QByteArray &s : samples)
        stream += s;
    LogSession s = parse(uint64_t(stream.size()), {stream});
    s.setDeviceName(QStringLiteral("Boat7"));
    return s;
}

void logStreamSeeds()
{
    const HeaderBuilder b = raceHeader();
    const QList<QByteArray> samples = raceSamples(b, 6);
    const uint32_t full = uint32_t(LogHeaderSize + samples.size() * b.dotSize());
    // flags: bit 0 a start status follows, bits 1-4 all set save the race.
    for (const auto &[name, flags] : {std::pair{"race", 1}, std::pair{"race-saved", 0x1F}}) {
        seed("logstream", name, char(flags) + le(full) + pieces(devicePackets(b.bytes(), samples, 244, 2)));
    }
    seed("logstream", "no-start-status", char(0) + pieces(devicePackets(b.bytes(), samples, 200, 3)));

    // The device's own recording, incomplete.
    const FakeLogDevice::Race race = FakeLogDevice::makeRace(12, 20, true);
    const QByteArray stream = FakeLogDevice::stream(race);
    seed("logstream", "incomplete-saved",
         char(0x1F) + le(uint32_t(stream.size())) + pieces(splitBySizes(stream, {244})));

    // Parameters that take no bytes on 5-byte samples.
    HeaderBuilder zero;
    for (int i = 0; i < LogMaxParameters; ++i)
        zero.parameter("Z", i % 2 ? 0 : 11 + i % 5);
    QList<QByteArray> zs;
    for (int i = 0; i < 40; ++i)
        zs << sample(uint32_t(i * 20), 1, QList<RawValue>{}, zero.dotSize());
    seed("logstream", "zero-width",
         char(1) + le(uint32_t(LogHeaderSize + 40 * zero.dotSize())) + pieces(devicePackets(zero.bytes(), zs, 244, 48)));
}

// The download logic's framing: queue length and sessions, then operations: 0 a read
// status (24 bytes), 2 a data packet (length byte first), 3 a stall, 4 a lost link, 5 Stop.
QByteArray statusOp(uint32_t session, uint32_t fullSize, uint32_t crc, uint8_t state)
{
    s_LogReadStatus st{};
    st.sessionNumber = session;
    st.fullSize = fullSize;
    st.crc32 = crc;
    st.status = state;
    return char(0) + QByteArray(reinterpret_cast<const char *>(&st), sizeof st);
}

void logDownloadSeeds()
{
    const HeaderBuilder b = raceHeader();
    const QList<QByteArray> samples = raceSamples(b, 6);
    QByteArray stream = b.bytes();
    for (const QByteArray &sample : samples)
        stream += sample;
    const uint32_t full = uint32_t(stream.size());
    const uint32_t crc = crc32Update(stream.constData(), std::size_t(stream.size()), 0);
    QByteArray data;
    for (const QByteArray &packet : devicePackets(b.bytes(), samples, 244, 2))
        data += char(2) + char(uint8_t(packet.size())) + packet;

    seed("logdownload", "race", QByteArray("\x01\x07", 2) + statusOp(7, full, 0, 1) + data + statusOp(7, full, crc, 3));
    // Race 7 refused, race 6 not on the device, race 5 stalls after half its data, then
    // the link goes.
    seed("logdownload", "refused-missing-stalled",
         QByteArray("\x03\x07\x06\x05", 4) + statusOp(7, 0xFFFFFFF0u, 0, 1) + char(3)
             + statusOp(5, full, 0, 1) + data.left(data.size() / 2) + char(3) + char(4));
    // Stop, then Stop now while the race streams; its old end status comes late.
    seed("logdownload", "stop-now",
         QByteArray("\x02\x07\x06", 3) + statusOp(7, full, 0, 1) + data.left(data.size() / 2) + char(5) + char(5)
             + data.mid(data.size() / 2) + statusOp(7, full, crc, 3));
}

void packedLogSeeds()
{
    const HeaderBuilder b = raceHeader();
    const LogSession s = session(b, raceSamples(b, 4));
    const QByteArray metadata = metadataJson(s);
    seed("logmetadata", "race", metadata);
    HeaderBuilder odd = raceHeader();
    odd.versions(0x0F03, 0x0105, 0x0102, 0).position(LogNoPosition, 0).dotsCount(0xFFFFFFFFu);
    seed("logmetadata", "no-position-incomplete", metadataJson(session(odd, {})));

    const QByteArray data = dataJson(s);
    seed("logdata", "race", le(uint16_t(metadata.size())) + metadata + data);
    seed("logdata", "empty", le(uint16_t(metadata.size())) + metadata + "[]");
}

void advertisementSeeds()
{
    using namespace Advertisement;
    QByteArray all;
    for (uint8_t type = 0; type <= LastPacketType; ++type) {
        Payload p{};
        p[0] = type;
        for (int i = 1; i < PayloadSize; ++i)
            p[i] = uint8_t(0x30 + type + i);
        all += char(0) + pieces({AdvertisementSupport::scrambled(p)});
    }
    seed("advertisement", "every-packet-type", all);
    Payload status{};
    status[0] = LimiterStatus;
    const float battery = 87.5f;
    std::memcpy(status.data() + 6, &battery, 4);
    status[10] = 6;
    status[11] = 0x35;
    seed("advertisement", "status-and-other-company",
         char(1) + pieces({AdvertisementSupport::scrambled(status), QByteArray("\x01\x02", 2)}));
}

void recordSeeds()
{
    s_DeviceInfoBle info{};
    std::memcpy(info.firmware.name, "VyrLimiter main", 15);
    info.passwordProtection = 1;
    s_CommonSettBle common{};
    std::memcpy(common.userName, "Ivan", 4);
    s_LimitSettBle limit{};
    std::memset(limit.name, 'N', sizeof limit.name);
    s_LogReadStatus status{};
    status.fullSize = 4096;
    status.status = 1;
    const QList<QByteArray> values = {
        RecordStore::toBytes(info), RecordStore::toBytes(s_TelemetryBle{}), RecordStore::toBytes(common),
        RecordStore::toBytes(s_MotorSettBle{}), RecordStore::toBytes(s_MotorDriveSettBle{}),
        RecordStore::toBytes(limit), RecordStore::toBytes(s_TimingTableBle{}),
        RecordStore::toBytes(s_LogSessionNum{3, 9}), RecordStore::toBytes(status)};
    // The target's framing: selector, then length / 2 (the selector's top bit adds one).
    QByteArray all;
    for (qsizetype i = 0; i < values.size(); ++i)
        all += QByteArray(1, char(i)) + char(uint8_t(values[i].size() / 2)) + values[i];
    seed("records", "every-record", all);
}

void dfuSeeds()
{
    const QByteArray init = TestPackages::noise(140, 3);
    const QByteArray image = TestPackages::noise(9000, 2);
    auto response = [](uint8_t op, const QByteArray &rest = QByteArray()) {
        return QByteArray("\x60", 1) + char(op) + char(1) + rest;
    };
    auto select = [&](uint32_t max, uint32_t offset, uint32_t crc) {
        return response(0x06, le(max) + le(offset) + le(crc));
    };
    auto crcOf = [](const QByteArray &data, uint32_t length) {
        return uint32_t(::crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(length)));
    };
    auto receipt = [&](const QByteArray &data, uint32_t offset) {
        return response(0x03, le(offset) + le(crcOf(data, offset)));
    };
    // A whole transfer from the first select on: state byte, sent (u16, top bit: Set PRN not yet
    // confirmed on this link), answers.
    QList<QByteArray> answers = {select(512, 0, 0), response(0x01), response(0x02),
                                 receipt(init, 128), receipt(init, 140), response(0x04),
                                 select(4096, 0, 0), response(0x01)};
    for (uint32_t sent = 128; sent <= 4096; sent += 128)
        answers << receipt(image, sent);
    answers << response(0x04);
    seed("dfu", "transfer", char(SelectInit) + le(uint16_t(0x8000)) + pieces(answers));
    // Resuming a data object part-way, then finishing it.
    seed("dfu", "resume", char(SelectMain) + le(uint16_t(0x8000))
                              + pieces({select(4096, 8960, crcOf(image, 8960)), response(0x02), receipt(image, 9000),
                                        response(0x04)}));
    seed("dfu", "refused", char(ExecuteMain) + le(uint16_t(4096)) + pieces({QByteArray("\x60\x04\x0b\x05", 4)}));
}

void firmwareSeeds(const QString &scratch)
{
    seed("firmwarepackage", "application", TestPackages::bytesOf(TestPackages::application(), scratch));
    seed("firmwarepackage", "bootloader",
         TestPackages::bytesOf({{"bl.bin", TestPackages::noise(600, 4)}, {"bl.dat", TestPackages::noise(60, 5)},
                                {"manifest.json", TestPackages::manifest("bootloader", "\"bl.dat\"", "\"bl.bin\"")}},
                               scratch));

    seed("catalogue", "entries", R"([
    {"firmware_type": "main", "name": "Main 3.2", "description": " Faster logs ",
     "url": "https://firmware.vyrworks.com/main-3.2.zip", "hash": "0123456789abcdef0123456789abcdef01234567",
     "hardware_version": "3.0", "firmware_version": "3.2.1", "firmware_date": "17.05.2024"},
    {"firmware_type": "bootloader", "name": "BL", "description": "",
     "url": "http://firmware.vyrworks.com/bl.zip", "hash": "00112233445566778899aabbccddeeff00112233",
     "hardware_version": "3.1", "firmware_version": "1.5", "firmware_date": "01.02.2023"},
    {"firmware_type": "esc", "url": "ftp://x/y", "hash": "00", "hardware_version": "3",
     "firmware_version": "1.0a", "firmware_date": "2023-02-01"},
    7
])");
    seed("catalogue", "object", R"({"firmware_type": "main"})");
}

void updateSeeds()
{
    // First byte: 0 the whole file follows, 1 a payload to sign, 2 a payload alone.
    const QJsonObject fields = UpdateTestKit::metadataFields(QStringLiteral("VyrTune"), 7,
                                                             QByteArray("image"), 4102444800);
    const QByteArray payload = QJsonDocument(fields).toJson(QJsonDocument::Compact);
    seed("updatemetadata", "payload-signed", QByteArray(1, '\x01') + payload);
    seed("updatemetadata", "payload", QByteArray(1, '\x02') + payload);
    seed("updatemetadata", "whole-file", QByteArray(1, '\x00') + QByteArray(512, 'A') + '\n' + payload);
}

void terminalSeeds()
{
    seed("terminal", "lines", pieces({"Vyr limiter ready\r\n", "> status\n", "\xd0\x9f\xd1\x80\xd0\xb8",
                                      QByteArray("\xff\xfe\0x", 4)}));
    // A character and a CR LF cut between notifications.
    seed("terminal", "cuts", pieces({"Volt \xd0", "\x9f 12.5\r", "\nnext", "\xf0\x9f", "\x9a\xa4 done\n"}));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    root = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir scratch;
    logStreamSeeds();
    logDownloadSeeds();
    packedLogSeeds();
    advertisementSeeds();
    recordSeeds();
    dfuSeeds();
    firmwareSeeds(scratch.filePath(QStringLiteral("package.zip")));
    updateSeeds();
    terminalSeeds();
    return 0;
}
