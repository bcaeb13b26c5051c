/*
 * Tests the update check against local HTTPS mirrors. Each test writes a primary server and a
 * mirror into QSettings, gives each test server a route for the metadata path, then clicks Check
 * or calls checkAutomatically and waits for the fixture to go idle. The assertions cover which
 * mirror was asked, the status text and button states, timing bounds, memory growth, the lock
 * file, and whether anything was downloaded. init builds a fresh fixture and fresh servers for
 * every test function, and cleanup tears them down in reverse order. initTestCase sets the
 * application identity, default trust in the test CA, the signing keys and a local port that was
 * closed again.
 */
#include "updatefixture.h"
#include "tests/support/https/httpstestserver.h"
#include "tests/support/https/peakmemory.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>

using namespace UpdateTestKit;
using namespace VyrTest;

namespace {

// Every mirror is asked for this path; the misbehaving routes are set on it, and request counts
// are taken on it.
const QByteArray metadataPath = "/updates/linux/limiter/latest.vyrupdate";
// About 100 KB of payload whose details go into the signed metadata; the automatic download test
// writes it as the new build and compares the downloaded candidate to it.
const QByteArray newBytes = QByteArray("#!/bin/sh\n# new build\n") + QByteArray(100000, 'n') + '\n';

QString origin(const HttpsTestServer &server)
{
    QString s = server.url("/").toString();
    s.chop(1);
    return s;
}

} // namespace

// Each test owns two mirrors (first, second), a server reached only by redirect (elsewhere), and a
// server whose certificate comes from its own CA (untrusted).
class TestUpdateCheck : public QObject
{
    Q_OBJECT

    UpdateFixture f;
    // Signs valid metadata; its public half is the key put into the settings.
    KeyPair key;
    // A separate 3072-bit pair that is never configured, so its signatures must be rejected.
    KeyPair otherKey;
    // Created in init and reset in cleanup, so every test function starts with servers that have
    // no routes and no requests.
    std::unique_ptr<HttpsTestServer> first;
    std::unique_ptr<HttpsTestServer> second;
    std::unique_ptr<HttpsTestServer> elsewhere;
    // Must outlive untrusted, which is given its raw pointer.
    std::unique_ptr<TestCa> strangerCa;
    std::unique_ptr<HttpsTestServer> untrusted;
    // Set once in initTestCase from a probe listener that was closed again, so a mirror pointed at
    // it is unreachable.
    quint16 closedPort = 0;

    // Signed metadata offering the given build of newBytes, with a timestamp a day (86400 s) ahead
    // of now.
    QByteArray metadata(qint64 build, const QByteArray &privatePem) const
    {
        return metadataFile(metadataFields("VyrTune", build, newBytes, QDateTime::currentSecsSinceEpoch() + 86400),
                            privatePem);
    }
    // What a correct mirror serves: a build one newer than the fixture's own, signed with the
    // configured key.
    QByteArray valid() const { return metadata(UpdateFixture::ownBuild + 1, key.privatePem); }

