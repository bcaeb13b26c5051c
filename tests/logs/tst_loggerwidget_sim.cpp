// The log page end to end: a LimiterDevice connected through the real Qt Bluetooth
// stack to a simulated limiter, downloading races into a logs folder, also when the
// device loses packets, ends early, stalls, drops the link or keeps streaming an old read.
#include "common/zippy.h"
#include "device/limiterdevice.h"
#include "device/recordstore.h"
#include "device/vendoruuid.h"
#include "logs/logdownloader.h"
#include "logs/logfile.h"
#include "logs/loggerwidget.h"
#include "pages/limitersettingswidget.h"
#include "tests/support/logs/fakelogdevice.h"
#include "tests/support/logs/logtestbuilder.h"
#include "tests/support/sim/simcontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QBluetoothAddress>
#include <QLowEnergyController>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

namespace {

constexpr int setUpTimeoutMs = 20000;
constexpr int readTimeoutMs = 30000;

QStringList messages;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages << text;
    if (text.contains(QLatin1String("propagateSizeHints")))
        return;
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, text);
}

QMessageBox *finishBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box && box->isVisible() && box->text() == QLatin1String("Finish reading logs"))
            return box;
    }
    return nullptr;
}

void closeBoxes()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w))
            box->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// time_ms of every sample in a saved log's data.json.
QList<uint32_t> sampleTimes(const QString &path)
{
    Zippy::ZipArchive zip;
    if (!zip.Open(path))
        return {};
    const QByteArray bytes = zip.GetEntry(QStringLiteral("data.json"));
    const nlohmann::json data = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
    QList<uint32_t> out;
    for (const nlohmann::json &dot : data)
        out << dot["common"]["time_ms"].get<uint32_t>();
    return out;
}

QList<uint32_t> times(int from, int to) // [from, to) in samples of 100 ms
{
    QList<uint32_t> out;
    for (int i = from; i < to; ++i)
        out << uint32_t(i * 100);
    return out;
}

constexpr int RaceDots = 300;
// 10-byte samples in 128-byte notifications: 12 header packets, then 12 samples each.
constexpr int HeaderPackets = 12;
constexpr int DotsPerPacket = 12;

} // namespace

class tst_LoggerWidgetSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void listAndDownloadOneRace();
    void failedReadIsKeptAndReadAgain_data();
    void failedReadIsKeptAndReadAgain();
    void deviceKeepsStreamingAnOldRead();
    void stopNowThenReadAgainWhileTheOldReadStreams();
    void sessionListMidQueueKeepsTheQueue();
    void missingRaceIsMarkedInTheList();
    void firstHeaderPacketLostThenReadWholeInALaterRun();
    void raceNumberReusedAfterARaceTheDeviceRecordedIncomplete();
    void failedSaveEndsTheQueueAtOnce();
    void closingThePageKeepsWhatArrived();
    void raceNumberReusedAfterAPartialRead_data();
    void raceNumberReusedAfterAPartialRead();
    void failedReadBesideACompleteReadSaysWhatIsKept();
    void failedSaveOfAPartialReadClaimsNothingKept();
    void queueBeforeTheListAsksForTheRange_data();
    void queueBeforeTheListAsksForTheRange();
    void requestBeforeTheLogServiceIsSentOnceItIs();
    void requestWithoutALinkIsReported();
    void heldRequestEndsWithTheUsersDisconnect_data();
    void heldRequestEndsWithTheUsersDisconnect();

