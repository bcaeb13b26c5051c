#include "logdownloader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFutureWatcher>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

namespace {

// One saver for the whole program: saves run one after another, in the order the
// races ended, so two reads of one race never write its file at once. Owned by the
// application, which waits for a running save before it goes away.
QThreadPool *savePool()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(-1);
    }
    return pool;
}

struct SaveOutcome
{
    LogFileResult file;
    std::optional<LogFileResult> csv;
};

// Runs on the save thread.
SaveOutcome saveRace(const LogSession &session, uint32_t number, const QString &dir, bool csv)
{
    SaveOutcome outcome;
    outcome.file = saveToFile(session, dir);
    if (outcome.file && csv)
        outcome.csv = exportCsv(session, dir);
    // Only once the race is on disk whole may what arrived of earlier reads go, in this
    // run or any before.
    if (outcome.file && !session.isPartialRead())
        removeIncompleteReads(session, number, dir);
    return outcome;
}

} // namespace

// ---- LogSaves -------------------------------------------------------------------

LogSaves::LogSaves(QObject *parent) : QObject(parent) {}

LogSaves *LogSaves::instance()
{
    static QPointer<LogSaves> saves;
    if (!saves)
        saves = new LogSaves(QCoreApplication::instance());
    return saves;
}

QStringList LogSaves::takeFailures()
{
    return std::exchange(m_failures, QStringList());
}

void LogSaves::waitForAll()
{
    savePool()->waitForDone();
}

void LogSaves::ended(const QStringList &failures)
{
    --m_running;
    m_failures += failures;
    if (m_running == 0)
        emit idle();
}

QString LogSaves::failureText(uint32_t session, const LogFileResult &result, bool csv)
{
    const QString text = csv ? tr("The CSV export of session %1 could not be written to %2:\n%3")
                             : tr("The log of session %1 could not be saved to %2:\n%3");
    return text.arg(QString::number(session), QDir::toNativeSeparators(result.filePath), result.errorString);
}

// ---- LogDownloader --------------------------------------------------------------

LogDownloader::LogDownloader(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<LogDownloader::QueueSummary>();
    m_stallTimer = new QTimer(this);
    m_stallTimer->setSingleShot(true);
    m_stallTimer->setInterval(m_stallTimeoutMs);
    connect(m_stallTimer, &QTimer::timeout, this, &LogDownloader::stallTimedOut);
}

LogDownloader::~LogDownloader()
{
    // Whoever listens may be half gone; the save itself needs nobody.
    blockSignals(true);
    keepWhatArrived();
}

void LogDownloader::setDeviceNames(const QString &deviceName, const QString &fileDeviceName)
{
    m_deviceName = deviceName;
    m_fileDeviceName = fileDeviceName;
}

void LogDownloader::setStallTimeoutMs(int ms)
{
    m_stallTimeoutMs = ms;
    m_stallTimer->setInterval(ms);
}

std::optional<uint32_t> LogDownloader::currentSession() const
{
    if (!m_session)
        return std::nullopt;
    return m_requested;
}

void LogDownloader::setState(uint32_t session, RaceState state)
{
    m_states.insert(session, state);
    emit raceStateChanged(session, state);
}

bool LogDownloader::startQueue(const QList<uint32_t> &sessions)
{
    if (m_queueRunning)
        return false;
    m_queue.clear();
    for (const uint32_t n : sessions) {
        // Session 0 is the device's range request, not a race.
        if (n != 0 && !m_queue.contains(n))
            m_queue << n;
    }
    m_next = 0;
    m_states.clear();
    m_queueRunning = true;
    m_stopAfterCurrent = false;
    for (const uint32_t n : std::as_const(m_queue))
        setState(n, RaceState::Queued);
    emit queueRunningChanged(true);
    readNext();
    return true;
}

void LogDownloader::readSession(uint32_t session)
{
    if (session == 0) {
        // A request for session 0 asks the device for its session range.
        qWarning() << "Session 0 cannot be read; nothing requested";
        return;
    }
    request(session);
}

void LogDownloader::request(uint32_t session)
{
    m_session.emplace();
    m_requested = session;
    m_started = false;
    m_abandoned = false;
    m_stallTimer->start();
    emit readLog(session);
}

