/*
 * Runs a local HTTP or HTTPS server for tests, backed by a test certificate authority built with
 * OpenSSL. TestCa makes a self-signed CA and issues EC server certificates, handing them to Qt as
 * PEM. In HTTPS mode, HttpsTestServer uses one of those certificates as its identity and listens
 * on 127.0.0.1. Each socket gets a Connection that buffers input until a request is complete. The
 * server then picks a Route for the path (a handler first, then a route list, otherwise 404) and
 * queues the reply in pieces that a single-shot timer sends. Requests and connections are counted
 * for tests.
 */
#include "httpstestserver.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace VyrTest {

namespace {

// qFatal ends the process, so no helper ever returns a null OpenSSL object after a failed call.
[[noreturn]] void fail(const char *what)
{
    qFatal("test CA: %s failed", what);
}

EVP_PKEY *newKey()
{
    EVP_PKEY *key = EVP_EC_gen("P-256");
    if (!key)
        fail("EVP_EC_gen");
    return key;
}

void addExt(X509 *cert, X509V3_CTX *ctx, int nid, const QByteArray &value)
{
    // The context lets extensions such as the authority key identifier read the issuer. The
    // extension is freed here because X509_add_ext stores its own copy.
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, ctx, nid, value.constData());
    if (!ext || !X509_add_ext(cert, ext, -1))
        fail("adding an extension");
    X509_EXTENSION_free(ext);
}

// A certificate for key; self-signed when issuer is null.
X509 *newCert(EVP_PKEY *key, const QByteArray &commonName, X509 *issuer, EVP_PKEY *issuerKey,
              bool isCa, const QByteArray &subjectAltName)
{
    X509 *x = X509_new();
    // Version value 2 means X.509 v3, the version that allows extensions.
    X509_set_version(x, 2);
    BIGNUM *serial = BN_new();
    // A random 63-bit serial makes repeated serials from one CA unlikely.
    BN_rand(serial, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(x));
    BN_free(serial);
    // Validity runs from one day before now to 30 days after, so a fresh certificate is already
    // valid even with a small clock offset.
    X509_gmtime_adj(X509_getm_notBefore(x), -24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 30 * 24 * 3600);
    X509_set_pubkey(x, key);
    X509_NAME *name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("Vyr tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>(commonName.constData()), -1, -1, 0);
    // With no issuer, the issuer name is the certificate's own subject, which makes it
    // self-signed.
    X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name);

    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // With no issuer, the certificate is its own issuer in the context. For that reason the
    // subject key identifier is added before "keyid:always", which copies it from the issuer.
    X509V3_set_ctx(&ctx, issuer ? issuer : x, x, nullptr, nullptr, 0);
    if (isCa) {
        addExt(x, &ctx, NID_basic_constraints, "critical,CA:TRUE");
        addExt(x, &ctx, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExt(x, &ctx, NID_basic_constraints, "critical,CA:FALSE");
        addExt(x, &ctx, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        addExt(x, &ctx, NID_ext_key_usage, "serverAuth");
    }
    addExt(x, &ctx, NID_subject_key_identifier, "hash");
    addExt(x, &ctx, NID_authority_key_identifier, "keyid:always");
    if (!subjectAltName.isEmpty())
        addExt(x, &ctx, NID_subject_alt_name, subjectAltName);
    if (!X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256()))
        fail("X509_sign");
    return x;
}

// Copies the memory BIO's contents and frees the BIO, so a caller must not use the BIO afterwards.
QByteArray bioBytes(BIO *bio)
{
    BUF_MEM *mem = nullptr;
    BIO_get_mem_ptr(bio, &mem);
    QByteArray bytes(mem->data, qsizetype(mem->length));
    BIO_free(bio);
    return bytes;
}

QSslCertificate toQt(X509 *cert)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    return QSslCertificate(bioBytes(bio), QSsl::Pem);
}

QSslKey toQt(EVP_PKEY *key)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    // The key type is Ec because newKey makes only P-256 keys. A key that Qt cannot load is fatal.
    QSslKey qkey(bioBytes(bio), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (qkey.isNull())
        fail("loading the key into Qt");
    return qkey;
}

QAtomicInt caCounter;

template <class Base>
class CountingServer : public Base
{
public:
    // Runs before Base handles the descriptor. The count therefore includes a TLS connection whose
    // handshake never completes.
    std::function<void()> onIncoming;

protected:
    void incomingConnection(qintptr handle) override
    {
        if (onIncoming)
            onIncoming();
        Base::incomingConnection(handle);
    }
};

