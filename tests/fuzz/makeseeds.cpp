// Writes the seed corpus of every fuzz target from the project's own builders:
//   fuzz_makeseeds <tests/fuzz/corpus>
// Each target's folder gets files named seed-*; regression inputs of findings sit beside
// them under other names and are left alone.
#include "common/zippy.h"
#include "device/limiterrecords.h"
#include "device/recordstore.h"
#include "firmware/dfuupdater.h"
#include "logs/logfile.h"
#include "tests/firmware/packages.h"
#include "tests/support/device/advertisementsupport.h"
#include "tests/support/logs/fakelogdevice.h"
#include "tests/support/logs/logtestbuilder.h"
#include "tests/update/updatetestkit.h"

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
        .names("Hydro", "Brannox 4074", "Quellar 120A");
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
    // flags: bit 0 a start status follows, bits 1-4 all set write the race, bit 5 as well to disk.
    for (const auto &[name, flags] : {std::pair{"race", 1}, std::pair{"race-written", 0x1F}, std::pair{"race-saved", 0x3F}}) {
        seed("logstream", name, char(flags) + le(full) + pieces(devicePackets(b.bytes(), samples, 244, 2)));
    }
    seed("logstream", "no-start-status", char(0) + pieces(devicePackets(b.bytes(), samples, 200, 3)));

    // The device's own recording, incomplete.
    const FakeLogDevice::Race race = FakeLogDevice::makeRace(12, 20, true);
    const QByteArray stream = FakeLogDevice::stream(race);
    seed("logstream", "incomplete-written",
         char(0x1F) + le(uint32_t(stream.size())) + pieces(splitBySizes(stream, {244})));

    // More samples than the start status announces (four), several to a packet, as a device
    // with a stale size would send them.
    const QList<QByteArray> eight = raceSamples(b, 8);
    seed("logstream", "more-samples-than-announced",
         char(1) + le(uint32_t(LogHeaderSize + 4 * b.dotSize()))
             + pieces(devicePackets(b.bytes(), eight, 244, 3)));
    // A start status of four samples and most of a fifth: four are kept.
    seed("logstream", "start-status-not-whole-samples",
         char(1) + le(uint32_t(LogHeaderSize + 5 * b.dotSize() - 1))
             + pieces(devicePackets(b.bytes(), eight, 244, 2)));
    // The header cut anywhere, its last part in one packet with the first two samples.
    QByteArray whole = b.bytes();
    for (const QByteArray &s : samples)
        whole += s;
    QList<QByteArray> cut = {whole.left(200), whole.mid(200, 7), whole.mid(207, 1)};
    int at = 208;
    for (; at + 244 < LogHeaderSize; at += 244)
        cut << whole.mid(at, 244);
    cut << whole.mid(at, LogHeaderSize - at + 2 * b.dotSize());
    cut += splitBySizes(whole.mid(LogHeaderSize + 2 * b.dotSize()), {2 * b.dotSize()});
    seed("logstream", "header-split", char(1) + le(full) + pieces(cut));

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
        data += QByteArray(1, char(2)) + char(uint8_t(packet.size())) + packet;

    seed("logdownload", "race", QByteArray("\x01\x07", 2) + statusOp(7, full, 0, 1) + data + statusOp(7, full, crc, 3));
    // A start status of five samples and most of a sixth, then all six: five are kept and
    // the read is incomplete.
    seed("logdownload", "start-status-not-whole-samples",
         QByteArray("\x01\x07", 2) + statusOp(7, full - 1, 0, 1) + data + statusOp(7, full - 1, crc, 3));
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
    // VyrTune's mark on what arrived of a failed read: with the header whole, and with the
    // header taken from a stream that lost its first bytes (the rest shifted into its place).
    LogSession partial = s;
    partial.setPartialRead({7, true});
    seed("logmetadata", "partial-header-whole", metadataJson(partial));
    QByteArray stream = b.bytes();
    for (const QByteArray &sample : raceSamples(b, 12))
        stream += sample;
    LogSession shifted = parse(uint64_t(stream.size()), {stream.mid(20)});
    shifted.setDeviceName(QStringLiteral("Boat7"));
    shifted.setPartialRead({7, false});
    seed("logmetadata", "partial-header-lost", metadataJson(shifted));

    // The target's framing: metadata length, metadata, the chunking byte (c: chunks of 1 to
    // c + 1 bytes), data.json.
    const QByteArray data = dataJson(s);
    const QByteArray withMetadata = le(uint16_t(metadata.size())) + metadata;
    seed("logdata", "race-byte-by-byte", withMetadata + char(0) + data);
    seed("logdata", "race-uneven-chunks", withMetadata + char(200) + data);
    seed("logdata", "empty", withMetadata + char(0) + "[]");
    // Every string escape, in keys (which decode to the names the reader looks for, or
    // only look like them) and in values.
    const QByteArray escapes =
        R"([{"c\u006fmmon":{"time\u005fms":1000,"sessionNumber":7},"d\u0061ta":[1.5,"\"\\\/\b\f\n\r\t",2,)"
        R"("\u00e9\uD83D\uDE00",3]},)"
        R"({"\"common\"":{"time_ms":5},"common":{"tim\u0065_ms":1020,"note\\":"a\/b"},"data":[4,"\ud834\udd1e",5,null,6]},)"
        R"({"common":{"time_ms":1040},"\u0064ata\t":[9],"data":[7,8,"x\\"]},)"
        R"({"common\\":{"time_ms":1},"common":{"time_ms":1060},)"
        R"("data":["\\u0031",1e1,"\b\f\n\r\t\/\"\\\u0000\u001F\u007f\uFFFF"]}])";
    QByteArray escapedNames = metadata;
    escapedNames.replace(R"("Voltage")", R"("V\u006fltage \"\\\/\b\f\n\r\t\uD83D\uDE00")");
    seed("logdata", "escapes", le(uint16_t(escapedNames.size())) + escapedNames + char(7) + escapes);
    seed("logdata", "escapes-no-metadata", QByteArray(2, '\0') + char(0) + escapes);
    // Escaped letters in the keys, upper-case hex digits among them: the names the reader
    // looks for, and others that only differ from them by a letter or its case.
    const QByteArray letters =
        R"([{"\u0063o\u006D\u006don":{"\u0074ime\u005Fms":1000,"\u0073essionNumber":7},"\u0064\u0061\u0074\u0061":[1.5,2]},)"
        R"({"common":{"\u0074\u0069\u006D\u0065\u005f\u006d\u0073":1020},"d\u0061t\u0061":[3,4]},)"
        R"({"common":{"time_ms":1040,"\u0054ime_ms":5,"time_m\u0053":6,"tim\u0065\u005Fm\u0073\u0070":7},)"
        R"("data":[5],"dat\u0041":[6],"\u0044ata":[7],"d\u0070ta":[8],"\u0070\u0071\u0072\u0073\u0074\u0075":[9]},)"
        R"({"\u0043ommon":{"time_ms":1},"co\u004Dmon":{"time_ms":2},"common":{"time_ms":1060},)"
        R"("\u0076\u0077\u0078\u0079\u007A\u007a":[1],"\u0050\u0051\u0052\u0053\u0054\u0055\u0056\u0057\u0058\u0059\u005A":[2],)"
        R"("data":[9,10]}])";
    seed("logdata", "escaped-letters", withMetadata + char(3) + letters);
    // Gaps in the plot: before the first sample (more than a second after 0), between
    // samples more than a second apart, and none at exactly one second.
    QList<QByteArray> apart;
    for (const uint32_t t : {1500u, 1520u, 3000u, 4000u, 4020u, 9020u, 9040u, 10041u})
        apart << sample(t, 7, {12.5f, int16_t(-123), uint8_t(200), uint8_t('A'), int64_t(-5), uint32_t(t),
                               uint16_t(300), uint8_t(1), uint64_t(1) << 40, int32_t(-1)},
                        b.dotSize());
    seed("logdata", "gaps", withMetadata + char(200) + dataJson(session(b, apart)));
    // No usable metadata: every parameter is read.
    seed("logdata", "numbers", QByteArray(2, '\0') + char(5)
                                   + R"([{"common":{"time_ms":-0.5e1},"data":[0.1,1E2,-0,12345678901234567890,)"
                                     R"(1e-400,4.9e-324,null,"x",[1],{"a":2},true],"data":[7]},42,)"
                                     R"({"common":{"time_ms":1.7976931348623157e308,"time_ms":3}}])");
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return f.readAll();
}

