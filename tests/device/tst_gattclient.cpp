// LimiterDevice as the GATT client of a simulated limiter, through the real Qt
// Bluetooth stack on the private bus. Every test adds a device of its own.

#include "device/authorizationdialog.h"
#include "device/limiterdevice.h"
#include "device/recordstore.h"
#include "device/vendoruuid.h"
#include "logs/logsession.h"
#include "tests/support/sim/simcontrol.h"

#include <QApplication>
#include <QBluetoothAddress>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <functional>

namespace {

// Time for one whole connect: the link, service discovery, the one-second pause and every settings
// read.
constexpr int setUpTimeoutMs = 15000;

// Every message of the process, for checks on what reaches the log.
QStringList capturedMessages;
// Guards capturedMessages, since the handler may be called from any thread that logs.
QMutex capturedMutex;
// The handler in place before captureMessage; every message still goes on to it, debug messages
// only when asked for.
QtMessageHandler previousHandler = nullptr;

// Records every message, then forwards it to the previous handler; debug messages are forwarded
// only when VYR_TEST_VERBOSE is set, so a normal run prints little while the checks still see
// everything.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&capturedMutex);
        capturedMessages.append(message);
    }
    // Static, so the environment is read only on the first message.
    static const bool verbose = qEnvironmentVariableIsSet("VYR_TEST_VERBOSE");
    if ((type != QtDebugMsg || verbose) && previousHandler)
        previousHandler(type, context, message);
}

// Copies the messages from index start on, so a check sees only what followed its own mark.
QStringList messagesSince(int start)
{
    QMutexLocker lock(&capturedMutex);
    return capturedMessages.mid(start);
}

// Index the next message will get; a test takes it before acting and hands it to messagesSince or
// anyMessageContains.
int messageMark()
{
    QMutexLocker lock(&capturedMutex);
    return int(capturedMessages.size());
}

// A substring search, for messages that carry more than the searched name.
bool anyMessageContains(int start, const QString &text)
{
    for (const QString &m : messagesSince(start)) {
        if (m.contains(text))
            return true;
    }
    return false;
}

QString uuidText(const QBluetoothUuid &uuid)
{
    return SimControl::uuidText(uuid);
}

QString settingsUuid(uint16_t alias)
{
    return uuidText(VendorUuid::settingsCharacteristic(alias));
}

QString logUuid(uint16_t alias)
{
    return uuidText(VendorUuid::logCharacteristic(alias));
}

// Zero-fills up to size: "wrong one" is 9 bytes, so 23 zero bytes follow to make 32.
QByteArray padded(const QByteArray &bytes, int size)
{
    QByteArray out = bytes;
    out.append(QByteArray(size - bytes.size(), '\0'));
    return out;
}

// Bitwise CRC-32 as zlib computes it: reflected polynomial 0xEDB88320, all-ones start and a final
// inversion; it checks the crc32 the device reports at the end of a streamed log.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only then, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Names of the settings signals in the order they arrived.
class SignalOrder : public QObject
{
public:
    // Each settings signal appends a short name, the indexed ones with their index, e.g. user3 or
    // def5, so a whole set-up compares as one list against fullSetUpOrder.
    explicit SignalOrder(LimiterDevice *d)
    {
        connect(d, &LimiterDevice::deviceInformationUpdated, this, [this] { names << "info"; });
        connect(d, &LimiterDevice::commonSettingsUpdated, this, [this] { names << "common"; });
        connect(d, &LimiterDevice::userLimitSettingsUpdated, this,
                [this](int i) { names << QStringLiteral("user%1").arg(i); });
        connect(d, &LimiterDevice::defaultLimitSettingsUpdated, this,
                [this](int i) { names << QStringLiteral("def%1").arg(i); });
        connect(d, &LimiterDevice::motorSettingsUpdated, this, [this] { names << "motor"; });
        connect(d, &LimiterDevice::motorDriveSettingsUpdated, this, [this] { names << "drive"; });
        connect(d, &LimiterDevice::timingTableUpdated, this, [this] { names << "table"; });
        connect(d, &LimiterDevice::loggerServiceDiscovered, this, [this] { names << "logger"; });
        connect(d, &LimiterDevice::authorizationRequired, this, [this] { names << "auth"; });
    }
    QStringList names;
};

// One full set-up: device information, common settings, the 8 user sets, the 6 predefined sets,
// motor, motor drive and the timing table. "logger" and "auth" are left out; tests remove "logger"
// before comparing.
const QStringList fullSetUpOrder = {
    "info", "common", "user0", "user1", "user2", "user3", "user4", "user5", "user6", "user7",
    "def0", "def1",   "def2",  "def3",  "def4",  "def5",  "motor", "drive", "table",
};

} // namespace

// Each test drives a simulated device through SimControl and checks both sides: LimiterDevice's
// signals and stored records, and the simulator's own log of reads, writes and subscriptions.
class tst_GattClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setUpInOrder();
    void protectedDeviceAsksUntilTheRightPassword();
    void passwordNeverLogged();
    void tooLongPasswordIsRefused();
    void writesByteForByte_data();
    void writesByteForByte();
    void writesAreStoredAndCommandsAct();
    void terminalAndLogService();
    void notificationsAreBounded_data();
    void notificationsAreBounded();
    void dfuEntry();
    void rejectedWriteIsReadBack();
    void lostLinkReconnects();
    void requestedDisconnectThenConnectAgain();
    void connectTwiceUsesOneController();
    void missingParts_data();
    void missingParts();
    void withoutLinkNothingIsWritten();
    void fsrLoggerSetUp();
    void controllerErrorThenConnect();
    void storedRaceIsALogStream();
    void setUpAgainOnTheSameLink();
    void disconnectBeforeTheSecondIsOver();
    void unansweredWritesHoldTheLinkForTheGraceOnly();
    void connectingAgainDuringTheGraceKeepsTheLink();

private:
    LimiterDevicePtr addDevice(QString *address, const QVariantMap &values = {});
    bool connectFully(const LimiterDevicePtr &device);
    LimiterDevicePtr connectedDevice(QString *address);
    // Connected, its writes never answered (only a dropped link ends them), and a save of
    // the common settings (userName) and limit set 6 under way: the first write sent.
    LimiterDevicePtr deviceWithUnansweredSave(QString *address, const char *userName);

    // The simulator's control channel, shared by all tests; every test adds a device of its own
    // under a fresh address.
    SimControl sim;
    // One connected device shared by the write table.
    LimiterDevicePtr writeDevice;
    // Empty until the first row of a table connects writeDevice.
    QString writeAddress;
};

// The capture handler goes in before any test, so every message of the run is recorded and marks
// are plain indices.
void tst_GattClient::initTestCase()
{
    registerDeviceMetaTypes();
    previousHandler = qInstallMessageHandler(captureMessage);
    QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
}

// Adds a limiter that does not advertise and builds a LimiterDevice from a hand-made info, so
// connecting does not wait for discovery; an empty pointer when the simulator refuses the device.
LimiterDevicePtr tst_GattClient::addDevice(QString *address, const QVariantMap &values)
{
    *address = SimControl::uniqueAddress();
    QVariantMap v = values;
    v.insert(QStringLiteral("advertising"), false);
    if (sim.addLimiter(*address, v).isEmpty())
        return {};
    QBluetoothDeviceInfo info(QBluetoothAddress(*address), QStringLiteral("VyrLimiter-test"), 0);
    // Marked as a Low Energy device, so the connect goes through a Low Energy controller.
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return std::make_shared<LimiterDevice>(info);
}

// Ready once both the log service and the timing table, the last settings record, are announced;
// the spies exist before the connect so neither signal can be missed.
bool tst_GattClient::connectFully(const LimiterDevicePtr &device)
{
    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    QSignalSpy table(device.get(), &LimiterDevice::timingTableUpdated);
    device->connectToDevice();
    if (!QTest::qWaitFor([&] { return logger.count() > 0 && table.count() > 0; }, setUpTimeoutMs))
        return false;
    // Up to the last subscription: a test that drops the link must not cut the set-up short.
    return sim.waitForSubscriptions(device->address(), SimControl::LimiterSubscriptions, setUpTimeoutMs);
}

// Empty when either adding the device or the full connect fails, so the caller needs one QVERIFY.
LimiterDevicePtr tst_GattClient::connectedDevice(QString *address)
{
    LimiterDevicePtr device = addDevice(address);
    if (!device || !connectFully(device))
        return {};
    return device;
}

