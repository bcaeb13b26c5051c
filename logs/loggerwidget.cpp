#include "loggerwidget.h"
#include "ui_loggerwidget.h"

#include "logfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>
#include <QUrl>

#include <climits>
#include <exception>

namespace {

QSettings sharedSettings()
{
    // The scope the log viewer opens too.
    return QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"));
}

QString defaultLogsDir()
{
    return QStringLiteral("%1/VyrLogger/logs")
        .arg(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

// The session an entry stands for: only an entry whose whole text is a session number
// can be read (the placeholder cannot, and session 0 is the device's range request).
std::optional<uint32_t> entrySession(const QListWidgetItem *item)
{
    bool ok = false;
    const uint32_t n = item->text().toUInt(&ok, 10);
    if (!ok || n == 0)
        return std::nullopt;
    return n;
}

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

} // namespace

NumericSortWidgetItem::~NumericSortWidgetItem() = default;

bool NumericSortWidgetItem::operator<(const QListWidgetItem &other) const
{
    bool thisOk = false;
    bool otherOk = false;
    const double a = text().split(QLatin1Char(' ')).first().toDouble(&thisOk);
    const double b = other.text().split(QLatin1Char(' ')).first().toDouble(&otherOk);
    if (thisOk && otherOk)
        return a < b;
    return QListWidgetItem::operator<(other);
}

LoggerWidget::LoggerWidget(QWidget *parent) : QWidget(parent), ui(new Ui::LoggerWidget)
{
    ui->setupUi(this);
    // Kept out of the form: the generated retranslation would rewrite whatever entry
    // sits first once the session list has replaced it.
    m_placeholder = new QListWidgetItem(placeholderText(), ui->lwDeviceLogs);

    connect(ui->pbReadLogCount, &QPushButton::clicked, this, &LoggerWidget::readLogNumber);
    connect(ui->pbReadAllLogs, &QPushButton::clicked, this, &LoggerWidget::readAllLogs);
    connect(ui->pbReadNewLogs, &QPushButton::clicked, this, &LoggerWidget::readNewLogs);
    connect(ui->pbReadSelected, &QPushButton::clicked, this, &LoggerWidget::readSelected);
    connect(ui->pbStop, &QPushButton::clicked, this, &LoggerWidget::stopPressed);
    connect(ui->pbClearLogs, &QPushButton::clicked, this, &LoggerWidget::clearLogs);
    connect(ui->pbSelectDirectory, &QPushButton::clicked, this, &LoggerWidget::selectLogDirectory);
    connect(ui->lwReadLogs, &QListWidget::itemSelectionChanged, this, &LoggerWidget::logSelected);
    connect(ui->lwReadLogs, &QListWidget::doubleClicked, this, &LoggerWidget::openLog);

    m_stallTimer = new QTimer(this);
    m_stallTimer->setSingleShot(true);
    m_stallTimer->setInterval(StallTimeoutMs);
    connect(m_stallTimer, &QTimer::timeout, this, [this] {
        if (m_session)
            finishRead(std::nullopt, ReadFailure::Stalled);
    });

    qDebug() << "Size of s_LimiterLoggerDataSet = " << 8 << ", Size of s_CommonLogData = " << 8;

    QSettings settings = sharedSettings();
    ui->cbCSVExport->setChecked(settings.value(QStringLiteral("csv_export"), false).toBool());
    logsDir = settings.value(QStringLiteral("logs_dir")).toString();
    if (logsDir.isEmpty())
        logsDir = defaultLogsDir();
    ui->leLogDir->setText(QDir::toNativeSeparators(logsDir));

    ui->pbLoading->hide();
    ui->pbStop->hide();
}

LoggerWidget::~LoggerWidget()
{
    if (m_session && m_session->headerComplete()) {
        // The tab closes mid-download: what arrived is kept as incomplete, like any read
        // that did not end.
        qWarning() << "Log of session" << m_sessionRequested << "not read completely: the page was closed";
        LogSession session = std::move(*m_session);
        session.setFileDeviceName(fileDeviceName);
        session.setDeviceName(deviceName);
        session.setPartialRead(true);
        (void)QtConcurrent::run(savePool(), [session = std::move(session), dir = logsDir] {
            (void)saveToFile(session, dir);
        });
    }
    QSettings settings = sharedSettings();
    settings.setValue(QStringLiteral("csv_export"), ui->cbCSVExport->isChecked());
    delete ui;
}

QString LoggerWidget::placeholderText() const
{
    return tr("Click \"Read what's on the device\"");
}

void LoggerWidget::connectedToLimiter(const QString &name)
{
    deviceName = name;
    readLogDirectory(logsDir);
}

void LoggerWidget::logSessionNumberReceived(const s_LogSessionNum &sessionNumber)
{
    qDebug() << "session number: " << sessionNumber.last << sessionNumber.first;
    m_placeholder = nullptr;
    ui->lwDeviceLogs->clear();
    if (sessionNumber.last < sessionNumber.first)
        return;
    // Walked in 64 bits, so a range that reaches 0 or 0xFFFFFFFF cannot wrap, and cut to
    // the newest sessions: one notification may claim four billion of them.
    const uint64_t last = sessionNumber.last;
    uint64_t lowest = sessionNumber.first;
    const uint64_t count = last - lowest + 1;
    if (count > MaxListedSessions) {
        lowest = last - (MaxListedSessions - 1);
        qWarning() << "The device reports" << count << "stored sessions; only the newest"
                   << MaxListedSessions << "are listed";
    }
    QStringList entries;
    entries.reserve(qsizetype(last - lowest + 1));
    for (uint64_t n = last + 1; n-- > lowest;)
        entries << QString::number(n);
    ui->lwDeviceLogs->addItems(entries);
}

void LoggerWidget::mark(QListWidgetItem *item, QueueMark state)
{
    switch (state) {
    case QueueMark::Queued:
        item->setData(QueueFlagRole, 1);
        item->setBackground(QBrush(Qt::yellow));
        break;
    case QueueMark::Unqueued:
        item->setData(QueueFlagRole, 0);
        item->setBackground(QBrush(Qt::white));
        break;
    case QueueMark::Reading:
        item->setBackground(QBrush(Qt::darkYellow));
        break;
    case QueueMark::Read:
        item->setData(QueueFlagRole, 0);
        item->setBackground(QBrush(Qt::green));
        break;
    case QueueMark::Failed:
        item->setData(QueueFlagRole, 0);
        item->setBackground(QBrush(Qt::red));
        break;
    }
}

bool LoggerWidget::isQueued(const QListWidgetItem *item)
{
    return item->data(QueueFlagRole).toInt() == 1;
}

void LoggerWidget::markSession(uint32_t session, QueueMark state)
{
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        if (entrySession(item) == session)
            mark(item, state);
    }
}

void LoggerWidget::readAllLogs()
{
    if (m_queueRunning)
        return;
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        if (entrySession(item))
            mark(item, QueueMark::Queued);
    }
    startQueue();
}

