/*
 * Runs one bounded HTTPS GET on a worker thread with libcurl and hands the result back to the Qt
 * object's thread. start() copies the URL, limits, redirect rule and Qt's configured CA
 * certificates. The thread then drives a multi handle one hop at a time, while the header and body
 * callbacks fill a Hop and restart the idle clock. The loop follows redirects itself, under
 * allowedRedirect, rather than leaving that to libcurl. A shared Job lets stop() raise a flag and
 * wake the poll under a mutex. The thread posts progress signals and, unless cancelled, an Outcome
 * to finish(), which joins it and turns the Outcome into result, status, body and error text.
 */
#include "httpsfetch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

// The transfer loop wakes at least this often to look at cancellation and the time
// bounds, and reports progress at most this often.
constexpr int pollMs = 100;
constexpr int progressReportMs = 100;
// libcurl's own time-out (set to the deadline) that ends this close to the deadline is
// the deadline's, not the idle bound's.
constexpr int deadlineSlackMs = 50;

// libcurl wants curl_global_init once per process before any handle is made; call_once runs it
// exactly once even when objects are built on several threads.
void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Qt's default configuration names CA certificates only when the program (or a test) set
// some; then they are the only ones Qt trusts, and so they are here.
QByteArray configuredCaPem()
{
    // The PEM texts of all certificates are joined into one bundle. An empty bundle means none
    // were configured, and the thread then leaves libcurl's default CA store alone.
    QByteArray pem;
    const QList<QSslCertificate> cas = QSslConfiguration::defaultConfiguration().caCertificates();
    for (const QSslCertificate &ca : cas)
        pem += ca.toPem();
    return pem;
}

QString serverName(const QUrl &url)
{
    // QUrl::port() is -1 when the URL names no port, so a bare host stays bare, while host "h"
    // with port 8443 gives "h:8443".
    return url.port() < 0 ? url.host() : url.host() + QLatin1Char(':') + QString::number(url.port());
}

QString seconds(int ms)
{
    // Converts milliseconds to seconds with at most three significant digits: 30000 gives "30" and
    // 1500 gives "1.5".
    return QString::number(ms / 1000.0, 'g', 3);
}