private:
    // A connected device with races 3 to 5 (made by the test), its page wired as the
    // device tab wires it, and the device list fetched when `listRaces`.
    bool setUp(bool ownRaces = true, bool listRaces = true);
    // A limiter with races 3 to 5 in a real device tab, not connected yet; `page` stays empty.
    std::unique_ptr<LimiterSettingsWidget> makeTab();
    // The LOG READ REQ writes that reached the device, in order.
    QList<QByteArray> logRequestsSent()
    {
        return sim.gattValues(address, QStringLiteral("write"),
                              SimControl::uuidText(VendorUuid::logCharacteristic(VendorUuid::LogReadRequestAlias)));
    }
    // The log page as a device tab makes it, for the connected device.
    void makePage();
    QListWidget *localList() { return page->findChild<QListWidget *>(QStringLiteral("lwReadLogs")); }
    QStringList localTexts()
    {
        QStringList out;
        for (int i = 0; i < localList()->count(); ++i)
            out << localList()->item(i)->text();
        return out;
    }
    QStringList allFiles() const { return QDir(logsDir).entryList(QDir::Files | QDir::Hidden); }
    QListWidget *deviceList() { return page->findChild<QListWidget *>(QStringLiteral("lwDeviceLogs")); }
    QPushButton *button(const char *name) { return page->findChild<QPushButton *>(QLatin1String(name)); }
    QString resultText() { return page->findChild<QLabel *>(QStringLiteral("lblReadResult"))->text(); }
    static QStringList texts(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    QByteArray bytesOf(const QString &file) const
    {
        QFile f(logsDir + QLatin1Char('/') + file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList logFiles() { return QDir(logsDir).entryList({QStringLiteral("*.vyrlog")}, QDir::Files); }
    QString fileOf(uint32_t session, bool incomplete) const
    {
        return QStringLiteral("VyrLimiter-e2e_(RU-42)_17.05.2024_10.15_%1%2.vyrlog")
            .arg(session, 3, 10, QLatin1Char('0'))
            .arg(incomplete ? QStringLiteral("x") : QString());
    }
    QColor colourOf(uint32_t session)
    {
        const QList<QListWidgetItem *> found =
            deviceList()->findItems(QString::number(session), Qt::MatchExactly);
        return found.isEmpty() ? QColor() : found.first()->background().color();
    }

    SimControl sim;
    QString address;
    std::unique_ptr<QTemporaryDir> tmp;
    QString logsDir;
    LimiterDevicePtr device;
    std::unique_ptr<LoggerWidget> page;
    std::unique_ptr<QSignalSpy> requests;
};

void tst_LoggerWidgetSim::initTestCase()
{
    registerDeviceMetaTypes();
    previousHandler = qInstallMessageHandler(captureMessage);
    QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
}

void tst_LoggerWidgetSim::cleanup()
{
    // Left short by a test that made a reconnection fail.
    QVERIFY(sim.setConnectTimeout(20000));
    requests.reset();
    page.reset();
    if (device)
        device->disconnectFromDevice();
    device.reset();
    closeBoxes();
    messages.clear();
}

void tst_LoggerWidgetSim::makePage()
{
    requests.reset();
    page = std::make_unique<LoggerWidget>();
    // The device tab's wiring.
    connect(page.get(), &LoggerWidget::readLogNumber, device.get(), &LimiterDevice::readLogNumber);
    connect(page.get(), &LoggerWidget::readLog, device.get(), &LimiterDevice::readLog);
    connect(page.get(), &LoggerWidget::clearLogs, device.get(), &LimiterDevice::clearLogs);
    connect(device.get(), &LimiterDevice::logDataReceived, page.get(), &LoggerWidget::logDataReceived);
    connect(device.get(), &LimiterDevice::logSessionNumberReceived, page.get(),
            &LoggerWidget::logSessionNumberReceived);
    connect(device.get(), &LimiterDevice::logReadStatusReceived, page.get(), &LoggerWidget::logStatus);
    connect(device.get(), &LimiterDevice::linkLost, page.get(), &LoggerWidget::connectionLost);
    connect(device.get(), &LimiterDevice::logRequestNotSent, page.get(), &LoggerWidget::logRequestNotSent);
    page->fileDeviceName = device->name();
    page->connectedToLimiter(device->name());
    page->show();
    requests = std::make_unique<QSignalSpy>(page.get(), &LoggerWidget::readLog);
}

bool tst_LoggerWidgetSim::setUp(bool ownRaces, bool listRaces)
{
    tmp = std::make_unique<QTemporaryDir>();
    logsDir = tmp->filePath(QStringLiteral("logs"));
    QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"))
        .setValue(QStringLiteral("logs_dir"), logsDir);

    address = SimControl::uniqueAddress();
    // Advertising, as a real limiter is between races: BlueZ connects only to a device it hears,
    // and the test with the lost link needs the reconnection.
    if (sim.addLimiter(address).isEmpty())
        return false;
    if (ownRaces) {
        for (uint32_t n = 3; n <= 5; ++n) {
            if (!sim.setStoredLog(address, n, FakeLogDevice::stream(FakeLogDevice::makeRace(n, RaceDots))))
                return false;
        }
    }
    QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("VyrLimiter-e2e"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    device = std::make_shared<LimiterDevice>(info);

    makePage();

    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    device->connectToDevice();
    // Up to the last subscription, so no notification is missed.
    if (!QTest::qWaitFor([&] { return logger.count() > 0; }, setUpTimeoutMs)
        || !sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, setUpTimeoutMs))
        return false;
    if (!listRaces)
        return true;
    QTest::mouseClick(button("pbReadLogCount"), Qt::LeftButton);
    return QTest::qWaitFor([&] { return deviceList()->count() == 3; }, readTimeoutMs);
}

std::unique_ptr<LimiterSettingsWidget> tst_LoggerWidgetSim::makeTab()
{
    tmp = std::make_unique<QTemporaryDir>();
    logsDir = tmp->filePath(QStringLiteral("logs"));
    QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"))
        .setValue(QStringLiteral("logs_dir"), logsDir);
    address = SimControl::uniqueAddress();
    if (sim.addLimiter(address).isEmpty())
        return nullptr;
    for (uint32_t n = 3; n <= 5; ++n) {
        if (!sim.setStoredLog(address, n, FakeLogDevice::stream(FakeLogDevice::makeRace(n, RaceDots))))
            return nullptr;
    }
    QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("VyrLimiter-e2e"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    device = std::make_shared<LimiterDevice>(info);
    return std::make_unique<LimiterSettingsWidget>(nullptr, device);
}

void tst_LoggerWidgetSim::listAndDownloadOneRace()
{
    QVERIFY(setUp(false)); // the simulator's own races
    QCOMPARE(deviceList()->item(0)->text(), QStringLiteral("5"));
    QCOMPARE(deviceList()->item(2)->text(), QStringLiteral("3"));

    deviceList()->item(1)->setSelected(true);
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([] { return finishBox() != nullptr; }, readTimeoutMs));

    QVERIFY(messages.contains(QStringLiteral("Session CRC true!!!")));
    QVERIFY(!messages.contains(QStringLiteral("Session CRC fail!!!")));
    QCOMPARE(deviceList()->item(1)->background().color(), QColor(Qt::green));

    const QStringList files = logFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().startsWith(QStringLiteral("VyrLimiter-e2e_(")), qPrintable(files.first()));
    QVERIFY2(files.first().endsWith(QStringLiteral("_004.vyrlog")), qPrintable(files.first()));
    const LogSession saved = loadMetadata(logsDir + QLatin1Char('/') + files.first());
    QCOMPARE(saved.header().sessionNumber, 4u);
    QCOMPARE(saved.header().dotsCount, 300u);
    QCOMPARE(saved.deviceName(), QStringLiteral("VyrLimiter-e2e"));
    QCOMPARE(QString::fromUtf8(saved.header().userName),
             sim.values(address).value(QStringLiteral("userName")).toString());
    QCOMPARE(sampleTimes(logsDir + QLatin1Char('/') + files.first()).size(), 300);
    auto *readLogs = page->findChild<QListWidget *>(QStringLiteral("lwReadLogs"));
    QCOMPARE(readLogs->count(), 1);
    QCOMPARE(readLogs->item(0)->text(), QStringLiteral("4"));
    QVERIFY(resultText().isEmpty());
}

void tst_LoggerWidgetSim::failedReadIsKeptAndReadAgain_data()
{
    QTest::addColumn<QString>("fault");      // simulator option, hits the first race streamed (5)
    QTest::addColumn<int>("packet");         // LOG DATA packet it hits
    QTest::addColumn<QString>("reason");     // on the page
    QTest::addColumn<QList<uint32_t>>("kept"); // samples in the "x" file; empty: no file
    QTest::addColumn<bool>("queueEnds");     // races 4 and 3 not read

    const int lost = 20 - HeaderPackets - 1; // the sample packet lost, counted from 0
    QTest::newRow("lost packet") << "losePacket" << 20 << "only 4416 of 4536 bytes arrived"
                                 << (times(0, lost * DotsPerPacket) + times((lost + 1) * DotsPerPacket, RaceDots))
                                 << false;
    QTest::newRow("damaged packet") << "corruptPacket" << 20 << "the data does not match the device's checksum"
                                    << QList<uint32_t>{} << false;
    QTest::newRow("early end") << "endEarlyAfter" << 20 << "only 2496 of 4536 bytes arrived"
                               << times(0, 8 * DotsPerPacket) << false;
    QTest::newRow("no header") << "endEarlyAfter" << 5 << "the log header did not arrive whole"
                               << QList<uint32_t>{} << false;
    QTest::newRow("stall") << "stallAfter" << 20 << "the device sent nothing for 10 seconds"
                           << times(0, 8 * DotsPerPacket) << true;
    QTest::newRow("link lost") << "dropLinkAfter" << 20 << "the connection to the device was lost"
                               << times(0, 8 * DotsPerPacket) << true;
}

void tst_LoggerWidgetSim::failedReadIsKeptAndReadAgain()
{
    QFETCH(QString, fault);
    QFETCH(int, packet);
    QFETCH(QString, reason);
    QFETCH(QList<uint32_t>, kept);
    QFETCH(bool, queueEnds);
    const bool damaged = fault == QLatin1String("corruptPacket");
    const bool keptFile = damaged || !kept.isEmpty();

    QVERIFY(setUp());
    // Small slices so the fault lands mid-race, not after the whole race was sent.
    QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("packetsPerTick"), 2},
                                              {QStringLiteral("tickMs"), 10},
                                              {fault, packet}}));
    QSignalSpy finished(page.get(), &LoggerWidget::queueFinished);
    QSignalSpy loggerAgain(device.get(), &LimiterDevice::loggerServiceDiscovered);
    QTest::mouseClick(button("pbReadAllLogs"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs + LoggerWidget::StallTimeoutMs));

    // The page says which race failed, why, and what of it is on disk, in the failure colour;
    // the hint to reconnect comes after it.
    const QString raceLine = QStringLiteral("Race 5 is not complete: ") + reason + QStringLiteral(". ")
                             + (keptFile ? QStringLiteral("What arrived is kept as an incomplete race (\"x\" file).")
                                         : QStringLiteral("Nothing of it was saved."))
                             + QStringLiteral(" \"Read New Logs\" reads it again.");
    const QStringList lines = resultText().split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(raceLine), qPrintable(resultText()));
    const qsizetype hint = lines.indexOf(QStringLiteral("Reading stopped. Try again once the device is connected."));
    QVERIFY2(hint < 0 || hint > lines.indexOf(raceLine), qPrintable(resultText()));
    QCOMPARE(colourOf(5), QColor(Qt::red));
    bool warned = false;
    for (const QString &m : std::as_const(messages))
        warned |= m.startsWith(QStringLiteral("Log of session 5 not read completely"));
    QVERIFY(warned);

    // On disk: never the complete name; what arrived under the "x" name when a header came.
    QStringList expected;
    if (keptFile)
        expected << fileOf(5, true);
    if (!queueEnds)
        expected << fileOf(3, false) << fileOf(4, false);
    expected.sort();
    QCOMPARE(logFiles(), expected);
    if (keptFile) {
        const QString path = logsDir + QLatin1Char('/') + fileOf(5, true);
        QCOMPARE(loadMetadata(path).header().sessionNumber, 5u);
        QList<uint32_t> expectedTimes = kept;
        if (damaged) {
            // What arrived, as it arrived: the first byte of the damaged packet flipped.
            expectedTimes = times(0, RaceDots);
            const int first = (packet - HeaderPackets - 1) * DotsPerPacket;
            expectedTimes[first] ^= 0xFFu;
        }
        QCOMPARE(sampleTimes(path), expectedTimes);
    }
    if (queueEnds) {
        QCOMPARE(requests->count(), 1);
        QCOMPARE(colourOf(4), QColor(Qt::white));
        QVERIFY(finishBox() == nullptr);
        QVERIFY2(resultText().endsWith(QStringLiteral("Reading ended: 0 of 3 races read, 1 failed, 2 not read.")),
                 qPrintable(resultText()));
        // The hint to reconnect only while the link is down.
        QCOMPARE(resultText().contains(QStringLiteral("Try again once the device is connected")),
                 fault == QLatin1String("dropLinkAfter"));
    } else {
        QCOMPARE(requests->count(), 3);
        QCOMPARE(colourOf(4), QColor(Qt::green));
        QCOMPARE(colourOf(3), QColor(Qt::green));
        // Not every queued race was read: the count instead of "Finish reading logs".
        QVERIFY(finishBox() == nullptr);
        QVERIFY2(resultText().endsWith(QStringLiteral("Reading ended: 2 of 3 races read, 1 failed, 0 not read.")),
                 qPrintable(resultText()));
    }
    QVERIFY(button("pbReadNewLogs")->isEnabled());

    if (fault == QLatin1String("dropLinkAfter")) {
        // The device reconnects by itself; reading works again once its log service is back.
        QVERIFY(QTest::qWaitFor([&] { return loggerAgain.count() > 0; }, setUpTimeoutMs));
        QVERIFY(sim.waitForSubscriptions(address, 2 * SimControl::LimiterSubscriptions, setUpTimeoutMs));
    }

    // "Read New Logs" fetches the failed race (and whatever the queue left) again.
    closeBoxes();
    requests->clear();
    QTest::mouseClick(button("pbReadNewLogs"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));
    QCOMPARE(requests->first().first().toUInt(), 5u);
    QCOMPARE(requests->count(), queueEnds ? 3 : 1);
    QCOMPARE(colourOf(5), QColor(Qt::green));
    QCOMPARE(logFiles(), (QStringList{fileOf(3, false), fileOf(4, false), fileOf(5, false)}));
    QCOMPARE(sampleTimes(logsDir + QLatin1Char('/') + fileOf(5, false)), times(0, RaceDots));
    QVERIFY(resultText().isEmpty());
}

