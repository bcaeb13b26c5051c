/*
 * Tests how a parsed log session is written and read back: metadata.json and data.json text, the
 * CSV export, the zipped .vyrlog archive and its file names, loading metadata with its type and
 * range checks, how partial reads are kept apart from complete ones and removed, and how write
 * failures are worded. Sessions are built from a header builder and raw sample bytes parsed as one
 * device stream, and outputs are compared with golden text written from one fixed race. Cases that
 * need a read-only or full folder run this program again as a child under unshare or setpriv, with
 * a mode flag that main handles before QTest starts.
 */
#include "common/zippy.h"
#include "logs/logfile.h"
#include "tests/support/logs/logtestbuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

using namespace LogTest;
using nlohmann::json;

namespace {

// The race every golden text below is written from.
HeaderBuilder fixedHeader()
{
    // Five parameters, each given as name, type and exponent, as the loader's rejection rows for a
    // bad type and a bad exponent show by index.
    HeaderBuilder b;
    b.headerWord(42).sessionNumber(7).dotsCount(2).previousSessionAddress(4096)
        .descriptionVersion(2)
        .parameter("Voltage", 1, 5)
        .parameter("Current, A", 7, 4)
        .parameter("Throttle", 8, 5)
        .parameter("Flag", 10, 5)
        .parameter("Energy", 3, 5)
        .dateTime(QDate(2024, 5, 17), QTime(10, 15, 30))
        .position(55.75f, 37.6f)
        .versions(0x1203, 0x0105, 0x0102, 0x0203)
        .user("Ivan")
        .registration("RU", 42)
        .energyRefJ(75600)
        .settingsSet("Mono 21Wh", 3)
        .motorPoles(4)
        .loggerFreqHz(50)
        .names("Hydro", "Zorvan", "Quellix");
    return b;
}

// Appends the samples to the header bytes and parses the lot as one stream of known total size;
// the same name goes in as both device name and file device name.
LogSession sessionFrom(const HeaderBuilder &b, const QList<QByteArray> &samples,
                       const QString &device = QStringLiteral("Boat7"))
{
    QByteArray stream = b.bytes();
    for (const QByteArray &s : samples)
        stream += s;
    LogSession s = parse(uint64_t(stream.size()), {stream});
    s.setDeviceName(device);
    s.setFileDeviceName(device);
    return s;
}

QList<QByteArray> fixedSamples(int dotSize)
{
    return {sample(1000, 7, {12.5f, int16_t(-123), uint8_t(200), uint8_t('A'), int64_t(-5)}, dotSize),
            sample(1020, 7, {std::nanf(""), int16_t(0), uint8_t(0), uint8_t(0xC8), int64_t(1000000)}, dotSize)};
}

LogSession fixedSession()
{
    const HeaderBuilder b = fixedHeader();
    return sessionFrom(b, fixedSamples(b.dotSize()));
}

// Keys come out in sorted order with four-space indents; 37.6f is written as the double it widens
// to, 37.599998474121094.
const char *const GoldenMetadata = R"({
    "blVersion": 258,
    "date": 386212864,
    "deviceName": "Boat7",
    "energyRefJ": 75600,
    "escName": "Quellix",
    "escVersion": 515,
    "fwVersion": 261,
    "head": {
        "dotsCount": 2,
        "header": 42,
        "previousSessionAddress": 4096,
        "sessionNumber": 7
    },
    "hwVersion": 4611,
    "latitude": 55.75,
    "loggerFreqHz": 50,
    "longitude": 37.599998474121094,
    "modelName": "Hydro",
    "motorName": "Zorvan",
    "motorPoles": 4,
    "parametersDesc": {
        "logDotSize": 21,
        "parameters": [
            [
                "Voltage",
                1,
                5
            ],
            [
                "Current, A",
                7,
                4
            ],
            [
                "Throttle",
                8,
                5
            ],
            [
                "Flag",
                10,
                5
            ],
            [
                "Energy",
                3,
                5
            ]
        ],
        "parametersCount": 5,
        "version": 2
    },
    "settSetName": "Mono 21Wh",
    "settingsSet": 3,
    "time": 269824000,
    "userName": "Ivan",
    "userRegNum": {
        "country": "RU",
        "num": 42
    }
})";

// Floats are written as the doubles they widen to, so -12.3 shows all its digits here, while the
// CSV prints it short.
const char *const GoldenData = R"([
    {
        "common": {
            "sessionNumber": 7,
            "time_ms": 1000
        },
        "data": [
            12.5,
            -12.300000190734863,
            200,
            65,
            -5.0
        ]
    },
    {
        "common": {
            "sessionNumber": 7,
            "time_ms": 1020
        },
        "data": [
            null,
            0.0,
            0,
            200,
            1000000.0
        ]
    }
])";

// The first line's date is the one passed to exportCsv; each value, the last included, is followed
// by ", ", and "Current, A" becomes Current_A in the column line.
const char *const GoldenCsv =
    "# VyrLimiter Log File. Created: Thu Jan 2 03:04:05 2025\n"
    "# Race date: Fri May 17 10:15:30 2024\n"
    "# User: Ivan\n"
    "# Session: 7\n"
    "# Time_ms, Voltage, Current_A, Throttle, Flag, Energy, \n"
    "1000, 12.5, -12.3, 200, 65, -5, \n"
    "1020, nan, 0, 0, 200, 1e+06, \n";

// The name, compression method and general-purpose flags of one zip central directory record.
struct CentralEntry
{
    QByteArray name;
    int method;
    int flags;
};

// Reads the zip's central directory by hand, so the test sees what any unzip sees.
QList<CentralEntry> centralDirectory(const QString &path)
{
    // Any file that cannot be opened, has no end record or has a record out of place gives an
    // empty list.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    // Zip numbers are little-endian: byte at plus the next byte shifted left by 8.
    auto u16 = [&all](qsizetype at) { return int(uint8_t(all[at])) | int(uint8_t(all[at + 1])) << 8; };
    auto u32 = [&](qsizetype at) { return qsizetype(u16(at)) | qsizetype(u16(at + 2)) << 16; };
    // The end of central directory record is searched from the back, where it sits.
    const qsizetype eocd = all.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (eocd < 0)
        return {};
    // Entry count at offset 10 of the end record, start of the central directory at offset 16.
    const int count = u16(eocd + 10);
    qsizetype pos = u32(eocd + 16);
    QList<CentralEntry> entries;
    for (int i = 0; i < count; ++i) {
        if (all.mid(pos, 4) != QByteArray("PK\x01\x02", 4))
            return {};
        // Name length at 28, method at 10, flags at 8, and the name itself after the 46 fixed
        // bytes.
        const int nameLength = u16(pos + 28);
        entries.append({all.mid(pos + 46, nameLength), u16(pos + 10), u16(pos + 8)});
        // The next record follows the name, the extra field (length at 30) and the comment (length
        // at 32).
        pos += 46 + nameLength + u16(pos + 30) + u16(pos + 32);
    }
    return entries;
}

// Reads one entry through the same zip library the writer uses; empty when the archive cannot be
// opened.
QByteArray entry(const QString &path, const QString &name)
{
    Zippy::ZipArchive zip;
    if (!zip.Open(path))
        return {};
    return zip.GetEntry(name);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

void writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    Zippy::ZipArchive zip;
    zip.Create(path);
    for (const auto &e : entries)
        zip.AddEntry(e.first, e.second);
    zip.Save();
}

// Takes hidden and system files in all subfolders, relative to root and sorted, so a stray
// temporary or a file written outside the target shows.
QStringList filesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The device's incomplete mark as the sample count, and no samples.
LogSession incompleteFixed()
{
    HeaderBuilder b = fixedHeader();
    b.dotsCount(LogIncompleteDotsCount);
    return sessionFrom(b, {});
}

