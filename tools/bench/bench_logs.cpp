// Streams a synthetic race (default: one hour at 50 Hz with 32 parameters) through
// LogSession::addData in device-sized packets, then saves it as a packed log file and
// as CSV and reads the metadata back. Prints the times and the peak resident memory.
//
//   vyr_bench_logs [--seconds N] [--hz N] [--packet BYTES] [--keep DIR]

#include "benchrace.h"
#include "logs/logfile.h"
#include "logs/logsession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

// ru_maxrss is the process's high-water resident size, in KiB on Linux. It never falls, so each
// later reading shows how far a stage raised the peak, not what that stage freed.
long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Options
{
    int seconds = 3600;
    int hz = 50;
    int packet = 244;
    QString keep;
};

// Reads flag and value pairs starting at index 1. An unknown flag skips its value, a last flag
// with no value is ignored, and toInt turns a non-number into 0.
Options parseOptions(const QStringList &args)
{
    Options o;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--seconds"))
            o.seconds = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--hz"))
            o.hz = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--packet"))
            o.packet = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--keep"))
            o.keep = args[i + 1];
    }
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    const Options o = parseOptions(app.arguments());

    // 16 f32, 8 u16, 4 i16, 2 u8, 1 char, 1 i32: 32 parameters, 100-byte samples.
    const BenchRace race = makeBenchRace(o.seconds, o.hz);
    const LogHeader &h = race.header;
    const int dotSize = race.dotSize;
    const qint64 dots = race.dots;
    // Whole samples per packet, at least one. With the 244-byte default and 100-byte samples that
    // is 2 samples, or 200 bytes, per packet.
    const int perPacket = std::max(1, o.packet / dotSize);

    // Build every packet first so that only the parser is timed.
    QList<QByteArray> packets;
    const QByteArray header = h.toBytes();
    // The header goes first, cut into packet-sized pieces like the samples. If it is longer than
    // one packet, the parser receives it in parts.
    for (qsizetype pos = 0; pos < header.size(); pos += o.packet)
        packets.append(header.mid(pos, o.packet));
    const qsizetype packetBytes = qsizetype(perPacket) * dotSize;
    for (qsizetype pos = 0; pos < race.samples.size(); pos += packetBytes)
        packets.append(race.samples.mid(pos, packetBytes));
    // Total bytes the device would stream. For the default hour, 180000 samples of 100 bytes make
    // 18000000 bytes, plus the header.
    const qint64 streamBytes = header.size() + dots * dotSize;
    const long rssBefore = peakRssKiB();

    QElapsedTimer timer;
    LogSession session;
    session.setFullSessionSize(uint64_t(streamBytes));
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    timer.start();
    for (const QByteArray &p : std::as_const(packets))
        session.addData(p);
    const qint64 parseNs = timer.nsecsElapsed();
    // Dropping the packets frees their copy of the stream before saving. The peak readings below
    // still include it, because a high-water mark never drops.
    packets.clear();
    packets.squeeze();
    session.setDeviceName(QStringLiteral("Bench"));
    session.setFileDeviceName(QStringLiteral("Bench"));
    const long rssParsed = peakRssKiB();

    QTemporaryDir tmp;
    const QString dir = o.keep.isEmpty() ? tmp.path() : o.keep;

    // The save below builds this text again; time it alone first, then let it go.
    timer.restart();
    // dataJson builds the whole text in memory. Only its size is kept, so the text is released
    // straight away and the save starts without it.
    qint64 jsonBytes = dataJson(session).size();
    const qint64 jsonNs = timer.nsecsElapsed();

    timer.restart();
    const LogFileResult saved = saveToFile(session, dir);
    const qint64 saveNs = timer.nsecsElapsed();
    const long rssSaved = peakRssKiB();

    timer.restart();
    const LogFileResult csv = exportCsv(session, dir);
    const qint64 csvNs = timer.nsecsElapsed();

    timer.restart();
    LogSession back;
    bool loaded = false;
    try {
        back = loadMetadata(saved.filePath);
        // The read-back counts as correct when the first sixteen bytes of its header match those
        // that were streamed; a throw from loadMetadata leaves it false.
        loaded = back.header().toBytes().left(0x10) == header.left(0x10);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "load failed: %s\n", e.what());
    }
    const qint64 loadNs = timer.nsecsElapsed();

    const double mb = double(streamBytes) / (1024.0 * 1024.0);
    std::printf("race: %d s at %d Hz, %d parameters, %d-byte samples, %lld samples, %d samples per packet, %lld packets\n",
                o.seconds, o.hz, LogMaxParameters, dotSize, (long long)dots, perPacket,
                (long long)(dots / perPacket + 7));
    std::printf("stream: %.1f MiB; parsed %lld samples, CRC-32 %08x\n", mb,
                (long long)session.dotCount(), session.crc32());
    std::printf("addData: %.3f s, %.1f MiB/s, %.0f samples/s\n", parseNs / 1e9, mb / (parseNs / 1e9),
                double(dots) / (parseNs / 1e9));
    std::printf("data.json alone: %.3f s, %.1f MiB\n", jsonNs / 1e9, double(jsonBytes) / (1024.0 * 1024.0));
    std::printf("saveToFile: %s in %.3f s, file %.1f MiB\n", saved.ok ? "ok" : qPrintable(saved.errorString),
                saveNs / 1e9, double(QFileInfo(saved.filePath).size()) / (1024.0 * 1024.0));
    std::printf("exportCsv: %s in %.3f s, file %.1f MiB\n", csv.ok ? "ok" : qPrintable(csv.errorString),
                csvNs / 1e9, double(QFileInfo(csv.filePath).size()) / (1024.0 * 1024.0));
    std::printf("loadMetadata: %s in %.3f ms\n", loaded ? "ok" : "FAILED", loadNs / 1e6);
    std::printf("peak RSS: %.1f MiB with the packets built, %.1f MiB after parsing, %.1f MiB after saving\n",
                rssBefore / 1024.0, rssParsed / 1024.0, rssSaved / 1024.0);
    // Exits 0 only when the save, the CSV export and the metadata read-back all succeeded.
    return saved.ok && csv.ok && loaded ? 0 : 1;
}
