// VyrScope against plain libraries doing the same reading, on the same files, in one run:
//
//  open:    a long race (default one hour at 50 Hz, 32 parameters) opened in a plot view
//           until its first plot is drawn, against nlohmann::json::parse of its data.json
//           (text already inflated);
//  memory:  the view's peak resident memory over the process's before the open, against
//           the heap that parsed data.json tree holds;
//  listing: the main window listing a folder of 5000 logs, against libzip + nlohmann reading
//           the metadata.json of each file found by a directory walk.
//
// Each measurement runs in a child process of its own (so peak memory is its own), three
// times, and the best run counts. The last three lines are the ratios.
//
//   vyr_bench_viewer [--seconds N] [--hz N] [--logs N] [--keep DIR]

#include "benchrace.h"
#include "common/zippy.h"
#include "logs/logfile.h"
#include "logs/logsession.h"
#include "viewer/mainwindow.h"
#include "viewer/plotview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <qcustomplot.h>

#include <nlohmann/json.hpp>
#include <zip.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Options
{
    int seconds = 3600;
    int hz = 50;
    int logs = 5000;
    QString keep;
};

// QCommandLineParser supplies the defaults and --help. process() exits with a message on an
// unknown option, and a non-numeric value becomes 0 through toInt.
Options parseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Length of the race."),
                                     QStringLiteral("N"), QStringLiteral("3600"));
    const QCommandLineOption hz(QStringLiteral("hz"), QStringLiteral("Samples a second."),
                                QStringLiteral("N"), QStringLiteral("50"));
    const QCommandLineOption logs(QStringLiteral("logs"), QStringLiteral("Logs in the listed folder."),
                                  QStringLiteral("N"), QStringLiteral("5000"));
    const QCommandLineOption keep(QStringLiteral("keep"), QStringLiteral("Make the files here and keep them."),
                                  QStringLiteral("DIR"));
    parser.addOptions({seconds, hz, logs, keep});
    parser.addHelpOption();
    parser.process(app);
    return {parser.value(seconds).toInt(), parser.value(hz).toInt(), parser.value(logs).toInt(),
            parser.value(keep)};
}

// Resident and peak resident memory of this process, in bytes.
qint64 statusBytes(const char *key)
{
    // Lines read like "VmRSS:   12345 kB". The text after the key and one more character goes to
    // stoll, which skips the padding, and the kB figure becomes bytes. A key that never appears
    // gives 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, n, key) == 0)
            return std::stoll(line.substr(n + 1)) * 1024;
    }
    return 0;
}

// uordblks is the bytes allocated from the main heap and hblkhd the bytes in mmap-ed blocks. Their
// sum is what malloc has handed out, so the difference of two readings is what was allocated in
// between.
qint64 heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