// Whole packed log files as VyrTune saves them, and archives with entries missing or odd.
void logFileSeeds(const QString &scratch)
{
    const HeaderBuilder b = raceHeader();
    LogSession race = session(b, raceSamples(b, 5));
    HeaderBuilder odd = raceHeader();
    odd.position(LogNoPosition, 0).dotsCount(0xFFFFFFFFu);
    LogSession incomplete = session(odd, raceSamples(odd, 2));
    for (const auto &[name, s] : {std::pair{"race", &race}, std::pair{"incomplete", &incomplete}}) {
        const LogFileResult saved = saveToFile(*s, scratch);
        if (!saved) {
            std::fprintf(stderr, "cannot save a race: %s\n", qPrintable(saved.errorString));
            std::exit(1);
        }
        seed("logfile", name, fileBytes(saved.filePath));
        QFile::remove(saved.filePath);
    }
    const QString path = scratch + QStringLiteral("/odd.vyrlog");
    const auto archive = [&](const QList<std::pair<QString, QByteArray>> &entries, int level = 6) {
        Zippy::ZipArchive zip;
        zip.Create(path);
        for (const auto &[entry, bytes] : entries)
            zip.AddEntry(entry, bytes, level);
        zip.Save();
        const QByteArray bytes = fileBytes(path);
        QFile::remove(path);
        return bytes;
    };
    const QByteArray metadata = metadataJson(race);
    seed("logfile", "metadata-only", archive({{QStringLiteral("metadata.json"), metadata}}));
    seed("logfile", "data-only", archive({{QStringLiteral("data.json"), dataJson(race)}}));
    seed("logfile", "stored-entries",
         archive({{QStringLiteral("metadata.json"), metadata},
                  {QStringLiteral("data.json"), R"([{"common":{"time_ms":1},"data":[1,2,null]}])"}},
                 0));
}

