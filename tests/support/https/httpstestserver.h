#pragma once

// A small HTTP(S) server on 127.0.0.1 for network tests, with its own test CA.
//
// Usage:
//   #include "httpstestserver.h"
//   using namespace VyrTest;
//
//   trustTestCaByDefault();                  // once per process, before the first request:
//                                            // QSslConfiguration::defaultConfiguration() trusts the
//                                            // shared test CA (or use trustTestCa(config) for one request)
//   HttpsTestServer server;                  // listens at once on 127.0.0.1, ephemeral port
//   server.setRoute("/upd-fw.json", Route::ok(R"({"a":1})", "application/json"));
//   server.setRoute("/gone", Route::reply(404));
//   server.setRoute("/stall", Route::stalled());              // reads the request, never answers
//   server.setRoute("/slow", Route::slow(body, 512, 100));    // 512 body bytes every 100 ms
//   server.setRoute("/cut", Route::closeEarly(body, 100));    // full Content-Length, closes after 100 bytes
//   server.setRoute("/flood", Route::endlessHeaders());      // "200 OK", then header lines for ever
//   server.setRoute("/line", Route::endlessHeaderLine());    // "200 OK", then one header line that never ends
//   server.setRoute("/drip", Route::drip(body, 2000));        // the whole answer, head included, one byte every 2 s
//   server.setRoute("/moved", Route::redirect(other.url("/x")));  // any absolute URL, http:// too
//   server.setRoutes("/seq", {Route::reply(404), Route::ok("x")}); // one per request, the last repeats
//   QUrl u = server.url("/upd-fw.json");     // https://127.0.0.1:<port>/upd-fw.json
//   ... run the client ...
//   QCOMPARE(server.requestCount("/upd-fw.json"), 1);
//   server.requests().first().header("user-agent");
//
//   HttpsTestServer plain(HttpsTestServer::Plain);   // http://, e.g. as a redirect target
//   TestCa otherCa; HttpsTestServer untrusted(HttpsTestServer::Https, &otherCa);  // CA nobody trusts
//   server.setIdentity(TestCa::shared().issueServer({"other.example"}, {}));  // trusted, another name
//
// The server certificate carries IP:127.0.0.1 and DNS:localhost. Keys and certificates are made
// in memory with libcrypto (EC P-256) and never touch the disk. Every answer carries
// "Connection: close". Unknown paths get 404. The query string is not part of the route key but
// is kept in Request::target. Everything runs in the caller's event loop: wait with QTRY_* or
// waitForRequests().
//
// Seen with Qt 6.4's QNetworkAccessManager: HTTPS to http redirects fail with InsecureRedirectError
// under the default policy (the plain server never sees a request); a connection dropped before
// any answer byte makes Qt send an idempotent request again (closeAllConnections() on a
// Route::stalled() request gives a new request, not an error: use stallAfterBody for that);
// a Route::closeEarly() answer ends in RemoteHostClosedError with the bytes sent so far.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QUrl>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace VyrTest {

// A certificate authority made in memory, able to issue server certificates.
class TestCa
{
public:
    TestCa();  // a fresh CA (e.g. one that the client does not trust)
    ~TestCa();
    TestCa(const TestCa &) = delete;
    TestCa &operator=(const TestCa &) = delete;

    // The one CA of this process that trustTestCa() and trustTestCaByDefault() trust.
    static const TestCa &shared();

    QSslCertificate certificate() const;

    struct Identity {
        QSslCertificate certificate;
        QSslKey key;
    };
    // A leaf certificate for a TLS server, with the given names in subjectAltName.
    Identity issueServer(const QStringList &dnsNames = {QStringLiteral("localhost")},
                         const QList<QHostAddress> &ips = {QHostAddress(QHostAddress::LocalHost)}) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The shared test CA's certificate.
QSslCertificate testCaCertificate();
// Adds the shared test CA to a configuration (e.g. for QNetworkRequest::setSslConfiguration).
void trustTestCa(QSslConfiguration &configuration);
// Adds the shared test CA to QSslConfiguration::defaultConfiguration(). Note that Qt then stops
// loading the system CAs on demand, which no local test needs.
void trustTestCaByDefault();

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// What a path answers.
struct Route {
    int status = 200;
    QByteArray body;
    // Sent as given, after the status line. Content-Length (or Transfer-Encoding) is added
    // unless the list already holds one.
    HeaderList headers;

