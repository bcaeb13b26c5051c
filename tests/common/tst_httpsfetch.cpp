// The bounded HTTPS fetch against local servers that misbehave: every bound it claims
// (headers, body, time without data, deadline), across redirects too, and the redirect
// and TLS rules it keeps.
#include "common/httpsfetch.h"
#include "tests/support/https/httpstestserver.h"
#include "tests/support/https/peakmemory.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace VyrTest;

namespace {

using Result = HttpsFetch::Result;

// What one fetch showed: its outcome, error text, body, wall time, memory growth and every
// progress report in order. result stays Running if finished never arrived.
struct Run
{
    Result result = Result::Running;
    QString error;
    QByteArray body;
    qint64 elapsed = 0;
    qint64 growth = 0;
    QList<QPair<qint64, qint64>> progress;
};

// Runs one fetch to its end in a nested event loop. The clock and the memory baseline start before
// the fetch object is built.
Run fetch(const QUrl &url, const HttpsFetch::Limits &limits,
          HttpsFetch::Redirects redirects = HttpsFetch::Redirects::HttpsOnly)
{
    Run run;
    PeakMemory peak;
    QElapsedTimer clock;
    clock.start();
    HttpsFetch f(url, limits, redirects);
    // Using the fetch as the connection context drops the lambda together with the fetch, before
    // run goes out of scope.
    QObject::connect(&f, &HttpsFetch::progress, &f,
                     [&run](qint64 received, qint64 total) { run.progress << qMakePair(received, total); });
    QSignalSpy done(&f, &HttpsFetch::finished);
    f.start();
    // Waits for the fetch's own deadline plus 20 s. If finished never comes, run comes back with
    // Running and fails the caller's compare instead of hanging.
    if (!done.wait(limits.deadlineMs + 20000))
        return run;
    run.elapsed = clock.elapsed();
    run.growth = peak.growth();
    run.result = f.result();
    run.error = f.errorString();
    run.body = f.body();
    return run;
}

// The defaults are a 1 MiB body, 30 s without data and a 60 s deadline.
HttpsFetch::Limits limits(qint64 body = 1 << 20, int idleMs = 30000, int deadlineMs = 60000)
{
    HttpsFetch::Limits l;
    l.bodyBytes = body;
    l.idleMs = idleMs;
    l.deadlineMs = deadlineMs;
    return l;
}

QString host(const HttpsTestServer &server)
{
    // Every error text the fetch produces starts with host and port as they appear in the URL.
    return QStringLiteral("127.0.0.1:%1").arg(server.port());
}

} // namespace

class TstHttpsFetch : public QObject
{
    Q_OBJECT

    static constexpr qint64 HeaderBound = 64 * 1024;
    // 16 MiB. A fetch that buffered what these servers send would grow past it.
    static constexpr qint64 MemoryBound = 16 << 20;

    // The bytes of a head as the test server writes it (see HttpsTestServer::answer).
    static qsizetype headSize(const Route &route)
    {
        // Example: status 200 starts with "HTTP/1.1 200 ", which is 13 bytes.
        qsizetype size = QByteArray("HTTP/1.1 " + QByteArray::number(route.status) + " ").size();
        // Any status other than 200 is counted as a five-letter reason.
        size += route.status == 200 ? 2 + 2 : 5 + 2;  // "OK" / "Found", CRLF
        for (const auto &h : route.headers)
            size += h.first.size() + 2 + h.second.size() + 2;
        size += QByteArray("Content-Length: " + QByteArray::number(route.body.size()) + "\r\n").size();
        size += QByteArray("Connection: close\r\n\r\n").size();
        return size;
    }

    // Pads the head of a route to exactly `size` bytes with one header line.
    static Route padded(Route route, qsizetype size)
    {
        // The header is added empty before measuring, so its own name, separator and CRLF are
        // already counted.
        route.withHeader("X-Pad", "");
        const qsizetype missing = size - headSize(route);
        // The value fills the gap exactly. Example: a 120-byte head padded to 65536 bytes gets
        // 65416 'p' bytes.
        route.headers.last().second = QByteArray(missing, 'p');
        return route;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Servers with certificates from the shared test CA pass TLS in every test unless a test
        // issues its own CA.
        trustTestCaByDefault();
    }

