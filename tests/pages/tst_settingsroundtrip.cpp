// What the settings pages of a real tab do to the device's records, seen on the simulated
// device: an untouched save hands every record back as it came (but for the bytes the
// device object does not keep, which go back as zero), one edited control changes only its
// own field; a reset is shown and kept; a refused or unsendable save is said on the tab;
// a saved set name shows at once; the buttons follow the link and the reads.

#include "pagetestsupport.h"
#include "device/vendoruuid.h"
#include "pages/commonsettingswidget.h"
#include "pages/escsettings.h"
#include "pages/fsrloggersettingswidget.h"
#include "pages/limitersettingswidget.h"
#include "tests/support/device/advertisementsupport.h"
#include "tests/support/sim/simcontrol.h"

#include <QApplication>
#include <QBluetoothAddress>
#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

#include <cstring>
#include <map>
#include <memory>

namespace {

constexpr int setUpTimeoutMs = 20000;
constexpr int writeTimeoutMs = 8000;

using VendorUuid::settingsCharacteristic;

QString settingsUuid(uint16_t alias)
{
    return SimControl::uuidText(settingsCharacteristic(alias));
}

QString commonUuid()
{
    return settingsUuid(VendorUuid::BLE_UUID_COMMUSERSETT_UUID);
}
QString motorUuid()
{
    return settingsUuid(VendorUuid::BLE_UUID_MOTOR_SETT_UUID);
}
QString driveUuid()
{
    return settingsUuid(VendorUuid::BLE_UUID_MOTOR_DRIVE_SETT_UUID);
}
QString flagsUuid()
{
    return settingsUuid(VendorUuid::BLE_UUID_FLAGS_WR_UUID);
}

// Limit set 0-13 as the tab numbers them.
QString setUuid(int index)
{
    return SimControl::uuidText(index < 6 ? VendorUuid::predefinedLimitSetCharacteristic(index)
                                          : VendorUuid::userLimitSetCharacteristic(index - 6));
}

const char *const limitPageNames[] = {
    "pNoLimits",      "pZeruva21",      "pZeruva60",      "pZeruva120",     "pZeruva180",
    "pZeruva42",      "pUserSettings1", "pUserSettings2", "pUserSettings3", "pUserSettings4",
    "pUserSettings5", "pUserSettings6", "pUserSettings7", "pUserSettings8",
};

// The records a page's save writes, in order.
QStringList recordsOfPage(const QString &page)
{
    if (page == QLatin1String("pCommonSettings"))
        return {commonUuid()};
    if (page == QLatin1String("pEscSettings"))
        return {motorUuid(), driveUuid()};
    for (int i = 0; i < 14; ++i) {
        if (page == QLatin1String(limitPageNames[i]))
            return {setUuid(i)};
    }
    return {};
}

// Bytes of a record that the device object does not keep: they go back as zero.
bool sentAsZero(const QString &uuid, int offset)
{
    if (uuid == commonUuid())
        return (offset >= 32 && offset <= 59) || offset == 63 || offset >= 92;
    if (uuid == motorUuid())
        return offset >= 38;
    if (uuid == driveUuid())
        return offset >= 66;
    return offset >= 55; // a limit set
}

QByteArray u8(int v)
{
    return QByteArray(1, char(v));
}
QByteArray u16(int v)
{
    const uint16_t x = uint16_t(v);
    return QByteArray(reinterpret_cast<const char *>(&x), 2);
}
QByteArray u32(uint32_t x)
{
    return QByteArray(reinterpret_cast<const char *>(&x), 4);
}
QByteArray f32(float x)
{
    return QByteArray(reinterpret_cast<const char *>(&x), 4);
}
QByteArray text(const char *t, int width)
{
    QByteArray b(t);
    return b + QByteArray(width - b.size(), '\0');
}

// Sets a control as a user would leave it; "toggle" flips a check box.
void editControl(QWidget *control, const QVariant &value)
{
    if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(!box->isChecked());
    else if (auto *timeEdit = qobject_cast<QTimeEdit *>(control))
        timeEdit->setTime(QTime(0, 0).addSecs(value.toInt()));
    else if (auto *spin = qobject_cast<QSpinBox *>(control))
        spin->setValue(value.toInt());
    else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(control))
        dspin->setValue(value.toDouble());
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setCurrentIndex(value == QLatin1String("next") ? (combo->currentIndex() + 1) % combo->count()
                                                              : value.toInt());
    else if (auto *line = qobject_cast<QLineEdit *>(control))
        line->setText(value.toString());
    else
        qFatal("no way to edit %s", qPrintable(control->objectName()));
}

LimiterDevicePtr makeDevice(const QString &address)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("VyrSim"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return std::make_shared<LimiterDevice>(info);
}

// One open tab on its own simulated device.
struct OpenTab
{
    QString address;
    LimiterDevicePtr device;
    std::unique_ptr<QWidget> tab;

    QListWidget *list() const { return tab->findChild<QListWidget *>(QStringLiteral("lwSettingsCategories")); }
    QStackedWidget *stack() const { return tab->findChild<QStackedWidget *>(QStringLiteral("swSettingsPage")); }
    QPushButton *save() const { return tab->findChild<QPushButton *>(QStringLiteral("pbSaveSettings")); }
    QPushButton *load() const { return tab->findChild<QPushButton *>(QStringLiteral("pbLoadDefaults")); }
    QLabel *message() const { return tab->findChild<QLabel *>(QStringLiteral("lblSettingsMessage")); }
    QWidget *page(const QString &name) const { return tab->findChild<QWidget *>(name); }
    void select(const QString &name) const { list()->setCurrentRow(stack()->indexOf(page(name))); }
    void clickSave() const { QTest::mouseClick(save(), Qt::LeftButton); }
    void clickLoad() const { QTest::mouseClick(load(), Qt::LeftButton); }
};

} // namespace

class tst_SettingsRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void untouchedAndEditedSaves_data();
    void untouchedAndEditedSaves();
    void everyControlHasARow_data();
    void everyControlHasARow();
    void resetIsShownAndKept_data();
    void resetIsShownAndKept();
    void refusedSaveIsSaidAndUndone_data();
    void refusedSaveIsSaidAndUndone();
    void refusedResetIsSaid();
    void saveWithoutLinkIsSaid();
    void lostLinkStopsTheButtons();
    void savedNameShowsAtOnce();
    void failedReadIsAskedAgain_data();
    void failedReadIsAskedAgain();
    void messageGoesWithItsPageAndLanguage();
    void captureKeepsTheOtherEdits();
    void capturesInARowKeepTheOtherEdits_data();
    void capturesInARowKeepTheOtherEdits();
    void refusedCaptureLeavesTheNextRecordWhole();
    void captureLostWithTheLinkLeavesTheNextRecordWhole();
    void captureCutOffByTheUserLeavesTheNextRecordWhole_data();
    void captureCutOffByTheUserLeavesTheNextRecordWhole();
    void cleanupTestCase();

private:
    // A tab of its own under the given name, or one shared by every test that names none.
    OpenTab *openTab(const QString &kind, const QString &preset, const QString &own = QString());
    bool waitReady(const OpenTab &t);
    QList<QByteArray> deviceRecords(const QString &address, const QStringList &uuids);
    // The speed-controller page shows the motor-drive record `held` field for field, and a
    // Save writes it back unchanged.
    void showsAndSaves(const OpenTab &t, EscSettings &esc, const QByteArray &held);

    SimControl sim;
    std::map<QString, std::unique_ptr<OpenTab>> m_tabs;
};