void LoggerWidget::readNewLogs()
{
    if (m_queueRunning)
        return;
    QSet<QString> local;
    for (int i = 0; i < ui->lwReadLogs->count(); ++i)
        local.insert(ui->lwReadLogs->item(i)->text());
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        if (!entrySession(item))
            continue;
        mark(item, local.contains(item->text()) ? QueueMark::Unqueued : QueueMark::Queued);
    }
    startQueue();
}

void LoggerWidget::readSelected()
{
    if (m_queueRunning)
        return;
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        if (!entrySession(item))
            continue;
        mark(item, item->isSelected() ? QueueMark::Queued : QueueMark::Unqueued);
    }
    startQueue();
}

void LoggerWidget::startQueue()
{
    m_queueRunning = true;
    m_stopAfterCurrent = false;
    m_queueInterrupted = false;
    m_readProblems.clear();
    ui->lblReadResult->clear();
    setQueueControls(true);
    readNextLogInQueue();
}

void LoggerWidget::setQueueControls(bool running)
{
    // Another queue operation, or a fresh list, would take the entries from under the
    // running queue.
    for (QPushButton *button : {ui->pbReadLogCount, ui->pbReadAllLogs, ui->pbReadNewLogs, ui->pbReadSelected})
        button->setEnabled(!running);
    ui->pbStop->setText(tr("Stop"));
    ui->pbStop->setToolTip(tr("Stop after the race being read"));
    ui->pbStop->setVisible(running);
}