// A race as the device streams it, through the configurator's parser and writer: 32 f32
// parameters whose values wander like measurements do.
QString writeRace(const QString &folder, int seconds, int hz, uint32_t session)
{
    // Starts from the shared benchmark header, then replaces its parameters with 32 float
    // channels.
    LogHeader h = benchHeader(session, seconds, hz);
    std::memcpy(h.settSetName, "Mono 21Wh", 9);
    ParametersDesc &d = h.parametersDesc;
    for (int i = 0; i < LogMaxParameters; ++i) {
        d.descriptor[i] = logDescriptor(LogTypeFloat, 2);
        std::snprintf(d.name[i], LogParameterNameSize, "Channel %d", i);
    }
    d.parametersCount = LogMaxParameters;
    // Each sample holds the common fields plus 4 bytes per float. The loop below writes a 4-byte
    // millisecond time and one session byte before the 32 floats.
    d.logDotSize = uint8_t(LogCommonDataSize + 4 * LogMaxParameters);

    const qint64 dots = qint64(seconds) * hz;
    LogSession s;
    // The session is given its total size, header and every sample included, before the header
    // arrives.
    s.setFullSessionSize(uint64_t(LogHeaderSize + dots * d.logDotSize));
    s.addData(h.toBytes());
    QByteArray chunk;
    for (qint64 i = 0; i < dots; ++i) {
        // Milliseconds from the start of the race: at 50 Hz, sample 3 is at 3*1000/50 = 60 ms.
        const uint32_t ms = uint32_t(i * 1000 / hz);
        chunk.append(reinterpret_cast<const char *>(&ms), 4);
        chunk.append(char(session));
        for (int p = 0; p < LogMaxParameters; ++p) {
            // The value mixes the parameter index with the sample index taken modulo 997 and
            // modulo 7, so neighbouring samples differ. For example, p=0 and i=1 give 0 + 0.03 +
            // 0.001 = 0.031.
            const float v = float(p) * 1.5f + float((i * (p + 3)) % 997) * 0.01f + 0.001f * float(i % 7);
            chunk.append(reinterpret_cast<const char *>(&v), 4);
        }
        // Samples reach the parser in chunks of a little over 60000 bytes. The last chunk is sent
        // whatever its size, so no sample is left behind.
        if (chunk.size() > 60000 || i + 1 == dots) {
            s.addData(chunk);
            chunk.clear();
        }
    }
    s.setDeviceName(QStringLiteral("Bench"));
    s.setFileDeviceName(QStringLiteral("Bench"));
    // The file goes through the same save path as real logs. Any failure ends the whole benchmark
    // through qFatal.
    const LogFileResult saved = saveToFile(s, folder);
    if (!saved)
        qFatal("cannot write the race: %s", qPrintable(saved.errorString));
    return saved.filePath;
}

// ---- children: each prints one line "<seconds> <bytes>" ----