// One clean connect, checked for what happens and what does not: two statuses, each record once in
// order, the services in order, the right subscriptions, no writes, and stored copies equal to the
// device's records.
void tst_GattClient::setUpInOrder()
{
    QString address;
    LimiterDevicePtr device = addDevice(&address);
    QVERIFY(device);
    SignalOrder order(device.get());
    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    QSignalSpy telemetry(device.get(), &LimiterDevice::telemetryUpdated);
    QElapsedTimer clock;
    QList<qint64> statusTimes;
    // Timestamps each status change to measure the pause between Connected and ServicesDiscovered.
    connect(device.get(), &LimiterDevice::statusChanged, this, [&] { statusTimes << clock.elapsed(); });
    clock.start();
    QVERIFY(connectFully(device));
    // Two telemetry updates show notifications flow once the set-up ends.
    QTRY_VERIFY_WITH_TIMEOUT(telemetry.count() >= 2, 5000);
    QTest::qWait(300); // anything late or doubled would show now

    // Connected, then ServicesDiscovered one second after the discovery finished.
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(0).at(0).value<LimiterConnectionStatus>(), LimiterConnectionStatus::Connected);
    QCOMPARE(status.at(1).at(0).value<LimiterConnectionStatus>(), LimiterConnectionStatus::ServicesDiscovered);
    // 990 rather than 1000 allows for a timer firing slightly early.
    QVERIFY2(statusTimes.at(1) - statusTimes.at(0) >= 990, qPrintable(QString::number(statusTimes.at(1) - statusTimes.at(0))));
    QCOMPARE(device->status(), LimiterConnectionStatus::ServicesDiscovered);

    // Every settings record once, in the order of the set-up, and the log service once.
    QStringList settings = order.names;
    settings.removeAll(QStringLiteral("logger"));
    // Exact order, so a record read twice or skipped fails here.
    QCOMPARE(settings, fullSetUpOrder);
    QCOMPARE(order.names.count(QStringLiteral("logger")), 1);

    // Service objects in the order they were created.
    QList<QBluetoothUuid> created;
    // FindDirectChildrenOnly keeps to the service objects LimiterDevice itself created, whose
    // order as children is their creation order.
    for (QLowEnergyService *s : device->findChildren<QLowEnergyService *>(Qt::FindDirectChildrenOnly))
        created << s->serviceUuid();
    const QList<QBluetoothUuid> expected = {VendorUuid::settingsService(), VendorUuid::telemetryService(),
                                            VendorUuid::terminalService(), VendorUuid::dfuService(),
                                            VendorUuid::logService()};
    QCOMPARE(created, expected);
    // The whole set-up runs on one controller.
    QCOMPARE(device->findChildren<QLowEnergyController *>().size(), 1);

    // Notifications on exactly the five notifying characteristics and the DFU indication;
    // none on a settings characteristic.
    const QStringList subscribed = sim.gattUuids(address, "startnotify");
    // A set, so only which characteristics were subscribed counts, not how often or in what order.
    const QSet<QString> notified(subscribed.begin(), subscribed.end());
    const QStringList written = sim.gattUuids(address, "write");
    // The set-up reads and subscribes only; it writes no characteristic value.
    QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
    const QSet<QString> expectedNotified = {
        uuidText(VendorUuid::telemetryCharacteristic()), uuidText(VendorUuid::terminalTxCharacteristic()),
        uuidText(VendorUuid::buttonlessDfuCharacteristic()), logUuid(VendorUuid::LogDataAlias),
        logUuid(VendorUuid::BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC),
        logUuid(VendorUuid::BLE_UUID_LOGDATA_READ_STATUS_UUID)};
    QCOMPARE(notified, expectedNotified);
    // 0100 for notifications, 0200 for the DFU indication, as Qt wrote them.
    const QBluetoothUuid cccd(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    for (QLowEnergyService *s : device->findChildren<QLowEnergyService *>(Qt::FindDirectChildrenOnly)) {
        for (const QLowEnergyCharacteristic &c : s->characteristics()) {
            const QLowEnergyDescriptor d = c.descriptor(cccd);
            // Settings characteristics do not notify, so none of them may have a configuration
            // descriptor.
            if (s->serviceUuid() == VendorUuid::settingsService()) {
                QVERIFY(!d.isValid());
                continue;
            }
            // Characteristics without a configuration descriptor, such as the ones only written,
            // are skipped.
            if (!d.isValid())
                continue;
            const QByteArray want = c.uuid() == VendorUuid::buttonlessDfuCharacteristic() ? "\x02\x00" : "\x01\x00";
            // want holds one byte, since a QByteArray built from a literal stops at the first
            // zero; the terminator after it supplies the second byte for the two-byte comparison.
            QCOMPARE(d.value(), QByteArray(want.constData(), 2));
        }
    }

    // The stored copies hold what the device has, through the store rules.
    const QByteArray set3 = sim.record(address, uuidText(VendorUuid::userLimitSetCharacteristic(3)));
    // The stored copy is 68 bytes: its first 55 must equal the device's record and the 13 after
    // them are zero.
    const QByteArray stored3 = RecordStore::toBytes(device->userLimitSettings(3));
    QCOMPARE(stored3.left(55), set3.left(55));
    QCOMPARE(stored3.mid(55), QByteArray(13, '\0'));
    const s_DeviceInfoBle info = device->deviceInformation();
    // The name is a C string, compared up to its terminator.
    QCOMPARE(QByteArray(info.firmware.name), QByteArray("VyrLimiter"));
    QCOMPARE(device->bootloaderVersion(), QVersionNumber(1, 3));
    QCOMPARE(device->escFirmwareVersion(), QVersionNumber(2, 4));
    const QByteArray tables = sim.record(address, settingsUuid(VendorUuid::BLE_UUID_MOTOR_TIMING_TABLE1_UUID))
                              + sim.record(address, settingsUuid(VendorUuid::BLE_UUID_MOTOR_TIMING_TABLE2_UUID));
    const auto halves = device->timingTables();
    // The tables as the device keeps them, 512 bytes, against the two table characteristics read
    // from the simulator and joined.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(halves.data()), 512), tables);
    // A running race time shows the telemetry record was decoded, not only announced.
    QVERIFY(device->telemetry().raceTime > 0);
}