void LoggerWidget::stopPressed()
{
    if (!m_queueRunning)
        return;
    if (!m_stopAfterCurrent) {
        m_stopAfterCurrent = true;
        m_queueInterrupted = true;
        stopQueue();
        ui->pbStop->setText(tr("Stop now"));
        ui->pbStop->setToolTip(tr("Stop at once; what arrived of this race is kept as incomplete"));
        qDebug() << "Log queue stops after the current race";
        maybeEndQueue();
        return;
    }
    if (m_session)
        finishRead(std::nullopt, ReadFailure::Stopped);
}

void LoggerWidget::readLogs(uint32_t session)
{
    if (session == 0) {
        // A request for session 0 asks the device for its session range.
        qWarning() << "Session 0 cannot be read; nothing requested";
        return;
    }
    m_session.emplace();
    m_sessionRequested = session;
    m_started = false;
    m_abandoned = false;
    m_stallTimer->start();
    emit readLog(session);
}

void LoggerWidget::readNextLogInQueue()
{
    if (!m_stopAfterCurrent) {
        for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
            QListWidgetItem *item = ui->lwDeviceLogs->item(i);
            if (!isQueued(item))
                continue;
            const std::optional<uint32_t> session = entrySession(item);
            if (!session) {
                mark(item, QueueMark::Unqueued);
                continue;
            }
            mark(item, QueueMark::Reading);
            readLogs(*session);
            return;
        }
    }
    maybeEndQueue();
}

void LoggerWidget::maybeEndQueue()
{
    // The queue ends once nothing is read and every race it read is saved.
    if (m_session || m_pendingSaves > 0)
        return;
    if (m_queueInterrupted) {
        stopQueue();
    } else {
        for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
            if (isQueued(ui->lwDeviceLogs->item(i)))
                return;
        }
    }
    const bool wasRunning = m_queueRunning;
    m_queueRunning = false;
    m_stopAfterCurrent = false;
    setQueueControls(false);
    if (wasRunning && !m_queueInterrupted) {
        auto *box = new QMessageBox(QMessageBox::NoIcon, QString(), QStringLiteral("Finish reading logs"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    }
    readLogDirectory(logsDir);
    if (wasRunning)
        emit queueFinished();
}

void LoggerWidget::logDataReceived(const QByteArray &data)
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
        qDebug() << "Log data before the start status of session" << m_sessionRequested << "dropped";
        return;
    }
    ui->pbLoading->setValue(ui->pbLoading->value() + int(data.size()));
    m_session->addData(data);
}

void LoggerWidget::logStatus(const s_LogReadStatus &status)
{
    if (status.status < 1 || status.status > 3)
        return;
    if (m_session)
        m_stallTimer->start();
    if (status.status == 2) {
        ui->lblReadSpeed->setText(
            tr("Log read speed: %1 kbit/s").arg(double(float(status.speed) * (1.0f / 1024.0f))));
        return;
    }
    // A start or end status must belong to the race the page asked for last; one of an
    // earlier, abandoned read would otherwise name and save the wrong data. An end status
    // counts only after this read's own start status.
    if (!m_session || status.sessionNumber != m_sessionRequested || (status.status == 3 && !m_started)) {
        if (!m_abandoned)
            qWarning() << "Unexpected log read status" << status.status << "for session"
                       << status.sessionNumber;
        return;
    }

    if (status.status == 1) {
        // Bytes before the start status belong to another stream.
        if (m_session->bytesReceived() > 0)
            m_session.emplace();
        m_started = true;
        ui->pbLoading->setMaximum(int(qMin<uint32_t>(status.fullSize, INT_MAX)));
        ui->pbLoading->setValue(0);
        ui->pbLoading->show();
        ui->lblReadSpeed->setText(tr("Log read speed: 0 kbit/s"));
        ui->lblReadSpeed->show();
        m_session->setFullSessionSize(status.fullSize);
        qDebug() << "fullSessionSize = " << status.fullSize;
        return;
    }
    finishRead(status.crc32, ReadFailure::None);
}

void LoggerWidget::connectionLost()
{
    if (m_session) {
        finishRead(std::nullopt, ReadFailure::LinkLost);
    } else if (m_queueRunning) {
        m_queueInterrupted = true;
        stopQueue();
        maybeEndQueue();
    }
}

