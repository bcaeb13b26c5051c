// The download logic without the page: a LogDownloader wired to a LimiterDevice that is
// connected through the real Qt Bluetooth stack to a simulated limiter.
#include "device/limiterdevice.h"
#include "logs/logdownloader.h"
#include "logs/logfile.h"
#include "logs/logsession.h"
#include "tests/support/logs/fakelogdevice.h"
#include "tests/support/sim/simcontrol.h"

#include <QBluetoothAddress>
#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {

constexpr int setUpTimeoutMs = 20000;
constexpr int readTimeoutMs = 30000;
constexpr int RaceDots = 300;
const QString LogReadStatusUuid = QStringLiteral("04920003-645d-51bc-4c47-68ef788d22fb");

QStringList messages;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages << text;
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, text);
}

// A private mount namespace for the whole process, made before any thread exists, so the
// save thread sees a tmpfs the test mounts. Empty when the system does not allow it.
const bool privateMounts = [] {
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}();

QByteArray statusBytes(uint32_t session, uint32_t fullSize, uint8_t state)
{
    s_LogReadStatus status{};
    status.sessionNumber = session;
    status.fullSize = fullSize;
    status.status = state;
    return QByteArray(reinterpret_cast<const char *>(&status), sizeof status);
}

} // namespace

class tst_LogDownloaderSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void headerPacketLostThenReadWhole_data();
    void headerPacketLostThenReadWhole();
    void missingRaceIsMarkedAndQueueGoesOn();
    void refusedStartStatusEndsOnlyThatRace();
    void raceLongerThanTheStallTimeoutCompletes();
    void fullFolderNamesTheSystemsCause();

private:
    bool setUp(const QList<uint32_t> &races);
    bool runQueue(const QList<uint32_t> &sessions, int timeoutMs = readTimeoutMs);
    QStringList files() const
    {
        return QDir(logsDir).entryList({QStringLiteral("*.vyrlog"), QStringLiteral("*.csv")}, QDir::Files);
    }
    QString fileOf(uint32_t session, bool incomplete, const char *ext = "vyrlog") const
    {
        return QStringLiteral("VyrLimiter-dl_(RU-42)_17.05.2024_10.15_%1%2.%3")
            .arg(session, 3, 10, QLatin1Char('0'))
            .arg(incomplete ? QStringLiteral("x") : QString(), QLatin1String(ext));
    }

    SimControl sim;
    QString address;
    std::unique_ptr<QTemporaryDir> tmp;
    QString logsDir;
    LimiterDevicePtr device;
    std::unique_ptr<LogDownloader> downloader;
    QStringList problems;
    std::optional<LogDownloader::QueueSummary> summary;
};

void tst_LogDownloaderSim::initTestCase()
{
    registerDeviceMetaTypes();
    previousHandler = qInstallMessageHandler(captureMessage);
    QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
}

void tst_LogDownloaderSim::cleanup()
{
    downloader.reset();
    LogSaves::waitForAll();
    QCoreApplication::processEvents();
    if (device)
        device->disconnectFromDevice();
    device.reset();
    if (!logsDir.isEmpty())
        ::umount2(QFile::encodeName(logsDir).constData(), MNT_DETACH);
    messages.clear();
    problems.clear();
    summary.reset();
}

bool tst_LogDownloaderSim::setUp(const QList<uint32_t> &races)
{
    tmp = std::make_unique<QTemporaryDir>();
    logsDir = tmp->filePath(QStringLiteral("logs"));
    address = SimControl::uniqueAddress();
    if (sim.addLimiter(address).isEmpty())
        return false;
    for (const uint32_t n : races) {
        if (!sim.setStoredLog(address, n, FakeLogDevice::stream(FakeLogDevice::makeRace(n, RaceDots))))
            return false;
    }
    QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("VyrLimiter-dl"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    device = std::make_shared<LimiterDevice>(info);

    downloader = std::make_unique<LogDownloader>();
    downloader->setLogsDirectory(logsDir);
    downloader->setDeviceNames(device->name(), device->name());
    connect(downloader.get(), &LogDownloader::readLog, device.get(), &LimiterDevice::readLog);
    connect(device.get(), &LimiterDevice::logDataReceived, downloader.get(), &LogDownloader::logDataReceived);
    connect(device.get(), &LimiterDevice::logReadStatusReceived, downloader.get(), &LogDownloader::logStatus);
    connect(device.get(), &LimiterDevice::linkLost, downloader.get(), &LogDownloader::connectionLost);
    connect(downloader.get(), &LogDownloader::problem, this, [this](const QString &text) { problems << text; });
    connect(downloader.get(), &LogDownloader::queueFinished, this,
            [this](const LogDownloader::QueueSummary &s) { summary = s; });

    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    device->connectToDevice();
    if (!QTest::qWaitFor([&] { return logger.count() > 0; }, setUpTimeoutMs))
        return false;
    // Up to the last subscription, so no notification is missed.
    return sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, setUpTimeoutMs);
}

