// Speed-controller page: motor-drive, PPM and motor tabs, the capture buttons and
// the hand-over of the motor record to the timing table.

#include "pagetestsupport.h"
#include "pages/escsettings.h"
#include "pages/motordrivesettwidget.h"
#include "pages/motorsettingswidget.h"
#include "pages/ppmsettingswidget.h"
#include "pages/timingtablewidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <array>
#include <limits>

using namespace PageTest;

namespace {

s_MotorDriveSettBle plainDrive()
{
    // Every value lies inside its control's range and matches a selector item, so
    // motorDriveRoundTrip's "plain" row expects this record to come back byte for byte.
    s_MotorDriveSettBle d{};
    d.fullThrottlePosition = 1.95f;
    d.stopPosition = 1.5f;
    d.failSafePosition = 1.0f;
    d.maxTimingPosition = 2.0f;
    d.minTimingPosition = 1.05f;
    // The fields no control shows get distinct non-zero values, so any byte the page drops or
    // overwrites shows up in differingBytes.
    d.unknown20 = 0xDEADBEEF;
    d.voltageCutoffThreshold = 9.9f;
    d.maxRefDuty = 0.95f;
    d.maxRefRpm = 42000.0f;
    d.maxRefDcCurr = 120.0f;
    d.maxRefPhCurr = 180.0f;
    d.maxRefDcPower = 2500.0f;
    d.unknown48[0] = 0x01020304;
    d.unknown48[1] = 0x05060708;
    d.unknown56 = 0x0A0B;
    // Mode 1 and BEC voltage 2 are the items motorDriveShown expects to read as "Governor" and
    // "7.4V".
    d.motorDriveMode = 1;
    d.becVoltage = 2;
    d.antiCarrot = 1;
    d.rescueFlash = 0;
    d.unknown66 = 0xC0DE;
    return d;
}

s_MotorSettBle plainMotor()
{
    // Like plainDrive, every value fits its control. Poles 14 is even and within 2..16, which the
    // poles tests show is the list the selector offers.
    s_MotorSettBle m{};
    m.currStep = 2.5f;
    m.voltStep = 1.5f;
    m.timingFixedValue = 12.5f;
    m.timingMaxBoost = 7.25f;
    m.absMaxTiming = 30.0f;
    m.currSteps = 8;
    m.voltSteps = 10;
    m.timingMode = 3;
    m.rpmToVolt = 1200;
    m.poles = 14;
    m.qepInitOffset = 90;
    m.phaseOffset = 270;
    m.qepDirection = 1;
    m.rotateDirection = 1;
    // The two trailing bytes get different patterns, so a swap or a zeroing of either one is
    // caught.
    m.unknown38[0] = 0x5A;
    m.unknown38[1] = 0xA5;
    return m;
}

// The bytes of the motor-drive record that some control of the page shows.
QSet<int> driveEditedBytes()
{
    // Offsets follow the record's layout: five 4-byte floats fill bytes 0-19, and the four bytes
    // after them are left out.
    QSet<int> bytes = byteRange(0, 20);                       // five PPM positions
    // Bytes 24-47 hold six floats. motorDriveFloats writes the cutoff at 24, duty at 28, DC
    // current at 36, phase current at 40 and DC power at 44, and maxRefRpm sits between them.
    bytes.unite(byteRange(24, 24));                           // cutoff .. max DC power
    // Four bytes from motorDriveMode cover it and the 16-bit field after it. Taking the offset
    // from offsetof keeps the set right if the layout moves.
    bytes.unite(byteRange(offsetof(s_MotorDriveSettBle, motorDriveMode), 4));
    // Covers antiCarrot and rescueFlash. The 16-bit field after them, checked in flags through
    // unknown66, stays outside the set.
    bytes.unite(byteRange(offsetof(s_MotorDriveSettBle, antiCarrot), 4));
    return bytes;
}

// The bytes of the motor record that the motor tab may rewrite.
QSet<int> motorEditedBytes()
{
    // Bytes 0-7 and 16-23 are not in the set. The failure message in motorRoundTrip calls them
    // timing-table axes, and they must come back as given.
    QSet<int> bytes = byteRange(8, 8); // fixed value, max boost
    // Fourteen bytes from offset 24 end just before the two trailing bytes at 38-39.
    bytes.unite(byteRange(24, 14));    // timing mode .. rotate direction
    return bytes;
}

// Carries a record as its raw bytes, so a data row can hold any record through the QByteArray
// column type that QTest already knows.
template<typename Record>
QByteArray raw(const Record &r)
{
    // The copy is exactly sizeof bytes, padding included, so fromRaw can rebuild the same object.
    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
}

template<typename Record>
Record fromRaw(const QByteArray &bytes)
{
    // Left uninitialised because memcpy overwrites every byte. The input must hold at least
    // sizeof(Record) bytes, which holds for every row here since each row comes from raw() of the
    // same type.
    Record r;
    std::memcpy(&r, bytes.constData(), sizeof r);
    return r;
}

} // namespace