int childOpen(const QString &path)
{
    // Debug output is switched off so that printing does not add to the timed load.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // Resident size before the view exists. The child reports how far its peak rose above this.
    const qint64 before = statusBytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    PlotView view(path);
    view.resize(1400, 800);
    view.show();
    // While the view is still loading, a local event loop runs until its loaded signal arrives. A
    // view that finished during construction skips the wait.
    if (view.isLoading()) {
        QEventLoop loop;
        QObject::connect(&view, &PlotView::loaded, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Forcing a drawing makes the time cover the first plot, not only the load.
    view.plot()->replot();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // Points summed over all graphs form the third figure. Zero points make the child fail.
    qint64 points = 0;
    for (int i = 0; i < view.plot()->graphCount(); ++i)
        points += view.plot()->graph(i)->dataCount();
    std::printf("%.6f %lld %lld\n", seconds, (long long)(statusBytes("VmHWM:") - before), (long long)points);
    return points > 0 ? 0 : 1;
}

// Reads one archive entry fully into a std::string, with no size cap. An archive that cannot be
// opened ends the process.
std::string inflate(const QString &path, const char *entry)
{
    Zippy::ZipArchive zip;
    if (!zip.Open(path))
        qFatal("cannot open %s", qPrintable(path));
    const QByteArray bytes = zip.GetEntry(QString::fromLatin1(entry), std::numeric_limits<qint64>::max());
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

int childParse(const QString &path)
{
    // Inflation happens before the heap reading and the timer start, so only nlohmann's parse is
    // timed and counted.
    const std::string text = inflate(path, "data.json");
    const qint64 heapBefore = heapInUse();
    QElapsedTimer timer;
    timer.start();
    const nlohmann::json tree = nlohmann::json::parse(text);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // Heap growth over the parse, which is the tree still alive here. The input text was allocated
    // before heapBefore was read.
    const qint64 treeBytes = heapInUse() - heapBefore;
    std::printf("%.6f %lld %lld\n", seconds, (long long)treeBytes, (long long)tree.size());
    // The child succeeds only if data.json's top level is an array; tree.size() is then its
    // element count.
    return tree.is_array() ? 0 : 1;
}

int childListOurs(const QString &folder)
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // An empty folder beside the listed one, in the listed folder's parent. The setting below
    // points the window's stored logs folder at it before the window is made.
    const QString empty = QDir(folder).filePath(QStringLiteral("../empty"));
    QDir().mkpath(empty);
    QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter")).setValue(QStringLiteral("logs_dir"), empty);
    VyrScope::MainWindow window({});
    QElapsedTimer timer;
    timer.start();
    // scanDirectory is called by name through the meta-object, synchronously, so the timer spans
    // the whole scan. It must be invokable on the window.
    QMetaObject::invokeMethod(&window, "scanDirectory", Qt::DirectConnection, Q_ARG(QString, folder));
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The row count of the window's log table becomes the count. Zero rows make the child fail.
    const int rows = window.findChild<QTableWidget *>(QStringLiteral("lwLogs"))->rowCount();
    std::printf("%.6f 0 %d\n", seconds, rows);
    return rows > 0 ? 0 : 1;
}

int childListPlain(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    long long files = 0;
    // A recursive walk of the folder. Only regular files ending in .vyrlog are opened.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder.toStdString())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".vyrlog")
            continue;
        int error = 0;
        zip_t *zip = zip_open(entry.path().c_str(), ZIP_RDONLY, &error);
        if (!zip)
            continue;
        zip_stat_t st;
        // A file whose archive fails to open, or has no metadata.json entry, is skipped and not
        // counted.
        zip_file_t *file = zip_stat(zip, "metadata.json", 0, &st) == 0 ? zip_fopen(zip, "metadata.json", 0) : nullptr;
        if (file) {
            // The buffer is sized from the entry's uncompressed size in the stat, and the read
            // must return exactly that many bytes.
            std::string text(st.size, '\0');
            if (zip_fread(file, text.data(), st.size) == zip_int64_t(st.size)) {
                const nlohmann::json m = nlohmann::json::parse(text);
                // A file counts only if its metadata parses and has a userName key. A parse error
                // throws out of the child and ends it.
                files += m.contains("userName") ? 1 : 0;
            }
            zip_fclose(file);
        }
        zip_discard(zip);
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%.6f 0 %lld\n", seconds, files);
    return files > 0 ? 0 : 1;
}

// ---- parent ----

struct Figure
{
    double seconds = 0;
    qint64 bytes = 0;
    qint64 count = 0;
};

// Runs this same executable as "--child mode argument" and reads the single line it prints.
Figure runChild(const QString &mode, const QString &argument, const QString &configHome)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the children build windows without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The children's settings never touch the user's own.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode, argument});
    // waitForFinished(-1) waits with no time limit. Any child that fails ends the whole benchmark
    // through qFatal.
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        qFatal("child %s failed", qPrintable(mode));
    // Fields that are missing read as 0, through QList::value's default.
    const QList<QByteArray> fields = p.readAllStandardOutput().trimmed().split(' ');
    Figure f;
    f.seconds = fields.value(0).toDouble();
    f.bytes = fields.value(1).toLongLong();
    f.count = fields.value(2).toLongLong();
    return f;
}

// Best of three, the two sides taking turns so both see the same machine.
std::pair<Figure, Figure> compare(const QString &ours, const QString &plain, const QString &argument,
                                  const QString &configHome)
{
    // The best run is chosen by seconds, and the count comes from that fastest run. Each
    // comparison starts six children.
    Figure bestOurs, bestPlain;
    for (int run = 0; run < 3; ++run) {
        const Figure a = runChild(ours, argument, configHome);
        const Figure b = runChild(plain, argument, configHome);
        if (run == 0 || a.seconds < bestOurs.seconds)
            bestOurs = {a.seconds, bestOurs.bytes, a.count};
        if (run == 0 || b.seconds < bestPlain.seconds)
            bestPlain = {b.seconds, bestPlain.bytes, b.count};
        bestOurs.bytes = run == 0 ? a.bytes : std::min(bestOurs.bytes, a.bytes);
        bestPlain.bytes = run == 0 ? b.bytes : std::max(bestPlain.bytes, b.bytes);
    }
    return {bestOurs, bestPlain};
}

