// The log page offscreen against a stand-in for the device's log service.
#include "logs/logdescriptionwidget.h"
#include "logs/logfile.h"
#include "logs/loggerwidget.h"
#include "tests/support/logs/fakelogdevice.h"
#include "tests/support/logs/logtestbuilder.h"
#include "tests/support/widgets/childwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Drives LoggerWidget offscreen, wired by makePage to a FakeLogDevice, and checks its lists, item
// colours, buttons, saved files, settings and message boxes. init gives each test a fresh
// temporary folder and cleared QSettings pointing logs_dir into it. A test then builds a page,
// clicks buttons or calls its slots directly, and waits with QTRY_* or waitForFinish where results
// arrive through the event loop. captureMessage stores every logged text in messages so tests can
// assert on the page's log lines. cleanup destroys page and device and closes leftover boxes so
// nothing carries over to the next test.
QStringList messages;
// Handler that was active before initTestCase; captureMessage forwards non-debug messages to it so
// warnings still reach the test output.
QtMessageHandler previousHandler = nullptr;

// Records every message first, so filtered or debug lines can still be asserted on; only the
// printing is filtered afterwards.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages << text;
    if (text.contains(QLatin1String("propagateSizeHints")))
        return; // the offscreen platform's note on every shown window
    // Debug messages are kept in messages but not printed, which keeps the output quiet while
    // tests still search for debug lines.
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, text);
}

// Same organisation and application names the page uses; each call builds a new QSettings object,
// and within one process values written through one are seen by the next.
QSettings limiterSettings()
{
    return QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"));
}

// Item texts in list order, so a QCOMPARE against a QStringList also checks the order (for example
// newest race first).
QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Only visible top-level boxes count, so a closed box no longer matches; an empty text filter
// returns every visible box, otherwise the box text must contain the filter.
QList<QMessageBox *> boxes(const QString &text = QString())
{
    QList<QMessageBox *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box && box->isVisible() && (text.isEmpty() || box->text().contains(text)))
            out << box;
    }
    return out;
}

// Needed before starting another queue in the same test: waitForFinish only looks for any visible
// "Finish reading logs" box, so an old one would make it return at once.
void closeBoxes()
{
    for (QMessageBox *box : boxes())
        box->close();
}

// A saved log of `device` for `session` as the page would write it: `incomplete` as the
// device recorded it, `partial` what arrived of a read that failed.
QString saveRace(const QString &dir, const QString &device, uint32_t session, bool incomplete, bool partial = false)
{
    // Header comes from FakeLogDevice::makeRace with zero samples, so the saved log carries the
    // same header and file-name fields as a race read from the device.
    LogSession s;
    s.setHeader(LogHeader::fromBytes(FakeLogDevice::makeRace(session, 0, incomplete).header));
    s.setFileDeviceName(device);
    s.setDeviceName(device);
    // A partial read marks the log as incomplete; saveToFile then names it with the "x" suffix, as
    // incompleteReplacedByComplete checks ("_005x.vyrlog").
    if (partial)
        s.setPartialRead({session, true});
    const LogFileResult r = saveToFile(s, dir);
    // Empty string on a failed save; callers wrap this in QVERIFY(!...isEmpty()) so a save failure
    // stops the test early.
    return r.ok ? QFileInfo(r.filePath).fileName() : QString();
}

// Receiver for QDesktopServices::setUrlHandler; the handler is invoked by the slot name "open", so
// the method must stay a slot with that name and signature.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// Test case for LoggerWidget: each slot builds a page through makePage against the FakeLogDevice
// held in device, and init/cleanup reset the temporary folder, settings, page and device around
// every test so tests do not depend on each other's order.
class tst_LoggerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAndSettings();
    void deviceList_data();
    void deviceList();
    void readAllOneAfterAnother();
    void statusAndProgress();
    void crcComparedAndLogged_data();
    void crcComparedAndLogged();
    void csvExport_data();
    void csvExport();
    void csvSettingWrittenOnDestruction();
    void readNewLogsSkipsCompleteOnes();
    void raceNotOnTheDeviceIsNoFailure();
    void missingRaceIsAskedForAgainOnTheNextConnection();
    void readSelectedOnly();
    void onlySessionNumbersAreRead();
    void sessionRangeIsCapped_data();
    void sessionRangeIsCapped();
    void stopWhileReading();
    void stopEndsTheQueueAfterTheCurrentRace();
    void localList();
    void localListUsesTheSavedName();
    void numericSort();
    void descriptionFromSavedLog();
    void brokenLogShowsReadError();
    void failedSaveIsShown();
    void failedCsvIsShown();
    void incompleteReplacedByComplete();
    void dataOrStatusWithoutSession();
    void openLogUsesDesktop();
    void languageChangeKeepsEntries();
    void cancelledFolderChoice();

private:
    // Default name "Boat7" is what the expected file names start with ("Boat7_(RU-42)_...").
    std::unique_ptr<LoggerWidget> makePage(const QString &device = QStringLiteral("Boat7"));
    template <typename T>
    T *child(const char *name) { return WidgetTest::child<T>(page.get(), name); }
    // Polls up to 5000 ms for a visible "Finish reading logs" box; returns false on timeout so
    // QVERIFY fails instead of hanging.
    bool waitForFinish() { return QTest::qWaitFor([] { return !boxes(QStringLiteral("Finish reading logs")).isEmpty(); }, 5000); }

    // Owns the per-test folder; replacing it in init removes the previous test's folder and files.
    std::unique_ptr<QTemporaryDir> tmp;
    // Path inside tmp that is written to the logs_dir setting; it is not created by init, so tests
    // that need it to exist call mkpath or let a save create it.
    QString logsDir;
    // Declared before device, but cleanup resets page first explicitly so the page is gone before
    // its device.
    std::unique_ptr<LoggerWidget> page;
    std::unique_ptr<FakeLogDevice> device;
};