void LogDownloader::readNext()
{
    if (m_queueRunning && !m_stopAfterCurrent && m_next < m_queue.size()) {
        const uint32_t session = m_queue.at(m_next++);
        setState(session, RaceState::Reading);
        request(session);
        return;
    }
    maybeEndQueue();
}

void LogDownloader::stop()
{
    if (!m_queueRunning)
        return;
    if (!m_stopAfterCurrent) {
        cutQueue();
        qDebug() << "Log queue stops after the current race";
        maybeEndQueue();
        return;
    }
    if (m_session)
        finishRead(std::nullopt, ReadFailure::Stopped);
}

void LogDownloader::keepWhatArrived()
{
    if (m_queueRunning)
        cutQueue();
    if (m_session)
        finishRead(std::nullopt, ReadFailure::Closed);
    else
        maybeEndQueue();
}

void LogDownloader::cutQueue()
{
    // No further race is asked for; those not yet asked for stay on the device, unread.
    m_stopAfterCurrent = true;
    for (qsizetype i = m_next; i < m_queue.size(); ++i)
        setState(m_queue.at(i), RaceState::Unqueued);
    m_next = m_queue.size();
}

void LogDownloader::maybeEndQueue()
{
    // The queue ends once nothing is read and every race it read is saved.
    if (!m_queueRunning || m_session || m_pendingSaves > 0)
        return;
    if (!m_stopAfterCurrent && m_next < m_queue.size())
        return;
    m_queueRunning = false;
    m_stopAfterCurrent = false;
    QueueSummary summary;
    for (const uint32_t n : std::as_const(m_queue)) {
        switch (stateOf(n)) {
        case RaceState::Read: ++summary.read; break;
        case RaceState::Failed: ++summary.failed; break;
        case RaceState::NotOnDevice: ++summary.notOnDevice; break;
        default: ++summary.notRead; break;
        }
    }
    emit queueRunningChanged(false);
    emit queueFinished(summary);
}

void LogDownloader::logDataReceived(const QByteArray &data)
{
    if (!m_session) {
        if (!m_abandoned)
            qWarning().noquote() << "Unexpected log record" << QString::fromLatin1(data.toHex(':'));
        return;
    }
    // Any log traffic shows that the device is alive and busy.
    m_stallTimer->start();
    if (!m_started) {
        // The rest of an earlier stream: it must not become this race's header.
        qDebug() << "Log data before the start status of session" << m_requested << "dropped";
        return;
    }
    m_session->addData(data);
    emit bytesArrived(m_session->bytesReceived());
}

void LogDownloader::logStatus(const s_LogReadStatus &status)
{
    if (status.status < LogReadStarted || status.status > LogReadFinished)
        return;
    if (status.status == LogReadProgress) {
        if (m_session)
            m_stallTimer->start();
        emit speedReported(double(float(status.speed) * (1.0f / 1024.0f)));
        return;
    }
    // A start or end status must belong to the race asked for last; one of an earlier,
    // abandoned read would otherwise name and save the wrong data. An end status counts
    // only after this read's own start status: after "Stop now" the device may still
    // finish the old read of the very race asked for again.
    if (!m_session || status.sessionNumber != m_requested || (status.status == LogReadFinished && !m_started)) {
        if (!m_abandoned)
            qWarning() << "Unexpected log read status" << status.status << "for session"
                       << status.sessionNumber;
        return;
    }
    m_stallTimer->start();

    if (status.status == LogReadStarted) {
        if (m_started) {
            // A second start of the same race: the device began it again.
            qDebug() << "Session" << m_requested << "started again";
        }
        // Bytes before the start status belong to another stream.
        m_session.emplace();
        if (!m_session->setFullSessionSize(status.fullSize)) {
            finishRead(std::nullopt, ReadFailure::Refused);
            return;
        }
        m_started = true;
        m_notOnDevice.remove(m_requested);
        qDebug() << "fullSessionSize = " << status.fullSize;
        emit readStarted(m_requested, status.fullSize);
        return;
    }
    finishRead(status.crc32, ReadFailure::None);
}