void tst_SettingsRoundTrip::initTestCase()
{
    registerDeviceMetaTypes();
    QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
}

QList<QByteArray> tst_SettingsRoundTrip::deviceRecords(const QString &address, const QStringList &uuids)
{
    QList<QByteArray> out;
    for (const QString &uuid : uuids)
        out << sim.record(address, uuid);
    return out;
}

void tst_SettingsRoundTrip::showsAndSaves(const OpenTab &t, EscSettings &esc, const QByteArray &held)
{
    const s_MotorDriveSettBle shown = esc.motorDriveSettings();
    const QByteArray shownBytes(reinterpret_cast<const char *>(&shown), sizeof shown);
    for (int offset = 0; offset < held.size(); ++offset) {
        if (!sentAsZero(driveUuid(), offset))
            QVERIFY2(shownBytes.at(offset) == held.at(offset), qPrintable(QString::number(offset)));
    }

    QVERIFY(sim.clearGattLog(t.address));
    t.clickSave();
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(t.address, "write").size(), 2, writeTimeoutMs);
    const QList<QByteArray> written = sim.gattValues(t.address, "write", driveUuid());
    QCOMPARE(written.size(), 1);
    for (int offset = 0; offset < held.size(); ++offset) {
        if (!sentAsZero(driveUuid(), offset))
            QVERIFY2(written.first().at(offset) == held.at(offset), qPrintable(QString::number(offset)));
    }
}

bool tst_SettingsRoundTrip::waitReady(const OpenTab &t)
{
    return QTest::qWaitFor([&] { return t.device->settingsReady() && t.save()->isEnabled(); }, setUpTimeoutMs);
}

// A tab per device kind and record preset, opened once and shared by the rows.
OpenTab *tst_SettingsRoundTrip::openTab(const QString &kind, const QString &preset, const QString &own)
{
    auto &slot = m_tabs[kind + QLatin1Char('/') + preset + QLatin1Char('/') + own];
    if (slot)
        return slot.get();
    auto t = std::make_unique<OpenTab>();
    t->address = SimControl::uniqueAddress();
    const bool fsr = kind == QLatin1String("fsr");
    const QString path = fsr ? sim.addFsrLogger(t->address, {{"advertising", false}})
                             : sim.addLimiter(t->address, {{"advertising", false}});
    if (path.isEmpty() || !sim.setRecordPreset(t->address, preset))
        return nullptr;
    t->device = makeDevice(t->address);
    if (fsr) {
        // A logger advertises hardware 17.0.0: its common page takes the logger layout.
        AdvertisementSupport::advertise(*t->device, AdvertisementSupport::statusPacket(0x1100));
        auto *tab = new FsrLoggerSettingsWidget;
        t->tab.reset(tab);
        tab->setDevice(t->device);
    } else {
        auto *tab = new LimiterSettingsWidget;
        t->tab.reset(tab);
        tab->setDevice(t->device);
    }
    if (!waitReady(*t))
        return nullptr;
    slot = std::move(t);
    return slot.get();
}

// One row per settings control a user can edit: the value it is set to, the record the
// edit lands in and the field's new bytes there (empty: a flag or a small index, whose one
// byte changes). "toggle" flips a check box, "next" picks a combo box's next entry.
struct Edit
{
    const char *what;
    const char *page;
    const char *control;
    QVariant value;
    QString record;
    int offset;
    QByteArray field;
};

QList<Edit> limiterEdits()
{
    const QString common = commonUuid();
    return {
        {"common: user name", "pCommonSettings", "leUserName", "Edited name", common, 0, text("Edited name", 32)},
        {"common: country", "pCommonSettings", "leCountry", "NZ", common, 64, text("NZ", 4)},
        {"common: registration number", "pCommonSettings", "sbRegNum", 4242, common, 68, u16(4242)},
        {"common: settings set", "pCommonSettings", "cbLimiterSettSet", "next", common, 70, QByteArray()},
        {"common: telemetry frequency", "pCommonSettings", "cbTelemetryFreq", 3, common, 73, u8(10)},
        {"common: motor poles", "pCommonSettings", "cbMotorPoles", 3, common, 88, u16(8)},
        {"logger: write frequency", "pCommonSettings", "cbLoggerWriteFreq", 4, common, 74, u16(25)},
        {"logger: comparator level", "pCommonSettings", "cbRpmSensCompLevel", 2, common, 61, QByteArray()},
        {"set 0: AEC additional time", "pNoLimits", "sbAecAdditionalTime", 55, setUuid(0), 53, u8(55)},
        {"set 1: AEC on/off", "pZeruva21", "cbAecEnable", "toggle", setUuid(1), 51, QByteArray()},
        {"set 2: AEC start consumption", "pZeruva60", "sbAecMaxStartConsumption", 150, setUuid(2), 52, u8(150)},
        {"set 3: AEC minimum duty", "pZeruva120", "sbAecMinDuty", 75, setUuid(3), 54, u8(75)},
        {"set 4: AEC additional time", "pZeruva180", "sbAecAdditionalTime", 33, setUuid(4), 53, u8(33)},
        {"set 5: AEC start consumption", "pZeruva42", "sbAecMaxStartConsumption", 123, setUuid(5), 52, u8(123)},
        {"set 6: name", "pUserSettings1", "leSettingsName", "Edited set 1", setUuid(6), 0, text("Edited set 1", 32)},
        {"set 7: energy", "pUserSettings2", "dbEnergyRef", 74569.0, setUuid(7), 32, u32(74569u * 3600u)},
        {"set 8: start current", "pUserSettings3", "dbStartLimitCurrent", 7.0, setUuid(8), 36, f32(7.0f)},
        {"set 9: race time", "pUserSettings4", "teRaceTime", 754, setUuid(9), 40, f32(754.0f)},
        {"set 10: throttle limit", "pUserSettings5", "sbRampMod", 42, setUuid(10), 44, u16(42)},
        {"set 11: ramp-down time", "pUserSettings6", "sbRampDownTimeS", 321, setUuid(11), 46, u16(321)},
        {"set 12: limit time", "pUserSettings7", "sbLimitTimeS", 222, setUuid(12), 48, u16(222)},
        {"set 13: reset by battery", "pUserSettings8", "cbResetByBattDisconn", "toggle", setUuid(13), 50, QByteArray()},
        {"motor: timing fixed value", "pEscSettings", "sbTimingFixedValue", 7.25, motorUuid(), 8, f32(7.25f)},
        {"motor: timing maximum boost", "pEscSettings", "sbTimingMaxBoost", 12.5, motorUuid(), 12, f32(12.5f)},
        {"motor: timing mode", "pEscSettings", "cbTimingMode", 2, motorUuid(), 24, u16(2)},
        {"motor: rpm to volt", "pEscSettings", "sbRpmToVolt", 1234, motorUuid(), 26, u16(1234)},
        {"motor: poles", "pEscSettings", "cbPoles", 4, motorUuid(), 28, u16(10)},
        {"motor: qep offset", "pEscSettings", "sbQepInitOffset", 180, motorUuid(), 30, u16(180)},
        {"motor: phase offset", "pEscSettings", "sbPhaseOffset", 45, motorUuid(), 32, u16(45)},
        {"motor: qep direction", "pEscSettings", "cbQepDirection", "next", motorUuid(), 34, QByteArray()},
        {"motor: rotation", "pEscSettings", "cbRotateDirection", "next", motorUuid(), 36, QByteArray()},
        {"PPM: full throttle", "pEscSettings", "sbFullThrottlePosition", 2.05, driveUuid(), 0, f32(2.05f)},
        {"PPM: stop position", "pEscSettings", "sbStopPosition", 1.45, driveUuid(), 4, f32(1.45f)},
        {"PPM: failsafe position", "pEscSettings", "sbFailSafePosition", 0.95, driveUuid(), 8, f32(0.95f)},
        {"PPM: maximum timing position", "pEscSettings", "sbMaxTimingPosition", 2.2, driveUuid(), 12, f32(2.2f)},
        {"PPM: minimum timing position", "pEscSettings", "sbMinTimingPosition", 0.85, driveUuid(), 16, f32(0.85f)},
        {"motor drive: voltage cut-off", "pEscSettings", "sbVoltageCutoffThreshold", 12.3, driveUuid(), 24,
         f32(12.3f)},
        {"motor drive: duty", "pEscSettings", "sbMaxRefDuty", 0.55, driveUuid(), 28, f32(0.55f)},
        {"motor drive: rpm", "pEscSettings", "sbMaxRefRPM", 45678, driveUuid(), 32, f32(45678.0f)},
        {"motor drive: DC current", "pEscSettings", "sbMaxRefDcCurr", 80.0, driveUuid(), 36, f32(80.0f)},
        {"motor drive: phase current", "pEscSettings", "sbMaxRefPhCurr", 120.0, driveUuid(), 40, f32(120.0f)},
        {"motor drive: DC power", "pEscSettings", "sbMaxRefDcPower", 1234.5, driveUuid(), 44, f32(1234.5f)},
        {"motor drive: mode", "pEscSettings", "cbMotorDriveMode", "next", driveUuid(), 58, QByteArray()},
        {"motor drive: BEC voltage", "pEscSettings", "cbBECVoltage", 1, driveUuid(), 60, u16(1)},
        {"motor drive: anti-carrot", "pEscSettings", "cbAntiCarrot", "toggle", driveUuid(), 62, QByteArray()},
        {"motor drive: rescue flash", "pEscSettings", "cbRescueFlash", "toggle", driveUuid(), 64, QByteArray()},
        // The timing table keeps its edits to itself: nothing of it is written.
        {"timing table: maximum", "pEscSettings", "sbAbsMaxTiming", 20, QString(), 0, QByteArray()},
        {"timing table: current step", "pEscSettings", "dsbCurrStep", 7.5, QString(), 0, QByteArray()},
        {"timing table: current steps", "pEscSettings", "sbCurrSteps", 9, QString(), 0, QByteArray()},
        {"timing table: voltage step", "pEscSettings", "dsbVoltStep", 2.5, QString(), 0, QByteArray()},
        {"timing table: voltage steps", "pEscSettings", "sbVoltSteps", 7, QString(), 0, QByteArray()},
    };
}

