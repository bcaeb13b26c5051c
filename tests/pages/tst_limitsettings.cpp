// Energy-limit set page: which groups may be edited, the record round trip and
// the conversions of energy, current and race time.

#include "pagetestsupport.h"
#include "pages/limitsettingswidget.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

#include <cmath>
#include <limits>

using namespace PageTest;

namespace {

// Builds a value-initialised device record, so every field but the two hardware versions is zero;
// the firmware version differs from any bootloader value the tests pass.
s_DeviceInfoBle deviceInfo(uint16_t bootloaderHardware)
{
    s_DeviceInfoBle info{};
    info.bootloader.hardwareVersion = bootloaderHardware;
    info.firmware.hardwareVersion = 0x0500; // only the bootloader block counts
    return info;
}

// A user set whose every value fits its control exactly.
s_LimitSettBle plainSet()
{
    // Value-initialised, so the bytes after the 24-character name and any field not set below stay
    // zero. The energy is 21 Wh × 3600 = 75600 J, and the race time is 5 min 30 s = 330 s, so both
    // land exactly on what the controls show.
    s_LimitSettBle set{};
    std::memcpy(set.name, "Mini Exp/Mono/Hydro 21Wh", 24);
    set.energy = 75600;
    set.startLimitCurrent = 3.0f;
    set.raceTime = 330.0f;
    set.rampMod = 40;
    set.rampDownTime = 5;
    set.limitTime = 12;
    set.resetByBattDisconn = 1;
    set.aecEnable = 1;
    set.aecMaxStartConsumption = 120;
    set.aecAdditionalTime = 15;
    set.aecMinDuty = 60;
    // A non-zero value, so roundTrip can tell that the page copies this field through rather than
    // zeroing it.
    set.reserved = 0xA1B2C3D4;
    return set;
}

// Bytes of the fields that the page shows and builds from its controls.
QSet<int> editedBytes()
{
    // Bytes 0 to 54: every byte before the reserved block 55-63 that roundTrip checks on its own.
    return byteRange(0, 55);
}

} // namespace

class TstLimitSettings : public QObject
{
    Q_OBJECT

private slots:
    // Rows set the two conditions at their edges. Set index 5 or below disables the limiter group,
    // and 6 or above enables it. A bootloader hardware version of 0x0300 or above enables the AEC
    // group, and 0x02FF or below disables it.
    void groupsEnabled_data()
    {
        QTest::addColumn<int>("setIndex");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<bool>("limiterEnabled");
        QTest::addColumn<bool>("aecEnabled");
        QTest::newRow("predefined 5, hw 0x0300") << 5 << 0x0300 << false << true;
        QTest::newRow("user 6, hw 0x02FF") << 6 << 0x02FF << true << false;
        QTest::newRow("predefined 0, hw 0") << 0 << 0 << false << false;
        QTest::newRow("user 13, hw 0xFFFF") << 13 << 0xFFFF << true << true;
    }

    void groupsEnabled()
    {
        QFETCH(int, setIndex);
        QFETCH(int, hardware);
        QFETCH(bool, limiterEnabled);
        QFETCH(bool, aecEnabled);
        LimitSettingsWidget page;
        page.setSettings(plainSet(), setIndex, deviceInfo(uint16_t(hardware)));
        QCOMPARE(child<QGroupBox>(page, "gbLimiterSettings")->isEnabled(), limiterEnabled);
        QCOMPARE(child<QGroupBox>(page, "gbAEC")->isEnabled(), aecEnabled);
        // A later push decides anew.
        page.setSettings(plainSet(), 6, deviceInfo(0x0300));
        QVERIFY(child<QGroupBox>(page, "gbLimiterSettings")->isEnabled());
        QVERIFY(child<QGroupBox>(page, "gbAEC")->isEnabled());
    }