// An unlisted code still gets a well-formed status line, with "Status" as its phrase.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Header names are compared without regard to case, as HTTP requires.
bool hasHeader(const HeaderList &headers, const QByteArray &name)
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A request head that grows past 64 KiB without ending makes onReadyRead abort the connection.
constexpr qsizetype MaxHead = 64 * 1024;

} // namespace

// ---- TestCa ----

struct TestCa::Impl {
    EVP_PKEY *key = nullptr;
    X509 *cert = nullptr;
    QSslCertificate qcert;
    // Frees the OpenSSL objects; qcert was built from PEM bytes and does not depend on them.
    ~Impl()
    {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

TestCa::TestCa() : d(std::make_unique<Impl>())
{
    d->key = newKey();
    // Distinct names, so two CAs in one process are never mistaken for each other.
    const QByteArray cn = "Vyr Test CA " + QByteArray::number(caCounter.fetchAndAddRelaxed(1) + 1);
    d->cert = newCert(d->key, cn, nullptr, nullptr, true, {});
    d->qcert = toQt(d->cert);
}

TestCa::~TestCa() = default;

const TestCa &TestCa::shared()
{
    // A function-local static is built on first use, initialised once even across threads, and
    // kept until exit.
    static TestCa ca;
    return ca;
}

QSslCertificate TestCa::certificate() const
{
    return d->qcert;
}

TestCa::Identity TestCa::issueServer(const QStringList &dnsNames, const QList<QHostAddress> &ips) const
{
    QByteArrayList san;
    for (const QString &dns : dnsNames)
        san << "DNS:" + dns.toLatin1();
    for (const QHostAddress &ip : ips)
        san << "IP:" + ip.toString().toLatin1();
    EVP_PKEY *key = newKey();
    X509 *cert = newCert(key, dnsNames.value(0, QStringLiteral("127.0.0.1")).toLatin1(), d->cert, d->key,
                         false, san.join(','));
    // Both are converted to Qt objects through PEM, so the OpenSSL objects can be freed right
    // after.
    Identity id{toQt(cert), toQt(key)};
    X509_free(cert);
    EVP_PKEY_free(key);
    return id;
}

QSslCertificate testCaCertificate()
{
    return TestCa::shared().certificate();
}

void trustTestCa(QSslConfiguration &configuration)
{
    configuration.addCaCertificate(testCaCertificate());
}

void trustTestCaByDefault()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // The certificate is added only when missing, so repeated calls do not grow the default list.
    if (!config.caCertificates().contains(testCaCertificate())) {
        config.addCaCertificate(testCaCertificate());
        QSslConfiguration::setDefaultConfiguration(config);
    }
}

// ---- Route ----

Route Route::ok(const QByteArray &body, const QByteArray &contentType)
{
    Route r;
    r.body = body;
    r.headers << qMakePair(QByteArray("Content-Type"), contentType);
    return r;
}

Route Route::reply(int code, const QByteArray &body)
{
    Route r;
    r.status = code;
    r.body = body;
    return r;
}

Route Route::redirect(const QUrl &to, int code)
{
    Route r;
    r.status = code;
    // The target goes out in encoded form as the Location header.
    r.headers << qMakePair(QByteArray("Location"), to.toEncoded());
    return r;
}

Route Route::stalled()
{
    Route r;
    r.stall = true;
    return r;
}

Route Route::closeEarly(const QByteArray &body, qint64 afterBodyBytes)
{
    Route r;
    r.body = body;
    r.closeAfterBody = afterBodyBytes;
    return r;
}

Route Route::slow(const QByteArray &body, int pieceSize, int intervalMs)
{
    Route r;
    r.body = body;
    r.pieceSize = pieceSize;
    r.pieceIntervalMs = intervalMs;
    return r;
}

Route Route::endlessHeaders()
{
    Route r;
    r.flood = HeaderLines;
    return r;
}

Route Route::endlessHeaderLine()
{
    Route r;
    r.flood = OneHeaderLine;
    return r;
}

Route Route::drip(const QByteArray &body, int intervalMs)
{
    Route r;
    r.body = body;
    r.dripMs = intervalMs;
    return r;
}

// Returns the route itself so header calls can be chained after a factory.
Route &Route::withHeader(const QByteArray &name, const QByteArray &value)
{
    headers << qMakePair(name, value);
    return *this;
}

QByteArray Request::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

// ---- HttpsTestServer ----

struct HttpsTestServer::Connection {
    QTcpSocket *socket = nullptr;
    // Holds every byte read from the socket, including bytes after the first request.
    QByteArray in;
    // Once set, input is still read but no further request is parsed on this connection.
    bool answered = false;
    QList<QByteArray> out;     // pieces still to send
    // Stall leaves the socket open after the last piece; Close disconnects.
    enum { Close, Stall } after = Close;
    int intervalMs = 0;
    QTimer *timer = nullptr;
    Route::Flood flood = Route::NoFlood;
    // Numbers the filler headers so each flooded line has a distinct name.
    qint64 flooded = 0;
};

void HttpsTestServer::setIdentity(const TestCa::Identity &identity)
{
    // Only the HTTPS mode holds a QSslServer; on a plain server the cast gives null and the call
    // only warns.
    auto *server = qobject_cast<QSslServer *>(m_server);
    if (!server) {
        qWarning("HttpsTestServer: a plain server has no certificate");
        return;
    }
    QSslConfiguration config = server->sslConfiguration();
    config.setLocalCertificate(identity.certificate);
    config.setPrivateKey(identity.key);
    server->setSslConfiguration(config);
}

HttpsTestServer::HttpsTestServer(Mode mode, const TestCa *ca, QObject *parent)
    : QObject(parent), m_mode(mode)
{
    // Registration lets Request travel through queued connections and be recorded by QSignalSpy.
    qRegisterMetaType<VyrTest::Request>();
    if (mode == Https) {
        auto *server = new CountingServer<QSslServer>;
        server->setParent(this);
        server->onIncoming = [this] { ++m_connections; };
        const TestCa::Identity id = (ca ? *ca : TestCa::shared()).issueServer();
        QSslConfiguration config;
        config.setLocalCertificate(id.certificate);
        config.setPrivateKey(id.key);
        // VerifyNone keeps the server from asking clients for a certificate.
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(config);
        m_server = server;
    } else {
        auto *server = new CountingServer<QTcpServer>;
        server->setParent(this);
        server->onIncoming = [this] { ++m_connections; };
        m_server = server;
    }
    // Every pending connection is drained each time the signal fires, since one signal may stand
    // for several sockets.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            onSocket(socket);
    });
    // Port 0 lets the system pick a free port, which port() then reports.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qWarning("HttpsTestServer: listen failed: %s", qPrintable(m_server->errorString()));
}