QString LoggerWidget::failureReason(ReadFailure failure, const LogSession &session) const
{
    switch (failure) {
    case ReadFailure::None:
        break;
    case ReadFailure::NoHeader:
        return tr("the log header did not arrive whole");
    case ReadFailure::Short:
        return tr("only %1 of %2 bytes arrived")
            .arg(QString::number(session.bytesReceived()), QString::number(session.fullSessionSize()));
    case ReadFailure::CrcMismatch:
        return tr("the data does not match the device's checksum");
    case ReadFailure::Stalled:
        return tr("the device sent nothing for %1 seconds").arg(StallTimeoutMs / 1000);
    case ReadFailure::LinkLost:
        return tr("the connection to the device was lost");
    case ReadFailure::Stopped:
        return tr("reading was stopped");
    }
    return QString();
}

void LoggerWidget::finishRead(std::optional<uint32_t> deviceCrc, ReadFailure failure)
{
    m_stallTimer->stop();
    LogSession session = std::move(*m_session);
    m_session.reset();
    const uint32_t number = m_sessionRequested;
    session.setFileDeviceName(fileDeviceName);
    session.setDeviceName(deviceName);

    ui->pbLoading->hide();
    ui->lblReadSpeed->hide();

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
        // Taken out of the queue now; painted green once it is on disk.
        for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
            QListWidgetItem *item = ui->lwDeviceLogs->item(i);
            if (entrySession(item) == number)
                item->setData(QueueFlagRole, 0);
        }
        saveInBackground(number, std::move(session), false);
    } else {
        const QString reason = failureReason(failure, session);
        const bool kept = session.headerComplete();
        qWarning().noquote() << "Log of session" << number << "not read completely:" << reason
                             << (kept ? "- kept as incomplete" : "- nothing saved");
        markSession(number, QueueMark::Failed);
        QString text = tr("Race %1 is not complete: %2.").arg(QString::number(number), reason);
        text += QLatin1Char(' ');
        text += kept ? tr("What arrived is kept as an incomplete race (\"x\" file).")
                     : tr("Nothing of it was saved.");
        text += QLatin1Char(' ');
        text += tr("\"Read New Logs\" reads it again.");
        addReadProblem(text);
        if (kept) {
            session.setPartialRead(true);
            saveInBackground(number, std::move(session), true);
        }
        if (failure == ReadFailure::Stalled || failure == ReadFailure::LinkLost
            || failure == ReadFailure::Stopped) {
            // The device is not answering, or the user asked to stop: no further races.
            m_queueInterrupted = true;
            stopQueue();
            if (failure != ReadFailure::Stopped)
                addReadProblem(tr("Reading stopped. Try again once the device is connected."));
        }
    }
    readNextLogInQueue();
}

void LoggerWidget::saveInBackground(uint32_t number, LogSession session, bool partial)
{
    const QString dir = logsDir;
    const bool csv = ui->cbCSVExport->isChecked();
    ++m_pendingSaves;
    auto *watcher = new QFutureWatcher<SaveOutcome>(this);
    connect(watcher, &QFutureWatcher<SaveOutcome>::finished, this, [this, watcher, number, partial] {
        const SaveOutcome outcome = watcher->result();
        watcher->deleteLater();
        saveFinished(number, partial, outcome);
    });
    // The worker owns its copy of the race; the next download goes on meanwhile.
    watcher->setFuture(QtConcurrent::run(savePool(), [session = std::move(session), dir, csv] {
        SaveOutcome outcome;
        outcome.file = saveToFile(session, dir);
        if (outcome.file && csv)
            outcome.csv = exportCsv(session, dir);
        return outcome;
    }));
}