    void shownValues()
    {
        LimitSettingsWidget page;
        // 75600 J / 3600 = 21 Wh is shown with two decimals. The 330 s race time is shown in the
        // hours, minutes and seconds display format.
        page.setSettings(plainSet(), 7, deviceInfo(0x0300));
        QCOMPARE(child<QLineEdit>(page, "leSettingsName")->text(), QStringLiteral("Mini Exp/Mono/Hydro 21Wh"));
        QCOMPARE(child<QDoubleSpinBox>(page, "dbEnergyRef")->text(), QStringLiteral("21.00"));
        QCOMPARE(child<QDoubleSpinBox>(page, "dbStartLimitCurrent")->value(), 3.0);
        QCOMPARE(child<QTimeEdit>(page, "teRaceTime")->text(), QStringLiteral("00 h 05 m 30 s"));
        QCOMPARE(child<QSpinBox>(page, "sbRampMod")->value(), 40);
        QCOMPARE(child<QSpinBox>(page, "sbRampDownTimeS")->value(), 5);
        QCOMPARE(child<QSpinBox>(page, "sbLimitTimeS")->value(), 12);
        QVERIFY(child<QCheckBox>(page, "cbResetByBattDisconn")->isChecked());
        QVERIFY(child<QCheckBox>(page, "cbAecEnable")->isChecked());
        QCOMPARE(child<QSpinBox>(page, "sbAecMaxStartConsumption")->value(), 120);
        QCOMPARE(child<QSpinBox>(page, "sbAecAdditionalTime")->value(), 15);
        QCOMPARE(child<QSpinBox>(page, "sbAecMinDuty")->value(), 60);
    }

    // Record in, form, record out: a set whose values fit the controls comes back
    // byte for byte but for the reserved bytes 55-63, which always go out as zero;
    // any other input changes only the edited fields.
    void roundTrip_data()
    {
        // The record goes into the data table as raw bytes, so odd patterns reach setSettings
        // unchanged.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("exact");
        auto raw = [](const s_LimitSettBle &set) {
            return QByteArray(reinterpret_cast<const char *>(&set), sizeof set);
        };
        s_LimitSettBle plain = plainSet();
        QTest::newRow("plain set") << raw(plain) << true;
        // The reserved block now differs from the zeros the page writes, so this row can no longer
        // be exact.
        std::memset(plain.reserved55, 0x77, sizeof plain.reserved55);
        QTest::newRow("plain set, reserved bytes set") << raw(plain) << false;
        // Fills and patterns put values outside the control ranges, so these rows only check where
        // bytes changed.
        QTest::newRow("0xFF filled") << raw(filled<s_LimitSettBle>(0xFF)) << false;
        QTest::newRow("zero filled") << raw(filled<s_LimitSettBle>(0x00)) << false;
        QTest::newRow("patterned") << raw(patterned<s_LimitSettBle>(5)) << false;
        QTest::newRow("patterned 2") << raw(patterned<s_LimitSettBle>(200)) << false;
    }