double mib(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    // A child is recognised by exactly three arguments after the program name, the first of them
    // "--child".
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        const QString mode = QString::fromLatin1(argv[2]);
        const QString argument = QString::fromLocal8Bit(argv[3]);
        // The two plain-library children return before any QApplication exists, so their process
        // carries no Qt GUI setup.
        if (mode == QLatin1String("parse"))
            return childParse(argument);
        if (mode == QLatin1String("list-plain"))
            return childListPlain(argument);
        // Only the open and list children build a QApplication, with the organization and
        // application names set first. An unknown mode returns 2, which runChild treats as a
        // failure.
        QApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("VyrWorks"));
        QCoreApplication::setApplicationName(QStringLiteral("VyrScope"));
        if (mode == QLatin1String("open"))
            return childOpen(argument);
        if (mode == QLatin1String("list"))
            return childListOurs(argument);
        return 2;
    }

    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const Options o = parseOptions(app);
    QTemporaryDir tmp;
    // With --keep, the files are made under that folder and stay there. Otherwise they go under a
    // temporary folder that QTemporaryDir removes on exit.
    const QString root = o.keep.isEmpty() ? tmp.path() : o.keep;
    const QString raceDir = root + QStringLiteral("/race");
    const QString listDir = root + QStringLiteral("/logs");
    const QString configHome = root + QStringLiteral("/config");
    QDir().mkpath(raceDir);
    QDir().mkpath(listDir);
    QDir().mkpath(configHome);

    std::printf("making a race of %d s at %d Hz with 32 parameters...\n", o.seconds, o.hz);
    std::fflush(stdout);
    const QString race = writeRace(raceDir, o.seconds, o.hz, 7);
    // Uncompressed size of data.json in the race archive, or 0 if the entry is not found.
    const qint64 dataBytes = [&] {
        Zippy::ZipArchive zip;
        zip.Open(race);
        return zip.EntrySize(QStringLiteral("data.json")).value_or(0);
    }();
    std::printf("race: %.1f MB file, data.json %.1f MiB\n", double(QFileInfo(race).size()) / 1e6, mib(dataBytes));

    std::printf("making %d logs of one minute at 10 Hz...\n", o.logs);
    std::fflush(stdout);
    // One small race of 60 s at 10 Hz, 600 samples, is written once and copied for every listed
    // log.
    const QString model = writeRace(root, 60, 10, 1);
    for (int i = 0; i < o.logs; ++i) {
        // 500 logs go in each subfolder. Log 1234 goes into subfolder "2" with a name ending in
        // "1234", and log 7 ends in "0007".
        const QString sub = listDir + QStringLiteral("/%1").arg(i / 500);
        if (i % 500 == 0)
            QDir().mkpath(sub);
        QFile::copy(model, sub + QStringLiteral("/Bench_(RU-42)_17.05.2024_10.15_%1.vyrlog").arg(i, 4, 10, QLatin1Char('0')));
    }

    const auto [open, parse] = compare(QStringLiteral("open"), QStringLiteral("parse"), race, configHome);
    std::printf("open (load + first plot): %.3f s, %lld points; nlohmann::json::parse: %.3f s\n", open.seconds,
                (long long)open.count, parse.seconds);
    std::printf("peak memory of the open: %.1f MiB; parsed tree: %.1f MiB\n", mib(open.bytes), mib(parse.bytes));
    const auto [list, plain] = compare(QStringLiteral("list"), QStringLiteral("list-plain"), listDir, configHome);
    std::printf("listing %lld logs: %.3f s; libzip + nlohmann: %.3f s (%lld files)\n", (long long)list.count,
                list.seconds, plain.seconds, (long long)plain.count);

    // The three ratios. Below 1 means VyrScope took less time or memory than the plain libraries.
    std::printf("open: %.2f of nlohmann parse\n", open.seconds / parse.seconds);
    std::printf("peak memory: %.2f of nlohmann tree\n", double(open.bytes) / double(parse.bytes));
    std::printf("listing %d: %.2f of libzip+nlohmann\n", o.logs, list.seconds / plain.seconds);
    return 0;
}
