// The limiter and FSR telemetry pages on simulated devices: the page starts the
// connection, shows the link state, fills its labels from one telemetry record and
// asks for the access password.

#include "device/recordstore.h"
#include "device/vendoruuid.h"
#include "pages/fsrloggertelemetrywidget.h"
#include "pages/limitertelemetrywidget.h"
#include "tests/support/device/advertisementsupport.h"
#include "tests/support/sim/simcontrol.h"

#include <QApplication>
#include <QBluetoothAddress>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>

namespace {

// Upper bound for the waits that cover a whole connection and service discovery, which take the
// longest in these tests.
constexpr int setUpTimeoutMs = 15000;

QString uuidText(const QBluetoothUuid &uuid)
{
    return SimControl::uuidText(uuid);
}

// Builds a device record for a Bluetooth Low Energy peripheral at the given address. Nothing
// connects here; the link starts only when a page gets the device through setDevice.
LimiterDevicePtr makeDevice(const QString &address)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("VyrLimiter-test"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return std::make_shared<LimiterDevice>(info);
}

// Copies the record byte for byte. deliver compares these bytes, so two records count as equal
// only if every byte matches.
QByteArray telemetryBytes(const s_TelemetryBle &t)
{
    return QByteArray(reinterpret_cast<const char *>(&t), sizeof t);
}

// Returns a placeholder that names the missing label, so a QCOMPARE on a wrong object name fails
// with a readable message instead of dereferencing null.
QString labelText(QWidget *page, const char *name)
{
    auto *label = page->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

// A record every label of the limiter page can be told apart in.
s_TelemetryBle sampleRecord()
{
    // Value-initialisation zeroes every field, including the four state flags, so a page shows
    // "Ready" for this record unless a test sets a flag.
    s_TelemetryBle t{};
    // 3723456 ms is 1 h (3600000) + 2 min (120000) + 3 s (3000) + 456 ms, which the pages show as
    // 01:02:03.
    t.raceTime = 3723456;
    t.voltage = 15.25f;
    t.current = 42.5f;
    t.averageCurrent = 40.125f;
    t.capacity = 1234.5f;
    // 7200 J divided by 3600 gives 2 Wh, shown as "2.000" on the limiter page.
    t.energy = 7200.0f;
    t.temperature = 31.24f;
    t.relativeEnergy = 55.5f;
    t.rpm = 23456;
    t.power = 640.5f;
    t.powerAvg = 600.25f;
    t.speed = 56.76f;
    t.powerToSpeed = 0.123456789f;
    t.satellites = 7.6f;
    t.kv = 1150.4f;
    t.throttle = 0.875f;
    t.timing = 12.5f;
    t.sessionNumber = 17;
    t.reserved0 = 0.5f;
    t.reserved1 = 1.5f;
    t.reserved2 = 2.5f;
    t.reserved3 = 3.5f;
    t.reserved4 = 4.5f;
    t.reserved5 = 5.5f;
    t.reserved6 = 6.5f;
    return t;
}

// Closes the next password dialog with the given text, or rejects it; note gets what the
// dialog said about the password sent before (empty: nothing).
void answerPasswordDialog(const QString &password, bool accept, bool *seen, QString *note = nullptr)
{
    // Polls every 50 ms by scheduling a fresh call until the active modal widget is the dialog
    // named AuthorizationDialog. The pointers are captured by value, so the bools and strings they
    // point to must outlive the wait.
    QTimer::singleShot(50, [=] {
        QWidget *w = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QDialog *>(w);
        if (!dialog || dialog->objectName() != QLatin1String("AuthorizationDialog")) {
            answerPasswordDialog(password, accept, seen, note); // not up yet
            return;
        }
        *seen = true;
        // The note is read before the dialog is answered, so it holds what the dialog showed on
        // opening. A label that exists but is hidden gives an empty string.
        if (note) {
            auto *refused = dialog->findChild<QLabel *>(QStringLiteral("lblRefused"));
            *note = refused && refused->isVisible() ? refused->text() : QString();
        }
        // Rejecting returns before the password field is touched, so nothing is typed in.
        if (!accept) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(password);
        dialog->accept();
    });
}

} // namespace

// Test slots run in declaration order. setDeviceConnectsAndShowsStatus fills the shared limiter
// fields, the tests up to languageChangeResetsValues reuse that one link and page, and that test
// deletes the page.
class tst_TelemetryPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formStartsEmpty();
    void setDeviceConnectsAndShowsStatus();
    void statusTexts_data();
    void statusTexts();
    void connectionErrorShowsCodeAndText();
    void limiterValues_data();
    void limiterValues();
    void stateText_data();
    void stateText();
    void energyLimitFollowsNotifications();
    void languageChangeResetsValues();
    void fsrValues();
    void passwordPromptCompletesSetUp();
    void rejectedPromptSendsNothing();
    void pageClosedWhileAsking();
    void cancelledPromptCanBeAskedAgain();
    void passwordLostWithItsLinkIsNotCalledRefused();

private:
    // Notifies a record and waits until the device holds it; the device's own
    // once-a-second telemetry may overtake a notification, so it is sent again then.
    bool deliver(const QString &address, LimiterDevice *device, const s_TelemetryBle &t);