void tst_LoggerWidget::initTestCase()
{
    // Installed once for the whole run; init clears messages so each test only sees its own lines.
    previousHandler = qInstallMessageHandler(captureMessage);
    // The folder question must be a widget the test can answer, not a desktop portal.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_LoggerWidget::init()
{
    messages.clear();
    // A new QTemporaryDir per test; the old one, and everything the previous test saved, goes away
    // with it.
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
    logsDir = tmp->filePath(QStringLiteral("logs"));
    QSettings s = limiterSettings();
    // Clears all stored keys such as csv_export so a setting written by one test (for example on
    // page destruction) cannot leak into the next.
    s.clear();
    s.setValue(QStringLiteral("logs_dir"), logsDir);
    device = std::make_unique<FakeLogDevice>();
}

void tst_LoggerWidget::cleanup()
{
    // The page goes first: its destructor writes settings and may still touch its widgets while
    // the device object exists.
    page.reset();
    device.reset();
    // Boxes are not children of the page, so they survive its destruction and must be closed here
    // or boxes() would find them in the next test.
    for (QMessageBox *box : boxes())
        box->close();
    // Runs pending deleteLater deletions now, so objects scheduled for deletion during the test
    // are gone before the next one starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<LoggerWidget> tst_LoggerWidget::makePage(const QString &deviceName)
{
    auto p = std::make_unique<LoggerWidget>();
    // What the device tab does.
    connect(p.get(), &LoggerWidget::readLogNumber, device.get(), &FakeLogDevice::readLogNumber);
    connect(p.get(), &LoggerWidget::readLog, device.get(), &FakeLogDevice::readLog);
    connect(p.get(), &LoggerWidget::clearLogs, device.get(), &FakeLogDevice::clearLogs);
    // Device replies go back to the page: data packets, the session range, and the read status at
    // the end of each race.
    connect(device.get(), &FakeLogDevice::logDataReceived, p.get(), &LoggerWidget::logDataReceived);
    connect(device.get(), &FakeLogDevice::logSessionNumberReceived, p.get(),
            &LoggerWidget::logSessionNumberReceived);
    connect(device.get(), &FakeLogDevice::logReadStatusReceived, p.get(), &LoggerWidget::logStatus);
    // Set before connectedToLimiter so the local list built on connection filters saved files by
    // this name.
    p->fileDeviceName = deviceName;
    p->connectedToLimiter(deviceName);
    // Shown so isVisible checks on the progress bar, stop button and boxes mean what they would on
    // screen.
    p->show();
    return p;
}

void tst_LoggerWidget::formAndSettings()
{
    // The folder must exist here so the line edit shows the configured path rather than a
    // fallback.
    QDir().mkpath(logsDir);
    page = makePage();
    QCOMPARE(child<QLineEdit>("leLogDir")->text(), QDir::toNativeSeparators(logsDir));
    QVERIFY(child<QLineEdit>("leLogDir")->isReadOnly());
    QVERIFY(!child<QPushButton>("pbClearLogs")->isEnabled());
    QVERIFY(!child<QCheckBox>("cbCSVExport")->isChecked());
    QVERIFY(child<QProgressBar>("pbLoading")->isHidden());
    QCOMPARE(texts(child<QListWidget>("lwDeviceLogs")),
             QStringList{QStringLiteral("Click \"Read what's on the device\"")});
    QVERIFY(page->findChild<LogDescriptionWidget *>(QStringLiteral("wLogHeader")));

    // Without a folder setting the documents folder is used.
    page.reset();
    // Removing only logs_dir leaves the page to fall back to the documents folder plus
    // "/VyrLogger/logs".
    limiterSettings().remove(QStringLiteral("logs_dir"));
    page = makePage();
    QCOMPARE(page->logsDirectory(),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                 + QStringLiteral("/VyrLogger/logs"));

    // The count button only asks; numberRequests is the device's tally of such requests.
    QTest::mouseClick(child<QPushButton>("pbReadLogCount"), Qt::LeftButton);
    QCOMPARE(device->numberRequests, 1);
}

void tst_LoggerWidget::deviceList_data()
{
    // uint columns match the unsigned session numbers of s_LogSessionNum.
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::addColumn<QStringList>("entries");
    // The list runs from last down to first, so 3..7 gives five entries, newest first.
    QTest::newRow("3-7") << 3u << 7u << QStringList{"7", "6", "5", "4", "3"};
    QTest::newRow("0-2") << 0u << 2u << QStringList{"2", "1", "0"};
    // first above last gives no entries at all rather than a wrapped range.
    QTest::newRow("reversed") << 5u << 4u << QStringList{};
    QTest::newRow("single") << 9u << 9u << QStringList{"9"};
    // Ends at the largest 32-bit value, so listing both entries must stop there instead of
    // wrapping round to 0.
    QTest::newRow("top of range") << 0xFFFFFFFEu << 0xFFFFFFFFu
                                  << QStringList{"4294967295", "4294967294"};
}

void tst_LoggerWidget::deviceList()
{
    QFETCH(uint, first);
    QFETCH(uint, last);
    QFETCH(QStringList, entries);
    page = makePage();
    // Called directly instead of through the device, so the list is filled synchronously and can
    // be compared at once.
    page->logSessionNumberReceived(s_LogSessionNum{first, last});
    QCOMPARE(texts(child<QListWidget>("lwDeviceLogs")), entries);
}

void tst_LoggerWidget::readAllOneAfterAnother()
{
    // The device reports sessions 3..5, each with a race whose sample count differs (23, 24, 25).
    device->setRange(3, 5);
    for (uint32_t n = 3; n <= 5; ++n)
        device->setRace(n, FakeLogDevice::makeRace(n, 20 + int(n)));
    page = makePage();

    // Buttons that would start another queue are off while this one runs.
    QStringList enabledAtRequest;
    // Records the Read All button state each time the page asks for a race; "1" anywhere would
    // mean another queue could be started mid-read.
    connect(page.get(), &LoggerWidget::readLog, this, [&](uint32_t) {
        enabledAtRequest << QString::number(child<QPushButton>("pbReadAllLogs")->isEnabled());
    });

    QTest::mouseClick(child<QPushButton>("pbReadLogCount"), Qt::LeftButton);
    // Fetching the count fills the device list; the three entries must be there before Read All
    // has anything to queue.
    QTRY_COMPARE(child<QListWidget>("lwDeviceLogs")->count(), 3);
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);
    QVERIFY(waitForFinish());

    // Races are asked for newest first, one after another.
    QCOMPARE(device->logRequests, (QList<uint32_t>{5, 4, 3}));
    QCOMPARE(enabledAtRequest, (QStringList{"0", "0", "0"}));
    QVERIFY(child<QPushButton>("pbReadAllLogs")->isEnabled());
    QVERIFY(child<QPushButton>("pbReadLogCount")->isEnabled());
    QVERIFY(child<QPushButton>("pbStop")->isHidden());
    const QListWidget *list = child<QListWidget>("lwDeviceLogs");
    for (int i = 0; i < list->count(); ++i) {
        // Green marks a race read and saved; the queue flag back at 0 means nothing is left
        // queued.
        QCOMPARE(list->item(i)->background().color(), QColor(Qt::green));
        QCOMPARE(list->item(i)->data(LoggerWidget::QueueFlagRole).toInt(), 0);
    }
    // The local list shows what was just saved.
    QCOMPARE(texts(child<QListWidget>("lwReadLogs")), (QStringList{"5", "4", "3"}));
    for (uint32_t n = 3; n <= 5; ++n) {
        // The date and "RU-42" part of the name come from the header built by makeRace; only the
        // three-digit session number changes.
        const QString path = logsDir + QStringLiteral("/Boat7_(RU-42)_17.05.2024_10.15_00%1.vyrlog").arg(n);
        const LogSession back = loadMetadata(path);
        QCOMPARE(back.header().sessionNumber, n);
        QCOMPARE(back.deviceName(), QStringLiteral("Boat7"));
    }
    // One matching-checksum line per race, so all three checksums were compared.
    QCOMPARE(messages.count(QStringLiteral("Session CRC true!!!")), 3);
    QVERIFY(child<QProgressBar>("pbLoading")->isHidden());
    QVERIFY(child<QLabel>("lblReadSpeed")->isHidden());
    QCOMPARE(boxes(QStringLiteral("Finish reading logs")).size(), 1);
    // The box is not modal, so the page stays usable while it is shown.
    QVERIFY(!boxes(QStringLiteral("Finish reading logs")).first()->isModal());
}

void tst_LoggerWidget::statusAndProgress()
{
    // setStall(12) on a single race: the read never ends, which freezes the page mid-read so its
    // progress state can be inspected.
    device->setRange(4, 4);
    const FakeLogDevice::Race race = FakeLogDevice::makeRace(4, 40);
    device->setRace(4, race);
    device->setStall(12); // 7 header packets, 5 sample packets, no end status
    page = makePage();
    page->logSessionNumberReceived(s_LogSessionNum{4, 4});
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);

    QProgressBar *bar = child<QProgressBar>("pbLoading");
    QTRY_VERIFY(bar->isVisible() || !bar->isHidden());
    // The bar counts bytes received: 1536 plus five sample packets of four samples, each of the
    // first sample's size; QTRY waits until all twelve packets are in.
    QTRY_COMPARE(bar->value(), 1536 + 5 * 4 * race.samples.first().size());
    // The maximum is the size of the whole stream for this race, so a finished read would fill the
    // bar exactly.
    QCOMPARE(bar->maximum(), int(FakeLogDevice::stream(race).size()));
    // 120000 bit/s after the eighth packet.
    QCOMPARE(child<QLabel>("lblReadSpeed")->text(), QStringLiteral("Log read speed: 117.188 kbit/s"));
    QListWidgetItem *entry = child<QListWidget>("lwDeviceLogs")->item(0);
    // Dark yellow with queue flag 1 marks the race being read now.
    QCOMPARE(entry->background().color(), QColor(Qt::darkYellow));
    QCOMPARE(entry->data(LoggerWidget::QueueFlagRole).toInt(), 1);
    // No end status arrived, so nothing is saved and no box is shown.
    QVERIFY(QDir(logsDir).entryList({"*.vyrlog"}, QDir::Files).isEmpty());
    QVERIFY(boxes().isEmpty());
}