// ---- children that run in a private mount namespace -----------------------------

int childFail(const char *why)
{
    // Any failed check in a child prints why and exits with 1, which the parent shows.
    std::fprintf(stderr, "child check failed: %s\n", why);
    return 1;
}

// The folder is mounted read-only around this process.
int readOnlyChild(const QString &dir)
{
    // Both writers must fail, with a problem and text of their own, and the folder must stay as it
    // was.
    const LogSession complete = fixedSession();
    const LogFileResult saved = saveToFile(complete, dir);
    if (saved.ok || saved.errorString.isEmpty())
        return childFail("save into a read-only folder reported success");
    const LogFileResult csv = exportCsv(complete, dir);
    if (csv.ok || csv.errorString.isEmpty())
        return childFail("CSV into a read-only folder reported success");
    // Told in the user's words, naming the folder.
    for (const LogFileResult &r : {saved, csv}) {
        // Each result must be a permission problem whose text names the folder in native
        // separators.
        if (r.problem != LogFileResult::Problem::NoPermission
            || !r.errorString.startsWith(QStringLiteral("You have no permission to write into the folder "))
            || !r.errorString.contains(QDir::toNativeSeparators(dir)))
            return childFail(qPrintable(QStringLiteral("not named as a permission problem: ") + r.errorString));
    }
    return 0;
}