    // Drives the simulated Bluetooth stack: adds devices, edits their records, sends notifications
    // and reports GATT writes.
    SimControl sim;
    // Address of the limiter that every test from setDeviceConnectsAndShowsStatus to
    // languageChangeResetsValues talks to.
    QString limiterAddress;
    // Shared with limiterPage while the page exists. The test checks that the use count falls back
    // to 1 once the page is gone.
    LimiterDevicePtr limiter;
    // Owned by the test and deleted directly in languageChangeResetsValues. The limiter tests
    // check it for null before use.
    LimiterTelemetryWidget *limiterPage = nullptr;
};

void tst_TelemetryPage::initTestCase()
{
    // If the simulator is missing, initTestCase fails and Qt Test runs none of the other slots.
    registerDeviceMetaTypes();
    QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
}

bool tst_TelemetryPage::deliver(const QString &address, LimiterDevice *device, const s_TelemetryBle &t)
{
    const QByteArray bytes = telemetryBytes(t);
    // At most five sends with a 2 s wait each, about 10 s in all. A record the device sends on its
    // own fails the byte comparison, so the loop sends again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Gives up at once if the simulator refuses the notification; resending would not help.
        if (!sim.notify(address, uuidText(VendorUuid::telemetryCharacteristic()), bytes))
            return false;
        // Compares the whole record, not one field, so a periodic record that happens to share the
        // tested field is not taken as the delivered one.
        if (QTest::qWaitFor([&] { return telemetryBytes(device->telemetry()) == bytes; }, 2000))
            return true;
    }
    return false;
}

void tst_TelemetryPage::formStartsEmpty()
{
    LimiterTelemetryWidget page;
    QCOMPARE(page.objectName(), QStringLiteral("LimiterTelemetryWidget"));
    // Checked because the page is expected to free itself when its window is closed.
    QVERIFY(page.testAttribute(Qt::WA_DeleteOnClose));
    const QList<QLabel *> labels = page.findChildren<QLabel *>();
    // 56 labels are 28 name labels plus 28 value labels; the loop below counts the value half.
    QCOMPARE(labels.size(), 56);
    int values = 0;
    for (QLabel *l : labels) {
        QCOMPARE(l->font().pointSize(), 12);
        // A label counts as a value label when its object name does not end in "Name". Every value
        // label must start as "...".
        if (!l->objectName().endsWith(QLatin1String("Name"))) {
            ++values;
            QCOMPARE(l->text(), QStringLiteral("..."));
        }
    }
    QCOMPARE(values, 28);
    QCOMPARE(labelText(&page, "lblVoltagaName"), QStringLiteral("Voltage (V):"));
    QCOMPARE(labelText(&page, "lblPowerAvgName"), QStringLiteral("Power avg"));

    FsrLoggerTelemetryWidget fsr;
    // The FSR page has 32 labels and no energy label, so it shows a subset of the limiter's
    // fields.
    QCOMPARE(fsr.findChildren<QLabel *>().size(), 32);
    QVERIFY(!fsr.findChild<QLabel *>(QStringLiteral("lblEnergy")));
    QCOMPARE(labelText(&fsr, "lblReserved0Name"), QStringLiteral("Reserved 0:"));
}

