// The limiter and FSR logger tabs on simulated devices: one connection, every record
// pushed into its page, saves written byte for byte, reset commands, and the page
// list following what the device has delivered.

#include "device/recordstore.h"
#include "device/vendoruuid.h"
#include "firmware/firmwareupdatewidget.h"
#include "logs/loggerwidget.h"
#include "pages/commonsettingswidget.h"
#include "pages/escsettings.h"
#include "pages/fsrloggersettingswidget.h"
#include "pages/limitersettingswidget.h"
#include "pages/limitsettingswidget.h"
#include "tests/support/device/advertisementsupport.h"
#include "tests/support/sim/simcontrol.h"

#include <QApplication>
#include <QBluetoothAddress>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QListWidget>
#include <QLowEnergyController>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>

namespace {

// Upper bound for every wait on the simulated link: connection, subscriptions, records arriving,
// and buttons turning enabled. The 15000 ms is used both by fullyConnected and by the QTRY_* waits
// below.
constexpr int setUpTimeoutMs = 15000;

// Every message logged while the tests run, stored as "category|text", for example "ui|Settings
// page changed". capturedMutex guards it because a message handler can be called from any thread.
QStringList capturedMessages;
QMutex capturedMutex;
// The handler that was installed before captureMessage; output is chained to it so that warnings
// still reach the console.
QtMessageHandler previousHandler = nullptr;

// Records each message, whatever its type, and then passes all but debug messages on to the
// previous handler. Debug lines therefore stay quiet on the console but can still be checked
// through messagesSince.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&capturedMutex);
        capturedMessages.append(QString::fromLatin1(context.category) + QLatin1Char('|') + message);
    }
    // A null previousHandler, meaning none was installed before, simply stops the chain here.
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, message);
}

// Returns a copy of the messages logged from index start onward. A start at or past the end gives
// an empty list. It is paired with messageMark so that a test looks only at what its own action
// logged.
QStringList messagesSince(int start)
{
    QMutexLocker lock(&capturedMutex);
    return capturedMessages.mid(start);
}

// The current message count. Tests take this mark just before an action and pass it to
// messagesSince afterwards.
int messageMark()
{
    QMutexLocker lock(&capturedMutex);
    return int(capturedMessages.size());
}

// Text form of the settings characteristic UUID for an alias, in the same form the simulator
// reports in its GATT write log, so the two can be compared directly.
QString settingsUuid(uint16_t alias)
{
    return SimControl::uuidText(VendorUuid::settingsCharacteristic(alias));
}

QString flagsUuid()
{
    return settingsUuid(VendorUuid::BLE_UUID_FLAGS_WR_UUID);
}

// Builds a flags record the size of s_FlagsWrBle that is all zero except one byte. For example,
// flags(offsetof(s_FlagsWrBle, resetLimitSet), 14) is zeros with 14 at that field's offset.
// byteIndex must lie inside the record.
QByteArray flags(int byteIndex, uint8_t value)
{
    QByteArray f(int(sizeof(s_FlagsWrBle)), '\0');
    f[byteIndex] = char(value);
    return f;
}

// Builds a LimiterDevice for a simulator address, marked as Bluetooth Low Energy only. Nothing
// connects until a tab's setDevice is called.
LimiterDevicePtr makeDevice(const QString &address, const QString &name = QStringLiteral("VyrLimiter-test"))
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return std::make_shared<LimiterDevice>(info);
}

// Flags of an entry the tab has not yet enabled. It lacks ItemIsEnabled, so the row cannot be
// picked.
const Qt::ItemFlags disabledFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable;
// Flags of an entry once the device has delivered its records.
const Qt::ItemFlags enabledFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
// Flags of a freshly built item. Rows 0 and 2 (telemetry and terminal) keep these throughout, with
// or without a device.
const Qt::ItemFlags defaultFlags = QListWidgetItem().flags();

// Expected entry texts, index-aligned with limiterPages. Row 3 is ESC, row 4 is common, rows 5–10
// are the predefined sets, rows 11–18 are the user sets and row 19 is firmware. The number in
// brackets is the row minus 5.
const QStringList limiterTexts = {
    "Telemetry View", "Logger", "Terminal", "ESC settings", "Common & Logger settings",
    "No Limits (telemetry only) (0)", "Zeruva settings set 21Wh (1)", "Zeruva settings set 60Wh (2)",
    "Zeruva settings set 120Wh (3)", "Zeruva settings set 180Wh (4)", "Zeruva settings set 42Wh (5)",
    "User settings set 1 (6)", "User settings set 2 (7)", "User settings set 3 (8)", "User settings set 4 (9)",
    "User settings set 5 (10)", "User settings set 6 (11)", "User settings set 7 (12)", "User settings set 8 (13)",
    "Firmware update"};

// Object names of the stacked pages, one per row of limiterTexts.
const QStringList limiterPages = {
    "pageTelemetry", "pLogger", "pageTerminal", "pEscSettings", "pCommonSettings", "pNoLimits", "pZeruva21",
    "pZeruva60", "pZeruva120", "pZeruva180", "pZeruva42", "pUserSettings1", "pUserSettings2", "pUserSettings3",
    "pUserSettings4", "pUserSettings5", "pUserSettings6", "pUserSettings7", "pUserSettings8", "pFirmwareUpdate"};

// A 32-byte name with no zero byte, for user set 2.
const QByteArray fullName = QByteArrayLiteral("Pond-race-Wh-32-bytes-long-name!");

} // namespace