    void headerBound_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("refused");
        // The bound is inclusive: exactly 64 KiB of head is accepted, and one byte more is
        // refused.
        QTest::newRow("64 KiB of headers") << "exact" << false;
        QTest::newRow("64 KiB and one byte") << "one more" << true;
        QTest::newRow("header lines for ever") << "lines" << true;
        QTest::newRow("one header line for ever") << "line" << true;
        // The bound covers the whole chain of redirects: two heads of 32 KiB together make exactly
        // the limit.
        QTest::newRow("two hops of 32 KiB") << "two hops" << false;
        QTest::newRow("two hops, one byte over together") << "two hops over" << true;
    }

    void headerBound()
    {
        QFETCH(QString, kind);
        QFETCH(bool, refused);
        HttpsTestServer server;
        if (kind == "exact" || kind == "one more") {
            server.setRoute("/x", padded(Route::reply(200, "ok"), HeaderBound + (kind == "one more" ? 1 : 0)));
        } else if (kind == "lines") {
            server.setRoute("/x", Route::endlessHeaders());
        } else if (kind == "line") {
            server.setRoute("/x", Route::endlessHeaderLine());
        } else {
            // The redirect head takes half the bound, and the final head takes the other half or
            // one byte more.
            server.setRoute("/x", padded(Route::redirect(server.url("/y")), HeaderBound / 2));
            server.setRoute("/y", padded(Route::reply(200, "ok"), HeaderBound / 2 + (kind == "two hops over" ? 1 : 0)));
        }
        const Run run = fetch(server.url("/x"), limits());
        QCOMPARE(run.result, refused ? Result::HeadersTooLarge : Result::Ok);
        if (refused) {
            QCOMPARE(run.error, host(server) + " sent more header data than allowed");
            QVERIFY(run.body.isEmpty());
        } else {
            QCOMPARE(run.body, QByteArray("ok"));
        }
        // Ended at once, not by a time-out, and without buffering what the server sends.
        QVERIFY2(run.elapsed < 5000, qPrintable(QString::number(run.elapsed)));
        QVERIFY2(run.growth < MemoryBound, qPrintable(QString::number(run.growth)));
    }

    void bodyBound_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("refused");
        // 1000 bytes with a 1000-byte bound passes whether the length is announced or chunked;
        // 1001 is refused in both forms.
        QTest::newRow("the bound, announced") << 1000 << false << false;
        QTest::newRow("the bound, chunked") << 1000 << true << false;
        QTest::newRow("one byte more, announced") << 1001 << false << true;
        QTest::newRow("one byte more, chunked") << 1001 << true << true;
    }

    void bodyBound()
    {
        QFETCH(int, size);
        QFETCH(bool, chunked);
        QFETCH(bool, refused);
        HttpsTestServer server;
        Route r = Route::ok(QByteArray(size, 'b'));
        r.chunked = chunked;
        // 100-byte pieces make the body arrive over several reads.
        r.pieceSize = 100;
        server.setRoute("/x", r);
        const Run run = fetch(server.url("/x"), limits(1000));
        QCOMPARE(run.result, refused ? Result::BodyTooLarge : Result::Ok);
        QCOMPARE(run.error, refused ? host(server) + " sent more than 1000 bytes" : QString());
        // A refused body comes back empty, never as the part received before the bound.
        QCOMPARE(run.body.size(), refused ? 0 : size);
    }

    void noDataBound_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("idleMs");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("endsAfterMs");
        // With a 1 s idle bound, a server that never answers ends the fetch after about 1 s with
        // NoData.
        QTest::newRow("no answer") << "stall" << 1000 << 60000 << int(Result::NoData) << 1000;
        QTest::newRow("head, then nothing") << "stall after head" << 1000 << 60000 << int(Result::NoData) << 1000;
        // The same case at the 30 s default, so this row takes about 30 s.
        QTest::newRow("no answer, the real bound") << "stall" << 30000 << 60000 << int(Result::NoData) << 30000;
        // Data keeps coming, more slowly than the idle bound: the deadline ends it.
        QTest::newRow("a byte every 0.4 s") << "drip" << 1000 << 3000 << int(Result::TooSlow) << 3000;
    }

    void noDataBound()
    {
        QFETCH(QString, kind);
        QFETCH(int, idleMs);
        QFETCH(int, deadlineMs);
        QFETCH(int, result);
        QFETCH(int, endsAfterMs);
        HttpsTestServer server;
        if (kind == "stall") {
            server.setRoute("/x", Route::stalled());
        } else if (kind == "stall after head") {
            Route r = Route::ok(QByteArray(500, 'b'));
            r.stallAfterBody = 10;
            server.setRoute("/x", r);
        } else {
            // One byte every 400 ms never passes the 1 s idle bound, and 500 bytes would take 200
            // s, so the 3 s deadline is what ends the fetch.
            server.setRoute("/x", Route::drip(QByteArray(500, 'b'), 400));
        }
        const Run run = fetch(server.url("/x"), limits(1 << 20, idleMs, deadlineMs));
        QCOMPARE(int(run.result), result);
        // The idle bound appears in whole seconds: 1000 ms reads as "1 s".
        QCOMPARE(run.error, host(server) + (result == int(Result::NoData)
                                                ? QStringLiteral(" sent no data for %1 s").arg(idleMs / 1000)
                                                : QStringLiteral(" is too slow")));
        // Must end no earlier than 100 ms before the expected time and less than 3 s after it.
        QVERIFY2(run.elapsed >= endsAfterMs - 100 && run.elapsed < endsAfterMs + 3000,
                 qPrintable(QString::number(run.elapsed)));
    }

    void deadline_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("one byte every 100 ms") << "drip";
        QTest::newRow("body pieces") << "slow body";
        QTest::newRow("slow redirects, then a drip") << "redirect";
    }

    void deadline()
    {
        QFETCH(QString, kind);
        HttpsTestServer server;
        const QByteArray body(100000, 'b');
        if (kind == "drip") {
            // 100000 bytes at one per 100 ms cannot finish within the 2.5 s deadline.
            server.setRoute("/x", Route::drip(body, 100));
        } else if (kind == "slow body") {
            server.setRoute("/x", Route::slow(body, 10, 50));
        } else {
            // Four hops of 0.7 s each, none of them slow alone: the deadline is the whole chain's.
            const QStringList hops{"/x", "/x2", "/x3", "/x4", "/y"};
            // Four redirects of 0.7 s each take 2.8 s, more than the 2.5 s deadline, so the
            // deadline runs out inside the chain.
            for (int i = 0; i + 1 < hops.size(); ++i) {
                Route hop = Route::redirect(server.url(hops[i + 1]));
                hop.delayMs = 700;
                server.setRoute(hops[i].toLatin1(), hop);
            }
            server.setRoute("/y", Route::drip(body, 100));
        }
        const int deadline = 2500;
        const Run run = fetch(server.url("/x"), limits(1 << 20, 1000, deadline));
        QCOMPARE(run.result, Result::TooSlow);
        QCOMPARE(run.error, host(server) + " is too slow");
        // The redirect case has a tighter window of 1.8 s past the deadline.
        QVERIFY2(run.elapsed >= deadline - 100 && run.elapsed < deadline + (kind == "redirect" ? 1800 : 3000),
                 qPrintable(QString::number(run.elapsed)));
    }

    void progressReportsTheBody()
    {
        HttpsTestServer server;
        const QByteArray body(50000, 'b');
        server.setRoute("/x", Route::slow(body, 5000, 60));
        const Run run = fetch(server.url("/x"), limits());
        QCOMPARE(run.result, Result::Ok);
        QCOMPARE(run.body, body);
        // At least two reports show the body arrived in steps and not all at once.
        QVERIFY(run.progress.size() >= 2);
        QCOMPARE(run.progress.last(), qMakePair(qint64(body.size()), qint64(body.size())));
        qint64 before = -1;
        for (const auto &p : run.progress) {
            // Received counts rise strictly, and the total is always the full body size.
            QVERIFY(p.first > before);
            QCOMPARE(p.second, qint64(body.size()));
            before = p.first;
        }
    }

    void redirects_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("error"); // after "<server> "
        const int same = int(HttpsFetch::Redirects::SameOrigin);
        const int https = int(HttpsFetch::Redirects::HttpsOnly);
        const int ok = int(Result::Ok);
        const int refused = int(Result::RedirectRefused);
        const QString notAllowed = "redirected to an address that is not allowed";
        // SameOrigin follows only the same server. HttpsOnly follows any HTTPS server. Both refuse
        // plain HTTP.
        QTest::newRow("same origin, same-origin rule") << "same" << same << ok << "";
        QTest::newRow("same origin, https rule") << "same" << https << ok << "";
        QTest::newRow("other server, same-origin rule") << "other" << same << refused << notAllowed;
        QTest::newRow("other server, https rule") << "other" << https << ok << "";
        QTest::newRow("http, https rule") << "http" << https << refused << notAllowed;
        QTest::newRow("http, same-origin rule") << "http" << same << refused << notAllowed;
        // Exactly MaxRedirects hops are followed.
        QTest::newRow("50 redirects") << "50" << https << ok << "";
        // The 51st is refused for the count, not for where it goes.
        QTest::newRow("a loop") << "loop" << https << int(Result::TooManyRedirects)
                                << "redirected more than 50 times";
    }

    void redirects()
    {
        QFETCH(QString, target);
        QFETCH(int, rule);
        QFETCH(int, result);
        QFETCH(QString, error);
        HttpsTestServer server, other;
        // A plain-HTTP server. Its request count of 0 shows a refused redirect is never even
        // contacted.
        HttpsTestServer plain(HttpsTestServer::Plain);
        server.setRoute("/y", Route::ok("here"));
        other.setRoute("/y", Route::ok("here"));
        plain.setRoute("/y", Route::ok("here"));
        const QUrl to = target == "same"    ? server.url("/y")
                        : target == "other" ? other.url("/y")
                        : target == "http"  ? plain.url("/y")
                                            : server.url("/x");
        // /x gets its answers as a list: MaxRedirects redirects back to itself, then the body.
        if (target == "50")
            server.setRoutes("/x", QList<Route>(HttpsFetch::MaxRedirects, Route::redirect(server.url("/x")))
                                       << Route::ok("here"));
        else
            server.setRoute("/x", Route::redirect(to));
        const Run run = fetch(server.url("/x"), limits(), HttpsFetch::Redirects(rule));
        QCOMPARE(int(run.result), result);
        const bool followed = result == int(Result::Ok);
        QCOMPARE(run.body, followed ? QByteArray("here") : QByteArray());
        QCOMPARE(plain.requestCount(), 0);
        if (target == "loop" || target == "50")
            QCOMPARE(server.requestCount("/x"), HttpsFetch::MaxRedirects + 1);
        // Error texts follow the requested host and a space.
        QCOMPARE(run.error, followed ? QString() : host(server) + ' ' + error);
    }

    // Every request, on every hop, says what Qt's network stack said.
    void userAgent()
    {
        HttpsTestServer server, other;
        server.setRoute("/x", Route::redirect(other.url("/y")));
        other.setRoute("/y", Route::ok("here"));
        const Run run = fetch(server.url("/x"), limits());
        QCOMPARE(run.result, Result::Ok);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(other.requests().size(), 1);
        // Both hops must carry the same user agent, including the redirected request to another
        // server.
        QCOMPARE(server.requests().first().header("user-agent"), QByteArray("Mozilla/5.0"));
        QCOMPARE(other.requests().first().header("user-agent"), QByteArray("Mozilla/5.0"));
    }

    // A certificate of a trusted CA counts only for the names it was issued for.
    void certificateNames_data()
    {
        QTest::addColumn<QStringList>("dnsNames");
        QTest::addColumn<bool>("withAddress"); // IP:127.0.0.1 in the certificate
        QTest::addColumn<bool>("byName");      // asked as https://localhost, else https://127.0.0.1
        QTest::addColumn<bool>("accepted");
        // An address entry matches a request by address even though the DNS name differs.
        QTest::newRow("the address") << QStringList{"other.example"} << true << false << true;
        QTest::newRow("the name") << QStringList{"localhost"} << false << true << true;
        QTest::newRow("another name, asked by address") << QStringList{"other.example"} << false << false << false;
        QTest::newRow("another name, asked by name") << QStringList{"other.example"} << true << true << false;
        // Matching is by whole name, so "xlocalhost" does not cover localhost.
        QTest::newRow("a name that ends like it") << QStringList{"xlocalhost"} << false << true << false;
    }

    void certificateNames()
    {
        QFETCH(QStringList, dnsNames);
        QFETCH(bool, withAddress);
        QFETCH(bool, byName);
        QFETCH(bool, accepted);
        HttpsTestServer server;
        const QList<QHostAddress> addresses = withAddress ? QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)}
                                                          : QList<QHostAddress>{};
        // The certificate comes from the trusted test CA, so only the name check decides.
        server.setIdentity(TestCa::shared().issueServer(dnsNames, addresses));
        server.setRoute("/x", Route::ok("secret"));
        const QUrl url = byName ? server.localhostUrl("/x") : server.url("/x");
        const Run run = fetch(url, limits());
        if (accepted) {
            QCOMPARE(run.result, Result::Ok);
            QCOMPARE(run.body, QByteArray("secret"));
            return;
        }
        QCOMPARE(run.result, Result::NetworkError);
        // The error begins with the host as asked, for example "localhost:port" for a request by
        // name.
        const QString asked = url.host() + ':' + QString::number(server.port());
        QVERIFY2(run.error.startsWith(asked + ": ") && run.error.contains("SSL"), qPrintable(run.error));
        QVERIFY(run.body.isEmpty());
        // No request reached the server, so the TLS check failed before any HTTP was sent.
        QCOMPARE(server.requestCount(), 0);
    }

    void statusAndTls()
    {
        HttpsTestServer server;
        server.setRoute("/x", Route::reply(404, "gone"));
        Run run = fetch(server.url("/x"), limits());
        QCOMPARE(run.result, Result::HttpStatus);
        // A status other than success ends with HttpStatus and the server's status line.
        QCOMPARE(run.error, host(server) + " answered 404 Not Found");
        // HTTP/1.1 only, so no second protocol with bounds of its own.
        QCOMPARE(server.requests().value(0).version, QByteArray("HTTP/1.1"));

        // A CA that was never made trusted, so its server must be refused during TLS.
        TestCa stranger;
        HttpsTestServer untrusted(HttpsTestServer::Https, &stranger);
        untrusted.setRoute("/x", Route::ok("secret"));
        run = fetch(untrusted.url("/x"), limits());
        QCOMPARE(run.result, Result::NetworkError);
        QVERIFY2(run.error.startsWith(host(untrusted) + ": ") && run.error.contains("SSL"), qPrintable(run.error));
        QCOMPARE(untrusted.requestCount(), 0);
    }

    void destroyedWhileRunning()
    {
        HttpsTestServer server;
        server.setRoute("/x", Route::stalled());
        // Allocated on the heap so it can be deleted mid-fetch. The 60 s bounds make sure only the
        // delete ends it.
        auto *f = new HttpsFetch(server.url("/x"), limits(1 << 20, 60000, 60000), HttpsFetch::Redirects::HttpsOnly);
        QSignalSpy done(f, &HttpsFetch::finished);
        f->start();
        // Waits until the request is in flight, so the delete interrupts a live connection.
        QVERIFY(server.waitForRequests(1));
        QElapsedTimer clock;
        clock.start();
        delete f;
        // Deleting must not block until the stalled connection ends.
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(200);  // a late signal would show up here
        // No finished signal may be emitted by or after destruction.
        QCOMPARE(done.size(), 0);
    }
};

// The tests need an event loop but no GUI.
QTEST_GUILESS_MAIN(TstHttpsFetch)
#include "tst_httpsfetch.moc"