HttpsTestServer::~HttpsTestServer()
{
    // The list is copied and cleared, and each socket's signals are disconnected, before deleting.
    // Otherwise the destroyed handler would remove entries from the list being walked and delete
    // each Connection a second time.
    const auto open = m_open;
    m_open.clear();
    for (Connection *c : open) {
        c->socket->disconnect();
        c->socket->abort();
        delete c->socket;  // also its timer
        delete c;
    }
}

bool HttpsTestServer::isListening() const
{
    return m_server->isListening();
}

quint16 HttpsTestServer::port() const
{
    return m_server->serverPort();
}

QUrl HttpsTestServer::url(const QString &path) const
{
    QUrl u;
    u.setScheme(m_mode == Https ? QStringLiteral("https") : QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(port());
    // The query is split off the path: "/a?b=1" gives path "/a" and query "b=1".
    const qsizetype q = path.indexOf(QLatin1Char('?'));
    u.setPath(q < 0 ? path : path.left(q));
    if (q >= 0)
        u.setQuery(path.mid(q + 1));
    return u;
}

QUrl HttpsTestServer::localhostUrl(const QString &path) const
{
    QUrl u = url(path);
    u.setHost(QStringLiteral("localhost"));
    return u;
}

void HttpsTestServer::setRoute(const QByteArray &path, const Route &route)
{
    setRoutes(path, {route});
}

void HttpsTestServer::setRoutes(const QByteArray &path, const QList<Route> &routes)
{
    m_routes[path] = routes;
    // Resetting the served count restarts the list at its first route.
    m_served[path] = 0;
}

void HttpsTestServer::setHandler(const QByteArray &path, std::function<Route(const Request &)> handler)
{
    m_handlers[path] = std::move(handler);
}

void HttpsTestServer::clearRoutes()
{
    m_routes.clear();
    m_served.clear();
    m_handlers.clear();
}

int HttpsTestServer::requestCount() const
{
    return int(m_requests.size());
}

int HttpsTestServer::requestCount(const QByteArray &path) const
{
    return int(requests(path).size());
}

QList<Request> HttpsTestServer::requests() const
{
    return m_requests;
}

QList<Request> HttpsTestServer::requests(const QByteArray &path) const
{
    QList<Request> result;
    for (const Request &r : m_requests)
        if (r.path == path)
            result << r;
    return result;
}

int HttpsTestServer::connectionCount() const
{
    return m_connections;
}

void HttpsTestServer::resetCounts()
{
    m_requests.clear();
    m_connections = 0;
}

void HttpsTestServer::closeAllConnections()
{
    for (Connection *c : std::as_const(m_open))
        c->socket->abort();
}

bool HttpsTestServer::waitForRequests(int n, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    // Events are processed in 20 ms slices until enough requests arrive or the deadline passes.
    // The result comes from the final count.
    while (requestCount() < n && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return requestCount() >= n;
}

void HttpsTestServer::onSocket(QTcpSocket *socket)
{
    auto *c = new Connection;
    c->socket = socket;
    socket->setParent(this);
    // The timer is a child of the socket, so it is deleted with the socket.
    c->timer = new QTimer(socket);
    c->timer->setSingleShot(true);
    m_open << c;
    connect(c->timer, &QTimer::timeout, socket, [this, c] { pump(c); });
    connect(socket, &QIODevice::readyRead, socket, [this, c] { onReadyRead(c); });
    // A disconnected socket is deleted later; its destroyed signal then removes and frees the
    // Connection.
    connect(socket, &QAbstractSocket::disconnected, socket, [socket] { socket->deleteLater(); });
    connect(socket, &QObject::destroyed, this, [this, c] {
        m_open.removeOne(c);
        delete c;
    });
    // Read at once, because data may already be buffered before readyRead was connected.
    onReadyRead(c);
}

void HttpsTestServer::onReadyRead(Connection *c)
{
    c->in += c->socket->readAll();
    if (c->answered)
        return;
    // The head ends at the first blank line. Until one arrives, nothing is answered.
    const qsizetype headEnd = c->in.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (c->in.size() > MaxHead)
            c->socket->abort();
        return;
    }
    Request r;
    // Splitting on '\n' and trimming each line also removes the '\r' of CRLF endings.
    const QList<QByteArray> lines = c->in.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    r.method = requestLine.value(0);
    r.target = requestLine.value(1);
    r.version = requestLine.value(2);
    const qsizetype q = r.target.indexOf('?');
    r.path = q < 0 ? r.target : r.target.left(q);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // A colon at position 0 or none at all means no header name, so the line is skipped.
        if (colon > 0)
            r.headers << qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    // A missing Content-Length reads as 0, so a head alone completes the request. With
    // "Content-Length: 5" and 3 body bytes buffered, the method returns and waits for more.
    const qint64 length = r.header("content-length").toLongLong();
    if (c->in.size() - (headEnd + 4) < length)
        return;  // the body is still on its way
    r.body = c->in.mid(headEnd + 4, length);
    c->answered = true;
    m_requests << r;
    emit requestReceived(r);
    answer(c, r);
}

Route HttpsTestServer::routeFor(const Request &request)
{
    // A handler for the path takes precedence over any route list for it.
    if (auto h = m_handlers.constFind(request.path); h != m_handlers.cend())
        return (*h)(request);
    auto it = m_routes.find(request.path);
    if (it == m_routes.end() || it->isEmpty())
        return Route::reply(404, "not found\n");
    int &served = m_served[request.path];
    // The last route repeats once the list is used up: routes {A, B} serve A, B, B, B.
    const Route route = it->at(qMin<qsizetype>(served, it->size() - 1));
    ++served;
    return route;
}

void HttpsTestServer::answer(Connection *c, const Request &request)
{
    const Route route = routeFor(request);
    // A stalled route sends nothing and leaves the connection open until the client closes it.
    if (route.stall)
        return;
    if (route.flood != Route::NoFlood) {
        c->flood = route.flood;
        c->out.clear();
        // The status line is written directly. The timer then calls flood through pump, and no
        // Content-Length is ever sent.
        c->socket->write("HTTP/1.1 200 OK\r\n");
        if (route.flood == Route::OneHeaderLine)
            c->socket->write("X-Endless: ");
        c->timer->start(0);
        return;
    }

    // HEAD gets no body, but the Content-Length line below still gives the route body's size.
    QByteArray body = request.method == "HEAD" ? QByteArray() : route.body;
    qint64 limit = body.size();
    // stallAfterBody takes precedence over closeAfterBody. A 100-byte body with closeAfterBody 40
    // sends 40 bytes and closes, while Content-Length still announces 100.
    if (route.stallAfterBody >= 0) {
        limit = qMin(limit, route.stallAfterBody);
        c->after = Connection::Stall;
    } else if (route.closeAfterBody >= 0) {
        limit = qMin(limit, route.closeAfterBody);
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reasonPhrase(route.status) + "\r\n";
    for (const auto &h : route.headers)
        head += h.first + ": " + h.second + "\r\n";
    if (route.chunked) {
        if (!hasHeader(route.headers, "transfer-encoding"))
            head += "Transfer-Encoding: chunked\r\n";
    } else if (!hasHeader(route.headers, "content-length")) {
        // announcedLength, when set, replaces the real size in the header, so a route can announce
        // more or less than it sends.
        head += "Content-Length: "
                + QByteArray::number(route.announcedLength >= 0 ? route.announcedLength : route.body.size())
                + "\r\n";
    }
    head += "Connection: close\r\n\r\n";

    c->out.clear();
    // Drip mode queues the head and body one byte per piece, each sent dripMs after the last.
    if (route.dripMs > 0) {
        const QByteArray all = head + body.left(limit);
        for (char byte : all)
            c->out << QByteArray(1, byte);
        c->intervalMs = route.dripMs;
        c->timer->start(route.delayMs);
        return;
    }
    c->out << head;
    // Without a piece size, the whole limited body is one piece. The minimum of 1 keeps the loop
    // advancing when the limit is 0.
    const qsizetype piece = route.pieceSize > 0 ? route.pieceSize : qMax<qsizetype>(1, limit);
    for (qsizetype pos = 0; pos < limit; pos += piece) {
        const QByteArray part = body.mid(pos, qMin<qsizetype>(piece, limit - pos));
        // Each chunked piece is framed with its size in hex: 26 bytes are sent as "1a\r\n", the
        // data, then "\r\n".
        c->out << (route.chunked ? QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n" : part);
    }
    // The final zero chunk is added only when the whole body is sent, so a cut body leaves the
    // chunked stream unterminated.
    if (route.chunked && limit == body.size())
        c->out << "0\r\n\r\n";
    // The interval applies only to routes with a piece size; otherwise pump sends everything in
    // one go.
    c->intervalMs = route.pieceSize > 0 ? route.pieceIntervalMs : 0;
    c->timer->start(route.delayMs);
}

void HttpsTestServer::pump(Connection *c)
{
    if (c->flood != Route::NoFlood) {
        flood(c);
        return;
    }
    if (!c->out.isEmpty()) {
        c->socket->write(c->out.takeFirst());
        // The head goes at once; the body pieces keep their pace.
        while (c->intervalMs == 0 && !c->out.isEmpty())
            c->socket->write(c->out.takeFirst());
        if (!c->out.isEmpty()) {
            c->timer->start(c->intervalMs);
            return;
        }
    }
    // A Stall connection stays open after its last piece.
    if (c->after == Connection::Stall)
        return;
    c->socket->disconnectFromHost();  // flushes what is written, then closes
}

// Header data as fast as the client takes it, never more than a little ahead of it, so
// the server itself stays small whatever the client does.
void HttpsTestServer::flood(Connection *c)
{
    constexpr qint64 Ahead = 256 * 1024;
    constexpr qsizetype Chunk = 16 * 1024;
    // Flooding stops once the client has gone.
    if (c->socket->state() != QAbstractSocket::ConnectedState)
        return;
    while (c->socket->bytesToWrite() < Ahead) {
        QByteArray data;
        if (c->flood == Route::OneHeaderLine) {
            data = QByteArray(Chunk, 'a');
        } else {
            while (data.size() < Chunk)
                data += "X-Filler-" + QByteArray::number(c->flooded++) + ": " + QByteArray(100, 'f') + "\r\n";
        }
        // A short write ends the flood without scheduling another round.
        if (c->socket->write(data) != data.size())
            return;
    }
    // Every 2 ms the buffer is topped up again as the client drains it.
    c->timer->start(2);
}

} // namespace VyrTest
