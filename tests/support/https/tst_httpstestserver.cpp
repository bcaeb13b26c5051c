/*
 * Exercises HttpsTestServer end to end through a real QNetworkAccessManager: each test builds a
 * server, sets its routes, fetches through it and compares what the client saw with what the
 * server recorded. initTestCase makes the shared test CA trusted by default before any request, so
 * every server built without a CA argument passes the handshake. The untrusted-CA test uses a
 * separate TestCa to see the handshake fail. The server runs in the test's own event loop, which
 * fetch() keeps turning while it waits in QSignalSpy::wait.
 */
#include "httpstestserver.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace VyrTest;

namespace {

// What the client saw of one request, copied out of the reply before the reply is deleted.
struct Result {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray location;
    qint64 elapsedMs = 0;
};

// A fresh manager per call, so no connection is reused between fetches. transferTimeoutMs becomes
// Qt's transfer timeout, which makes a silent server end the reply with OperationCanceledError.
// X-Probe gives recordsRequests a known header to look for.
Result fetch(const QUrl &url, int transferTimeoutMs = 10000, const QByteArray &post = {})
{
    QNetworkAccessManager nam;
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs);
    request.setRawHeader("X-Probe", "yes");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    QElapsedTimer clock;
    clock.start();
    // Only a null array means GET: the default {} is null, while QByteArray("") would send a POST
    // with an empty body.
    QNetworkReply *reply = post.isNull() ? nam.get(request) : nam.post(request, post);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // 20 s is above the 10 s default transfer timeout, so the warning means the reply never
    // finished at all; the fields below are still read.
    if (!finished.wait(20000))
        qWarning("no answer in 20 s");
    Result r;
    r.error = reply->error();
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->isOpen() ? reply->readAll() : QByteArray();
    r.location = reply->rawHeader("Location");
    r.elapsedMs = clock.elapsed();
    delete reply;
    return r;
}

// Repeats a..z so that a cut is visible in the bytes: pattern(30) ends in "zabcd", and pattern(10)
// is "abcdefghij".
QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

} // namespace

class TestHttpsTestServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        trustTestCaByDefault();
        QVERIFY(QSslSocket::supportsSsl());
    }

    void certificateNamesTheLoopback()
    {
        const TestCa::Identity id = TestCa::shared().issueServer();
        const auto san = id.certificate.subjectAlternativeNames();
        QVERIFY(san.values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.1")));
        QVERIFY(san.values(QSsl::DnsEntry).contains(QStringLiteral("localhost")));
        QCOMPARE(id.certificate.issuerInfo(QSslCertificate::CommonName),
                 testCaCertificate().subjectInfo(QSslCertificate::CommonName));
        QVERIFY(!id.key.isNull());
        QVERIFY(QSslCertificate::verify({id.certificate, testCaCertificate()}).isEmpty()
                || !id.certificate.isSelfSigned());
    }

    void answersPerRoute_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<bool>("viaLocalhost");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        // 200000 bytes, more than one socket write. With pieces of 40000 the chunked row sends
        // five chunks, 10 ms apart.
        const QByteArray big = pattern(200000);
        QTest::newRow("ok") << Route::ok("hello") << false << int(QNetworkReply::NoError) << 200 << QByteArray("hello");
        QTest::newRow("localhost name") << Route::ok("hello") << true << int(QNetworkReply::NoError) << 200
                                        << QByteArray("hello");
        QTest::newRow("404") << Route::reply(404, "nope") << false << int(QNetworkReply::ContentNotFoundError) << 404
                             << QByteArray("nope");
        QTest::newRow("500") << Route::reply(500) << false << int(QNetworkReply::InternalServerError) << 500
                             << QByteArray();
        QTest::newRow("large") << Route::ok(big) << false << int(QNetworkReply::NoError) << 200 << big;
        // Pieces of 3 bytes 30 ms apart: "012", "345", "678", "9", four pieces in all.
        QTest::newRow("slow") << Route::slow("0123456789", 3, 30) << false << int(QNetworkReply::NoError) << 200
                              << QByteArray("0123456789");
        Route chunked = Route::slow(big, 40000, 10);
        chunked.chunked = true;
        QTest::newRow("chunked") << chunked << false << int(QNetworkReply::NoError) << 200 << big;
        Route longer = Route::ok("0123456789");
        // Content-Length says 4 while all 10 bytes are sent; the client keeps only "0123".
        longer.announcedLength = 4;
        QTest::newRow("larger than announced") << longer << false << int(QNetworkReply::NoError) << 200
                                               << QByteArray("0123");
        // Content-Length announces all 200000 bytes but the server closes after 1000. Qt keeps the
        // 200 status and the bytes received, and reports RemoteHostClosedError.
        QTest::newRow("closed early") << Route::closeEarly(big, 1000) << false
                                      << int(QNetworkReply::RemoteHostClosedError) << 200 << big.left(1000);
    }
    void answersPerRoute()
    {
        QFETCH(Route, route);
        QFETCH(bool, viaLocalhost);
        HttpsTestServer server;
        QVERIFY(server.isListening());
        server.setRoute("/f", route);
        const Result r = fetch(viaLocalhost ? server.localhostUrl("/f") : server.url("/f"));
        QTEST(int(r.error), "error");
        QTEST(r.status, "status");
        QTEST(r.body, "body");
        // Both counts must be exactly 1, which shows the client made no second attempt.
        QCOMPARE(server.requestCount("/f"), 1);
        QCOMPARE(server.requestCount(), 1);
    }

    void unknownPathIs404()
    {
        HttpsTestServer server;
        // An unknown path is still recorded under its own path, even though it gets 404.
        QCOMPARE(fetch(server.url("/none")).status, 404);
        QCOMPARE(server.requestCount("/none"), 1);
    }

    void recordsRequests()
    {
        HttpsTestServer server;
        server.setRoute("/p", Route::ok("x"));
        // The route key is "/p" while the recorded target keeps "?v=2"; the non-null post body
        // makes this a POST.
        QCOMPARE(fetch(server.url("/p?v=2"), 5000, "payload").status, 200);
        const QList<Request> got = server.requests("/p");
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].method, QByteArray("POST"));
        QCOMPARE(got[0].target, QByteArray("/p?v=2"));
        QCOMPARE(got[0].header("x-probe"), QByteArray("yes"));
        QCOMPARE(got[0].body, QByteArray("payload"));
        // One connection for one request, since every answer closes its connection.
        QCOMPARE(server.connectionCount(), 1);
        server.resetCounts();
        QCOMPARE(server.requestCount(), 0);
    }

    void routeSequenceKeepsTheLast()
    {
        HttpsTestServer server;
        // Answers 404, "one" and "two" in turn, then "two" for every later request.
        server.setRoutes("/s", {Route::reply(404), Route::ok("one"), Route::ok("two")});
        QCOMPARE(fetch(server.url("/s")).status, 404);
        QCOMPARE(fetch(server.url("/s")).body, QByteArray("one"));
        QCOMPARE(fetch(server.url("/s")).body, QByteArray("two"));
        QCOMPARE(fetch(server.url("/s")).body, QByteArray("two"));
        QCOMPARE(server.requestCount("/s"), 4);
    }

    void handlerSeesTheRequest()
    {
        HttpsTestServer server;
        server.setHandler("/h", [](const Request &r) { return Route::ok(r.target); });
        QCOMPARE(fetch(server.url("/h?q=1")).body, QByteArray("/h?q=1"));
    }

    void redirects()
    {
        HttpsTestServer a, b;
        HttpsTestServer plain(HttpsTestServer::Plain);
        a.setRoute("/r", Route::redirect(b.url("/t")));
        b.setRoute("/t", Route::ok("there"));
        const Result ok = fetch(a.url("/r"));
        QCOMPARE(ok.body, QByteArray("there"));
        QCOMPARE(b.requestCount("/t"), 1);

        // Qt refuses to go from https to http on its own; the plain server never hears of it.
        a.setRoute("/down", Route::redirect(plain.url("/t")));
        plain.setRoute("/t", Route::ok("plain"));
        const Result down = fetch(a.url("/down"));
        QCOMPARE(down.error, QNetworkReply::InsecureRedirectError);
        QCOMPARE(plain.requestCount(), 0);
        // A direct request to the plain server works, so the failure above came from the redirect
        // policy alone.
        QCOMPARE(fetch(plain.url("/t")).body, QByteArray("plain"));
        QCOMPARE(plain.url().scheme(), QStringLiteral("http"));
    }

    void stallHitsTheTransferTimeout()
    {
        HttpsTestServer server;
        server.setRoute("/stall", Route::stalled());
        Route midway = Route::ok(pattern(5000));
        midway.stallAfterBody = 100;
        server.setRoute("/midway", midway);
        // "/stall" sends no answer byte and "/midway" stops after 100 body bytes; both must end in
        // the transfer timeout, not in a retry or a close.
        for (const QByteArray &path : {QByteArray("/stall"), QByteArray("/midway")}) {
            // Long enough for a TLS handshake on a loaded machine: the request must reach the server.
            const Result r = fetch(server.url(QString::fromLatin1(path)), 1500);
            QCOMPARE(r.error, QNetworkReply::OperationCanceledError);
            // The lower bound leaves 100 ms of timer slack under the 1500 ms timeout. The upper
            // bound is the default timeout the request would have hit otherwise.
            QVERIFY2(r.elapsedMs >= 1400 && r.elapsedMs < 10000, QByteArray::number(r.elapsedMs));
            QCOMPARE(server.requestCount(path), 1);
        }
    }

    void delayedAnswer()
    {
        HttpsTestServer server;
        Route late = Route::ok("late");
        late.delayMs = 300;
        server.setRoute("/late", late);
        const Result r = fetch(server.url("/late"));
        QCOMPARE(r.body, QByteArray("late"));
        // 250 rather than 300 leaves room for coarse timers.
        QVERIFY(r.elapsedMs >= 250);
    }

    void untrustedCaFailsTheHandshake()
    {
        TestCa other;
        HttpsTestServer server(HttpsTestServer::Https, &other);
        server.setRoute("/f", Route::ok("x"));
        const Result r = fetch(server.url("/f"));
        QCOMPARE(r.error, QNetworkReply::SslHandshakeFailedError);
        QCOMPARE(server.requestCount(), 0);
        // QTRY_ keeps the event loop turning in case the server has not yet handled the accept.
        // The connection is counted even though no request got through.
        QTRY_COMPARE(server.connectionCount(), 1);
    }

    void closeAllDropsStalledConnections()
    {
        HttpsTestServer server;
        Route midway = Route::ok(pattern(5000));
        // Ten body bytes already sent make the drop an error; a connection dropped before any
        // answer byte would make Qt send the request again.
        midway.stallAfterBody = 10;
        server.setRoute("/stall", midway);
        QNetworkAccessManager nam;
        QNetworkReply *reply = nam.get(QNetworkRequest(server.url("/stall")));
        QSignalSpy started(reply, &QNetworkReply::metaDataChanged);
        // metaDataChanged means the head has arrived, so the server is now silent after its ten
        // bytes.
        QVERIFY(started.wait(5000));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        server.closeAllConnections();
        QVERIFY(finished.wait(5000));
        QCOMPARE(reply->error(), QNetworkReply::RemoteHostClosedError);
        // The bytes sent before the stall, "abcdefghij", stay readable after the error.
        QCOMPARE(reply->readAll(), pattern(10));
        delete reply;
    }
};

QTEST_GUILESS_MAIN(TestHttpsTestServer)
#include "tst_httpstestserver.moc"