    // Gives a mirror one kind of behaviour and returns its origin for the settings.
    QString serve(HttpsTestServer &server, const QString &kind)
    {
        // The closed port needs no route; its origin points at a listener that was closed.
        if (kind == "closed")
            return QStringLiteral("https://127.0.0.1:%1").arg(closedPort);
        // The untrusted server answers correctly, so only its certificate can make the check move
        // on.
        if (kind == "untrusted") {
            untrusted->setRoute(metadataPath, Route::ok(valid()));
            return origin(*untrusted);
        }
        // Every kind except valid and the same-origin redirect fails the mirror. The failures are
        // a foreign signature, a 404, a 203 with a correct body, no answer, 32 KiB of padding
        // after a valid body, an 8 MiB body sent in 16 KiB pieces every 100 ms, or a connection
        // closed early.
        if (kind == "valid")
            server.setRoute(metadataPath, Route::ok(valid()));
        else if (kind == "bad signature")
            server.setRoute(metadataPath, Route::ok(metadata(UpdateFixture::ownBuild + 1, otherKey.privatePem)));
        else if (kind == "404")
            server.setRoute(metadataPath, Route::reply(404));
        else if (kind == "203")
            server.setRoute(metadataPath, Route::reply(203, valid()));
        else if (kind == "stall")
            server.setRoute(metadataPath, Route::stalled());
        else if (kind == "oversized")
            server.setRoute(metadataPath, Route::ok(valid() + QByteArray(32768, ' ')));
        else if (kind == "endless")
            server.setRoute(metadataPath, Route::slow(valid() + QByteArray(8 << 20, ' '), 16384, 100));
        else if (kind == "cut short")
            server.setRoute(metadataPath, Route::closeEarly(valid(), 100));
        else if (kind == "cross-origin redirect") {
            // elsewhere holds a valid answer, and mirrors() asserts it is never asked, so the
            // cross-origin redirect is not followed.
            elsewhere->setRoute(metadataPath, Route::ok(valid()));
            server.setRoute(metadataPath, Route::redirect(elsewhere->url(QString::fromLatin1(metadataPath))));
        } else if (kind == "same-origin redirect") {
            // A redirect within the same server is followed: the moved path serves valid metadata,
            // and the first mirror succeeds.
            server.setRoute("/moved/latest.vyrupdate", Route::ok(valid()));
            server.setRoute(metadataPath, Route::redirect(server.url("/moved/latest.vyrupdate")));
        }
        // Every kind that set a route returns the server's own origin for the settings.
        return origin(server);
    }

    // transferTimeoutMs 0 keeps the real 30 s; by default a stalled mirror gives up sooner.
    UpdateDialog *makeWith(const QString &one, const QString &two, bool automaticDownload = false,
                           int transferTimeoutMs = 1500, int metadataDeadlineMs = 0)
    {
        // The controller made by f.make() reads these keys, so they must be written before make().
        QSettings s;
        s.setValue("AppImageUpdate/updateServer", one);
        s.setValue("AppImageUpdate/updateMirror", two);
        s.setValue("AppImageUpdate/publicKey", key.publicPem);
        s.setValue("AppImageUpdate/automaticDownload", automaticDownload);
        UpdateDialog *d = f.make();
        // Timings are read after make() and written back with only the non-zero overrides, so the
        // other fields keep the controller's defaults.
        UpdateController::Timings timings = f.controller->timings();
        if (transferTimeoutMs)
            timings.transferTimeoutMs = transferTimeoutMs;
        // 0 keeps the 60 s bound on one mirror's metadata, as checked in defaults().
        if (metadataDeadlineMs)
            timings.metadataDeadlineMs = metadataDeadlineMs;
        f.controller->setTimings(timings);
        return d;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrTune");
        trustTestCaByDefault();
        key = UpdateFixture::key();
        // The second key, for the bad-signature mirrors.
        otherKey = generateKeyPair(3072);
        // Listen on a free local port and close it at once, giving the closed kind a port with
        // nothing behind it.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
        probe.close();
    }

    void init()
    {
        // A fresh fixture and fresh servers per test function, so routes and request counts do not
        // carry over between rows.
        f.setUp();
        first = std::make_unique<HttpsTestServer>();
        second = std::make_unique<HttpsTestServer>();
        elsewhere = std::make_unique<HttpsTestServer>();
        strangerCa = std::make_unique<TestCa>();
        untrusted = std::make_unique<HttpsTestServer>(HttpsTestServer::Https, strangerCa.get());
        QVERIFY(first->isListening() && second->isListening() && elsewhere->isListening());
    }

    void cleanup()
    {
        // The fixture goes first, then the servers in reverse order of creation; untrusted goes
        // before strangerCa, whose pointer it holds.
        f.tearDown();
        untrusted.reset();
        strangerCa.reset();
        elsewhere.reset();
        second.reset();
        first.reset();
    }

    void defaults()
    {
        f.make();
        // Without makeWith the real bounds stay: 30 s with no data and 60 s for one mirror's
        // metadata.
        QCOMPARE(f.controller->timings().transferTimeoutMs, 30000);
        QCOMPARE(f.controller->timings().metadataDeadlineMs, 60000);
    }

