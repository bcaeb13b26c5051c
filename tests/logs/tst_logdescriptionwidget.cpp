/*
 * Checks LogDescriptionWidget's text fields as filled from a built binary header through
 * setLogHeader, from metadata JSON through setLogMetadata, and after showReadError. Each test gets
 * a new pane from init, which cleanup deletes, and reads its fields by object name. Many tests run
 * both fill paths in turn and start from a pane already filled, so they also show that each fill
 * first clears what the one before showed. The two paths word the registration number and the
 * settings set differently, and the expectations follow each.
 */
#include "logs/logdescriptionwidget.h"
#include "logs/logfile.h"
#include "tests/support/logs/logtestbuilder.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <cmath>

using namespace LogTest;
using nlohmann::json;

namespace {

// What a failed metadata fill puts into the user field; every other field is then left empty.
const QString Corrupted = QStringLiteral("File is corrupted or unsupported");

// The versions go as hardware, firmware, bootloader and ESC: 0x1203 shows as "18.0.3", 0x0105 as
// "1.5", 0x0102 as "1.2" and 0x0203 as "2.3".
HeaderBuilder raceHeader()
{
    HeaderBuilder b;
    b.sessionNumber(7)
        .dateTime(QDate(2024, 5, 17), QTime(10, 15, 30))
        .position(55.5f, 37.25f)
        .versions(0x1203, 0x0105, 0x0102, 0x0203)
        .user("Ivan")
        .registration("RU", 42)
        .energyRefJ(75600)
        .settingsSet("Mono 21Wh", 3)
        .motorPoles(4)
        .loggerFreqHz(50);
    return b;
}

// metadata.json exactly as the configurator writes it.
json metadataOf(const HeaderBuilder &b)
{
    // Goes through LogSession and the file writer's metadataJson, then parses the text again, so
    // the pane gets the same JSON a saved log holds.
    LogSession s;
    s.setHeader(b.build());
    s.setDeviceName(QStringLiteral("Boat7"));
    const QByteArray text = metadataJson(s);
    return json::parse(text.constBegin(), text.constEnd());
}

// Set as the https URL handler, so a click on the map button is recorded instead of opening a
// browser.
class MapCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestLogDescriptionWidget : public QObject
{
    Q_OBJECT

    LogDescriptionWidget *pane = nullptr;

    QString field(const char *name) const { return pane->findChild<QLineEdit *>(name)->text(); }
    bool enabled(const char *name) const { return pane->findChild<QWidget *>(name)->isEnabled(); }

private slots:
    // A new pane per test, so nothing shown by one test can pass for a result of the next.
    void init() { pane = new LogDescriptionWidget; }
    void cleanup() { delete pane; pane = nullptr; }

    void startsEmptyWithMapAndEscDisabled()
    {
        QVERIFY(!enabled("leCoordinates"));
        QVERIFY(!enabled("pbOpenMap"));
        QVERIFY(!enabled("lblESCVersion"));
        QVERIFY(!enabled("leEscVersion"));
        QCOMPARE(pane->findChild<QPushButton *>("pbOpenMap")->text(), QString::fromUtf8("🗺"));
        QCOMPARE(pane->findChild<QLabel *>("lblBootloaderVersion")->text(), "Booloader version:");
    }

    void headerFill()
    {
        pane->setLogHeader(raceHeader().build());
        // The header path pads the registration number to four digits, "RU-0042"; the metadata
        // path shows it as stored.
        QCOMPARE(field("leUser"), "Ivan [RU-0042]");
        QCOMPARE(field("leCoordinates"), "[ 55.5000; 37.2500 ]");
        QVERIFY(enabled("leCoordinates"));
        QVERIFY(enabled("pbOpenMap"));
        QCOMPARE(field("leCreatedAt"),
                 QDateTime(QDate(2024, 5, 17), QTime(10, 15, 30)).toString(Qt::TextDate));
        // Header fill: the set's index, a dot, then its name.
        QCOMPARE(field("leSettings"), "3. Mono 21Wh");
        QCOMPARE(field("leMotorPoles"), "4");
        // 75600 J divided by 3600 is exactly 21 Wh.
        QCOMPARE(field("leEnergyRefj"), "21 Wh");
        QCOMPARE(field("leLogFreqHZ"), "50 Hz");
        // High byte 0x12 gives 18, then its two low nibbles give 0 and 3.
        QCOMPARE(field("leHWVersion"), "18.0.3");
        QCOMPARE(field("leFwVersion"), "1.5");
        QCOMPARE(field("leBootloaderVersion"), "1.2");
        QCOMPARE(field("leEscVersion"), "2.3");
        QVERIFY(enabled("leEscVersion"));
        QVERIFY(enabled("lblESCVersion"));
    }