// A small tmpfs is mounted on the folder; it is filled up before the complete save.
int fullDiskChild(const QString &dir)
{
    // Saved while there is still room, so the complete save that follows has an earlier file to
    // leave alone.
    const LogFileResult first = saveToFile(incompleteFixed(), dir);
    if (!first.ok)
        return childFail("the incomplete read could not be saved");
    const QByteArray before = readFile(first.filePath);
    {
        QFile filler(dir + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return childFail("no filler");
        const QByteArray block(4096, 'f');
        // Writes 4 KiB blocks until a write or flush fails, that is until the tmpfs is full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    HeaderBuilder b = fixedHeader();
    QList<QByteArray> samples;
    // 500 samples, so the complete file cannot fit in whatever room the filler left.
    for (int i = 0; i < 500; ++i)
        samples << sample(uint32_t(i * 20), 7, {float(i), int16_t(i), uint8_t(i), uint8_t(i), int64_t(i)}, b.dotSize());
    const LogSession complete = sessionFrom(b, samples);
    const LogFileResult saved = saveToFile(complete, dir);
    if (saved.ok || saved.errorString.isEmpty())
        return childFail("save onto a full disk reported success");
    const LogFileResult csv = exportCsv(complete, dir);
    if (csv.ok)
        return childFail("CSV onto a full disk reported success");
    for (const LogFileResult &r : {saved, csv}) {
        if (r.problem != LogFileResult::Problem::DiskFull
            || r.errorString != QStringLiteral("The disk is full. Free some space and read the log again."))
            return childFail(qPrintable(QStringLiteral("not named as a full disk: ") + r.errorString));
    }
    // The complete save must not touch the incomplete file whose name it would take over.
    if (readFile(first.filePath) != before)
        return childFail("the incomplete read was changed");
    if (QFile::exists(saved.filePath))
        return childFail("a complete file appeared");
    const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    // Only the incomplete read and the filler may stay: no temporary of the failed writes.
    if (left.size() != 2)
        return childFail(qPrintable(QStringLiteral("stray files: ") + left.join(QLatin1Char(' '))));
    try {
        // The kept file must still load, and read back as race 7.
        if (loadMetadata(first.filePath).header().sessionNumber != 7)
            return childFail("the incomplete read reads back wrong");
    } catch (const std::exception &e) {
        return childFail(e.what());
    }
    return 0;
}

// Runs this test program as a child inside `unshare -m` after `mountScript` set the
// folder up; 77 from the script means the namespace could not be made.
int runInNamespace(const QString &mountScript, const QString &mode, const QString &dir, QString *output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // sh takes "sh" as $0, so $1 is this program, $2 the folder and $3 the mode: the child runs as
    // "program mode folder", as main expects. A failed mount exits with 77.
    const QString script = mountScript + QStringLiteral(" || exit 77; exec \"$1\" \"$3\" \"$2\"");
    p.start(QStringLiteral("unshare"),
            {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
             QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
             QCoreApplication::applicationFilePath(), dir, mode});
    // A missing unshare counts as no namespace, so the caller skips.
    if (!p.waitForStarted(10000))
        return 77;
    p.waitForFinished(120000);
    *output = QString::fromLocal8Bit(p.readAll());
    // A crash gives -1, never taken for a skip or a pass.
    if (p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

// Runs the read-only child as user nobody; the folder must be reachable for that user.
int runUnprivileged(const QString &mode, const QString &dir, QString *output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LeakSanitizer's stop-the-world may be refused to an unprivileged child.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p.setProcessEnvironment(env);
    // setpriv switches to uid and gid 65534 and drops supplementary groups before this program
    // starts in the child mode.
    p.start(QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
             QCoreApplication::applicationFilePath(), mode, dir});
    if (!p.waitForStarted(10000))
        return 77;
    p.waitForFinished(120000);
    *output = QString::fromLocal8Bit(p.readAll());
    if (p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;

    // All paths sit in one temporary folder for the object; each test takes its own name within
    // it.
    QString folder(const QString &name) const { return tmp.filePath(name); }

private Q_SLOTS:
    void goldenMetadata()
    {
        // Byte for byte, indentation and key order included.
        QCOMPARE(metadataJson(fixedSession()), QByteArray(GoldenMetadata));
    }

    void goldenData()
    {
        QCOMPARE(dataJson(fixedSession()), QByteArray(GoldenData));
    }

    void goldenCsv()
    {
        const QString dir = folder("csv");
        // The creation date is given, so the CSV's first line is fixed.
        const LogFileResult r = exportCsv(fixedSession(), dir, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        QVERIFY2(r.ok, qPrintable(r.errorString));
        // Device, country and number, the race's date and time to the minute, then the session
        // with three digits.
        QCOMPARE(r.filePath, dir + "/Boat7_(RU-42)_17.05.2024_10.15_007.csv");
        QCOMPARE(readFile(r.filePath), QByteArray(GoldenCsv));
    }

    // Line breaks in a user name become spaces ("Iv\r\nan" gives "Iv  an"), and in parameter names
    // "\n" and "\r" become spaces and ", " an underscore; with no date set the race date line
    // stays empty.
    void csvLinesCannotBeBroken()
    {
        HeaderBuilder b;
        b.user("Iv\r\nan").parameter("U\nI", 9).parameter("a, b\r", 9);
        const LogSession s = sessionFrom(b, {sample(5, 1, {uint8_t(1), uint8_t(2)}, b.dotSize())});
        const LogFileResult r = exportCsv(s, folder("csvbreak"), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        QVERIFY(r.ok);
        const QList<QByteArray> lines = readFile(r.filePath).split('\n');
        QCOMPARE(lines.size(), 7); // six lines and the empty rest after the last line end
        QCOMPARE(lines[1], QByteArray("# Race date: "));
        QCOMPARE(lines[2], QByteArray("# User: Iv  an"));
        QCOMPARE(lines[4], QByteArray("# Time_ms, U I, a_b , "));
        QCOMPARE(lines[5], QByteArray("5, 1, 2, "));
    }

    // Twelve parameters of types 0 to 11 take random bytes after each sample head; the streamed
    // writer must match a dump of the decoded tree, with a float as a double and a char as its
    // unsigned byte.
    void streamedDataMatchesWholeTreeDump()
    {
        HeaderBuilder b;
        for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11})
            b.parameter("p", t, 3 + t % 5);
        QRandomGenerator gen(3);
        QList<QByteArray> samples;
        for (int i = 0; i < 50; ++i) {
            QByteArray s = sample(uint32_t(i * 20), uint8_t(i), {});
            while (s.size() < b.dotSize())
                s += char(gen.bounded(256));
            samples << s;
        }
        const LogSession s = sessionFrom(b, samples);
        QCOMPARE(s.dots().size(), 50);

        json whole = json::array();
        for (const LogDot &dot : s.dots()) {
            json values = json::array();
            for (const LogValue &v : dot.values) {
                std::visit([&values](auto x) {
                    using T = decltype(x);
                    if constexpr (std::is_same_v<T, float>) values.push_back(double(x));
                    else if constexpr (std::is_same_v<T, char>) values.push_back(int(uint8_t(x)));
                    else values.push_back(x);
                }, v);
            }
            whole.push_back({{"common", {{"sessionNumber", dot.common.sessionNumber}, {"time_ms", dot.common.time_ms}}},
                             {"data", values}});
        }
        // The tree is dumped with the replace error handler, four-space indent and non-ASCII kept
        // as is, which the streamed text must equal.
        QCOMPARE(dataJson(s).toStdString(), whole.dump(4, ' ', false, json::error_handler_t::replace));
    }

    void zeroWidthParametersStillWriteTheirZeros()
    {
        // Samples are kept as received and decoded while written: a header of parameters
        // that take no bytes still gives one 0 per parameter in data.json and the CSV.
        HeaderBuilder b;
        for (int t : {0, 11, 15})
            b.parameter("z", t);
        // Samples with no value bytes: all three values decode as 0.
        const LogSession s = sessionFrom(b, {sample(40, 9, {}), sample(60, 9, {})});
        QCOMPARE(QByteArray::fromStdString(json::parse(dataJson(s).toStdString()).dump()),
                 QByteArray(R"([{"common":{"sessionNumber":9,"time_ms":40},"data":[0,0,0]},)"
                            R"({"common":{"sessionNumber":9,"time_ms":60},"data":[0,0,0]}])"));
        QTemporaryDir dir;
        const LogFileResult csv = exportCsv(s, dir.path());
        QVERIFY(csv);
        QFile f(csv.filePath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith("z, z, z, \n40, 0, 0, 0, \n60, 0, 0, 0, \n"));
    }

    void zeroWidthRaceIsSavedWithoutHoldingItsText()
    {
        // 32 parameters that take no bytes: data.json is over a hundred times the stream,
        // so it is written while the archive is saved. The file holds what it always held.
        HeaderBuilder b;
        b.sessionNumber(5);
        // LogMaxParameters of type 0, each writing at least five bytes per sample to data.json
        // while taking none in the stream.
        for (int i = 0; i < LogMaxParameters; ++i)
            b.parameter("Z", 0);
        QList<QByteArray> samples;
        for (int i = 0; i < 6000; ++i)
            samples << sample(uint32_t(i) * 20, 5, QList<RawValue>{});
        const LogSession s = sessionFrom(b, samples);
        QCOMPARE(s.dotCount(), qsizetype(6000));
        const QByteArray text = dataJson(s);
        // Over 3 MB for 6000 samples.
        QVERIFY(text.size() > 100 * 6000 * 5);

        const LogFileResult r = saveToFile(s, folder("zero"));
        QVERIFY2(r.ok, qPrintable(r.errorString));
        QCOMPARE(entry(r.filePath, "data.json"), text);
        QCOMPARE(entry(r.filePath, "metadata.json"), metadataJson(s));
        const QList<CentralEntry> entries = centralDirectory(r.filePath);
        QCOMPARE(entries.size(), 2);
        // data.json is stored deflated as well, not stored raw for its size.
        QCOMPARE(entries[1].method, 8);
    }

    void valuesOfEveryAlternative()
    {
        // The parser makes only four alternatives; the writers take all ten.
        HeaderBuilder b;
        LogSession s = sessionFrom(b, {});
        LogDot dot;
        dot.common = {99, 3};
        // uint64 max comes back exact, a char 0xFF as 255 and an infinite float as null.
        dot.values = {LogValue(-1.5f), LogValue(uint64_t(18446744073709551615ull)), LogValue(int64_t(-9)),
                      LogValue(uint32_t(4000000000u)), LogValue(int32_t(-7)), LogValue(uint16_t(65535)),
                      LogValue(int16_t(-300)), LogValue(uint8_t(255)), LogValue(int8_t(-2)), LogValue(char(0xFF)),
                      LogValue(std::numeric_limits<float>::infinity())};
        s.appendDot(dot);
        const json values = json::parse(dataJson(s).toStdString())[0]["data"];
        QCOMPARE(QByteArray::fromStdString(values.dump()),
                 QByteArray("[-1.5,18446744073709551615,-9,4000000000,-7,65535,-300,255,-2,255,null]"));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("country");
        QTest::addColumn<uint>("session");
        QTest::addColumn<uint>("dotsCount");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<QString>("expected");
        const QString tail = "_17.05.2024_10.15_";
        QTest::newRow("example") << "Boat7" << QByteArray("RU") << 7u << 5u << true << "Boat7_(RU-42)" + tail + "007";
        // 0xFFFFFFFF, the device's incomplete mark, adds "x" after the number.
        QTest::newRow("incomplete") << "Boat7" << QByteArray("RU") << 7u << 0xFFFFFFFFu << true << "Boat7_(RU-42)" + tail + "007x";
        QTest::newRow("zero samples is complete") << "Boat7" << QByteArray("RU") << 7u << 0u << true << "Boat7_(RU-42)" + tail + "007";
        // Numbers above three digits are not cut.
        QTest::newRow("four digits") << "Boat7" << QByteArray("RU") << 1234u << 5u << true << "Boat7_(RU-42)" + tail + "1234";
        QTest::newRow("no country") << "Boat7" << QByteArray() << 7u << 5u << true << "Boat7_(-42)" + tail + "007";
        // The country is cut to four characters.
        QTest::newRow("country fills field") << "Boat7" << QByteArray("ABCDE") << 7u << 5u << true << "Boat7_(ABCD-42)" + tail + "007";
        QTest::newRow("no date") << "Boat7" << QByteArray("RU") << 7u << 5u << false << "Boat7_(RU-42)_NoDate_007";
        // Each '.', '/' and '\' becomes '_', so no name can climb out of the folder.
        QTest::newRow("parent dir") << "../x" << QByteArray("RU") << 7u << 5u << true << "___x_(RU-42)" + tail + "007";
        QTest::newRow("separator") << "a/b\\c" << QByteArray("RU") << 7u << 5u << true << "a_b_c_(RU-42)" + tail + "007";
        QTest::newRow("empty name") << "" << QByteArray("RU") << 7u << 5u << true << "_(RU-42)" + tail + "007";
        QTest::newRow("dot name") << "." << QByteArray("RU") << 7u << 5u << true << "__(RU-42)" + tail + "007";
        // Control characters, DEL included, become '_' in both the name and the country.
        QTest::newRow("control chars") << "a\nb\tc\x7f" << QByteArray("R\n") << 7u << 5u << true << "a_b_c__(R_-42)" + tail + "007";
        QTest::newRow("country separator") << "Boat7" << QByteArray("../") << 7u << 5u << true << "Boat7_(___-42)" + tail + "007";
        QTest::newRow("non-ascii kept") << QString::fromUtf8("Лодка") << QByteArray("RU") << 7u << 5u << true
                                        << QString::fromUtf8("Лодка_(RU-42)") + tail + "007";
        // ASCII is cut to 100 characters and a two-byte UTF-8 character to 50, both 100 bytes, and
        // never through a character.
        QTest::newRow("long name cut") << QString(300, 'n') << QByteArray("RU") << 7u << 5u << true
                                       << QString(100, 'n') + "_(RU-42)" + tail + "007";
        QTest::newRow("long wide name cut on a character") << QString(300, QChar(0x044F)) << QByteArray("RU") << 7u << 5u << true
                                                           << QString(50, QChar(0x044F)) + "_(RU-42)" + tail + "007";
    }
    void fileNames()
    {
        QFETCH(QString, device);
        QFETCH(QByteArray, country);
        QFETCH(uint, session);
        QFETCH(uint, dotsCount);
        QFETCH(bool, dated);
        QFETCH(QString, expected);

        HeaderBuilder b;
        b.sessionNumber(session).dotsCount(dotsCount).registration(country, 42);
        if (dated)
            b.dateTime(QDate(2024, 5, 17), QTime(10, 15, 30));
        const LogSession s = sessionFrom(b, {}, device);

        // Each case gets a folder inside a sandbox folder, so an escape would show.
        const QString sandbox = folder(QStringLiteral("names-%1").arg(QTest::currentDataTag()));
        const QString logs = sandbox + "/logs";
        QCOMPARE(logFileBaseName(s, logs), logs + "/" + expected);

        const LogFileResult r = saveToFile(s, logs);
        QVERIFY2(r.ok, qPrintable(r.errorString));
        QCOMPARE(r.filePath, logs + "/" + expected + ".vyrlog");
        const LogFileResult c = exportCsv(s, logs);
        QVERIFY2(c.ok, qPrintable(c.errorString));
        QCOMPARE(filesUnder(sandbox), QStringList({"logs/" + expected + ".csv", "logs/" + expected + ".vyrlog"}));
        // The file's name must begin with the same sanitized name logFileDeviceName gives.
        QVERIFY(logFileBaseName(s, logs).section('/', -1).startsWith(logFileDeviceName(device)));
    }

    void archiveHoldsTwoDeflatedEntries()
    {
        const LogFileResult r = saveToFile(fixedSession(), folder("zip"));
        QVERIFY2(r.ok, qPrintable(r.errorString));
        const QList<CentralEntry> entries = centralDirectory(r.filePath);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].name, QByteArray("metadata.json"));
        QCOMPARE(entries[1].name, QByteArray("data.json"));
        for (const CentralEntry &e : entries) {
            QCOMPARE(e.method, 8);            // deflate
            QCOMPARE((e.flags >> 1) & 3, 0);  // normal level: not libzip's default 9
        }
        // Entries hold exactly the golden text.
        QCOMPARE(entry(r.filePath, "metadata.json"), QByteArray(GoldenMetadata));
        QCOMPARE(entry(r.filePath, "data.json"), QByteArray(GoldenData));
    }

    void emptySessionWritesEmptyArrays()
    {
        HeaderBuilder b;
        const LogSession s = sessionFrom(b, {});
        QCOMPARE(dataJson(s), QByteArray("[]"));
        // No parameters give an empty array in the metadata as well as in the data.
        QVERIFY(metadataJson(s).contains("\"parameters\": [],"));
        const LogFileResult r = saveToFile(s, folder("empty"));
        QVERIFY(r.ok);
        QCOMPARE(entry(r.filePath, "data.json"), QByteArray("[]"));
    }

    void textFieldsAndNonFiniteNumbers()
    {
        HeaderBuilder b;
        b.user(QByteArray(32, 'u')).registration("ABCD", 1).position(std::nanf(""), INFINITY);
        // Its user name fills all 32 bytes with no NUL; the byte set at 0x478 must not be read as
        // part of it.
        b.setByte(0x478, 'S'); // the field after the user name must not leak in
        // Each invalid byte of the model name becomes one U+FFFD, UTF-8 ef bf bd.
        b.names(QByteArray("ok\xff\xfe", 4), "", "");
        const QByteArray text = metadataJson(sessionFrom(b, {}));
        QVERIFY(text.contains("\"userName\": \"" + QByteArray(32, 'u') + "\","));
        QVERIFY(text.contains("\"country\": \"ABCD\","));
        // NaN and infinity are written as JSON null.
        QVERIFY(text.contains("\"latitude\": null,"));
        QVERIFY(text.contains("\"longitude\": null,"));
        QVERIFY(text.contains("\"modelName\": \"ok\xef\xbf\xbd\xef\xbf\xbd\","));
    }

    void roundTripHeaderFileHeader()
    {
        HeaderBuilder b = fixedHeader();
        b.parameter(QByteArray(32, 'L'), 2, 9);  // a name of 32 bytes reads back cut to 31
        b.user(QByteArray("Ivan\0junk", 9));     // bytes after the first NUL read back as zero
        // metadata.json carries no copy of the bytes at these offsets, so they read back as zero
        // and are cleared in the expected header as well.
        for (int offset : {0x013, 0x472, 0x473, 0x49B, 0x49F, 0x500, 0x5FF})
            b.setByte(offset, 0xEE);
        b.position(LogNoPosition, -122.41f);
        LogSession s = sessionFrom(b, {}, QString::fromUtf8("Лодка 7"));
        const LogFileResult r = saveToFile(s, folder("roundtrip"));
        QVERIFY(r.ok);

        const LogSession back = loadMetadata(r.filePath);
        QCOMPARE(back.deviceName(), QString::fromUtf8("Лодка 7"));
        QVERIFY(back.dots().isEmpty());

        LogHeader expected = b.build();
        for (int offset : {0x013, 0x472, 0x473, 0x49B, 0x49F, 0x500, 0x5FF})
            reinterpret_cast<uint8_t *>(&expected)[offset] = 0;
        std::memset(expected.userName, 0, sizeof expected.userName);
        std::memcpy(expected.userName, "Ivan", 4);
        // The added parameter is the sixth, index 5: its 32-byte name comes back with the last
        // byte zeroed.
        expected.parametersDesc.name[5][31] = 0;
        QCOMPARE(back.header().toBytes().toHex(), expected.toBytes().toHex());
    }

    void incompleteThenComplete()
    {
        // The device recorded the race incomplete: that read is complete, and a later
        // complete race of the same number does not take its place.
        const QString dir = folder("marks");
        const LogSession incomplete = incompleteFixed();
        const LogSession complete = fixedSession();
        const QString base = dir + "/Boat7_(RU-42)_17.05.2024_10.15_007";

        QVERIFY(saveToFile(incomplete, dir).ok);
        QVERIFY(exportCsv(incomplete, dir).ok);
        // A second save of the same incomplete read writes over its file instead of adding one.
        QVERIFY(saveToFile(incomplete, dir).ok); // a second read of it rewrites it
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList({"Boat7_(RU-42)_17.05.2024_10.15_007x.csv",
                                                                  "Boat7_(RU-42)_17.05.2024_10.15_007x.vyrlog"}));
        // A race the device recorded incomplete has no partial-read mark.
        QVERIFY(!loadMetadata(base + "x.vyrlog").isPartialRead());

        const LogFileResult r = saveToFile(complete, dir);
        QVERIFY(r.ok);
        QVERIFY(exportCsv(complete, dir).ok);
        // These files have no partial-read mark, so removeIncompleteReads leaves them beside the
        // complete ones.
        removeIncompleteReads(complete, 7, dir);
        QCOMPARE(r.filePath, base + ".vyrlog");
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList({"Boat7_(RU-42)_17.05.2024_10.15_007.csv",
                                                                  "Boat7_(RU-42)_17.05.2024_10.15_007.vyrlog",
                                                                  "Boat7_(RU-42)_17.05.2024_10.15_007x.csv",
                                                                  "Boat7_(RU-42)_17.05.2024_10.15_007x.vyrlog"}));
        QCOMPARE(entry(r.filePath, "data.json"), QByteArray(GoldenData));
    }

    void folderIsCreated()
    {
        const QString dir = folder("deep/er/logs");
        QVERIFY(saveToFile(fixedSession(), dir).ok);
        QVERIFY(exportCsv(fixedSession(), folder("deep/csv")).ok);
        // Missing folders, nested ones included, are made before writing.
        QVERIFY(QFile::exists(dir + "/Boat7_(RU-42)_17.05.2024_10.15_007.vyrlog"));
    }

    void saveIntoUnusableFolderFails()
    {
        // A plain file where the folder should be: no privileges needed for this one.
        const QString blocker = folder("blocker");
        // A plain file stands where the folder should be, so the folder can neither exist nor be
        // made.
        writeFile(blocker, "x");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Log file not written"));
        const LogFileResult r = saveToFile(fixedSession(), blocker);
        QVERIFY(!r.ok);
        QCOMPARE(r.problem, LogFileResult::Problem::FolderMissing);
        QCOMPARE(r.errorString, QStringLiteral("The folder %1 does not exist and cannot be created.")
                                    .arg(QDir::toNativeSeparators(blocker)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Log file not written"));
        const LogFileResult csv = exportCsv(fixedSession(), blocker + "/sub");
        QVERIFY(!csv.ok);
        QCOMPARE(csv.problem, LogFileResult::Problem::FolderMissing);
        // The blocking file itself is left as it was.
        QCOMPARE(readFile(blocker), QByteArray("x"));

        // An empty folder setting would put the file at the root of the file system.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Log file not written"));
        // An empty folder setting fails rather than writing at the root.
        QVERIFY(!saveToFile(fixedSession(), QString()).ok);
        QVERIFY(!QFile::exists("/Boat7_(RU-42)_17.05.2024_10.15_007.vyrlog"));
    }

    void partialReadNames_data()
    {
        QTest::addColumn<uint>("asked");
        QTest::addColumn<bool>("headerWhole");
        QTest::addColumn<QString>("expected");
        QTest::newRow("header whole") << 7u << true << "Boat7_(RU-42)_17.05.2024_10.15_007x";
        // What the header says of date and registration came out of place.
        QTest::newRow("header shifted") << 7u << false << "Boat7_(-0)_NoDate_007x";
        // The header's own number came from another packet: the race asked for counts.
        QTest::newRow("other number in the header") << 12u << false << "Boat7_(-0)_NoDate_012x";
    }
    void partialReadNames()
    {
        QFETCH(uint, asked);
        QFETCH(bool, headerWhole);
        QFETCH(QString, expected);
        const QString dir = folder(QStringLiteral("partial-%1").arg(QTest::currentDataTag()));
        LogSession partial = fixedSession();
        partial.setPartialRead({asked, headerWhole});
        const LogFileResult saved = saveToFile(partial, dir);
        QVERIFY(saved.ok);
        QCOMPARE(saved.filePath, dir + "/" + expected + ".vyrlog");
        QCOMPARE(exportCsv(partial, dir).filePath, dir + "/" + expected + ".csv");

        // What arrived is kept as it came, with the mark that tells it from a race the
        // device recorded incomplete; readers that do not know the mark pass over it.
        const LogSession back = loadMetadata(saved.filePath);
        // The header bytes match an ordinary save: the mark lives only in metadata.json.
        QCOMPARE(back.header().toBytes(), loadMetadata(saveToFile(fixedSession(), dir).filePath).header().toBytes());
        QVERIFY(back.isPartialRead());
        QCOMPARE(back.partialRead()->session, asked);
        QCOMPARE(back.partialRead()->headerWhole, headerWhole);
        const json meta = json::parse(entry(saved.filePath, "metadata.json").toStdString());
        // The golden metadata's 21 keys plus partialRead.
        QCOMPARE(meta.size(), std::size_t(22));
        QVERIFY2(meta["partialRead"] == (json{{"headerWhole", headerWhole}, {"session", asked}}),
                 meta["partialRead"].dump().c_str());
        // A read without the mark writes no partialRead key at all.
        QVERIFY(!metadataJson(fixedSession()).contains("partialRead"));
    }

    void unusableMarkIsNoMark_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("not an object") << QByteArray("true");
        QTest::newRow("no session") << QByteArray(R"({"headerWhole": true})");
        QTest::newRow("negative session") << QByteArray(R"({"headerWhole": true, "session": -7})");
        // 4294967303 is 2^32 + 7, so a reader that cut it to 32 bits would read race 7.
        QTest::newRow("session too large") << QByteArray(R"({"headerWhole": true, "session": 4294967303})");
        QTest::newRow("session as text") << QByteArray(R"({"headerWhole": true, "session": "7"})");
        QTest::newRow("no headerWhole") << QByteArray(R"({"session": 7})");
    }
    void unusableMarkIsNoMark()
    {
        QFETCH(QByteArray, mark);
        QByteArray text = metadataJson(fixedSession());
        // The mark goes in right after the opening brace, as the object's first key.
        text.insert(1, "\"partialRead\": " + mark + ",");
        const LogSession s = parseMetadata(text); // still describes the race
        QCOMPARE(s.header().sessionNumber, 7u);
        QVERIFY(!s.isPartialRead());
    }

    void partialReadNeverReplacesACompleteRead()
    {
        // A race the device recorded incomplete is named with "x" too; a failed read of it
        // again must not take the place of the one read whole.
        // Less arrives of the failed read than the complete one holds, so a file written over
        // the complete one would differ from it.
        const QString dir = folder("partial-over-complete");
        HeaderBuilder b = fixedHeader();
        b.dotsCount(LogIncompleteDotsCount);
        const QList<QByteArray> samples = fixedSamples(b.dotSize());
        const LogSession complete = sessionFrom(b, samples);
        const LogFileResult first = saveToFile(complete, dir);
        QVERIFY(first.ok);
        // The file took no one's place, so keptCompleteRead stays false.
        QVERIFY(!first.keptCompleteRead);
        const LogFileResult firstCsv = exportCsv(complete, dir);
        QVERIFY(firstCsv.ok);
        QVERIFY(!firstCsv.keptCompleteRead);
        const QByteArray file = readFile(first.filePath);
        const QString csvPath = first.filePath.chopped(7) + ".csv";
        const QByteArray csv = readFile(csvPath);
        // Five header lines, then one per sample.
        QCOMPARE(csv.count('\n'), 7); // five lines of header, two samples

        LogSession partial = sessionFrom(b, samples.mid(0, 1));
        partial.setPartialRead({7, true});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^What arrived of a failed read does not replace"));
        const LogFileResult saved = saveToFile(partial, dir);
        QVERIFY(saved.ok);
        // The save still reports success, but keeps the complete read and returns its path.
        QVERIFY(saved.keptCompleteRead);
        QCOMPARE(saved.filePath, first.filePath);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^What arrived of a failed read does not replace"));
        const LogFileResult savedCsv = exportCsv(partial, dir);
        QVERIFY(savedCsv.ok);
        QVERIFY(savedCsv.keptCompleteRead);
        QCOMPARE(readFile(first.filePath), file);
        QCOMPARE(readFile(csvPath), csv);

        // One partial read replaces another.
        QVERIFY(QFile::remove(first.filePath));
        QVERIFY(saveToFile(partial, dir).ok);
        LogSession later = partial;
        later.appendDot(LogDot{{5000, 7}, {}});
        QVERIFY(saveToFile(later, dir).ok);
        // The later partial's extra sample at 5000 ms is in the file, so it replaced the first
        // one.
        QVERIFY(entry(first.filePath, "data.json").contains("5000"));
    }

    void leftoversOfACutOffSaveGoAtTheNextSave()
    {
        // A crash during a save leaves the writers' "<name>.XXXXXX" beside the target.
        const QString dir = folder("leftovers");
        QVERIFY(QDir().mkpath(dir));
        const QString base = dir + "/Boat7_(RU-42)_17.05.2024_10.15_007";
        // Names with the six-character suffix of a writer's temporary file, for this race's
        // archive and CSV.
        const QStringList leftovers{base + ".vyrlog.aB3xZ9", base + ".csv.Q1w2E3"};
        // Not of a save: a longer or shorter suffix, another race.
        const QStringList others{base + ".vyrlog.notes", base + ".vyrlog.ab12", dir + "/Boat7_(RU-42)_17.05.2024_10.15_008.vyrlog.aB3xZ9"};
        for (const QString &f : leftovers + others)
            QVERIFY(QFile(f).open(QIODevice::WriteOnly));
        QVERIFY(saveToFile(fixedSession(), dir).ok);
        QVERIFY(exportCsv(fixedSession(), dir).ok);
        for (const QString &f : leftovers)
            QVERIFY2(!QFile::exists(f), qPrintable(f));
        for (const QString &f : others)
            QVERIFY2(QFile::exists(f), qPrintable(f));
    }

    void incompleteReadsOfARaceGoOnceItIsWhole()
    {
        const QString dir = folder("incomplete");
        // A copy of the fixed race marked as a partial read of race asked, under the file device
        // name given.
        auto partialOf = [](uint32_t asked, bool headerWhole, const QString &device = QStringLiteral("Boat7")) {
            LogSession s = fixedSession();
            s.setFileDeviceName(device);
            s.setPartialRead({asked, headerWhole});
            return s;
        };
        QStringList doomed;
        QStringList kept;
        for (const LogSession &s : {partialOf(7, true), partialOf(7, false)}) {
            // Both the archive and the CSV of the two partial reads of race 7, under the dated and
            // the undated name, are to go.
            doomed << saveToFile(s, dir).filePath << exportCsv(s, dir).filePath;
        }
        // Another race, another boat, a race the device recorded incomplete (of another
        // date: the device's memory was cleared since), and a file that cannot be read.
        kept << saveToFile(partialOf(17, false), dir).filePath
             << saveToFile(partialOf(7, false, QStringLiteral("Boat71")), dir).filePath;
        HeaderBuilder other = fixedHeader();
        other.dotsCount(LogIncompleteDotsCount).dateTime(QDate(2023, 8, 1), QTime(9, 0, 0));
        const LogSession deviceIncomplete = sessionFrom(other, {});
        kept << saveToFile(deviceIncomplete, dir).filePath << exportCsv(deviceIncomplete, dir).filePath;
        // Named like an incomplete read of race 7, but not a zip, so nothing can show what it
        // holds.
        kept << dir + "/Boat7_(RU-42)_01.01.2024_10.00_007x.vyrlog";
        writeFile(kept.last(), "not a zip");
        // Named as race 7, but what it says of itself is a partial read of race 17.
        kept << dir + "/Boat7_(XX-1)_NoDate_007x.vyrlog";
        // A copy of the race 17 partial read: its metadata, not its name, decides.
        QVERIFY(QFile::copy(kept.first(), kept.last()));
        // What a crash left while an "x" file of this race was written, under either of its
        // names; a temporary of another race stays.
        const QString dated = dir + "/Boat7_(RU-42)_17.05.2024_10.15_007x";
        const QString shifted = dir + "/Boat7_(-0)_NoDate_007x";
        // Temporaries under either name of race 7's "x" files.
        doomed << dated + ".vyrlog.aB3xZ9" << shifted + ".vyrlog.Q1w2E3" << dated + ".csv.k9L8m7";
        kept << dir + "/Boat7_(-0)_NoDate_017x.vyrlog.aB3xZ9";
        for (const QString &f : doomed + kept) {
            if (!QFile::exists(f))
                writeFile(f, "left by a crash");
        }
        for (const QString &f : doomed + kept)
            QVERIFY2(QFile::exists(f), qPrintable(f));

        // The complete read given is race 7 of the fixed session.
        removeIncompleteReads(fixedSession(), 7, dir);
        for (const QString &f : doomed)
            QVERIFY2(!QFile::exists(f), qPrintable(f));
        for (const QString &f : kept)
            QVERIFY2(QFile::exists(f), qPrintable(f));
    }

    // The device numbers its races anew once its memory is cleared: a partial read of an
    // earlier race with the number goes only when it is shown to be the race read whole.
    void partialReadGoesOnlyWhenItIsTheRace_data()
    {
        QTest::addColumn<bool>("headerWhole");
        QTest::addColumn<QDateTime>("raceStart"); // in the partial read's header
        QTest::addColumn<QList<QByteArray>>("samples");
        QTest::addColumn<bool>("removed");
        const HeaderBuilder b = fixedHeader();
        const int d = b.dotSize();
        const QList<QByteArray> own = fixedSamples(d);
        const QDateTime race(QDate(2024, 5, 17), QTime(10, 15, 30));
        // Differs from the second own sample only in the third value, 1 instead of 0.
        const QByteArray otherValue =
            sample(1020, 7, {std::nanf(""), int16_t(0), uint8_t(1), uint8_t(0xC8), int64_t(1000000)}, d);
        // The first sample's values at the second sample's time.
        const QByteArray otherTime =
            sample(1020, 7, {12.5f, int16_t(-123), uint8_t(200), uint8_t('A'), int64_t(-5)}, d);
        // A time, 1040 ms, the complete race has no sample at.
        const QByteArray later = sample(1040, 7, {12.5f, int16_t(-123), uint8_t(200), uint8_t('A'), int64_t(-5)}, d);

        QTest::newRow("header whole, this race") << true << race << own.mid(0, 1) << true;
        // Named by the header's date: the same samples do not make it this race.
        QTest::newRow("header whole, an earlier race") << true << QDateTime(QDate(2025, 1, 1), QTime(10, 0)) << own
                                                       << false;
        QTest::newRow("header whole, another minute") << true << race.addSecs(60) << own.mid(0, 1) << false;
        QTest::newRow("header lost, a part of this race") << false << race << own.mid(1, 1) << true;
        QTest::newRow("header lost, all of this race") << false << race << own << true;
        // Nothing of it is missing from the race read whole.
        QTest::newRow("header lost, no sample") << false << race << QList<QByteArray>{} << true;
        QTest::newRow("header lost, another value") << false << race << QList<QByteArray>{own.at(0), otherValue}
                                                    << false;
        QTest::newRow("header lost, a sample at another time") << false << race << QList<QByteArray>{otherTime}
                                                               << false;
        QTest::newRow("header lost, a time the race lacks") << false << race << QList<QByteArray>{own.at(0), later}
                                                            << false;
    }
    void partialReadGoesOnlyWhenItIsTheRace()
    {
        QFETCH(bool, headerWhole);
        QFETCH(QDateTime, raceStart);
        QFETCH(QList<QByteArray>, samples);
        QFETCH(bool, removed);
        const QString dir = folder(QStringLiteral("same-race-%1").arg(QTest::currentDataTag()));
        HeaderBuilder b = fixedHeader();
        b.dateTime(raceStart.date(), raceStart.time());
        LogSession partial = sessionFrom(b, samples);
        partial.setPartialRead({7, headerWhole});
        const LogFileResult file = saveToFile(partial, dir);
        const LogFileResult csv = exportCsv(partial, dir);
        QVERIFY(file.ok && csv.ok);
        const QByteArray bytes = readFile(file.filePath);
        const QByteArray csvBytes = readFile(csv.filePath);

        // The complete read is the fixed session: its date and both of its samples.
        removeIncompleteReads(fixedSession(), 7, dir);
        QCOMPARE(QFile::exists(file.filePath), !removed);
        QCOMPARE(QFile::exists(csv.filePath), !removed);
        if (!removed) {
            // A kept partial read is left byte for byte as it was.
            QCOMPARE(readFile(file.filePath), bytes);
            QCOMPARE(readFile(csv.filePath), csvBytes);
        }
    }

    void partialReadWrittenOtherwiseIsKept()
    {
        // The samples of this race, but not as VyrTune writes data.json: nothing shows which
        // samples they are.
        const QString dir = folder("written-otherwise");
        LogSession partial = fixedSession();
        partial.setPartialRead({7, false});
        const QString path = saveToFile(partial, dir).filePath;
        const json data = json::parse(entry(path, "data.json").toStdString());
        // The same metadata and the same values, but data.json is rewritten compact, not in the
        // writer's layout.
        writeZip(path, {{"metadata.json", entry(path, "metadata.json")},
                        {"data.json", QByteArray::fromStdString(data.dump())}});
        const QByteArray bytes = readFile(path);
        // Its samples cannot be matched, so the file stays.
        removeIncompleteReads(fixedSession(), 7, dir);
        QCOMPARE(readFile(path), bytes);
        // Written as VyrTune writes it, the same samples go.
        QVERIFY(saveToFile(partial, dir).ok);
        removeIncompleteReads(fixedSession(), 7, dir);
        QVERIFY(!QFile::exists(path));
    }

    void saveIntoReadOnlyFolderKeepsEarlierFiles_data()
    {
        QTest::addColumn<bool>("namespaced");
        QTest::newRow("read-only mount") << true;
        QTest::newRow("folder without write permission") << false;
    }
    void saveIntoReadOnlyFolderKeepsEarlierFiles()
    {
        QFETCH(bool, namespaced);
        // Root ignores permission bits, so the second case drops to user nobody, and
        // needs a folder that user can reach: the test's own temporary root is private.
        QTemporaryDir outside(QStringLiteral("/tmp/vyr-logfile-XXXXXX"));
        QVERIFY(outside.isValid());
        const QString dir = namespaced ? folder("readonly") : outside.filePath("logs");
        QVERIFY(saveToFile(incompleteFixed(), dir).ok);
        // A complete CSV beside an incomplete archive, so both kinds of earlier file are checked.
        QVERIFY(exportCsv(fixedSession(), dir).ok);
        const QStringList before = QDir(dir).entryList(QDir::Files);
        QMap<QString, QByteArray> contents;
        for (const QString &f : before)
            contents[f] = readFile(dir + "/" + f);

        QString output;
        int rc = 0;
        if (namespaced) {
            rc = runInNamespace(QStringLiteral("mount --bind \"$2\" \"$2\" && mount -o remount,bind,ro \"$2\""),
                                QStringLiteral("--child-readonly"), dir, &output);
            // 77 means no private namespace could be made, so the case is skipped.
            if (rc == 77)
                QSKIP("No private mount namespace here (unshare -m needs CAP_SYS_ADMIN); read-only mount case not run");
        } else {
            // The temporary root gets search rights for others so the child can reach the folder.
            QFile::setPermissions(outside.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther);
            // The folder loses all write rights, its owner's too.
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
            for (const QString &f : before)
                QFile::setPermissions(dir + "/" + f, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
            rc = runUnprivileged(QStringLiteral("--child-readonly"), dir, &output);
            // Write rights come back before any check, so the temporary folder can be removed
            // afterwards.
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (rc == 77)
                QSKIP("setpriv cannot start a child as user nobody here; unwritable folder case not run");
        }
        QVERIFY2(rc == 0, qPrintable(output));
        // No file was added or removed and every earlier file kept its bytes.
        QCOMPARE(QDir(dir).entryList(QDir::Files), before);
        for (const QString &f : before)
            QCOMPARE(readFile(dir + "/" + f), contents[f]);
    }

    void writeErrorNamesItsCause_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message"); // what the writer said
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("text");
        // describeWriteError names the folder in native separators.
        const QString folder = QDir::toNativeSeparators(QStringLiteral("/logs"));
        const QString full = QStringLiteral("The disk is full. Free some space and read the log again.");
        const QString denied = QStringLiteral("You have no permission to write into the folder %1.").arg(folder);
        const QString missing = QStringLiteral("The folder %1 does not exist and cannot be created.").arg(folder);
        using P = LogFileResult::Problem;
        // A writer that words the failure its own way ("Unknown error") still gets the
        // cause from errno.
        QTest::newRow("quota") << EDQUOT << "Unknown error" << int(P::DiskFull)
                               << "Your disk quota is used up. Free some space and read the log again.";
        // Each row gives a cause code and the writer's own text; the code decides whenever it is
        // not zero.
        QTest::newRow("full") << ENOSPC << "Unknown error" << int(P::DiskFull) << full;
        QTest::newRow("read-only") << EROFS << "Unknown error" << int(P::NoPermission) << denied;
        QTest::newRow("denied") << EACCES << "Unknown error" << int(P::NoPermission) << denied;
        QTest::newRow("gone") << ENOENT << "Unknown error" << int(P::FolderMissing) << missing;
        QTest::newRow("other") << EIO << "Unknown error" << int(P::Other)
                               << QString::fromLocal8Bit(std::strerror(EIO));
        // Without errno, the system's words in the message.
        QTest::newRow("quota in words") << 0 << QString::fromLocal8Bit(std::strerror(EDQUOT)) << int(P::DiskFull)
                                        << "Your disk quota is used up. Free some space and read the log again.";
    }

    void writeErrorNamesItsCause()
    {
        QFETCH(int, error);
        QFETCH(QString, message);
        QFETCH(int, problem);
        QFETCH(QString, text);
        // Only the folder, the code and the message go in; nothing is written.
        const LogFileResult r = describeWriteError(QStringLiteral("/logs"), error, message);
        QVERIFY(!r.ok);
        QCOMPARE(int(r.problem), problem);
        QCOMPARE(r.errorString, text);
    }

    void saveOntoFullDiskKeepsEarlierFile()
    {
        const QString dir = folder("full");
        QVERIFY(QDir().mkpath(dir));
        QString output;
        // A 128 KiB tmpfs over the folder, inside the child's private namespace only.
        const int rc = runInNamespace(QStringLiteral("mount -t tmpfs -o size=128k tmpfs \"$2\""),
                                      QStringLiteral("--child-full"), dir, &output);
        if (rc == 77)
            QSKIP("No private mount namespace here (unshare -m needs CAP_SYS_ADMIN); full-disk case not run");
        QVERIFY2(rc == 0, qPrintable(output));
    }

    void loaderRejects_data()
    {
        // missing writes nothing, raw writes the bytes as the file, zip makes an archive with only
        // a data entry, json makes one with this metadata and an empty data array.
        QTest::addColumn<QString>("kind");   // "missing", "raw" file bytes, "zip" without metadata, "json" metadata
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing file") << "missing" << QByteArray();
        QTest::newRow("empty file") << "raw" << QByteArray();
        QTest::newRow("text file") << "raw" << QByteArray("metadata.json\n{}\n");
        QTest::newRow("zip without metadata") << "zip" << QByteArray("[]");
        QTest::newRow("not json") << "json" << QByteArray("{\"time\": ");
        QTest::newRow("trailing garbage") << "json" << QByteArray(GoldenMetadata) + " x";
        QTest::newRow("comment") << "json" << "/* c */" + QByteArray(GoldenMetadata);
        QTest::newRow("array root") << "json" << QByteArray("[]");
        QTest::newRow("empty object") << "json" << QByteArray("{}");

        const json good = json::parse(GoldenMetadata);
        auto variant = [&good](const char *tag, const std::function<void(json &)> &change) {
            json j = good;
            change(j);
            QTest::newRow(tag) << "json" << QByteArray::fromStdString(j.dump());
        };
        // Every key but deviceName, and every key inside an object, is needed: one row per key
        // removed.
        for (const auto &[key, value] : good.items()) {
            if (key == "deviceName")
                continue;
            const std::string tag = "missing " + key;
            variant(tag.c_str(), [key = key](json &j) { j.erase(key); });
            if (value.is_object()) {
                for (const auto &[inner, unused] : value.items()) {
                    const std::string innerTag = "missing " + key + "." + inner;
                    variant(innerTag.c_str(), [key = key, inner = inner](json &j) { j[key].erase(inner); });
                }
            }
        }
        variant("number as text", [](json &j) { j["time"] = "269824000"; });
        variant("number as null", [](json &j) { j["hwVersion"] = nullptr; });
        variant("object as array", [](json &j) { j["head"] = json::array(); });
        variant("text as number", [](json &j) { j["userName"] = 5; });
        variant("text as object", [](json &j) { j["escName"] = json::object(); });
        // A text field given as bytes needs at least four of them.
        variant("text array too short", [](json &j) { j["userRegNum"]["country"] = {82, 85, 0}; });
        variant("text array of text", [](json &j) { j["userRegNum"]["country"] = {"R", "U", "", ""}; });
        variant("latitude as text", [](json &j) { j["latitude"] = "55"; });
        variant("device name as number", [](json &j) { j["deviceName"] = 7; });
        variant("parameters as object", [](json &j) { j["parametersDesc"]["parameters"] = json::object(); });
        variant("fewer parameters than count", [](json &j) { j["parametersDesc"]["parametersCount"] = 6; });
        variant("parameter of two", [](json &j) { j["parametersDesc"]["parameters"][2] = {"T", 8}; });
        variant("parameter not array", [](json &j) { j["parametersDesc"]["parameters"][0] = "Voltage"; });
        variant("parameter name number", [](json &j) { j["parametersDesc"]["parameters"][1][0] = 1; });
        variant("parameter type text", [](json &j) { j["parametersDesc"]["parameters"][1][1] = "7"; });
        // Numbers outside the field's range are refused instead of wrapped or cut.
        variant("float 1e20", [](json &j) { j["time"] = 1e20; });
        variant("float -1e20", [](json &j) { j["head"]["dotsCount"] = -1e20; });
        variant("float 1e300 energy", [](json &j) { j["energyRefJ"] = 1e300; });
        variant("u8 256", [](json &j) { j["motorPoles"] = 256; });
        variant("u16 -40000", [](json &j) { j["hwVersion"] = -40000; });
        variant("u32 2^32", [](json &j) { j["date"] = uint64_t(1) << 32; });
        variant("u64 max", [](json &j) { j["head"]["header"] = std::numeric_limits<uint64_t>::max(); });
        variant("latitude 1e300", [](json &j) { j["latitude"] = 1e300; });
        variant("exponent 1e20", [](json &j) { j["parametersDesc"]["parameters"][0][2] = 1e20; });
    }
    void loaderRejects()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        const QString path = folder(QStringLiteral("bad-%1.vyrlog").arg(QTest::currentDataTag()).replace(' ', '_'));
        if (kind == "raw")
            writeFile(path, content);
        else if (kind == "zip")
            writeZip(path, {{"data.json", content}});
        else if (kind == "json")
            writeZip(path, {{"metadata.json", content}, {"data.json", "[]"}});
        // Each case throws LogFileError.
        QVERIFY_THROWS_EXCEPTION(LogFileError, loadMetadata(path));
        // The loader leaves a bad file where it is.
        QCOMPARE(QFile::exists(path), kind != "missing");
    }

    void loaderAccepts_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected"); // hex of the header
        QTest::addColumn<QString>("deviceName");

        const json good = json::parse(GoldenMetadata);
        LogHeader base = loadGolden();
        // Each row applies its change to the golden metadata and its effect to the golden header,
        // so the expected bytes differ from the header as written only where the row says.
        auto row = [&](const char *tag, const std::function<void(json &)> &change,
                       const std::function<void(LogHeader &)> &effect, const QString &device = "Boat7") {
            json j = good;
            change(j);
            LogHeader h = base;
            effect(h);
            QTest::newRow(tag) << QByteArray::fromStdString(j.dump()) << h.toBytes().toHex() << device;
        };
        row("as written", [](json &) {}, [](LogHeader &) {});
        row("booleans", [](json &j) { j["motorPoles"] = true; j["latitude"] = false; },
            [](LogHeader &h) { h.motorPoles = 1; h.latitude = 0.0f; });
        // Floats are cut toward zero: 3.9 gives 3 and -0.5 gives 0.
        row("floats truncate", [](json &j) { j["energyRefJ"] = 3.9; j["settingsSet"] = -0.5; },
            [](LogHeader &h) { h.energyRefJ = 3; h.settingsSet = 0; });
        // The signed -1 is taken as the 32-bit incomplete mark 0xFFFFFFFF.
        row("signed reading of the incomplete mark", [](json &j) { j["head"]["dotsCount"] = -1; },
            [](LogHeader &h) { h.dotsCount = 0xFFFFFFFFu; });
        row("null coordinates are unknown", [](json &j) { j["latitude"] = nullptr; j["longitude"] = nullptr; },
            [](LogHeader &h) { h.latitude = std::numeric_limits<float>::quiet_NaN(); h.longitude = h.latitude; });
        // Byte values stand for the text, so 70, 82, 65 and 0 read as "FRA" ended by NUL.
        row("text as byte array", [](json &j) { j["userRegNum"]["country"] = {70, 82, 65, 0, 9}; },
            [](LogHeader &h) { std::memcpy(h.country, "FRA", 4); });
        // A longer text fills the 32-byte field and drops the rest.
        row("long text cut to field", [](json &j) { j["userName"] = std::string(40, 'z'); },
            [](LogHeader &h) { std::memset(h.userName, 'z', 32); });
        row("no device name", [](json &j) { j.erase("deviceName"); }, [](LogHeader &) {}, QString());
        row("count above 32 reads 32 names", [](json &j) {
                json &d = j["parametersDesc"];
                d["parametersCount"] = 40;
                for (int i = 5; i < 40; ++i)
                    d["parameters"].push_back({"n" + std::to_string(i), 6, 5});
            },
            [](LogHeader &h) {
                h.parametersDesc.parametersCount = 40;
                for (int i = 5; i < 32; ++i) {
                    const std::string n = "n" + std::to_string(i);
                    std::memcpy(h.parametersDesc.name[i], n.data(), n.size());
                    // Names past the 32nd are dropped while the count stays 40; type 6 with
                    // exponent 5 is stored as 0x56.
                    h.parametersDesc.descriptor[i] = 0x56;
                }
            });
        // Type 0x31 and exponent 0x1F give 0x1F1, of which the byte 0xF1 is kept.
        row("descriptor kept to 8 bits", [](json &j) { j["parametersDesc"]["parameters"][0][1] = 0x31; j["parametersDesc"]["parameters"][0][2] = 0x1F; },
            [](LogHeader &h) { h.parametersDesc.descriptor[0] = 0xF1; });
    }
    void loaderAccepts()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        QFETCH(QString, deviceName);
        const QString path = folder(QStringLiteral("good-%1.vyrlog").arg(QTest::currentDataTag()).replace(' ', '_'));
        writeZip(path, {{"metadata.json", content}, {"data.json", "[]"}});
        const LogSession s = loadMetadata(path);
        QCOMPARE(s.header().toBytes().toHex(), expected);
        QCOMPARE(s.deviceName(), deviceName);
    }

private:
    static LogHeader loadGolden()
    {
        // The header the golden metadata was written from.
        LogHeader h = fixedHeader().build();
        return h;
    }
};

// A mode flag and a folder make this a child that runs one check and exits with its code; anything
// else runs the Qt tests.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--child-readonly") == 0)
        return readOnlyChild(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--child-full") == 0)
        return fullDiskChild(QString::fromLocal8Bit(argv[2]));
    TestLogFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_logfile.moc"