bool tst_LogDownloaderSim::runQueue(const QList<uint32_t> &sessions, int timeoutMs)
{
    summary.reset();
    if (!downloader->startQueue(sessions))
        return false;
    return QTest::qWaitFor([this] { return summary.has_value(); }, timeoutMs);
}

void tst_LogDownloaderSim::headerPacketLostThenReadWhole_data()
{
    QTest::addColumn<int>("lost"); // LOG DATA packet lost, counted from 1
    QTest::addColumn<QString>("partial"); // what arrived is saved under this name
    QTest::addColumn<uint>("stored");     // the race whose stream the device sends for race 5
    // The header's own session number, date and registration come out of place: the file
    // goes under the race asked for, without a date or registration.
    QTest::newRow("first packet") << 1 << QStringLiteral("VyrLimiter-dl_(-0)_NoDate_005x") << 5u;
    QTest::newRow("middle packet") << 5 << QStringLiteral("VyrLimiter-dl_(-0)_NoDate_005x") << 5u;
    // The header arrived whole: its date and registration name the file.
    QTest::newRow("sample packet") << 20 << QStringLiteral("VyrLimiter-dl_(RU-42)_17.05.2024_10.15_005x") << 5u;
    // Whole, but of another race than the one asked for: nothing of it names the file.
    QTest::newRow("header of another race") << 20 << QStringLiteral("VyrLimiter-dl_(-0)_NoDate_005x") << 7u;
}

void tst_LogDownloaderSim::headerPacketLostThenReadWhole()
{
    QFETCH(int, lost);
    QFETCH(QString, partial);
    QFETCH(uint, stored);
    QVERIFY(setUp({}));
    // Text up to the header's end, so a header shifted by a lost packet reads as some
    // registration, not as none.
    FakeLogDevice::Race race = FakeLogDevice::makeRace(stored, RaceDots);
    LogHeader header = LogHeader::fromBytes(race.header);
    std::memcpy(header.escName, "Boat ESC 120A, firmware 2.4 b11x", sizeof header.escName);
    race.header = header.toBytes();
    QVERIFY(sim.setStoredLog(address, 5, FakeLogDevice::stream(race)));
    downloader->setCsvExport(true);
    QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("losePacket"), lost}}));
    QVERIFY(runQueue({5}));
    QCOMPARE(downloader->stateOf(5), LogDownloader::RaceState::Failed);
    QCOMPARE(files(), (QStringList{partial + QStringLiteral(".csv"), partial + QStringLiteral(".vyrlog")}));
    const LogSession saved = loadMetadata(logsDir + QLatin1Char('/') + partial + QStringLiteral(".vyrlog"));
    QVERIFY(saved.isPartialRead());
    QCOMPARE(saved.partialRead()->session, 5u);

    // A later run knows nothing of this one: the file says what it is.
    downloader.reset();
    downloader = std::make_unique<LogDownloader>();
    downloader->setLogsDirectory(logsDir);
    downloader->setDeviceNames(device->name(), device->name());
    downloader->setCsvExport(true);
    connect(downloader.get(), &LogDownloader::readLog, device.get(), &LimiterDevice::readLog);
    connect(device.get(), &LimiterDevice::logDataReceived, downloader.get(), &LogDownloader::logDataReceived);
    connect(device.get(), &LimiterDevice::logReadStatusReceived, downloader.get(), &LogDownloader::logStatus);
    connect(downloader.get(), &LogDownloader::queueFinished, this,
            [this](const LogDownloader::QueueSummary &s) { summary = s; });
    QVERIFY(runQueue({5}));
    QCOMPARE(downloader->stateOf(5), LogDownloader::RaceState::Read);
    // Saved under the number its header gives; what arrived of race 5 goes all the same.
    QCOMPARE(files(), (QStringList{fileOf(stored, false, "csv"), fileOf(stored, false)}));
}