bool isRedirect(int status)
{
    // Only these five statuses are followed. Any other 3xx, such as 300 or 304, falls through to
    // HttpStatus.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

// What one fetch found; handed back to the object's thread by value.
struct HttpsFetch::Outcome
{
    // Defaults to NetworkError, so a thread that could not create its libcurl handles reports a
    // network error with empty detail.
    Result result = Result::NetworkError;
    int status = 0;
    QByteArray statusText;  // "404 Not Found"
    QByteArray body;
    QString detail;         // libcurl's words for a network error
    // Set at the start of each hop, so after a redirect chain it names the last address asked.
    QUrl server;            // the address whose answer ended the fetch
};

// Shared by the object and its thread, so a cancel never meets a dangling pointer.
struct HttpsFetch::Job
{
    // Read by the thread after each curl_multi_perform, and again once the thread is done, to
    // decide whether to post finish().
    std::atomic<bool> cancelled{false};
    // Guards multi: cancel() wakes the handle only while the thread has it published, and the
    // thread clears it under this lock before cleanup.
    std::mutex mutex;
    CURLM *multi = nullptr;  // set while the thread runs, for curl_multi_wakeup
    std::thread thread;

    void cancel()
    {
        // The flag is set before the wakeup, so the poll that wakes sees it on its next check.
        cancelled = true;
        const std::lock_guard<std::mutex> lock(mutex);
        if (multi)
            curl_multi_wakeup(multi);
    }
};

namespace {

// The state of one request (one hop of a redirect chain) as libcurl's callbacks see it.
struct Hop
{
    const HttpsFetch::Limits *limits = nullptr;
    // Shared by every hop of one fetch, so the header limit covers the heads of a whole redirect
    // chain together.
    qint64 *headerBytes = nullptr;  // across hops
    QElapsedTimer *sinceData = nullptr;
    bool headersTooLarge = false;
    bool bodyTooLarge = false;
    // True once a blank line ends a non-1xx head; tells libcurl's out-of-memory error for an
    // overlong header line apart from other failures.
    bool headersDone = false;
    QByteArray statusText;
    QByteArray body;
};

// Every TLS record that arrives counts as data, so a server that sends its head byte by
// byte is not taken for a silent one (libcurl reports header lines only when they end).
void onTlsMessage(int written, int, int contentType, const void *, size_t, SSL *, void *sinceData)
{
    // written is 0 for received messages, and OpenSSL reports each incoming record's header as
    // SSL3_RT_HEADER, so every arriving record restarts the idle clock.
    if (!written && contentType == SSL3_RT_HEADER)
        static_cast<QElapsedTimer *>(sinceData)->restart();
}

CURLcode onTlsContext(CURL *, void *context, void *sinceData)
{
    // libcurl calls this with the SSL_CTX before the handshake, so the message callback also
    // covers the handshake, with the idle timer as its argument.
    SSL_CTX_set_msg_callback(static_cast<SSL_CTX *>(context), onTlsMessage);
    SSL_CTX_set_msg_callback_arg(static_cast<SSL_CTX *>(context), sinceData);
    return CURLE_OK;
}

size_t onHeader(char *data, size_t size, size_t count, void *user)
{
    auto *hop = static_cast<Hop *>(user);
    const size_t length = size * count;
    // Any header byte counts as data for the idle bound.
    hop->sinceData->restart();
    *hop->headerBytes += qint64(length);
    // The line is counted before the check, so the line that crosses the limit aborts. For
    // example, 65530 bytes so far plus a 10-byte line gives 65540, over 65536. Returning anything
    // but length makes libcurl abort the transfer.
    if (*hop->headerBytes > hop->limits->headerBytes) {
        hop->headersTooLarge = true;
        return 0;
    }
    // Trimming removes the CRLF, so the blank line that ends a head becomes empty.
    const QByteArray line = QByteArray(data, qsizetype(length)).trimmed();
    if (line.startsWith("HTTP/")) {
        // A new response (an interim 1xx comes before the final one).
        const qsizetype space = line.indexOf(' ');
        // "HTTP/1.1 404 Not Found" gives "404 Not Found"; a status line without a space gives an
        // empty text.
        hop->statusText = space < 0 ? QByteArray() : line.mid(space + 1);
        hop->headersDone = false;
    } else if (line.isEmpty() && !hop->statusText.startsWith('1')) {
        hop->headersDone = true;
    }
    return length;
}

size_t onBody(char *data, size_t size, size_t count, void *user)
{
    auto *hop = static_cast<Hop *>(user);
    const size_t length = size * count;
    hop->sinceData->restart();
    // The check comes before appending, so nothing of the offending chunk is kept. With bodyBytes
    // 1000 and 900 held, a 200-byte chunk gives 1100 and stops the transfer. Each hop starts with
    // an empty body, redirect bodies included.
    if (hop->body.size() + qint64(length) > hop->limits->bodyBytes) {
        hop->bodyTooLarge = true;
        return 0;
    }
    hop->body.append(data, qsizetype(length));
    return length;
}

bool allowedRedirect(const QUrl &from, const QUrl &to, HttpsFetch::Redirects rule)
{
    // Whatever the rule, the target must be a valid https URL with a host.
    if (!to.isValid() || to.scheme() != QLatin1String("https") || to.host().isEmpty())
        return false;
    if (rule == HttpsFetch::Redirects::HttpsOnly)
        return true;
    return to.host().compare(from.host(), Qt::CaseInsensitive) == 0 && to.port(443) == from.port(443);
}

} // namespace

HttpsFetch::HttpsFetch(const QUrl &url, const Limits &limits, Redirects redirects, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_limits(limits)
    , m_redirects(redirects)
{
    initCurl();
}

HttpsFetch::~HttpsFetch()
{
    // Joins any running thread before the members it posts to go away.
    stop();
}

void HttpsFetch::stop()
{
    if (!m_job)
        return;
    // Cancelling before the join makes the thread leave its poll within one wakeup and skip
    // posting finish(). The thread holds its own copy of the Job, so reset() only drops this
    // object's share.
    m_job->cancel();
    if (m_job->thread.joinable())
        m_job->thread.join();
    m_job.reset();
}

bool HttpsFetch::exceededBound() const
{
    // True only for the results of the four limits in Limits.
    return m_result == Result::HeadersTooLarge || m_result == Result::BodyTooLarge || m_result == Result::NoData
           || m_result == Result::TooSlow;
}

void HttpsFetch::start()
{
    // A second call while a fetch runs does nothing. finish() drops m_job, so the object can be
    // started again afterwards.
    if (m_job)
        return;
    m_result = Result::Running;
    m_job = std::make_shared<Job>();
    const std::shared_ptr<Job> job = m_job;
    // Everything the thread needs is copied here, so the thread never reads the object's members.
    const QByteArray caPem = configuredCaPem();
    const QUrl first = m_url;
    const Limits limits = m_limits;
    const Redirects redirects = m_redirects;
    // The thread never outlives the object: the destructor joins it, so posting to `this` is safe.
    m_job->thread = std::thread([this, job, caPem, first, limits, redirects] {
        Outcome out;
        CURL *easy = curl_easy_init();
        // If either handle is null the hop loop does not run and the default NetworkError is
        // posted.
        CURLM *multi = curl_multi_init();
        {
            const std::lock_guard<std::mutex> lock(job->mutex);
            job->multi = multi;
        }
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer sinceData;
        qint64 headerBytes = 0;
        char errorBuffer[CURL_ERROR_SIZE];
        QUrl url = first;
        qint64 lastReported = -1;
        QElapsedTimer sinceReport;
        sinceReport.start();

        bool cancelled = false;
        // Each pass is one hop. Every path ends in break except an allowed redirect, which
        // continues with the new URL.
        for (int hopCount = 0; easy && multi && !cancelled; ++hopCount) {
            Hop hop;
            hop.limits = &limits;
            hop.headerBytes = &headerBytes;
            hop.sinceData = &sinceData;
            // Restarted per hop, so the idle bound also covers connecting to each redirect target.
            sinceData.start();
            out.server = url;
            errorBuffer[0] = 0;
            // The time left from the overall deadline, at least 1 ms because a libcurl time-out of
            // 0 means no limit. With a deadline of 60000 and 60010 elapsed, this gives 1.
            const qint64 left = qMax<qint64>(1, limits.deadlineMs - clock.elapsed());

            // All options are set again for each hop.
            curl_easy_reset(easy);
            const QByteArray address = url.toEncoded();
            curl_easy_setopt(easy, CURLOPT_URL, address.constData());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // followed below, under our rules
            curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_PROXY, "");  // as Qt's default: no proxy from the environment
            // What Qt's network stack sent: libcurl sends none, and servers may expect one.
            curl_easy_setopt(easy, CURLOPT_USERAGENT, "Mozilla/5.0");
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            // The bundle replaces libcurl's CA file only when Qt names certificates. The null
            // CAPATH keeps a default directory from adding more, and CURL_BLOB_COPY lets the local
            // blob go out of scope.
            if (!caPem.isEmpty()) {
                curl_blob blob{const_cast<char *>(caPem.constData()), size_t(caPem.size()), CURL_BLOB_COPY};
                curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
                curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
            }
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, onTlsContext);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &sinceData);
            curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
            curl_easy_setopt(easy, CURLOPT_HEADERDATA, &hop);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &hop);
            // libcurl refuses an announced Content-Length over the limit ahead of the body, and
            // reports CURLE_FILESIZE_EXCEEDED.
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.bodyBytes));
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(left));
            // Connecting is bounded by the smaller of the time left and the idle bound: 5000 left
            // with idleMs 30000 gives 5000.
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(qMin<qint64>(left, limits.idleMs)));
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);

            curl_multi_add_handle(multi, easy);
            bool stopped = false;
            for (;;) {
                int running = 0;
                // running becomes 0 when the transfer has ended either way; its CURLcode is read
                // after the loop.
                if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0)
                    break;
                if (job->cancelled) {
                    cancelled = stopped = true;
                    break;
                }
                if (clock.elapsed() >= limits.deadlineMs) {
                    out.result = Result::TooSlow;
                    stopped = true;
                    break;
                }
                // This clock is restarted by the TLS, header and body callbacks.
                if (sinceData.elapsed() >= limits.idleMs) {
                    out.result = Result::NoData;
                    stopped = true;
                    break;
                }
                // Reports only a 200 response's body, only when it grew, and at most every
                // progressReportMs, so interim and redirect bodies never show as progress.
                if (hop.statusText.startsWith("200") && hop.body.size() != lastReported
                    && sinceReport.elapsed() >= progressReportMs) {
                    curl_off_t total = -1;
                    // Stays -1 when the response announced no length.
                    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
                    lastReported = hop.body.size();
                    sinceReport.restart();
                    const qint64 received = lastReported;
                    // Queued, so the signal is emitted on the object's thread.
                    QMetaObject::invokeMethod(
                        this, [this, received, total] { emit progress(received, qint64(total)); },
                        Qt::QueuedConnection);
                }
                // Waits up to pollMs for socket activity or a curl_multi_wakeup from cancel().
                curl_multi_poll(multi, nullptr, 0, pollMs, nullptr);
            }
            CURLcode code = CURLE_OK;
            int pending = 0;
            while (CURLMsg *message = curl_multi_info_read(multi, &pending)) {
                // The DONE message carries the transfer's CURLcode; code stays CURLE_OK when the
                // loop stopped before completion.
                if (message->msg == CURLMSG_DONE)
                    code = message->data.result;
            }
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            char *location = nullptr;
            // libcurl gives the absolute target it would follow, even with FOLLOWLOCATION off.
            curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
            const QUrl next = location ? QUrl::fromEncoded(QByteArray(location), QUrl::StrictMode) : QUrl();
            // The easy handle must leave the multi handle before it is reset and added again for
            // the next hop.
            curl_multi_remove_handle(multi, easy);

            out.status = int(status);
            out.statusText = hop.statusText;
            // A cancel or an own time bound keeps its result, but the status already seen is still
            // reported.
            if (stopped)
                break;
            // The callbacks' own limits are checked first, because their aborts make libcurl
            // report a write error, which would otherwise come out as NetworkError.
            if (hop.headersTooLarge) {
                out.result = Result::HeadersTooLarge;
            } else if (hop.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                out.result = Result::BodyTooLarge;
            } else if (code == CURLE_OUT_OF_MEMORY && !hop.headersDone) {
                // libcurl's own bound on one header line, which it reports as lack of memory.
                out.result = Result::HeadersTooLarge;
            } else if (code == CURLE_OPERATION_TIMEDOUT) {
                // libcurl's time-out ending within deadlineSlackMs of the deadline is the
                // deadline's. With deadlineMs 60000, an end at 59970 gives TooSlow, while a
                // connect time-out at 20000 gives NoData.
                out.result = clock.elapsed() >= limits.deadlineMs - deadlineSlackMs ? Result::TooSlow
                                                                                    : Result::NoData;
            } else if (code != CURLE_OK) {
                out.result = Result::NetworkError;
                // libcurl's detailed message is preferred, and its generic text for the code is
                // used when the buffer stayed empty.
                out.detail = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code)).trimmed();
            } else if (isRedirect(int(status)) && !next.isEmpty()) {
                if (!allowedRedirect(url, next, redirects)) {
                    out.result = Result::RedirectRefused;
                } else if (hopCount >= MaxRedirects) {
                    out.result = Result::TooManyRedirects;
                } else {
                    url = next;
                    continue;
                }
            } else if (status != 200) {
                out.result = Result::HttpStatus;
            } else {
                out.result = Result::Ok;
                // The final progress report gives received equal to total.
                out.body = std::move(hop.body);
                const qint64 received = out.body.size();
                QMetaObject::invokeMethod(this, [this, received] { emit progress(received, received); },
                                          Qt::QueuedConnection);
            }
            break;
        }
        {
            const std::lock_guard<std::mutex> lock(job->mutex);
            // Cleared under the lock before cleanup, so a concurrent cancel() never wakes a freed
            // handle.
            job->multi = nullptr;
        }
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        // Both flags are checked: a cancel can arrive after the loop ended, and then nothing is
        // posted to an object whose stop() is waiting to join.
        if (!cancelled && !job->cancelled)
            QMetaObject::invokeMethod(this, [this, out] { finish(out); }, Qt::QueuedConnection);
    });
}