QList<Edit> fsrEdits()
{
    const QString common = commonUuid();
    return {
        {"common: user name", "pCommonSettings", "leUserName", "Edited name", common, 0, text("Edited name", 32)},
        {"common: country", "pCommonSettings", "leCountry", "NZ", common, 64, text("NZ", 4)},
        {"logger: magnets count", "pCommonSettings", "cbMotorPoles", 5, common, 88, u16(12)},
        {"common: registration number", "pCommonSettings", "sbRegNum", 4242, common, 68, u16(4242)},
        {"common: telemetry frequency", "pCommonSettings", "cbTelemetryFreq", 3, common, 73, u8(10)},
        {"logger: write frequency", "pCommonSettings", "cbLoggerWriteFreq", 4, common, 74, u16(25)},
        {"logger: comparator level", "pCommonSettings", "cbRpmSensCompLevel", 4, common, 61, QByteArray()},
        // The resonance-pipe control values belong to no record: nothing of them is written.
        {"resonance: control rpm minimum", "pCommonSettings", "sbControlRpmMin", 12500, QString(), 0, QByteArray()},
        {"resonance: control rpm medium", "pCommonSettings", "sbControlRpmMed", 20500, QString(), 0, QByteArray()},
        {"resonance: control rpm maximum", "pCommonSettings", "sbControlRpmMax", 30500, QString(), 0, QByteArray()},
        {"resonance: PPM minimum", "pCommonSettings", "dsbPpmOut1Min_ms", 0.75, QString(), 0, QByteArray()},
        {"resonance: PPM medium", "pCommonSettings", "dsbPpmOut1Med_ms", 1.35, QString(), 0, QByteArray()},
        {"resonance: PPM maximum", "pCommonSettings", "dsbPpmOut1Max_ms", 2.05, QString(), 0, QByteArray()},
    };
}

// Every limit-set page has the same controls: a row on any of them stands for all.
QString pageKind(const QString &page)
{
    for (const char *name : limitPageNames) {
        if (page == QLatin1String(name))
            return QStringLiteral("limit set");
    }
    return page;
}

// The controls a user can edit on a tab's settings pages (the password fields belong to
// another record and have tests of their own).
QSet<QString> editableControls(QWidget *tab, const QStringList &pages)
{
    QSet<QString> found;
    for (const QString &name : pages) {
        QWidget *page = tab->findChild<QWidget *>(name);
        if (!page)
            continue;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            const bool input = qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
                               || qobject_cast<QCheckBox *>(w)
                               || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
                                   && !qobject_cast<QComboBox *>(w->parentWidget()));
            const auto *line = qobject_cast<QLineEdit *>(w);
            if (!input || !w->isEnabledTo(tab) || w->isHidden() || w->objectName().startsWith(QLatin1String("lePassword"))
                || (line && line->isReadOnly()))
                continue;
            // Shown on the page, possibly on another of its tabs.
            bool shown = true;
            for (QWidget *p = w; p && p != page; p = p->parentWidget())
                shown = shown && (!p->isHidden() || qobject_cast<QStackedWidget *>(p->parentWidget()));
            if (shown)
                found.insert(pageKind(name) + QLatin1Char('/') + w->objectName());
        }
    }
    return found;
}

void tst_SettingsRoundTrip::untouchedAndEditedSaves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("record"); // the record the edit lands in; empty: none
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("field"); // the field's new bytes; empty: the flipped flag

    for (const char *preset : {"default", "limits"}) {
        for (const auto &[kind, edits] : {std::pair{"limiter", limiterEdits()}, std::pair{"fsr", fsrEdits()}}) {
            for (const Edit &e : edits) {
                QTest::addRow("%s/%s/%s", kind, preset, e.what)
                    << QStringLiteral("%1/%2").arg(QLatin1String(kind), QLatin1String(preset))
                    << QString::fromLatin1(e.page) << QString::fromLatin1(e.control) << e.value << e.record << e.offset
                    << e.field;
            }
        }
    }
}

// The table has a row for every control a user can edit, and no row for anything else.
void tst_SettingsRoundTrip::everyControlHasARow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("limiter") << "limiter";
    QTest::newRow("fsr") << "fsr";
}

