#pragma once

#include "logfile.h"
#include "logsession.h"
#include "device/limiterrecords.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class QTimer;

// Downloads a device's races one after the other and hands each to the save thread:
// the queue, the requests, the completeness rules, the stall timer, Stop, and the
// incomplete ("x") files. No widgets: the log page shows its state and forwards its
// buttons, and tests drive it against a device directly.
class LogDownloader : public QObject
{
    Q_OBJECT

public:
    enum class RaceState { None, Queued, Unqueued, Reading, Read, Failed, NotOnDevice };
    struct QueueSummary
    {
        int read = 0;
        int failed = 0;
        int notRead = 0;
        int notOnDevice = 0;
        // Every race of the queue that exists was read.
        bool allRead() const { return failed == 0 && notRead == 0; }
    };

    // A read that receives nothing for this long has stalled.
    static constexpr int DefaultStallTimeoutMs = 10000;

    explicit LogDownloader(QObject *parent = nullptr);
    // A read under way is kept as incomplete, as when the link is lost.
    ~LogDownloader() override;

    void setLogsDirectory(const QString &dir) { m_logsDir = dir; }
    QString logsDirectory() const { return m_logsDir; }
    // The name the device gave when connected (it goes into metadata.json) and the
    // device part of file names.
    void setDeviceNames(const QString &deviceName, const QString &fileDeviceName);
    void setCsvExport(bool on) { m_csv = on; }
    void setStallTimeoutMs(int ms);
    int stallTimeoutMs() const { return m_stallTimeoutMs; }
    // Takes each finished race instead of the save thread, and counts as saved at once
    // (fuzzing the status handling, where saving would cost far more than the rest).
    using SaveHandler = std::function<void(uint32_t session, const LogSession &race, bool partial)>;
    void setSaveHandler(SaveHandler handler) { m_saveHandler = std::move(handler); }

    // Reads these sessions in this order. The queue keeps its own list: a new session list
    // from the device does not change it. False while a queue runs.
    bool startQueue(const QList<uint32_t> &sessions);
    // A single request outside any queue (session 0 asks the device for its range and
    // is never sent here).
    void readSession(uint32_t session);
    // First call: no further race after the one being read. Second call: the race being
    // read ends at once, what arrived kept as incomplete.
    void stop();
    // What arrived of the race being read is kept as incomplete and the queue ends; used
    // when the program or the tab closes.
    void keepWhatArrived();

    bool isQueueRunning() const { return m_queueRunning; }
    bool isStoppingAfterCurrent() const { return m_stopAfterCurrent; }
    bool isReading() const { return m_session.has_value(); }
    std::optional<uint32_t> currentSession() const;
    RaceState stateOf(uint32_t session) const
    {
        return m_states.value(session, isNotOnDevice(session) ? RaceState::NotOnDevice : RaceState::None);
    }
    // The device did not start this race when asked, since the link last came up.
    bool isNotOnDevice(uint32_t session) const { return m_notOnDevice.contains(session); }
    QList<uint32_t> queue() const { return m_queue; }

public slots:
    void logDataReceived(const QByteArray &data);
    void logStatus(const s_LogReadStatus &status);
    // The link to the device went down (it may come back by itself).
    void connectionLost();

signals:
    void readLog(uint32_t session);
    void raceStateChanged(uint32_t session, LogDownloader::RaceState state);
    // The requested race's start status: its size in bytes.
    void readStarted(uint32_t session, uint64_t fullSize);
    void bytesArrived(uint64_t received);
    void speedReported(double kbitPerSecond);
    // The race being read ended, whatever the outcome.
    void readEnded();
    // Why a race was not read, in the user's words.
    void problem(const QString &text);
    // A race, or its CSV, could not be saved (also in the log).
    void saveFailed(const QString &text);
    void queueRunningChanged(bool running);
    // A queue ended and everything it read is saved (or failed to be).
    void queueFinished(const LogDownloader::QueueSummary &summary);

private:
    enum class ReadFailure { None, NoHeader, Short, CrcMismatch, Stalled, LinkLost, Stopped, Refused, Closed };

    void setState(uint32_t session, RaceState state);
    void request(uint32_t session);
    void readNext();
    void finishRead(std::optional<uint32_t> deviceCrc, ReadFailure failure);
    void stallTimedOut();
    // What the page says of a race that did not complete, once its save shows what is kept.
    struct PartialNote
    {
        QString text;             // the race and why it is not complete
        bool reconnectHint = false; // the link was lost: the hint to reconnect follows
    };
    void save(uint32_t number, LogSession session, const std::optional<PartialNote> &note);
    void saveFinished(uint32_t number, const std::optional<PartialNote> &note, const LogFileResult &file,
                      const std::optional<LogFileResult> &csv);
    void reconnectHint();
    void cutQueue();
    void maybeEndQueue();
    QString failureReason(ReadFailure failure, const LogSession &session) const;

    QString m_logsDir;
    QString m_deviceName;
    QString m_fileDeviceName;
    bool m_csv = false;
    int m_stallTimeoutMs = DefaultStallTimeoutMs;

    QList<uint32_t> m_queue;
    qsizetype m_next = 0;
    QHash<uint32_t, RaceState> m_states;
    bool m_queueRunning = false;
    bool m_stopAfterCurrent = false;
    QSet<uint32_t> m_notOnDevice;

    // Only the newest requested race receives data. A finished race is handed to the
    // save and dropped here: a long race holds tens of megabytes of samples.
    std::optional<LogSession> m_session;
    uint32_t m_requested = 0;
    // The requested race's start status arrived; data before it belongs to another stream.
    bool m_started = false;
    // A read given up while the device may still be sending it: its rest is dropped quietly.
    bool m_abandoned = false;
    QTimer *m_stallTimer = nullptr;
    int m_pendingSaves = 0;
    SaveHandler m_saveHandler;
};

Q_DECLARE_METATYPE(LogDownloader::QueueSummary)

// The program's one save thread for races: saves run one after the other, in the order
// the reads ended, each with its own copy of the race. The main window waits for it
// before the program ends.
class LogSaves : public QObject
{
    Q_OBJECT
public:
    static LogSaves *instance();
    bool isBusy() const { return m_running > 0; }
    // Failures of saves that ended since the last call, in the user's words.
    QStringList takeFailures();
    // Waits for every save handed over so far (at exit, without an event loop).
    static void waitForAll();
    // While the program ends after its saves, their failures are shown in one box at the
    // end, not by each page as well.
    void setFailuresShownAtExit(bool on) { m_failuresShownAtExit = on; }
    bool failuresShownAtExit() const { return m_failuresShownAtExit; }

    // Text for a failed save or CSV export of a session.
    static QString failureText(uint32_t session, const LogFileResult &result, bool csv);

signals:
    void idle();

private:
    friend class LogDownloader;
    explicit LogSaves(QObject *parent);
    void started() { ++m_running; }
    void ended(const QStringList &failures);
    int m_running = 0;
    QStringList m_failures;
    bool m_failuresShownAtExit = false;
};