    void slowDripFailsOverAtTheDeadline_data()
    {
        QTest::addColumn<QString>("two");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("deadlines"); // how many mirrors ran into the deadline
        // With a valid second mirror only the first hits the deadline; when both drip, each does,
        // so the check takes at least two deadlines.
        QTest::newRow("second mirror answers") << "valid" << "Available: VyrTune 26.3" << 1;
        QTest::newRow("both drip") << "drip" << "Update failed: %1 is too slow" << 2;
    }

    void slowDripFailsOverAtTheDeadline()
    {
        QFETCH(QString, two);
        QFETCH(QString, status);
        QFETCH(int, deadlines);
        // One byte every 100 ms: never quiet long enough for the no-data time-out,
        // and about two minutes for the whole file.
        const Route drip = Route::slow(valid(), 1, 100);
        first->setRoute(metadataPath, drip);
        if (two == "drip")
            second->setRoute(metadataPath, drip);
        // 4 s replaces the 60 s deadline so the test ends quickly; the 1500 ms no-data bound never
        // fires, because a byte arrives every 100 ms.
        const int deadline = 4000;
        UpdateDialog *d =
            makeWith(origin(*first), two == "drip" ? origin(*second) : serve(*second, two), false, 1500, deadline);
        QElapsedTimer timer;
        timer.start();
        // The click starts the check; busy() and a disabled Check button show that it runs until
        // waitIdle.
        d->check->click();
        QVERIFY(f.busy());
        QVERIFY(!d->check->isEnabled());
        // The first mirror's request proves the check reached the network before the wait.
        QVERIFY(first->waitForRequests(1, 20000));
        QVERIFY(f.waitIdle());
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(timer.elapsed() >= deadlines * deadline * 9 / 10, qPrintable(QString::number(timer.elapsed())));
        // E.g. when both drip, the check needs at least 2 × 4000 × 9/10 = 7200 ms; with one
        // dripping mirror it needs 3600 ms; both stay far below this 60 s ceiling.
        QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
        // The last mirror's failure names it and the bound it broke.
        QCOMPARE(d->status->text(), status.arg("127.0.0.1:" + QString::number(second->port())));
        // In both rows the second mirror gets exactly one request after the first one's deadline.
        QCOMPARE(second->requestCount(metadataPath), 1);
        QVERIFY(d->check->isEnabled());
        // The check's lock file is gone when it ends, in success and in failure alike.
        QVERIFY(!QFile::exists(f.lockPath()));
    }

