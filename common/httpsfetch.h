#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

// One HTTPS GET in which everything the server controls is bounded: the response headers,
// the body, the time without any data and the time in all, redirects included. It runs on
// a thread of its own (libcurl); progress() and finished() arrive on the object's thread.
// HTTP/1.1 only. The CA certificates trusted are those of Qt's default TLS configuration
// when it names any, else the system's.
class HttpsFetch : public QObject
{
    Q_OBJECT
public:
    struct Limits
    {
        qint64 headerBytes = 64 * 1024;  // every response header line of the fetch together
        qint64 bodyBytes = 0;            // the body of one response
        int idleMs = 30000;              // nothing received for this long
        int deadlineMs = 60000;          // from start() to the end of the last response
    };

    enum class Redirects {
        SameOrigin,  // only to the same scheme, host and port
        HttpsOnly,   // to any https address
    };

    enum class Result {
        Running,
        Ok,               // status 200 and the whole body
        HttpStatus,       // another final status
        HeadersTooLarge,
        BodyTooLarge,
        NoData,           // the idle bound
        TooSlow,          // the deadline
        RedirectRefused,  // to an address the rule does not allow
        TooManyRedirects, // more than MaxRedirects in a row
        NetworkError,     // connection, TLS, a cut transfer
    };

    static constexpr int MaxRedirects = 50;

    HttpsFetch(const QUrl &url, const Limits &limits, Redirects redirects, QObject *parent = nullptr);
    // Stops a running fetch and waits for its thread (a moment: the thread never blocks).
    ~HttpsFetch() override;

    void start();

    QUrl url() const { return m_url; }
    Result result() const { return m_result; }
    bool succeeded() const { return m_result == Result::Ok; }
    // True for the four bounds above.
    bool exceededBound() const;
    int httpStatus() const { return m_status; }
    QByteArray body() const { return m_body; }
    // Names the server and what happened; empty after success.
    QString errorString() const { return m_error; }

Q_SIGNALS:
    // Body bytes of the final response so far, and its announced size (-1 when unknown).
    void progress(qint64 received, qint64 total);
    void finished();

private:
    struct Job;
    struct Outcome;
    void finish(const Outcome &outcome);
    void stop();

    QUrl m_url;
    Limits m_limits;
    Redirects m_redirects;
    std::shared_ptr<Job> m_job;
    Result m_result = Result::Running;
    int m_status = 0;
    QByteArray m_body;
    QString m_error;
};