    void metadataFillOfTheSameLog()
    {
        pane->setLogMetadata(metadataOf(raceHeader()));
        // The viewer's form: no zero padding, the set's name alone.
        QCOMPARE(field("leUser"), "Ivan [RU-42]");
        QCOMPARE(field("leSettings"), "Mono 21Wh");
        QCOMPARE(field("leCoordinates"), "[ 55.5000; 37.2500 ]");
        QCOMPARE(field("leCreatedAt"),
                 QDateTime(QDate(2024, 5, 17), QTime(10, 15, 30)).toString(Qt::TextDate));
        QCOMPARE(field("leEnergyRefj"), "21 Wh");
        QCOMPARE(field("leLogFreqHZ"), "50 Hz");
        QCOMPARE(field("leHWVersion"), "18.0.3");
        QCOMPARE(field("leEscVersion"), "2.3");
    }

    void energyAndVersions_data()
    {
        QTest::addColumn<uint32_t>("joules");
        QTest::addColumn<uint16_t>("hw");
        QTest::addColumn<QString>("energy");
        QTest::addColumn<bool>("escShown");
        // 3600 J is 1 Wh and 3599 J truncates to 0 Wh; a hardware major of 15 hides the ESC
        // version, 16 and above shows it.
        QTest::newRow("3600 J, hw 15.0.3") << 3600u << uint16_t(0x0F03) << "1 Wh" << false;
        QTest::newRow("3599 J, hw 16.0.0") << 3599u << uint16_t(0x1000) << "0 Wh" << true;
        // 0xFFFF splits into 255, 15 and 15, the largest version there is.
        QTest::newRow("0 J, hw 255.15.15") << 0u << uint16_t(0xFFFF) << "0 Wh" << true;
    }
    void energyAndVersions()
    {
        QFETCH(uint32_t, joules);
        QFETCH(uint16_t, hw);
        QFETCH(QString, energy);
        QFETCH(bool, escShown);
        HeaderBuilder b = raceHeader();
        b.energyRefJ(joules).versions(hw, 0x0105, 0x0102, 0x0203);

        // Runs the header path, then the metadata path, with the same expectations for both.
        for (int viaMetadata = 0; viaMetadata < 2; ++viaMetadata) {
            // Start from a shown ESC version so an emptied field is visible.
            pane->setLogHeader(raceHeader().build());
            if (viaMetadata)
                pane->setLogMetadata(metadataOf(b));
            else
                pane->setLogHeader(b.build());
            QCOMPARE(field("leEnergyRefj"), energy);
            QCOMPARE(enabled("leEscVersion"), escShown);
            QCOMPARE(enabled("lblESCVersion"), escShown);
            QCOMPARE(field("leEscVersion"), escShown ? QString("2.3") : QString());
        }
    }

    void positionUnknown_data()
    {
        QTest::addColumn<float>("latitude");
        QTest::addColumn<float>("longitude");
        // The device's marker in either coordinate alone makes the whole position unknown.
        QTest::newRow("device marker latitude") << LogNoPosition << 37.25f;
        QTest::newRow("device marker longitude") << 55.5f << LogNoPosition;
        // Not finite: there is no place to show on a map.
        QTest::newRow("NaN") << std::nanf("") << 37.25f;
        QTest::newRow("infinite") << 55.5f << INFINITY;
    }
    void positionUnknown()
    {
        QFETCH(float, latitude);
        QFETCH(float, longitude);
        HeaderBuilder b = raceHeader();
        b.position(latitude, longitude);
        for (int viaMetadata = 0; viaMetadata < 2; ++viaMetadata) {
            pane->setLogHeader(raceHeader().build());
            QVERIFY(enabled("pbOpenMap"));
            if (viaMetadata)
                pane->setLogMetadata(metadataOf(b)); // non-finite values are written as null
            else
                pane->setLogHeader(b.build());
            QCOMPARE(field("leCoordinates"), QString());
            QVERIFY(!enabled("leCoordinates"));
            QVERIFY(!enabled("pbOpenMap"));
            // An unknown position is no failure: the rest of the log is still shown.
            QCOMPARE(field("leUser"), viaMetadata ? "Ivan [RU-42]" : "Ivan [RU-0042]");
        }
    }