void tst_SettingsRoundTrip::everyControlHasARow()
{
    QFETCH(QString, kind);
    OpenTab *t = openTab(kind, QStringLiteral("default"));
    QVERIFY(t);
    QStringList pages;
    QSet<QString> rows;
    for (const Edit &e : kind == QLatin1String("fsr") ? fsrEdits() : limiterEdits()) {
        if (!pages.contains(QLatin1String(e.page)))
            pages << QLatin1String(e.page);
        rows.insert(pageKind(QLatin1String(e.page)) + QLatin1Char('/') + QLatin1String(e.control));
    }
    for (int i = 0; i < 14 && kind == QLatin1String("limiter"); ++i) {
        if (!pages.contains(QLatin1String(limitPageNames[i])))
            pages << QLatin1String(limitPageNames[i]);
    }
    const QSet<QString> controls = editableControls(t->tab.get(), pages);
    QCOMPARE(controls - rows, QSet<QString>());
    QCOMPARE(rows - controls, QSet<QString>());
}

void tst_SettingsRoundTrip::untouchedAndEditedSaves()
{
    QFETCH(QString, kind);
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QVariant, value);
    QFETCH(QString, record);
    QFETCH(int, offset);
    QFETCH(QByteArray, field);
    const QStringList parts = kind.split(QLatin1Char('/'));
    OpenTab *t = openTab(parts.at(0), parts.at(1));
    QVERIFY(t);
    const QStringList uuids = recordsOfPage(page);
    QVERIFY(!uuids.isEmpty());
    t->select(page);
    QVERIFY(waitReady(*t));

    // Untouched: every byte as the device had it, but for those sent as zero.
    const QList<QByteArray> before = deviceRecords(t->address, uuids);
    QVERIFY(sim.clearGattLog(t->address));
    t->clickSave();
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(t->address, "write").size(), uuids.size(), writeTimeoutMs);
    const QList<QByteArray> untouched = deviceRecords(t->address, uuids);
    for (int r = 0; r < uuids.size(); ++r) {
        QCOMPARE(untouched.at(r).size(), before.at(r).size());
        for (int i = 0; i < before.at(r).size(); ++i) {
            if (untouched.at(r).at(i) == before.at(r).at(i))
                continue;
            QVERIFY2(sentAsZero(uuids.at(r), i) && untouched.at(r).at(i) == 0,
                     qPrintable(QStringLiteral("record %1 byte %2: %3 became %4")
                                    .arg(uuids.at(r))
                                    .arg(i)
                                    .arg(uint8_t(before.at(r).at(i)))
                                    .arg(uint8_t(untouched.at(r).at(i)))));
        }
    }

    // One control edited: only its own field's bytes change.
    QWidget *edited = t->page(page)->findChild<QWidget *>(control);
    QVERIFY2(edited, qPrintable(control));
    // The speed-controller page keeps its controls on tabs: show the one the control is on.
    for (QWidget *w = edited; w && w != t->tab.get(); w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(w);
    }
    QVERIFY2(edited->isEnabled() && edited->isVisibleTo(t->tab.get()), "a user could not edit it");
    const QByteArray expected = field;
    editControl(edited, value);
    QVERIFY(sim.clearGattLog(t->address));
    t->clickSave();
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(t->address, "write").size(), uuids.size(), writeTimeoutMs);
    const QList<QByteArray> after = deviceRecords(t->address, uuids);
    for (int r = 0; r < uuids.size(); ++r) {
        QSet<int> changed;
        for (int i = 0; i < after.at(r).size(); ++i) {
            if (after.at(r).at(i) != untouched.at(r).at(i))
                changed.insert(i);
        }
        if (uuids.at(r) != record) {
            QCOMPARE(changed, QSet<int>());
            continue;
        }
        QVERIFY2(!changed.isEmpty(), "the edit did not reach the device");
        if (expected.isEmpty()) {
            // A flag or a bit field: one byte, and it changed.
            QCOMPARE(changed, QSet<int>{offset});
        } else {
            for (int i : changed)
                QVERIFY2(i >= offset && i < offset + expected.size(), qPrintable(QString::number(i)));
            QCOMPARE(after.at(r).mid(offset, expected.size()).toHex(' '), expected.toHex(' '));
        }
    }
}

void tst_SettingsRoundTrip::resetIsShownAndKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control"); // a line edit whose text the reset brings back
    QTest::newRow("limiter common") << "limiter" << "pCommonSettings" << "leUserName";
    QTest::newRow("limiter user set 1") << "limiter" << "pUserSettings1" << "leSettingsName";
    QTest::newRow("limiter predefined set 2") << "limiter" << "pZeruva60" << "leSettingsName";
    QTest::newRow("limiter ESC") << "limiter" << "pEscSettings" << "";
    QTest::newRow("FSR common") << "fsr" << "pCommonSettings" << "leUserName";
}

// Measured before: a renamed and saved set, reset, then an untouched save put the old name back.
void tst_SettingsRoundTrip::resetIsShownAndKept()
{
    QFETCH(QString, kind);
    QFETCH(QString, page);
    QFETCH(QString, control);
    // The limits preset holds other records than the defaults a reset restores.
    OpenTab *t = openTab(kind, QStringLiteral("limits"));
    QVERIFY(t);
    const QStringList uuids = recordsOfPage(page);
    t->select(page);
    QVERIFY(waitReady(*t));
    // The device's own defaults, as the simulator restores them.
    QVERIFY(sim.setRecordPreset(t->address, QStringLiteral("default")));
    const QList<QByteArray> defaults = deviceRecords(t->address, uuids);
    QVERIFY(sim.setRecordPreset(t->address, QStringLiteral("limits")));
    QVERIFY(deviceRecords(t->address, uuids) != defaults);
    // What the user had typed before the reset is gone with it.
    auto *edit = control.isEmpty() ? nullptr : t->page(page)->findChild<QLineEdit *>(control);
    if (edit)
        edit->setText(QStringLiteral("Typed before reset"));

    QVERIFY(sim.clearGattLog(t->address));
    t->clickLoad();
    // Until the restored values are in, Save does nothing.
    QVERIFY(!t->save()->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(t->tab.get(), "saveSettings"));
    QTRY_VERIFY_WITH_TIMEOUT(t->save()->isEnabled(), writeTimeoutMs);
    QCOMPARE(sim.gattEvents(t->address, "write").size(), 1);
    QCOMPARE(sim.gattEvents(t->address, "write").at(0).uuid, flagsUuid());
    // The device was asked for every record the command restored.
    const QStringList read = sim.gattUuids(t->address, "read");
    for (const QString &uuid : uuids)
        QVERIFY2(read.contains(uuid), qPrintable(uuid));
    QCOMPARE(deviceRecords(t->address, uuids), defaults);
    if (edit)
        QCOMPARE(edit->text().toUtf8(), QByteArray(defaults.at(0).constData(), int(qstrnlen(defaults.at(0).constData(), 32))));

    // An untouched save now keeps the defaults (but for the bytes sent as zero).
    QVERIFY(sim.clearGattLog(t->address));
    t->clickSave();
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(t->address, "write").size(), uuids.size(), writeTimeoutMs);
    const QList<QByteArray> kept = deviceRecords(t->address, uuids);
    for (int r = 0; r < uuids.size(); ++r) {
        for (int i = 0; i < kept.at(r).size(); ++i) {
            if (kept.at(r).at(i) != defaults.at(r).at(i))
                QVERIFY2(sentAsZero(uuids.at(r), i) && kept.at(r).at(i) == 0, qPrintable(QString::number(i)));
        }
    }
}