void tst_LoggerWidgetSim::deviceKeepsStreamingAnOldRead()
{
    // A device that finishes the stream it is sending before it answers a new request.
    QVERIFY(setUp());
    QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("packetsPerTick"), 1},
                                              {QStringLiteral("tickMs"), 50},
                                              {QStringLiteral("keepOldStream"), true}}));
    QSignalSpy finished(page.get(), &LoggerWidget::queueFinished);
    deviceList()->item(0)->setSelected(true); // race 5
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    auto *bar = page->findChild<QProgressBar *>(QStringLiteral("pbLoading"));
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 2000, readTimeoutMs);
    QTest::mouseClick(button("pbStop"), Qt::LeftButton);
    QTest::mouseClick(button("pbStop"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));
    QCOMPARE(colourOf(5), QColor(Qt::red));

    // Race 4 is asked for while the device still sends the rest of race 5.
    deviceList()->clearSelection();
    deviceList()->item(1)->setSelected(true);
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs * 2));

    QCOMPARE(colourOf(4), QColor(Qt::green));
    QCOMPARE(logFiles(), (QStringList{fileOf(4, false), fileOf(5, true)}));
    QCOMPARE(sampleTimes(logsDir + QLatin1Char('/') + fileOf(4, false)), times(0, RaceDots));
    QCOMPARE(loadMetadata(logsDir + QLatin1Char('/') + fileOf(4, false)).header().sessionNumber, 4u);
    // The old stream's end status did not count for race 4, and its data did not become
    // race 4's header.
    QVERIFY(messages.contains(QStringLiteral("Session CRC true!!!")));
    QVERIFY(!resultText().contains(QStringLiteral("Race 4")));
    // The case did happen: the rest of race 5 arrived while race 4 was asked for.
    QVERIFY(messages.contains(QStringLiteral("Log data before the start status of session 4 dropped")));
}