    bool stall = false;              // read the request, then keep the connection open and silent
    int delayMs = 0;                 // wait this long before answering
    qint64 stallAfterBody = -1;      // send the head and this many body bytes, then go silent
    qint64 closeAfterBody = -1;      // send the head and this many body bytes, then close
    qint64 announcedLength = -1;     // Content-Length to announce; -1 = the real body size
    bool chunked = false;            // Transfer-Encoding: chunked (one chunk per piece below)
    int pieceSize = 0;               // > 0: send the body in pieces of this size ...
    int pieceIntervalMs = 0;         // ... this far apart
    enum Flood { NoFlood, HeaderLines, OneHeaderLine };
    Flood flood = NoFlood;           // after the status line, header data for as long as the client reads
    int dripMs = 0;                  // > 0: the whole answer one byte at a time, this far apart

    static Route ok(const QByteArray &body, const QByteArray &contentType = "application/octet-stream");
    static Route reply(int code, const QByteArray &body = {});
    static Route redirect(const QUrl &to, int code = 302);
    static Route stalled();
    static Route closeEarly(const QByteArray &body, qint64 afterBodyBytes);
    static Route slow(const QByteArray &body, int pieceSize, int intervalMs);
    static Route endlessHeaders();
    static Route endlessHeaderLine();
    static Route drip(const QByteArray &body, int intervalMs);
    Route &withHeader(const QByteArray &name, const QByteArray &value);
};

// One received request.
struct Request {
    QByteArray method;
    QByteArray target;   // as sent, with the query
    QByteArray path;     // without the query
    QByteArray version;
    HeaderList headers;  // as sent
    QByteArray body;
    // First value of a header, case-insensitive name.
    QByteArray header(const QByteArray &name) const;
};

class HttpsTestServer : public QObject
{
    Q_OBJECT
public:
    enum Mode { Https, Plain };

    // ca == nullptr: the certificate is issued by TestCa::shared().
    explicit HttpsTestServer(Mode mode = Https, const TestCa *ca = nullptr, QObject *parent = nullptr);
    ~HttpsTestServer() override;

    // Later TLS connections present this certificate (e.g. one for another host name).
    void setIdentity(const TestCa::Identity &identity);

    bool isListening() const;
    quint16 port() const;
    // https://127.0.0.1:<port><path> (http:// in Plain mode); path may carry a "?query".
    QUrl url(const QString &path = QStringLiteral("/")) const;
    // The same on https://localhost:<port>.
    QUrl localhostUrl(const QString &path = QStringLiteral("/")) const;

    void setRoute(const QByteArray &path, const Route &route);
    // One route per request in order; the last one answers every later request.
    void setRoutes(const QByteArray &path, const QList<Route> &routes);
    // Computes the answer per request; takes precedence over setRoute() for its path.
    void setHandler(const QByteArray &path, std::function<Route(const Request &)> handler);
    void clearRoutes();

    int requestCount() const;
    int requestCount(const QByteArray &path) const;
    QList<Request> requests() const;
    QList<Request> requests(const QByteArray &path) const;
    // TCP connections accepted (counted before any TLS handshake).
    int connectionCount() const;
    // Connections still open (a client that went away is no longer counted).
    int openConnectionCount() const { return int(m_open.size()); }
    // Forgets the requests and counts received so far.
    void resetCounts();
    // Drops every open connection (e.g. stalled ones).
    void closeAllConnections();

    // Runs the event loop until at least n requests arrived in total; false on time-out.
    bool waitForRequests(int n, int timeoutMs = 5000) const;

Q_SIGNALS:
    void requestReceived(const VyrTest::Request &request);

private:
    struct Connection;
    void onSocket(QTcpSocket *socket);
    void onReadyRead(Connection *c);
    void answer(Connection *c, const Request &request);
    void pump(Connection *c);
    void flood(Connection *c);
    Route routeFor(const Request &request);

    Mode m_mode;
    QTcpServer *m_server = nullptr;
    QMap<QByteArray, QList<Route>> m_routes;
    QMap<QByteArray, int> m_served;
    QMap<QByteArray, std::function<Route(const Request &)>> m_handlers;
    QList<Request> m_requests;
    int m_connections = 0;
    QList<Connection *> m_open;
};

} // namespace VyrTest

Q_DECLARE_METATYPE(VyrTest::Request)
