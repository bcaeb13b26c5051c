// Common and logger settings page: the record round trip, the controls' conversions,
// the two layouts chosen by the advertised hardware version, the password group and
// retranslation.

#include "pagetestsupport.h"
#include "device/advertisement.h"
#include "pages/commonsettingswidget.h"
#include "tests/support/device/advertisementsupport.h"
#include "tests/support/sim/simcontrol.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace PageTest;

namespace {

// A device that has advertised the given hardware version word (status packet).
LimiterDevicePtr deviceWithHardware(uint16_t word)
{
    // The device gets no address or name of interest here; only its advertised status packet
    // matters, because the page reads the hardware version word from it when it chooses a layout.
    auto device = std::make_shared<LimiterDevice>();
    // Bytes 3 to 11 are filled with a non-zero pattern, so the layout choice cannot depend on them
    // being zero.
    QByteArray plain(12, char(0xA5));
    plain[0] = char(Advertisement::LimiterStatus);
    // The word goes in little-endian: with 0x1200, byte 1 is 0x00 and byte 2 is 0x12.
    plain[1] = char(word & 0xFF);
    plain[2] = char(word >> 8);
    QBluetoothDeviceInfo info(QBluetoothAddress(QStringLiteral("C1:10:00:00:0F:01")), QStringLiteral("VyrTest"), 0);
    // Marks the device as Bluetooth Low Energy, as a scanned limiter would be.
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    // The packet is scrambled the way a device sends it. After that, parseAdvertisement
    // unscrambles it back into the plain status packet.
    info.setManufacturerData(Advertisement::CompanyId, AdvertisementSupport::scrambled(plain));
    device->setDeviceInfo(info);
    device->parseAdvertisement();
    return device;
}

// A record whose values all fit the page's controls, so a round trip through the form must return
// it byte for byte. The fields named unknown get distinct non-zero fills, which would show if the
// form touched them.
s_CommonSettBle plainRecord()
{
    s_CommonSettBle r{};
    std::memcpy(r.userName, "Jane Racer", 10);
    std::memset(r.unknown32, 0x3C, sizeof r.unknown32);
    // Fits the slowdown spin box: 40 × 25 ms shows as 1000 ms.
    r.slowdownTime = 40;
    // 0xB1 splits into compensation level 5 (top three bits), slowdown direction 1 (bit 4) and
    // servo mode 1 (low nibble).
    r.modeBits = 0xB1;
    r.unknown62 = 0x62;
    r.unknown63 = 0x63;
    std::memcpy(r.country, "CZE", 3);
    r.regNumber = 4242;
    r.limitSettingsSet = 7;
    r.unknown71 = 0x71;
    r.unknown72 = 0x72;
    r.telemetryFrequency = 5;
    r.loggerWriteFrequency = 25;
    for (auto &w : r.unknown76)
        w = 0x7676;
    // In the limiter layout this shows as item "14". In the FSR layout it shows as "7", half the
    // stored count.
    r.motorPoles = 14;
    // With logger frequency 25 this gives the logger time 01:25:20 that the retranslation test
    // expects.
    r.loggerMemoryBlocks = 1000;
    std::memset(r.unknown92, 0x92, sizeof r.unknown92);
    return r;
}

// Bytes of the fields the form builds from its controls.
QSet<int> editedBytes()
{
    // These are the only offsets the page may rewrite. roundTrip fails if any other byte differs
    // between the record that went in and the one that came out.
    QSet<int> bytes = byteRange(0, 32);
    bytes.unite(byteRange(60, 2));
    bytes.unite(byteRange(64, 7));
    bytes.unite(byteRange(73, 3));
    bytes.unite(byteRange(88, 2));
    return bytes;
}

template<typename Record>
QByteArray raw(const Record &r)
{
    // Records cannot go into a QTest data column directly, so they travel as raw bytes. roundTrip
    // copies them back with memcpy.
    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
}

// The widget's own visibility, whatever its group shows.
bool shown(const QWidget &page, const char *name)
{
    // Uses isHidden instead of isVisible because the page is never shown in these tests, so
    // isVisible would be false for every child. isHidden reports only the widget's own hide state.
    return !child<QWidget>(page, name)->isHidden();
}

// These are the controls that belong to servo mode 1. modeBits expects them shown only for that
// mode, and the slowdown controls below only for any other mode.
const char *const rpmControls[] = {"sbControlRpmMax", "sbControlRpmMed", "sbControlRpmMin", "dsbPpmOut1Max_ms",
                                   "dsbPpmOut1Med_ms", "dsbPpmOut1Min_ms", "leLeartingModeStatus",
                                   "pbStartResonancePipeLearn", "lCtrlRpmMax", "lCtrlRpmMed", "lCtrlRpmMin",
                                   "lPpmOutMax", "lPpmOutMed", "lPpmOutMin", "lLearnModeStatus"};
const char *const slowdownControls[] = {"lSlowdownTime", "lslowdownDir", "cbSlowdownDirection", "sbSlowdownTime_ms"};

QStringList itemTexts(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

class TstCommonSettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test function.
    void initTestCase() { registerDeviceMetaTypes(); }

    // setDevice asks the device to connect; the record the device then reports goes
    // through the page and back unchanged.
    void setDeviceConnects()
    {
        // Needs the external simulator; the test stops with its last error if the simulator cannot
        // be reached.
        SimControl sim;
        QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
        const QString address = SimControl::uniqueAddress();
        // The simulated limiter does not advertise and reports a known user name, which the page
        // must then show.
        QVERIFY(!sim.addLimiter(address, {{QStringLiteral("advertising"), false},
                                          {QStringLiteral("userName"), QStringLiteral("Page Test")}})
                     .isEmpty());
        QBluetoothDeviceInfo info{QBluetoothAddress(address), QStringLiteral("VyrLimiter-page"), 0};
        info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        // setDevice must start the connection by itself: the test never calls connect, and it
        // waits up to 15 seconds for the settings signal.
        auto device = std::make_shared<LimiterDevice>(info);
        QSignalSpy common(device.get(), &LimiterDevice::commonSettingsUpdated);
        CommonSettingsWidget page;
        page.setDevice(device);
        QVERIFY(common.wait(15000));
        const s_CommonSettBle reported = device->commonSettings();
        // The reported record goes through the form, and the record read back must match it at
        // every byte.
        page.setCommonSettings(reported);
        QCOMPARE(child<QLineEdit>(page, "leUserName")->text(), QStringLiteral("Page Test"));
        QCOMPARE(differingBytes(reported, page.commonSettings()), QSet<int>());
        // Disconnects so the simulator does not keep the link after the test.
        device->disconnectFromDevice();
    }

    // Pins the defaults the form starts with before any record or device arrives.
    void form()
    {
        CommonSettingsWidget page;
        QCOMPARE(page.windowTitle(), QStringLiteral("Form"));
        auto *regNum = child<QSpinBox>(page, "sbRegNum");
        QCOMPARE(regNum->value(), 153);
        QCOMPARE(regNum->minimum(), 1);
        QCOMPARE(regNum->maximum(), 65535);
        QCOMPARE(child<QLineEdit>(page, "leUserName")->maxLength(), 32);
        QCOMPARE(child<QLineEdit>(page, "leCountry")->maxLength(), 4);
        QCOMPARE(child<QComboBox>(page, "cbLimiterSettSet")->count(), 14);
        // There are 14 set items, indices 0 to 13, and the last one is "User settings set 8".
        QCOMPARE(child<QComboBox>(page, "cbLimiterSettSet")->itemText(13), QStringLiteral("User settings set 8"));
        QCOMPARE(itemTexts(child<QComboBox>(page, "cbLoggerWriteFreq")),
                 (QStringList{"1", "2", "5", "10", "25", "50", "100"}));
        QCOMPARE(child<QComboBox>(page, "cbRpmSensCompLevel")->count(), 8);
        auto *slowdown = child<QSpinBox>(page, "sbSlowdownTime_ms");
        QCOMPARE(slowdown->value(), 1000);
        // One step is 25 ms, the unit in which the record stores slowdown time.
        QCOMPARE(slowdown->singleStep(), 25);
        QCOMPARE(child<QDoubleSpinBox>(page, "dsbPpmOut1Med_ms")->value(), 1.5);
        QCOMPARE(child<QLabel>(page, "label_19")->font().weight(), QFont::Bold);
    }

    void passwordGroup()
    {
        CommonSettingsWidget page;
        auto *group = child<QGroupBox>(page, "gbPassword");
        auto *password = child<QLineEdit>(page, "lePassword");
        auto *repeat = child<QLineEdit>(page, "lePasswordRepeat");
        auto *show = child<QPushButton>(page, "pbShowPassword");
        // The group is checkable, starts unchecked, and its fields and eye button stay disabled
        // until it is checked.
        QVERIFY(group->isCheckable());
        QVERIFY(!page.isPasswordGroupChecked());
        QVERIFY(!password->isEnabled());
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(repeat->echoMode(), QLineEdit::Password);
        QCOMPARE(password->maxLength(), 32);
        // The button's exact UTF-8 text is pinned byte for byte.
        QCOMPARE(show->text(), QString::fromUtf8("\xF0\x9F\x91\x81\xE2\x80\x8D"));
        QVERIFY(show->isCheckable());
        QVERIFY(!show->isEnabled()); // with the fields
        group->setChecked(true);
        QVERIFY(page.isPasswordGroupChecked());
        QVERIFY(password->isEnabled());
        QVERIFY(repeat->isEnabled());
        QVERIFY(show->isEnabled());
        // label_2 stays disabled even after the group is checked.
        QVERIFY(!child<QLabel>(page, "label_2")->isEnabled());
        // The eye button shows and hides both fields.
        show->click();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QCOMPARE(repeat->echoMode(), QLineEdit::Normal);
        show->click();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(repeat->echoMode(), QLineEdit::Password);
    }

    void newPassword_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("match");
        QTest::newRow("equal") << "s3cret" << "s3cret" << "s3cret" << true;
        // When the fields differ, newPassword returns an empty string and passwordsMatch is false.
        QTest::newRow("one character differs") << "s3cret" << "s3cres" << "" << false;
        QTest::newRow("case differs") << "Secret" << "secret" << "" << false;
        // Two empty fields count as a match and give an empty password.
        QTest::newRow("both empty") << "" << "" << "" << true;
        QTest::newRow("repeat empty") << "s3cret" << "" << "" << false;
        // Non-ASCII passwords must compare and come back unchanged.
        QTest::newRow("utf-8") << QString::fromUtf8("п\xc3\xa4ss") << QString::fromUtf8("п\xc3\xa4ss")
                               << QString::fromUtf8("п\xc3\xa4ss") << true;
    }