// A protected device stops its set-up after the device information and asks; each wrong answer
// asks again, and only the right one lets the rest of the set-up run.
void tst_GattClient::protectedDeviceAsksUntilTheRightPassword()
{
    // 32 UTF-8 bytes exactly: the record has no terminating zero.
    const QString password = QStringLiteral("Zürich-Ø-Łódź-ß-1234567890");
    // Confirms the 32 bytes, so the test fails if the text is ever edited.
    QCOMPARE(password.toUtf8().size(), 32);
    QString address;
    LimiterDevicePtr device = addDevice(&address, {{"password", password}});
    QVERIFY(device);
    SignalOrder order(device.get());
    QSignalSpy auth(device.get(), &LimiterDevice::authorizationRequired);
    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    device->connectToDevice();
    QTRY_COMPARE_WITH_TIMEOUT(auth.count(), 1, setUpTimeoutMs);
    QTest::qWait(300); // nothing more may be read while the password is asked for
    QCOMPARE(order.names, QStringList({"info", "auth"}));
    // The link is complete while the password is pending; only the settings reads stop.
    QCOMPARE(device->status(), LimiterConnectionStatus::ServicesDiscovered);
    // Only the settings service so far.
    QCOMPARE(device->findChildren<QLowEnergyService *>(Qt::FindDirectChildrenOnly).size(), 1);

    // authorize returns true once the password is sent, not when the device accepts it; the
    // refusal arrives as a second request.
    QVERIFY(device->authorize(QStringLiteral("wrong one")));
    QTRY_COMPARE_WITH_TIMEOUT(auth.count(), 2, 5000);
    // A wrong password unlocks nothing: the log service stays undiscovered.
    QCOMPARE(logger.count(), 0);

    QVERIFY(device->authorize(password));
    QTRY_COMPARE_WITH_TIMEOUT(logger.count(), 1, setUpTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(order.names.contains(QStringLiteral("table")), 5000);
    // The right password brings no further request.
    QCOMPARE(auth.count(), 2);
    // The device information read again after the password shows the device as authorised.
    QCOMPARE(device->deviceInformation().authorized, uint8_t(1));

    const QList<SimControl::GattEvent> writes = sim.gattEvents(address, "write");
    // Every write is a write request, answered by the device, never a write command.
    for (const SimControl::GattEvent &e : writes)
        QCOMPARE(e.writeType, QStringLiteral("request"));
    // Exactly two writes, both to the authorisation characteristic: the wrong password, then the
    // right one.
    QCOMPARE(sim.gattUuids(address, "write"), QStringList(2, settingsUuid(VendorUuid::BLE_UUID_AUTHORISATION_REQ_UUID)));
    // The short password goes zero-padded to 32 bytes, the 32-byte one exactly as its UTF-8 bytes
    // with no terminator.
    QCOMPARE(sim.gattValues(address, "write"), QList<QByteArray>({padded("wrong one", 32), password.toUtf8()}));
}

// Runs the dialog path with a near miss and then the right password, changes the password, and
// then searches every message since the mark for any of the three texts, plain or as hexadecimal
// bytes.
void tst_GattClient::passwordNeverLogged()
{
    const QString password = QStringLiteral("Tajne-heslo-42");
    const int mark = messageMark();
    QString address;
    LimiterDevicePtr device = addDevice(&address, {{"password", password}});
    QVERIFY(device);
    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    // The telemetry page's part: a dialog per request, the typed text goes to authorize.
    int dialogs = 0;
    connect(device.get(), &LimiterDevice::authorizationRequired, this, [&] {
        ++dialogs;
        // One new dialog per request; WA_DeleteOnClose makes it delete itself once Ok closes it.
        auto *dialog = new AuthorizationDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::accepted, device.get(),
                [d = device.get(), dialog] { d->authorize(dialog->password()); });
        dialog->show();
        QLineEdit *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lePassword"));
        // The first request gets a text one character off in two places, the second the right
        // password.
        QTest::keyClicks(edit, dialogs == 1 ? QStringLiteral("Tajne-hesl0-41") : password);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    device->connectToDevice();
    QTRY_COMPARE_WITH_TIMEOUT(logger.count(), 1, setUpTimeoutMs);
    // Two requests prove the near miss was sent and refused.
    QCOMPARE(dialogs, 2);
    device->setPassword(QStringLiteral("Nove-heslo-7"));
    // Waits until the log names the password characteristic, i.e. the write was confirmed.
    QTRY_VERIFY_WITH_TIMEOUT(anyMessageContains(mark, QStringLiteral("BLE_UUID_PASSWORD_SET_UUID")), 5000);
    // The simulator holds the new password, so the write really happened.
    QCOMPARE(sim.values(address).value(QStringLiteral("password")).toString(), QStringLiteral("Nove-heslo-7"));

    const QStringList messages = messagesSince(mark);
    // Enough logging to make the search below mean something.
    QVERIFY(messages.size() > 20);
    for (const QString &m : messages) {
        for (const QString &secret : {password, QStringLiteral("Tajne-hesl0-41"), QStringLiteral("Nove-heslo-7")})
            QVERIFY2(!m.contains(secret), qPrintable(m));
        // Not even as hexadecimal bytes.
        QVERIFY2(!m.contains(QString::fromLatin1(password.toUtf8().toHex(':'))), qPrintable(m));
    }
    // The confirmed writes are logged with their length.
    QVERIFY(messages.contains(QStringLiteral("value 32 bytes")));
}

// Passwords over 32 UTF-8 bytes are refused before anything is sent: the calls return false, the
// device sees no write and keeps its password.
void tst_GattClient::tooLongPasswordIsRefused()
{
    QString address;
    LimiterDevicePtr device = addDevice(&address, {{"password", "short"}});
    QVERIFY(device);
    QSignalSpy auth(device.get(), &LimiterDevice::authorizationRequired);
    device->connectToDevice();
    QTRY_COMPARE_WITH_TIMEOUT(auth.count(), 1, setUpTimeoutMs);
    // The log is cleared after the first request, so any write from the refused calls would show.
    QVERIFY(sim.clearGattLog(address));
    // 33 bytes, and 17 two-byte letters (34 bytes) that would fit as characters.
    QVERIFY(!device->authorize(QString(33, QLatin1Char('a'))));
    // U+00E9 takes two bytes, so 17 of them make 34: 17 characters would fit, 34 bytes do not.
    QVERIFY(!device->authorize(QString(17, QChar(0x00E9))));
    QVERIFY(!device->setPassword(QString(17, QChar(0x00E9))));
    QTest::qWait(500); // nothing may reach the device
    QCOMPARE(sim.gattLog(address).size(), 0);
    // A refused call asks nothing again.
    QCOMPARE(auth.count(), 1);
    QCOMPARE(sim.values(address).value(QStringLiteral("password")).toString(), QStringLiteral("short"));
}

// Operations of writesByteForByte, passed through its data table as int.
enum WriteOp {
    OpUserSet,
    OpPredefinedSet,
    OpCommon,
    OpMotor,
    OpMotorDrive,
    OpResetLimit,
    OpResetCommon,
    OpResetEsc,
    OpFullThrottle,
    OpStop,
    OpFailsafe,
    OpMaxTiming,
    OpMinTiming,
    OpReadLogNumber,
    OpReadLog,
    OpClearLogs,
    OpTerminal,
    OpSetPassword,
};

// Each row: an operation, the index it uses, the characteristic it must write and the exact bytes,
// empty when the test serialises the record itself.
void tst_GattClient::writesByteForByte_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QByteArray>("bytes"); // empty: the record built in the test

    using namespace VendorUuid;
    // An 11-byte command record with one byte set, e.g. flags(6, 1) sets byte 6, the full-throttle
    // command.
    const auto flags = [](int byte, char value) {
        QByteArray b(11, '\0');
        b[byte] = value;
        return b;
    };
    // Limit sets 6 to 13 are user sets 0 to 7; sets 0 to 5 are the predefined ones.
    QTest::newRow("limit set 6 is user set 0") << int(OpUserSet) << 6 << uuidText(userLimitSetCharacteristic(0)) << QByteArray();
    QTest::newRow("limit set 13 is user set 7") << int(OpUserSet) << 13 << uuidText(userLimitSetCharacteristic(7)) << QByteArray();
    QTest::newRow("limit set 0 is predefined 0") << int(OpPredefinedSet) << 0 << uuidText(predefinedLimitSetCharacteristic(0)) << QByteArray();
    QTest::newRow("limit set 5 is predefined 5") << int(OpPredefinedSet) << 5 << uuidText(predefinedLimitSetCharacteristic(5)) << QByteArray();
    QTest::newRow("common") << int(OpCommon) << 0 << settingsUuid(BLE_UUID_COMMUSERSETT_UUID) << QByteArray();
    QTest::newRow("motor") << int(OpMotor) << 0 << settingsUuid(BLE_UUID_MOTOR_SETT_UUID) << QByteArray();
    QTest::newRow("motor drive") << int(OpMotorDrive) << 0 << settingsUuid(BLE_UUID_MOTOR_DRIVE_SETT_UUID) << QByteArray();
    const QString flagsUuid = settingsUuid(BLE_UUID_FLAGS_WR_UUID);
    QTest::newRow("reset set 0") << int(OpResetLimit) << 0 << flagsUuid << flags(1, 1);
    // Byte 1 holds the set index plus one: set 0 gives 1 and set 13 gives 0x0e.
    QTest::newRow("reset set 13") << int(OpResetLimit) << 13 << flagsUuid << QByteArray::fromHex("000e000000000000000000");
    QTest::newRow("reset common") << int(OpResetCommon) << 0 << flagsUuid << flags(2, 1);
    QTest::newRow("reset esc") << int(OpResetEsc) << 0 << flagsUuid << flags(4, 1);
    QTest::newRow("full throttle") << int(OpFullThrottle) << 0 << flagsUuid << flags(6, 1);
    QTest::newRow("stop") << int(OpStop) << 0 << flagsUuid << flags(7, 1);
    QTest::newRow("failsafe") << int(OpFailsafe) << 0 << flagsUuid << flags(8, 1);
    QTest::newRow("max timing") << int(OpMaxTiming) << 0 << flagsUuid << flags(9, 1);
    QTest::newRow("min timing") << int(OpMinTiming) << 0 << flagsUuid << flags(10, 1);
    const QString request = logUuid(LogReadRequestAlias);
    // Asking for the session numbers is a request of twelve zero bytes.
    QTest::newRow("read log number") << int(OpReadLogNumber) << 0 << request << QByteArray(12, '\0');
    // The session number fills the first four bytes low byte first: 7 gives 07 00 00 00.
    QTest::newRow("read log 7") << int(OpReadLog) << 7 << request << QByteArray::fromHex("070000000000000000000000");
    // Clearing the logs sets byte 8 of the same request.
    QTest::newRow("clear logs") << int(OpClearLogs) << 0 << request << QByteArray::fromHex("000000000000000001000000");
    // Terminal data goes as given, non-ASCII bytes and CR LF included.
    QTest::newRow("terminal") << int(OpTerminal) << 0 << uuidText(terminalRxCharacteristic()) << QByteArray("ver 2 \xc3\xa9\r\n");
    // The new password zero-padded to 32 bytes, like the authorisation.
    QTest::newRow("set password") << int(OpSetPassword) << 0 << settingsUuid(BLE_UUID_PASSWORD_SET_UUID)
                                  << padded("n3w-Pass", 32);
}

// Performs the row's operation on the shared link and checks that it caused exactly one write
// request, to the right characteristic, with the exact bytes.
void tst_GattClient::writesByteForByte()
{
    QFETCH(int, op);
    QFETCH(int, index);
    QFETCH(QString, uuid);
    QFETCH(QByteArray, bytes);
    // The first row connects writeDevice; the later rows and notificationsAreBounded reuse it, so
    // the whole table runs on one link.
    if (!writeDevice) {
        writeDevice = connectedDevice(&writeAddress);
        QVERIFY(writeDevice);
    }
    LimiterDevice *d = writeDevice.get();
    // Cleared per row, so only this row's write is seen.
    QVERIFY(sim.clearGattLog(writeAddress));

    s_LimitSettBle set{};
    // A fresh record with a name, an energy value and a non-zero reserved field, so the check
    // shows the whole record is sent, reserved bytes included.
    std::strcpy(set.name, "Written set");
    set.energy = 77 * 3600;
    set.reserved = 0x01020304;
    // The other records start from the device's own, so only the fields changed here differ.
    s_CommonSettBle common = d->commonSettings();
    std::strcpy(common.userName, "Ctvrtek");
    common.telemetryFrequency = 5;
    s_MotorSettBle motor = d->motorSettings();
    motor.poles = 14;
    s_MotorDriveSettBle drive = d->motorDriveSettings();
    drive.rescueFlash = 1;
    switch (op) {
    case OpUserSet:
    case OpPredefinedSet:
        d->setLimitSettings(index, set);
        // Expected bytes are the store's serialisation of the record, which is what the device
        // must receive.
        bytes = RecordStore::toBytes(set);
        // The stored copy is replaced at once.
        if (op == OpUserSet)
            QCOMPARE(RecordStore::toBytes(d->userLimitSettings(index - 6)), bytes);
        else
            QCOMPARE(RecordStore::toBytes(d->defaultLimitSettings(index)), bytes);
        break;
    case OpCommon:
        d->setCommonSettings(common);
        bytes = RecordStore::toBytes(common);
        QCOMPARE(RecordStore::toBytes(d->commonSettings()), bytes);
        break;
    case OpMotor:
        d->setMotorSettings(motor);
        bytes = RecordStore::toBytes(motor);
        break;
    case OpMotorDrive:
        d->setMotorDriveSettings(drive);
        bytes = RecordStore::toBytes(drive);
        break;
    case OpResetLimit:
        d->resetLimitSettings(index);
        break;
    case OpResetCommon:
        d->resetCommonSettings();
        break;
    case OpResetEsc:
        d->resetEscSettings();
        break;
    case OpFullThrottle:
        d->setFullThrottle();
        break;
    case OpStop:
        d->setStopPosition();
        break;
    case OpFailsafe:
        d->setFailsafePosition();
        break;
    case OpMaxTiming:
        d->setMaxTimingPosition();
        break;
    case OpMinTiming:
        d->setMinTimingPosition();
        break;
    case OpReadLogNumber:
        d->readLogNumber();
        break;
    case OpReadLog:
        d->readLog(quint32(index));
        break;
    case OpClearLogs:
        d->clearLogs();
        break;
    case OpTerminal:
        d->sendTerminalData(bytes);
        break;
    case OpSetPassword:
        QVERIFY(d->setPassword(QStringLiteral("n3w-Pass")));
        break;
    }
    // Waits for the first write, then 100 ms more so that a second one would be seen.
    QVERIFY(sim.waitForGattEvents(writeAddress, "write", 1, 5000));
    QTest::qWait(100); // a second write would show now
    const QList<SimControl::GattEvent> writes = sim.gattEvents(writeAddress, "write");
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.first().uuid, uuid);
    QCOMPARE(writes.first().value.toHex(' '), bytes.toHex(' '));
    // A write request, which the device answers.
    QCOMPARE(writes.first().writeType, QStringLiteral("request"));
}