void tst_LoggerWidgetSim::stopNowThenReadAgainWhileTheOldReadStreams()
{
    // The device finishes the stream it is sending before it answers a new request, so
    // the old read's end status of race 5 arrives after race 5 was asked for again.
    QVERIFY(setUp());
    page->findChild<QCheckBox *>(QStringLiteral("cbCSVExport"))->setChecked(true);
    QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("packetsPerTick"), 1},
                                              {QStringLiteral("tickMs"), 40},
                                              {QStringLiteral("keepOldStream"), true}}));
    QSignalSpy finished(page.get(), &LoggerWidget::queueFinished);
    deviceList()->item(0)->setSelected(true); // race 5
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    auto *bar = page->findChild<QProgressBar *>(QStringLiteral("pbLoading"));
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 2000, readTimeoutMs);
    QTest::mouseClick(button("pbStop"), Qt::LeftButton);
    QTest::mouseClick(button("pbStop"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));
    QCOMPARE(colourOf(5), QColor(Qt::red));
    QCOMPARE(logFiles(), QStringList{fileOf(5, true)});

    closeBoxes();
    QTest::mouseClick(button("pbReadNewLogs"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs * 2));
    QCOMPARE(requests->first().first().toUInt(), 5u);
    QCOMPARE(colourOf(5), QColor(Qt::green));
    QCOMPARE(colourOf(4), QColor(Qt::green));
    QCOMPARE(colourOf(3), QColor(Qt::green));
    QVERIFY(finishBox() != nullptr);
    // Race 5 whole, and its incomplete read gone (with its CSV).
    QCOMPARE(logFiles(), (QStringList{fileOf(3, false), fileOf(4, false), fileOf(5, false)}));
    QCOMPARE(QDir(logsDir).entryList({QStringLiteral("*x.csv")}, QDir::Files), QStringList());
    QCOMPARE(sampleTimes(logsDir + QLatin1Char('/') + fileOf(5, false)), times(0, RaceDots));
}

void tst_LoggerWidgetSim::sessionListMidQueueKeepsTheQueue()
{
    QVERIFY(setUp());
    QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("packetsPerTick"), 1},
                                              {QStringLiteral("tickMs"), 20}}));
    QSignalSpy finished(page.get(), &LoggerWidget::queueFinished);
    QTest::mouseClick(button("pbReadAllLogs"), Qt::LeftButton);
    auto *bar = page->findChild<QProgressBar *>(QStringLiteral("pbLoading"));
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 2000, readTimeoutMs);
    // The device sends its session list unasked while race 5 streams.
    const int before = deviceList()->count();
    device->readLogNumber();
    QTRY_VERIFY(messages.count(QStringLiteral("session number:  5 3")) >= 2);
    QCOMPARE(deviceList()->count(), before);
    // The fresh list still shows the queue.
    QCOMPARE(colourOf(5), QColor(Qt::darkYellow));
    QCOMPARE(colourOf(4), QColor(Qt::yellow));
    QVERIFY(finished.wait(readTimeoutMs));

    QCOMPARE(requests->count(), 3);
    for (const uint32_t n : {5u, 4u, 3u})
        QCOMPARE(colourOf(n), QColor(Qt::green));
    QCOMPARE(logFiles(), (QStringList{fileOf(3, false), fileOf(4, false), fileOf(5, false)}));
    QVERIFY(finishBox() != nullptr);
    // Left open, it does not keep the program from ending with its window.
    QVERIFY(!finishBox()->testAttribute(Qt::WA_QuitOnClose));
}