void tst_LoggerWidget::crcComparedAndLogged_data()
{
    QTest::addColumn<bool>("corrupt");
    QTest::addColumn<QString>("line");
    QTest::newRow("match") << false << QStringLiteral("Session CRC true!!!");
    QTest::newRow("mismatch") << true << QStringLiteral("Session CRC fail!!!");
}

void tst_LoggerWidget::crcComparedAndLogged()
{
    QFETCH(bool, corrupt);
    QFETCH(QString, line);
    // Ten samples in race 3; the checksum below covers its whole stream with a seed of 0.
    const FakeLogDevice::Race race = FakeLogDevice::makeRace(3, 10);
    device->setRace(3, race);
    const QByteArray all = FakeLogDevice::stream(race);
    const uint32_t crc = crc32Update(all.constData(), std::size_t(all.size()), 0);
    // XOR with 1 flips the lowest bit, so the reported checksum differs from the computed one by
    // exactly one bit.
    if (corrupt)
        device->setCrcOverride(3, crc ^ 1u);
    page = makePage();
    page->logSessionNumberReceived(s_LogSessionNum{3, 3});
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);
    if (corrupt) {
        // "Finish reading logs" only when every race was read; the page tells the count.
        QTRY_COMPARE(child<QLabel>("lblReadResult")->text().split(QLatin1Char('\n')).last(),
                     QStringLiteral("Reading ended: 0 of 1 races read, 1 failed, 0 not read."));
        QVERIFY(boxes(QStringLiteral("Finish reading logs")).isEmpty());
    } else {
        QVERIFY(waitForFinish());
    }

    // Both cases log a verdict line, and both log the checksum the page computed (lower-case hex
    // after two spaces), which must equal crc.
    QVERIFY(messages.contains(line));
    QVERIFY(messages.contains(QStringLiteral("final m_crc32 =  ") + QString::number(crc, 16)));
    // A mismatch keeps what arrived, but never under the complete name.
    const QString base = QStringLiteral("Boat7_(RU-42)_17.05.2024_10.15_003");
    // A mismatch saves the data under the name with "x" before ".vyrlog"; a match saves under the
    // plain name, and only one file exists either way.
    QTRY_COMPARE(QDir(logsDir).entryList({"*.vyrlog"}, QDir::Files),
                 QStringList{base + (corrupt ? "x.vyrlog" : ".vyrlog")});
    QListWidgetItem *entry = child<QListWidget>("lwDeviceLogs")->item(0);
    // Red marks a failed race, green a read and saved one.
    QCOMPARE(entry->background().color(), corrupt ? QColor(Qt::red) : QColor(Qt::green));
    const QString result = child<QLabel>("lblReadResult")->text();
    QCOMPARE(result.contains(QStringLiteral("Race 3 is not complete")), corrupt);
    QCOMPARE(result.contains(QStringLiteral("checksum")), corrupt);
}