// A write changes the device's record and is not read back; a reset or a capture command changes
// it on the device, so that record is awaited and read back.
void tst_GattClient::writesAreStoredAndCommandsAct()
{
    QString address;
    LimiterDevicePtr device = connectedDevice(&address);
    QVERIFY(device);
    const QString set2 = uuidText(VendorUuid::userLimitSetCharacteristic(2));
    const QByteArray original = sim.record(address, set2);
    s_LimitSettBle set = device->userLimitSettings(2);
    std::strcpy(set.name, "Heat 3");
    QVERIFY(sim.clearGattLog(address));
    // Limit set 8 is user set 2, the record read above.
    device->setLimitSettings(8, set);
    // The simulator's record becomes exactly the serialised record.
    QTRY_COMPARE_WITH_TIMEOUT(sim.record(address, set2), RecordStore::toBytes(set), 5000);
    // No read-back after a write.
    QTest::qWait(300); // a read-back would show now
    const QStringList read = sim.gattUuids(address, "read");
    QVERIFY2(read.isEmpty(), qPrintable(read.join(' ')));
    // A reset is a command: the device sets its own values, so the record must be read back.
    QVERIFY(device->resetLimitSettings(8));
    // isAwaitingRecord stays true from the reset until the device's record has been read.
    QVERIFY(device->isAwaitingRecord(SettingsRecord::LimitSet, 8));
    QTRY_COMPARE_WITH_TIMEOUT(sim.record(address, set2), original, 5000);

    // The reset is read back: the stored copy is the device's again.
    QTRY_COMPARE_WITH_TIMEOUT(RecordStore::toBytes(device->userLimitSettings(2)), original, 5000);
    QVERIFY(!device->isAwaitingRecord(SettingsRecord::LimitSet, 8));

    // A capture command takes the present PPM input as full throttle; the record is read back too.
    QVERIFY(sim.setValues(address, {{"ppmInput", 1733.5}}));
    const QString drive = settingsUuid(VendorUuid::BLE_UUID_MOTOR_DRIVE_SETT_UUID);
    QSignalSpy driveUpdated(device.get(), &LimiterDevice::motorDriveSettingsUpdated);
    device->setFullThrottle();
    // Until the device's value is in, the record counts as awaited.
    QVERIFY(device->isAwaitingRecord(SettingsRecord::MotorDrive));
    QVERIFY(!device->isAwaitingRecord(SettingsRecord::Motor));
    // The full-throttle position is the first four bytes of the motor-drive record, a float;
    // 1733.5 is exact in a float, so == holds.
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        const QByteArray r = sim.record(address, drive);
        float v = 0;
        std::memcpy(&v, r.constData(), 4);
        return v == 1733.5f;
    }(), 5000);
    // One motorDriveSettingsUpdated: the read-back, announced once.
    QTRY_COMPARE_WITH_TIMEOUT(driveUpdated.count(), 1, 5000);
    QCOMPARE(device->motorDriveSettings().fullThrottlePosition, 1733.5f);
    QVERIFY(!device->isAwaitingRecord(SettingsRecord::MotorDrive));
    // Waited for, as ready follows once no record is awaited any more.
    QTRY_VERIFY_WITH_TIMEOUT(device->settingsReady(), 5000);
}

// The terminal answers through its notifying characteristic, and a stored session streams through
// the log service with its start, progress and end statuses.
void tst_GattClient::terminalAndLogService()
{
    QString address;
    LimiterDevicePtr device = connectedDevice(&address);
    QVERIFY(device);
    QSignalSpy terminal(device.get(), &LimiterDevice::terminalDataReceived);
    device->sendTerminalData("status\r");
    QTRY_COMPARE_WITH_TIMEOUT(terminal.count(), 1, 5000);
    // The simulator answers with the sent text behind an ECHO prefix.
    QCOMPARE(terminal.at(0).at(0).toByteArray(), QByteArray("ECHO status\r"));

    QByteArray race;
    // 3000 bytes in a varying pattern, so a lost, doubled or reordered chunk changes the stream.
    for (int i = 0; i < 3000; ++i)
        race.append(char((i * 37 + 11) & 0xFF));
    QVERIFY(sim.setStoredLog(address, 12, race));
    // Session 3 is stored empty.
    QVERIFY(sim.setStoredLog(address, 3, {}));
    QSignalSpy numbers(device.get(), &LimiterDevice::logSessionNumberReceived);
    device->readLogNumber();
    QTRY_COMPARE_WITH_TIMEOUT(numbers.count(), 1, 5000);
    const auto range = numbers.at(0).at(0).value<s_LogSessionNum>();
    QCOMPARE(range.first, 4u);
    // The range reported is 4 to 12.
    QCOMPARE(range.last, 12u);

    QSignalSpy data(device.get(), &LimiterDevice::logDataReceived);
    QList<s_LogReadStatus> statuses;
    connect(device.get(), &LimiterDevice::logReadStatusReceived, this,
            [&](const s_LogReadStatus &s) { statuses << s; });
    device->readLog(12);
    // Status 1 starts a read, 2 marks progress, 3 ends it; the test waits for the end.
    QTRY_VERIFY_WITH_TIMEOUT(!statuses.isEmpty() && statuses.last().status == 3, 10000);
    QByteArray streamed;
    for (const QList<QVariant> &args : data)
        streamed += args.at(0).toByteArray();
    // The chunks joined in arrival order must equal the stored bytes.
    QCOMPARE(streamed, race);
    QCOMPARE(statuses.first().status, uint8_t(1));
    QCOMPARE(statuses.first().sessionNumber, 12u);
    // The start status gives the session number and its full size, 3000 here.
    QCOMPARE(statuses.first().fullSize, quint32(race.size()));
    QVERIFY(statuses.size() > 2);
    for (int i = 1; i + 1 < statuses.size(); ++i)
        QCOMPARE(statuses.at(i).status, uint8_t(2));
    // The end status carries the CRC-32 of the whole session.
    QCOMPARE(statuses.last().crc32, crc32(race));
}

// Each row: a notified value and how often the matching signal must fire. Values short of a record
// are dropped: 103 telemetry bytes against 104, 23 status bytes against 24, 7 session-number
// bytes; the DFU indication counts only as 20 01 01.
void tst_GattClient::notificationsAreBounded_data()
{
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("expected");

    const QString rtm = uuidText(VendorUuid::telemetryCharacteristic());
    const QString dfu = uuidText(VendorUuid::buttonlessDfuCharacteristic());
    const QString status = logUuid(VendorUuid::BLE_UUID_LOGDATA_READ_STATUS_UUID);
    const QString number = logUuid(VendorUuid::BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC);
    // SIGNAL gives the signature string, prefixed as QSignalSpy expects.
    const QByteArray dfuSignal = SIGNAL(enteredDFUMode());
    QTest::newRow("dfu 20 01 01") << dfu << QByteArray::fromHex("200101") << dfuSignal << 1;
    QTest::newRow("dfu 20 01 02") << dfu << QByteArray::fromHex("200102") << dfuSignal << 0;
    QTest::newRow("dfu two bytes") << dfu << QByteArray::fromHex("2001") << dfuSignal << 0;
    QTest::newRow("dfu one byte") << dfu << QByteArray::fromHex("01") << dfuSignal << 0;
    QTest::newRow("telemetry 103 bytes") << rtm << QByteArray(103, '\x7f') << QByteArray(SIGNAL(telemetryUpdated())) << 0;
    QTest::newRow("telemetry 104 bytes") << rtm << QByteArray(104, '\x01') << QByteArray(SIGNAL(telemetryUpdated())) << 1;
    QTest::newRow("read status 23 bytes") << status << QByteArray(23, '\x03')
                                          << QByteArray(SIGNAL(logReadStatusReceived(s_LogReadStatus))) << 0;
    QTest::newRow("read status 24 bytes") << status << QByteArray(24, '\x03')
                                          << QByteArray(SIGNAL(logReadStatusReceived(s_LogReadStatus))) << 1;
    QTest::newRow("session number 7 bytes") << number << QByteArray(7, '\x01')
                                            << QByteArray(SIGNAL(logSessionNumberReceived(s_LogSessionNum))) << 0;
}