void tst_LoggerWidgetSim::missingRaceIsMarkedInTheList()
{
    // Races 3, 4, 5 and 7 stored: the device reports 3 to 7.
    QVERIFY(setUp());
    QVERIFY(sim.setStoredLog(address, 7, FakeLogDevice::stream(FakeLogDevice::makeRace(7, RaceDots))));
    QTest::mouseClick(button("pbReadLogCount"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(deviceList()->count(), 5, readTimeoutMs);
    page->downloader()->setStallTimeoutMs(1500);
    QSignalSpy finished(page.get(), &LoggerWidget::queueFinished);
    QTest::mouseClick(button("pbReadNewLogs"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));

    QCOMPARE(requests->count(), 5);
    for (const uint32_t n : {7u, 5u, 4u, 3u})
        QCOMPARE(colourOf(n), QColor(Qt::green));
    QListWidgetItem *missing = deviceList()->item(1);
    QCOMPARE(missing->text(), QStringLiteral("6 (not on the device)"));
    QCOMPARE(missing->background().color(), QColor(Qt::lightGray));
    QCOMPARE(logFiles(), (QStringList{fileOf(3, false), fileOf(4, false), fileOf(5, false), fileOf(7, false)}));
    // Every race that is there was read: a race that is not is no failure.
    QCOMPARE(resultText(), QStringLiteral("Race 6 is not on the device."));
    QVERIFY(finishBox() != nullptr);

    // Asked again, the device would not have it either: nothing is asked, nothing waited for.
    closeBoxes();
    requests->clear();
    finished.clear();
    QTest::mouseClick(button("pbReadNewLogs"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, readTimeoutMs);
    QCOMPARE(requests->count(), 0);
    QVERIFY(finishBox() != nullptr);
    QVERIFY(resultText().isEmpty());
    QCOMPARE(missing->text(), QStringLiteral("6 (not on the device)"));
    QCOMPARE(missing->background().color(), QColor(Qt::lightGray));

    // "Read All Logs" still asks for every race it is given; the count says what was not there.
    closeBoxes();
    QTest::mouseClick(button("pbReadAllLogs"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));
    QCOMPARE(requests->count(), 5);
    QVERIFY(finishBox() != nullptr);
    QCOMPARE(resultText(), QStringLiteral("Race 6 is not on the device."));

    // A new connection may find it: then it is asked for again.
    closeBoxes();
    QSignalSpy loggerAgain(device.get(), &LimiterDevice::loggerServiceDiscovered);
    QVERIFY(sim.dropLink(address));
    QVERIFY(QTest::qWaitFor([&] { return loggerAgain.count() > 0; }, setUpTimeoutMs));
    QVERIFY(sim.waitForSubscriptions(address, 2 * SimControl::LimiterSubscriptions, setUpTimeoutMs));
    QVERIFY(sim.setStoredLog(address, 6, FakeLogDevice::stream(FakeLogDevice::makeRace(6, RaceDots))));
    requests->clear();
    QTest::mouseClick(button("pbReadNewLogs"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));
    QCOMPARE(requests->count(), 1);
    QCOMPARE(requests->first().first().toUInt(), 6u);
    QCOMPARE(colourOf(6), QColor(Qt::green));
    QVERIFY(finishBox() != nullptr);
}

void tst_LoggerWidgetSim::firstHeaderPacketLostThenReadWholeInALaterRun()
{
    QVERIFY(setUp());
    page->findChild<QCheckBox *>(QStringLiteral("cbCSVExport"))->setChecked(true);
    QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("losePacket"), 1}}));
    QSignalSpy finished(page.get(), &LoggerWidget::queueFinished);
    deviceList()->item(0)->setSelected(true); // race 5
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));
    QCOMPARE(colourOf(5), QColor(Qt::red));

    // Named after the race asked for; what the shifted header says of date and
    // registration is not a name.
    const QString partial = QStringLiteral("VyrLimiter-e2e_(-0)_NoDate_005x");
    QCOMPARE(allFiles(), (QStringList{partial + ".csv", partial + ".vyrlog"}));
    QCOMPARE(localTexts(), QStringList{QStringLiteral("5 (not complete race)")});

    // VyrTune ends (and a crash cut saves of an "x" file of race 5 short, and of race 7);
    // it starts again and reads what is new.
    page.reset();
    LogSaves::waitForAll();
    const QStringList crashed{partial + ".vyrlog.aB3xZ9", fileOf(5, true) + ".Q1w2E3",
                              fileOf(5, true).replace(".vyrlog", ".csv") + ".k9L8m7"};
    const QString otherRace = fileOf(7, true) + ".aB3xZ9";
    for (const QString &f : crashed + QStringList{otherRace})
        QVERIFY(QFile(logsDir + QLatin1Char('/') + f).open(QIODevice::WriteOnly));
    makePage();
    QSignalSpy finishedAgain(page.get(), &LoggerWidget::queueFinished);
    QCOMPARE(localTexts(), QStringList{QStringLiteral("5 (not complete race)")});
    QTest::mouseClick(button("pbReadLogCount"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(deviceList()->count(), 3, readTimeoutMs);
    QTest::mouseClick(button("pbReadNewLogs"), Qt::LeftButton);
    QVERIFY(finishedAgain.wait(readTimeoutMs));
    QCOMPARE(requests->first().first().toUInt(), 5u);
    QVERIFY(finishBox() != nullptr);

    // Race 5 whole, nothing left of the partial read or of the crashed saves.
    QStringList expected;
    for (const uint32_t n : {3u, 4u, 5u})
        expected << fileOf(n, false) << fileOf(n, false).replace(".vyrlog", ".csv");
    expected << otherRace;
    expected.sort();
    QCOMPARE(allFiles(), expected);
    QCOMPARE(sampleTimes(logsDir + QLatin1Char('/') + fileOf(5, false)), times(0, RaceDots));
    QCOMPARE(localTexts(), (QStringList{"5", "4", "3"}));
}

void tst_LoggerWidgetSim::raceNumberReusedAfterARaceTheDeviceRecordedIncomplete()
{
    QVERIFY(setUp());
    page->findChild<QCheckBox *>(QStringLiteral("cbCSVExport"))->setChecked(true);
    // Race 5 as the device recorded it, incomplete, a year earlier.
    FakeLogDevice::Race earlier = FakeLogDevice::makeRace(5, 120, true);
    LogHeader header = LogHeader::fromBytes(earlier.header);
    header.date = LogTest::bcdDate(2023, 8, 1);
    header.time = LogTest::bcdTime(9, 0, 0);
    earlier.header = header.toBytes();
    QVERIFY(sim.setStoredLog(address, 5, FakeLogDevice::stream(earlier)));
    QSignalSpy finished(page.get(), &LoggerWidget::queueFinished);
    deviceList()->item(0)->setSelected(true);
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));
    QCOMPARE(colourOf(5), QColor(Qt::green));
    const QString kept = QStringLiteral("VyrLimiter-e2e_(RU-42)_01.08.2023_09.00_005x");
    QCOMPARE(allFiles(), (QStringList{kept + ".csv", kept + ".vyrlog"}));
    QByteArray keptBytes;
    {
        QFile f(logsDir + QLatin1Char('/') + kept + ".vyrlog");
        QVERIFY(f.open(QIODevice::ReadOnly));
        keptBytes = f.readAll();
    }

    // The device's memory is cleared and a new race 5 is recorded.
    closeBoxes();
    QVERIFY(sim.setStoredLog(address, 5, FakeLogDevice::stream(FakeLogDevice::makeRace(5, RaceDots))));
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));
    QCOMPARE(colourOf(5), QColor(Qt::green));

    // The earlier race's only copy stays, untouched.
    const QString now = fileOf(5, false).chopped(7);
    QCOMPARE(allFiles(), (QStringList{kept + ".csv", kept + ".vyrlog", now + ".csv", now + ".vyrlog"}));
    QFile f(logsDir + QLatin1Char('/') + kept + ".vyrlog");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), keptBytes);
    QCOMPARE(sampleTimes(logsDir + QLatin1Char('/') + kept + ".vyrlog"), times(0, 120));
    QStringList listed = localTexts(); // one number: in either order
    listed.sort();
    QCOMPARE(listed, (QStringList{"5", "5 (not complete race)"}));
}

void tst_LoggerWidgetSim::failedSaveEndsTheQueueAtOnce()
{
    QVERIFY(setUp());
    // A file where the logs folder should be: no race can be saved.
    QVERIFY(QFile(logsDir).open(QIODevice::WriteOnly));
    // About a second per race: the save of race 5 fails while race 4 is on its way.
    QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("packetsPerTick"), 1},
                                              {QStringLiteral("tickMs"), 25}}));
    QSignalSpy finished(page.get(), &LoggerWidget::queueFinished);
    QSignalSpy ended(page->downloader(), &LogDownloader::readEnded);
    QTest::mouseClick(button("pbReadAllLogs"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));

    const QString failure = QStringLiteral("The log of session 5 could not be saved");
    QList<QMessageBox *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box && box->isVisible() && box->text().startsWith(QStringLiteral("The log of session")))
            shown << box;
    }
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first()->text().startsWith(failure));
    // Race 5 failed; race 4, asked for already, is given up unsaved; race 3 never asked for.
    QCOMPARE(requests->count(), 2);
    QCOMPARE(colourOf(5), QColor(Qt::red));
    for (const uint32_t n : {4u, 3u}) {
        QCOMPARE(colourOf(n), QColor(Qt::white));
        QCOMPARE(deviceList()->findItems(QString::number(n), Qt::MatchExactly).first()->data(LoggerWidget::QueueFlagRole).toInt(), 0);
    }
    QCOMPARE(ended.count(), 2); // race 5 read, race 4 given up
    QVERIFY(!page->findChild<QProgressBar *>(QStringLiteral("pbLoading"))->isVisible());
    QVERIFY2(resultText().endsWith(QStringLiteral("Reading ended: 0 of 3 races read, 1 failed, 2 not read.")),
             qPrintable(resultText()));
    QVERIFY(finishBox() == nullptr);
    QVERIFY(button("pbReadAllLogs")->isEnabled());

    // Longer than the rest of race 4 takes to stream: its end changes nothing, and nothing
    // more is asked for.
    QTest::qWait(2500);
    QCOMPARE(requests->count(), 2);
    QCOMPARE(colourOf(4), QColor(Qt::white));
    QCOMPARE(finished.count(), 1);
    QVERIFY(QFileInfo(logsDir).isFile());
}