class tst_DeviceTabs : public QObject
{
    Q_OBJECT

private slots:
    // Installs the message capture before any test runs and stops the whole run if the simulator
    // cannot be reached, showing the simulator's own error.
    void initTestCase();
    void formBeforeTheDevice();
    void pagesScrollInsideTheTab();
    void limiterTabConnectsOnceAndFillsTheList();
    void saveWritesTheRecord_data();
    void saveWritesTheRecord();
    void commandsReachTheDevice_data();
    void commandsReachTheDevice();
    void languageChangeKeepsUserSetNames();
    void pageChangeIsLogged();
    void firstFirmwareRequestSelectsThePage();
    void passwordIsWrittenBeforeTheRecord();
    void mismatchedPasswordSavesNothing();
    void hardwareVersionHidesLimitSets_data();
    void hardwareVersionHidesLimitSets();
    void entriesWaitForTheAuthorisedRecords();
    void fsrTab();
    void cleanupTestCase();

private:
    bool fullyConnected(const QString &address, LimiterDevice *device, QSignalSpy &logger, QSignalSpy &table);

    SimControl sim;
    QString address;
    LimiterDevicePtr device;
    LimiterSettingsWidget *tab = nullptr;
    QListWidget *list = nullptr;
    // The fixture's members from address through stack are set by
    // limiterTabConnectsOnceAndFillsTheList and reused by the slots after it, which QtTest runs in
    // declaration order; each later slot starts with QVERIFY(tab) so it fails cleanly if that
    // setup did not run. cleanupTestCase deletes tab.
    QStackedWidget *stack = nullptr;
};

void tst_DeviceTabs::initTestCase()
{
    registerDeviceMetaTypes();
    previousHandler = qInstallMessageHandler(captureMessage);
    QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
}

// Waits until the device has both discovered its logger service and sent a timing table, then
// waits until the simulator reports the limiter's subscriptions in place. It returns false if
// either wait runs past setUpTimeoutMs.
bool tst_DeviceTabs::fullyConnected(const QString &addr, LimiterDevice *, QSignalSpy &logger, QSignalSpy &table)
{
    if (!QTest::qWaitFor([&] { return logger.count() > 0 && table.count() > 0; }, setUpTimeoutMs))
        return false;
    return sim.waitForSubscriptions(addr, SimControl::LimiterSubscriptions, setUpTimeoutMs);
}

// Each page scrolls inside the tab, so the tab needs only the room of its list and buttons;
// the whole of the current page can be scrolled into view, also after it grew.
void tst_DeviceTabs::pagesScrollInsideTheTab()
{
    // A tab with no device: the layout behaves the same without one.
    LimiterSettingsWidget tab;
    auto *stack = tab.findChild<QStackedWidget *>(QStringLiteral("swSettingsPage"));
    auto *area = tab.findChild<QScrollArea *>(QStringLiteral("saSettingsPage"));
    QVERIFY(stack && area);
    // The stacked widget itself is the scroll area's content, so scrolling moves the whole page
    // stack.
    QCOMPARE(area->widget(), stack);
    tab.resize(1000, 400);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // Flushes pending layout requests and then processes events, so that the geometry read
    // afterwards reflects the page just shown.
    const auto settle = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    };
    // The whole of the current page, and no more: a short page does not scroll through the
    // room a taller one would need.
    const auto wholePageReachable = [&] {
        const QWidget *current = stack->currentWidget();
        const int needed = current->minimumSizeHint().height();
        const int wanted = std::max(needed, current->sizeHint().height());
        // The stack must be at least the page's minimum height and no taller than the larger of
        // its preferred height and the viewport. The scroll maximum must equal the overflow. For
        // example, a stack of 600 in a 350 viewport gives a maximum of 250, and a stack shorter
        // than the viewport gives 0.
        return stack->height() >= needed && stack->height() <= std::max(wanted, area->viewport()->height())
               && area->verticalScrollBar()->maximum() == std::max(0, stack->height() - area->viewport()->height());
    };
    int tallest = 0;
    // Shows every page in turn, checks it, and keeps the largest minimum height for the growth
    // check that follows.
    for (int page = 0; page < stack->count(); ++page) {
        stack->setCurrentIndex(page);
        settle();
        QVERIFY2(wholePageReachable(), qPrintable(stack->currentWidget()->objectName()));
        tallest = std::max(tallest, stack->currentWidget()->minimumSizeHint().height());
    }
    QVERIFY2(tallest > 400, "no page is taller than the tab: nothing here scrolls");
    // The tab's own minimum height stays under 400, so page heights are absorbed by the scroll
    // area and do not push the window taller.
    QVERIFY2(tab.minimumSizeHint().height() < 400, qPrintable(QString::number(tab.minimumSizeHint().height())));

    // The current page grows (a part of it shown later): the scroll range follows.
    QWidget *page = stack->currentWidget();
    // The new widget is parented to the current page and added to its layout, so the page's size
    // hint grows. This needs the page to have a layout. tallest + 500 exceeds every page measured
    // above.
    auto *grown = new QWidget(page);
    grown->setMinimumHeight(tallest + 500);
    page->layout()->addWidget(grown);
    settle();
    QVERIFY(stack->height() >= tallest + 500);
    QVERIFY(wholePageReachable());
}