    void newPassword()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, result);
        QFETCH(bool, match);
        CommonSettingsWidget page;
        // The group is checked first, because the fields are disabled while it is unchecked.
        child<QGroupBox>(page, "gbPassword")->setChecked(true);
        child<QLineEdit>(page, "lePassword")->setText(first);
        child<QLineEdit>(page, "lePasswordRepeat")->setText(second);
        QCOMPARE(page.newPassword(), result);
        QCOMPARE(page.passwordsMatch(), match);
    }

    // Record in, form, record out: only the fields the form edits may change; a
    // record whose values fit the controls comes back byte for byte.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<bool>("exact");
        // The same plain record must come back exactly under both layouts, once for the limiter
        // and once for the FSR logger.
        QTest::newRow("plain, limiter") << raw(plainRecord()) << 0x0300 << true;
        QTest::newRow("plain, FSR logger") << raw(plainRecord()) << 0x1200 << true;
        // For filled and patterned records, values outside the controls' ranges may change, but
        // only inside editedBytes.
        QTest::newRow("0xFF filled") << raw(filled<s_CommonSettBle>(0xFF)) << 0x0300 << false;
        QTest::newRow("0xFF filled, FSR logger") << raw(filled<s_CommonSettBle>(0xFF)) << 0x1100 << false;
        QTest::newRow("zero filled") << raw(filled<s_CommonSettBle>(0x00)) << 0x0300 << false;
        QTest::newRow("patterned") << raw(patterned<s_CommonSettBle>(1)) << 0x0300 << false;
        QTest::newRow("patterned 2") << raw(patterned<s_CommonSettBle>(130)) << 0x1200 << false;
    }

    void roundTrip()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, hardware);
        QFETCH(bool, exact);
        s_CommonSettBle in;
        // Rebuilds the record from the raw bytes of its data row.
        std::memcpy(&in, input.constData(), sizeof in);
        CommonSettingsWidget page;
        // The advertised hardware sets the layout, so motor poles and the set combo are read under
        // that layout.
        page.setDevice(deviceWithHardware(uint16_t(hardware)));
        page.setCommonSettings(in);
        const s_CommonSettBle out = page.commonSettings();
        const QSet<int> changed = differingBytes(in, out);
        // QSet::contains of a set means every changed offset lies inside an edited field.
        QVERIFY2(editedBytes().contains(changed), "a byte no control shows was changed");
        if (exact)
            QCOMPARE(changed, QSet<int>());
        // The output must be a fixed point. Reading twice gives the same bytes, and showing the
        // output again gives it back unchanged. So a clamped value is stable once it is inside the
        // controls' range.
        QCOMPARE(differingBytes(out, page.commonSettings()), QSet<int>());
        page.setCommonSettings(out);
        QCOMPARE(differingBytes(out, page.commonSettings()), QSet<int>());
    }

    void maxLoggerWriteTime_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("loggerEnabled");
        QTest::newRow("no memory") << 0 << 10 << "00:00:00" << false;
        // The expected texts fit blocks × 128 / frequency seconds. For example, 1000 × 128 / 10 =
        // 12800 s = 03:33:20, and 65535 × 128 / 1 = 8388480 s = 2330:08:00.
        QTest::newRow("1000 blocks, 10 Hz") << 1000 << 10 << "03:33:20" << true;
        QTest::newRow("1000 blocks, 25 Hz") << 1000 << 25 << "01:25:20" << true;
        // Past a day the hours go on: a time of day would tell 11:33:20.
        QTest::newRow("1000 blocks, 1 Hz") << 1000 << 1 << "35:33:20" << true;
        QTest::newRow("65535 blocks, 1 Hz") << 65535 << 1 << "2330:08:00" << true;
        // A frequency of 0 gives an empty label and does not divide by zero.
        QTest::newRow("frequency 0") << 1000 << 0 << "" << true;
        // The label uses the stored frequency, not the combo item. 128000 / 3 = 42666.67 s, and
        // dropping the fraction gives 11:51:06, even though the combo falls back to "1".
        QTest::newRow("frequency 3 matches no item") << 1000 << 3 << "11:51:06" << true;
    }

    void maxLoggerWriteTime()
    {
        QFETCH(int, blocks);
        QFETCH(int, frequency);
        QFETCH(QString, text);
        QFETCH(bool, loggerEnabled);
        s_CommonSettBle r = plainRecord();
        r.loggerMemoryBlocks = uint16_t(blocks);
        r.loggerWriteFrequency = uint16_t(frequency);
        CommonSettingsWidget page;
        page.setCommonSettings(r);
        QCOMPARE(child<QLabel>(page, "lblMaxLoggerWriteTime")->text(), text);
        // The logger group is disabled only when the record reports no memory blocks.
        QCOMPARE(child<QGroupBox>(page, "gbLogger")->isEnabled(), loggerEnabled);
    }

    void loggerFrequencyChange()
    {
        CommonSettingsWidget page;
        page.setCommonSettings(plainRecord());
        auto *frequency = child<QComboBox>(page, "cbLoggerWriteFreq");
        frequency->setCurrentIndex(frequency->findText(QStringLiteral("100")));
        // Changing the frequency updates the label straight away: 1000 × 128 / 100 = 1280 s =
        // 00:21:20.
        QCOMPARE(child<QLabel>(page, "lblMaxLoggerWriteTime")->text(), QStringLiteral("00:21:20"));
        QCOMPARE(page.commonSettings().loggerWriteFrequency, 100);
    }

    void frequencies_data()
    {
        QTest::addColumn<int>("telemetry");
        QTest::addColumn<int>("logger");
        QTest::addColumn<QString>("telemetryShown");
        QTest::addColumn<QString>("loggerShown");
        QTest::addColumn<int>("telemetrySaved");
        QTest::addColumn<int>("loggerSaved");
        QTest::newRow("5 and 50") << 5 << 50 << "5" << "50" << 5 << 50;
        QTest::newRow("10 and 100") << 10 << 100 << "10" << "100" << 10 << 100;
        // Unlike the set and motor-pole combos, a frequency that matches no item shows "1", and 1
        // is then saved instead of the stored value.
        QTest::newRow("3 and 7 match no item") << 3 << 7 << "1" << "1" << 1 << 1;
        QTest::newRow("0 and 0") << 0 << 0 << "1" << "1" << 1 << 1;
        QTest::newRow("255 and 65535") << 255 << 65535 << "1" << "1" << 1 << 1;
    }

    void frequencies()
    {
        QFETCH(int, telemetry);
        QFETCH(int, logger);
        QFETCH(QString, telemetryShown);
        QFETCH(QString, loggerShown);
        QFETCH(int, telemetrySaved);
        QFETCH(int, loggerSaved);
        s_CommonSettBle r = plainRecord();
        r.telemetryFrequency = uint8_t(telemetry);
        r.loggerWriteFrequency = uint16_t(logger);
        CommonSettingsWidget page;
        page.setCommonSettings(r);
        QCOMPARE(child<QComboBox>(page, "cbTelemetryFreq")->currentText(), telemetryShown);
        QCOMPARE(child<QComboBox>(page, "cbLoggerWriteFreq")->currentText(), loggerShown);
        const s_CommonSettBle out = page.commonSettings();
        QCOMPARE(int(out.telemetryFrequency), telemetrySaved);
        QCOMPARE(int(out.loggerWriteFrequency), loggerSaved);
    }

    // The layout follows the advertised hardware version, at every shown record.
    void layout_data()
    {
        QTest::addColumn<int>("hardware"); // -1: no device
        QTest::addColumn<bool>("fsr");
        // The row names read the word as major version in the high byte, then the two nibbles of
        // the low byte. Only 18.0.0 and 17.0.0 get the FSR layout here.
        QTest::newRow("18.0.0") << 0x1200 << true;
        QTest::newRow("17.0.0") << 0x1100 << true;
        QTest::newRow("17.0.1") << 0x1101 << false;
        QTest::newRow("18.1.0") << 0x1210 << false;
        QTest::newRow("3.0.0") << 0x0300 << false;
        QTest::newRow("no device") << -1 << false;
    }

    void layout()
    {
        QFETCH(int, hardware);
        QFETCH(bool, fsr);
        CommonSettingsWidget page;
        if (hardware >= 0)
            page.setDevice(deviceWithHardware(uint16_t(hardware)));
        s_CommonSettBle r = plainRecord();
        // With 8 stored, the FSR layout shows "4" and the limiter layout shows "8". Both must save
        // 8 again.
        r.motorPoles = 8;
        page.setCommonSettings(r);
        QCOMPARE(shown(page, "gbFsrResonance"), fsr);
        QCOMPARE(shown(page, "cbLimiterSettSet"), !fsr);
        QCOMPARE(shown(page, "lbLimiterSettSet"), !fsr);
        auto *poles = child<QComboBox>(page, "cbMotorPoles");
        const QStringList fsrItems{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        const QStringList limiterItems{"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"};
        QCOMPARE(itemTexts(poles), fsr ? fsrItems : limiterItems);
        QCOMPARE(poles->currentText(), fsr ? QStringLiteral("4") : QStringLiteral("8"));
        QCOMPARE(child<QLabel>(page, "lMotorPoles")->text(),
                 fsr ? QStringLiteral("Magnets count:") : QStringLiteral("Motor poles:"));
        QCOMPARE(page.commonSettings().motorPoles, 8);
        // Index 4 is "5" in the FSR layout and "10" in the limiter layout. In both cases the saved
        // value is 10, because the FSR items stand for half the stored count.
        poles->setCurrentIndex(4);
        QCOMPARE(page.commonSettings().motorPoles, 10);
    }

    void layoutChosenAnewPerRecord()
    {
        CommonSettingsWidget page;
        page.setDevice(deviceWithHardware(0x1200));
        page.setCommonSettings(plainRecord());
        QVERIFY(shown(page, "gbFsrResonance"));
        // A new device alone does not change the layout. The layout is chosen again only when the
        // next record is shown.
        page.setDevice(deviceWithHardware(0x0300));
        QVERIFY(shown(page, "gbFsrResonance"));
        page.setCommonSettings(plainRecord());
        QVERIFY(!shown(page, "gbFsrResonance"));
        // The motor-pole items were rebuilt for the limiter layout as well.
        QCOMPARE(child<QComboBox>(page, "cbMotorPoles")->itemText(0), QStringLiteral("2"));
    }

    void modeBits_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("servo");
        // 0xB1 = 101 1 0001 in binary: level 5, direction 1, servo mode 1.
        QTest::newRow("0xB1") << 0xB1 << 5 << 1 << 1;
        QTest::newRow("0x00") << 0x00 << 0 << 0 << 0;
        // 0xE0 = 111 0 0000: level 7, direction 0, servo mode 0.
        QTest::newRow("0xE0") << 0xE0 << 7 << 0 << 0;
        // Servo modes 2-15 fit no item; the byte goes back as it came.
        QTest::newRow("0x12") << 0x12 << 0 << 1 << -1;
        // A low nibble of 15 selects no servo item, so the slowdown controls are shown, as for any
        // mode other than 1.
        QTest::newRow("0xFF") << 0xFF << 7 << 1 << -1;
    }

    void modeBits()
    {
        QFETCH(int, bits);
        QFETCH(int, level);
        QFETCH(int, direction);
        QFETCH(int, servo);
        s_CommonSettBle r = plainRecord();
        r.modeBits = uint8_t(bits);
        CommonSettingsWidget page;
        // Uses the FSR layout, since the group holding these controls is shown only there.
        page.setDevice(deviceWithHardware(0x1200));
        page.setCommonSettings(r);
        QCOMPARE(child<QComboBox>(page, "cbRpmSensCompLevel")->currentIndex(), level);
        QCOMPARE(child<QComboBox>(page, "cbSlowdownDirection")->currentIndex(), direction);
        auto *servoMode = child<QComboBox>(page, "cbPpmOut1ServoMode");
        QCOMPARE(servoMode->currentIndex(), servo);
        // The servo mode combo is shown but not editable.
        QVERIFY(!servoMode->isEnabled());
        for (const char *name : rpmControls)
            QVERIFY2(shown(page, name) == (servo == 1), name);
        for (const char *name : slowdownControls)
            QVERIFY2(shown(page, name) == (servo != 1), name);
        // Unless a control was edited, the whole byte goes back as it came, including servo
        // nibbles that selected nothing.
        QCOMPARE(int(page.commonSettings().modeBits), bits);
    }

    void editedModeBits()
    {
        CommonSettingsWidget page;
        s_CommonSettBle r = plainRecord();
        r.modeBits = 0xB1;
        page.setCommonSettings(r);
        child<QComboBox>(page, "cbRpmSensCompLevel")->setCurrentIndex(2);
        // Level 2 replaces the top three bits: 010 1 0001 = 0x51.
        QCOMPARE(int(page.commonSettings().modeBits), 0x51);
        child<QComboBox>(page, "cbSlowdownDirection")->setCurrentIndex(0);
        // Clearing the direction clears bit 4: 0x51 becomes 0x41.
        QCOMPARE(int(page.commonSettings().modeBits), 0x41);
    }

    void sameServoModeShowsItsControlsAgain()
    {
        CommonSettingsWidget page;
        s_CommonSettBle r = plainRecord();
        r.modeBits = 0x01;
        page.setCommonSettings(r);
        QVERIFY(shown(page, "sbControlRpmMax"));
        // The visibility is broken by hand to check that every record applies the servo-mode
        // visibility again, even when the mode is unchanged.
        child<QWidget>(page, "sbControlRpmMax")->hide();
        child<QWidget>(page, "sbSlowdownTime_ms")->show();
        page.setCommonSettings(r);
        QVERIFY(shown(page, "sbControlRpmMax"));
        QVERIFY(!shown(page, "sbSlowdownTime_ms"));
    }

    void servoModeSlot()
    {
        CommonSettingsWidget page;
        auto *servoMode = child<QComboBox>(page, "cbPpmOut1ServoMode");
        // Changing the combo directly also switches which group of controls is shown.
        servoMode->setCurrentIndex(1);
        QVERIFY(shown(page, "lLearnModeStatus"));
        QVERIFY(!shown(page, "lslowdownDir"));
        servoMode->setCurrentIndex(0);
        QVERIFY(!shown(page, "lLearnModeStatus"));
        QVERIFY(shown(page, "lslowdownDir"));
    }

    void slowdownTime_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("saved");
        // The record stores units of 25 ms, so 40 shows as 1000 ms.
        QTest::newRow("40") << 40 << 1000 << 40;
        QTest::newRow("4") << 4 << 100 << 4;
        // 2 × 25 = 50 ms is below the control's 100 ms minimum, so it shows as 100 ms and saves as
        // 4.
        QTest::newRow("2 shows 100 ms") << 2 << 100 << 4;
        QTest::newRow("200") << 200 << 5000 << 200;
        // The upper end is 200 × 25 = 5000 ms, so anything larger shows as 5000 ms and saves as
        // 200.
        QTest::newRow("201 shows 5000 ms") << 201 << 5000 << 200;
        QTest::newRow("255") << 255 << 5000 << 200;
    }

    void slowdownTime()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(int, saved);
        s_CommonSettBle r = plainRecord();
        r.slowdownTime = uint8_t(stored);
        CommonSettingsWidget page;
        page.setCommonSettings(r);
        QCOMPARE(child<QSpinBox>(page, "sbSlowdownTime_ms")->value(), shown);
        QCOMPARE(int(page.commonSettings().slowdownTime), saved);
    }

    void editedSlowdownTimeIsTruncated()
    {
        CommonSettingsWidget page;
        page.setCommonSettings(plainRecord());
        child<QSpinBox>(page, "sbSlowdownTime_ms")->setValue(1024);
        // Milliseconds turn into units by truncation: 1024 / 25 = 40.96 gives 40.
        QCOMPARE(int(page.commonSettings().slowdownTime), 40);
    }

    void limitSet_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("saved");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("5") << 5 << 5 << 5;
        QTest::newRow("13") << 13 << 13 << 13;
        // A set number past the last item (13) leaves the combo without a selection and saves the
        // stored byte back unchanged.
        QTest::newRow("14 selects nothing") << 14 << -1 << 14;
        QTest::newRow("0x80 selects nothing") << 0x80 << -1 << 0x80;
        QTest::newRow("0xFF selects nothing") << 0xFF << -1 << 0xFF;
    }

    void limitSet()
    {
        QFETCH(int, stored);
        QFETCH(int, index);
        QFETCH(int, saved);
        s_CommonSettBle r = plainRecord();
        r.limitSettingsSet = uint8_t(stored);
        CommonSettingsWidget page;
        page.setCommonSettings(r);
        QCOMPARE(child<QComboBox>(page, "cbLimiterSettSet")->currentIndex(), index);
        QCOMPARE(int(page.commonSettings().limitSettingsSet), saved);
        child<QComboBox>(page, "cbLimiterSettSet")->setCurrentIndex(9);
        // Once an item is chosen, its index is saved whatever the stored value was.
        QCOMPARE(int(page.commonSettings().limitSettingsSet), 9);
    }

    void motorPoles_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        QTest::newRow("14") << 14 << "14" << 14;
        QTest::newRow("20") << 20 << "20" << 20;
        // In the limiter layout, 1 moves up to the item "2", while 15 and 21 move down to 14 and
        // 20. The nearby item is both shown and saved.
        QTest::newRow("1 shows 2") << 1 << "2" << 2;
        QTest::newRow("15 shows 14") << 15 << "14" << 14;
        QTest::newRow("21 shows 20") << 21 << "20" << 20;
        // Values too far outside the items select nothing and keep the stored count.
        QTest::newRow("0 selects nothing") << 0 << "" << 0;
        QTest::newRow("22 selects nothing") << 22 << "" << 22;
        QTest::newRow("0xFFFF selects nothing") << 0xFFFF << "" << 0xFFFF;
    }

    void motorPoles()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        s_CommonSettBle r = plainRecord();
        r.motorPoles = uint16_t(stored);
        CommonSettingsWidget page;
        page.setCommonSettings(r);
        QCOMPARE(child<QComboBox>(page, "cbMotorPoles")->currentText(), shown);
        QCOMPARE(int(page.commonSettings().motorPoles), saved);
    }

    void registration_data()
    {
        QTest::addColumn<QByteArray>("country");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("countryShown");
        QTest::addColumn<int>("numberSaved");
        // The country is four raw bytes. The trailing zeros are dropped from the text but kept in
        // the saved record.
        QTest::newRow("CZE 4242") << QByteArray("CZE\0", 4) << 4242 << "CZE" << 4242;
        // A four-letter country fills all four bytes and has no terminator.
        QTest::newRow("four letters") << QByteArray("RUSS") << 65535 << "RUSS" << 65535;
        // The registration number's minimum is 1, so 0 shows and saves as 1.
        QTest::newRow("number 0 shows 1") << QByteArray("DE\0\0", 4) << 0 << "DE" << 1;
    }

    void registration()
    {
        QFETCH(QByteArray, country);
        QFETCH(int, number);
        QFETCH(QString, countryShown);
        QFETCH(int, numberSaved);
        s_CommonSettBle r = plainRecord();
        std::memcpy(r.country, country.constData(), 4);
        r.regNumber = uint16_t(number);
        CommonSettingsWidget page;
        page.setCommonSettings(r);
        QCOMPARE(child<QLineEdit>(page, "leCountry")->text(), countryShown);
        const s_CommonSettBle out = page.commonSettings();
        QCOMPARE(QByteArray(out.country, 4), country);
        QCOMPARE(int(out.regNumber), numberSaved);
    }

    void userName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");
        const QString ascii32 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef");
        // A name of exactly 32 bytes fills the field and has no terminating zero.
        QTest::newRow("32 ASCII characters, no zero byte") << ascii32 << ascii32.toLatin1();
        QTest::newRow("short") << "Jo" << QByteArray("Jo").leftJustified(32, '\0');
        QTest::newRow("empty") << "" << QByteArray(32, '\0');
        // 31 ASCII characters and a two-byte one: the character that does not fit is left out whole.
        QTest::newRow("cut at a whole character") << ascii32.left(31) + QChar(0x00E9)
                                                  << ascii32.left(31).toLatin1() + QByteArray(1, '\0');
        // Each character takes two UTF-8 bytes, so 16 of the 20 fit into 32 bytes.
        QTest::newRow("cyrillic") << QString(20, QChar(0x0416)) << QString(16, QChar(0x0416)).toUtf8();
    }

    void userName()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        CommonSettingsWidget page;
        page.setCommonSettings(plainRecord());
        child<QLineEdit>(page, "leUserName")->setText(typed);
        const s_CommonSettBle out = page.commonSettings();
        QCOMPARE(QByteArray(out.userName, 32), saved);
        // Shown again from the saved record.
        page.setCommonSettings(out);
        // The text shown again is read up to the first zero byte, or all 32 bytes when there is
        // none.
        const qsizetype zero = saved.indexOf('\0');
        QCOMPARE(child<QLineEdit>(page, "leUserName")->text(), QString::fromUtf8(zero < 0 ? saved : saved.left(zero)));
    }

    void controlsWithoutFieldsKeepTheirValues()
    {
        CommonSettingsWidget page;
        // These controls have no field in the record, so a later record must not reset them, and
        // they must not change the record's bytes.
        child<QSpinBox>(page, "sbControlRpmMin")->setValue(12000);
        child<QDoubleSpinBox>(page, "dsbPpmOut1Max_ms")->setValue(2.2);
        page.setDevice(deviceWithHardware(0x1200));
        page.setCommonSettings(plainRecord());
        QCOMPARE(child<QSpinBox>(page, "sbControlRpmMin")->value(), 12000);
        QCOMPARE(child<QDoubleSpinBox>(page, "dsbPpmOut1Max_ms")->value(), 2.2);
        QCOMPARE(differingBytes(plainRecord(), page.commonSettings()), QSet<int>());
    }

    void settingsSetNames()
    {
        CommonSettingsWidget page;
        page.setSettingsSetName(7, QStringLiteral("Club race"));
        page.setSettingsSetName(1, QStringLiteral("Mini 21"));
        // Index 14 has no item and is ignored, so the combo keeps 14 items.
        page.setSettingsSetName(14, QStringLiteral("no such item"));
        auto *sets = child<QComboBox>(page, "cbLimiterSettSet");
        QCOMPARE(sets->itemText(7), QStringLiteral("Club race"));
        QCOMPARE(sets->itemText(1), QStringLiteral("Mini 21"));
        QCOMPARE(sets->count(), 14);
    }

    // A language change re-applies the texts, but keeps what the user entered, the
    // device's layout and the set names the tab reported: a save right after a
    // language switch must not wipe the user name or the password.
    void retranslation()
    {
        CommonSettingsWidget page;
        page.setDevice(deviceWithHardware(0x1200));
        page.setCommonSettings(plainRecord());
        page.setSettingsSetName(1, QStringLiteral("Mini 21"));
        auto *group = child<QGroupBox>(page, "gbPassword");
        group->setChecked(true);
        child<QLineEdit>(page, "lePassword")->setText(QStringLiteral("pw"));
        child<QLineEdit>(page, "lePasswordRepeat")->setText(QStringLiteral("pw"));
        const s_CommonSettBle before = page.commonSettings();

        // The translator marks every translated text, so the checks can tell which texts were
        // applied again.
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The language change reaches the widgets through events, so the event loop must run
        // before the texts are checked.
        QCoreApplication::processEvents();
        QCOMPARE(child<QLabel>(page, "label")->text(), marked("CommonSettingsWidget", "User name:"));
        QCOMPARE(group->title(), marked("CommonSettingsWidget", "Set/reset user password"));
        // The FSR layout survives the change, so the label keeps the FSR text and is not reset to
        // the limiter one.
        QCOMPARE(child<QLabel>(page, "lMotorPoles")->text(), marked("CommonSettingsWidget", "Magnets count:"));
        auto *sets = child<QComboBox>(page, "cbLimiterSettSet");
        QCOMPARE(sets->itemText(0), marked("CommonSettingsWidget", "No Limits (telemetry only)"));
        // The set name the tab reported stays as given, without the translator's mark.
        QCOMPARE(sets->itemText(1), QStringLiteral("Mini 21"));
        QCOMPARE(sets->itemText(6), QStringLiteral("User settings set 1"));
        QCOMPARE(child<QComboBox>(page, "cbRpmSensCompLevel")->currentText(), marked("CommonSettingsWidget", "High"));
        // The stored 14 still shows as "7" in the FSR layout, half the count.
        QCOMPARE(child<QComboBox>(page, "cbMotorPoles")->currentText(), QStringLiteral("7"));
        QCOMPARE(child<QLineEdit>(page, "leUserName")->text(), QStringLiteral("Jane Racer"));
        QCOMPARE(child<QLineEdit>(page, "leCountry")->text(), QStringLiteral("CZE"));
        QCOMPARE(child<QLabel>(page, "lblMaxLoggerWriteTime")->text(), QStringLiteral("01:25:20"));
        QVERIFY(shown(page, "gbFsrResonance"));
        QCOMPARE(page.newPassword(), QStringLiteral("pw"));
        QVERIFY(page.isPasswordGroupChecked());
        // The record the page would save is unchanged at every byte by the language switch.
        QCOMPARE(differingBytes(before, page.commonSettings()), QSet<int>());

        // Removing the translator restores the untranslated texts, still in the FSR layout.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(child<QLabel>(page, "lMotorPoles")->text(), QStringLiteral("Magnets count:"));
        QCOMPARE(sets->itemText(0), QStringLiteral("No Limits (telemetry only)"));
    }

    void durationText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00:00:00";
        QTest::newRow("3600") << qint64(3600) << "01:00:00";
        QTest::newRow("86399") << qint64(86399) << "23:59:59";
        // Hours go past 24 rather than wrapping: 90000 s is 25 hours.
        QTest::newRow("90000") << qint64(90000) << "25:00:00";
    }

    void durationText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(CommonSettingsWidget::durationText(seconds), text);
    }
};

QTEST_MAIN(TstCommonSettings)
#include "tst_commonsettings.moc"