void tst_LoggerWidget::csvExport_data()
{
    QTest::addColumn<bool>("csv");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void tst_LoggerWidget::csvExport()
{
    QFETCH(bool, csv);
    // Written before makePage, because the checkbox takes its state from the setting when the page
    // is built.
    limiterSettings().setValue(QStringLiteral("csv_export"), csv);
    device->setRace(3, FakeLogDevice::makeRace(3, 10));
    page = makePage();
    QCOMPARE(child<QCheckBox>("cbCSVExport")->isChecked(), csv);
    page->logSessionNumberReceived(s_LogSessionNum{3, 3});
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);
    QVERIFY(waitForFinish());
    const QString base = logsDir + QStringLiteral("/Boat7_(RU-42)_17.05.2024_10.15_003");
    QVERIFY(QFile::exists(base + QStringLiteral(".vyrlog")));
    QCOMPARE(QFile::exists(base + QStringLiteral(".csv")), csv);
    if (csv) {
        QFile f(base + QStringLiteral(".csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        // The fifth line holds the column header; the four lines before it are further header
        // lines of the CSV.
        QCOMPARE(lines.at(4), QByteArray("# Time_ms, Voltage, Throttle, "));
        // Five header lines, ten data lines (the sample count given to makeRace) and the empty
        // piece after the final newline make 16.
        QCOMPARE(lines.size(), 5 + 10 + 1);
    }
}

void tst_LoggerWidget::csvSettingWrittenOnDestruction()
{
    page = makePage();
    child<QCheckBox>("cbCSVExport")->setChecked(true);
    // Ticking the box does not write the setting yet.
    QVERIFY(!limiterSettings().value(QStringLiteral("csv_export"), false).toBool());
    page.reset();
    // Destroying the page writes the checkbox state, and the next page reads it back.
    QVERIFY(limiterSettings().value(QStringLiteral("csv_export"), false).toBool());
    page = makePage();
    QVERIFY(child<QCheckBox>("cbCSVExport")->isChecked());
}

void tst_LoggerWidget::readNewLogsSkipsCompleteOnes()
{
    // Race 7 saved complete, race 6 saved from a partial read, and race 5 saved only under the
    // name Boat71.
    QVERIFY(!saveRace(logsDir, QStringLiteral("Boat7"), 7, false).isEmpty());
    QVERIFY(!saveRace(logsDir, QStringLiteral("Boat7"), 6, false, true).isEmpty());
    // Another boat's race 5 does not count as read.
    QVERIFY(!saveRace(logsDir, QStringLiteral("Boat71"), 5, false).isEmpty());
    for (uint32_t n = 5; n <= 7; ++n)
        device->setRace(n, FakeLogDevice::makeRace(n, 5));
    page = makePage();
    page->logSessionNumberReceived(s_LogSessionNum{5, 7});
    // Only this device's files are listed: "Boat71" does not count as "Boat7" even though it
    // starts with it.
    QCOMPARE(texts(child<QListWidget>("lwReadLogs")),
             (QStringList{"7", "6 (not complete race)"}));

    QTest::mouseClick(child<QPushButton>("pbReadNewLogs"), Qt::LeftButton);
    QListWidget *list = child<QListWidget>("lwDeviceLogs");
    // Checked right after the click, before waitForFinish runs the event loop: race 7 is skipped
    // (white, not queued), race 6 is being read (dark yellow) and race 5 waits (yellow).
    QCOMPARE(list->item(0)->background().color(), QColor(Qt::white));
    QCOMPARE(list->item(0)->data(LoggerWidget::QueueFlagRole).toInt(), 0);
    QCOMPARE(list->item(1)->background().color(), QColor(Qt::darkYellow));
    QCOMPARE(list->item(2)->background().color(), QColor(Qt::yellow));
    QVERIFY(waitForFinish());
    // Complete race 7 is not asked for; the incomplete race 6 is read again, then race 5.
    QCOMPARE(device->logRequests, (QList<uint32_t>{6, 5}));
    // The complete read of race 6 replaced what arrived of it before.
    QCOMPARE(texts(child<QListWidget>("lwReadLogs")),
             (QStringList{"7", "6", "5"}));
}

void tst_LoggerWidget::raceNotOnTheDeviceIsNoFailure()
{
    // Race 4 is missing, race 3 comes damaged: the count says each apart.
    device->setRace(5, FakeLogDevice::makeRace(5, 5));
    device->setRace(3, FakeLogDevice::makeRace(3, 5));
    device->setCrcOverride(3, 1);
    page = makePage();
    // Shortens the wait for data to 300 ms, so the absent race 4 is given up quickly.
    page->downloader()->setStallTimeoutMs(300);
    page->logSessionNumberReceived(s_LogSessionNum{3, 5});
    QTest::mouseClick(child<QPushButton>("pbReadNewLogs"), Qt::LeftButton);
    QTRY_VERIFY(!page->isQueueRunning());
    // All three are asked for: race 4 is only known to be absent after its request times out.
    QCOMPARE(device->logRequests, (QList<uint32_t>{5, 4, 3}));
    // Race 4 is left out of the total of 2 and counted on its own; race 3's wrong checksum counts
    // as failed.
    QCOMPARE(child<QLabel>("lblReadResult")->text().split(QLatin1Char('\n')).last(),
             QStringLiteral("Reading ended: 1 of 2 races read, 1 failed, 0 not read, 1 not on the device."));
    QVERIFY(boxes(QStringLiteral("Finish reading logs")).isEmpty());

    // Read again: the damaged race only; the missing one is not waited for again.
    device->setCrcOverride(3, crc32Update(FakeLogDevice::stream(FakeLogDevice::makeRace(3, 5)).constData(),
                                          std::size_t(FakeLogDevice::stream(FakeLogDevice::makeRace(3, 5)).size()), 0));
    QTest::mouseClick(child<QPushButton>("pbReadNewLogs"), Qt::LeftButton);
    QVERIFY(waitForFinish());
    // Only race 3 is asked for again; race 4, marked absent, is not requested by Read New Logs.
    QCOMPARE(device->logRequests, (QList<uint32_t>{5, 4, 3, 3}));
    QCOMPARE(texts(child<QListWidget>("lwReadLogs")), (QStringList{"5", "3"}));
    QListWidgetItem *missing = child<QListWidget>("lwDeviceLogs")->item(1);
    // The absent race keeps a marker in its entry text.
    QCOMPARE(missing->text(), QStringLiteral("4 (not on the device)"));

    // "Read All Logs" asks for it all the same; once it starts, it is there.
    closeBoxes();
    device->setRace(4, FakeLogDevice::makeRace(4, 5));
    // Read All ignores the absent marker and asks for 5, 4 and 3 again; race 4 now exists.
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);
    QVERIFY(waitForFinish());
    QCOMPARE(device->logRequests, (QList<uint32_t>{5, 4, 3, 3, 5, 4, 3}));
    // Once race 4 is read, the marker is gone and it is green.
    QCOMPARE(missing->text(), QStringLiteral("4"));
    QCOMPARE(missing->background().color(), QColor(Qt::green));
    closeBoxes();
    QTest::mouseClick(child<QPushButton>("pbReadNewLogs"), Qt::LeftButton);
    QVERIFY(waitForFinish());
    QCOMPARE(missing->text(), QStringLiteral("4"));
    // Read New Logs now skips race 4 as already read, so it stays white.
    QCOMPARE(missing->background().color(), QColor(Qt::white));
}

void tst_LoggerWidget::missingRaceIsAskedForAgainOnTheNextConnection()
{
    device->setRace(5, FakeLogDevice::makeRace(5, 5));
    page = makePage();
    page->downloader()->setStallTimeoutMs(300);
    page->logSessionNumberReceived(s_LogSessionNum{4, 5});
    QTest::mouseClick(child<QPushButton>("pbReadNewLogs"), Qt::LeftButton);
    QVERIFY(waitForFinish());
    // Race 4 is missing on this connection and is given up after 300 ms.
    QCOMPARE(device->logRequests, (QList<uint32_t>{5, 4}));
    closeBoxes();

    // The link drops; the next connection may find the race.
    page->connectionLost();
    device->setRace(4, FakeLogDevice::makeRace(4, 5));
    page->logSessionNumberReceived(s_LogSessionNum{4, 5});
    QTest::mouseClick(child<QPushButton>("pbReadNewLogs"), Qt::LeftButton);
    QVERIFY(waitForFinish());
    // Only race 4 is asked for again; race 5 is saved complete and skipped.
    QCOMPARE(device->logRequests, (QList<uint32_t>{5, 4, 4}));
    QCOMPARE(texts(child<QListWidget>("lwReadLogs")), (QStringList{"5", "4"}));
}

void tst_LoggerWidget::readSelectedOnly()
{
    for (uint32_t n = 3; n <= 5; ++n)
        device->setRace(n, FakeLogDevice::makeRace(n, 5));
    page = makePage();
    page->logSessionNumberReceived(s_LogSessionNum{3, 5});
    QListWidget *list = child<QListWidget>("lwDeviceLogs");
    // Row 1 is race 4, because the list runs 5, 4, 3 from the top.
    list->item(1)->setSelected(true);
    QTest::mouseClick(child<QPushButton>("pbReadSelected"), Qt::LeftButton);
    QVERIFY(waitForFinish());
    // Only the selected race is read, and only its entry turns green.
    QCOMPARE(device->logRequests, (QList<uint32_t>{4}));
    QCOMPARE(list->item(0)->background().color(), QColor(Qt::white));
    QCOMPARE(list->item(1)->background().color(), QColor(Qt::green));
    QCOMPARE(list->item(2)->background().color(), QColor(Qt::white));

}

void tst_LoggerWidget::onlySessionNumbersAreRead()
{
    // Before the list was fetched only the placeholder is there. It reads as race 0, which
    // asks the device for its range: the range is listed, no race is read, and no end of
    // reading is claimed (the end of a queue is shown at once, inside the click).
    device->setRange(0, 2);
    page = makePage();
    QListWidget *list = child<QListWidget>("lwDeviceLogs");
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);
    // Checked inside the click's aftermath: no finish box and no running queue right after it.
    QVERIFY(boxes(QStringLiteral("Finish reading logs")).isEmpty());
    QVERIFY(!page->isQueueRunning());
    QTRY_COMPARE(texts(list), (QStringList{"2", "1", "0"}));
    // The single request for the range came from the placeholder click.
    QCOMPARE(device->numberRequests, 1);
    QVERIFY(device->logRequests.isEmpty());
    QVERIFY(boxes(QStringLiteral("Finish reading logs")).isEmpty());

    // A range that includes 0 lists it but never reads it.
    for (uint32_t n = 1; n <= 2; ++n)
        device->setRace(n, FakeLogDevice::makeRace(n, 3));
    page->logSessionNumberReceived(s_LogSessionNum{0, 2});
    QCOMPARE(texts(list), (QStringList{"2", "1", "0"}));
    // Row 2 is race 0; reading only it must ask the device for nothing.
    list->item(2)->setSelected(true);
    QTest::mouseClick(child<QPushButton>("pbReadSelected"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);
    QTRY_VERIFY(!page->isQueueRunning());
    // Read All asks for 2 and 1 but not 0.
    QCOMPARE(device->logRequests, (QList<uint32_t>{2, 1}));
    // A direct call for race 0 does not ask the device for anything either.
    page->readLogs(0);
    QCOMPARE(device->logRequests, (QList<uint32_t>{2, 1}));
}

void tst_LoggerWidget::sessionRangeIsCapped_data()
{
    QTest::addColumn<uint32_t>("first");
    QTest::addColumn<uint32_t>("last");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<bool>("warned");
    // 0..0xFFFFFFFF is cut to the newest 10000: from 4294967295 down to 4294967295 - 9999 =
    // 4294957296, with a warning.
    QTest::newRow("whole 32-bit range") << 0u << 0xFFFFFFFFu << 10000 << "4294967295" << "4294957296" << true;
    // Sixteen entries at the top of the range stay below the cap, so no warning.
    QTest::newRow("top of the range") << 0xFFFFFFF0u << 0xFFFFFFFFu << 16 << "4294967295" << "4294967280" << false;
    QTest::newRow("exactly the cap") << 1u << 10000u << 10000 << "10000" << "1" << false;
    // 1..10001 is 10001 entries; keeping the newest 10000 drops race 1, so the list ends at 2.
    QTest::newRow("one above the cap") << 1u << 10001u << 10000 << "10001" << "2" << true;
    // 0..5000000 keeps 5000000 down to 5000000 - 9999 = 4990001.
    QTest::newRow("five million") << 0u << 5000000u << 10000 << "5000000" << "4990001" << true;
}

void tst_LoggerWidget::sessionRangeIsCapped()
{
    QFETCH(uint32_t, first);
    QFETCH(uint32_t, last);
    QFETCH(int, count);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(bool, warned);
    page = makePage();
    page->logSessionNumberReceived(s_LogSessionNum{first, last});
    QListWidget *list = child<QListWidget>("lwDeviceLogs");
    QCOMPARE(list->count(), count);
    QCOMPARE(list->item(0)->text(), top);
    QCOMPARE(list->item(count - 1)->text(), bottom);
    bool warning = false;
    // The cap warning is found through the captured log lines, not through a box.
    for (const QString &m : std::as_const(messages))
        warning |= m.contains(QStringLiteral("only the newest"));
    QCOMPARE(warning, warned);
}

void tst_LoggerWidget::stopWhileReading()
{
    // The first read stalls after the header and two sample packets. Another queue
    // operation is refused while it runs; "Stop" ends the queue after it, "Stop now" at
    // once with what arrived kept as incomplete.
    const FakeLogDevice::Race race = FakeLogDevice::makeRace(8, 30);
    device->setRace(8, race);
    device->setRace(7, FakeLogDevice::makeRace(7, 3));
    // setStall(9) stops the stream after nine packets: the header and two sample packets, which
    // the progress value below reflects.
    device->setStall(9);
    page = makePage();
    page->logSessionNumberReceived(s_LogSessionNum{7, 8});
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);
    QTRY_COMPARE(child<QProgressBar>("pbLoading")->value(), 1536 + 2 * 4 * race.samples.first().size());
    // While a queue runs, every button that would start another queue is disabled.
    for (const char *name : {"pbReadLogCount", "pbReadAllLogs", "pbReadNewLogs", "pbReadSelected"})
        QVERIFY2(!child<QPushButton>(name)->isEnabled(), name);
    // Calling the slots directly is also refused: the device still has only the one request.
    page->readAllLogs();
    page->readNewLogs();
    QCOMPARE(device->logRequests, (QList<uint32_t>{8}));

    QPushButton *stop = child<QPushButton>("pbStop");
    QVERIFY(stop->isVisible());
    QTest::mouseClick(stop, Qt::LeftButton);
    QListWidget *list = child<QListWidget>("lwDeviceLogs");
    // The first Stop takes race 7 out of the queue but lets race 8 go on, so the queue still runs.
    QCOMPARE(list->item(1)->background().color(), QColor(Qt::white)); // 7 no longer queued
    QCOMPARE(list->item(0)->background().color(), QColor(Qt::darkYellow));
    QVERIFY(page->isQueueRunning());
    QTest::mouseClick(stop, Qt::LeftButton); // now: at once
    QTRY_VERIFY(!page->isQueueRunning());
    // The second Stop ends the read at once: race 8 turns red and what arrived is saved under the
    // "x" name.
    QCOMPARE(list->item(0)->background().color(), QColor(Qt::red));
    const QString incomplete = logsDir + QStringLiteral("/Boat7_(RU-42)_17.05.2024_10.15_008x.vyrlog");
    QVERIFY(QFile::exists(incomplete));
    QVERIFY(child<QLabel>("lblReadResult")->text().contains(QStringLiteral("Race 8 is not complete: reading was stopped")));
    // A stopped queue shows its result in the label, not the finish box.
    QVERIFY(boxes(QStringLiteral("Finish reading logs")).isEmpty());
    QVERIFY(child<QPushButton>("pbReadNewLogs")->isEnabled());
    QCOMPARE(device->logRequests, (QList<uint32_t>{8}));

    // Read again: both races, and the complete file replaces the incomplete one.
    device->setStall(-1);
    QCOMPARE(texts(child<QListWidget>("lwReadLogs")), QStringList{"8 (not complete race)"});
    QTest::mouseClick(child<QPushButton>("pbReadNewLogs"), Qt::LeftButton);
    QVERIFY(waitForFinish());
    // Race 8 is read again because only an incomplete file exists, then race 7.
    QCOMPARE(device->logRequests, (QList<uint32_t>{8, 8, 7}));
    // The complete save of race 8 removes the incomplete file.
    QVERIFY(!QFile::exists(incomplete));
    QCOMPARE(texts(child<QListWidget>("lwReadLogs")), (QStringList{"8", "7"}));
    // A queue with every race read clears the result label.
    QVERIFY(child<QLabel>("lblReadResult")->text().isEmpty());
}