void tst_SettingsRoundTrip::refusedSaveIsSaidAndUndone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pageName");
    // Named by its place, not by the refused name the entry showed for a moment.
    QTest::newRow("limiter user set 3") << "limiter" << "pUserSettings3" << "leSettingsName"
                                        << "User settings set 3 (8)";
    QTest::newRow("limiter common") << "limiter" << "pCommonSettings" << "leUserName"
                                    << "Common & Logger settings";
    QTest::newRow("FSR common") << "fsr" << "pCommonSettings" << "leUserName" << "Common & Logger settings";
}

void tst_SettingsRoundTrip::refusedSaveIsSaidAndUndone()
{
    QFETCH(QString, kind);
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, pageName);
    OpenTab *t = openTab(kind, QStringLiteral("default"));
    QVERIFY(t);
    const QString uuid = recordsOfPage(page).at(0);
    t->select(page);
    QVERIFY(waitReady(*t));
    const QByteArray onDevice = sim.record(t->address, uuid);
    auto *edit = t->page(page)->findChild<QLineEdit *>(control);
    const QString shown = edit->text();
    QVERIFY(sim.setRejectedWrites(t->address, {uuid}));
    edit->setText(QStringLiteral("Refused"));
    QVERIFY(sim.clearGattLog(t->address));
    t->clickSave();
    const QString said = QStringLiteral("The settings were not saved: %1. The device refused them.").arg(pageName);
    QTRY_COMPARE_WITH_TIMEOUT(t->message()->text(), said, writeTimeoutMs);
    QVERIFY(!t->message()->isHidden());
    // The page shows what the device holds again, and nothing else was written.
    QTRY_COMPARE_WITH_TIMEOUT(edit->text(), shown, writeTimeoutMs);
    QVERIFY(waitReady(*t));
    // Nor does the refused name stay anywhere the set is named.
    for (int row = 0; row < t->list()->count(); ++row)
        QVERIFY2(!t->list()->item(row)->text().contains(QStringLiteral("Refused")), qPrintable(QString::number(row)));
    if (auto *selector = t->tab->findChild<QComboBox *>(QStringLiteral("cbLimiterSettSet"))) {
        for (int i = 0; i < selector->count(); ++i)
            QVERIFY(!selector->itemText(i).contains(QStringLiteral("Refused")));
    }
    QCOMPARE(sim.gattEvents(t->address, "write").size(), 1);
    QCOMPARE(sim.record(t->address, uuid), onDevice);
    QVERIFY(sim.setRejectedWrites(t->address, {}));

    // The next save that gets through clears the message.
    t->clickSave();
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(t->address, "write").size(), 2, writeTimeoutMs);
    QCOMPARE(t->message()->text(), QString());
    QVERIFY(t->message()->isHidden());
}

void tst_SettingsRoundTrip::refusedResetIsSaid()
{
    OpenTab *t = openTab(QStringLiteral("limiter"), QStringLiteral("default"));
    QVERIFY(t);
    t->select(QStringLiteral("pZeruva21"));
    QVERIFY(waitReady(*t));
    const QString name = t->list()->currentItem()->text();
    QVERIFY(sim.setRejectedWrites(t->address, {flagsUuid()}));
    QVERIFY(sim.clearGattLog(t->address));
    t->clickLoad();
    QTRY_COMPARE_WITH_TIMEOUT(
        t->message()->text(),
        QStringLiteral("The default settings were not loaded: %1. The device refused the command.").arg(name),
        writeTimeoutMs);
    // Nothing was restored: the page works again at once and nothing is read.
    QVERIFY(waitReady(*t));
    const QStringList readAgain = sim.gattUuids(t->address, "read");
    QVERIFY2(readAgain.isEmpty(), qPrintable(readAgain.join(' ')));
    QVERIFY(sim.setRejectedWrites(t->address, {}));
}

void tst_SettingsRoundTrip::saveWithoutLinkIsSaid()
{
    const QString address = SimControl::uniqueAddress();
    QVERIFY(!sim.addLimiter(address, {{"advertising", false}}).isEmpty());
    auto device = makeDevice(address);
    LimiterSettingsWidget tab;
    auto *save = tab.findChild<QPushButton *>(QStringLiteral("pbSaveSettings"));
    auto *load = tab.findChild<QPushButton *>(QStringLiteral("pbLoadDefaults"));
    auto *list = tab.findChild<QListWidget *>(QStringLiteral("lwSettingsCategories"));
    auto *message = tab.findChild<QLabel *>(QStringLiteral("lblSettingsMessage"));
    // No device, then a device whose records are still being read: both buttons off.
    QVERIFY(!save->isEnabled() && !load->isEnabled());
    QList<bool> enabledWhileReading;
    QSignalSpy common(device.get(), &LimiterDevice::commonSettingsUpdated);
    connect(device.get(), &LimiterDevice::commonSettingsUpdated, this,
            [&] { enabledWhileReading << (save->isEnabled() || load->isEnabled()); });
    tab.setDevice(device);
    QVERIFY(!save->isEnabled() && !load->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled() && load->isEnabled(), setUpTimeoutMs);
    QCOMPARE(enabledWhileReading, QList<bool>{false});

    list->setCurrentRow(4);
    device->disconnectFromDevice();
    QTRY_VERIFY_WITH_TIMEOUT(!save->isEnabled() && !load->isEnabled(), setUpTimeoutMs);
    QVERIFY(sim.clearGattLog(address));
    tab.saveSettings();
    QCOMPARE(message->text(),
             QStringLiteral("The settings were not saved: Common & Logger settings. The device is not connected."));
    tab.resetSettings();
    QCOMPARE(message->text(), QStringLiteral("The default settings were not loaded: Common & Logger settings. The "
                                             "device is not connected."));
    // A later connection does not send what was refused.
    device->connectToDevice();
    QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), setUpTimeoutMs);
    QTest::qWait(300); // a write would reach the device within this time
    QCOMPARE(sim.gattEvents(address, "write").size(), 0);
    device->disconnectFromDevice();
}

// A link lost unasked is taken up again; a save in between is refused and said, not queued.
void tst_SettingsRoundTrip::lostLinkStopsTheButtons()
{
    OpenTab *t = openTab(QStringLiteral("limiter"), QStringLiteral("default"));
    QVERIFY(t);
    t->select(QStringLiteral("pUserSettings2"));
    QVERIFY(waitReady(*t));
    bool savedWhileDown = false;
    bool buttonsWhileDown = true;
    QMetaObject::Connection c = connect(t->device.get(), &LimiterDevice::settingsStateChanged, this, [&] {
        if (savedWhileDown || t->device->settingsLinkUp())
            return;
        savedWhileDown = true;
        buttonsWhileDown = t->save()->isEnabled() || t->load()->isEnabled();
        QMetaObject::invokeMethod(t->tab.get(), "saveSettings");
    });
    QVERIFY(sim.clearGattLog(t->address));
    QVERIFY(sim.dropLink(t->address));
    QTRY_VERIFY_WITH_TIMEOUT(savedWhileDown, setUpTimeoutMs);
    disconnect(c);
    QVERIFY(!buttonsWhileDown);
    QCOMPARE(t->message()->text(),
             QStringLiteral("The settings were not saved: User settings set 2 (7). The device is not connected."));
    QVERIFY(waitReady(*t));
    QTest::qWait(300); // a write would reach the device within this time
    QCOMPARE(sim.gattEvents(t->address, "write").size(), 0);
}