void tst_DeviceTabs::formBeforeTheDevice()
{
    LimiterSettingsWidget fresh;
    QCOMPARE(fresh.objectName(), QStringLiteral("LimiterSettingsWidget"));
    // The default size and all texts checked here come from the form itself, before any device is
    // involved.
    QCOMPARE(fresh.size(), QSize(1140, 723));
    auto *l = fresh.findChild<QListWidget *>(QStringLiteral("lwSettingsCategories"));
    auto *s = fresh.findChild<QStackedWidget *>(QStringLiteral("swSettingsPage"));
    QVERIFY(l && s);
    QCOMPARE(l->maximumWidth(), 300);
    QCOMPARE(fresh.findChild<QPushButton *>(QStringLiteral("pbSaveSettings"))->text(), QStringLiteral("Save settings"));
    QCOMPARE(fresh.findChild<QPushButton *>(QStringLiteral("pbLoadDefaults"))->text(),
             QStringLiteral("Load default settings"));
    // 20 entries and 20 pages, paired by index; the loop checks each pair against limiterTexts and
    // limiterPages.
    QCOMPARE(l->count(), 20);
    QCOMPARE(s->count(), 20);
    for (int row = 0; row < 20; ++row) {
        QCOMPARE(l->item(row)->text(), limiterTexts.at(row));
        QCOMPARE(s->widget(row)->objectName(), limiterPages.at(row));
        // Before a device exists, only telemetry and terminal are usable; every other row is
        // present and visible but disabled.
        QCOMPARE(l->item(row)->flags(), (row == 0 || row == 2) ? defaultFlags : disabledFlags);
        QVERIFY(!l->item(row)->isHidden());
    }
    // The first and last limit-set rows hold LimitSettingsWidget pages.
    QVERIFY(qobject_cast<LimitSettingsWidget *>(s->widget(5)));
    QVERIFY(qobject_cast<LimitSettingsWidget *>(s->widget(18)));
    QCOMPARE(s->currentIndex(), 0);
    QVERIFY(!fresh.device());

    // Without a device neither button does anything.
    l->setCurrentRow(0);
    // With no device, both calls must return without effect.
    fresh.saveSettings();
    fresh.resetSettings();
    // An empty device wires nothing; the speed-controller entry is hidden all the same.
    fresh.setDevice(nullptr);
    // setDevice(nullptr) hides the ESC entry and nothing else: the limit-set rows stay visible.
    QVERIFY(l->item(3)->isHidden());
    QVERIFY(!l->item(5)->isHidden());

    FsrLoggerSettingsWidget fsr;
    QCOMPARE(fsr.objectName(), QStringLiteral("FsrLoggerSettingsWidget"));
    auto *fl = fsr.findChild<QListWidget *>(QStringLiteral("lwSettingsCategories"));
    auto *fs = fsr.findChild<QStackedWidget *>(QStringLiteral("swSettingsPage"));
    // The FSR logger tab has five entries: no ESC page and no limit-set pages. Rows 0 and 2 again
    // keep the default flags.
    const QStringList fsrTexts = {"Telemetry View", "Logger", "Terminal", "Common & Logger settings", "Firmware update"};
    const QStringList fsrPages = {"pageTelemetry", "pLogger", "pageTerminal", "pCommonSettings", "pFirmwareUpdate"};
    QCOMPARE(fl->count(), 5);
    for (int row = 0; row < 5; ++row) {
        QCOMPARE(fl->item(row)->text(), fsrTexts.at(row));
        QCOMPARE(fs->widget(row)->objectName(), fsrPages.at(row));
        QCOMPARE(fl->item(row)->flags(), (row == 0 || row == 2) ? defaultFlags : disabledFlags);
    }
}

void tst_DeviceTabs::limiterTabConnectsOnceAndFillsTheList()
{
    // A fresh address per simulated device, so that the records and the GATT log of one test never
    // mix with another's.
    address = SimControl::uniqueAddress();
    // The limiter is added without advertising, so the test supplies the device info itself. An
    // empty reply from addLimiter means the simulator refused.
    QVERIFY(!sim.addLimiter(address, {{"advertising", false}}).isEmpty());
    // Characteristic index 1 is user set 2 (row 12). Its first 32 bytes, the name field, are
    // overwritten with fullName, which leaves no terminating zero.
    const QString user1 = SimControl::uuidText(VendorUuid::userLimitSetCharacteristic(1));
    QByteArray set = sim.record(address, user1);
    QVERIFY(set.size() >= 32);
    set.replace(0, 32, fullName);
    QVERIFY(sim.setRecord(address, user1, set));

    device = makeDevice(address);
    tab = new LimiterSettingsWidget(nullptr, device);
    list = tab->findChild<QListWidget *>(QStringLiteral("lwSettingsCategories"));
    stack = tab->findChild<QStackedWidget *>(QStringLiteral("swSettingsPage"));
    // The constructor only keeps the device; nothing connects before setDevice.
    QCOMPARE(tab->device(), device);
    // No controller exists yet: connecting is left to setDevice.
    QVERIFY(device->findChildren<QLowEnergyController *>().isEmpty());
    QVERIFY(!list->item(3)->isHidden());

    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    QSignalSpy table(device.get(), &LimiterDevice::timingTableUpdated);
    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    tab->setDevice(device);
    // Telemetry and common pages both ask; the device keeps one link.
    QCOMPARE(device->findChildren<QLowEnergyController *>().size(), 1);
    QVERIFY(list->item(3)->isHidden());
    for (int row = 4; row < 20; ++row)
        QVERIFY(!list->item(row)->isHidden()); // no advertised hardware version: all sets shown
    // The logger row stays disabled until the records have arrived.
    QCOMPARE(list->item(1)->flags(), disabledFlags);

    QVERIFY(fullyConnected(address, device.get(), logger, table));
    QCOMPARE(device->findChildren<QLowEnergyController *>().size(), 1);
    // Exactly two status changes mean a single connect-and-discover cycle took place, with no
    // reconnect.
    QCOMPARE(status.count(), 2); // Connected, ServicesDiscovered: one connection
    QCOMPARE(logger.count(), 1);

    // Once connected, every row except 0 and 2 carries enabledFlags, and only row 3 is hidden.
    for (int row = 0; row < 20; ++row) {
        const Qt::ItemFlags want = (row == 0 || row == 2) ? defaultFlags : enabledFlags;
        QCOMPARE(list->item(row)->flags(), want);
        QCOMPARE(list->item(row)->isHidden(), row == 3);
    }
    // Predefined sets keep their entries' texts; user sets show their names.
    for (int row = 5; row <= 10; ++row)
        QCOMPARE(list->item(row)->text(), limiterTexts.at(row));
    // User set i appears at row 11 + i numbered i + 6. Set 1 has to use fullName because its name
    // field holds no terminator; for example, row 12 reads User mode
    // "Pond-race-Wh-32-bytes-long-name!" (7).
    for (int i = 0; i < 8; ++i) {
        const s_LimitSettBle s = device->userLimitSettings(i);
        const QString name = i == 1 ? QString::fromLatin1(fullName)
                                    : QString::fromUtf8(s.name, qstrnlen(s.name, sizeof s.name));
        QCOMPARE(list->item(11 + i)->text(), QStringLiteral("User mode \"%1\" (%2)").arg(name).arg(i + 6));
    }
    // In the set selector, indices 0–5 are the predefined sets and 6 onward the user sets, so
    // index 7 is user set 2 and index 3 is predefined set 3.
    auto *selector = tab->findChild<QComboBox *>(QStringLiteral("cbLimiterSettSet"));
    QVERIFY(selector);
    QCOMPARE(selector->itemText(7), QString::fromLatin1(fullName));
    const s_LimitSettBle def3 = device->defaultLimitSettings(3);
    QCOMPARE(selector->itemText(3), QString::fromUtf8(def3.name, qstrnlen(def3.name, 32)));
    // The log page names its files after the device.
    auto *logPage = tab->findChild<LoggerWidget *>(QStringLiteral("pLogger"));
    QVERIFY(logPage);
    QCOMPARE(logPage->fileDeviceName, QStringLiteral("VyrLimiter-test"));
    // Pages that talk to the device hold a share of it.
    QVERIFY(device.use_count() >= 4);
}