void tst_LoggerWidgetSim::closingThePageKeepsWhatArrived()
{
    QVERIFY(setUp());
    page->findChild<QCheckBox *>(QStringLiteral("cbCSVExport"))->setChecked(true);
    QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("packetsPerTick"), 1},
                                              {QStringLiteral("tickMs"), 40}}));
    deviceList()->item(0)->setSelected(true); // race 5
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    auto *bar = page->findChild<QProgressBar *>(QStringLiteral("pbLoading"));
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 2000, readTimeoutMs);
    const int arrived = bar->value();
    page.reset(); // the tab closes
    LogSaves::waitForAll();

    QCOMPARE(QDir(logsDir).entryList(QDir::Files),
             (QStringList{fileOf(5, true).replace(QStringLiteral(".vyrlog"), QStringLiteral(".csv")),
                          fileOf(5, true)}));
    const QList<uint32_t> kept = sampleTimes(logsDir + QLatin1Char('/') + fileOf(5, true));
    QVERIFY(!kept.isEmpty());
    QVERIFY(kept.size() <= (arrived - 1536) / 10 + DotsPerPacket);
}

void tst_LoggerWidgetSim::raceNumberReusedAfterAPartialRead_data()
{
    QTest::addColumn<bool>("earlier"); // the partial reads are of an earlier race of the number
    QTest::newRow("an earlier race 6") << true;
    QTest::newRow("the same race 6") << false;
}

void tst_LoggerWidgetSim::raceNumberReusedAfterAPartialRead()
{
    QFETCH(bool, earlier);
    QVERIFY(setUp());
    page->findChild<QCheckBox *>(QStringLiteral("cbCSVExport"))->setChecked(true);
    // Race 6 as the device holds it now, and one it held before its memory was cleared:
    // recorded a year earlier, with readings of its own.
    const FakeLogDevice::Race now = FakeLogDevice::makeRace(6, RaceDots);
    FakeLogDevice::Race before = now;
    if (earlier) {
        LogHeader header = LogHeader::fromBytes(before.header);
        header.date = LogTest::bcdDate(2023, 8, 1);
        header.time = LogTest::bcdTime(9, 0, 0);
        before.header = header.toBytes();
        before.samples.clear();
        for (int i = 0; i < RaceDots; ++i)
            before.samples << LogTest::sample(uint32_t(i * 100), 6, {12.0f + 0.02f * float(i), uint8_t(i * 3 % 101)},
                                              header.parametersDesc.logDotSize);
    }
    QVERIFY(sim.setStoredLog(address, 6, FakeLogDevice::stream(before)));
    QTest::mouseClick(button("pbReadLogCount"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(deviceList()->count(), 4, readTimeoutMs);

    // Read partly twice: the device ends early (the header whole), then a header packet is
    // lost (what follows it comes shifted).
    QSignalSpy finished(page.get(), &LoggerWidget::queueFinished);
    for (const QVariantMap &fault : {QVariantMap{{QStringLiteral("endEarlyAfter"), 20}},
                                     QVariantMap{{QStringLiteral("losePacket"), 5}}}) {
        closeBoxes();
        QVERIFY(sim.setLogStreamOptions(address, fault));
        deviceList()->clearSelection();
        deviceList()->item(0)->setSelected(true); // race 6
        QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
        QVERIFY(finished.wait(readTimeoutMs));
        QCOMPARE(colourOf(6), QColor(Qt::red));
    }
    const QString dated = earlier ? QStringLiteral("VyrLimiter-e2e_(RU-42)_01.08.2023_09.00_006x")
                                  : QStringLiteral("VyrLimiter-e2e_(RU-42)_17.05.2024_10.15_006x");
    const QString shifted = QStringLiteral("VyrLimiter-e2e_(-0)_NoDate_006x");
    QStringList partials{dated + ".csv", dated + ".vyrlog", shifted + ".csv", shifted + ".vyrlog"};
    partials.sort();
    QCOMPARE(allFiles(), partials);
    QCOMPARE(sampleTimes(logsDir + QLatin1Char('/') + dated + ".vyrlog"), times(0, 8 * DotsPerPacket));
    // The header ended inside the second sample packet; its rest did not fit whole samples.
    QCOMPARE(sampleTimes(logsDir + QLatin1Char('/') + shifted + ".vyrlog"), times(2 * DotsPerPacket, RaceDots));
    QMap<QString, QByteArray> kept;
    for (const QString &f : partials)
        kept.insert(f, bytesOf(f));

    // VyrTune ends; in a later run the device holds race 6 as it is now, read whole.
    page.reset();
    LogSaves::waitForAll();
    QVERIFY(sim.setStoredLog(address, 6, FakeLogDevice::stream(now)));
    makePage();
    QSignalSpy finishedAgain(page.get(), &LoggerWidget::queueFinished);
    QTest::mouseClick(button("pbReadLogCount"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(deviceList()->count(), 4, readTimeoutMs);
    deviceList()->item(0)->setSelected(true);
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    QVERIFY(finishedAgain.wait(readTimeoutMs));
    QCOMPARE(requests->count(), 1);
    QCOMPARE(requests->first().first().toUInt(), 6u);
    QCOMPARE(colourOf(6), QColor(Qt::green));
    QVERIFY(finishBox() != nullptr);

    // The earlier race's partial reads are its only copies and stay as they were; the same
    // race's go, now that it is read whole.
    const QString whole = fileOf(6, false).chopped(int(qstrlen(".vyrlog")));
    QStringList expected{whole + ".csv", whole + ".vyrlog"};
    if (earlier)
        expected += partials;
    expected.sort();
    QCOMPARE(allFiles(), expected);
    QCOMPARE(sampleTimes(logsDir + QLatin1Char('/') + whole + ".vyrlog"), times(0, RaceDots));
    if (earlier) {
        for (const QString &f : partials)
            QVERIFY2(bytesOf(f) == kept.value(f), qPrintable(f));
    }
    QStringList listed = localTexts(); // one number: in any order
    listed.sort();
    const QStringList partialEntries{"6 (not complete race)", "6 (not complete race)"};
    QCOMPARE(listed, QStringList{"6"} + (earlier ? partialEntries : QStringList()));
}

void tst_LoggerWidgetSim::failedReadBesideACompleteReadSaysWhatIsKept()
{
    QVERIFY(setUp());
    page->findChild<QCheckBox *>(QStringLiteral("cbCSVExport"))->setChecked(true);
    // Race 5 as the device recorded it, incomplete: read whole, it carries the "x" too.
    QVERIFY(sim.setStoredLog(address, 5, FakeLogDevice::stream(FakeLogDevice::makeRace(5, 120, true))));
    QSignalSpy finished(page.get(), &LoggerWidget::queueFinished);
    deviceList()->item(0)->setSelected(true);
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));
    QCOMPARE(colourOf(5), QColor(Qt::green));
    const QString name = fileOf(5, true).chopped(int(qstrlen(".vyrlog")));
    const QStringList files{name + ".csv", name + ".vyrlog"};
    QCOMPARE(allFiles(), files);
    const QByteArray csv = bytesOf(files.at(0));
    const QByteArray log = bytesOf(files.at(1));

    // Read again, the device ends early: what arrived has the complete read's name.
    closeBoxes();
    QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("endEarlyAfter"), 20}}));
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));
    QCOMPARE(requests->count(), 2);
    QCOMPARE(requests->last().first().toUInt(), 5u);
    QCOMPARE(colourOf(5), QColor(Qt::red));
    QCOMPARE(allFiles(), files);
    QCOMPARE(bytesOf(files.at(0)), csv);
    QCOMPARE(bytesOf(files.at(1)), log);
    // The page says what is on disk: the complete read, not what arrived.
    QCOMPARE(resultText().split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("Race 5 is not complete: only 2496 of 2736 bytes arrived. The complete read "
                                         "of it saved earlier is kept; what arrived this time was not saved."),
                          QStringLiteral("Reading ended: 0 of 1 races read, 1 failed, 0 not read.")}));
}