void tst_SettingsRoundTrip::savedNameShowsAtOnce()
{
    OpenTab *t = openTab(QStringLiteral("limiter"), QStringLiteral("default"));
    QVERIFY(t);
    t->select(QStringLiteral("pUserSettings4"));
    QVERIFY(waitReady(*t));
    auto *name = t->page(QStringLiteral("pUserSettings4"))->findChild<QLineEdit *>(QStringLiteral("leSettingsName"));
    auto *selector = t->tab->findChild<QComboBox *>(QStringLiteral("cbLimiterSettSet"));
    name->setText(QStringLiteral("Heat 4 – 21Wh"));
    // Not before the save.
    QVERIFY(t->list()->currentItem()->text() != QStringLiteral("User mode \"Heat 4 – 21Wh\" (9)"));
    t->clickSave();
    QCOMPARE(t->list()->currentItem()->text(), QStringLiteral("User mode \"Heat 4 – 21Wh\" (9)"));
    QCOMPARE(selector->itemText(9), QStringLiteral("Heat 4 – 21Wh"));
    QTRY_COMPARE_WITH_TIMEOUT(sim.record(t->address, setUuid(9)).left(32),
                              text("Heat 4 – 21Wh", 32), writeTimeoutMs);
}

void tst_SettingsRoundTrip::failedReadIsAskedAgain_data()
{
    QTest::addColumn<int>("refused"); // reads the device refuses in a row; -1: all
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("refusedNext"); // then, once read, on the next load
    QTest::newRow("one refused read") << 1 << true << 0;
    QTest::newRow("two refused reads") << 2 << true << 0;
    QTest::newRow("three refused reads") << 3 << false << 0;
    QTest::newRow("every read refused") << -1 << false << 0;
    // A read that arrived starts the count again.
    QTest::newRow("one refused, read, then two refused") << 1 << true << 2;
}

// The read after "Load default settings" fails: it is asked again, three times in all;
// then the page says so and stays closed to saving until the next connection.
void tst_SettingsRoundTrip::failedReadIsAskedAgain()
{
    QFETCH(int, refused);
    QFETCH(bool, read);
    QFETCH(int, refusedNext);
    OpenTab *t = openTab(QStringLiteral("limiter"), QStringLiteral("default"), QTest::currentDataTag());
    QVERIFY(t);
    const QString uuid = setUuid(7);
    t->select(QStringLiteral("pUserSettings2"));
    QVERIFY(waitReady(*t));
    QVERIFY(sim.setRejectedReads(t->address, {uuid}, refused));
    QVERIFY(sim.clearGattLog(t->address));
    t->clickLoad();
    if (read) {
        QTRY_VERIFY_WITH_TIMEOUT(t->save()->isEnabled(), writeTimeoutMs);
        QCOMPARE(sim.gattEventCount(t->address, "read", uuid), refused + 1);
        QVERIFY(t->message()->isHidden());
        if (refusedNext > 0) {
            QVERIFY(sim.setRejectedReads(t->address, {uuid}, refusedNext));
            QVERIFY(sim.clearGattLog(t->address));
            t->clickLoad();
            QTRY_VERIFY_WITH_TIMEOUT(sim.gattEventCount(t->address, "read", uuid) == refusedNext + 1
                                         && t->save()->isEnabled(),
                                     writeTimeoutMs);
            QVERIFY(t->message()->isHidden());
        }
        return;
    }
    const QString text = QStringLiteral(
        "The settings could not be read again: User settings set 2 (7). Reconnect to the device to edit them.");
    QTRY_COMPARE_WITH_TIMEOUT(t->message()->text(), text, writeTimeoutMs);
    QVERIFY(!t->message()->isHidden());
    QCOMPARE(sim.gattEventCount(t->address, "read", uuid), 3);
    QVERIFY(t->device->settingsReady());
    QVERIFY(!t->save()->isEnabled());
    QVERIFY(!t->load()->isEnabled());
    QVERIFY(t->device->isAwaitingRecord(SettingsRecord::LimitSet, 7));
    QTest::qWait(500); // nothing more is asked of the device
    QCOMPARE(sim.gattEventCount(t->address, "read", uuid), 3);

    // A reconnection reads the record again; once it arrives the page can be saved.
    QVERIFY(sim.setRejectedReads(t->address, {}, 0));
    QVERIFY(sim.dropLink(t->address));
    QTRY_VERIFY_WITH_TIMEOUT(t->save()->isEnabled(), setUpTimeoutMs);
    QVERIFY(t->message()->isHidden());
}

// The message line names a page: it goes when another page is shown, comes back with its
// page while that page cannot be read, and follows the language.
void tst_SettingsRoundTrip::messageGoesWithItsPageAndLanguage()
{
    OpenTab *t = openTab(QStringLiteral("limiter"), QStringLiteral("default"), QStringLiteral("message"));
    QVERIFY(t);
    t->select(QStringLiteral("pZeruva60"));
    QVERIFY(waitReady(*t));
    QVERIFY(sim.setRejectedReads(t->address, {setUuid(2)}, -1));
    t->clickLoad();
    const QString name = t->list()->item(t->stack()->indexOf(t->page(QStringLiteral("pZeruva60"))))->text();
    const char *source = "The settings could not be read again: %1. Reconnect to the device to edit them.";
    QTRY_COMPARE_WITH_TIMEOUT(t->message()->text(), QString::fromLatin1(source).arg(name), writeTimeoutMs);

    t->select(QStringLiteral("pCommonSettings"));
    QVERIFY(t->message()->isHidden());
    QVERIFY(t->message()->text().isEmpty());
    QVERIFY(t->save()->isEnabled());
    t->select(QStringLiteral("pZeruva60"));
    QVERIFY(!t->message()->isHidden());

    PageTest::MarkingTranslator marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    QCoreApplication::processEvents();
    QCOMPARE(t->message()->text(), PageTest::marked("DeviceTab", QString::fromLatin1(source)).arg(name));
    QVERIFY(QCoreApplication::removeTranslator(&marking));
    QCoreApplication::processEvents();
    QCOMPARE(t->message()->text(), QString::fromLatin1(source).arg(name));

    // A refused save says so on its page and goes with it too.
    t->select(QStringLiteral("pCommonSettings"));
    QVERIFY(sim.setRejectedWrites(t->address, {commonUuid()}));
    t->clickSave();
    QTRY_VERIFY_WITH_TIMEOUT(!t->message()->isHidden(), writeTimeoutMs);
    QVERIFY(t->message()->text().startsWith(QStringLiteral("The settings were not saved: ")));
    QVERIFY(sim.setRejectedWrites(t->address, {}));
    QTRY_VERIFY_WITH_TIMEOUT(t->save()->isEnabled(), writeTimeoutMs);
    t->select(QStringLiteral("pageTerminal"));
    QVERIFY(t->message()->isHidden());
    QVERIFY(sim.setRejectedReads(t->address, {}, 0));
}