void tst_LoggerWidget::stopEndsTheQueueAfterTheCurrentRace()
{
    // "Stop" once: the race being read still completes and is saved; the queue ends
    // after it without reading the next race and without "Finish reading logs".
    const FakeLogDevice::Race race = FakeLogDevice::makeRace(8, 30);
    device->setRace(8, race);
    device->setRace(7, FakeLogDevice::makeRace(7, 3));
    device->setStall(9);
    page = makePage();
    page->logSessionNumberReceived(s_LogSessionNum{7, 8});
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);
    QTRY_COMPARE(child<QProgressBar>("pbLoading")->value(), 1536 + 2 * 4 * race.samples.first().size());
    QTest::mouseClick(child<QPushButton>("pbStop"), Qt::LeftButton);
    QVERIFY(page->isQueueRunning());

    // The rest of the stream and the end status, as the device sends them.
    const QList<QByteArray> packets = LogTest::devicePackets(race.header, race.samples);
    for (qsizetype i = 9; i < packets.size(); ++i)
        page->logDataReceived(packets.at(i));
    const QByteArray all = FakeLogDevice::stream(race);
    s_LogReadStatus end{};
    end.sessionNumber = 8;
    end.fullSize = uint32_t(all.size());
    // The status value this test sends with the full size and checksum to mark the end of the
    // race.
    end.status = 3;
    // Checksum of the whole stream with seed 0, so it matches what the page computed and the race
    // is saved as complete.
    end.crc32 = crc32Update(all.constData(), std::size_t(all.size()), 0);
    page->logStatus(end);

    QTRY_VERIFY(!page->isQueueRunning());
    QListWidget *list = child<QListWidget>("lwDeviceLogs");
    // Race 8 finished and is green; race 7 was dropped from the queue by Stop and never requested.
    QCOMPARE(list->item(0)->background().color(), QColor(Qt::green));
    QCOMPARE(list->item(1)->background().color(), QColor(Qt::white));
    QVERIFY(QFile::exists(logsDir + QStringLiteral("/Boat7_(RU-42)_17.05.2024_10.15_008.vyrlog")));
    QCOMPARE(device->logRequests, (QList<uint32_t>{8}));
    QVERIFY(boxes(QStringLiteral("Finish reading logs")).isEmpty());
    // One of the two queued races was read and none failed; the one dropped by Stop counts as not
    // read.
    QCOMPARE(child<QLabel>("lblReadResult")->text(),
             QStringLiteral("Reading ended: 1 of 2 races read, 0 failed, 1 not read."));
    QVERIFY(child<QPushButton>("pbReadAllLogs")->isEnabled());
    QVERIFY(!child<QPushButton>("pbStop")->isVisible());
}