    // Mirrors that never finish their answer, against the real bounds: the check moves on to
    // the next mirror within the bound, without growing, and ends usable with nothing installed.
    void misbehavingMirror_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("bothMirrors");
        QTest::addColumn<QString>("reason"); // after "<server> "
        // 0 for the header floods: a size limit ends them, not a clock, so the elapsed time must
        // stay under 5 s.
        QTest::addColumn<int>("boundMs");    // the bound that ends each misbehaving mirror
        const QString headers = "sent more header data than allowed";
        QTest::newRow("header lines for ever") << "lines" << false << headers << 0;
        QTest::newRow("one header line for ever") << "line" << false << headers << 0;
        // One byte every 250 ms keeps within the 30 s no-data bound but not the 60 s deadline, so
        // this row takes about a minute.
        QTest::newRow("a byte every 250 ms, the real deadline") << "drip" << false << "is too slow" << 60000;
        QTest::newRow("both mirrors send header lines for ever") << "lines" << true << headers << 0;
    }

    void misbehavingMirror()
    {
        QFETCH(QString, kind);
        QFETCH(bool, bothMirrors);
        QFETCH(QString, reason);
        QFETCH(int, boundMs);
        // lines sends header lines without end, line sends one header line that never ends, and
        // the other kind sends the valid body a byte every 250 ms.
        const Route bad = kind == "lines"  ? Route::endlessHeaders()
                          : kind == "line" ? Route::endlessHeaderLine()
                                           : Route::drip(valid(), 250);
        first->setRoute(metadataPath, bad);
        if (bothMirrors)
            second->setRoute(metadataPath, bad);
        // 30000 ms without data and the unchanged 60 s deadline: the real bounds, checked just
        // below.
        UpdateDialog *d =
            makeWith(origin(*first), bothMirrors ? origin(*second) : serve(*second, "valid"), false, 30000);
        QCOMPARE(f.controller->timings().metadataDeadlineMs, 60000);
        // The installed image's bytes before the check, compared at the end to show nothing
        // replaced it.
        const QByteArray before = readFile(f.appImage);
        // Memory growth from here on must stay under 16 MiB (16 << 20 bytes), so an endless header
        // is not kept in memory.
        PeakMemory peak;
        QElapsedTimer timer;
        timer.start();
        d->check->click();
        // The wait allows the bound plus 20 s, e.g. 80 s for the drip row.
        QVERIFY(f.waitIdle(boundMs + 20000));
        const qint64 elapsed = timer.elapsed();
        // E.g. the drip row must end between 59.9 s and 65 s; the header floods must end in under
        // 5 s.
        QVERIFY2(elapsed >= boundMs - 100 && elapsed < boundMs + 5000, qPrintable(QString::number(elapsed)));
        QVERIFY2(peak.growth() < 16 << 20, qPrintable(QString::number(peak.growth())));
        // Each row asks the second mirror once, either as the fallback that answers or as the
        // second one to fail.
        QCOMPARE(second->requestCount(metadataPath), 1);
        if (bothMirrors) {
            QCOMPARE(d->status->text(), "Update failed: 127.0.0.1:" + QString::number(second->port()) + ' ' + reason);
            QCOMPARE(::buttonStates(d), QStringLiteral("100"));
        } else {
            QCOMPARE(d->status->text(), QStringLiteral("Available: VyrTune 26.3"));
            QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        }
        QVERIFY(d->dialog->isVisible());
        QVERIFY(!QFile::exists(f.lockPath()));
        // Nothing downloaded or installed.
        QVERIFY(downloadFolders().isEmpty());
        // The automatic download test reads the update tool's arguments from this file, so its
        // absence means the tool never ran.
        QVERIFY(!QFile::exists(fakeToolState() + ".args"));
        QCOMPARE(readFile(f.appImage), before);
        // And the next check runs.
        d->check->click();
        // The ended check leaves the controller ready: a second click makes it busy again.
        QVERIFY(f.busy());
    }

    void weakKeyInTheSettingIsIgnored()
    {
        // A 1024-bit key in the setting, and both mirrors serve metadata signed with it.
        const KeyPair weak = generateKeyPair(1024);
        const QByteArray signedWeak = metadata(UpdateFixture::ownBuild + 1, weak.privatePem);
        first->setRoute(metadataPath, Route::ok(signedWeak));
        second->setRoute(metadataPath, Route::ok(signedWeak));
        QSettings s;
        s.setValue("AppImageUpdate/updateServer", origin(*first));
        s.setValue("AppImageUpdate/updateMirror", origin(*second));
        s.setValue("AppImageUpdate/publicKey", weak.publicPem);
        s.setValue("AppImageUpdate/automaticDownload", false);
        // ignoreMessage has to come before make(), which reads the setting and warns that it falls
        // back to the built-in key.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"publicKey\".*built-in key"));
        UpdateDialog *d = f.make();
        // With the built-in key neither mirror's signature verifies, so both fail, and the second
        // mirror is still asked once.
        QCOMPARE(f.controller->publicKey(), QByteArray(defaultUpdatePublicKey));
        d->check->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(d->status->text(), QStringLiteral("Update failed: Invalid or untrusted update metadata"));
        QCOMPARE(::buttonStates(d), QStringLiteral("100"));
        QCOMPARE(second->requestCount(metadataPath), 1);
    }

    void mirrors_data()
    {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("two");
        QTest::addColumn<QString>("status");
        // 0: the first mirror answered; 1: the second one answered; 2: neither did.
        QTest::addColumn<int>("mirror");
        const QString available = "Available: VyrTune 26.3";
        const QString unavailable = "Update failed: Update server is unavailable";
        const QString untrustedText = "Update failed: Invalid or untrusted update metadata";
        QTest::newRow("first valid") << "valid" << "404" << available << 0;
        QTest::newRow("same-origin redirect followed") << "same-origin redirect" << "404" << available << 0;
        QTest::newRow("first unreachable") << "closed" << "valid" << available << 1;
        QTest::newRow("first bad signature") << "bad signature" << "valid" << available << 1;
        QTest::newRow("first 404") << "404" << "valid" << available << 1;
        QTest::newRow("first status 203") << "203" << "valid" << available << 1;
        QTest::newRow("first times out") << "stall" << "valid" << available << 1;
        QTest::newRow("first oversized") << "oversized" << "valid" << available << 1;
        QTest::newRow("first cut short") << "cut short" << "valid" << available << 1;
        QTest::newRow("first untrusted certificate") << "untrusted" << "valid" << available << 1;
        // When both fail, the last mirror's failure decides the status: untrusted metadata after a
        // bad signature, unavailable otherwise.
        QTest::newRow("time-out then 404") << "stall" << "404" << unavailable << 2;
        QTest::newRow("both bad signature") << "bad signature" << "bad signature" << untrustedText << 2;
        QTest::newRow("bad signature then 404") << "bad signature" << "404" << unavailable << 2;
        QTest::newRow("404 then bad signature") << "404" << "bad signature" << untrustedText << 2;
        QTest::newRow("cross-origin redirect refused") << "cross-origin redirect" << "404" << unavailable << 2;
    }

    void mirrors()
    {
        QFETCH(QString, one);
        QFETCH(QString, two);
        QFETCH(QString, status);
        QFETCH(int, mirror);
        // makeWith's default of 1500 ms without data makes the stall rows fail over in about 1.5
        // s.
        UpdateDialog *d = makeWith(serve(*first, one), serve(*second, two));
        d->check->click();
        QVERIFY(f.busy());
        QCOMPARE(d->status->text(), QStringLiteral("Checking for updates..."));
        QVERIFY(f.waitIdle());
        QCOMPARE(d->status->text(), status);
        // No row may reach elsewhere, not even through the cross-origin redirect.
        QCOMPARE(elsewhere->requestCount(), 0);
        // The second mirror is asked only when the first one failed.
        QCOMPARE(second->requestCount(metadataPath), mirror == 0 ? 0 : (two == "closed" ? 0 : 1));
        // Only a found update stores lastCheck and enables the second button.
        const bool found = mirror < 2;
        QCOMPARE(QSettings().contains("AppImageUpdate/lastCheck"), found);
        QCOMPARE(::buttonStates(d), found ? QStringLiteral("110") : QStringLiteral("100"));
        QVERIFY(!QFile::exists(f.lockPath()));
        QVERIFY(d->dialog->isVisible()); // an interactive check shows both outcomes
        if (found) {
            // The mirror that answered shows the metadata was fetched with GET.
            const QList<Request> seen = (mirror == 0 ? first : second)->requests();
            QVERIFY(!seen.isEmpty());
            QCOMPARE(seen.first().method, QByteArray("GET"));
        }
    }

    void bodyIsCappedWhileItArrives()
    {
        // 30 s without data never ends this route, because a piece comes every 100 ms; only the
        // size cap can stop it early.
        UpdateDialog *d = makeWith(serve(*first, "endless"), serve(*second, "valid"), false, 30000);
        QElapsedTimer timer;
        timer.start();
        d->check->click();
        QVERIFY(f.waitIdle());
        // 8 MiB at 160 KiB/s would take almost a minute; the cap ends it at the first pieces.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(d->status->text(), QStringLiteral("Available: VyrTune 26.3"));
        // The capped first mirror counts as failed, so the second one is asked and answers.
        QCOMPARE(second->requestCount(metadataPath), 1);
    }

    // The check's own cap, 32 KiB, holds while the body arrives and before the metadata is
    // read: a larger body is that mirror's failure, named by its server and the cap.
    void bodyCapIsTheChecksOwn_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<QString>("status");
        const QString capped = "Update failed: %1 sent more than 32768 bytes";
        QTest::newRow("32768 bytes") << 32768 << false << "Available: VyrTune 26.3";
        QTest::newRow("32768 bytes, chunked") << 32768 << true << "Available: VyrTune 26.3";
        QTest::newRow("32769 bytes") << 32769 << false << capped;
        QTest::newRow("32769 bytes, chunked") << 32769 << true << capped;
        QTest::newRow("64 KiB, chunked") << 65536 << true << capped;
    }

    void bodyCapIsTheChecksOwn()
    {
        QFETCH(int, size);
        QFETCH(bool, chunked);
        QFETCH(QString, status);
        // Signed metadata of exactly `size` bytes: the payload padded with JSON white space.
        const QByteArray payload = QJsonDocument(metadataFields("VyrTune", UpdateFixture::ownBuild + 1, newBytes,
                                                                QDateTime::currentSecsSinceEpoch() + 86400))
                                       .toJson(QJsonDocument::Compact);
        // head is what metadataFile adds around the payload. E.g. size 32768, head 600 and a
        // 400-byte payload give 31768 spaces of padding; the QCOMPARE below confirms the total.
        const qsizetype head = metadataFile(payload, key.privatePem).size() - payload.size();
        const QByteArray file = metadataFile(payload + QByteArray(size - head - payload.size(), ' '), key.privatePem);
        QCOMPARE(file.size(), size);
        Route r = Route::ok(file);
        r.chunked = chunked;
        // 4096-byte pieces, so the cap is crossed while the body is still arriving.
        r.pieceSize = 4096;
        first->setRoute(metadataPath, r);
        second->setRoute(metadataPath, r);
        UpdateDialog *d = makeWith(origin(*first), origin(*second), false, 30000);
        d->check->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(d->status->text(), status.arg("127.0.0.1:" + QString::number(second->port())));
        QCOMPARE(first->requestCount(metadataPath), 1);
        // Both servers serve the same file: up to the cap the first succeeds and the second is
        // never asked; over it both fail, and the status names the second.
        QCOMPARE(second->requestCount(metadataPath), size > 32768 ? 1 : 0);
    }

    void sameBuild()
    {
        // The same build as the fixture's own, so nothing newer is offered; the first mirror's 404
        // sends the check here.
        second->setRoute(metadataPath, Route::ok(metadata(UpdateFixture::ownBuild, key.privatePem)));
        UpdateDialog *d = makeWith(serve(*first, "404"), origin(*second), true);
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        // An automatic check leaves the dialog hidden when there is nothing new, unlike a click on
        // Check.
        f.controller->checkAutomatically();
        QVERIFY(f.busy());
        QVERIFY(f.waitIdle());
        QCOMPARE(d->status->text(), QStringLiteral("You have the latest version."));
        // lastCheck is stored in seconds since the epoch, no earlier than the start of this check.
        QVERIFY(QSettings().value("AppImageUpdate/lastCheck").toLongLong() >= before);
        QVERIFY(!d->dialog->isVisible());
        QCOMPARE(::buttonStates(d), QStringLiteral("100"));
        QVERIFY(downloadFolders().isEmpty());
        QVERIFY(!QFile::exists(fakeToolState() + ".args"));
    }

    void newerBuildNoticeOncePerBuild()
    {
        UpdateDialog *d = makeWith(serve(*first, "valid"), serve(*second, "404"));
        f.controller->checkAutomatically();
        QVERIFY(f.busy());
        QVERIFY(f.waitIdle());
        QCOMPARE(d->status->text(), QStringLiteral("Available: VyrTune 26.3"));
        QVERIFY(d->dialog->isVisible());
        // The build the dialog was shown for is remembered under notifiedBuild.
        QCOMPARE(QSettings().value("AppImageUpdate/notifiedBuild").toLongLong(), UpdateFixture::ownBuild + 1);

        // A later day, the same build: no second notice.
        d->later->click();
        // lastCheck is set a day back, as on a later day; the check still fetches, as the count of
        // 2 below shows, but keeps the dialog hidden.
        QSettings().setValue("AppImageUpdate/lastCheck", QDateTime::currentSecsSinceEpoch() - 86400);
        f.controller->checkAutomatically();
        QVERIFY(f.busy());
        QVERIFY(f.waitIdle());
        QCOMPARE(d->status->text(), QStringLiteral("Available: VyrTune 26.3"));
        QVERIFY(!d->dialog->isVisible());
        QCOMPARE(first->requestCount(metadataPath), 2);

        // "Check now" shows it every time.
        d->check->click();
        QVERIFY(f.waitIdle());
        // A manual check shows the dialog even though this build was already notified.
        QVERIFY(d->dialog->isVisible());
        QVERIFY(downloadFolders().isEmpty());
    }

    void automaticDownloadRunsTheWholeChainOnTheMirrorThatAnswered()
    {
        const QString source = f.dir->filePath("new-build.AppImage");
        QVERIFY(writeFile(source, newBytes));
        // The fake tool succeeds and produces source's bytes as the downloaded candidate.
        setFakeToolMode("ok", source);
        UpdateDialog *d = makeWith(serve(*first, "closed"), serve(*second, "valid"), true);
        QStringList seen;
        QObject watcher;
        QTimer poll;
        // Records each distinct status text; a 0 ms timer samples it on every pass of the event
        // loop.
        connect(&poll, &QTimer::timeout, &watcher, [&] {
            if (seen.isEmpty() || seen.last() != d->status->text())
                seen << d->status->text();
        });
        poll.start(0);
        f.controller->checkAutomatically();
        // An enabled Install button marks the end of the whole chain; allowed up to 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(d->install->isEnabled(), 30000);
        poll.stop();
        QCOMPARE(d->status->text(), QStringLiteral("The update is ready. Restart to install it."));
        // The available text is replaced at once by the download.
        QVERIFY(!seen.contains("Available: VyrTune 26.3"));
        QVERIFY(seen.contains("Preparing download..."));
        QCOMPARE(::buttonStates(d), QStringLiteral("101"));
        const QStringList args =
            QString::fromUtf8(readFile(fakeToolState() + ".args")).split('\n', Qt::SkipEmptyParts);
        // Five arguments: the fourth is zsync with the URL on the mirror that answered, naming the
        // file by newBytes's SHA-256, and the fifth is the candidate path.
        QCOMPARE(args.size(), 5);
        QCOMPARE(args.at(3), "zsync|" + origin(*second) + "/updates/linux/limiter/files/" + sha256Hex(newBytes)
                                 + ".AppImage.zsync");
        QCOMPARE(args.at(4), candidatePath());
        QCOMPARE(readFile(candidatePath()), newBytes);
        // readyBuild records the build that is waiting to be installed.
        QCOMPARE(QSettings().value("AppImageUpdate/readyBuild").toLongLong(), UpdateFixture::ownBuild + 1);
        QVERIFY(d->dialog->isVisible());
    }

    void secondProcessCannotCheckMeanwhile()
    {
        first->setRoute(metadataPath, Route::stalled());
        // The first mirror never answers, and with 30 s allowed without data the check stays busy,
        // holding its lock.
        UpdateDialog *d = makeWith(origin(*first), serve(*second, "valid"), false, 30000);
        d->check->click();
        // Waiting for the request ensures the check is under way before the helper tries.
        QVERIFY(first->waitForRequests(1, 20000));
        // Another process started from the same AppImage tries at the same time.
        const HelperResult r = runHelper({"hold-lock", f.lockPath()}, false);
        // The helper exits with 2 while the first check still runs, its status unchanged.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(f.busy());
        QCOMPARE(d->status->text(), QStringLiteral("Checking for updates..."));
    }
};

// QTEST_MAIN provides main() with an application object, which the dialog's widgets need.
QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