void HttpsFetch::finish(const Outcome &outcome)
{
    // Runs on the object's thread from the queued call. The thread posts this as its last step, so
    // the join waits only for the thread to end.
    if (m_job && m_job->thread.joinable())
        m_job->thread.join();
    m_job.reset();
    m_result = outcome.result;
    m_status = outcome.status;
    m_body = outcome.body;
    const QString server = serverName(outcome.server);
    switch (outcome.result) {
    case Result::Ok:
    // The thread never produces Running; it is listed so the switch covers every value.
    case Result::Running:
        m_error.clear();
        break;
    case Result::HttpStatus:
        m_error = tr("%1 answered %2").arg(server, QString::fromLatin1(outcome.statusText));
        break;
    case Result::HeadersTooLarge:
        m_error = tr("%1 sent more header data than allowed").arg(server);
        break;
    case Result::BodyTooLarge:
        // Uses the object's own limits, which match the copy the thread used.
        m_error = tr("%1 sent more than %2 bytes").arg(server).arg(m_limits.bodyBytes);
        break;
    case Result::NoData:
        m_error = tr("%1 sent no data for %2 s").arg(server, seconds(m_limits.idleMs));
        break;
    case Result::TooSlow:
        m_error = tr("%1 is too slow").arg(server);
        break;
    case Result::RedirectRefused:
        m_error = tr("%1 redirected to an address that is not allowed").arg(server);
        break;
    case Result::TooManyRedirects:
        m_error = tr("%1 redirected more than %2 times").arg(server).arg(MaxRedirects);
        break;
    case Result::NetworkError:
        m_error = server + QStringLiteral(": ") + outcome.detail;
        break;
    }
    emit finished();
}