void tst_TelemetryPage::setDeviceConnectsAndShowsStatus()
{
    // Stored in the fixture so the later limiter tests reach the same simulated device.
    limiterAddress = SimControl::uniqueAddress();
    QVERIFY(!sim.addLimiter(limiterAddress, {{"advertising", false}}).isEmpty());
    // Telemetry once a second, so a test's own notifications stay on screen.
    QByteArray common = sim.record(limiterAddress, uuidText(VendorUuid::settingsCharacteristic(
                                                       VendorUuid::BLE_UUID_COMMUSERSETT_UUID)));
    // The record must be longer than 73 bytes for the write below to land inside it.
    QVERIFY(common.size() > 73);
    common[73] = 1;
    // The changed record is written before the device object exists, so it is already in place
    // when the first link opens.
    QVERIFY(sim.setRecord(limiterAddress,
                          uuidText(VendorUuid::settingsCharacteristic(VendorUuid::BLE_UUID_COMMUSERSETT_UUID)),
                          common));

    limiter = makeDevice(limiterAddress);
    limiterPage = new LimiterTelemetryWidget;
    QStringList shown;
    QLabel *connection = limiterPage->findChild<QLabel *>(QStringLiteral("lblConnection"));
    // The spy is created before setDevice so an early discovery is not missed.
    QSignalSpy logger(limiter.get(), &LimiterDevice::loggerServiceDiscovered);
    limiterPage->setDevice(limiter);
    // Connected after the page's own connection, so it sees what the page has shown.
    QObject watcher; // ends the connection with this function
    connect(limiter.get(), &LimiterDevice::statusChanged, &watcher, [&] { shown << connection->text(); });
    QTRY_COMPARE_WITH_TIMEOUT(logger.count(), 1, setUpTimeoutMs);
    // An exact list: the label must pass through just these two texts, in this order, before
    // discovery ends.
    QCOMPARE(shown, QStringList({"Connected. Reading data", "Services discovered"}));
    // The test's own pointer plus the page's copy make the two owners.
    QCOMPARE(limiter.use_count(), 2);
    // One controller: the page asks once.
    QCOMPARE(limiter->findChildren<QLowEnergyController *>().size(), 1);
}

void tst_TelemetryPage::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    // The integer is cast straight to LimiterConnectionStatus, so rows can also feed values
    // outside the named ones.
    QTest::newRow("disconnected") << 0 << "Disconnected";
    QTest::newRow("connected") << 2 << "Connected. Reading data";
    QTest::newRow("services") << 3 << "Services discovered";
    // For statuses without a text, the label keeps "before", which the test wrote into it.
    QTest::newRow("unknown keeps the text") << 4 << "before";
    QTest::newRow("negative keeps the text") << -1 << "before";
}

void tst_TelemetryPage::statusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    // A device without a link: the texts come from the status alone.
    auto device = makeDevice(SimControl::uniqueAddress());
    LimiterTelemetryWidget limiterPage;
    FsrLoggerTelemetryWidget fsrPage;
    for (QWidget *page : {static_cast<QWidget *>(&limiterPage), static_cast<QWidget *>(&fsrPage)})
        page->findChild<QLabel *>(QStringLiteral("lblConnection"))->setText(QStringLiteral("before"));
    limiterPage.onLimiterStatusChanged(LimiterConnectionStatus(status));
    fsrPage.onLimiterStatusChanged(LimiterConnectionStatus(status));
    QCOMPARE(labelText(&limiterPage, "lblConnection"), text);
    QCOMPARE(labelText(&fsrPage, "lblConnection"), text);
}

void tst_TelemetryPage::connectionErrorShowsCodeAndText()
{
    // An address the simulated BlueZ does not know: the controller fails.
    auto device = makeDevice(SimControl::uniqueAddress());
    FsrLoggerTelemetryWidget page;
    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    page.setDevice(device);
    // Waits for the first status change, which for an unknown address must be the error.
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 10000);
    QCOMPARE(device->status(), LimiterConnectionStatus::Error);
    // Expected form: "Cannot connect to device. Error code: N", a newline, then the controller's
    // error string.
    const QString expected = QStringLiteral("Cannot connect to device. Error code: ")
                             + QString::number(int(device->controllerError())) + QLatin1Char('\n')
                             + device->controllerErrorString();
    // Makes sure the expected text is not built from NoError, which would let a page that shows a
    // bogus code pass.
    QVERIFY(device->controllerError() != QLowEnergyController::NoError);
    QCOMPARE(labelText(&page, "lblConnection"), expected);
}