void tst_LogDownloaderSim::missingRaceIsMarkedAndQueueGoesOn()
{
    // The device reports 3 to 7 but holds no race 6.
    QVERIFY(setUp({3, 4, 5, 7}));
    downloader->setStallTimeoutMs(1500);
    QSignalSpy requests(downloader.get(), &LogDownloader::readLog);
    QVERIFY(runQueue({7, 6, 5, 4, 3}));

    QCOMPARE(requests.size(), 5);
    QCOMPARE(downloader->stateOf(6), LogDownloader::RaceState::NotOnDevice);
    for (const uint32_t n : {7u, 5u, 4u, 3u})
        QCOMPARE(downloader->stateOf(n), LogDownloader::RaceState::Read);
    QCOMPARE(files(), (QStringList{fileOf(3, false), fileOf(4, false), fileOf(5, false), fileOf(7, false)}));
    QCOMPARE(summary->read, 4);
    QCOMPARE(summary->failed, 0);
    QCOMPARE(summary->notRead, 0);
    QCOMPARE(summary->notOnDevice, 1);
    QVERIFY(summary->allRead());
    QVERIFY(downloader->isNotOnDevice(6));
    QCOMPARE(problems, QStringList{QStringLiteral("Race 6 is not on the device.")});
}

void tst_LogDownloaderSim::refusedStartStatusEndsOnlyThatRace()
{
    QVERIFY(setUp({4}));
    // Race 5 is asked for; the device answers with a start status no logger can hold.
    connect(downloader.get(), &LogDownloader::readLog, this, [this](uint32_t session) {
        if (session == 5)
            sim.notify(address, LogReadStatusUuid, statusBytes(5, 0xFFFFFFF0u, 1));
    });
    QVERIFY(runQueue({5, 4}, LogDownloader::DefaultStallTimeoutMs - 2000));

    QCOMPARE(downloader->stateOf(5), LogDownloader::RaceState::Failed);
    QCOMPARE(downloader->stateOf(4), LogDownloader::RaceState::Read);
    QCOMPARE(problems, QStringList{QStringLiteral("Race 5 announces more data than a logger can hold.")});
    QCOMPARE(files(), QStringList{fileOf(4, false)});
    QCOMPARE(summary->failed, 1);
    QCOMPARE(summary->read, 1);
}

void tst_LogDownloaderSim::raceLongerThanTheStallTimeoutCompletes()
{
    QVERIFY(setUp({5}));
    // A packet every 200 ms: a progress status (every 8 packets) comes only every 1.6 s,
    // the whole race takes about 7 s; only the data keeps the 1.2 s stall timer off.
    downloader->setStallTimeoutMs(1200);
    QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("packetsPerTick"), 1},
                                              {QStringLiteral("tickMs"), 200}}));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(runQueue({5}));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QCOMPARE(downloader->stateOf(5), LogDownloader::RaceState::Read);
    QVERIFY2(clock.elapsed() > 3 * downloader->stallTimeoutMs(), "the race streamed too fast to show anything");
    QCOMPARE(files(), QStringList{fileOf(5, false)});
}

void tst_LogDownloaderSim::fullFolderNamesTheSystemsCause()
{
    if (!privateMounts)
        QSKIP("No private mount namespace here (needs CAP_SYS_ADMIN); full-folder case not run");
    QVERIFY(setUp({5}));
    // A folder that refuses new files while its file system still reports free bytes, as
    // a used-up quota does: a tmpfs with bytes to spare but no inode left.
    QVERIFY(QDir().mkpath(logsDir));
    QVERIFY2(::mount("tmpfs", QFile::encodeName(logsDir).constData(), "tmpfs", 0, "size=4m,nr_inodes=3") == 0,
             strerror(errno));
    for (int i = 0; i < 8; ++i)
        QFile(logsDir + QStringLiteral("/filler%1").arg(i)).open(QIODevice::WriteOnly);
    QSignalSpy failed(downloader.get(), &LogDownloader::saveFailed);
    QVERIFY(runQueue({5}));

    QCOMPARE(downloader->stateOf(5), LogDownloader::RaceState::Failed);
    QCOMPARE(failed.size(), 1);
    const QString text = failed.first().first().toString();
    QVERIFY2(text.contains(QStringLiteral("The disk is full.")), qPrintable(text));
    bool logged = false;
    for (const QString &m : std::as_const(messages))
        logged |= m.startsWith(QStringLiteral("Log file not written:")) && m.endsWith(QString::fromLocal8Bit(strerror(ENOSPC)));
    QVERIFY2(logged, qPrintable(messages.filter(QStringLiteral("not written")).join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_LogDownloaderSim)
#include "tst_logdownloader_sim.moc"
