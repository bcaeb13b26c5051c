/*
 * Tests how FirmwareDownloader turns one JSON catalogue element into a FirmwareInfo or rejects it,
 * how a whole catalogue is parsed, and how the catalogue addresses come from QSettings. Most
 * element tests start from validElement(), change or remove one key and call readEntry, so each
 * row tests exactly one rule. skippedElementsAreSummedUp installs keepMessage only around
 * parseCatalogue, so the global messages list holds just the parser's output. initTestCase must
 * run before any QSettings use, because the default QSettings constructor takes its storage scope
 * from the organization and application names set there.
 */
#include "firmware/firmwaredownloader.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

namespace {

// The baseline element that readEntry must accept. Every data row changes a copy of it. The
// description carries leading spaces and a trailing newline so that validElementGivesEveryField
// can check the trimming, and the date uses the only accepted layout, dd.MM.yyyy.
QJsonObject validElement()
{
    return QJsonObject{
        {"firmware_type", "main"},
        {"name", "Limiter main"},
        {"description", "  Fixes the throttle curve.\n"},
        {"url", "https://files.example.org/fw/limiter-2.3.zip"},
        {"hash", "00112233445566778899aabbccddeeff00112233"},
        {"hardware_version", "3.0"},
        {"firmware_version", "2.3.1"},
        {"firmware_date", "05.11.2025"},
    };
}

// Global list filled by keepMessage while it is installed as the Qt message handler. The list
// outlives each test, so it is cleared before every capture.
QStringList messages;

// Type and context are ignored, so a message of any severity counts as one entry.
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    messages << text;
}

} // namespace

class TestFirmwareInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A default-constructed QSettings takes its storage location from these two names.
    // catalogueAddresses relies on that when it writes settings and catalogueUrls reads them.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrTune");
    }

    void validElementGivesEveryField()
    {
        const auto info = FirmwareDownloader::readEntry(validElement());
        QVERIFY(info);
        QCOMPARE(info->type, int(Main));
        QCOMPARE(info->name, QString("Limiter main"));
        // The leading spaces and the trailing newline of the description are expected to be
        // trimmed.
        QCOMPARE(info->description, QString("Fixes the throttle curve."));
        QCOMPARE(info->url, QString("https://files.example.org/fw/limiter-2.3.zip"));
        // The 40 hex digits are expected to be stored as 20 raw bytes, not as text.
        QCOMPARE(info->hash, QByteArray::fromHex("00112233445566778899aabbccddeeff00112233"));
        QCOMPARE(info->hardwareVersion, QVersionNumber(3, 0));
        QCOMPARE(info->firmwareVersion, QVersionNumber(2, 3, 1));
        // A date-only string becomes midnight in local time. For example, "05.11.2025" gives 5
        // November 2025 00:00.
        QCOMPARE(info->date, QDateTime(QDate(2025, 11, 5), QTime(0, 0), Qt::LocalTime));
    }

    // One key changed (or removed: an undefined value) on an otherwise valid element.
    void elementAcceptance_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("accepted");

        // An Undefined value marks a row that deletes the key. elementAcceptance tests isUndefined
        // to choose between remove and insert.
        const QJsonValue removed(QJsonValue::Undefined);
        QTest::newRow("type main") << "firmware_type" << QJsonValue("main") << true;
        QTest::newRow("type bootloader") << "firmware_type" << QJsonValue("bootloader") << true;
        QTest::newRow("type esc") << "firmware_type" << QJsonValue("esc") << true;
        // The type words are matched case-sensitively: "Main" fails while "main" passes.
        QTest::newRow("type Main") << "firmware_type" << QJsonValue("Main") << false;
        QTest::newRow("type softdevice") << "firmware_type" << QJsonValue("softdevice") << false;
        QTest::newRow("type number") << "firmware_type" << QJsonValue(1) << false;
        QTest::newRow("type missing") << "firmware_type" << removed << false;

        // A version must be a string of at least two dot-separated numbers with nothing after
        // them. "3" has too few parts, and "3.0a" and "3.0." have trailing text.
        QTest::newRow("hw one part") << "hardware_version" << QJsonValue("3") << false;
        QTest::newRow("hw two parts") << "hardware_version" << QJsonValue("3.0") << true;
        QTest::newRow("hw three parts") << "hardware_version" << QJsonValue("3.0.1") << true;
        QTest::newRow("hw letter after") << "hardware_version" << QJsonValue("3.0a") << false;
        QTest::newRow("hw trailing dot") << "hardware_version" << QJsonValue("3.0.") << false;
        QTest::newRow("hw empty") << "hardware_version" << QJsonValue("") << false;
        // A JSON number is rejected even though 3.1 would read as a version. Only strings are
        // accepted.
        QTest::newRow("hw number") << "hardware_version" << QJsonValue(3.1) << false;
        QTest::newRow("hw missing") << "hardware_version" << removed << false;
        QTest::newRow("fw one part") << "firmware_version" << QJsonValue("2") << false;
        QTest::newRow("fw two parts") << "firmware_version" << QJsonValue("2.4") << true;
        QTest::newRow("fw text") << "firmware_version" << QJsonValue("v2.4") << false;
        QTest::newRow("fw missing") << "firmware_version" << removed << false;

        QTest::newRow("url https") << "url" << QJsonValue("https://a.example/x.zip") << true;
        QTest::newRow("url http") << "url" << QJsonValue("http://a.example/x.zip") << true;
        QTest::newRow("url ftp") << "url" << QJsonValue("ftp://a.example/x.zip") << false;
        QTest::newRow("url file") << "url" << QJsonValue("file:///etc/passwd") << false;
        QTest::newRow("url empty host") << "url" << QJsonValue("https:///x.zip") << false;
        QTest::newRow("url no scheme") << "url" << QJsonValue("a.example/x.zip") << false;
        QTest::newRow("url empty") << "url" << QJsonValue("") << false;
        QTest::newRow("url missing") << "url" << removed << false;
        // Found by fuzzing: an address QUrl cannot parse kept its scheme and host but was
        // stored as an empty text.
        QTest::newRow("url port not a number") << "url" << QJsonValue("https://firmware.vyr:orks.com/x.zip") << false;

        // The hash must decode to exactly 20 bytes. Case does not matter, and colons or spaces
        // between digit pairs are allowed. With 38 digits the result is 19 bytes, with 42 it is
        // 21, and a 64-digit SHA-256 value gives 32, so all three fail.
        QTest::newRow("hash 40 digits") << "hash" << QJsonValue("00112233445566778899AABBCCDDEEFF00112233") << true;
        QTest::newRow("hash with colons")
            << "hash" << QJsonValue("00:11:22:33:44:55:66:77:88:99:aa:bb:cc:dd:ee:ff:00:11:22:33") << true;
        QTest::newRow("hash with spaces")
            << "hash" << QJsonValue("0011 2233 4455 6677 8899 aabb ccdd eeff 0011 2233") << true;
        QTest::newRow("hash 38 digits") << "hash" << QJsonValue("00112233445566778899aabbccddeeff001122") << false;
        QTest::newRow("hash 42 digits") << "hash" << QJsonValue("00112233445566778899aabbccddeeff0011223344")
                                        << false;
        QTest::newRow("hash sha256") << "hash" << QJsonValue(QString(64, 'a')) << false;
        QTest::newRow("hash empty") << "hash" << QJsonValue("") << false;
        QTest::newRow("hash missing") << "hash" << removed << false;

        // Only day.month.year with dots passes. "32.12.2024" fails because day 32 does not exist,
        // not because of its layout.
        QTest::newRow("date dd.MM.yyyy") << "firmware_date" << QJsonValue("31.12.2024") << true;
        QTest::newRow("date year first") << "firmware_date" << QJsonValue("2024-12-31") << false;
        QTest::newRow("date day 32") << "firmware_date" << QJsonValue("32.12.2024") << false;
        QTest::newRow("date slashes") << "firmware_date" << QJsonValue("31/12/2024") << false;
        QTest::newRow("date empty") << "firmware_date" << QJsonValue("") << false;
        QTest::newRow("date missing") << "firmware_date" << removed << false;

        // The name and description are optional and need no particular type. Unknown keys are
        // ignored.
        QTest::newRow("name missing") << "name" << removed << true;
        QTest::newRow("name empty") << "name" << QJsonValue("") << true;
        QTest::newRow("description missing") << "description" << removed << true;
        QTest::newRow("description number") << "description" << QJsonValue(4) << true;
        QTest::newRow("unknown key") << "extra" << QJsonValue("x") << true;
    }
    void elementAcceptance()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);
        QJsonObject element = validElement();
        // insert replaces the value in place, so every row differs from validElement in its one
        // key only.
        if (value.isUndefined())
            element.remove(key);
        else
            element.insert(key, value);
        const auto info = FirmwareDownloader::readEntry(element);
        QCOMPARE(info.has_value(), accepted);
        // Whatever row was accepted, the stored URL is https and the hash is 20 bytes. These are
        // the invariants that later downloads rely on.
        if (accepted) {
            QVERIFY(info->url.startsWith("https://"));
            QCOMPARE(info->hash.size(), 20);
        }
    }

    void urlRewrite_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        // Only the scheme changes. The port, path and query survive, and the scheme is matched
        // case-insensitively, so "HTTP" is rewritten too.
        QTest::newRow("http") << "http://a.example/fw/x.zip" << "https://a.example/fw/x.zip";
        QTest::newRow("http with port") << "http://a.example:8080/x.zip?v=1" << "https://a.example:8080/x.zip?v=1";
        QTest::newRow("upper-case scheme") << "HTTP://a.example/x.zip" << "https://a.example/x.zip";
        QTest::newRow("https with port") << "https://127.0.0.1:4443/x.zip" << "https://127.0.0.1:4443/x.zip";
    }
    void urlRewrite()
    {
        QFETCH(QString, given);
        QJsonObject element = validElement();
        element.insert("url", given);
        const auto info = FirmwareDownloader::readEntry(element);
        QVERIFY(info);
        QTEST(info->url, "stored");
    }

    void typeWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("type");
        // The integer each type word must map to. The expected values 0, 1 and 2 are compared with
        // info->type.
        QTest::newRow("bootloader") << "bootloader" << 0;
        QTest::newRow("main") << "main" << 1;
        QTest::newRow("esc") << "esc" << 2;
    }
    void typeWords()
    {
        QFETCH(QString, word);
        QJsonObject element = validElement();
        element.insert("firmware_type", word);
        const auto info = FirmwareDownloader::readEntry(element);
        QVERIFY(info);
        QTEST(info->type, "type");
    }

    void elementsThatAreNoObjects_data()
    {
        QTest::addColumn<QJsonValue>("element");
        // An array holding a valid element is not unwrapped. An empty object also fails, because
        // it lacks every required key.
        QTest::newRow("empty object") << QJsonValue(QJsonObject());
        QTest::newRow("array") << QJsonValue(QJsonArray{validElement()});
        QTest::newRow("string") << QJsonValue("main");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
    }
    void elementsThatAreNoObjects()
    {
        QFETCH(QJsonValue, element);
        QVERIFY(!FirmwareDownloader::readEntry(element));
    }

    // A catalogue of thousands of rejected elements writes one line about them, with the
    // count of each reason.
    void skippedElementsAreSummedUp()
    {
        // The array holds 5000 empty objects, one element with a wrong type, one with a bad date
        // and one valid element. That is 5003 entries, of which 5002 must be skipped and 1 kept.
        QJsonArray array;
        for (int i = 0; i < 5000; ++i)
            array.append(QJsonObject());
        QJsonObject wrongType = validElement();
        wrongType["firmware_type"] = "Main";
        array.append(wrongType);
        QJsonObject badDate = validElement();
        badDate["firmware_date"] = "2025-11-05";
        array.append(badDate);
        array.append(validElement());
        messages.clear();
        // The handler is set only around parseCatalogue and restored before the checks, so only
        // the parser's own output is counted.
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        QString failure;
        const auto entries = FirmwareDownloader::parseCatalogue(QJsonDocument(array).toJson(), &failure);
        qInstallMessageHandler(previous);
        QVERIFY(entries);
        QCOMPARE(entries->size(), 1);
        // Thousands of rejections must produce a single log line, with a count for each reason,
        // rather than one line per element.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first(), QStringLiteral("Parsing remote firmware data: skipped 5002 of 5003 entries "
                                                  "(Failed to parse data. Empty Object: 5000; "
                                                  "Failed to parse data. Incorrect firmware date: 1; "
                                                  "Failed to parse data. Incorrect firmware type: 1)"));
    }

    void entriesAreEqualByHash()
    {
        // Dereferencing is allowed here because validElementGivesEveryField proves that
        // validElement is accepted.
        FirmwareInfo a = *FirmwareDownloader::readEntry(validElement());
        FirmwareInfo b = a;
        b.name = "other";
        b.firmwareVersion = QVersionNumber(9, 9);
        // Equality ignores the name and the firmware version. Only the hash decides.
        QVERIFY(a == b);
        // Flipping the low bit of the first hash byte is enough to make the entries differ.
        b.hash[0] = char(b.hash[0] ^ 1);
        QVERIFY(!(a == b));
    }

    void catalogueAddresses_data()
    {
        QTest::addColumn<QVariant>("primary");
        QTest::addColumn<QVariant>("mirror");
        QTest::addColumn<QString>("primaryUrl");
        QTest::addColumn<QString>("mirrorUrl");
        // The fixed file name "/upd-fw.json" is appended to each default server address.
        const QString defPrimary = FirmwareDownloader::DefaultPrimaryServer + "/upd-fw.json";
        const QString defMirror = FirmwareDownloader::DefaultMirrorServer + "/upd-fw.json";
        QTest::newRow("defaults") << QVariant() << QVariant() << defPrimary << defMirror;
        QTest::newRow("both set") << QVariant("https://127.0.0.1:4443") << QVariant("https://localhost:5443/")
                                  << "https://127.0.0.1:4443/upd-fw.json" << "https://localhost:5443/upd-fw.json";
        // Only the scheme, host and port of a configured address are kept. The path and query are
        // replaced by "/upd-fw.json".
        QTest::newRow("path and query dropped")
            << QVariant("https://fw.example/other/list.json?x=1") << QVariant() << "https://fw.example/upd-fw.json"
            << defMirror;
        // A plain http server address falls back to the default. Catalogue entries are treated
        // differently: their http URLs are rewritten to https.
        QTest::newRow("plain http ignored") << QVariant("http://fw.example") << QVariant() << defPrimary << defMirror;
        // A value with no host, an empty string or text that is no address all fall back to the
        // defaults.
        QTest::newRow("no host ignored") << QVariant() << QVariant("https://") << defPrimary << defMirror;
        QTest::newRow("garbage ignored") << QVariant("not an address") << QVariant("") << defPrimary << defMirror;
    }
    void catalogueAddresses()
    {
        QFETCH(QVariant, primary);
        QFETCH(QVariant, mirror);
        {
            // The block ends before catalogueUrls reads the settings. clear() removes values left
            // by the previous row, and an invalid QVariant leaves its key unset.
            QSettings settings;
            settings.clear();
            if (primary.isValid())
                settings.setValue(FirmwareDownloader::PrimaryServerKey, primary);
            if (mirror.isValid())
                settings.setValue(FirmwareDownloader::MirrorServerKey, mirror);
        }
        // Exactly two addresses are expected: the primary first, then the mirror.
        const QList<QUrl> urls = FirmwareDownloader::catalogueUrls();
        QCOMPARE(urls.size(), 2);
        QTEST(urls[0].toString(), "primaryUrl");
        QTEST(urls[1].toString(), "mirrorUrl");
    }
};

// A GUI-less main is enough here, because only QCoreApplication and JSON parsing are needed.
QTEST_GUILESS_MAIN(TestFirmwareInfo)
#include "tst_firmwareinfo.moc"