void tst_DeviceTabs::saveWritesTheRecord_data()
{
    // row selects the page to save. uuids lists the characteristics expected to be written, in
    // order; an empty list means the save must write nothing.
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("uuids");
    QTest::newRow("common") << 4 << QStringList{settingsUuid(VendorUuid::BLE_UUID_COMMUSERSETT_UUID)};
    // The ESC page saves two records: motor settings first, then motor drive settings.
    QTest::newRow("ESC: motor, then drive")
        << 3 << QStringList{settingsUuid(VendorUuid::BLE_UUID_MOTOR_SETT_UUID),
                            settingsUuid(VendorUuid::BLE_UUID_MOTOR_DRIVE_SETT_UUID)};
    // Predefined rows 5–10 map to set indices 0–5, and user rows 11–18 to user indices 0–7.
    QTest::newRow("no limits") << 5 << QStringList{SimControl::uuidText(VendorUuid::predefinedLimitSetCharacteristic(0))};
    QTest::newRow("predefined 42Wh") << 10
                                     << QStringList{SimControl::uuidText(VendorUuid::predefinedLimitSetCharacteristic(5))};
    QTest::newRow("user 1") << 11 << QStringList{SimControl::uuidText(VendorUuid::userLimitSetCharacteristic(0))};
    QTest::newRow("user 2, full name") << 12
                                       << QStringList{SimControl::uuidText(VendorUuid::userLimitSetCharacteristic(1))};
    QTest::newRow("user 8") << 18 << QStringList{SimControl::uuidText(VendorUuid::userLimitSetCharacteristic(7))};
    QTest::newRow("telemetry") << 0 << QStringList{};
    QTest::newRow("terminal") << 2 << QStringList{};
    QTest::newRow("logger") << 1 << QStringList{};
    QTest::newRow("firmware") << 19 << QStringList{};
}