void tst_LoggerWidget::localList()
{
    QDir().mkpath(logsDir);
    // Mixes this device's complete and incomplete logs with a name without a session number,
    // another device's log, another name that starts with Boat7, and a CSV file.
    for (const char *name : {"Boat7_(RU-42)_17.05.2024_10.15_007.vyrlog",
                             "Boat7_(RU-42)_17.05.2024_10.15_012x.vyrlog",
                             "Boat7_(RU-42)_17.05.2024_10.15_100.vyrlog",
                             "Boat7_notes.vyrlog", "Boat71_(RU-42)_17.05.2024_10.15_009.vyrlog",
                             "Other_(RU-42)_17.05.2024_10.15_003.vyrlog",
                             "Boat7_(RU-42)_17.05.2024_10.15_013.csv"}) {
        QFile f(logsDir + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A folder named like a log must not be listed as one.
    QVERIFY(QDir(logsDir).mkdir(QStringLiteral("Boat7_(RU-42)_17.05.2024_10.15_020.vyrlog")));
    page = makePage();
    const QListWidget *list = child<QListWidget>("lwReadLogs");
    // Entries show the session number without leading zeros, sorted numerically, newest first,
    // with incomplete ones marked.
    QCOMPARE(texts(list), (QStringList{"100", "12 (not complete race)", "7"}));
    // FileNameRole keeps the real file name, since the shown text cannot be turned back into it.
    QCOMPARE(list->item(1)->data(LoggerWidget::FileNameRole).toString(),
             QStringLiteral("Boat7_(RU-42)_17.05.2024_10.15_012x.vyrlog"));

    // Without a device name every log is listed.
    page->connectedToLimiter(QString());
    // With an empty device name, files of every device are listed: five entries.
    QCOMPARE(list->count(), 5);

    // A folder that does not exist gives an empty list.
    page->readLogDirectory(tmp->filePath(QStringLiteral("nowhere")));
    QCOMPARE(list->count(), 0);
}

void tst_LoggerWidget::localListUsesTheSavedName()
{
    // The radio name becomes a file name only after sanitising; the lookup must use
    // the same form or the saved logs are never found (and read again and again).
    const QString name = QStringLiteral("../Boat/7");
    device->setRace(3, FakeLogDevice::makeRace(3, 4));
    page = makePage(name);
    page->logSessionNumberReceived(s_LogSessionNum{3, 3});
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);
    QVERIFY(waitForFinish());
    const QStringList files = QDir(logsDir).entryList({"*.vyrlog"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // The file name starts with the sanitised name, and the file lies inside logsDir.
    QVERIFY(files.first().startsWith(logFileDeviceName(name) + QStringLiteral("_(")));
    // Listing uses the same sanitised name, so the saved race is found.
    QCOMPARE(texts(child<QListWidget>("lwReadLogs")), QStringList{"3"});
    // Nothing was written into the temporary folder above logsDir.
    QCOMPARE(QDir(tmp->path()).entryList(QDir::Files), QStringList{});
}

void tst_LoggerWidget::numericSort()
{
    QListWidget list;
    for (const char *t : {"7", "12 (not complete race)", "100", "abc", "9"})
        new NumericSortWidgetItem(QLatin1String(t), &list);
    auto *a = static_cast<NumericSortWidgetItem *>(list.item(0));
    auto *b = static_cast<NumericSortWidgetItem *>(list.item(1));
    // "7" sorts below "12 (not complete race)" by number, though as text "12..." would come first.
    QVERIFY(*a < *b);
    QVERIFY(!(*b < *a));
    NumericSortWidgetItem x(QStringLiteral("beta")), y(QStringLiteral("alpha 1"));
    // Neither text starts with a number here, so plain text order applies: "alpha 1" before
    // "beta".
    QVERIFY(y < x); // text comparison
    list.sortItems(Qt::DescendingOrder);
    // In descending order the text without a number, "abc", comes above all numbered entries.
    QCOMPARE(texts(&list).mid(0, 4), (QStringList{"abc", "100", "12 (not complete race)", "9"}));
}

void tst_LoggerWidget::descriptionFromSavedLog()
{
    QVERIFY(!saveRace(logsDir, QStringLiteral("Boat7"), 7, false).isEmpty());
    page = makePage();
    QListWidget *list = child<QListWidget>("lwReadLogs");
    QCOMPARE(list->count(), 1);
    list->item(0)->setSelected(true);
    auto *pane = child<LogDescriptionWidget>("wLogHeader");
    // These values come from the header that makeRace builds and saveRace stores.
    QCOMPARE(pane->findChild<QLineEdit *>(QStringLiteral("leUser"))->text(),
             QStringLiteral("Pilot [RU-0042]"));
    QCOMPARE(pane->findChild<QLineEdit *>(QStringLiteral("leSettings"))->text(),
             QStringLiteral("1. Mini Exp/Mono/Hydro 21Wh"));
    // The map button is enabled for this log, whose header carries a position.
    QVERIFY(pane->findChild<QPushButton *>(QStringLiteral("pbOpenMap"))->isEnabled());
    list->clearSelection();
    // Clearing the selection empties every line edit of the pane, not just the two checked above.
    for (QLineEdit *e : pane->findChildren<QLineEdit *>())
        QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    QVERIFY(!pane->findChild<QPushButton *>(QStringLiteral("pbOpenMap"))->isEnabled());
}

void tst_LoggerWidget::brokenLogShowsReadError()
{
    QDir().mkpath(logsDir);
    {
        // A file named like race 9 whose content is not a log; it is still listed by name.
        QFile f(logsDir + QStringLiteral("/Boat7_(RU-42)_17.05.2024_10.15_009.vyrlog"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a zip");
    }
    // A readable log with a position first: nothing of it may stay beside the error.
    QVERIFY(!saveRace(logsDir, QStringLiteral("Boat7"), 7, false).isEmpty());
    page = makePage();
    QListWidget *list = child<QListWidget>("lwReadLogs");
    QCOMPARE(texts(list), (QStringList{"9", "7"}));
    auto *pane = child<LogDescriptionWidget>("wLogHeader");
    auto *map = pane->findChild<QPushButton *>(QStringLiteral("pbOpenMap"));
    list->item(1)->setSelected(true);
    // Selecting the readable log first enables the map button, so its disabling below is observed.
    QVERIFY(map->isEnabled());
    list->item(0)->setSelected(true);
    // A log that cannot be opened shows the error in the created-at field and empties the other
    // fields.
    QCOMPARE(pane->findChild<QLineEdit *>(QStringLiteral("leCreatedAt"))->text(),
             QStringLiteral("Error reading log file"));
    QVERIFY(!map->isEnabled());
    for (const char *name : {"leUser", "leCoordinates", "leSettings", "leHWVersion"})
        QVERIFY2(pane->findChild<QLineEdit *>(QLatin1String(name))->text().isEmpty(), name);
}

void tst_LoggerWidget::failedSaveIsShown()
{
    // A file where the logs folder should be: nothing can be saved there.
    QFile blocker(logsDir);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (uint32_t n = 3; n <= 4; ++n)
        device->setRace(n, FakeLogDevice::makeRace(n, 5));
    page = makePage();
    page->logSessionNumberReceived(s_LogSessionNum{3, 4});
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);
    // Session 3 may be downloaded, and fail to be saved, before the failure of 4 is known.
    QTRY_VERIFY(!boxes(QStringLiteral("The log of session 4 could not be saved")).isEmpty());
    QMessageBox *box = boxes(QStringLiteral("The log of session 4 could not be saved")).first();
    // The box names the folder in native separators.
    QVERIFY(box->text().contains(QDir::toNativeSeparators(logsDir)));
    QVERIFY(!box->isModal());

    // The queue stops. The next race may have been downloaded while the save ran (then
    // its own save fails too) or be on its way (then it is given up unsaved): either
    // way nothing is left queued, nothing is green, no race after it is asked for.
    QTRY_VERIFY(!page->isQueueRunning());
    QListWidget *list = child<QListWidget>("lwDeviceLogs");
    QCOMPARE(list->item(0)->background().color(), QColor(Qt::red));
    const QColor next = list->item(1)->background().color();
    // Race 3 ends either red or white depending on how far it got; the message prints the colour
    // on failure.
    QVERIFY2(next == QColor(Qt::red) || next == QColor(Qt::white), qPrintable(next.name()));
    QCOMPARE(list->item(1)->data(LoggerWidget::QueueFlagRole).toInt(), 0);
    // Race 3 may have been asked for before the failure of race 4 was known; nothing after it is.
    QCOMPARE(device->logRequests, (QList<uint32_t>{4, 3}));
    QVERIFY(boxes(QStringLiteral("Finish reading logs")).isEmpty());
    QVERIFY(child<QLabel>("lblReadResult")->text().contains(QStringLiteral("session 4 could not be saved")));
    QVERIFY(box->text().contains(QStringLiteral("does not exist and cannot be created")));
}

void tst_LoggerWidget::failedCsvIsShown()
{
    limiterSettings().setValue(QStringLiteral("csv_export"), true);
    device->setRace(3, FakeLogDevice::makeRace(3, 5));
    // A folder where the CSV file should be.
    QVERIFY(QDir().mkpath(logsDir + QStringLiteral("/Boat7_(RU-42)_17.05.2024_10.15_003.csv")));
    page = makePage();
    page->logSessionNumberReceived(s_LogSessionNum{3, 3});
    QTest::mouseClick(child<QPushButton>("pbReadAllLogs"), Qt::LeftButton);
    QVERIFY(waitForFinish());
    QCOMPARE(boxes(QStringLiteral("CSV export of session 3")).size(), 1);
    QVERIFY(QFile::exists(logsDir + QStringLiteral("/Boat7_(RU-42)_17.05.2024_10.15_003.vyrlog")));
    // A CSV failure only adds a box; the race still counts as read and turns green.
    QCOMPARE(child<QListWidget>("lwDeviceLogs")->item(0)->background().color(), QColor(Qt::green));
}

void tst_LoggerWidget::incompleteReplacedByComplete()
{
    const QString incomplete = saveRace(logsDir, QStringLiteral("Boat7"), 5, false, true);
    // saveRace with partial set names the file with the "x" suffix.
    QVERIFY(incomplete.endsWith(QStringLiteral("_005x.vyrlog")));
    device->setRace(5, FakeLogDevice::makeRace(5, 6));
    page = makePage();
    page->logSessionNumberReceived(s_LogSessionNum{5, 5});
    QTest::mouseClick(child<QPushButton>("pbReadNewLogs"), Qt::LeftButton);
    QVERIFY(waitForFinish());
    // The complete read of race 5 leaves only the plain name; the "x" file is gone.
    QCOMPARE(QDir(logsDir).entryList({"*.vyrlog"}, QDir::Files),
             QStringList{"Boat7_(RU-42)_17.05.2024_10.15_005.vyrlog"});
}

void tst_LoggerWidget::dataOrStatusWithoutSession()
{
    page = makePage();
    // Data with no read running is logged as unexpected, its bytes in hex separated by colons.
    page->logDataReceived(QByteArray::fromHex("01ab7f"));
    QVERIFY(messages.contains(QStringLiteral("Unexpected log record 01:ab:7f")));
    s_LogReadStatus st{};
    st.sessionNumber = 3;
    st.fullSize = 2000;
    // Statuses 1, 2 and 3 for a session never asked for save nothing.
    for (uint8_t s : {1, 2, 3}) {
        st.status = s;
        page->logStatus(st);
    }
    // The logs folder is not even created, so no save was attempted.
    QVERIFY(!QDir(logsDir).exists());
    QVERIFY(boxes().isEmpty());

    // An end status of another session than the one asked for saves nothing.
    device->setRace(4, FakeLogDevice::makeRace(4, 5));
    // setStall(3) keeps race 4's read open after three packets, so the status below arrives
    // mid-read.
    device->setStall(3);
    page->logSessionNumberReceived(s_LogSessionNum{4, 4});
    page->readAllLogs();
    // Some data of race 4 arrived, so a read is running when the foreign status comes.
    QTRY_VERIFY(child<QProgressBar>("pbLoading")->value() > 0);
    st.status = 3;
    page->logStatus(st);
    QVERIFY(!QDir(logsDir).exists());
    // Race 4 is still shown as being read; the status for session 3 did not end it.
    QCOMPARE(child<QListWidget>("lwDeviceLogs")->item(0)->background().color(), QColor(Qt::darkYellow));
}

void tst_LoggerWidget::openLogUsesDesktop()
{
    const QString name = saveRace(logsDir, QStringLiteral("Boat7"), 7, false);
    UrlCatcher catcher;
    // Routes file URLs opened through QDesktopServices to catcher.open.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    page = makePage();
    QListWidget *list = child<QListWidget>("lwReadLogs");
    // With nothing selected, opening does nothing.
    page->openLog();
    QVERIFY(catcher.urls.isEmpty());
    list->item(0)->setSelected(true);
    // The click selects the item through the view; the double click then opens it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // Removed before the checks, because a failing QVERIFY returns at once and would leave the
    // handler pointing at catcher after it is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY(!catcher.urls.isEmpty());
    // The URL is the saved file in logsDir, built from the name saveRace returned.
    QCOMPARE(catcher.urls.first(), QUrl::fromLocalFile(logsDir + QLatin1Char('/') + name));
}

void tst_LoggerWidget::languageChangeKeepsEntries()
{
    QVERIFY(!saveRace(logsDir, QStringLiteral("Boat7"), 7, false).isEmpty());
    page = makePage();
    QEvent change(QEvent::LanguageChange);
    // A language change rebuilds the texts; the placeholder entry must come back in the device
    // list.
    QApplication::sendEvent(page.get(), &change);
    QCOMPARE(child<QListWidget>("lwDeviceLogs")->item(0)->text(),
             QStringLiteral("Click \"Read what's on the device\""));

    page->logSessionNumberReceived(s_LogSessionNum{3, 4});
    child<QLabel>("lblReadSpeed")->setText(QStringLiteral("Log read speed: 5 kbit/s"));
    // Second change with real entries: both lists and the folder path stay, and the read speed
    // resets to 0.
    QApplication::sendEvent(page.get(), &change);
    QCOMPARE(texts(child<QListWidget>("lwDeviceLogs")), (QStringList{"4", "3"}));
    QCOMPARE(texts(child<QListWidget>("lwReadLogs")), QStringList{"7"});
    QCOMPARE(child<QLineEdit>("leLogDir")->text(), QDir::toNativeSeparators(logsDir));
    QCOMPARE(child<QLabel>("lblReadSpeed")->text(), QStringLiteral("Log read speed: 0 kbit/s"));
    QCOMPARE(child<QPushButton>("pbReadAllLogs")->text(), QStringLiteral("Read All Logs"));
}

void tst_LoggerWidget::cancelledFolderChoice()
{
    // Cancelling the folder question changes nothing.
    page = makePage();

    // Cancels the folder question from inside its event loop (closing whatever is
    // modal after a few seconds rather than hang the test).
    QString title;
    // Polls every 20 ms from inside the dialog's own event loop, since the click below does not
    // return while the dialog is open.
    auto *poll = new QTimer(this);
    int tries = 0;
    connect(poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Up to 250 tries, about 5 seconds at 20 ms, before closing whatever is modal.
        if (!dialog && ++tries < 250)
            return;
        poll->stop();
        if (dialog) {
            // The title is saved to show the folder question itself was opened.
            title = dialog->windowTitle();
            dialog->reject();
        } else if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    poll->start(20);
    // Blocks until the timer rejects or closes the dialog.
    QTest::mouseClick(child<QPushButton>("pbSelectDirectory"), Qt::LeftButton);
    // Deleted here so the lambda, which captures locals by reference, never runs after this
    // function returns.
    delete poll;
    QCOMPARE(title, QStringLiteral("Select logs directory"));
    // A rejected question leaves the page path, the setting and the field as they were.
    QCOMPARE(page->logsDirectory(), logsDir);
    QCOMPARE(limiterSettings().value(QStringLiteral("logs_dir")).toString(), logsDir);
    QCOMPARE(child<QLineEdit>("leLogDir")->text(), QDir::toNativeSeparators(logsDir));
}

QTEST_MAIN(tst_LoggerWidget)
#include "tst_loggerwidget.moc"