// Each slot builds its own EscSettings page, so no state carries from one test to the next. Rows
// ending in _data feed the slot of the same name through QFETCH.
class TstEscSettings : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        EscSettings page;
        auto *tabs = child<QTabWidget>(page, "tabWidget");
        QCOMPARE(tabs->count(), 4);
        // The page opens on the last tab, the timing table.
        QCOMPARE(tabs->currentIndex(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Motor drive common"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("PPM inputs settings"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Motor settings"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Timing table"));
        QVERIFY(page.findChild<MotorDriveSettWidget *>("pMotorDriveCommon"));
        QVERIFY(page.findChild<PpmSettingsWidget *>("pPpmInSettings"));
        QVERIFY(page.findChild<MotorSettingsWidget *>("pMotorSettings"));
        QVERIFY(page.findChild<TimingTableWidget *>("pTimingTable"));
        QCOMPARE(page.windowTitle(), QStringLiteral("Form"));
    }

    void motorDriveShown()
    {
        EscSettings page;
        page.setMotorDriveSettings(plainDrive());
        // Reads the selectors' texts, which shows the stored numbers map to items by index: BEC 2
        // and mode 1 from plainDrive.
        QCOMPARE(child<QComboBox>(page, "cbBECVoltage")->currentText(), QStringLiteral("7.4V"));
        QCOMPARE(child<QComboBox>(page, "cbMotorDriveMode")->currentText(), QStringLiteral("Governor"));
        QCOMPARE(child<QSpinBox>(page, "sbMaxRefRPM")->value(), 42000);
        QCOMPARE(child<QDoubleSpinBox>(page, "sbMaxRefDuty")->value(), 0.95);
        QCOMPARE(child<QDoubleSpinBox>(page, "sbFullThrottlePosition")->value(), 1.95);
        QVERIFY(child<QCheckBox>(page, "cbAntiCarrot")->isChecked());
        QVERIFY(!child<QCheckBox>(page, "cbRescueFlash")->isChecked());
        // Reading the record back right after showing it must return the same selector values.
        const s_MotorDriveSettBle out = page.motorDriveSettings();
        QCOMPARE(out.becVoltage, 2);
        QCOMPARE(out.motorDriveMode, 1);
    }

    // Record in, form, record out. Bytes no control shows (20-23, 48-57, 66-67) always
    // come back as they came; a record whose values fit the controls comes back whole.
    void motorDriveRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("exact");
        // Only the plain record must come back unchanged. The filled and patterned rows carry
        // values outside the controls' ranges, such as NaN floats from 0xFF bytes, which clamping
        // may alter.
        QTest::newRow("plain") << raw(plainDrive()) << true;
        QTest::newRow("0xFF filled") << raw(filled<s_MotorDriveSettBle>(0xFF)) << false;
        QTest::newRow("zero filled") << raw(filled<s_MotorDriveSettBle>(0x00)) << false;
        QTest::newRow("patterned") << raw(patterned<s_MotorDriveSettBle>(3)) << false;
        QTest::newRow("patterned 2") << raw(patterned<s_MotorDriveSettBle>(171)) << false;
    }

    void motorDriveRoundTrip()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, exact);
        // The input row always has exactly sizeof the record, since it was made by raw() of the
        // same type.
        const auto in = fromRaw<s_MotorDriveSettBle>(input);
        EscSettings page;
        page.setMotorDriveSettings(in);
        const s_MotorDriveSettBle out = page.motorDriveSettings();
        // differingBytes yields the byte offsets where the two records differ. Its containment in
        // driveEditedBytes proves that only shown fields moved.
        const QSet<int> changed = differingBytes(in, out);
        QVERIFY2(driveEditedBytes().contains(changed), "a byte no control shows was changed");
        if (exact)
            QCOMPARE(changed, QSet<int>());
        // Reading twice without any edit must give the same record, so the getter has no side
        // effect on the form.
        QCOMPARE(differingBytes(out, page.motorDriveSettings()), QSet<int>());
        // Feeding the output back in must be a fixed point: after one pass through the controls,
        // every value is one the controls hold exactly.
        page.setMotorDriveSettings(out);
        QCOMPARE(differingBytes(out, page.motorDriveSettings()), QSet<int>());
    }

    void motorRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("exact");
        // As with the drive record, only the plain row is expected back unchanged.
        QTest::newRow("plain") << raw(plainMotor()) << true;
        QTest::newRow("0xFF filled") << raw(filled<s_MotorSettBle>(0xFF)) << false;
        QTest::newRow("zero filled") << raw(filled<s_MotorSettBle>(0x00)) << false;
        QTest::newRow("patterned") << raw(patterned<s_MotorSettBle>(9)) << false;
    }

    void motorRoundTrip()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, exact);
        const auto in = fromRaw<s_MotorSettBle>(input);
        EscSettings page;
        page.setMotorSettings(in);
        const s_MotorSettBle out = page.motorSettings();
        // Unlike the drive round trip, there is no double-read check here. The fixed-point check
        // at the end still applies.
        const QSet<int> changed = differingBytes(in, out);
        QVERIFY2(motorEditedBytes().contains(changed), "a timing-table axis or byte 38-39 was changed");
        if (exact)
            QCOMPARE(changed, QSet<int>());
        // A second pass must change nothing, so clamped or reselected values are stable.
        page.setMotorSettings(out);
        QCOMPARE(differingBytes(out, page.motorSettings()), QSet<int>());
    }

    // The PPM positions come from the PPM tab, whatever the motor-drive tab holds.
    void editedPositionsWin()
    {
        // Shows how the page builds its record. PPM positions come from the PPM tab's spin boxes,
        // and bytes no control shows come from the record last given to setMotorDriveSettings.
        EscSettings page;
        s_MotorDriveSettBle drive = plainDrive();
        drive.fullThrottlePosition = 1.5f;
        page.setMotorDriveSettings(drive);
        // The motor-drive tab is loaded with a different record behind the page's back, to prove
        // the page does not take positions or hidden bytes from it.
        auto *motorDrive = page.findChild<MotorDriveSettWidget *>("pMotorDriveCommon");
        s_MotorDriveSettBle other = plainDrive();
        other.fullThrottlePosition = 2.4f;
        other.unknown20 = 0x11111111;
        motorDrive->setSettings(other);
        // 1.95 as a double, converted back to float, must give exactly the bits of 1.95f. bitsOf
        // compares those bits rather than relying on float equality.
        child<QDoubleSpinBox>(page, "sbFullThrottlePosition")->setValue(1.95);
        const s_MotorDriveSettBle out = page.motorDriveSettings();
        QCOMPARE(bitsOf(out.fullThrottlePosition), bitsOf(1.95f));
        QCOMPARE(out.stopPosition, 1.5f);
        // 0x11111111 was only given to the motor-drive tab directly, so the hidden field still
        // holds the value from plainDrive.
        QCOMPARE(out.unknown20, 0xDEADBEEFu);
    }

    void positionsClamped_data()
    {
        QTest::addColumn<uint32_t>("bits");
        QTest::addColumn<float>("saved");
        // Positions are held within 0.5..2.5: 0.2 rises to 0.5 and 3.0 falls to 2.5.
        QTest::newRow("0.2 ms") << bitsOf(0.2f) << 0.5f;
        QTest::newRow("3 ms") << bitsOf(3.0f) << 2.5f;
        // NaN and negative infinity both land on the lower bound 0.5 instead of passing NaN
        // through.
        QTest::newRow("NaN") << 0xFFFFFFFFu << 0.5f;
        QTest::newRow("-inf") << 0xFF800000u << 0.5f;
        // An in-range value must survive the spin box exactly, as 1.23f.
        QTest::newRow("1.23 ms") << bitsOf(1.23f) << 1.23f;
    }

    void positionsClamped()
    {
        QFETCH(uint32_t, bits);
        QFETCH(float, saved);
        EscSettings page;
        s_MotorDriveSettBle drive = plainDrive();
        // Uses minTimingPosition as the sample position; it is filled from raw bits so NaN and
        // infinity can be stored.
        drive.minTimingPosition = floatFromBits(bits);
        page.setMotorDriveSettings(drive);
        QCOMPARE(page.motorDriveSettings().minTimingPosition, saved);
    }

    void maxRefRpm_data()
    {
        QTest::addColumn<uint32_t>("bits");
        QTest::addColumn<int>("shown");
        // RPM is shown as an integer in 1000..100000. 49999.7 becomes 49999, which means
        // truncation, not rounding.
        QTest::newRow("49999.7") << bitsOf(49999.7f) << 49999;
        QTest::newRow("500") << bitsOf(500.0f) << 1000;
        QTest::newRow("1e9") << bitsOf(1e9f) << 100000;
        QTest::newRow("-1e9") << bitsOf(-1e9f) << 1000;
        // NaN and -1e9 both land on 1000, the spin box's minimum.
        QTest::newRow("NaN") << 0xFFFFFFFFu << 1000;
    }

    void maxRefRpm()
    {
        QFETCH(uint32_t, bits);
        QFETCH(int, shown);
        EscSettings page;
        s_MotorDriveSettBle drive = plainDrive();
        drive.maxRefRpm = floatFromBits(bits);
        page.setMotorDriveSettings(drive);
        QCOMPARE(child<QSpinBox>(page, "sbMaxRefRPM")->value(), shown);
        // The saved float is whatever the spin box shows, so 49999.7 goes back to the device as
        // 49999.
        QCOMPARE(page.motorDriveSettings().maxRefRpm, float(shown));
    }

    void motorDriveFloats_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<float>("stored");
        QTest::addColumn<float>("saved");
        // Each row names the spin box, the byte offset of its float in the record, the value
        // written and the value expected back. Duty 0 rises to the minimum 0.01.
        QTest::newRow("duty 0") << QByteArray("sbMaxRefDuty") << 28 << 0.0f << 0.01f;
        QTest::newRow("duty 0.5") << QByteArray("sbMaxRefDuty") << 28 << 0.5f << 0.5f;
        // The limits traced here: phase current tops out at 200, DC current starts at 10, and the
        // cutoff tops out at 30, so 40 is saved as 30.
        QTest::newRow("phase current 250") << QByteArray("sbMaxRefPhCurr") << 40 << 250.0f << 200.0f;
        QTest::newRow("dc current 5") << QByteArray("sbMaxRefDcCurr") << 36 << 5.0f << 10.0f;
        QTest::newRow("dc power 1234.5") << QByteArray("sbMaxRefDcPower") << 44 << 1234.5f << 1234.5f;
        QTest::newRow("cutoff 12.6") << QByteArray("sbVoltageCutoffThreshold") << 24 << 12.6f << 12.6f;
        QTest::newRow("cutoff 40") << QByteArray("sbVoltageCutoffThreshold") << 24 << 40.0f << 30.0f;
    }

    void motorDriveFloats()
    {
        QFETCH(QByteArray, control);
        QFETCH(int, offset);
        QFETCH(float, stored);
        QFETCH(float, saved);
        s_MotorDriveSettBle drive = plainDrive();
        // Writes the float by byte offset so one test can cover fields of the same type without
        // naming each.
        std::memcpy(reinterpret_cast<char *>(&drive) + offset, &stored, 4);
        EscSettings page;
        page.setMotorDriveSettings(drive);
        const s_MotorDriveSettBle out = page.motorDriveSettings();
        float result;
        std::memcpy(&result, reinterpret_cast<const char *>(&out) + offset, 4);
        QCOMPARE(result, saved);
        // Every tested control ends with a positive value, including the duty row stored as 0.
        QVERIFY(child<QDoubleSpinBox>(page, control.constData())->value() > 0);
    }

    // The motor-drive flags: checked when not 0, saved as 1 or 0, at the record's fields.
    void flags_data()
    {
        QTest::addColumn<int>("antiCarrot");
        QTest::addColumn<int>("rescueFlash");
        QTest::newRow("0 0") << 0 << 0;
        QTest::newRow("1 0") << 1 << 0;
        QTest::newRow("0 1") << 0 << 1;
        // Any non-zero 16-bit value, such as 0x100 or 0xFFFF, counts as checked and is normalised
        // to 1 on save.
        QTest::newRow("0x100 0xFFFF") << 0x100 << 0xFFFF;
    }

    void flags()
    {
        QFETCH(int, antiCarrot);
        QFETCH(int, rescueFlash);
        s_MotorDriveSettBle drive = plainDrive();
        // The flags are 16-bit fields, so the int row values are narrowed. 0xFFFF fits exactly.
        drive.antiCarrot = uint16_t(antiCarrot);
        drive.rescueFlash = uint16_t(rescueFlash);
        EscSettings page;
        page.setMotorDriveSettings(drive);
        QCOMPARE(child<QCheckBox>(page, "cbAntiCarrot")->isChecked(), antiCarrot != 0);
        QCOMPARE(child<QCheckBox>(page, "cbRescueFlash")->isChecked(), rescueFlash != 0);
        const s_MotorDriveSettBle out = page.motorDriveSettings();
        QCOMPARE(int(out.antiCarrot), antiCarrot != 0 ? 1 : 0);
        QCOMPARE(int(out.rescueFlash), rescueFlash != 0 ? 1 : 0);
        // The field right after rescueFlash must be untouched, so writing the flags does not spill
        // into byte 66.
        QCOMPARE(out.unknown66, 0xC0DE);
        // Toggling the box by hand must flip the saved value. This proves the checkbox, not the
        // stored record, decides the flag.
        child<QCheckBox>(page, "cbRescueFlash")->setChecked(rescueFlash == 0);
        QCOMPARE(int(page.motorDriveSettings().rescueFlash), rescueFlash == 0 ? 1 : 0);
    }

    // A value that fits no item selects none, and saving returns the value as it came:
    // the user chose nothing, so nothing new goes to the speed controller.
    void selectorWithoutItem_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("index");
        // BEC 3 still matches an item at index 3, and 4 is the first value past the list. Motor
        // mode has no item for 2, so it offers two.
        QTest::newRow("BEC 3") << QByteArray("cbBECVoltage") << 3 << 3;
        QTest::newRow("BEC 4") << QByteArray("cbBECVoltage") << 4 << -1;
        QTest::newRow("BEC 0xFFFF") << QByteArray("cbBECVoltage") << 0xFFFF << -1;
        QTest::newRow("motor mode 2") << QByteArray("cbMotorDriveMode") << 2 << -1;
        QTest::newRow("timing mode 3") << QByteArray("cbTimingMode") << 3 << 3;
        QTest::newRow("timing mode 9") << QByteArray("cbTimingMode") << 9 << -1;
        QTest::newRow("rotate 2") << QByteArray("cbRotateDirection") << 2 << -1;
        // The last row exercises the fall-through branch of the selector below, qepDirection.
        QTest::newRow("qep 0x8000") << QByteArray("cbQepDirection") << 0x8000 << -1;
    }

    void selectorWithoutItem()
    {
        QFETCH(QByteArray, control);
        QFETCH(int, stored);
        QFETCH(int, index);
        s_MotorDriveSettBle drive = plainDrive();
        s_MotorSettBle motor = plainMotor();
        // Picks which field to corrupt by the control's name. Any name not listed earlier falls
        // through to qepDirection.
        uint16_t *field = control == "cbBECVoltage"       ? &drive.becVoltage
                          : control == "cbMotorDriveMode" ? &drive.motorDriveMode
                          : control == "cbTimingMode"     ? &motor.timingMode
                          : control == "cbRotateDirection" ? &motor.rotateDirection
                                                           : &motor.qepDirection;
        *field = uint16_t(stored);
        EscSettings page;
        page.setMotorDriveSettings(drive);
        page.setMotorSettings(motor);
        // Index -1 means no item is selected. Valid rows expect the index equal to the stored
        // value.
        QCOMPARE(child<QComboBox>(page, control.constData())->currentIndex(), index);
        s_MotorDriveSettBle driveOut = page.motorDriveSettings();
        s_MotorSettBle motorOut = page.motorSettings();
        // Both records must come back exactly, including the out-of-range fields that select
        // nothing.
        QCOMPARE(differingBytes(drive, driveOut), QSet<int>());
        QCOMPARE(differingBytes(motor, motorOut), QSet<int>());
    }

    void poles_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        QTest::newRow("14") << 14 << "14" << 14;
        QTest::newRow("2") << 2 << "2" << 2;
        QTest::newRow("16") << 16 << "16" << 16;
        // Poles are offered as even numbers from 2 to 16. An odd value shows the even number below
        // it, so 15 shows 14, and that shown value is what gets saved.
        QTest::newRow("15 shows 14") << 15 << "14" << 14;
        QTest::newRow("3 shows 2") << 3 << "2" << 2;
        // Values outside 2..17 select nothing: the text is empty and the stored number is returned
        // as it came.
        QTest::newRow("0 selects nothing") << 0 << "" << 0;
        QTest::newRow("1 selects nothing") << 1 << "" << 1;
        QTest::newRow("18 selects nothing") << 18 << "" << 18;
        QTest::newRow("0xFFFF selects nothing") << 0xFFFF << "" << 0xFFFF;
    }

    void poles()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        s_MotorSettBle motor = plainMotor();
        motor.poles = uint16_t(stored);
        EscSettings page;
        page.setMotorSettings(motor);
        QCOMPARE(child<QComboBox>(page, "cbPoles")->currentText(), shown);
        // Saved values differ from stored ones only in the odd rows.
        QCOMPARE(int(page.motorSettings().poles), saved);
    }

    void editedPoles()
    {
        EscSettings page;
        page.setMotorSettings(plainMotor());
        // Index 7 gives 16 and index 0 gives 2, which fits items of 2, 4, …, 16, where index i
        // stands for 2i + 2.
        child<QComboBox>(page, "cbPoles")->setCurrentIndex(7);
        QCOMPARE(page.motorSettings().poles, 16);
        child<QComboBox>(page, "cbPoles")->setCurrentIndex(0);
        QCOMPARE(page.motorSettings().poles, 2);
    }

    void motorSpinRanges_data()
    {
        QTest::addColumn<int>("qepInitOffset");
        QTest::addColumn<int>("phaseOffset");
        QTest::addColumn<int>("rpmToVolt");
        QTest::addColumn<int>("savedQep");
        QTest::addColumn<int>("savedPhase");
        QTest::addColumn<int>("savedRpm");
        QTest::newRow("inside") << 90 << 270 << 1200 << 90 << 270 << 1200;
        // Both offsets are held within 0..360 and rpmToVolt within 10..20000. Negatives go to 0,
        // and 5 rises to 10.
        QTest::newRow("negative offsets") << -5 << -32768 << 5 << 0 << 0 << 10;
        // 65535 stays a positive uint16 and is cut down to 20000. 400 and 32767 fall to 360.
        QTest::newRow("large") << 400 << 32767 << 65535 << 360 << 360 << 20000;
    }

    void motorSpinRanges()
    {
        QFETCH(int, qepInitOffset);
        QFETCH(int, phaseOffset);
        QFETCH(int, rpmToVolt);
        QFETCH(int, savedQep);
        QFETCH(int, savedPhase);
        QFETCH(int, savedRpm);
        s_MotorSettBle motor = plainMotor();
        // The offsets are signed 16-bit fields, so -32768 is stored as it is.
        motor.qepInitOffset = int16_t(qepInitOffset);
        motor.phaseOffset = int16_t(phaseOffset);
        motor.rpmToVolt = uint16_t(rpmToVolt);
        EscSettings page;
        page.setMotorSettings(motor);
        const s_MotorSettBle out = page.motorSettings();
        QCOMPARE(int(out.qepInitOffset), savedQep);
        QCOMPARE(int(out.phaseOffset), savedPhase);
        QCOMPARE(int(out.rpmToVolt), savedRpm);
    }

    void timingFloats_data()
    {
        QTest::addColumn<uint32_t>("bits");
        QTest::addColumn<float>("saved");
        QTest::newRow("12.5") << bitsOf(12.5f) << 12.5f;
        // Both timing floats are held within 0..30. 31 falls to 30 and -1 rises to 0.
        QTest::newRow("31") << bitsOf(31.0f) << 30.0f;
        QTest::newRow("-1") << bitsOf(-1.0f) << 0.0f;
        // A quiet NaN pattern lands on 0, the lower bound.
        QTest::newRow("NaN") << 0x7FC00000u << 0.0f;
    }

    void timingFloats()
    {
        QFETCH(uint32_t, bits);
        QFETCH(float, saved);
        s_MotorSettBle motor = plainMotor();
        // The same value goes into both fields, so one row checks both spin boxes' limits.
        motor.timingFixedValue = floatFromBits(bits);
        motor.timingMaxBoost = floatFromBits(bits);
        EscSettings page;
        page.setMotorSettings(motor);
        const s_MotorSettBle out = page.motorSettings();
        QCOMPARE(out.timingFixedValue, saved);
        QCOMPARE(out.timingMaxBoost, saved);
    }

    void captureButtons_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("signalIndex");
        // The signal index is the position's place in the capture order: full throttle, stop,
        // fail-safe, max timing, min timing. captureFailed uses the same numbering.
        QTest::newRow("full throttle") << QByteArray("pbSetFullThrottle") << 0;
        QTest::newRow("stop") << QByteArray("pbSetStopPosition") << 1;
        QTest::newRow("fail-safe") << QByteArray("pbSetFailSafePosition") << 2;
        QTest::newRow("max timing") << QByteArray("pbSetMaxTimingPosition") << 3;
        QTest::newRow("min timing") << QByteArray("pbSetMinTimingPosition") << 4;
    }

    void captureButtons()
    {
        QFETCH(QByteArray, button);
        QFETCH(int, signalIndex);
        EscSettings page;
        page.setMotorDriveSettings(plainDrive());
        // One spy per capture signal, so a click that fires the wrong signal, or more than one,
        // fails the count check.
        QSignalSpy full(&page, &EscSettings::setFullThrottle);
        QSignalSpy stop(&page, &EscSettings::setStopPosition);
        QSignalSpy failsafe(&page, &EscSettings::setFailsafePosition);
        QSignalSpy maxTiming(&page, &EscSettings::setMaxTimingPosition);
        QSignalSpy minTiming(&page, &EscSettings::setMinTimingPosition);
        // The spies are listed in signal-index order, so spies[i] belongs to signalIndex i.
        const std::array<QSignalSpy *, 5> spies{&full, &stop, &failsafe, &maxTiming, &minTiming};
        // click() emits the button's clicked signal synchronously, so the spies have their counts
        // when it returns.
        child<QPushButton>(page, button.constData())->click();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(spies[size_t(i)]->count(), i == signalIndex ? 1 : 0);
        // A capture changes nothing shown.
        QCOMPARE(differingBytes(plainDrive(), page.motorDriveSettings()), QSet<int>());
    }

    // The record after a capture shows the captured position and keeps the user's other
    // edits; once the capture has failed (refused, not sent, the link lost) the next record is
    // no answer to it and is shown whole.
    void recordAfterCapture_data()
    {
        QTest::addColumn<QString>("then"); // what happens between the click and the record
        QTest::addColumn<bool>("whole");
        // Each row names what happens between the click and the device's record. "whole" means the
        // record should replace the form entirely.
        QTest::newRow("capture answered") << "" << false;
        // Capture 0 is the full-throttle capture clicked below, so its failure ends the wait.
        QTest::newRow("capture failed") << "failed 0" << true;
        // A failure reported for position 1, the stop capture that was never asked for, leaves the
        // full-throttle capture waiting.
        QTest::newRow("another position's capture failed") << "failed 1" << false;
        // forgetCaptures drops every waiting capture, as when the link is lost.
        QTest::newRow("link lost") << "forget" << true;
    }

    void recordAfterCapture()
    {
        QFETCH(QString, then);
        QFETCH(bool, whole);
        EscSettings page;
        page.setMotorDriveSettings(plainDrive());
        auto *phaseCurrent = child<QDoubleSpinBox>(page, "sbMaxRefPhCurr");
        auto *stop = child<QDoubleSpinBox>(page, "sbStopPosition");
        // Two user edits: one on the drive tab and one on another PPM position. A record that
        // answers the capture must keep both.
        phaseCurrent->setValue(99.0);
        stop->setValue(1.25);
        // Only full-throttle is captured, so only its position may be taken from the next record.
        child<QPushButton>(page, "pbSetFullThrottle")->click();
        // The last character of the row text is the position index, so "failed 0" reports capture
        // 0.
        if (then.startsWith("failed"))
            page.captureFailed(then.back().digitValue());
        else if (then == "forget")
            page.forgetCaptures();
        // The device record differs from the form in both the captured position and the phase
        // current. This reveals whether the page took the whole record or only the position.
        s_MotorDriveSettBle device = plainDrive();
        device.fullThrottlePosition = 1.85f;
        device.maxRefPhCurr = 150.0f;
        page.setMotorDriveSettings(device);
        // The captured position is always shown, whether or not the record counts as an answer.
        QCOMPARE(child<QDoubleSpinBox>(page, "sbFullThrottlePosition")->value(), 1.85);
        // Traced for "capture answered": phase current stays at the edited 99 and stop at 1.25.
        // For "capture failed", the device's 150 and 1.5 replace them.
        QCOMPARE(phaseCurrent->value(), whole ? 150.0 : 99.0);
        QCOMPARE(stop->value(), whole ? 1.5 : 1.25);
        if (whole)
            QCOMPARE(differingBytes(device, page.motorDriveSettings()), QSet<int>());
        // Either way the capture is over: the record after it is shown whole.
        page.setMotorDriveSettings(plainDrive());
        QCOMPARE(differingBytes(plainDrive(), page.motorDriveSettings()), QSet<int>());
    }

    // Two captures asked for before either is answered: each record fills the position of the
    // oldest capture still waiting and nothing else; a failed capture gets no record.
    void capturesAnsweredInTurn_data()
    {
        // Positions are numbered as in captureButtons: 0 is full throttle, 1 is stop.
        QTest::addColumn<int>("failed"); // the position whose capture fails, -1: none
        QTest::newRow("both answered") << -1;
        QTest::newRow("the first failed") << 0;
        QTest::newRow("the second failed") << 1;
    }

    // The page keeps waiting captures in the order they were asked. Each record answers the
    // oldest, takes only that position, and leaves all other edits alone.
    void capturesAnsweredInTurn()
    {
        QFETCH(int, failed);
        EscSettings page;
        page.setMotorDriveSettings(plainDrive());
        auto *phaseCurrent = child<QDoubleSpinBox>(page, "sbMaxRefPhCurr");
        // boxes[i] is the spin box for capture position i, matching edited[i] and captured[i].
        const std::array<QDoubleSpinBox *, 2> boxes{child<QDoubleSpinBox>(page, "sbFullThrottlePosition"),
                                                    child<QDoubleSpinBox>(page, "sbStopPosition")};
        phaseCurrent->setValue(99.0);
        boxes[0]->setValue(2.2);
        boxes[1]->setValue(1.25);
        // The edited values the boxes must still show until their own capture is answered.
        const std::array<double, 2> edited{2.2, 1.25};
        child<QPushButton>(page, "pbSetFullThrottle")->click();
        child<QPushButton>(page, "pbSetStopPosition")->click();
        // A failed capture leaves the queue at once, so no record is spent on it.
        if (failed >= 0)
            page.captureFailed(failed);

        // The device holds both captured positions from its first answer on.
        s_MotorDriveSettBle device = plainDrive();
        device.fullThrottlePosition = 1.85f;
        device.stopPosition = 1.6f;
        device.maxRefPhCurr = 150.0f;
        // The values the device record brings for each position, shown once that position's
        // capture is answered.
        const std::array<double, 2> captured{1.85, 1.6};
        // Tracks which positions have been answered so far, to predict each box after each record.
        std::array<bool, 2> answered{false, false};
        for (int position = 0; position < 2; ++position) {
            // A failed capture gets no record, so the loop sends one record fewer. For "the first
            // failed", the single record fills the stop box only and full throttle keeps 2.2.
            if (position == failed)
                continue;
            // The same device record is sent each time. Only the capture being answered decides
            // which box takes its value.
            page.setMotorDriveSettings(device);
            answered[size_t(position)] = true;
            for (size_t shown = 0; shown < 2; ++shown)
                QCOMPARE(boxes[shown]->value(), answered[shown] ? captured[shown] : edited[shown]);
            // Phase current keeps the user's 99 through every answering record, since answers fill
            // a position and nothing else.
            QCOMPARE(phaseCurrent->value(), 99.0);
        }
        // Every capture answered: the next record is shown whole.
        page.setMotorDriveSettings(plainDrive());
        // With the queue empty, the record replaces the whole form.
        QCOMPARE(differingBytes(plainDrive(), page.motorDriveSettings()), QSet<int>());
    }

    // The timing table takes its axes from the motor tab's form.
    void timingTableGetsTheMotorTabRecord()
    {
        EscSettings page;
        page.setMotorSettings(plainMotor());
        // The motor tab's spin box is edited before the table arrives. The timing widget must see
        // this unsaved form value, not the record from setMotorSettings.
        child<QDoubleSpinBox>(page, "sbTimingFixedValue")->setValue(3.0);
        std::array<s_TimingTableBle, 2> tables{};
        // Only the second table is filled. The test expects its cells at row 9, column 7 and row
        // 9, column 6 of the table widget.
        tables[1].cells[1][7] = 27;
        tables[1].cells[1][6] = 44; // above the record's maximum timing 30
        // setTimingTable hands the timing widget a copy of the motor tab's current form record
        // along with the tables.
        page.setTimingTable(tables);
        auto *timing = page.findChild<TimingTableWidget *>("pTimingTable");
        QCOMPARE(timing->motorSettingsCopy().timingFixedValue, 3.0f);
        auto *table = child<QTableWidget>(page, "twTimingTable");
        // 10 rows and 8 columns match voltSteps 10 and currSteps 8 from plainMotor.
        QCOMPARE(table->rowCount(), 10);
        QCOMPARE(table->columnCount(), 8);
        QCOMPARE(table->item(9, 7)->text(), QStringLiteral("27"));
        // 44 is shown as 30, the record's absMaxTiming.
        QCOMPARE(table->item(9, 6)->text(), QStringLiteral("30"));
        // Column 1's header is 5, which is currStep 2.5 times column index 2.
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("5"));
        // The ESC page saves the motor tab's record, not the timing page's copy.
        child<QSpinBox>(page, "sbCurrSteps")->setValue(12);
        // currSteps is outside motorEditedBytes, so the saved record keeps 8 from setMotorSettings
        // even after sbCurrSteps is set to 12.
        QCOMPARE(page.motorSettings().currSteps, 8);
    }

    void retranslation()
    {
        EscSettings page;
        page.setMotorDriveSettings(plainDrive());
        page.setMotorSettings(plainMotor());
        // Snapshots taken before retranslation. Refilling texts must not change any saved byte.
        const s_MotorDriveSettBle drive = page.motorDriveSettings();
        const s_MotorSettBle motor = page.motorSettings();
        // MarkingTranslator returns tagged texts that marked(context, source) predicts, so each
        // check names both the widget class whose context translates the string and the source
        // text.
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // processEvents delivers the language-change events that installing a translator posts,
        // before the texts are read.
        QCoreApplication::processEvents();
        auto *tabs = child<QTabWidget>(page, "tabWidget");
        QCOMPARE(page.windowTitle(), marked("EscSettings", "Form"));
        QCOMPARE(tabs->tabText(2), marked("EscSettings", "Motor settings"));
        // Retranslation keeps the current tab.
        QCOMPARE(tabs->currentIndex(), 3);
        QCOMPARE(child<QLabel>(*page.findChild<MotorDriveSettWidget *>(), "label_10")->text(),
                 marked("MotorDriveSettWidget", "Motor mode"));
        QCOMPARE(child<QPushButton>(page, "pbSetStopPosition")->text(),
                 marked("PpmSettingsWidget", "Set current position"));
        // Timing mode 3 stays selected while its item text is translated, so the combo is not
        // reset by the refill.
        QCOMPARE(child<QComboBox>(page, "cbTimingMode")->currentText(), marked("MotorSettingsWidget", "Table and boost"));
        QCOMPARE(child<QGroupBox>(page, "groupBox_3")->title(), marked("MotorSettingsWidget", "Timing settings"));
        // Both records must be byte-identical after retranslation. Selector indices and spin
        // values survive the text change.
        QCOMPARE(differingBytes(drive, page.motorDriveSettings()), QSet<int>());
        QCOMPARE(differingBytes(motor, page.motorSettings()), QSet<int>());
        // Removing the translator and processing events again brings the source texts back, as the
        // last check shows.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(tabs->tabText(2), QStringLiteral("Motor settings"));
    }
};

// QTEST_MAIN creates the application object these widgets need and runs each private slot in turn.
// The moc include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstEscSettings)
#include "tst_escsettings.moc"