void tst_TelemetryPage::limiterValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    QTest::newRow("race time zero") << "raceTime" << 0.0 << "lblRaceTime" << "00:00:00";
    QTest::newRow("race time 01:02:03") << "raceTime" << 3723456.0 << "lblRaceTime" << "01:02:03";
    // 86399999 ms is 23:59:59.999. Milliseconds are dropped, not rounded.
    QTest::newRow("race time last second") << "raceTime" << 86399999.0 << "lblRaceTime" << "23:59:59";
    // Exactly one day and anything above it leave the race-time label empty, including 2^31+256
    // and the largest uint32.
    QTest::newRow("race time a day") << "raceTime" << 86400000.0 << "lblRaceTime" << "";
    QTest::newRow("race time top bit") << "raceTime" << 2147483904.0 << "lblRaceTime" << "";
    QTest::newRow("race time all ones") << "raceTime" << 4294967295.0 << "lblRaceTime" << "";
    QTest::newRow("energy joules to Wh") << "energy" << 7200.0 << "lblEnergy" << "2.000";
    // 1 J is about 0.000278 Wh, which rounds to "0.000" at three decimals.
    QTest::newRow("energy small") << "energy" << 1.0 << "lblEnergy" << "0.000";
    // Satellites and kv are floats shown rounded to the nearest whole number: 7.6 gives 8 and
    // 1150.4 gives 1150.
    QTest::newRow("satellites rounded") << "satellites" << 7.6 << "lblSatellites" << "8";
    QTest::newRow("kv rounded") << "kv" << 1150.4 << "lblKV" << "1150";
    QTest::newRow("rpm") << "rpm" << 23456.0 << "lblRPM" << "23456 rpm";
    // Six significant digits. A large value switches to exponent form, so 12345678 gives
    // 1.23457e+07.
    QTest::newRow("power to speed 6 digits") << "powerToSpeed" << 0.123456789 << "lblPowerToSpeed" << "0.123457";
    QTest::newRow("power to speed large") << "powerToSpeed" << 12345678.0 << "lblPowerToSpeed" << "1.23457e+07";
    QTest::newRow("voltage") << "voltage" << 15.25 << "lblVoltage" << "15.250";
    QTest::newRow("current negative") << "current" << -2.5 << "lblCurrent" << "-2.500";
    // Temperature and speed show one decimal, so 31.24 gives 31.2 and 56.76 gives 56.8.
    QTest::newRow("temperature 1 decimal") << "temperature" << 31.24 << "lblTemperature" << "31.2";
    QTest::newRow("speed 1 decimal") << "speed" << 56.76 << "lblSpeed" << "56.8";
    // 4000000000 fits the uint32 field (maximum 4294967295) and must show without a sign.
    QTest::newRow("session") << "sessionNumber" << 4000000000.0 << "lblSessionNumber" << "4000000000";
    QTest::newRow("relative energy") << "relativeEnergy" << 55.5 << "lblRelEnergy" << "55.500";
    QTest::newRow("average current") << "averageCurrent" << 40.125 << "lblAverageCurrent" << "40.125";
    QTest::newRow("capacity") << "capacity" << 1234.5 << "lblCapacity" << "1234.500";
    QTest::newRow("reserved 6") << "reserved6" << 6.5 << "lblReserved6" << "6.500";
    // The advertised reference, not a record field; this device advertises nothing.
    QTest::newRow("energy limit advertised") << "" << 0.0 << "lblEnergyLimit" << "0.0";
}

void tst_TelemetryPage::limiterValues()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QVERIFY(limiter && limiterPage);

    s_TelemetryBle t = sampleRecord();
    // Maps a row's field name to a setter on t. std::map::at throws for a name missing from the
    // map, so a mistyped row fails instead of silently testing the sample.
    const std::map<QString, std::function<void()>> set = {
        {"raceTime", [&] { t.raceTime = uint32_t(value); }},
        {"energy", [&] { t.energy = float(value); }},
        {"satellites", [&] { t.satellites = float(value); }},
        {"kv", [&] { t.kv = float(value); }},
        {"rpm", [&] { t.rpm = uint32_t(value); }},
        {"powerToSpeed", [&] { t.powerToSpeed = float(value); }},
        {"voltage", [&] { t.voltage = float(value); }},
        {"current", [&] { t.current = float(value); }},
        {"temperature", [&] { t.temperature = float(value); }},
        {"speed", [&] { t.speed = float(value); }},
        {"sessionNumber", [&] { t.sessionNumber = uint32_t(value); }},
        {"relativeEnergy", [&] { t.relativeEnergy = float(value); }},
        {"averageCurrent", [&] { t.averageCurrent = float(value); }},
        {"capacity", [&] { t.capacity = float(value); }},
        {"reserved6", [&] { t.reserved6 = float(value); }},
    };
    if (!field.isEmpty())
        set.at(field)();
    // Waits until the device holds exactly this record before the label is read.
    QVERIFY(deliver(limiterAddress, limiter.get(), t));
    QCOMPARE(labelText(limiterPage, label.toLatin1().constData()), text);
    // The rest of the page comes from the same record.
    QCOMPARE(labelText(limiterPage, "lblReserved3"), QStringLiteral("3.500"));
    QCOMPARE(labelText(limiterPage, "lblThrottle"), QStringLiteral("0.875"));
    QCOMPARE(labelText(limiterPage, "lblTiming"), QStringLiteral("12.500"));
    QCOMPARE(labelText(limiterPage, "lblPower"), QStringLiteral("640.500"));
    QCOMPARE(labelText(limiterPage, "lblPowerAvg"), QStringLiteral("600.250"));
    // Every row leaves the state flags at zero, so the status stays "Ready".
    QCOMPARE(labelText(limiterPage, "lblStatus"), QStringLiteral("Ready"));
    QCOMPARE(labelText(limiterPage, "lblConnection"), QStringLiteral("Services discovered"));
}