void advertisementSeeds()
{
    using namespace Advertisement;
    // The target's framing: how to sort (bit 6 through the proxy, bit 7 descending, the
    // column), then per report a byte saying how (bits 0-1
    // device, 2-3 name, 4 a second company's data, 5 an update, 6 naming the data, 7 ageing
    // by the next byte first), the RSSI and the payload.
    const auto report = [](uint8_t how, int8_t rssi, const QByteArray &payload) {
        return QByteArray(1, char(how)) + char(rssi) + pieces({payload});
    };
    QByteArray all(1, '\x42');
    for (uint8_t type = 0; type <= LastPacketType; ++type) {
        Payload p{};
        p[0] = type;
        for (int i = 1; i < PayloadSize; ++i)
            p[i] = uint8_t(0x30 + type + i);
        // Limiters on device 0, loggers on device 1; each heard twice, as the list decodes
        // only reports after the first.
        const uint8_t device = type >= FsrRegistration ? 1 : 0;
        all += report(device, -60, AdvertisementSupport::scrambled(p))
               + report(device | 0x60, -61, AdvertisementSupport::scrambled(p));
    }
    seed("advertisement", "every-packet-type", all);
    Payload status{};
    status[0] = LimiterStatus;
    const float battery = 87.5f;
    std::memcpy(status.data() + 6, &battery, 4);
    status[10] = 6;
    status[11] = 0x35;
    const QByteArray scrambled = AdvertisementSupport::scrambled(status);
    seed("advertisement", "status-other-company-ageing",
         QByteArray(1, '\xc3') + report(0x06, -50, scrambled) + report(0x16, -52, scrambled) + pieces({QByteArray("\x01\x02", 2)})
             + char(0x82) + char(70) + report(0x06, 0, scrambled) + char(0x82) + char(250) + report(0x02, -40, scrambled));
    // Payloads one and two bytes short of a whole one.
    seed("advertisement", "short-payloads",
         QByteArray(1, '\0') + report(0, -60, scrambled.left(PayloadSize - 1))
             + report(0x60, -61, scrambled.left(PayloadSize - 2)));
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

    // The settings pages: selector % 7 is device info, common, limit set, motor, motor
    // drive, timing-table halves; bits 3-5 of the limit set's selector give its index.
    s_MotorSettBle motor{};
    motor.poles = 14;
    motor.currStep = 0.5f;
    motor.timingMaxBoost = 12.5f;
    s_MotorDriveSettBle drive{};
    s_TimingTableBle half{};
    for (std::size_t i = 0; i < sizeof half; ++i)
        reinterpret_cast<uint8_t *>(&half)[i] = uint8_t(i * 7);
    QByteArray pages;
    const QList<std::pair<int, QByteArray>> shown = {
        {0, RecordStore::toBytes(info)}, {1, RecordStore::toBytes(common)}, {2 + (6 << 3), RecordStore::toBytes(limit)},
        {3, RecordStore::toBytes(motor)}, {4, RecordStore::toBytes(drive)}, {5, RecordStore::toBytes(half)},
        {6, RecordStore::toBytes(half)}};
    for (const auto &[which, value] : shown)
        pages += QByteArray(1, char(which | (value.size() % 2 ? 0x80 : 0))) + char(uint8_t(value.size() / 2)) + value;
    seed("settingspages", "every-record", pages);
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
    // Every shape of manifest the loader tells apart.
    const QByteArray bin = TestPackages::noise(300, 6);
    const QByteArray dat = TestPackages::noise(40, 7);
    const QList<std::pair<const char *, QByteArray>> shapes = {
        {"both-sections", R"({"manifest":{"bootloader":{"bin_file":"app.bin","dat_file":"app.dat"},)"
                          R"("application":{"bin_file":"app.bin","dat_file":"app.dat"}}})"},
        {"no-section", R"({"manifest":{"softdevice":{"bin_file":"app.bin","dat_file":"app.dat"}}})"},
        {"manifest-not-object", R"({"manifest":[1,2]})"},
        {"top-not-object", R"([{"manifest":{}}])"},
        {"not-json", "manifest"},
        {"null-name", R"({"manifest":{"application":{"bin_file":"app.bin","dat_file":null}}})"},
        {"missing-name", R"({"manifest":{"application":{"dat_file":"app.dat"}}})"},
        {"number-name", R"({"manifest":{"application":{"bin_file":7,"dat_file":"app.dat"}}})"},
        {"absent-entry", R"({"manifest":{"application":{"bin_file":"other.bin","dat_file":"app.dat"}}})"},
        {"empty-entry", R"({"manifest":{"application":{"bin_file":"empty.bin","dat_file":"app.dat"}}})"},
    };
    for (const auto &[name, manifest] : shapes)
        seed("firmwarepackage", name,
             TestPackages::bytesOf({{"app.bin", bin}, {"app.dat", dat}, {"empty.bin", QByteArray()},
                                    {"manifest.json", manifest}},
                                   scratch));
    seed("firmwarepackage", "no-manifest", TestPackages::bytesOf({{"app.bin", bin}, {"app.dat", dat}}, scratch));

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
    // The target's framing: a byte (bit 7 the page sends a line first, bits 0-6 the length's
    // high part), the length's low byte, the notification.
    const auto notifications = [](const QList<QByteArray> &list, uint8_t sendBefore = 0) {
        QByteArray out;
        for (const QByteArray &n : list)
            out += QByteArray(1, char(uint8_t(n.size() >> 8) | sendBefore)) + char(uint8_t(n.size())) + n;
        return out;
    };
    seed("terminal", "lines", notifications({"Vyr limiter ready\r\n", "> status\n", "\xd0\x9f\xd1\x80\xd0\xb8",
                                             QByteArray("\xff\xfe\0x", 4)}));
    // A character and a CR LF cut between notifications, a send in between.
    seed("terminal", "cuts", notifications({"Volt \xd0", "\x9f 12.5\r"}) + notifications({"\nnext"}, 0x80)
                                 + notifications({"\xf0\x9f", "\x9a\xa4 done\n"}));
    // Three-byte characters cut after their first byte and after their second, one of the
    // cuts with a send in between.
    seed("terminal", "three-byte-cuts",
         notifications({"Self test \xe2", "\x9c\x93 passed\r\n", "Reading logs \xe2\x80"})
             + notifications({"\xa6\n"}, 0x80) + notifications({"\xe6\x97", "\xa5\xe6", "\x9c\xac"}));
    // A line that never ends, in long notifications and short ones.
    QByteArray endless;
    for (int i = 0; endless.size() < 6000; ++i)
        endless += "value " + QByteArray::number(i) + " \xd0\x9f ";
    seed("terminal", "endless-line", notifications({endless, endless.left(20), endless.left(3000)}));
    // Many short lines at once.
    QByteArray many;
    for (int i = 0; i < 1200; ++i)
        many += QByteArray::number(i) + (i % 2 ? "\r\n" : "\n");
    seed("terminal", "many-lines", notifications({many.left(4000), many.mid(4000)}));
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
    logFileSeeds(scratch.path());
    return 0;
}