    void mapButtonOpensTheMapAtTheCoordinates()
    {
        MapCatcher catcher;
        // The handler is unset again before any check, so a failing comparison cannot leave it
        // routed to a catcher that is gone.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        pane->setLogMetadata(metadataOf(raceHeader()));
        QTest::mouseClick(pane->findChild<QPushButton *>("pbOpenMap"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls.size(), 1);
        // The coordinates go in with seven decimals, at zoom 16.
        QVERIFY2(catcher.urls.first().toString().endsWith("/maps/@55.5000000,37.2500000,16z?entry=ttu"),
                 qPrintable(catcher.urls.first().toString()));
        QCOMPARE(catcher.urls.first().scheme(), "https");
    }

    void zeroDateIsUnknown()
    {
        HeaderBuilder b = raceHeader();
        // Zero for both the raw date and time words reads as no date at all, on both paths.
        b.rawDateTime(0, 0);
        pane->setLogHeader(b.build());
        QCOMPARE(field("leCreatedAt"), "Unknown");
        pane->setLogHeader(raceHeader().build());
        pane->setLogMetadata(metadataOf(b));
        QCOMPARE(field("leCreatedAt"), "Unknown");
    }

    // Below hardware major 16 a metadata file with no escVersion key still fills the pane; from 16
    // on the same absence fails the whole fill.
    void escVersionNeededOnlyFromMajor16()
    {
        HeaderBuilder low = raceHeader();
        low.versions(0x0F03, 0x0105, 0x0102, 0);
        json m = metadataOf(low);
        m.erase("escVersion");
        pane->setLogMetadata(m);
        QCOMPARE(field("leUser"), "Ivan [RU-42]");
        // 0x0F03 gives major 15, so the ESC version is not asked for.
        QCOMPARE(field("leHWVersion"), "15.0.3");

        HeaderBuilder high = raceHeader();
        high.versions(0x1001, 0x0107, 0x0102, 0).motorPoles(6);
        m = metadataOf(high);
        m.erase("escVersion");
        pane->setLogMetadata(m);
        // A failed fill shows nothing of this file and nothing of the one before.
        QCOMPARE(field("leUser"), Corrupted);
        for (const char *name : {"leCreatedAt", "leCoordinates", "leSettings", "leMotorPoles",
                                 "leHWVersion", "leFwVersion", "leEscVersion"})
            QCOMPARE(field(name), QString());
        QVERIFY(!enabled("pbOpenMap"));
    }

    // Booleans count as 0 or 1 and floats are cut toward zero: 49.9 gives 49 Hz, 7199.99 J gives
    // 7199 J and so 1 Wh, and -3.7 gives -3, shown as "RU--3".
    void booleanAndFloatNumbers()
    {
        json m = metadataOf(raceHeader());
        m["motorPoles"] = true;
        m["loggerFreqHz"] = 49.9;
        m["energyRefJ"] = 7199.99;
        m["userRegNum"]["num"] = -3.7;
        pane->setLogMetadata(m);
        QCOMPARE(field("leMotorPoles"), "1");
        QCOMPARE(field("leLogFreqHZ"), "49 Hz");
        QCOMPARE(field("leEnergyRefj"), "1 Wh");
        QCOMPARE(field("leUser"), "Ivan [RU--3]");
    }

    // The first bad key stops the fill and leaves every field empty: neither the part
    // filled from this file nor anything of the log shown before stays.
    void damagedMetadata_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // JSON text; empty removes the key
        QTest::newRow("no userName") << "userName" << "";
        QTest::newRow("number as userName") << "userName" << "5";
        QTest::newRow("text as latitude") << "latitude" << "\"55\"";
        QTest::newRow("latitude beyond float") << "latitude" << "1e300";
        QTest::newRow("text as date") << "date" << "\"today\"";
        QTest::newRow("number as settSetName") << "settSetName" << "3";
        QTest::newRow("motorPoles 1e20") << "motorPoles" << "1e20";
        QTest::newRow("motorPoles above 32 bits") << "motorPoles" << "4294967296";
        QTest::newRow("energy below 32 bits") << "energyRefJ" << "-2147483649";
        QTest::newRow("array as hwVersion") << "hwVersion" << "[1]";
        QTest::newRow("null as blVersion") << "blVersion" << "null";
    }
    void damagedMetadata()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Another log is shown first, with other names and versions, so any field left over from
        // it would fail the checks.
        HeaderBuilder other = raceHeader();
        other.user("Old").settingsSet("Old set", 1).motorPoles(2).versions(0x0203, 0x0304, 0x0405, 0);
        pane->setLogHeader(other.build());