// "Set current position" changes the captured position on the device; the page shows the
// new value there and keeps whatever else the user had typed and not saved.
void tst_SettingsRoundTrip::captureKeepsTheOtherEdits()
{
    OpenTab *t = openTab(QStringLiteral("limiter"), QStringLiteral("default"), QStringLiteral("capture"));
    QVERIFY(t);
    t->select(QStringLiteral("pEscSettings"));
    QVERIFY(waitReady(*t));
    QWidget *esc = t->page(QStringLiteral("pEscSettings"));
    auto *fullThrottle = esc->findChild<QDoubleSpinBox *>(QStringLiteral("sbFullThrottlePosition"));
    auto *stop = esc->findChild<QDoubleSpinBox *>(QStringLiteral("sbStopPosition"));
    auto *phaseCurrent = esc->findChild<QDoubleSpinBox *>(QStringLiteral("sbMaxRefPhCurr"));
    auto *capture = esc->findChild<QPushButton *>(QStringLiteral("pbSetFullThrottle"));
    QVERIFY(fullThrottle && stop && phaseCurrent && capture);
    QVERIFY(sim.setValues(t->address, {{"ppmInput", 1.87}}));
    QVERIFY(!qFuzzyCompare(fullThrottle->value(), 1.87));
    stop->setValue(1.21);
    phaseCurrent->setValue(99.0);
    QSignalSpy drive(t->device.get(), &LimiterDevice::motorDriveSettingsUpdated);
    QVERIFY(sim.clearGattLog(t->address));
    capture->click();
    QTRY_COMPARE_WITH_TIMEOUT(drive.count(), 1, writeTimeoutMs);
    QCOMPARE(sim.gattEventCount(t->address, "read", driveUuid()), 1);
    QCOMPARE(fullThrottle->value(), 1.87);
    QCOMPARE(stop->value(), 1.21);
    QCOMPARE(phaseCurrent->value(), 99.0);

    // The save writes the captured position and the edits together.
    QVERIFY(sim.clearGattLog(t->address));
    t->clickSave();
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(t->address, "write").size(), 2, writeTimeoutMs);
    const QByteArray saved = sim.record(t->address, driveUuid());
    QCOMPARE(saved.mid(0, 4), f32(1.87f));
    QCOMPARE(saved.mid(4, 4), f32(1.21f));
    QCOMPARE(saved.mid(40, 4), f32(99.0f));
}

// Captures clicked one right after the other: each answer fills in its own position only,
// so the edits the user has not saved stay through every answer and go out with the save.
void tst_SettingsRoundTrip::capturesInARowKeepTheOtherEdits_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<double>("ppm");            // the receiver's pulse the device captures
    QTest::addColumn<QString>("edited");        // a PPM position the user edits and does not capture
    QTest::addColumn<double>("editedValue");

    QTest::newRow("full throttle, then stop")
        << QStringList{"pbSetFullThrottle", "pbSetStopPosition"} << 1.87 << "sbFailSafePosition" << 0.95;
    QTest::newRow("stop, full throttle, minimum timing")
        << QStringList{"pbSetStopPosition", "pbSetFullThrottle", "pbSetMinTimingPosition"} << 1.63
        << "sbMaxTimingPosition" << 2.2;
    QTest::newRow("full throttle twice")
        << QStringList{"pbSetFullThrottle", "pbSetFullThrottle"} << 2.11 << "sbStopPosition" << 1.21;
}

void tst_SettingsRoundTrip::capturesInARowKeepTheOtherEdits()
{
    QFETCH(QStringList, buttons);
    QFETCH(double, ppm);
    QFETCH(QString, edited);
    QFETCH(double, editedValue);
    // Each capture button with the position it fills: its spin box and offset in the record.
    struct Position
    {
        const char *box;
        int offset;
    };
    const std::map<QString, Position> positions{
        {"pbSetFullThrottle", {"sbFullThrottlePosition", 0}},
        {"pbSetStopPosition", {"sbStopPosition", 4}},
        {"pbSetFailSafePosition", {"sbFailSafePosition", 8}},
        {"pbSetMaxTimingPosition", {"sbMaxTimingPosition", 12}},
        {"pbSetMinTimingPosition", {"sbMinTimingPosition", 16}},
    };
    const auto editedOffset = [&] {
        for (const auto &[button, position] : positions) {
            if (edited == QLatin1String(position.box))
                return position.offset;
        }
        return -1;
    }();
    QVERIFY(editedOffset >= 0);

    OpenTab *t = openTab(QStringLiteral("limiter"), QStringLiteral("default"), QStringLiteral("captures in a row"));
    QVERIFY(t);
    t->select(QStringLiteral("pEscSettings"));
    QVERIFY(waitReady(*t));
    QWidget *esc = t->page(QStringLiteral("pEscSettings"));
    auto *phaseCurrent = WidgetTest::child<QDoubleSpinBox>(*esc, "sbMaxRefPhCurr");
    auto *editedBox = WidgetTest::child<QDoubleSpinBox>(*esc, qPrintable(edited));
    phaseCurrent->setValue(99.0);
    editedBox->setValue(editedValue);
    QVERIFY(sim.setValues(t->address, {{"ppmInput", ppm}}));
    const QByteArray before = sim.record(t->address, driveUuid());
    QCOMPARE(before.size(), int(sizeof(s_MotorDriveSettBle)));

    QSignalSpy drive(t->device.get(), &LimiterDevice::motorDriveSettingsUpdated);
    QVERIFY(sim.clearGattLog(t->address));
    QSet<int> captured;
    for (const QString &button : buttons) {
        WidgetTest::child<QPushButton>(*esc, qPrintable(button))->click();
        captured.insert(positions.at(button).offset);
    }
    QTRY_VERIFY_WITH_TIMEOUT(drive.count() == buttons.size() && t->save()->isEnabled(), writeTimeoutMs);
    QCOMPARE(sim.gattEventCount(t->address, "write", flagsUuid()), int(buttons.size()));
    QCOMPARE(sim.gattEventCount(t->address, "read", driveUuid()), int(buttons.size()));
    for (const QString &button : buttons)
        QCOMPARE(WidgetTest::child<QDoubleSpinBox>(*esc, positions.at(button).box)->value(), ppm);
    QCOMPARE(phaseCurrent->value(), 99.0);
    QCOMPARE(editedBox->value(), editedValue);

    QVERIFY(sim.clearGattLog(t->address));
    t->clickSave();
    QTRY_COMPARE_WITH_TIMEOUT(sim.gattEvents(t->address, "write").size(), 2, writeTimeoutMs);
    const QList<QByteArray> written = sim.gattValues(t->address, "write", driveUuid());
    QCOMPARE(written.size(), 1);
    const QByteArray &saved = written.first();
    QCOMPARE(saved.mid(40, 4), f32(99.0f));
    QCOMPARE(saved.mid(editedOffset, 4), f32(float(editedValue)));
    for (const int offset : captured)
        QVERIFY2(saved.mid(offset, 4) == f32(float(ppm)), qPrintable(QString::number(offset)));
    // Every other byte is the device's, as it was before the captures.
    for (int offset = 0; offset < before.size(); ++offset) {
        const int field = offset & ~3;
        if (sentAsZero(driveUuid(), offset) || field == 40 || field == editedOffset || captured.contains(field))
            continue;
        QVERIFY2(saved.at(offset) == before.at(offset), qPrintable(QString::number(offset)));
    }
}