void tst_DeviceTabs::saveWritesTheRecord()
{
    QFETCH(int, row);
    QFETCH(QStringList, uuids);
    QVERIFY(tab);
    // The record the page hands back, built from the copy the tab pushed into it.
    QList<QByteArray> expected;
    // The expected bytes are built from the page before the save, so the test shows the write
    // carries exactly what the page holds.
    QWidget *page = stack->widget(row);
    if (auto *common = qobject_cast<CommonSettingsWidget *>(page)) {
        expected << RecordStore::toBytes(common->commonSettings());
        // A page left as it was hands back what the device announced.
        QCOMPARE(expected.at(0).toHex(' '), RecordStore::toBytes(device->commonSettings()).toHex(' '));
    } else if (auto *esc = qobject_cast<EscSettings *>(page)) {
        expected << RecordStore::toBytes(esc->motorSettings()) << RecordStore::toBytes(esc->motorDriveSettings());
        // Bytes no control shows come back as the device sent them.
        QCOMPARE(expected.at(1).mid(48, 10), RecordStore::toBytes(device->motorDriveSettings()).mid(48, 10));
    } else if (auto *limit = qobject_cast<LimitSettingsWidget *>(page)) {
        const s_LimitSettBle fromPage = limit->settings();
        // The row is turned into the device's set index. For example, row 10 gives predefined
        // index 5 and row 12 gives user index 1.
        const s_LimitSettBle announced =
            row <= 10 ? device->defaultLimitSettings(row - 5) : device->userLimitSettings(row - 11);
        expected << RecordStore::toBytes(fromPage);
        // The set the page shows is the one the device announced for this row.
        QCOMPARE(fromPage.energy, announced.energy);
        QCOMPARE(fromPage.rampDownTime, announced.rampDownTime);
        QCOMPARE(QByteArray(fromPage.name, 31), QByteArray(announced.name, 31));
    }
    list->setCurrentRow(row);
    QCOMPARE(stack->currentIndex(), row);
    // The GATT log is cleared and the message mark taken right before the click, so only this
    // save's writes and messages are counted.
    QVERIFY(sim.clearGattLog(address));
    const int mark = messageMark();
    auto *save = tab->findChild<QPushButton *>(QStringLiteral("pbSaveSettings"));
    // Save is enabled only once the device's settings are ready; clicking any earlier would prove
    // nothing.
    QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), setUpTimeoutMs);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), row);
    // Pages without a record write nothing. Instead the tab logs "Unknown settings page selected"
    // under the ui category.
    if (uuids.isEmpty()) {
        QTest::qWait(300); // a write would reach the device within this time
        QCOMPARE(sim.gattEvents(address, "write").size(), 0);
        QVERIFY(messagesSince(mark).contains(QStringLiteral("ui|Unknown settings page selected")));
        return;
    }
    // The writes are awaited until their count matches, then checked in order, each against the
    // expected characteristic and bytes.
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(address, "write").size(), uuids.size(), 5000);
    const QList<SimControl::GattEvent> w = sim.gattEvents(address, "write");
    for (int i = 0; i < uuids.size(); ++i) {
        QCOMPARE(w.at(i).uuid, uuids.at(i));
        QCOMPARE(w.at(i).value.toHex(' '), expected.at(i).toHex(' '));
    }
    if (row == 12)
        QCOMPARE(w.at(0).value.left(31), fullName.left(31));
}

void tst_DeviceTabs::commandsReachTheDevice_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("command"); // "reset" or an ESC page signal
    QTest::addColumn<QByteArray>("sent");   // empty: nothing sent
    // The value written to resetLimitSet is the row minus 4 in both limit-set rows here: 1 for row
    // 5 and 14 for row 18.
    QTest::newRow("reset common") << 4 << "reset" << flags(offsetof(s_FlagsWrBle, resetCommon), 1);
    QTest::newRow("reset ESC") << 3 << "reset" << flags(offsetof(s_FlagsWrBle, resetEsc), 1);
    QTest::newRow("reset no limits") << 5 << "reset" << flags(offsetof(s_FlagsWrBle, resetLimitSet), 1);
    QTest::newRow("reset user set 8") << 18 << "reset" << flags(offsetof(s_FlagsWrBle, resetLimitSet), 14);
    // Reset on a page with no record sends nothing and logs the same unknown-page message as save
    // does.
    QTest::newRow("reset on telemetry") << 0 << "reset" << QByteArray();
    QTest::newRow("reset on firmware") << 19 << "reset" << QByteArray();
    QTest::newRow("full throttle") << 3 << "setFullThrottle" << flags(offsetof(s_FlagsWrBle, captureFullThrottle), 1);
    QTest::newRow("stop") << 3 << "setStopPosition" << flags(offsetof(s_FlagsWrBle, captureStopPosition), 1);
    QTest::newRow("failsafe") << 3 << "setFailsafePosition"
                              << flags(offsetof(s_FlagsWrBle, captureFailsafePosition), 1);
    QTest::newRow("max timing") << 3 << "setMaxTimingPosition"
                                << flags(offsetof(s_FlagsWrBle, captureMaxTimingPosition), 1);
    QTest::newRow("min timing") << 3 << "setMinTimingPosition"
                                << flags(offsetof(s_FlagsWrBle, captureMinTimingPosition), 1);
}

void tst_DeviceTabs::commandsReachTheDevice()
{
    QFETCH(int, row);
    QFETCH(QString, command);
    QFETCH(QByteArray, sent);
    QVERIFY(tab);
    // Selecting the row also switches the stacked page that reset acts on.
    list->setCurrentRow(row);
    // The records an earlier command restored are read again first; until then the buttons wait.
    auto *load = tab->findChild<QPushButton *>(QStringLiteral("pbLoadDefaults"));
    QTRY_VERIFY_WITH_TIMEOUT(load->isEnabled(), setUpTimeoutMs);
    QVERIFY(sim.clearGattLog(address));
    const int mark = messageMark();
    // Reset goes through the Load defaults button. Every other command is called on the ESC page
    // by its slot name, and invokeMethod returns false if no such invokable exists.
    if (command == QLatin1String("reset"))
        QTest::mouseClick(load, Qt::LeftButton);
    else
        QVERIFY(QMetaObject::invokeMethod(tab->findChild<EscSettings *>(QStringLiteral("pEscSettings")),
                                          command.toLatin1().constData()));
    if (sent.isEmpty()) {
        QTest::qWait(300); // a write would reach the device within this time
        QCOMPARE(sim.gattEvents(address, "write").size(), 0);
        QVERIFY(messagesSince(mark).contains(QStringLiteral("ui|Unknown settings page selected")));
        return;
    }
    // Each command is exactly one write to the flags characteristic, with only the expected byte
    // set.
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(address, "write").size(), 1, 5000);
    QCOMPARE(sim.gattEvents(address, "write").at(0).uuid, flagsUuid());
    QCOMPARE(sim.gattEvents(address, "write").at(0).value.toHex(' '), sent.toHex(' '));
}