        HeaderBuilder b = raceHeader();
        // A date of its own, so a created-at field from this file could be told from the earlier
        // one.
        b.dateTime(QDate(2025, 1, 2), QTime(3, 4, 5));
        json m = metadataOf(b);
        // An empty value removes the key; otherwise the text is parsed as JSON and put in its
        // place.
        if (value.isEmpty())
            m.erase(key.toStdString());
        else
            m[key.toStdString()] = json::parse(value.toStdString());
        pane->setLogMetadata(m);

        QCOMPARE(field("leUser"), Corrupted);
        for (const char *name : {"leCreatedAt", "leCoordinates", "leSettings", "leMotorPoles",
                                 "leEnergyRefj", "leLogFreqHZ", "leHWVersion", "leFwVersion",
                                 "leBootloaderVersion", "leEscVersion"})
            QCOMPARE(field(name), QString());
        QVERIFY(!enabled("pbOpenMap"));
        QVERIFY(!enabled("leCoordinates"));
    }

    // The first log has a position and an ESC version; the second has neither, and its hardware
    // major of 15 needs no ESC version.
    void eachFillStartsEmpty()
    {
        // A log with a position, then one without: no trace of the first position, and
        // the map button cannot open it.
        pane->setLogHeader(raceHeader().position(55.5f, 37.25f).versions(0x1203, 0x0105, 0x0102, 0x0204).build());
        QVERIFY(enabled("pbOpenMap"));
        HeaderBuilder b = raceHeader();
        b.position(LogNoPosition, LogNoPosition).versions(0x0F03, 0x0105, 0x0102, 0);
        pane->setLogMetadata(metadataOf(b));
        QCOMPARE(field("leCoordinates"), QString());
        QVERIFY(!enabled("pbOpenMap"));
        QCOMPARE(field("leEscVersion"), QString());
    }

    void notAnObject()
    {
        // A root that is an array or null fails like a damaged key.
        pane->setLogMetadata(json::array({1, 2}));
        QCOMPARE(field("leUser"), Corrupted);
        pane->setLogMetadata(json());
        QCOMPARE(field("leUser"), Corrupted);
    }

    // After a read error every field is emptied and the created-at field carries the message
    // instead.
    void readErrorClearsEverything()
    {
        pane->setLogHeader(raceHeader().build());
        pane->showReadError();
        for (const char *name : {"leUser", "leCoordinates", "leSettings", "leMotorPoles",
                                 "leEnergyRefj", "leLogFreqHZ", "leHWVersion", "leFwVersion",
                                 "leBootloaderVersion", "leEscVersion"})
            QCOMPARE(field(name), QString());
        QCOMPARE(field("leCreatedAt"), "Error reading log file");
        // The map button would open the previous log's position.
        QVERIFY(!enabled("pbOpenMap"));
        QVERIFY(!enabled("leCoordinates"));
    }
};

QTEST_MAIN(TestLogDescriptionWidget)
#include "tst_logdescriptionwidget.moc"