void LoggerWidget::saveFinished(uint32_t session, bool partial, const SaveOutcome &outcome)
{
    --m_pendingSaves;
    if (!outcome.file) {
        markSession(session, QueueMark::Failed);
        // The race is still on the device; reading more into a folder that refuses
        // files would only repeat the failure.
        m_queueInterrupted = true;
        if (m_session) {
            // The race read meanwhile would go the same way; it stays on the device.
            m_stallTimer->stop();
            m_session.reset();
            m_abandoned = true;
            markSession(m_sessionRequested, QueueMark::Unqueued);
            ui->pbLoading->hide();
            ui->lblReadSpeed->hide();
        }
        stopQueue();
        const QString text = tr("The log of session %1 could not be saved to %2:\n%3")
                                 .arg(QString::number(session),
                                      QDir::toNativeSeparators(outcome.file.filePath), outcome.file.errorString);
        addReadProblem(text);
        showSaveFailure(text);
    } else {
        if (!partial)
            markSession(session, QueueMark::Read);
        if (outcome.csv && !*outcome.csv)
            showSaveFailure(tr("The CSV export of session %1 could not be written to %2:\n%3")
                                .arg(QString::number(session),
                                     QDir::toNativeSeparators(outcome.csv->filePath), outcome.csv->errorString));
    }
    maybeEndQueue();
}

void LoggerWidget::stopQueue()
{
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        if (isQueued(item) && !(m_session && entrySession(item) == m_sessionRequested))
            mark(item, QueueMark::Unqueued);
    }
}

void LoggerWidget::addReadProblem(const QString &text)
{
    m_readProblems << text;
    ui->lblReadResult->setText(m_readProblems.join(QLatin1Char('\n')));
}

void LoggerWidget::showSaveFailure(const QString &text)
{
    qWarning().noquote() << text;
    // Not modal: the device keeps sending while it is open.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Log not saved"), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("logSaveFailure"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void LoggerWidget::readLogDirectory(const QString &directory)
{
    ui->lwReadLogs->clear();
    const QDir dir(directory);
    if (!dir.exists())
        return;

    // Files are named after the sanitised device name followed by "_(": a plain prefix
    // would take the logs of "Boat71" for those of "Boat7".
    const QString prefix = deviceName.isEmpty()
                               ? QString()
                               : logFileDeviceName(deviceName) + QStringLiteral("_(");
    const QStringList files =
        dir.entryList({QStringLiteral("*.vyrlog")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (!file.startsWith(prefix))
            continue;
        const QString last = file.mid(file.lastIndexOf(QLatin1Char('_')) + 1);
        const QString number = last.left(last.indexOf(QLatin1Char('.')));
        bool ok = false;
        QString text;
        const uint32_t n = number.toUInt(&ok, 10);
        if (ok) {
            text = QString::number(n);
        } else {
            const uint32_t m = number.left(number.indexOf(QLatin1Char('x'))).toUInt(&ok, 10);
            if (!ok)
                continue;
            text = QString::number(m) + QStringLiteral(" (not complete race)");
        }
        auto *item = new NumericSortWidgetItem(text, ui->lwReadLogs);
        item->setData(FileNameRole, file);
    }
    ui->lwReadLogs->sortItems(Qt::DescendingOrder);
}

void LoggerWidget::logSelected()
{
    const QList<QListWidgetItem *> selected = ui->lwReadLogs->selectedItems();
    if (selected.isEmpty()) {
        ui->wLogHeader->clear();
        return;
    }
    const QString path = logsDir + QLatin1Char('/') + selected.first()->data(FileNameRole).toString();
    try {
        ui->wLogHeader->setLogHeader(loadMetadata(path).header());
    } catch (const std::exception &e) {
        qDebug() << "Cannot describe" << path << e.what();
        ui->wLogHeader->showReadError();
    } catch (...) {
        ui->wLogHeader->showReadError();
    }
}

void LoggerWidget::openLog()
{
    const QList<QListWidgetItem *> selected = ui->lwReadLogs->selectedItems();
    if (selected.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(
        logsDir + QLatin1Char('/') + selected.first()->data(FileNameRole).toString()));
}

void LoggerWidget::selectLogDirectory()
{
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Select logs directory"), logsDir,
                                                          QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return;
    logsDir = dir;
    ui->leLogDir->setText(QDir::toNativeSeparators(logsDir));
    QSettings settings = sharedSettings();
    settings.setValue(QStringLiteral("logs_dir"), logsDir);
    readLogDirectory(logsDir);
}

void LoggerWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The folder field has no text in the form, so it keeps the folder shown.
        ui->retranslateUi(this);
        if (m_placeholder)
            m_placeholder->setText(placeholderText());
        if (m_queueRunning && m_stopAfterCurrent)
            ui->pbStop->setText(tr("Stop now"));
    }
    QWidget::changeEvent(event);
}