// Pushes one notification from the simulator and counts the resulting signal; telemetry is checked
// by content, since the device keeps sending it.
void tst_GattClient::notificationsAreBounded()
{
    QFETCH(QString, uuid);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, signal);
    QFETCH(int, expected);
    if (!writeDevice) {
        writeDevice = connectedDevice(&writeAddress);
        QVERIFY(writeDevice);
    }
    // Telemetry keeps flowing at the device's rate: look at every copy that was announced.
    const bool telemetry = uuid == uuidText(VendorUuid::telemetryCharacteristic());
    QList<QByteArray> announced;
    // Records every telemetry copy announced during the wait.
    QMetaObject::Connection watch = connect(writeDevice.get(), &LimiterDevice::telemetryUpdated, this,
                                            [&] { announced << RecordStore::toBytes(writeDevice->telemetry()); });
    // The spy is made from the signature string; isValid fails when it names no signal of
    // LimiterDevice.
    QSignalSpy spy(writeDevice.get(), signal.constData());
    QVERIFY(spy.isValid());
    QVERIFY(sim.notify(writeAddress, uuid, value));
    QTest::qWait(400); // a refused value must stay unannounced, an accepted one announced once
    // Disconnected before the locals the lambda captures go out of scope.
    disconnect(watch);
    if (telemetry) {
        // Counts the announced copies equal to the notified bytes, e.g. 104 bytes of 0x01 once.
        QCOMPARE(int(announced.count(value)), expected);
        for (const QByteArray &copy : announced)
            QVERIFY(!copy.startsWith(QByteArray(103, '\x7f')));
        return;
    }
    QCOMPARE(spy.count(), expected);
    if (expected && signal.contains("logReadStatus")) {
        const auto s = spy.at(0).at(0).value<s_LogReadStatus>();
        // The accepted 24-byte value of 0x03 bytes decodes to status 3.
        QCOMPARE(s.status, uint8_t(3));
    }
}

// Entering DFU writes one byte to the buttonless characteristic, confirmed by the indication; the
// link lost to the bootloader is then reconnected without a status change in between.
void tst_GattClient::dfuEntry()
{
    QString address;
    LimiterDevicePtr device = connectedDevice(&address);
    QVERIFY(device);
    QVERIFY(sim.clearGattLog(address));
    QSignalSpy entered(device.get(), &LimiterDevice::enteredDFUMode);
    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    device->enterDFUMode();
    QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, 5000);
    const QList<SimControl::GattEvent> log = sim.gattEvents(address, "write");
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().uuid, uuidText(VendorUuid::buttonlessDfuCharacteristic()));
    // The single byte 01 is the whole command.
    QCOMPARE(log.first().value, QByteArray(1, '\x01'));
    // The device leaves the link for its bootloader; a link lost unasked is taken up again: the
    // connect waits while the application is away and succeeds once it advertises again.
    QTRY_COMPARE_WITH_TIMEOUT(sim.connectLog(address).value(1), QStringLiteral("pending"), 5000);
    // Nothing is reported while the reconnect waits: no Disconnected for a link that is being
    // taken up again.
    QVERIFY(status.isEmpty());
    // The device advertises again, so the waiting connect can complete.
    QVERIFY(sim.setSilent(address, false));
    // Generous under a loaded machine, yet well below the simulated BlueZ connect time-out
    // (20 s): a connect that never completes still fails here. The message shows where it stopped.
    QTRY_VERIFY2_WITH_TIMEOUT(!status.isEmpty(),
                              qPrintable(QStringLiteral("connects: %1; controller error: %2")
                                             .arg(sim.connectLog(address).join(QStringLiteral(", ")),
                                                  device->controllerErrorString())),
                              15000);
    QCOMPARE(status.first().at(0).value<LimiterConnectionStatus>(), LimiterConnectionStatus::Connected);
    // Two connections: the first link and the reconnection.
    QCOMPARE(sim.connectLog(address), (QStringList{"connected", "connected"}));
}

// A rejected write is not taken as stored: the store holds the new value until the rejection, then
// reads the device's record back and logs a warning naming the characteristic.
void tst_GattClient::rejectedWriteIsReadBack()
{
    QString address;
    LimiterDevicePtr device = connectedDevice(&address);
    QVERIFY(device);
    const QString commonUuid = settingsUuid(VendorUuid::BLE_UUID_COMMUSERSETT_UUID);
    QVERIFY(sim.setRejectedWrites(address, {commonUuid}));
    const QByteArray onDevice = sim.record(address, commonUuid);
    const int mark = messageMark();
    QSignalSpy common(device.get(), &LimiterDevice::commonSettingsUpdated);
    s_CommonSettBle changed = device->commonSettings();
    std::strcpy(changed.userName, "Never stored");
    device->setCommonSettings(changed);
    // The store takes the value at once, before any answer.
    QCOMPARE(QByteArray(device->commonSettings().userName), QByteArray("Never stored"));
    QTRY_COMPARE_WITH_TIMEOUT(common.count(), 1, 5000);
    // After the read-back the user name is the device's again, the first 32 bytes of its record
    // read as a C string.
    QCOMPARE(QByteArray(device->commonSettings().userName), onDevice.left(32).constData());
    // The device's record never changed.
    QCOMPARE(sim.record(address, commonUuid), onDevice);
    bool warned = false;
    for (const QString &m : messagesSince(mark))
        warned |= m.contains(QStringLiteral("rejected")) && m.contains(QStringLiteral("BLE_UUID_COMMUSERSETT_UUID"));
    QVERIFY(warned);

    // A rejected command has nothing to read back and leaves the link up.
    QVERIFY(sim.setRejectedWrites(address, {settingsUuid(VendorUuid::BLE_UUID_FLAGS_WR_UUID)}));
    device->resetCommonSettings();
    QTRY_VERIFY_WITH_TIMEOUT(anyMessageContains(mark, QStringLiteral("BLE_UUID_FLAGS_WR_UUID")), 5000);
    // After the rejected command the link is still in ServicesDiscovered.
    QCOMPARE(device->status(), LimiterConnectionStatus::ServicesDiscovered);
}

// A link dropped by the device is taken up again by itself: only Connected and ServicesDiscovered
// are reported, the whole set-up runs again on the one controller, and notifications and writes
// work on the new link.
void tst_GattClient::lostLinkReconnects()
{
    QString address;
    LimiterDevicePtr device = connectedDevice(&address);
    QVERIFY(device);
    SignalOrder order(device.get());
    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    // The link drops from the device side, not on request.
    QVERIFY(sim.dropLink(address));
    QTRY_VERIFY_WITH_TIMEOUT(order.names.contains(QStringLiteral("table")) && order.names.contains(QStringLiteral("logger")),
                             setUpTimeoutMs);
    QTest::qWait(300); // a late or doubled status would show now
    // No teardown: Connected again, ServicesDiscovered a second later.
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(0).at(0).value<LimiterConnectionStatus>(), LimiterConnectionStatus::Connected);
    QCOMPARE(status.at(1).at(0).value<LimiterConnectionStatus>(), LimiterConnectionStatus::ServicesDiscovered);
    QStringList settings = order.names;
    settings.removeAll(QStringLiteral("logger"));
    // Exactly 8 user and 6 predefined sets, each once, at the same indices as before.
    QCOMPARE(settings, fullSetUpOrder);
    // Still one controller: the reconnection reuses it.
    QCOMPARE(device->findChildren<QLowEnergyController *>().size(), 1);
    // Notifications flow again on the new link.
    QSignalSpy telemetry(device.get(), &LimiterDevice::telemetryUpdated);
    QTRY_VERIFY_WITH_TIMEOUT(telemetry.count() >= 2, 5000);
    QSignalSpy terminal(device.get(), &LimiterDevice::terminalDataReceived);
    device->sendTerminalData("again");
    QTRY_COMPARE_WITH_TIMEOUT(terminal.count(), 1, 5000);

    QVERIFY(sim.clearGattLog(address));
    // One write per limit set 0 to 13, queued back to back; they must leave in order, each to its
    // own characteristic.
    for (int index = 0; index < 14; ++index) {
        s_LimitSettBle set{};
        std::snprintf(set.name, sizeof(set.name), "set %d", index);
        device->setLimitSettings(index, set);
    }
    QVERIFY(sim.waitForGattEvents(address, "write", 14, 5000));
    const QList<SimControl::GattEvent> written = sim.gattEvents(address, "write");
    QCOMPARE(written.size(), 14);
    for (int index = 0; index < 14; ++index) {
        const QBluetoothUuid uuid = index < 6 ? VendorUuid::predefinedLimitSetCharacteristic(index)
                                              : VendorUuid::userLimitSetCharacteristic(index - 6);
        // Characteristic and name compared together, e.g. set 7 on user set 1 with the name "set
        // 7".
        QCOMPARE(written.at(index).uuid + QLatin1Char(' ') + QString::fromLatin1(written.at(index).value.constData()),
                 uuidText(uuid) + QStringLiteral(" set %1").arg(index));
    }
}