void tst_TelemetryPage::stateText_data()
{
    // The flags are given in the order race, rampdown, engaged, complete and are copied into the
    // record's fields below.
    QTest::addColumn<QByteArray>("flags"); // race, rampdown, engaged, complete
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QByteArray("\0\0\0\0", 4) << "Ready";
    QTest::newRow("race") << QByteArray("\1\0\0\0", 4) << "Race";
    // Any non-zero byte counts as set: 2 shows "Race" like 1 does.
    QTest::newRow("race as 2") << QByteArray("\2\0\0\0", 4) << "Race";
    // Priority runs from complete over engaged over rampdown over race; the highest set flag picks
    // the text.
    QTest::newRow("rampdown over race") << QByteArray("\1\1\0\0", 4) << "Rampdown";
    // 0xff in the engaged flag outranks the set rampdown flag.
    QTest::newRow("engaged over rampdown") << QByteArray("\0\1\xff\0", 4) << "Limiting engaged";
    QTest::newRow("complete over all") << QByteArray("\1\1\1\1", 4) << "Limiting complete";
    QTest::newRow("race and complete") << QByteArray("\1\0\0\1", 4) << "Limiting complete";
}

void tst_TelemetryPage::stateText()
{
    QFETCH(QByteArray, flags);
    QFETCH(QString, text);
    QVERIFY(limiter && limiterPage);
    s_TelemetryBle t = sampleRecord();
    t.race = uint8_t(flags[0]);
    t.rampdown = uint8_t(flags[1]);
    t.limitingEngaged = uint8_t(flags[2]);
    t.limitingComplete = uint8_t(flags[3]);
    QVERIFY(deliver(limiterAddress, limiter.get(), t));
    QCOMPARE(labelText(limiterPage, "lblStatus"), text);
}

void tst_TelemetryPage::energyLimitFollowsNotifications()
{
    QVERIFY(limiter && limiterPage);
    // Gives the device an advertised energy reference. The label shows it only once a telemetry
    // record arrives.
    AdvertisementSupport::advertise(*limiter, AdvertisementSupport::energyPacket(21.04f));
    s_TelemetryBle t = sampleRecord();
    // A changed session number makes these bytes differ from the record the device already holds.
    // Otherwise deliver could succeed without a new notification reaching the page.
    t.sessionNumber = 21;
    QVERIFY(deliver(limiterAddress, limiter.get(), t));
    // 21.04 is shown with one decimal, as 21.0.
    QCOMPARE(labelText(limiterPage, "lblEnergyLimit"), QStringLiteral("21.0"));
    // A new advertised reference shows with the next notification, not before.
    AdvertisementSupport::advertise(*limiter, AdvertisementSupport::energyPacket(180.0f));
    // Runs any pending events, so an update driven by the advertisement alone would show up before
    // the check.
    QCoreApplication::processEvents();
    QCOMPARE(labelText(limiterPage, "lblEnergyLimit"), QStringLiteral("21.0"));
    t.sessionNumber = 22;
    // Session 22 again makes the record differ from the last one, so the page is sure to receive a
    // fresh notification.
    QVERIFY(deliver(limiterAddress, limiter.get(), t));
    QCOMPARE(labelText(limiterPage, "lblEnergyLimit"), QStringLiteral("180.0"));
}