void tst_LoggerWidgetSim::failedSaveOfAPartialReadClaimsNothingKept()
{
    QVERIFY(setUp());
    // A file where the logs folder should be: what arrived cannot be saved either.
    QVERIFY(QFile(logsDir).open(QIODevice::WriteOnly));
    QVERIFY(sim.setLogStreamOptions(address, {{QStringLiteral("endEarlyAfter"), 20}}));
    QSignalSpy finished(page.get(), &LoggerWidget::queueFinished);
    deviceList()->item(0)->setSelected(true); // race 5
    QTest::mouseClick(button("pbReadSelected"), Qt::LeftButton);
    QVERIFY(finished.wait(readTimeoutMs));
    QCOMPARE(requests->count(), 1);
    QCOMPARE(colourOf(5), QColor(Qt::red));
    const QStringList lines = resultText().split(QLatin1Char('\n'));
    // The race, then why nothing of it is on disk (the failure's text runs over lines).
    QCOMPARE(lines.first(), QStringLiteral("Race 5 is not complete: only 2496 of 4536 bytes arrived. "
                                           "\"Read New Logs\" reads it again."));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("The log of session 5 could not be saved")), qPrintable(lines.at(1)));
    QCOMPARE(lines.last(), QStringLiteral("Reading ended: 0 of 1 races read, 1 failed, 0 not read."));
    QVERIFY(!resultText().contains(QStringLiteral("kept")));
    QVERIFY(QFileInfo(logsDir).isFile());
}

void tst_LoggerWidgetSim::queueBeforeTheListAsksForTheRange_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::newRow("Read All Logs") << QStringLiteral("pbReadAllLogs");
    QTest::newRow("Read New Logs") << QStringLiteral("pbReadNewLogs");
    QTest::newRow("Read selected, the placeholder selected") << QStringLiteral("pbReadSelected");
}