// A requested disconnect tears everything down with no error and no reconnection; calls after it
// send nothing, and a later connect works, after which a lost link is again taken up.
void tst_GattClient::requestedDisconnectThenConnectAgain()
{
    QString address;
    LimiterDevicePtr device = connectedDevice(&address);
    QVERIFY(device);
    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    device->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 5000);
    QCOMPARE(status.at(0).at(0).value<LimiterConnectionStatus>(), LimiterConnectionStatus::Disconnected);
    QCOMPARE(device->status(), LimiterConnectionStatus::Disconnected);
    QTest::qWait(500); // a reconnection would report within this time
    QCOMPARE(status.count(), 1); // torn down, not reconnected
    // A requested disconnect is not an error.
    QCOMPARE(device->controllerError(), QLowEnergyController::NoError);
    QVERIFY(device->controllerErrorString().isEmpty());
    // Waited for: the objects may go only once control returns to the event loop.
    QTRY_COMPARE(device->findChildren<QLowEnergyController *>().size(), 0);
    QTRY_COMPARE(device->findChildren<QLowEnergyService *>().size(), 0);
    QCOMPARE(sim.values(address).value(QStringLiteral("connected")), QVariant(false));
    // Writes after the teardown go nowhere.
    QVERIFY(sim.clearGattLog(address));
    // Four calls that would write if the link were up.
    device->resetCommonSettings();
    device->readLogNumber();
    device->sendTerminalData("x");
    device->enterDFUMode();

    // Connected again by the user, a lost link is taken up again.
    status.clear();
    QVERIFY(connectFully(device));
    // The new connect reached the device, yet none of the calls from before it was written later.
    QVERIFY(sim.gattLog(address).size() > 0);
    const QStringList written = sim.gattUuids(address, "write");
    QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
    SignalOrder order(device.get());
    status.clear();
    QVERIFY(sim.dropLink(address));
    QTRY_VERIFY_WITH_TIMEOUT(order.names.contains(QStringLiteral("logger")), setUpTimeoutMs);
    // The reconnection reports Connected first and never Disconnected.
    QCOMPARE(status.at(0).at(0).value<LimiterConnectionStatus>(), LimiterConnectionStatus::Connected);
    for (const QList<QVariant> &args : status)
        QVERIFY(args.at(0).value<LimiterConnectionStatus>() != LimiterConnectionStatus::Disconnected);
}

// Repeated connect requests, before the first completes and again on a working link, share one
// controller and one set-up, and none of them gives an Error status.
void tst_GattClient::connectTwiceUsesOneController()
{
    QString address;
    LimiterDevicePtr device = addDevice(&address);
    QVERIFY(device);
    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    // The tab's two pages each ask before any event is handled.
    device->connectToDevice();
    device->connectToDevice();
    // The second request found the first controller and made no new one.
    QCOMPARE(device->findChildren<QLowEnergyController *>().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(logger.count(), 1, setUpTimeoutMs);
    device->connectToDevice(); // and once more on a working link
    QTest::qWait(1500); // a second controller or set-up would show within this time
    QCOMPARE(device->findChildren<QLowEnergyController *>().size(), 1);
    QCOMPARE(logger.count(), 1);
    for (const QList<QVariant> &args : status)
        QVERIFY(args.at(0).value<LimiterConnectionStatus>() != LimiterConnectionStatus::Error);
    QCOMPARE(device->status(), LimiterConnectionStatus::ServicesDiscovered);
}

// Each row removes one service, characteristic or descriptor from the simulated device ("cccd:"
// before a characteristic's uuid removes its configuration descriptor), names the message that
// must be logged, empty for none, and lists the signals that must still arrive.
void tst_GattClient::missingParts_data()
{
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("logText"); // empty: the step stops silently
    QTest::addColumn<QStringList>("expectedSignals");

    using namespace VendorUuid;
    const QString settings = uuidText(settingsService());
    const QString rtmService = uuidText(telemetryService());
    const QString rtm = uuidText(telemetryCharacteristic());
    const QString nusService = uuidText(terminalService());
    const QString rx = uuidText(terminalRxCharacteristic());
    const QString tx = uuidText(terminalTxCharacteristic());
    const QString dfuService_ = uuidText(dfuService());
    const QString dfu = uuidText(buttonlessDfuCharacteristic());
    const QString logService_ = uuidText(logService());
    const QString logData = logUuid(LogDataAlias);
    const QString request = logUuid(LogReadRequestAlias);
    const QString number = logUuid(BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC);
    const QString status = logUuid(BLE_UUID_LOGDATA_READ_STATUS_UUID);
    const QStringList full = fullSetUpOrder + QStringList{"logger"};
    QStringList withoutLogger = fullSetUpOrder;
    QStringList withoutTable = full;
    withoutTable.removeAll("table");
    QStringList withoutCommon = full;
    withoutCommon.removeAll("common");
    QStringList withoutUser3 = full;
    withoutUser3.removeAll("user3");
    QStringList withoutMotor = full;
    withoutMotor.removeAll("motor");

    // Without the settings service no settings signal comes at all.
    QTest::newRow("settings service") << QStringList{settings} << "Settings service not found" << QStringList{};
    // Without the device information the set-up stops before any record.
    QTest::newRow("DEVICE_INFO") << QStringList{settingsUuid(BLE_UUID_DEVICE_INFO_UUID)}
                                 << "Settings failed to get characteristic BLE_UUID_DEVICE_INFO_UUID" << QStringList{};
    // Missing authorisation or password characteristics cost nothing else: every record still
    // arrives.
    QTest::newRow("AUTHORISATION_REQ") << QStringList{settingsUuid(BLE_UUID_AUTHORISATION_REQ_UUID)}
                                       << "Settings failed to get characteristic BLE_UUID_AUTHORISATION_REQ_UUID" << full;
    QTest::newRow("COMMUSERSETT") << QStringList{settingsUuid(BLE_UUID_COMMUSERSETT_UUID)}
                                  << "Settings failed to get characteristic BLE_UUID_COMMUSERSETT_UUID" << withoutCommon;
    // The user set that is missing is the only one not announced.
    QTest::newRow("LIMITUSERSETT3") << QStringList{uuidText(userLimitSetCharacteristic(3))}
                                    << "Settings failed to get characteristic BLE_UUID_LIMITUSERSETT0_UUID" << withoutUser3;
    QTest::newRow("MOTOR_SETT") << QStringList{settingsUuid(BLE_UUID_MOTOR_SETT_UUID)}
                                << "Settings failed to get characteristic BLE_UUID_MOTOR_SETT_UUID" << withoutMotor;
    QTest::newRow("PASSWORD_SET") << QStringList{settingsUuid(BLE_UUID_PASSWORD_SET_UUID)}
                                  << "Settings failed to get characteristic BLE_UUID_PASSWORD_SET_UUID" << full;
    QTest::newRow("FLAGS_WR") << QStringList{settingsUuid(BLE_UUID_FLAGS_WR_UUID)}
                              << "Settings failed to get characteristic BLE_UUID_FLAGS_WR_UUID" << full;
    // Missing the second table half, the table is never announced.
    QTest::newRow("MOTOR_TIMING_TABLE2") << QStringList{settingsUuid(BLE_UUID_MOTOR_TIMING_TABLE2_UUID)}
                                         << "Settings failed to get characteristic BLE_UUID_MOTOR_TIMING_TABLE2_UUID"
                                         << withoutTable;
    // Losing a telemetry, terminal or DFU part leaves every settings signal and the logger.
    QTest::newRow("telemetry service") << QStringList{rtmService} << "Telemetry service not found" << full;
    QTest::newRow("RTM") << QStringList{rtm} << "RTM failed to get characteristic " << full;
    QTest::newRow("RTM descriptor") << QStringList{"cccd:" + rtm} << "RTM failed to get notify descriptor " << full;
    QTest::newRow("terminal service") << QStringList{nusService} << "Terminal service not found" << full;
    QTest::newRow("terminal RX") << QStringList{rx} << "Terminal TX failed to get characteristic BLE_UUID_NUS_TX_CHARACTERISTIC" << full;
    QTest::newRow("terminal TX") << QStringList{tx} << "Terminal RX failed to get characteristic BLE_UUID_NUS_TX_CHARACTERISTIC" << full;
    QTest::newRow("terminal TX descriptor") << QStringList{"cccd:" + tx}
                                            << "Terminal RX failed to get notify descriptor for BLE_UUID_NUS_TX_CHARACTERISTIC" << full;
    QTest::newRow("DFU service") << QStringList{dfuService_} << QString() << full;
    QTest::newRow("buttonless DFU") << QStringList{dfu} << "DFU failed to get Buttonless characteristic" << full;
    QTest::newRow("buttonless DFU descriptor") << QStringList{"cccd:" + dfu}
                                               << "Buttonless DFU failed to get notify descriptor for DFU_BUTTONLESS_WO_BONDS_UUID" << full;
    // Without a log part every settings record still arrives, but no logger signal.
    QTest::newRow("log service") << QStringList{logService_} << QString() << withoutLogger;
    QTest::newRow("LOG DATA") << QStringList{logData} << "LOG DATA failed to get characteristic " << withoutLogger;
    QTest::newRow("LOG DATA descriptor") << QStringList{"cccd:" + logData} << "LOG DATA failed to get notify descriptor " << withoutLogger;
    QTest::newRow("LOG READ REQ") << QStringList{request} << "LOG READ REQ failed to get characteristic" << withoutLogger;
    QTest::newRow("LOG SESSION NUMBER") << QStringList{number} << "LOG SESSION NUMBER failed to get characteristic" << withoutLogger;
    QTest::newRow("LOG SESSION NUMBER descriptor")
        << QStringList{"cccd:" + number}
        << "LOG SESSION NUMBER failed to get notify descriptor for BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC" << withoutLogger;
    QTest::newRow("LOG READ STATUS") << QStringList{status} << "LOG READ STATUS failed to get characteristic" << withoutLogger;
    QTest::newRow("LOG READ STATUS descriptor")
        << QStringList{"cccd:" + status}
        << "LOG READ STATUS failed to get notify descriptor for BLE_UUID_LOGDATA_READ_STATUS_UUID" << withoutLogger;
}

// Connects to a device lacking one part and checks the logged message and the signals that still
// come; then calls every write and checks that nothing touches the missing part.
void tst_GattClient::missingParts()
{
    QFETCH(QStringList, missing);
    QFETCH(QString, logText);
    QFETCH(QStringList, expectedSignals);

    QString address;
    LimiterDevicePtr device = addDevice(&address);
    QVERIFY(device);
    QVERIFY(sim.setMissing(address, missing));
    SignalOrder order(device.get());
    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    const int mark = messageMark();
    device->connectToDevice();
    // Both statuses arrive whatever is missing.
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 2, setUpTimeoutMs);
    QCOMPARE(device->status(), LimiterConnectionStatus::ServicesDiscovered);
    QStringList expected = expectedSignals;
    if (!missing.contains(uuidText(VendorUuid::settingsService()))
        && !missing.contains(settingsUuid(VendorUuid::BLE_UUID_DEVICE_INFO_UUID)) && expected.isEmpty())
        expected = {"info"};
    // Every expected signal, however slow the machine; then a while longer for any extra one.
    QTRY_VERIFY_WITH_TIMEOUT(order.names.size() >= expected.size(), setUpTimeoutMs);
    // Then 1.2 s more, so a late extra signal would still be counted.
    QTest::qWait(1200);
    QStringList got = order.names;
    if (expected.contains("logger")) {
        // The log service's set-up ends whenever its descriptors are confirmed.
        QCOMPARE(got.count("logger"), 1);
        got.removeAll("logger");
        expected.removeAll("logger");
    }
    QCOMPARE(got, expected);
    if (!logText.isEmpty())
        QVERIFY2(messagesSince(mark).contains(logText), qPrintable(logText));

    // Nothing is written to a part that is not there, and nothing crashes.
    QVERIFY(sim.clearGattLog(address));
    device->setCommonSettings(device->commonSettings());
    device->setMotorSettings(device->motorSettings());
    device->setMotorDriveSettings(device->motorDriveSettings());
    for (int i = 0; i < 14; ++i)
        device->setLimitSettings(i, s_LimitSettBle{});
    device->resetCommonSettings();
    device->readLogNumber();
    device->sendTerminalData("?");
    device->setPassword(QString());
    QTest::qWait(800); // a stray write would reach the device within this time
    // An empty kind gives every logged event; a "cccd:" row is checked by the text after its last
    // colon, the characteristic's uuid.
    const QStringList touched = sim.gattUuids(address, {});
    for (const QString &m : missing)
        QVERIFY2(!touched.contains(m.section(QLatin1Char(':'), -1)), qPrintable(m));
    // Without the settings service the device sees no request at all.
    if (missing.contains(uuidText(VendorUuid::settingsService()))) {
        QCOMPARE(sim.gattLog(address).size(), 0);
    }
    // Each row ends disconnected, so no link outlives it.
    device->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(device->status(), LimiterConnectionStatus::Disconnected, 5000);
}