void tst_TelemetryPage::languageChangeResetsValues()
{
    QVERIFY(limiter && limiterPage);
    QVERIFY(deliver(limiterAddress, limiter.get(), sampleRecord()));
    QCOMPARE(labelText(limiterPage, "lblRaceTime"), QStringLiteral("01:02:03"));
    QEvent change(QEvent::LanguageChange);
    QCOMPARE(labelText(limiterPage, "lblConnection"), QStringLiteral("Services discovered"));
    // Sent synchronously, so the labels are already reset when the loop below reads them.
    QApplication::sendEvent(limiterPage, &change);
    // Every value label except the connection label must go back to "...". Name labels keep their
    // translated text.
    for (QLabel *l : limiterPage->findChildren<QLabel *>()) {
        if (!l->objectName().endsWith(QLatin1String("Name")) && l->objectName() != QLatin1String("lblConnection"))
            QCOMPARE(l->text(), QStringLiteral("..."));
    }
    // The link's state does not wait for the next change: it is known.
    QCOMPARE(labelText(limiterPage, "lblConnection"), QStringLiteral("Services discovered"));
    QCOMPARE(labelText(limiterPage, "lblCurrentName"), QStringLiteral("Current (A):"));

    // Next data fills the page again; tearing down the link shows in the status.
    s_TelemetryBle next = sampleRecord();
    // A new current value makes this record differ from the one just delivered, so deliver waits
    // for a real update.
    next.current = 42.75f;
    QVERIFY(deliver(limiterAddress, limiter.get(), next));
    QCOMPARE(labelText(limiterPage, "lblCurrent"), QStringLiteral("42.750"));
    QCOMPARE(labelText(limiterPage, "lblVoltage"), QStringLiteral("15.250"));
    limiter->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(labelText(limiterPage, "lblConnection"), QStringLiteral("Disconnected"), 5000);
    // Deleted directly; WA_DeleteOnClose only acts on close. The pointer is cleared so later
    // guards see null.
    delete limiterPage;
    limiterPage = nullptr;
    // The page's destructor released its copy of the device, leaving only the test's pointer.
    QCOMPARE(limiter.use_count(), 1);
}

void tst_TelemetryPage::fsrValues()
{
    const QString address = SimControl::uniqueAddress();
    // Simulates the FSR logger variant; the same LimiterDevice class talks to it.
    QVERIFY(!sim.addFsrLogger(address, {{"advertising", false}}).isEmpty());
    auto device = makeDevice(address);
    FsrLoggerTelemetryWidget page;
    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    page.setDevice(device);
    QTRY_COMPARE_WITH_TIMEOUT(logger.count(), 1, setUpTimeoutMs);
    QCOMPARE(labelText(&page, "lblConnection"), QStringLiteral("Services discovered"));

    s_TelemetryBle t = sampleRecord();
    // Any non-zero rampdown flag gives "Rampdown"; 3 checks that values other than 1 are accepted.
    t.rampdown = 3;
    QVERIFY(deliver(address, device.get(), t));
    const QList<QPair<const char *, QString>> expected = {
        {"lblRaceTime", "01:02:03"},  {"lblTemperature", "31.2"}, {"lblRPM", "23456 rpm"},
        {"lblSpeed", "56.8"},         {"lblSatellites", "8"},     {"lblThrottle", "0.875"},
        {"lblSessionNumber", "17"},   {"lblReserved0", "0.500"},  {"lblReserved1", "1.500"},
        {"lblReserved2", "2.500"},    {"lblReserved3", "3.500"},  {"lblReserved4", "4.500"},
        {"lblReserved5", "5.500"},    {"lblReserved6", "6.500"},  {"lblStatus", "Rampdown"},
    };
    for (const auto &[label, text] : expected)
        QCOMPARE(labelText(&page, label), text);
    device->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(labelText(&page, "lblConnection"), QStringLiteral("Disconnected"), 5000);
    // A language switch keeps the link's state on this page too.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&page, &change);
    QCOMPARE(labelText(&page, "lblConnection"), QStringLiteral("Disconnected"));
    // The language change clears the values while the connection text stays.
    QCOMPARE(labelText(&page, "lblRaceTime"), QStringLiteral("..."));
}