// A capture the device refuses changes nothing there: the motor-drive record read next (here
// after "Load default settings") is the device's whole, on the page and in the next save.
void tst_SettingsRoundTrip::refusedCaptureLeavesTheNextRecordWhole()
{
    OpenTab *t = openTab(QStringLiteral("limiter"), QStringLiteral("default"), QStringLiteral("refused capture"));
    QVERIFY(t);
    t->select(QStringLiteral("pEscSettings"));
    QVERIFY(waitReady(*t));
    auto *esc = qobject_cast<EscSettings *>(t->page(QStringLiteral("pEscSettings")));
    QVERIFY(esc);
    auto *fullThrottle = esc->findChild<QDoubleSpinBox *>(QStringLiteral("sbFullThrottlePosition"));
    auto *phaseCurrent = esc->findChild<QDoubleSpinBox *>(QStringLiteral("sbMaxRefPhCurr"));
    auto *capture = esc->findChild<QPushButton *>(QStringLiteral("pbSetFullThrottle"));
    QVERIFY(fullThrottle && phaseCurrent && capture);
    QVERIFY(sim.setValues(t->address, {{"ppmInput", 1.87}}));
    fullThrottle->setValue(2.2);
    phaseCurrent->setValue(99.0);

    QVERIFY(sim.setRejectedWrites(t->address, {flagsUuid()}));
    QVERIFY(sim.clearGattLog(t->address));
    capture->click();
    // The record is awaited until the device has answered the capture.
    QVERIFY(!t->save()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(t->save()->isEnabled(), writeTimeoutMs);
    QCOMPARE(sim.gattEventCount(t->address, "read", driveUuid()), 0);
    QCOMPARE(fullThrottle->value(), 2.2);
    QCOMPARE(phaseCurrent->value(), 99.0);
    QVERIFY(sim.setRejectedWrites(t->address, {}));

    QSignalSpy drive(t->device.get(), &LimiterDevice::motorDriveSettingsUpdated);
    t->clickLoad();
    QTRY_VERIFY_WITH_TIMEOUT(drive.count() == 1 && t->save()->isEnabled(), writeTimeoutMs);
    const QByteArray held = sim.record(t->address, driveUuid());
    QCOMPARE(held.mid(0, 4), f32(1.9f));
    QCOMPARE(held.mid(40, 4), f32(150.0f));
    QCOMPARE(fullThrottle->value(), 1.9);
    QCOMPARE(phaseCurrent->value(), 150.0);
    // Every field the page shows is the device's.
    showsAndSaves(*t, *esc, held);
}

// A capture whose answer is lost with the link: the motor-drive record read at the next set-up
// is the device's whole, not the user's edits around one captured field.
void tst_SettingsRoundTrip::captureLostWithTheLinkLeavesTheNextRecordWhole()
{
    OpenTab *t = openTab(QStringLiteral("limiter"), QStringLiteral("default"), QStringLiteral("capture lost"));
    QVERIFY(t);
    t->select(QStringLiteral("pEscSettings"));
    QVERIFY(waitReady(*t));
    auto *esc = qobject_cast<EscSettings *>(t->page(QStringLiteral("pEscSettings")));
    QVERIFY(esc);
    auto *phaseCurrent = esc->findChild<QDoubleSpinBox *>(QStringLiteral("sbMaxRefPhCurr"));
    auto *capture = esc->findChild<QPushButton *>(QStringLiteral("pbSetFullThrottle"));
    QVERIFY(phaseCurrent && capture);
    phaseCurrent->setValue(99.0);

    QVERIFY(sim.setHeldWrites(t->address, {flagsUuid()}));
    QVERIFY(sim.clearGattLog(t->address));
    capture->click();
    QVERIFY(sim.waitForGattEvents(t->address, "write", 1, writeTimeoutMs));
    QVERIFY(sim.setHeldWrites(t->address, {}));
    QSignalSpy drive(t->device.get(), &LimiterDevice::motorDriveSettingsUpdated);
    QVERIFY(sim.dropLink(t->address));
    QTRY_VERIFY_WITH_TIMEOUT(drive.count() >= 1 && t->device->settingsReady(), setUpTimeoutMs);
    const QByteArray held = sim.record(t->address, driveUuid());
    QCOMPARE(held.mid(40, 4), f32(150.0f));
    QCOMPARE(phaseCurrent->value(), 150.0);
}

// A capture the user's disconnect cuts off, and one clicked while the tab has no link (its
// command cannot be sent): neither changes the device, so the motor-drive record read at the
// next connection is the device's whole, on the page and in the next save.
void tst_SettingsRoundTrip::captureCutOffByTheUserLeavesTheNextRecordWhole_data()
{
    QTest::addColumn<bool>("clickFirst"); // the capture is under way when the user disconnects
    QTest::newRow("capture unanswered at the user's disconnect") << true;
    QTest::newRow("capture clicked after the user's disconnect") << false;
}

void tst_SettingsRoundTrip::captureCutOffByTheUserLeavesTheNextRecordWhole()
{
    QFETCH(bool, clickFirst);
    OpenTab *t = openTab(QStringLiteral("limiter"), QStringLiteral("default"),
                         QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(t);
    t->select(QStringLiteral("pEscSettings"));
    QVERIFY(waitReady(*t));
    auto *esc = qobject_cast<EscSettings *>(t->page(QStringLiteral("pEscSettings")));
    QVERIFY(esc);
    auto *fullThrottle = WidgetTest::child<QDoubleSpinBox>(*esc, "sbFullThrottlePosition");
    auto *phaseCurrent = WidgetTest::child<QDoubleSpinBox>(*esc, "sbMaxRefPhCurr");
    auto *capture = WidgetTest::child<QPushButton>(*esc, "pbSetFullThrottle");
    QVERIFY(sim.setValues(t->address, {{"ppmInput", 1.87}}));
    fullThrottle->setValue(2.2);
    phaseCurrent->setValue(99.0);
    QVERIFY(sim.clearGattLog(t->address));

    if (clickFirst) {
        // The device never answers the command; the disconnect goes ahead without it.
        QVERIFY(sim.setHeldWrites(t->address, {flagsUuid()}));
        capture->click();
        QVERIFY(sim.waitForGattEvents(t->address, "write", 1, writeTimeoutMs, flagsUuid()));
    }
    t->device->disconnectFromDevice();
    QTRY_COMPARE_WITH_TIMEOUT(t->device->status(), LimiterConnectionStatus::Disconnected,
                              LimiterDevice::closeGraceMs + writeTimeoutMs);
    QVERIFY(sim.setHeldWrites(t->address, {}));
    if (!clickFirst)
        capture->click();
    QCOMPARE(sim.gattEventCount(t->address, "write", flagsUuid()), clickFirst ? 1 : 0);
    const QByteArray held = sim.record(t->address, driveUuid());
    QCOMPARE(held.mid(0, 4), f32(1.9f));
    QCOMPARE(held.mid(40, 4), f32(150.0f));

    QSignalSpy drive(t->device.get(), &LimiterDevice::motorDriveSettingsUpdated);
    t->device->connectToDevice();
    QTRY_VERIFY_WITH_TIMEOUT(drive.count() >= 1 && t->device->settingsReady() && t->save()->isEnabled(), setUpTimeoutMs);
    QCOMPARE(fullThrottle->value(), 1.9);
    QCOMPARE(phaseCurrent->value(), 150.0);
    showsAndSaves(*t, *esc, held);
}

void tst_SettingsRoundTrip::cleanupTestCase()
{
    for (auto &[key, t] : m_tabs) {
        if (t && t->device)
            t->device->disconnectFromDevice();
    }
    m_tabs.clear();
}

QTEST_MAIN(tst_SettingsRoundTrip)
#include "tst_settingsroundtrip.moc"