// With no link, and later for out-of-range indices, every call is a no-op on the device: nothing
// reaches it, nothing crashes, and the getters give zero records.
void tst_GattClient::withoutLinkNothingIsWritten()
{
    QString address;
    LimiterDevicePtr device = addDevice(&address);
    QVERIFY(device);
    // Before any connection: no controller, no services; nothing may crash.
    QCOMPARE(device->controllerError(), QLowEnergyController::NoError);
    QVERIFY(device->controllerErrorString().isEmpty());
    device->disconnectFromDevice();
    // -1 and 14 both lie outside limit sets 0 to 13.
    device->setLimitSettings(-1, s_LimitSettBle{});
    device->setLimitSettings(14, s_LimitSettBle{});
    device->resetLimitSettings(14);
    device->setCommonSettings(s_CommonSettBle{});
    device->readLog(3);
    device->enterDFUMode();
    device->sendTerminalData("x");
    // The password never left: the caller must not wait for an answer.
    QVERIFY(!device->authorize(QStringLiteral("pw")));
    QVERIFY(!device->setPassword(QStringLiteral("pw")));
    QCOMPARE(device->status(), LimiterConnectionStatus::Disconnected);
    // Out-of-range getters give a zero record.
    QCOMPARE(RecordStore::toBytes(device->userLimitSettings(8)), QByteArray(68, '\0'));
    QCOMPARE(RecordStore::toBytes(device->defaultLimitSettings(-1)), QByteArray(68, '\0'));
    // Before any device information: the advertised bootloader word and 0.0.
    QCOMPARE(device->escFirmwareVersion(), QVersionNumber(0, 0));
    QCOMPARE(device->bootloaderVersion(), QVersionNumber(0, 0));
    QCOMPARE(sim.gattLog(address).size(), 0);

    // Out-of-range set indices on a working link are dropped too.
    QVERIFY(connectFully(device));
    QVERIFY(sim.clearGattLog(address));
    device->setLimitSettings(14, s_LimitSettBle{});
    device->setLimitSettings(-1, s_LimitSettBle{});
    device->resetLimitSettings(-1);
    device->resetLimitSettings(14);
    QTest::qWait(500); // nothing may reach the device
    QCOMPARE(sim.gattLog(address).size(), 0);
}

// An FSR logger lacks the motor characteristics: the set-up logs each missing one and goes on with
// the rest, and motor writes have nowhere to go.
void tst_GattClient::fsrLoggerSetUp()
{
    const QString address = SimControl::uniqueAddress();
    QVERIFY(!sim.addFsrLogger(address, {{"advertising", false}}).isEmpty());
    QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("VyrFsr-test"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    auto device = std::make_shared<LimiterDevice>(info);
    SignalOrder order(device.get());
    QSignalSpy telemetry(device.get(), &LimiterDevice::telemetryUpdated);
    const int mark = messageMark();
    device->connectToDevice();
    // Waits for the last predefined set, as no timing table ever comes.
    QTRY_VERIFY_WITH_TIMEOUT(order.names.contains(QStringLiteral("def5")) && order.names.contains(QStringLiteral("logger")),
                             setUpTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(telemetry.count() >= 1, 5000);
    QTest::qWait(300); // a late or doubled record would show now
    // No speed-controller records on a logger; everything else as on a limiter.
    QStringList expected = fullSetUpOrder;
    expected.removeAll(QStringLiteral("motor"));
    expected.removeAll(QStringLiteral("drive"));
    expected.removeAll(QStringLiteral("table"));
    QStringList got = order.names;
    got.removeAll(QStringLiteral("logger"));
    QCOMPARE(got, expected);
    const QStringList messages = messagesSince(mark);
    QVERIFY(messages.contains(QStringLiteral("Settings failed to get characteristic BLE_UUID_MOTOR_SETT_UUID")));
    QVERIFY(messages.contains(QStringLiteral("Settings failed to get characteristic BLE_UUID_MOTOR_TIMING_TABLE2_UUID")));
    // The device information is the logger's.
    QCOMPARE(QByteArray(device->deviceInformation().firmware.name), QByteArray("VyrFsr"));
    // Motor writes have nowhere to go.
    QVERIFY(sim.clearGattLog(address));
    device->setMotorSettings(s_MotorSettBle{});
    device->setMotorDriveSettings(s_MotorDriveSettBle{});
    QTest::qWait(300); // a write would reach the device within this time
    const QStringList written = sim.gattUuids(address, "write");
    QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
}

// A connect to an address unknown to BlueZ ends in Error; the failed controller is deleted, its
// error kept, and the same object connects once the device exists.
void tst_GattClient::controllerErrorThenConnect()
{
    // An address BlueZ does not know: the controller fails.
    const QString address = SimControl::uniqueAddress();
    QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("VyrLimiter-gone"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    auto device = std::make_shared<LimiterDevice>(info);
    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    device->connectToDevice();
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 10000);
    QCOMPARE(status.last().at(0).value<LimiterConnectionStatus>(), LimiterConnectionStatus::Error);
    QCOMPARE(device->status(), LimiterConnectionStatus::Error);
    QVERIFY(device->controllerError() != QLowEnergyController::NoError);
    QVERIFY(!device->controllerErrorString().isEmpty());
    // The failed controller is deleted, its error kept for the pages.
    QTRY_VERIFY_WITH_TIMEOUT(device->findChildren<QLowEnergyController *>().isEmpty(), 10000);
    const QLowEnergyController::Error error = device->controllerError();
    QVERIFY(error != QLowEnergyController::NoError);
    QVERIFY(!device->controllerErrorString().isEmpty());
    // Failing again leaves no controller behind either.
    status.clear();
    device->connectToDevice();
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(device->findChildren<QLowEnergyController *>().isEmpty(), 10000);
    // The kept error is the same after the second failure.
    QCOMPARE(device->controllerError(), error);

    // Once the device is there, a new request connects.
    QVERIFY(!sim.addLimiter(address, {{"advertising", false}}).isEmpty());
    // The same object connects once the address exists, and success clears the kept error.
    QVERIFY(connectFully(device));
    QCOMPARE(device->status(), LimiterConnectionStatus::ServicesDiscovered);
    QCOMPARE(device->controllerError(), QLowEnergyController::NoError);
}

// Streams a session the simulator stored into a LogSession and checks it decodes: CRC, header, 300
// dots, and values of the right kind and range.
void tst_GattClient::storedRaceIsALogStream()
{
    // What the log page does with a race the simulated limiter has stored.
    QString address;
    LimiterDevicePtr device = connectedDevice(&address);
    QVERIFY(device);
    LogSession session;
    s_LogReadStatus end{};
    // Status 1 tells the session its full size before any data; status 3 carries the CRC compared
    // at the end.
    connect(device.get(), &LimiterDevice::logReadStatusReceived, this, [&](const s_LogReadStatus &s) {
        if (s.status == 1)
            session.setFullSessionSize(s.fullSize);
        else if (s.status == 3)
            end = s;
    });
    connect(device.get(), &LimiterDevice::logDataReceived, this, [&](const QByteArray &d) { session.addData(d); });
    device->readLog(4);
    QTRY_COMPARE_WITH_TIMEOUT(end.status, uint8_t(3), 10000);
    QCOMPARE(session.crc32(), end.crc32);
    const LogHeader header = session.header();
    QCOMPARE(header.sessionNumber, 4u);
    QCOMPARE(header.dotsCount, 300u);
    QCOMPARE(session.dots().size(), 300);
    // Every byte announced at the start arrived.
    QCOMPARE(session.bytesReceived(), session.fullSessionSize());
    QVERIFY(session.sessionDateTime().isValid());
    const QVariantMap values = sim.values(address);
    // The header's user name matches the simulated device's.
    QCOMPARE(QString::fromUtf8(header.userName), values.value(QStringLiteral("userName")).toString());
    const LogDot last = session.dots().last();
    // The last dot's time and its six values; the first value is a float voltage between 10 and
    // 17.
    QCOMPARE(last.common.time_ms, 29900u);
    QCOMPARE(last.values.size(), size_t(6));
    const float voltage = std::get<float>(last.values.at(0));
    QVERIFY2(voltage > 10.0f && voltage < 17.0f, qPrintable(QString::number(voltage)));
}

// A confirmed authorisation on a device that needs none restarts the set-up over the same link;
// the new service objects must not double any delivery.
void tst_GattClient::setUpAgainOnTheSameLink()
{
    // A confirmed authorisation reads the device information again, and the set-up
    // runs again over services that are already discovered.
    QString address;
    LimiterDevicePtr device = connectedDevice(&address);
    QVERIFY(device);
    const auto oldServices = device->findChildren<QLowEnergyService *>(Qt::FindDirectChildrenOnly);
    SignalOrder order(device.get());
    // This device has no password, so any text is confirmed.
    QVERIFY(device->authorize(QStringLiteral("not needed")));
    QTRY_VERIFY_WITH_TIMEOUT(order.names.contains(QStringLiteral("table")) && order.names.contains(QStringLiteral("logger")),
                             setUpTimeoutMs);
    QStringList settings = order.names;
    settings.removeAll(QStringLiteral("logger"));
    QCOMPARE(settings, fullSetUpOrder);

    // The earlier service objects still exist; each notification counts once.
    QVERIFY(device->findChildren<QLowEnergyService *>(Qt::FindDirectChildrenOnly).size() > oldServices.size());
    QSignalSpy terminal(device.get(), &LimiterDevice::terminalDataReceived);
    device->sendTerminalData("once");
    QTRY_COMPARE_WITH_TIMEOUT(terminal.count(), 1, 5000);
    QTest::qWait(300); // a doubled delivery would show now
    QCOMPARE(terminal.count(), 1);
    QSignalSpy numbers(device.get(), &LimiterDevice::logSessionNumberReceived);
    device->readLogNumber();
    QTRY_COMPARE_WITH_TIMEOUT(numbers.count(), 1, 5000);
    QTest::qWait(300); // a doubled delivery would show now
    QCOMPARE(numbers.count(), 1);
    QSignalSpy telemetry(device.get(), &LimiterDevice::telemetryUpdated);
    QTest::qWait(1000); // one second of telemetry: counted, not awaited
    // 5 Hz from the device; doubled delivery would show as about 10.
    QVERIFY2(telemetry.count() >= 3 && telemetry.count() <= 7, qPrintable(QString::number(telemetry.count())));
}

// A disconnect during the one-second pause after discovery: the pause ends without setting
// anything up and reports Disconnected once more.
void tst_GattClient::disconnectBeforeTheSecondIsOver()
{
    QString address;
    LimiterDevicePtr device = addDevice(&address);
    QVERIFY(device);
    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    device->connectToDevice();
    // The first status is Connected.
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, setUpTimeoutMs);
    // Discovery is over, the one-second pause is running.
    QTRY_COMPARE_WITH_TIMEOUT(device->status(), LimiterConnectionStatus::ServicesDiscovered, setUpTimeoutMs);
    QCOMPARE(status.count(), 1);
    // Disconnect while the pause runs.
    device->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 3, 5000);
    QTest::qWait(300); // a set-up started by the pause would show now
    // The teardown reports Disconnected; the pause then reports the status of its
    // moment and finds no controller to set up.
    QList<LimiterConnectionStatus> seen;
    for (const QList<QVariant> &args : status)
        seen << args.at(0).value<LimiterConnectionStatus>();
    QCOMPARE(seen, QList<LimiterConnectionStatus>({LimiterConnectionStatus::Connected, LimiterConnectionStatus::Disconnected,
                                                   LimiterConnectionStatus::Disconnected}));
    // No service object was ever made.
    QCOMPARE(device->findChildren<QLowEnergyService *>().size(), 0);
    // Not even the settings service was looked at.
    const QStringList read = sim.gattUuids(address, "read");
    QVERIFY2(read.isEmpty(), qPrintable(read.join(' ')));
}