void LogDownloader::connectionLost()
{
    // Another connection may find what this one did not.
    m_notOnDevice.clear();
    if (m_session) {
        finishRead(std::nullopt, ReadFailure::LinkLost);
    } else if (m_queueRunning) {
        cutQueue();
        reconnectHint();
        maybeEndQueue();
    }
}

void LogDownloader::stallTimedOut()
{
    if (!m_session)
        return;
    if (m_started) {
        finishRead(std::nullopt, ReadFailure::Stalled);
        return;
    }
    // The link is up and the device answered nothing: it holds no such race (it reports
    // only its first and last race number).
    const uint32_t number = m_requested;
    m_session.reset();
    m_abandoned = true;
    qWarning() << "Session" << number << "did not start within" << m_stallTimeoutMs << "ms: not on the device";
    m_notOnDevice.insert(number);
    setState(number, RaceState::NotOnDevice);
    emit readEnded();
    emit problem(tr("Race %1 is not on the device.").arg(QString::number(number)));
    readNext();
}

QString LogDownloader::failureReason(ReadFailure failure, const LogSession &session) const
{
    switch (failure) {
    case ReadFailure::None:
    case ReadFailure::Refused:
        break;
    case ReadFailure::NoHeader:
        return tr("the log header did not arrive whole");
    case ReadFailure::Short:
        return tr("only %1 of %2 bytes arrived")
            .arg(QString::number(session.bytesReceived()), QString::number(session.fullSessionSize()));
    case ReadFailure::CrcMismatch:
        return tr("the data does not match the device's checksum");
    case ReadFailure::Stalled:
        return tr("the device sent nothing for %1 seconds").arg(m_stallTimeoutMs / 1000);
    case ReadFailure::LinkLost:
        return tr("the connection to the device was lost");
    case ReadFailure::Stopped:
    case ReadFailure::Closed:
        return tr("reading was stopped");
    }
    return QString();
}

void LogDownloader::finishRead(std::optional<uint32_t> deviceCrc, ReadFailure failure)
{
    m_stallTimer->stop();
    LogSession session = std::move(*m_session);
    m_session.reset();
    const uint32_t number = m_requested;
    session.setFileDeviceName(m_fileDeviceName);
    session.setDeviceName(m_deviceName);
    emit readEnded();

    if (deviceCrc) {
        qDebug().noquote() << "final m_crc32 = " << QString::number(session.crc32(), 16);
        qDebug().noquote() << "received final m_crc32 = " << QString::number(*deviceCrc, 16);
        if (session.crc32() == *deviceCrc)
            qDebug() << "Session CRC true!!!";
        else
            qDebug() << "Session CRC fail!!!";
        switch (session.checkRead(*deviceCrc)) {
        case LogSession::ReadCheck::Complete: failure = ReadFailure::None; break;
        case LogSession::ReadCheck::NoHeader: failure = ReadFailure::NoHeader; break;
        case LogSession::ReadCheck::Short: failure = ReadFailure::Short; break;
        case LogSession::ReadCheck::CrcMismatch: failure = ReadFailure::CrcMismatch; break;
        }
    } else {
        // Given up before its end: the device may still be sending the rest.
        m_abandoned = true;
    }

    if (failure == ReadFailure::None) {
        // Green once it is on disk.
        save(number, std::move(session), std::nullopt);
    } else if (failure == ReadFailure::Refused) {
        qWarning() << "Log of session" << number << "refused: its start status announces more than a logger holds";
        setState(number, RaceState::Failed);
        emit problem(tr("Race %1 announces more data than a logger can hold.").arg(QString::number(number)));
    } else {
        const QString reason = failureReason(failure, session);
        const bool kept = session.headerComplete();
        qWarning().noquote() << "Log of session" << number << "not read completely:" << reason
                             << (kept ? "- kept as incomplete" : "- nothing saved");
        setState(number, RaceState::Failed);
        const bool linkLost = failure == ReadFailure::LinkLost;
        const QString text = tr("Race %1 is not complete: %2.").arg(QString::number(number), reason);
        if (kept) {
            // Named after the race asked for: a lost first packet leaves another number in
            // the header, and a later packet lost a date or registration out of place.
            const bool headerWhole = session.headerArrivedWhole() && session.header().sessionNumber == number;
            session.setPartialRead({number, headerWhole});
            // What was kept is known once the save has run: a complete read of the same name stays.
            save(number, std::move(session), PartialNote{text, linkLost});
        } else {
            emit problem(text + QLatin1Char(' ') + tr("Nothing of it was saved.") + QLatin1Char(' ')
                         + tr("\"Read New Logs\" reads it again."));
        }
        if (failure == ReadFailure::Stalled || linkLost || failure == ReadFailure::Stopped
            || failure == ReadFailure::Closed) {
            // The device stopped sending, or the user asked to stop: no further races.
            cutQueue();
            if (linkLost && !kept)
                reconnectHint();
        }
    }
    readNext();
}

