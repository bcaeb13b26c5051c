/*
 * Exercises FirmwareDownloader against local HTTPS test servers: refresh() fetching the firmware
 * catalogue from the primary server and then the mirror named in QSettings, and download()
 * fetching a package, checking its SHA-1 and turning it into a Firmware. Each test gives
 * HttpsTestServer instances routes, writes their base URLs with pointAt(), starts the downloader
 * and waits on its refreshFinished, downloadFinished or error signals. It then checks how many
 * signals fired, the state, the error string, the list, and how many requests or connections each
 * server saw. initTestCase() must run first, since it names the QSettings store and trusts the
 * test CA.
 */
#include "packages.h"
#include "firmware/firmware.h"
#include "firmware/firmwaredownloader.h"
#include "tests/support/https/httpstestserver.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace VyrTest;

namespace {

// Builds one catalogue element; the hash is the hex SHA-1 of the name, so elements with different
// names also differ in hash.
QJsonObject element(const QString &name, const QString &url = "https://files.example.org/a.zip")
{
    return QJsonObject{
        {"firmware_type", "main"},
        {"name", name},
        {"url", url},
        {"hash", QString(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex())},
        {"hardware_version", "3.0"},
        {"firmware_version", "1.2"},
        {"firmware_date", "01.02.2025"},
    };
}

QByteArray catalogue(const QJsonArray &a)
{
    return QJsonDocument(a).toJson();
}

// Two valid entries and one rejected.
QByteArray validCatalogue()
{
    // Changing only the case of firmware_type gets this element rejected, so the type is matched
    // case-sensitively; placing it between the good ones lets refreshScenarios check that "one"
    // and "two" keep their order.
    QJsonObject bad = element("bad");
    bad.insert("firmware_type", "Main");
    return catalogue({element("one"), bad, element("two")});
}

// Lists every file in the system temp directory, hidden and system ones included, not only the
// downloader's, so the emptiness check in downloads() needs a temp directory that nothing else
// writes to.
QStringList tempFiles()
{
    return QDir(QDir::tempPath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// otherCa is a CA that is never trusted, for the server that the "untrusted" keyword selects.
class TestFirmwareDownloader : public QObject
{
    Q_OBJECT

    TestCa otherCa;

    // Route of one catalogue server by keyword; "untrusted" picks a server whose CA we do not trust.
    void configure(HttpsTestServer &server, const QString &what, const HttpsTestServer &plain)
    {
        const QByteArray path = "/upd-fw.json";
        // "untrusted" serves the same catalogue as "valid"; only the server's certificate differs.
        if (what == "valid" || what == "untrusted")
            server.setRoute(path, Route::ok(validCatalogue(), "application/json"));
        else if (what == "object")
            server.setRoute(path, Route::ok(QJsonDocument(element("one")).toJson()));
        else if (what == "empty")
            server.setRoute(path, Route::ok("[]"));
        else if (what == "404")
            server.setRoute(path, Route::reply(404, "no"));
        else if (what == "500")
            server.setRoute(path, Route::reply(500, validCatalogue()));
        else if (what == "invalid json")
            server.setRoute(path, Route::ok("[{\"firmware_type\": \"main\""));
        else if (what == "all invalid")
            server.setRoute(path, Route::ok(catalogue({QJsonObject(), 5, "main", QJsonObject{{"firmware_type", "esc"}}})));
        else if (what == "to http")
            server.setRoute(path, Route::redirect(plain.url("/upd-fw.json")));
        else if (what == "redirect") {
            // Both paths are on one server, so a followed redirect counts two requests on it.
            server.setRoute(path, Route::redirect(server.url("/moved/upd-fw.json")));
            server.setRoute("/moved/upd-fw.json", Route::ok(validCatalogue()));
        } else if (what == "stall")
            server.setRoute(path, Route::stalled());
        else if (what == "cut short")
            server.setRoute(path, Route::closeEarly(validCatalogue(), 20));
        else if (what == "too large") {
            // No length announced: the bound must hold while the body streams in.
            Route r = Route::slow("[" + QByteArray(FirmwareDownloader::MaxCatalogueSize, ' ') + "]", 64 * 1024, 0);
            // Chunked transfer sends no Content-Length, so the size can only be caught while
            // counting the body, which is "[" plus MaxCatalogueSize spaces plus "]", two bytes
            // past the constant, sent 64 KiB at a time.
            r.chunked = true;
            server.setRoute(path, r);
        } else
            QFAIL(qPrintable("unknown server kind " + what));
    }

    static void pointAt(const QUrl &primary, const QUrl &mirror)
    {
        QSettings settings;
        // Only scheme, host and port are stored; every route serves /upd-fw.json, so the
        // downloader is expected to add that path itself.
        settings.setValue(FirmwareDownloader::PrimaryServerKey, primary.toString(QUrl::RemovePath));
        settings.setValue(FirmwareDownloader::MirrorServerKey, mirror.toString(QUrl::RemovePath));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // These names select the QSettings store that pointAt() writes and the downloader reads.
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrTune");
        // After this, servers built without an explicit CA present certificates that the
        // downloader accepts.
        trustTestCaByDefault();
    }

    void refreshScenarios_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("mirror");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("errorText");  // exact, or a prefix when it ends with "*"
        QTest::addColumn<int>("entries");
        // Requests counted by the server in each role; a server whose TLS handshake fails never
        // counts one.
        QTest::addColumn<int>("primaryRequests");
        QTest::addColumn<int>("mirrorRequests");

        const QString notArray = "Incorrect remote data format.\nExpected array.";
        const QString noInfo = "Incorrect remote data. No firmware info received";
        // A good primary answer ends the refresh, and the mirror is never asked.
        QTest::newRow("valid primary") << "valid" << "valid" << 30000 << true << "" << 2 << 1 << 0;
        // Any failure on the primary moves on to the mirror, hence one request on each.
        QTest::newRow("object twice") << "object" << "object" << 30000 << false << notArray << 0 << 1 << 1;
        QTest::newRow("[] twice") << "empty" << "empty" << 30000 << false << noInfo << 0 << 1 << 1;
        QTest::newRow("404 then valid") << "404" << "valid" << 30000 << true << "" << 2 << 1 << 1;
        QTest::newRow("500 then valid") << "500" << "valid" << 30000 << true << "" << 2 << 1 << 1;
        QTest::newRow("404 twice") << "404" << "404" << 30000 << false << "*Not Found" << 0 << 1 << 1;
        QTest::newRow("invalid json then valid") << "invalid json" << "valid" << 30000 << true << "" << 2 << 1 << 1;
        QTest::newRow("invalid json twice") << "invalid json" << "invalid json" << 30000 << false
                                            << "Error parsing update firmware info: *" << 0 << 1 << 1;
        // When both servers fail, the error is the last attempt's: here the mirror's empty-list
        // text, not the primary's parse error.
        QTest::newRow("invalid json then []") << "invalid json" << "empty" << 30000 << false << noInfo << 0 << 1 << 1;
        // An array whose elements are all dropped is still a success with no entries and no mirror
        // request, whereas a literal [] is an error.
        QTest::newRow("all entries invalid") << "all invalid" << "valid" << 30000 << true << "" << 0 << 1 << 0;
        // The handshake fails before any HTTP request, so the primary counts 0 requests and the
        // refresh still moves on to the mirror.
        QTest::newRow("untrusted certificate then valid") << "untrusted" << "valid" << 30000 << true << "" << 2 << 0
                                                          << 1;
        // Both roles point at the same untrusted server, whose request counts are not checked;
        // "*SSL" means the error text contains SSL.
        QTest::newRow("untrusted twice") << "untrusted" << "untrusted" << 30000 << false << "*SSL" << 0 << 0 << 0;
        // The redirect to plain HTTP is not followed: the primary counts one request, the mirror
        // serves the catalogue, and the plain server sees none.
        QTest::newRow("https to http refused") << "to http" << "valid" << 30000 << true << "" << 2 << 1 << 1;
        QTest::newRow("redirect followed") << "redirect" << "valid" << 30000 << true << "" << 2 << 2 << 0;
        // A 600 ms transfer timeout instead of 30000 lets a stalled server be given up quickly,
        // after which the mirror is tried.
        QTest::newRow("stalled primary") << "stall" << "valid" << 600 << true << "" << 2 << 1 << 1;
        QTest::newRow("stalled twice") << "stall" << "stall" << 600 << false << "*" << 0 << 1 << 1;
        QTest::newRow("cut short then valid") << "cut short" << "valid" << 30000 << true << "" << 2 << 1 << 1;
        QTest::newRow("too large then valid") << "too large" << "valid" << 30000 << true << "" << 2 << 1 << 1;
        QTest::newRow("too large twice") << "too large" << "too large" << 30000 << false
                                         << "*sent more than 1048576 bytes" << 0 << 1 << 1;
    }
    void refreshScenarios()
    {
        QFETCH(QString, primary);
        QFETCH(QString, mirror);
        QFETCH(int, timeoutMs);
        QFETCH(bool, loaded);
        QFETCH(QString, errorText);

        HttpsTestServer first, second, untrusted(HttpsTestServer::Https, &otherCa);
        HttpsTestServer plain(HttpsTestServer::Plain);
        plain.setRoute("/upd-fw.json", Route::ok(validCatalogue()));
        // A role named "untrusted" uses the shared untrusted server, so both roles may be the same
        // object.
        HttpsTestServer &p = primary == "untrusted" ? untrusted : first;
        HttpsTestServer &m = mirror == "untrusted" ? untrusted : second;
        configure(p, primary, plain);
        configure(m, mirror, plain);
        pointAt(p.url(), m.url());

        FirmwareDownloader downloader;
        downloader.setTransferTimeout(timeoutMs);
        QSignalSpy finished(&downloader, &FirmwareDownloader::refreshFinished);
        QSignalSpy failed(&downloader, &FirmwareDownloader::error);
        QElapsedTimer clock;
        clock.start();
        // refresh() only starts the work: the state is already Refreshing when it returns, and the
        // result arrives through signals.
        downloader.refresh();
        QCOMPARE(downloader.state(), int(FirmwareDownloader::Refreshing));
        // Either signal ends the wait; 20 s bounds the whole primary-then-mirror sequence.
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() + failed.size() > 0, 20000);
        const qint64 elapsed = clock.elapsed();
        QTest::qWait(150);  // a second signal would show up here

        QCOMPARE(finished.size(), loaded ? 1 : 0);
        QCOMPARE(failed.size(), loaded ? 0 : 1);
        // A failed refresh returns to Idle and a successful one to Loaded.
        QCOMPARE(downloader.state(), int(loaded ? FirmwareDownloader::Loaded : FirmwareDownloader::Idle));
        QTEST(int(downloader.firmwareList().size()), "entries");
        if (loaded) {
            QVERIFY(downloader.errorString().isEmpty());
        } else if (errorText.startsWith('*')) {
            QVERIFY2(downloader.errorString().contains(errorText.mid(1)), qPrintable(downloader.errorString()));
        } else if (errorText.endsWith('*')) {
            QVERIFY2(downloader.errorString().startsWith(errorText.chopped(1)), qPrintable(downloader.errorString()));
        } else {
            QCOMPARE(downloader.errorString(), errorText);
        }
        // Skipped for the untrusted server, which may fill both roles; its zero requests and at
        // least one connection are checked below instead.
        if (primary != "untrusted")
            QTEST(p.requestCount(), "primaryRequests");
        if (mirror != "untrusted")
            QTEST(m.requestCount(), "mirrorRequests");
        if (primary == "untrusted" || mirror == "untrusted")
            QVERIFY(untrusted.connectionCount() >= 1);
        QCOMPARE(untrusted.requestCount(), 0);
        QCOMPARE(plain.requestCount(), 0);  // never reached through a downgrade
        // A stall must be ended by the transfer timeout, with 50 ms slack: for 600 ms, at least
        // 550 ms must pass before the result.
        if (primary == "stall")
            QVERIFY2(elapsed >= timeoutMs - 50, QByteArray::number(elapsed));
        if (loaded && downloader.firmwareList().size() == 2) {
            QCOMPARE(downloader.firmwareList()[0].name, QString("one"));
            QCOMPARE(downloader.firmwareList()[1].name, QString("two"));
        }
    }

    void secondRefreshWhileRunningSendsNothing()
    {
        HttpsTestServer primary, mirror;
        Route late = Route::ok(validCatalogue());
        // The delay keeps the first refresh in flight while the later calls arrive.
        late.delayMs = 300;
        primary.setRoute("/upd-fw.json", late);
        pointAt(primary.url(), mirror.url());

        FirmwareDownloader downloader;
        QSignalSpy finished(&downloader, &FirmwareDownloader::refreshFinished);
        // Calls made before and after the request reaches the server are both ignored: one
        // request, one result and no mirror request.
        downloader.refresh();
        downloader.refresh();
        QVERIFY(primary.waitForRequests(1));
        downloader.refresh();
        QVERIFY(finished.wait(10000));
        QTest::qWait(150); // shows that nothing happens: a second result would show up here
        QCOMPARE(finished.size(), 1);
        QCOMPARE(primary.requestCount(), 1);
        QCOMPARE(mirror.requestCount(), 0);
        QCOMPARE(downloader.firmwareList().size(), 2);

        // From Loaded a refresh runs again and empties the list at once.
        downloader.refresh();
        QCOMPARE(downloader.state(), int(FirmwareDownloader::Refreshing));
        QVERIFY(downloader.firmwareList().isEmpty());
        QVERIFY(finished.wait(10000));
        QCOMPARE(primary.requestCount(), 2);
        QCOMPARE(downloader.firmwareList().size(), 2);
    }

    void refreshAfterFailureStartsAtThePrimary()
    {
        HttpsTestServer primary, mirror;
        // As the counts expect, the primary answers 404 first and the catalogue on its next
        // request; the mirror always answers 404.
        primary.setRoutes("/upd-fw.json", {Route::reply(404), Route::ok(validCatalogue())});
        mirror.setRoute("/upd-fw.json", Route::reply(404));
        pointAt(primary.url(), mirror.url());

        FirmwareDownloader downloader;
        QSignalSpy finished(&downloader, &FirmwareDownloader::refreshFinished);
        QSignalSpy failed(&downloader, &FirmwareDownloader::error);
        downloader.refresh();
        QVERIFY(failed.wait(10000));
        QCOMPARE(downloader.state(), int(FirmwareDownloader::Idle));
        // The second refresh goes to the primary again rather than resuming at the mirror, which
        // stays at one request.
        downloader.refresh();
        QVERIFY(finished.wait(10000));
        QCOMPARE(primary.requestCount(), 2);
        QCOMPARE(mirror.requestCount(), 1);
        QCOMPARE(failed.size(), 1);
    }

    void destroyedWhileRequestsRun()
    {
        HttpsTestServer server;
        // Both the catalogue and the package routes stall, so two requests are in flight when the
        // downloader is deleted.
        server.setRoute("/upd-fw.json", Route::stalled());
        server.setRoute("/pkg.zip", Route::stalled());
        pointAt(server.url(), server.url());
        auto *downloader = new FirmwareDownloader;
        QSignalSpy failed(downloader, &FirmwareDownloader::error);
        downloader->refresh();
        FirmwareInfo entry;
        entry.url = server.url("/pkg.zip").toString();
        downloader->download(entry);
        // Waiting for both requests makes the deletion happen mid-transfer, not before the
        // requests go out.
        QVERIFY(server.waitForRequests(2));
        delete downloader;
        QTest::qWait(100); // shows that nothing happens: a late error would show up here
        // Deleting the downloader must not emit error for the aborted requests.
        QCOMPARE(failed.size(), 0);
    }

    void downloads_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("route");     // "ok", "404", "cut short", "too large", "elsewhere"
        QTest::addColumn<bool>("rightHash");
        QTest::addColumn<QString>("errorText");  // empty: a package is expected; "*" stands for any text

        // bytesOf writes the entries to the given path, and the bytes of that archive are what the
        // server sends.
        const QByteArray package = TestPackages::bytesOf(TestPackages::application(), QDir::temp().filePath("p.zip"));
        QTest::newRow("valid package") << package << "ok" << true << "";
        // Packages may live on another server (a file host) than the one the catalogue names.
        QTest::newRow("redirected to another server") << package << "elsewhere" << true << "";
        QTest::newRow("404") << package << "404" << true << "Error loading firmware file: *";
        QTest::newRow("sha-1 mismatch") << package << "ok" << false << "Firmware file corrupted, can't update";
        // The hash matches, so the text comes from Firmware's own loading, the same strings that
        // tst_firmware checks.
        QTest::newRow("hash matches, not a zip") << QByteArray("plain text\n") << "ok" << true << "File is broken";
        QTest::newRow("hash matches, no manifest")
            << TestPackages::bytesOf({{"a.bin", "x"}}, QDir::temp().filePath("q.zip")) << "ok" << true
            << "No manifest file (manifest.json) in the archive";
        QTest::newRow("cut short") << package << "cut short" << true << "Error loading firmware file: *";
        // One byte past MaxPackageSize; the error names the server by host and port, and the port
        // varies, hence the wildcard.
        QTest::newRow("too large") << QByteArray(FirmwareDownloader::MaxPackageSize + 1, 'z') << "too large" << true
                                   << "Error loading firmware file: 127.0.0.1:* sent more than 33554432 bytes";
    }
    void downloads()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, route);
        QFETCH(bool, rightHash);
        QFETCH(QString, errorText);

        HttpsTestServer server, files;
        // "too large" is served as an ordinary reply, so refusing it rests on the downloader's
        // size bound.
        if (route == "ok" || route == "too large")
            server.setRoute("/fw/pkg.zip", Route::ok(body));
        else if (route == "elsewhere") {
            server.setRoute("/fw/pkg.zip", Route::redirect(files.url("/files/pkg.zip")));
            files.setRoute("/files/pkg.zip", Route::ok(body));
        }
        else if (route == "404")
            server.setRoute("/fw/pkg.zip", Route::reply(404));
        else if (route == "cut short")
            server.setRoute("/fw/pkg.zip", Route::closeEarly(body, body.size() / 2));

        FirmwareInfo entry;
        entry.url = server.url("/fw/pkg.zip").toString();
        // The expected hash is the raw 20-byte SHA-1 of the body, unlike the hex text in catalogue
        // elements.
        entry.hash = QCryptographicHash::hash(body, QCryptographicHash::Sha1);
        // Flipping one bit of one byte keeps the length but makes the hash wrong.
        if (!rightHash)
            entry.hash[5] = char(entry.hash[5] ^ 0x40);

        FirmwareDownloader downloader;
        QSignalSpy failed(&downloader, &FirmwareDownloader::error);
        Firmware *got = nullptr;
        // downloadFinished hands over a Firmware that the receiver owns; the unique_ptr below
        // deletes it when the test ends.
        connect(&downloader, &FirmwareDownloader::downloadFinished, this, [&got](Firmware *f) { got = f; });
        downloader.download(entry);
        QTRY_VERIFY_WITH_TIMEOUT(got || !failed.isEmpty(), 20000);
        std::unique_ptr<Firmware> owned(got);

        // Exactly one request to the first server in every row: a failed download is not retried.
        QCOMPARE(server.requestCount("/fw/pkg.zip"), 1);
        QCOMPARE(files.requestCount("/files/pkg.zip"), route == "elsewhere" ? 1 : 0);
        if (errorText.isEmpty()) {
            QVERIFY(owned);
            QVERIFY(failed.isEmpty());
            QVERIFY(owned->isLoaded());
            QCOMPARE(owned->kind(), Firmware::Application);
            QCOMPARE(owned->image(), TestPackages::application()[0].second);
            QCOMPARE(owned->initData(), TestPackages::application()[1].second);
        } else {
            QVERIFY(!owned);
            QCOMPARE(failed.size(), 1);
            // wildcardToRegularExpression anchors the pattern, so the whole error string must
            // match, with "*" standing for any run of text.
            if (errorText.contains('*'))
                QVERIFY2(QRegularExpression(QRegularExpression::wildcardToRegularExpression(errorText))
                             .match(downloader.errorString())
                             .hasMatch(),
                         qPrintable(downloader.errorString()));
            else
                QCOMPARE(downloader.errorString(), errorText);
        }
        // Downloads leave the catalogue side alone and no file behind.
        QCOMPARE(downloader.state(), int(FirmwareDownloader::Idle));
        // QTRY allows removal to come after the signal; in the end the temp directory must hold no
        // files at all.
        QTRY_COMPARE(tempFiles(), QStringList());
    }

    void overlappingDownloadsEachCheckTheirOwnHash()
    {
        const QByteArray a = TestPackages::bytesOf(TestPackages::application(), QDir::temp().filePath("a.zip"));
        TestPackages::Entries other = TestPackages::application();
        // A different image makes the two packages, and so their hashes, different.
        other[0].second = TestPackages::noise(500, 9);
        const QByteArray b = TestPackages::bytesOf(other, QDir::temp().filePath("b.zip"));
        HttpsTestServer server;
        Route slow = Route::ok(a);
        // a.zip is delayed, so b.zip, requested second, finishes first and the images arrive in
        // reverse order.
        slow.delayMs = 300;
        server.setRoute("/a.zip", slow);
        server.setRoute("/b.zip", Route::ok(b));

        FirmwareDownloader downloader;
        QList<QByteArray> images;
        connect(&downloader, &FirmwareDownloader::downloadFinished, this, [&images](Firmware *f) {
            // The receiver owns each Firmware and deletes it after copying the image.
            images << f->image();
            delete f;
        });
        QSignalSpy failed(&downloader, &FirmwareDownloader::error);
        FirmwareInfo ea, eb;
        ea.url = server.url("/a.zip").toString();
        ea.hash = QCryptographicHash::hash(a, QCryptographicHash::Sha1);
        eb.url = server.url("/b.zip").toString();
        eb.hash = QCryptographicHash::hash(b, QCryptographicHash::Sha1);
        downloader.download(ea);
        downloader.download(eb);
        QTRY_COMPARE_WITH_TIMEOUT(images.size(), 2, 10000);
        QVERIFY(failed.isEmpty());
        // Each image matches its own package; had the hashes been swapped between the two
        // downloads, both would have failed the check.
        QCOMPARE(images[0], other[0].second);
        QCOMPARE(images[1], TestPackages::application()[0].second);
    }
};

// As in tst_firmware, the tests run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFirmwareDownloader)
#include "tst_firmwaredownloader.moc"