// A device that stops answering: a requested disconnect waits for the writes sent, but
// not longer than closeGraceMs; what was never answered is not taken as stored.
LimiterDevicePtr tst_GattClient::deviceWithUnansweredSave(QString *address, const char *userName)
{
    LimiterDevicePtr device = connectedDevice(address);
    // Writes are held four times the grace, so the grace always ends first.
    const int failMs = 4 * LimiterDevice::closeGraceMs; // longer than the grace
    // "*" holds every write; an empty pointer when any step fails.
    if (!device || !sim.setHeldWrites(*address, {QStringLiteral("*")}, failMs) || !sim.clearGattLog(*address))
        return nullptr;
    s_CommonSettBle changed = device->commonSettings();
    std::strncpy(changed.userName, userName, sizeof changed.userName - 1);
    s_LimitSettBle set{};
    std::strcpy(set.name, "queued");
    // Both saves queue; only the first is sent, so one logged write means the save is under way.
    if (!device->setCommonSettings(changed) || !device->setLimitSettings(6, set)
        || !sim.waitForGattEvents(*address, "write", 1, 5000))
        return nullptr;
    return device;
}

// With the common settings write unanswered, a requested disconnect waits for it for about
// closeGraceMs and then drops the link; the second write goes nowhere, and after reconnecting the
// device's own record is shown.
void tst_GattClient::unansweredWritesHoldTheLinkForTheGraceOnly()
{
    QString address;
    const QString commonUuid = settingsUuid(VendorUuid::BLE_UUID_COMMUSERSETT_UUID);
    LimiterDevicePtr device = deviceWithUnansweredSave(&address, "Never answered");
    QVERIFY(device);
    const QByteArray onDevice = sim.record(address, commonUuid);

    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    QElapsedTimer since;
    since.start();
    device->disconnectFromDevice();
    // Allows the grace and 5 s more.
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), LimiterDevice::closeGraceMs + 5000);
    const qint64 elapsed = since.elapsed();
    // The first status is Disconnected, after the grace.
    QCOMPARE(status.first().first().value<LimiterConnectionStatus>(), LimiterConnectionStatus::Disconnected);
    QCOMPARE(sim.values(address).value(QStringLiteral("connected")), QVariant(false));
    // The write had its grace (a coarse timer may fire up to 5 % early), and no more.
    QVERIFY2(elapsed >= LimiterDevice::closeGraceMs * 95 / 100 && elapsed < LimiterDevice::closeGraceMs + 2000,
             qPrintable(QString::number(elapsed)));
    const QList<SimControl::HeldWrite> held = sim.heldWrites(address);
    QCOMPARE(held.size(), 1);
    QCOMPARE(held.first().uuid, commonUuid);
    // The held write ended by the dropped link, never answered.
    QCOMPARE(held.first().outcome, QStringLiteral("link lost"));
    // The write was held for the whole grace.
    QVERIFY2(held.first().heldMs >= LimiterDevice::closeGraceMs * 95 / 100, qPrintable(QString::number(held.first().heldMs)));
    // The second write stayed queued behind the first and went nowhere.
    QCOMPARE(sim.gattUuids(address, "write"), QStringList{commonUuid});
    QTRY_COMPARE(device->findChildren<QLowEnergyController *>().size(), 0);

    // Connected again, the device's own record is shown and nothing left over is written.
    QVERIFY(sim.setHeldWrites(address, {}, 0));
    QVERIFY(sim.clearGattLog(address));
    QVERIFY(connectFully(device));
    // The user name is the device's, not the unanswered one.
    QCOMPARE(QByteArray(device->commonSettings().userName), onDevice.left(32).constData());
    QCOMPARE(sim.record(address, commonUuid), onDevice);
    const QStringList written = sim.gattUuids(address, "write");
    // Nothing left over from the old link is written on the new one.
    QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
}

// The tab reopened while a close waits for an unanswered write: the link stays.
void tst_GattClient::connectingAgainDuringTheGraceKeepsTheLink()
{
    QString address;
    LimiterDevicePtr device = deviceWithUnansweredSave(&address, "Held");
    QVERIFY(device);

    QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
    // A connect right after the disconnect keeps the link that is waiting to close.
    device->disconnectFromDevice();
    device->connectToDevice();
    QTest::qWait(LimiterDevice::closeGraceMs + 1000); // shows that nothing happens: the grace ends no link
    QVERIFY(status.isEmpty());
    QCOMPARE(sim.values(address).value(QStringLiteral("connected")), QVariant(true));
    // Still the one controller, linked all through.
    QCOMPARE(device->findChildren<QLowEnergyController *>().size(), 1);

    // Closed for good, the link goes after the grace as before.
    device->disconnectFromDevice();
    // A second disconnect closes the link once the grace ends, held write or not.
    QTRY_COMPARE_WITH_TIMEOUT(device->status(), LimiterConnectionStatus::Disconnected,
                              LimiterDevice::closeGraceMs + 5000);
    QCOMPARE(sim.values(address).value(QStringLiteral("connected")), QVariant(false));
}

QTEST_MAIN(tst_GattClient)
#include "tst_gattclient.moc"