void tst_DeviceTabs::languageChangeKeepsUserSetNames()
{
    QVERIFY(tab);
    const QString user2 = list->item(12)->text();
    QVERIFY(user2.startsWith(QLatin1String("User mode \"")));
    // Rows 0 and 19 get placeholder texts, and row 7, a predefined set, a marked one, so the test
    // can see which texts the LanguageChange event rewrites.
    list->item(0)->setText(QStringLiteral("stale"));
    list->item(19)->setText(QStringLiteral("stale"));
    list->item(7)->setText(QStringLiteral("kept"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(tab, &change);
    // Fixed entries get their translated text back, while the predefined row keeps whatever it was
    // set to and user row 12 keeps the name from the device.
    QCOMPARE(list->item(0)->text(), QStringLiteral("Telemetry View"));
    QCOMPARE(list->item(19)->text(), QStringLiteral("Firmware update"));
    QCOMPARE(list->item(7)->text(), QStringLiteral("kept"));
    QCOMPARE(list->item(12)->text(), user2);
    // Restores row 7 so that later slots see the original text.
    list->item(7)->setText(limiterTexts.at(7));
}

void tst_DeviceTabs::pageChangeIsLogged()
{
    QVERIFY(tab);
    // Row 2 is selected first so that the previous page in the log is known to be Terminal.
    list->setCurrentRow(2);
    const int mark = messageMark();
    list->setCurrentRow(4);
    QCOMPARE(stack->currentIndex(), 4);
    const QStringList got = messagesSince(mark);
    const QStringList want = {QStringLiteral("ui|Settings page changed"), QStringLiteral("ui|previous page \"Terminal\""),
                              QStringLiteral("ui|current page \"Common & Logger settings\"")};
    // Only the first three messages are checked, in order; more may follow.
    QCOMPARE(got.mid(0, 3), want);
}

void tst_DeviceTabs::firstFirmwareRequestSelectsThePage()
{
    QVERIFY(tab);
    auto *firmware = tab->findChild<FirmwareUpdateWidget *>(QStringLiteral("pFirmwareUpdate"));
    QVERIFY(firmware);
    QCOMPARE(stack->indexOf(firmware), 19);
    list->setCurrentRow(4);
    // A null downloader, meaning no firmware catalogue, so only the page switch is being tested.
    tab->setFirmwareDownloader(nullptr); // no catalogue: the request alone matters here
    // The first update request moves the list and the stack to the firmware page.
    QVERIFY(QMetaObject::invokeMethod(firmware, "updateRequested"));
    QCOMPARE(list->currentRow(), 19);
    QCOMPARE(stack->currentWidget(), firmware);
    list->setCurrentRow(4);
    // A second request leaves the current row alone: only the first one switches pages.
    QVERIFY(QMetaObject::invokeMethod(firmware, "updateRequested"));
    QCOMPARE(list->currentRow(), 4);
    QCOMPARE(stack->currentIndex(), 4);
}

void tst_DeviceTabs::passwordIsWrittenBeforeTheRecord()
{
    QVERIFY(tab);
    list->setCurrentRow(4);
    auto *group = tab->findChild<QGroupBox *>(QStringLiteral("gbPassword"));
    QVERIFY(group);
    group->setChecked(true);
    tab->findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(QStringLiteral("Nový-klíč"));
    tab->findChild<QLineEdit *>(QStringLiteral("lePasswordRepeat"))->setText(QStringLiteral("Nový-klíč"));
    // The common record is captured before saving, since it is written unchanged after the
    // password.
    const QByteArray common = RecordStore::toBytes(device->commonSettings());
    QTRY_VERIFY_WITH_TIMEOUT(device->settingsReady(), setUpTimeoutMs);
    QVERIFY(sim.clearGattLog(address));
    tab->saveSettings();
    // Two writes, in order: the password characteristic, then the common record.
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(address, "write").size(), 2, 5000);
    const QList<SimControl::GattEvent> w = sim.gattEvents(address, "write");
    // The password is sent as UTF-8 padded with zeros to 32 bytes. Nový-klíč is 9 characters but
    // 12 bytes, because ý, í and č each take two, so 20 zero bytes follow.
    QByteArray password = QStringLiteral("Nový-klíč").toUtf8();
    password.append(QByteArray(32 - password.size(), '\0'));
    QCOMPARE(w.at(0).uuid, settingsUuid(VendorUuid::BLE_UUID_PASSWORD_SET_UUID));
    QCOMPARE(w.at(0).value, password);
    QCOMPARE(w.at(1).uuid, settingsUuid(VendorUuid::BLE_UUID_COMMUSERSETT_UUID));
    QCOMPARE(w.at(1).value.toHex(' '), common.toHex(' '));
}

void tst_DeviceTabs::mismatchedPasswordSavesNothing()
{
    QVERIFY(tab);
    list->setCurrentRow(4);
    auto *group = tab->findChild<QGroupBox *>(QStringLiteral("gbPassword"));
    group->setChecked(true);
    tab->findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(QStringLiteral("secret-1"));
    tab->findChild<QLineEdit *>(QStringLiteral("lePasswordRepeat"))->setText(QStringLiteral("secret-2"));
    QTRY_VERIFY_WITH_TIMEOUT(device->settingsReady(), setUpTimeoutMs);
    QVERIFY(sim.clearGattLog(address));
    QString shown;
    QTimer::singleShot(100, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    tab->saveSettings();
    QCOMPARE(shown, QStringLiteral("The password and its repeat differ. Nothing was saved."));
    QTest::qWait(300); // a write would reach the device within this time
    QCOMPARE(sim.gattEvents(address, "write").size(), 0);
    // Unchecking the password group keeps later saves from writing a password.
    group->setChecked(false);
}

void tst_DeviceTabs::hardwareVersionHidesLimitSets_data()
{
    // word is the hardware version carried in the advertised status packet. Each row name gives
    // the version it stands for.
    QTest::addColumn<int>("word");
    QTest::addColumn<bool>("hidden");
    // Only the rows named 18.0.0 and 17.0.0 hide the limit sets; the other versions listed keep
    // them.
    QTest::newRow("18.0.0") << 0x1200 << true;
    QTest::newRow("17.0.0") << 0x1100 << true;
    QTest::newRow("17.0.1") << 0x1101 << false;
    QTest::newRow("18.1.0") << 0x1210 << false;
    QTest::newRow("16.0.0") << 0x1000 << false;
}

void tst_DeviceTabs::hardwareVersionHidesLimitSets()
{
    QFETCH(int, word);
    QFETCH(bool, hidden);
    // No device answers at this address: the tab is wired all the same.
    auto d = makeDevice(SimControl::uniqueAddress());
    // Feeds the status packet to the device as if it had been advertised; the version it carries
    // is read back with three parts.
    AdvertisementSupport::advertise(*d, AdvertisementSupport::statusPacket(uint16_t(word)));
    QCOMPARE(d->hardwareVersion().segmentCount(), 3);

    LimiterSettingsWidget t;
    t.setDevice(d);
    auto *l = t.findChild<QListWidget *>(QStringLiteral("lwSettingsCategories"));
    for (int row = 0; row < 20; ++row) {
        // Row 3 is always hidden. Rows 5–18, the limit sets, are hidden only for the versions
        // marked hidden. Rows 4 and 19 stay visible in every case.
        const bool want = row == 3 || (hidden && row >= 5 && row <= 18);
        QCOMPARE(l->item(row)->isHidden(), want);
    }
    d->disconnectFromDevice();
}

void tst_DeviceTabs::entriesWaitForTheAuthorisedRecords()
{
    const QString protectedAddress = SimControl::uniqueAddress();
    // This simulated limiter requires the password boat-42 before it releases its protected
    // records.
    QVERIFY(!sim.addLimiter(protectedAddress, {{"advertising", false}, {"password", "boat-42"}}).isEmpty());
    auto d = makeDevice(protectedAddress);
    LimiterSettingsWidget t;
    auto *l = t.findChild<QListWidget *>(QStringLiteral("lwSettingsCategories"));
    QList<Qt::ItemFlags> whileAsking;
    bool asked = false;
    // Held in a std::function so that the lambda can reschedule itself by name. It polls every 50
    // ms until the authorization dialog is the active modal window, then records every row's
    // flags, enters the password and accepts.
    std::function<void()> answer = [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("AuthorizationDialog")) {
            QTimer::singleShot(50, answer);
            return;
        }
        asked = true;
        for (int row = 0; row < l->count(); ++row)
            whileAsking << l->item(row)->flags();
        dialog->findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(QStringLiteral("boat-42"));
        dialog->accept();
    };
    // Armed before setDevice, because the dialog opens modally during connection and the timer has
    // to fire inside its event loop.
    QTimer::singleShot(50, answer);
    QSignalSpy logger(d.get(), &LimiterDevice::loggerServiceDiscovered);
    QSignalSpy table(d.get(), &LimiterDevice::timingTableUpdated);
    t.setDevice(d);
    QVERIFY(fullyConnected(protectedAddress, d.get(), logger, table));
    QVERIFY(asked);
    // Only the device information had arrived while the password was asked for.
    QCOMPARE(whileAsking.size(), 20);
    // While the password was being asked for, the rows matched the no-device state: default for 0
    // and 2, disabled for all others.
    for (int row = 0; row < 20; ++row)
        QCOMPARE(whileAsking.at(row), (row == 0 || row == 2) ? defaultFlags : disabledFlags);
    // After authorization the rows are enabled, and a single controller served the whole exchange.
    for (int row = 0; row < 20; ++row)
        QCOMPARE(l->item(row)->flags(), (row == 0 || row == 2) ? defaultFlags : enabledFlags);
    QCOMPARE(d->findChildren<QLowEnergyController *>().size(), 1);
    // Disconnects before the local device and tab go out of scope.
    d->disconnectFromDevice();
}

void tst_DeviceTabs::fsrTab()
{
    const QString fsrAddress = SimControl::uniqueAddress();
    QVERIFY(!sim.addFsrLogger(fsrAddress, {{"advertising", false}}).isEmpty());
    auto d = makeDevice(fsrAddress, QStringLiteral("VyrFSR-test"));
    QSignalSpy logger(d.get(), &LimiterDevice::loggerServiceDiscovered);
    QSignalSpy common(d.get(), &LimiterDevice::commonSettingsUpdated);
    QSignalSpy user(d.get(), &LimiterDevice::userLimitSettingsUpdated);
    QSignalSpy status(d.get(), &LimiterDevice::statusChanged);
    // A device given to the constructor is set at once.
    FsrLoggerSettingsWidget t(nullptr, d);
    QCOMPARE(t.device(), d);
    // The controller exists immediately after construction; no separate setDevice call is needed.
    QCOMPARE(d->findChildren<QLowEnergyController *>().size(), 1);
    auto *l = t.findChild<QListWidget *>(QStringLiteral("lwSettingsCategories"));
    // The FSR logger is ready once its logger service, its common record and at least eight
    // user-set updates have all arrived.
    QTRY_VERIFY_WITH_TIMEOUT(logger.count() > 0 && common.count() > 0 && user.count() >= 8, setUpTimeoutMs);
    QCOMPARE(status.count(), 2);
    QCOMPARE(d->findChildren<QLowEnergyController *>().size(), 1);
    const QStringList texts = {"Telemetry View", "Logger", "Terminal", "Common & Logger settings", "Firmware update"};
    for (int row = 0; row < 5; ++row) {
        QCOMPARE(l->item(row)->text(), texts.at(row));
        QVERIFY(!l->item(row)->isHidden());
        QCOMPARE(l->item(row)->flags(), (row == 0 || row == 2) ? defaultFlags : enabledFlags);
    }
    auto *selector = t.findChild<QComboBox *>(QStringLiteral("cbLimiterSettSet"));
    QVERIFY(selector);
    const s_LimitSettBle u0 = d->userLimitSettings(0);
    // Selector index 6 is the first user set, as it is on the limiter tab.
    QCOMPARE(selector->itemText(6), QString::fromUtf8(u0.name, qstrnlen(u0.name, 32)));

    // Save and reset act on the common page only, and say nothing elsewhere.
    for (int row : {0, 1, 2, 4}) {
        l->setCurrentRow(row);
        QVERIFY(sim.clearGattLog(fsrAddress));
        const int mark = messageMark();
        t.saveSettings();
        t.resetSettings();
        QTest::qWait(200); // a write would reach the device within this time
        QCOMPARE(sim.gattEvents(fsrAddress, "write").size(), 0);
        for (const QString &m : messagesSince(mark))
            QVERIFY2(!m.contains(QLatin1String("Unknown settings page")), qPrintable(m));
    }
    l->setCurrentRow(3);
    // The record is taken before the save, which must send the device's common record unchanged.
    const QByteArray record = RecordStore::toBytes(d->commonSettings());
    QTRY_VERIFY_WITH_TIMEOUT(t.findChild<QPushButton *>(QStringLiteral("pbSaveSettings"))->isEnabled(), setUpTimeoutMs);
    QVERIFY(sim.clearGattLog(fsrAddress));
    QTest::mouseClick(t.findChild<QPushButton *>(QStringLiteral("pbSaveSettings")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(fsrAddress, "write").size(), 1, 5000);
    QCOMPARE(sim.gattEvents(fsrAddress, "write").at(0).uuid, settingsUuid(VendorUuid::BLE_UUID_COMMUSERSETT_UUID));
    QCOMPARE(sim.gattEvents(fsrAddress, "write").at(0).value.toHex(' '), record.toHex(' '));
    QVERIFY(sim.clearGattLog(fsrAddress));
    // On the common page, reset writes the flags record with resetCommon set to 1.
    QTest::mouseClick(t.findChild<QPushButton *>(QStringLiteral("pbLoadDefaults")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(fsrAddress, "write").size(), 1, 5000);
    QCOMPARE(sim.gattEvents(fsrAddress, "write").at(0).uuid, flagsUuid());
    QCOMPARE(sim.gattEvents(fsrAddress, "write").at(0).value, flags(offsetof(s_FlagsWrBle, resetCommon), 1));

    // The log page's requests reach the device and its answers come back.
    auto *logPage = t.findChild<LoggerWidget *>(QStringLiteral("pLogger"));
    QVERIFY(logPage);
    QCOMPARE(logPage->fileDeviceName, QStringLiteral("VyrFSR-test"));
    // Reading the log number makes one write to the log read-request characteristic, and the
    // device's answer arrives through logSessionNumberReceived.
    QSignalSpy sessions(d.get(), &LimiterDevice::logSessionNumberReceived);
    QVERIFY(sim.clearGattLog(fsrAddress));
    QVERIFY(QMetaObject::invokeMethod(logPage, "readLogNumber"));
    QTRY_COMPARE_WITH_TIMEOUT(sessions.count(), 1, 5000);
    QCOMPARE(sim.gattEvents(fsrAddress, "write").size(), 1);
    QCOMPARE(sim.gattEvents(fsrAddress, "write").at(0).uuid,
             SimControl::uuidText(VendorUuid::logCharacteristic(VendorUuid::LogReadRequestAlias)));

    // The firmware page's bootloader request reaches the device.
    auto *firmware = t.findChild<FirmwareUpdateWidget *>(QStringLiteral("pFirmwareUpdate"));
    QVERIFY(firmware);
    QVERIFY(sim.clearGattLog(fsrAddress));
    // The bootloader request is one write of the single byte 0x01 to the buttonless DFU
    // characteristic.
    QVERIFY(QMetaObject::invokeMethod(firmware, "enterDFUMode"));
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(fsrAddress, "write").size(), 1, 5000);
    QCOMPARE(sim.gattEvents(fsrAddress, "write").at(0).uuid, SimControl::uuidText(VendorUuid::buttonlessDfuCharacteristic()));
    QCOMPARE(sim.gattEvents(fsrAddress, "write").at(0).value, QByteArray(1, '\x01'));
    d->disconnectFromDevice();

    // With the link gone, the log page learns that its request could not be sent.
    QTRY_VERIFY_WITH_TIMEOUT(d->findChildren<QLowEnergyController *>().isEmpty(), 5000);
    QVERIFY(QMetaObject::invokeMethod(logPage, "readLogNumber"));
    // The result label is already set when invokeMethod returns.
    QCOMPARE(logPage->findChild<QLabel *>(QStringLiteral("lblReadResult"))->text(),
             QStringLiteral("The device could not be asked: it is not connected."));
}

void tst_DeviceTabs::cleanupTestCase()
{
    // The device is disconnected before the tab is deleted. After deletion, a count of 1 shows
    // that the tab and its pages released every share they held.
    if (device)
        device->disconnectFromDevice();
    delete tab;
    if (device)
        QCOMPARE(device.use_count(), 1);
}

QTEST_MAIN(tst_DeviceTabs)
#include "tst_devicetabs.moc"