void LogDownloader::save(uint32_t number, LogSession session, const std::optional<PartialNote> &note)
{
    if (m_saveHandler) {
        m_saveHandler(number, session, note.has_value());
        ++m_pendingSaves;
        saveFinished(number, note, LogFileResult{true, QString(), QString()}, std::nullopt);
        return;
    }
    const QString dir = m_logsDir;
    const bool csv = m_csv;
    ++m_pendingSaves;
    LogSaves *saves = LogSaves::instance();
    saves->started();
    // The worker owns its copy of the race; the next download goes on meanwhile.
    const QFuture<SaveOutcome> future =
        QtConcurrent::run(savePool(), [session = std::move(session), number, dir, csv] {
            return saveRace(session, number, dir, csv);
        });
    auto *all = new QFutureWatcher<SaveOutcome>(saves);
    connect(all, &QFutureWatcher<SaveOutcome>::finished, saves, [saves, all, number] {
        const SaveOutcome outcome = all->result();
        all->deleteLater();
        QStringList failures;
        if (!outcome.file)
            failures << LogSaves::failureText(number, outcome.file, false);
        else if (outcome.csv && !*outcome.csv)
            failures << LogSaves::failureText(number, *outcome.csv, true);
        saves->ended(failures);
    });
    all->setFuture(future);
    auto *mine = new QFutureWatcher<SaveOutcome>(this);
    connect(mine, &QFutureWatcher<SaveOutcome>::finished, this, [this, mine, number, note] {
        const SaveOutcome outcome = mine->result();
        mine->deleteLater();
        saveFinished(number, note, outcome.file, outcome.csv);
    });
    mine->setFuture(future);
}

void LogDownloader::reconnectHint()
{
    emit problem(tr("Reading stopped. Try again once the device is connected."));
}

void LogDownloader::saveFinished(uint32_t number, const std::optional<PartialNote> &note, const LogFileResult &file,
                                 const std::optional<LogFileResult> &csv)
{
    --m_pendingSaves;
    if (note) {
        // Says what is on disk now of the race that did not complete.
        QString text = note->text + QLatin1Char(' ');
        if (!file)
            text += tr("\"Read New Logs\" reads it again.");
        else if (file.keptCompleteRead)
            text += tr("The complete read of it saved earlier is kept; what arrived this time was not saved.");
        else
            text += tr("What arrived is kept as an incomplete race (\"x\" file).") + QLatin1Char(' ')
                    + tr("\"Read New Logs\" reads it again.");
        emit problem(text);
    }
    if (!file) {
        setState(number, RaceState::Failed);
        // The race is still on the device; reading more into a folder that refuses
        // files would only repeat the failure.
        if (m_session) {
            // The race read meanwhile would go the same way; it stays on the device.
            m_stallTimer->stop();
            m_session.reset();
            m_abandoned = true;
            setState(m_requested, RaceState::Unqueued);
            emit readEnded();
        }
        cutQueue();
        const QString text = LogSaves::failureText(number, file, false);
        emit problem(text);
        emit saveFailed(text);
    } else {
        if (!note)
            setState(number, RaceState::Read);
        if (csv && !*csv)
            emit saveFailed(LogSaves::failureText(number, *csv, true));
    }
    if (note && note->reconnectHint)
        reconnectHint();
    maybeEndQueue();
}