void tst_TelemetryPage::passwordPromptCompletesSetUp()
{
    // 15 characters, 18 bytes in UTF-8, because ł, Ü and ï take two bytes each. This checks that
    // the password is sent as UTF-8.
    const QString password = QStringLiteral("Hasło-Ünïcode-7");
    const QString address = SimControl::uniqueAddress();
    QVERIFY(!sim.addLimiter(address, {{"advertising", false}, {"password", password}}).isEmpty());
    auto device = makeDevice(address);
    LimiterTelemetryWidget page;
    QSignalSpy auth(device.get(), &LimiterDevice::authorizationRequired);
    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    QSignalSpy telemetry(device.get(), &LimiterDevice::telemetryUpdated);

    // A wrong password brings the dialog back; the right one completes the set-up.
    bool firstSeen = false;
    bool secondSeen = false;
    // The sentinel proves the dialog helper really wrote the note; an empty result then means no
    // refusal text was shown.
    QString firstNote = QStringLiteral("unset");
    QString secondNote;
    answerPasswordDialog(QStringLiteral("not it"), true, &firstSeen, &firstNote);
    // This lambda is connected after the spy, so the count already includes the current emission.
    // A count of 2 marks the second prompt, which follows the wrong password.
    connect(device.get(), &LimiterDevice::authorizationRequired, this, [&] {
        if (auth.count() == 2)
            answerPasswordDialog(password, true, &secondSeen, &secondNote);
    });
    page.setDevice(device);
    QTRY_COMPARE_WITH_TIMEOUT(logger.count(), 1, setUpTimeoutMs);
    QVERIFY(firstSeen);
    QVERIFY(secondSeen);
    QCOMPARE(firstNote, QString());
    QCOMPARE(secondNote, QStringLiteral("The password was not accepted."));
    QCOMPARE(auth.count(), 2);
    // The device reports authorized as 1 once the right password is accepted.
    QCOMPARE(device->deviceInformation().authorized, uint8_t(1));
    QTRY_VERIFY_WITH_TIMEOUT(telemetry.count() > 0, 5000);
    QVERIFY(labelText(&page, "lblRaceTime") != QLatin1String("..."));

    // All written values in order, so any extra write, such as a repeated password, would show up.
    const QList<QByteArray> sent = sim.gattValues(address, "write");
    QByteArray wrong("not it");
    // Each password goes out zero-padded to 32 bytes: "not it" is 6 bytes plus 26 zeros, and the
    // right one is 18 bytes plus 14 zeros.
    wrong.append(QByteArray(32 - wrong.size(), '\0'));
    QByteArray right = password.toUtf8();
    right.append(QByteArray(32 - right.size(), '\0'));
    QCOMPARE(sent, QList<QByteArray>({wrong, right}));
    device->disconnectFromDevice();
}

void tst_TelemetryPage::rejectedPromptSendsNothing()
{
    const QString address = SimControl::uniqueAddress();
    QVERIFY(!sim.addLimiter(address, {{"advertising", false}, {"password", "secret"}}).isEmpty());
    auto device = makeDevice(address);
    LimiterTelemetryWidget page;
    QSignalSpy auth(device.get(), &LimiterDevice::authorizationRequired);
    bool seen = false;
    // Cancels the dialog with an empty field.
    answerPasswordDialog(QString(), false, &seen);
    page.setDevice(device);
    QTRY_VERIFY_WITH_TIMEOUT(seen, setUpTimeoutMs);
    // No event signals that nothing happened, so the test waits a fixed time before checking.
    QTest::qWait(500); // a password or a second prompt would come within this time
    QCOMPARE(auth.count(), 1);
    // Cancelling keeps the link; the status stays at "Services discovered".
    QCOMPARE(labelText(&page, "lblConnection"), QStringLiteral("Services discovered"));
    const QStringList written = sim.gattUuids(address, "write");
    QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
    // No record has been shown, so cancelling did not unlock telemetry.
    QCOMPARE(labelText(&page, "lblRaceTime"), QStringLiteral("..."));
    device->disconnectFromDevice();
}

void tst_TelemetryPage::pageClosedWhileAsking()
{
    const QString address = SimControl::uniqueAddress();
    QVERIFY(!sim.addLimiter(address, {{"advertising", false}, {"password", "secret"}}).isEmpty());
    auto device = makeDevice(address);
    // The QPointer becomes null when deleteLater finally destroys the page, which the wait below
    // relies on.
    QPointer<LimiterTelemetryWidget> page = new LimiterTelemetryWidget;
    QSignalSpy auth(device.get(), &LimiterDevice::authorizationRequired);
    // While the dialog is up the tab is closed and schedules its pages for deletion;
    // then the user confirms the password.
    bool answered = false;
    // Reschedules itself through the reference to step until a modal dialog is active. step lives
    // until the function returns, which happens only after answered is set.
    std::function<void()> step = [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(50, step);
            return;
        }
        page->deleteLater();
        // The dialog pointer is captured by value; the password is confirmed 100 ms after the page
        // was scheduled for deletion.
        QTimer::singleShot(100, [&, dialog] {
            dialog->findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(QStringLiteral("secret"));
            dialog->accept();
            answered = true;
        });
    };
    QTimer::singleShot(50, step);
    page->setDevice(device);
    QTRY_VERIFY_WITH_TIMEOUT(answered, setUpTimeoutMs);
    // Confirms the page is really gone before the writes are checked.
    QTRY_VERIFY(page.isNull());
    QTest::qWait(500); // a password would reach the device within this time
    // The closed page sends nothing for the device.
    const QStringList written = sim.gattUuids(address, "write");
    QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
    QCOMPARE(auth.count(), 1);
    device->disconnectFromDevice();
}