void tst_LoggerWidgetSim::queueBeforeTheListAsksForTheRange()
{
    // The placeholder reads as race 0, and a request for 0 asks the device for its races.
    QFETCH(QString, buttonName);
    QVERIFY(setUp(true, false));
    QVERIFY(sim.clearGattLog(address));
    QCOMPARE(deviceList()->count(), 1);
    deviceList()->item(0)->setSelected(true);
    QTest::mouseClick(button(buttonName.toLatin1().constData()), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(texts(deviceList()), (QStringList{"5", "4", "3"}), readTimeoutMs);
    QCOMPARE(logRequestsSent(), QList<QByteArray>{RecordStore::toBytes(s_LogReadRequest{})});
    // Nothing was read, and nothing claims a read.
    QTest::qWait(500); // a race asked for would be requested within this time
    QCOMPARE(logRequestsSent().size(), 1);
    QCOMPARE(requests->count(), 0);
    QVERIFY(!page->isQueueRunning());
    QVERIFY(finishBox() == nullptr);
    QVERIFY(resultText().isEmpty());
    QVERIFY(logFiles().isEmpty());
}

void tst_LoggerWidgetSim::requestBeforeTheLogServiceIsSentOnceItIs()
{
    // The user clicks "Read what's on the device" as soon as the tab shows its settings,
    // before the log service is set up.
    const std::unique_ptr<LimiterSettingsWidget> tab = makeTab();
    QVERIFY(tab);
    auto *logPage = tab->findChild<LoggerWidget *>(QStringLiteral("pLogger"));
    QVERIFY(logPage);
    auto *readCount = logPage->findChild<QPushButton *>(QStringLiteral("pbReadLogCount"));
    auto *list = logPage->findChild<QListWidget *>(QStringLiteral("lwDeviceLogs"));
    auto *result = logPage->findChild<QLabel *>(QStringLiteral("lblReadResult"));
    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    bool clickedEarly = false;
    connect(device.get(), &LimiterDevice::commonSettingsUpdated, tab.get(), [&] {
        if (!clickedEarly && logger.isEmpty()) {
            clickedEarly = true;
            QTest::mouseClick(readCount, Qt::LeftButton);
        }
    });
    tab->setDevice(device);
    tab->show();
    QTRY_COMPARE_WITH_TIMEOUT(texts(list), (QStringList{"5", "4", "3"}), setUpTimeoutMs + readTimeoutMs);
    QVERIFY(clickedEarly);
    // Asked once, and only once the device's answer can be heard.
    const QString requestUuid = SimControl::uuidText(VendorUuid::logCharacteristic(VendorUuid::LogReadRequestAlias));
    const QString numberUuid =
        SimControl::uuidText(VendorUuid::logCharacteristic(VendorUuid::BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC));
    auto order = [&] {
        const QList<SimControl::GattEvent> events = sim.gattLog(address);
        qsizetype subscribed = -1, asked = -1;
        for (qsizetype i = 0; i < events.size(); ++i) {
            if (events.at(i).op == QLatin1String("startnotify") && events.at(i).uuid == numberUuid)
                subscribed = i;
            if (events.at(i).op == QLatin1String("write") && events.at(i).uuid == requestUuid && asked < 0)
                asked = i;
        }
        return subscribed >= 0 && asked > subscribed;
    };
    QCOMPARE(logRequestsSent(), QList<QByteArray>{RecordStore::toBytes(s_LogReadRequest{})});
    QVERIFY(order());
    QVERIFY(result->text().isEmpty());

    // The link drops and comes back by itself: a click meanwhile is sent once the log
    // service is back, and the device lists what it holds now.
    QVERIFY(sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, setUpTimeoutMs));
    QVERIFY(sim.setStoredLog(address, 7, FakeLogDevice::stream(FakeLogDevice::makeRace(7, RaceDots))));
    QSignalSpy lost(device.get(), &LimiterDevice::linkLost);
    QVERIFY(sim.clearGattLog(address));
    QVERIFY(sim.dropLink(address));
    QVERIFY(lost.wait(setUpTimeoutMs));
    QTest::mouseClick(readCount, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(texts(list), (QStringList{"7", "6", "5", "4", "3"}), setUpTimeoutMs + readTimeoutMs);
    QCOMPARE(logRequestsSent(), QList<QByteArray>{RecordStore::toBytes(s_LogReadRequest{})});
    QVERIFY(order());
    QVERIFY(result->text().isEmpty());
}

void tst_LoggerWidgetSim::requestWithoutALinkIsReported()
{
    const std::unique_ptr<LimiterSettingsWidget> tab = makeTab();
    QVERIFY(tab);
    auto *logPage = tab->findChild<LoggerWidget *>(QStringLiteral("pLogger"));
    QVERIFY(logPage);
    auto *list = logPage->findChild<QListWidget *>(QStringLiteral("lwDeviceLogs"));
    auto *result = logPage->findChild<QLabel *>(QStringLiteral("lblReadResult"));
    auto click = [&](const char *name) {
        QTest::mouseClick(logPage->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    };
    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    tab->setDevice(device);
    tab->show();
    QVERIFY(QTest::qWaitFor([&] { return logger.count() > 0; }, setUpTimeoutMs));
    QVERIFY(sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, setUpTimeoutMs));
    click("pbReadLogCount");
    QTRY_COMPARE_WITH_TIMEOUT(texts(list), (QStringList{"5", "4", "3"}), readTimeoutMs);

    // The link drops and the device is not heard again: the reconnection fails.
    QVERIFY(sim.setConnectTimeout(1500));
    QVERIFY(sim.setSilent(address, true));
    QSignalSpy lost(device.get(), &LimiterDevice::linkLost);
    QSignalSpy finished(logPage, &LoggerWidget::queueFinished);
    QVERIFY(sim.dropLink(address));
    QVERIFY(lost.wait(setUpTimeoutMs));
    QVERIFY(sim.clearGattLog(address));
    // Asked while the device is looked for: held, then given up with the link.
    click("pbReadAllLogs");
    QVERIFY(result->text().isEmpty());
    QVERIFY(finished.wait(setUpTimeoutMs));
    const QString notAsked = QStringLiteral("The device could not be asked: it is not connected.");
    QStringList lines = result->text().split(QLatin1Char('\n'));
    QVERIFY2(lines.first() == notAsked, qPrintable(result->text()));
    // The race was never asked for: it is no race missing from the device.
    QCOMPARE(list->item(0)->text(), QStringLiteral("5"));
    QCOMPARE(list->item(0)->background().color(), QColor(Qt::red));
    QVERIFY2(lines.last() == QStringLiteral("Reading ended: 0 of 3 races read, 1 failed, 2 not read."),
             qPrintable(result->text()));
    QVERIFY(finishBox() == nullptr);

    // Nothing reconnects now: a click says so at once.
    click("pbReadLogCount");
    lines = result->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.last(), notAsked);
    QVERIFY(logRequestsSent().isEmpty());
    QVERIFY(sim.setSilent(address, false));
}

void tst_LoggerWidgetSim::heldRequestEndsWithTheUsersDisconnect_data()
{
    QTest::addColumn<bool>("linkLost"); // else the first link is still being set up
    QTest::newRow("while the device is looked for") << true;
    QTest::newRow("while the link is set up") << false;
}

void tst_LoggerWidgetSim::heldRequestEndsWithTheUsersDisconnect()
{
    QFETCH(bool, linkLost);
    const std::unique_ptr<LimiterSettingsWidget> tab = makeTab();
    QVERIFY(tab);
    auto *logPage = tab->findChild<LoggerWidget *>(QStringLiteral("pLogger"));
    QVERIFY(logPage);
    auto *readCount = logPage->findChild<QPushButton *>(QStringLiteral("pbReadLogCount"));
    auto *result = logPage->findChild<QLabel *>(QStringLiteral("lblReadResult"));
    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    bool closed = false;
    if (!linkLost) {
        // A click as soon as the settings show, and the user closes the tab at once.
        connect(device.get(), &LimiterDevice::commonSettingsUpdated, tab.get(), [&] {
            if (!closed && logger.isEmpty()) {
                closed = true;
                QTest::mouseClick(readCount, Qt::LeftButton);
                QVERIFY(result->text().isEmpty());
                device->disconnectFromDevice();
            }
        });
    }
    tab->setDevice(device);
    tab->show();
    if (linkLost) {
        QVERIFY(QTest::qWaitFor([&] { return logger.count() > 0; }, setUpTimeoutMs));
        QVERIFY(sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, setUpTimeoutMs));
        // The link drops and the device is looked for; a click meanwhile waits for it.
        QVERIFY(sim.setSilent(address, true));
        QSignalSpy lost(device.get(), &LimiterDevice::linkLost);
        QVERIFY(sim.dropLink(address));
        QVERIFY(lost.wait(setUpTimeoutMs));
        QTest::mouseClick(readCount, Qt::LeftButton);
        QVERIFY(result->text().isEmpty());
        // The user closes the tab.
        device->disconnectFromDevice();
        closed = true;
    }
    // Nothing will ask the device now, and the page says so.
    QTRY_VERIFY_WITH_TIMEOUT(closed, setUpTimeoutMs);
    QCOMPARE(result->text(), QStringLiteral("The device could not be asked: it is not connected."));
    // The link is torn down (the device object lets its controller go) before it is opened again.
    QTRY_VERIFY_WITH_TIMEOUT(device->findChildren<QLowEnergyController *>().isEmpty(), setUpTimeoutMs);

    // Opened again, the device is not asked what was asked before.
    QVERIFY(sim.setSilent(address, false));
    QVERIFY(sim.clearGattLog(address));
    logger.clear();
    device->connectToDevice();
    QVERIFY(QTest::qWaitFor([&] { return logger.count() > 0; }, setUpTimeoutMs));
    QVERIFY(sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, setUpTimeoutMs));
    QTest::qWait(500); // a request sent with the set-up would reach the device within this time
    QVERIFY(logRequestsSent().isEmpty());
}

QTEST_MAIN(tst_LoggerWidgetSim)
#include "tst_loggerwidget_sim.moc"