    void roundTrip()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, exact);
        s_LimitSettBle in;
        // Rebuilds the record byte for byte from the row's data.
        std::memcpy(&in, input.constData(), sizeof in);
        LimitSettingsWidget page;
        page.setSettings(in, 8, deviceInfo(0x0300));
        const s_LimitSettBle out = page.settings();
        const QSet<int> changed = differingBytes(in, out);
        // Every byte that changed lies in an edited field or in the reserved block 55-63.
        QVERIFY(editedBytes().unite(byteRange(55, 9)).contains(changed));
        for (int i = 55; i < 64; ++i)
            QCOMPARE(reinterpret_cast<const uint8_t *>(&out)[i], uint8_t(0));
        // The `reserved` field is carried over from the input record.
        QCOMPARE(out.reserved, in.reserved);
        if (exact)
            QCOMPARE(changed, QSet<int>());
        // A second save of the unchanged form gives the same record.
        QCOMPARE(differingBytes(out, page.settings()), QSet<int>());
        // So does showing what was saved.
        page.setSettings(out, 8, deviceInfo(0x0300));
        QCOMPARE(differingBytes(out, page.settings()), QSet<int>());
    }

    void energy_data()
    {
        QTest::addColumn<uint32_t>("joules");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<uint32_t>("saved");
        // Shown = joules / 3600 to two decimals. Saved = the shown whole Wh × 3600. For example,
        // 75000 J shows 20.83, and 20 Wh × 3600 saves 72000.
        QTest::newRow("21 Wh") << 75600u << "21.00" << 75600u;
        QTest::newRow("75000 J is saved in whole Wh") << 75000u << "20.83" << 72000u;
        QTest::newRow("180 Wh") << 648000u << "180.00" << 648000u;
        // 0 Wh is below the control's 0.10 minimum and so is shown there, but trunc(0.10) = 0
        // saves 0 J.
        QTest::newRow("0 J shows the minimum") << 0u << "0.10" << 0u;
        // 4294967295 / 3600 = 1193046.47 Wh. Only the whole 1193046 Wh is saved, as 4294965600 J.
        QTest::newRow("largest field value") << 0xFFFFFFFFu << "1193046.47" << 1193046u * 3600u;
    }

    void energy()
    {
        QFETCH(uint32_t, joules);
        QFETCH(QString, shown);
        QFETCH(uint32_t, saved);
        LimitSettingsWidget page;
        s_LimitSettBle set = plainSet();
        set.energy = joules;
        page.setSettings(set, 6, deviceInfo(0));
        QCOMPARE(child<QDoubleSpinBox>(page, "dbEnergyRef")->text(), shown);
        QCOMPARE(page.settings().energy, saved);
    }

    // Every whole watt-hour the field can hold shows as typed and comes back to the same joules,
    // whether it came from the device or was typed. Single precision broke from 74569 Wh on.
    void wholeWattHoursRoundTrip_data()
    {
        QTest::addColumn<QList<uint32_t>>("wattHours");
        const auto one = [](uint32_t wh) { return QList<uint32_t>{wh}; };
        QTest::newRow("0") << one(0);
        QTest::newRow("1") << one(1);
        QTest::newRow("21") << one(21);
        QTest::newRow("74568") << one(74568);
        QTest::newRow("74569") << one(74569);
        QTest::newRow("74570") << one(74570);
        // 2^24 J is where single precision stops holding every whole number. 16777216 / 3600
        // rounds down to 4660, so 4661 Wh is the first whole value above it.
        QTest::newRow("2^24 J / 3600 + 1") << one(4661);
        QTest::newRow("999999") << one(999999);
        QTest::newRow("1193045") << one(1193045);
        QTest::newRow("1193046, the cap") << one(LimitSettingsWidget::MaxWholeWh);
        QList<uint32_t> sweep;
        // About 1950 values spread across the whole range, each set and read back through the same
        // page.
        for (uint32_t wh = 7; wh < LimitSettingsWidget::MaxWholeWh; wh += 613)
            sweep << wh;
        QTest::newRow("every 613th from 7") << sweep;
    }

    void wholeWattHoursRoundTrip()
    {
        QFETCH(QList<uint32_t>, wattHours);
        LimitSettingsWidget page;
        auto *energy = child<QDoubleSpinBox>(page, "dbEnergyRef");
        for (const uint32_t wh : wattHours) {
            s_LimitSettBle set = plainSet();
            // Even at the cap, 1193046 × 3600 = 4294965600 stays below 2^32, so this product never
            // wraps.
            set.energy = wh * 3600u;
            page.setSettings(set, 6, deviceInfo(0));
            // 0 Wh is below the control's range: shown at its lower end, saved as the whole 0.
            const QString shown = wh == 0 ? QStringLiteral("0.10") : QString::number(wh) + QStringLiteral(".00");
            QCOMPARE(energy->text(), shown);
            QCOMPARE(page.settings().energy, wh * 3600u);
            // Moving away first makes the next setValue a real change, as a typed edit would be,
            // rather than a repeat of the current value.
            energy->setValue(1.0);
            energy->setValue(double(wh));
            QCOMPARE(page.settings().energy, wh * 3600u);
        }
    }

    // The 32-bit field holds 1193046 whole Wh, and the spin box takes no more.
    void editedEnergy_data()
    {
        QTest::addColumn<double>("wattHours");
        QTest::addColumn<uint32_t>("saved");
        // The fraction is dropped: 21.9 Wh saves 21 × 3600 = 75600 J.
        QTest::newRow("21.9 Wh") << 21.9 << 75600u;
        QTest::newRow("60 Wh") << 60.0 << 216000u;
        // 3600003600 needs more than the 24 bits of a float's mantissa, so only double-precision
        // arithmetic saves it exactly.
        QTest::newRow("1000001 Wh, exact beyond single precision") << 1000001.0 << 3600003600u;
        QTest::newRow("1193046 Wh fits") << 1193046.0 << 4294965600u;
        // The spin box clamps anything above 1193046.47 to that value, which saves as 1193046 ×
        // 3600.
        QTest::newRow("1193047 Wh is held at the field's limit") << 1193047.0 << 4294965600u;
        QTest::newRow("10000000 Wh") << 10000000.0 << 4294965600u;
    }

    void editedEnergy()
    {
        QFETCH(double, wattHours);
        QFETCH(uint32_t, saved);
        LimitSettingsWidget page;
        page.setSettings(plainSet(), 6, deviceInfo(0));
        child<QDoubleSpinBox>(page, "dbEnergyRef")->setValue(wattHours);
        QCOMPARE(page.settings().energy, saved);
    }

    // What the page shows is what it saves: a typed value above the field's cap is not taken.
    void typedEnergyAboveTheCapIsNotShown()
    {
        LimitSettingsWidget page;
        page.setSettings(plainSet(), 6, deviceInfo(0));
        auto *energy = child<QDoubleSpinBox>(page, "dbEnergyRef");
        // The field's cap: 4294967295 J, 1193046.47 Wh as the control shows it.
        QCOMPARE(energy->maximum(), 1193046.47);
        energy->selectAll();
        // The spin box's validator turns away keys that would exceed the maximum. For that reason,
        // the test checks only that the value stays within the cap, and that the save follows the
        // shown value.
        QTest::keyClicks(energy, QStringLiteral("5000000"));
        QTest::keyClick(energy, Qt::Key_Enter);
        QVERIFY(energy->value() <= 1193046.47);
        QCOMPARE(page.settings().energy, uint32_t(std::trunc(energy->value())) * 3600u);
        // setValue clamps to the maximum, and the saved joules are the whole part × 3600.
        energy->setValue(1e7);
        QCOMPARE(energy->text(), QStringLiteral("1193046.47"));
        QCOMPARE(page.settings().energy, LimitSettingsWidget::MaxWholeWh * 3600u);
    }

    void startCurrent_data()
    {
        // The float is passed as its bit pattern so that a NaN can be put in a row.
        QTest::addColumn<uint32_t>("bits");
        QTest::addColumn<double>("shown");
        QTest::addColumn<float>("saved");
        // The shown current keeps its fraction, but the save keeps only whole amps: 2.5 A saves
        // 2.0.
        QTest::newRow("2.5 A is saved whole") << bitsOf(2.5f) << 2.5 << 2.0f;
        QTest::newRow("7 A") << bitsOf(7.0f) << 7.0 << 7.0f;
        // The control's range is 2 to 10 A. Values outside it, and NaN, are shown and saved at the
        // nearest end, with NaN going to 2.
        QTest::newRow("0 A shows 2") << bitsOf(0.0f) << 2.0 << 2.0f;
        QTest::newRow("11 A shows 10") << bitsOf(11.0f) << 10.0 << 10.0f;
        QTest::newRow("NaN shows 2") << 0xFFFFFFFFu << 2.0 << 2.0f;
    }

    void startCurrent()
    {
        QFETCH(uint32_t, bits);
        QFETCH(double, shown);
        QFETCH(float, saved);
        LimitSettingsWidget page;
        s_LimitSettBle set = plainSet();
        set.startLimitCurrent = floatFromBits(bits);
        page.setSettings(set, 6, deviceInfo(0));
        QCOMPARE(child<QDoubleSpinBox>(page, "dbStartLimitCurrent")->value(), shown);
        QCOMPARE(page.settings().startLimitCurrent, saved);
    }

    void raceTime_data()
    {
        QTest::addColumn<uint32_t>("bits");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("saved");
        QTest::newRow("330 s") << bitsOf(330.0f) << "00 h 05 m 30 s" << 330.0f;
        // Fractions of a second are dropped: 330.9 shows 05 m 30 s and saves 330.
        QTest::newRow("330.9 s keeps whole seconds") << bitsOf(330.9f) << "00 h 05 m 30 s" << 330.0f;
        // Time is taken modulo one day: 90000 − 86400 = 3600 s, or 01:00:00.
        QTest::newRow("90000 s wraps") << bitsOf(90000.0f) << "01 h 00 m 00 s" << 3600.0f;
        // −30 s counts back from midnight: 86400 − 30 = 86370 s, or 23:59:30.
        QTest::newRow("-30 s counts back") << bitsOf(-30.0f) << "23 h 59 m 30 s" << 86370.0f;
        // A non-finite time shows and saves as midnight.
        QTest::newRow("NaN") << 0xFFFFFFFFu << "00 h 00 m 00 s" << 0.0f;
        QTest::newRow("+inf") << 0x7F800000u << "00 h 00 m 00 s" << 0.0f;
        // The saved value is the shown time of day in seconds: 7×3600 + 4×60 + 32 = 25472.
        QTest::newRow("1e20 s") << bitsOf(1e20f) << "07 h 04 m 32 s" << 25472.0f;
    }

    void raceTime()
    {
        QFETCH(uint32_t, bits);
        QFETCH(QString, shown);
        QFETCH(float, saved);
        LimitSettingsWidget page;
        s_LimitSettBle set = plainSet();
        set.raceTime = floatFromBits(bits);
        page.setSettings(set, 6, deviceInfo(0));
        QCOMPARE(child<QTimeEdit>(page, "teRaceTime")->text(), shown);
        QCOMPARE(page.settings().raceTime, saved);
    }

    void editedRaceTime()
    {
        LimitSettingsWidget page;
        page.setSettings(plainSet(), 6, deviceInfo(0));
        // 12 minutes saves as 12 × 60 = 720 s.
        child<QTimeEdit>(page, "teRaceTime")->setTime(QTime(0, 12, 0));
        QCOMPARE(page.settings().raceTime, 720.0f);
    }

    // Values outside a control's range are shown and saved at the nearest end.
    void spinRanges_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("saved");
        // Each row gives a stored value beyond one end of the control's range and the end it is
        // held at. For example, start consumption runs from 80 to 200.
        QTest::newRow("AEC start consumption 50") << QByteArray("sbAecMaxStartConsumption") << 50 << 80;
        QTest::newRow("AEC start consumption 255") << QByteArray("sbAecMaxStartConsumption") << 255 << 200;
        QTest::newRow("AEC additional time 101") << QByteArray("sbAecAdditionalTime") << 101 << 100;
        QTest::newRow("AEC min duty 0") << QByteArray("sbAecMinDuty") << 0 << 40;
        QTest::newRow("AEC min duty 100") << QByteArray("sbAecMinDuty") << 100 << 99;
        QTest::newRow("limit time 0") << QByteArray("sbLimitTimeS") << 0 << 1;
        QTest::newRow("limit time 65535") << QByteArray("sbLimitTimeS") << 65535 << 1000;
        QTest::newRow("ramp down 0") << QByteArray("sbRampDownTimeS") << 0 << 1;
        QTest::newRow("ramp mod 100") << QByteArray("sbRampMod") << 100 << 99;
    }

    void spinRanges()
    {
        QFETCH(QByteArray, control);
        QFETCH(int, stored);
        QFETCH(int, saved);
        s_LimitSettBle set = plainSet();
        // Maps each control name to the address of its record field and that field's width in
        // bytes. Any name not matched falls through to the ramp field.
        auto field = [&](s_LimitSettBle &s) -> std::pair<void *, int> {
            if (control == "sbAecMaxStartConsumption") return {&s.aecMaxStartConsumption, 1};
            if (control == "sbAecAdditionalTime") return {&s.aecAdditionalTime, 1};
            if (control == "sbAecMinDuty") return {&s.aecMinDuty, 1};
            if (control == "sbLimitTimeS") return {&s.limitTime, 2};
            if (control == "sbRampDownTimeS") return {&s.rampDownTime, 2};
            return {&s.rampMod, 2};
        };
        auto [where, width] = field(set);
        // Writes the first width bytes of the int over the field, so the stored value must fit
        // that width.
        std::memcpy(where, &stored, size_t(width));
        LimitSettingsWidget page;
        // Hardware 0x0300 with user set 6, so both groups are enabled while the ranges are
        // checked.
        page.setSettings(set, 6, deviceInfo(0x0300));
        QCOMPARE(child<QSpinBox>(page, control.constData())->value(), saved);
        s_LimitSettBle out = page.settings();
        // Starts at zero, so a one- or two-byte field read back into it leaves the other bytes
        // clear.
        int result = 0;
        std::memcpy(&result, field(out).first, size_t(width));
        QCOMPARE(result, saved);
    }

    void checkBoxes_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("saved");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        // Any non-zero byte shows as checked and is saved back as 1.
        QTest::newRow("0x80") << 0x80 << 1;
    }

    void checkBoxes()
    {
        QFETCH(int, stored);
        QFETCH(int, saved);
        s_LimitSettBle set = plainSet();
        set.resetByBattDisconn = uint8_t(stored);
        set.aecEnable = uint8_t(stored);
        LimitSettingsWidget page;
        page.setSettings(set, 6, deviceInfo(0x0300));
        const s_LimitSettBle out = page.settings();
        QCOMPARE(int(out.resetByBattDisconn), saved);
        QCOMPARE(int(out.aecEnable), saved);
    }

    void names_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray thirtyTwo("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        // The name field is 32 bytes. When all 32 are filled, only the first 31 are shown, and the
        // save ends with a zero byte.
        QTest::newRow("32 bytes, no terminator") << thirtyTwo << QString::fromLatin1(thirtyTwo.left(31))
                                                 << thirtyTwo.left(31) + QByteArray(1, '\0');
        QTest::newRow("31 characters") << thirtyTwo.left(31) + QByteArray(1, '\0') << QString::fromLatin1(thirtyTwo.left(31))
                                       << thirtyTwo.left(31) + QByteArray(1, '\0');
        QTest::newRow("short") << QByteArray("VOD-A 180Wh").leftJustified(32, '\0') << "VOD-A 180Wh"
                               << QByteArray("VOD-A 180Wh").leftJustified(32, '\0');
        // Reading stops at the first zero. The save pads the rest with zeros, so the bytes after
        // it are not kept.
        QTest::newRow("bytes after the first zero are dropped")
            << QByteArray("Set\0junk", 8).leftJustified(32, '\0') << "Set" << QByteArray("Set").leftJustified(32, '\0');
    }

    void names()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        s_LimitSettBle set = plainSet();
        // The memcpy below copies exactly 32 bytes, so every row must give a full field.
        QCOMPARE(field.size(), 32);
        std::memcpy(set.name, field.constData(), 32);
        LimitSettingsWidget page;
        page.setSettings(set, 6, deviceInfo(0));
        QCOMPARE(child<QLineEdit>(page, "leSettingsName")->text(), shown);
        QCOMPARE(QByteArray(page.settings().name, 32), saved);
    }

    // 31 characters of Cyrillic are 62 bytes: the name is cut at a whole character.
    void longUtf8NameIsCutAtACharacter()
    {
        LimitSettingsWidget page;
        page.setSettings(plainSet(), 6, deviceInfo(0));
        // U+0416 takes two bytes in UTF-8.
        const QString typed = QString(31, QChar(0x0416));
        child<QLineEdit>(page, "leSettingsName")->setText(typed);
        const s_LimitSettBle out = page.settings();
        // The saved name is 16 whole two-byte characters filling all 32 bytes, with no zero byte
        // at the end.
        QCOMPARE(QByteArray(out.name, 32), QString(16, QChar(0x0416)).toUtf8());
        // The next field is unchanged, so the name did not spill past its 32 bytes.
        QCOMPARE(out.energy, 75600u);
    }

    void retranslationKeepsValues()
    {
        LimitSettingsWidget page;
        page.setSettings(plainSet(), 6, deviceInfo(0x0300));
        const s_LimitSettBle before = page.settings();
        MarkingTranslator translator;
        // Installing a translator sends a language change event to the widgets. processEvents
        // delivers it before the labels are read.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCoreApplication::processEvents();
        QCOMPARE(child<QLabel>(page, "label_2")->text(), marked("LimitSettingsWidget", "Energy limit (Wh):"));
        QCOMPARE(child<QGroupBox>(page, "gbAEC")->title(),
                 marked("LimitSettingsWidget", "Active Energy Control (AEC) (Only for versions 3.0 and 3.5)"));
        // The race-time display format is a translated string too, so retranslation changes how
        // the time is shown.
        QCOMPARE(child<QTimeEdit>(page, "teRaceTime")->displayFormat(),
                 marked("LimitSettingsWidget", "hh 'h' mm 'm' ss 's'"));
        // Retranslating must not alter any value the page saves.
        QCOMPARE(differingBytes(before, page.settings()), QSet<int>());
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        // After the translator is removed, the time is shown again in the untranslated format with
        // the same value.
        QCOMPARE(child<QTimeEdit>(page, "teRaceTime")->text(), QStringLiteral("00 h 05 m 30 s"));
        QCOMPARE(differingBytes(before, page.settings()), QSet<int>());
    }
};

// Runs every private slot as a test function, with an application object for the widgets.
QTEST_MAIN(TstLimitSettings)
#include "tst_limitsettings.moc"