// Cancelling the password dialog leaves a button beside the connection text that brings
// it back; with the right password the set-up completes and the button goes.
void tst_TelemetryPage::cancelledPromptCanBeAskedAgain()
{
    const QString address = SimControl::uniqueAddress();
    QVERIFY(!sim.addLimiter(address, {{"advertising", false}, {"password", "secret"}}).isEmpty());
    auto device = makeDevice(address);
    LimiterTelemetryWidget page;
    // Shown, because isVisible is false for every child of a hidden widget and the button checks
    // below need a visible page.
    page.show();
    auto *again = page.findChild<QPushButton *>(QStringLiteral("pbEnterPassword"));
    QVERIFY(again);
    // The button stays hidden until the user cancels a prompt.
    QVERIFY(!again->isVisible());
    QSignalSpy auth(device.get(), &LimiterDevice::authorizationRequired);
    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    bool cancelled = false;
    answerPasswordDialog(QString(), false, &cancelled);
    page.setDevice(device);
    QTRY_VERIFY_WITH_TIMEOUT(cancelled, setUpTimeoutMs);
    QTRY_VERIFY(again->isVisible());
    QCOMPARE(auth.count(), 1);

    // Asked again and cancelled again: still there.
    cancelled = false;
    answerPasswordDialog(QString(), false, &cancelled);
    // The click is queued so it runs from the event loop; the test gets to its wait while the
    // dialog opens.
    QTimer::singleShot(0, again, &QPushButton::click);
    QTRY_VERIFY_WITH_TIMEOUT(cancelled, 5000);
    QTRY_VERIFY(again->isVisible());

    bool answered = false;
    answerPasswordDialog(QStringLiteral("secret"), true, &answered);
    QTimer::singleShot(0, again, &QPushButton::click);
    QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(logger.count(), 1, setUpTimeoutMs);
    QCOMPARE(device->deviceInformation().authorized, uint8_t(1));
    QVERIFY(!again->isVisible());
    // The page reopens the dialog itself, so the device emits authorizationRequired only once.
    QCOMPARE(auth.count(), 1); // the device never had to ask again
    device->disconnectFromDevice();
}

// A password sent on a link that dropped before the device answered: the new link asks
// again without saying that the password was refused.
void tst_TelemetryPage::passwordLostWithItsLinkIsNotCalledRefused()
{
    const QString address = SimControl::uniqueAddress();
    QVERIFY(!sim.addLimiter(address, {{"advertising", false}, {"password", "secret"}}).isEmpty());
    // UUID text of the characteristic the password is written to.
    const QString authorization = uuidText(VendorUuid::settingsCharacteristic(VendorUuid::BLE_UUID_AUTHORISATION_REQ_UUID));
    // The simulator holds writes to that characteristic, so the first password gets no answer
    // while the link is up.
    QVERIFY(sim.setHeldWrites(address, {authorization}, 0));
    auto device = makeDevice(address);
    LimiterTelemetryWidget page;
    QSignalSpy auth(device.get(), &LimiterDevice::authorizationRequired);
    bool first = false;
    answerPasswordDialog(QStringLiteral("secret"), true, &first);
    page.setDevice(device);
    QTRY_VERIFY_WITH_TIMEOUT(first, setUpTimeoutMs);
    // Confirms the password write reached the simulator before the link is dropped.
    QVERIFY(sim.waitForGattEvents(address, "write", 1, 5000, authorization));

    bool second = false;
    QString note = QStringLiteral("unset");
    // The second dialog is only inspected and then cancelled; the sentinel in note shows whether a
    // refusal text was read.
    answerPasswordDialog(QString(), false, &second, &note);
    // Clears the held list before the link drops.
    QVERIFY(sim.setHeldWrites(address, {}, 0));
    QVERIFY(sim.dropLink(address));
    QTRY_VERIFY_WITH_TIMEOUT(second, setUpTimeoutMs);
    QCOMPARE(auth.count(), 2);
    // Empty: the prompt on the new link did not show the refused text.
    QCOMPARE(note, QString());
    device->disconnectFromDevice();
}

QTEST_MAIN(tst_TelemetryPage)
#include "tst_telemetrypage.moc"
