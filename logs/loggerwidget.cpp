#include "loggerwidget.h"
#include "ui_loggerwidget.h"

#include "logfile.h"

#include <QCheckBox>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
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

    m_downloader = new LogDownloader(this);
    connect(m_downloader, &LogDownloader::readLog, this, &LoggerWidget::readLog);
    connect(m_downloader, &LogDownloader::raceStateChanged, this, &LoggerWidget::showRaceState);
    connect(m_downloader, &LogDownloader::readStarted, this, [this](uint32_t, uint64_t fullSize) {
        ui->pbLoading->setMaximum(int(qMin<uint64_t>(fullSize, INT_MAX)));
        ui->pbLoading->setValue(0);
        ui->pbLoading->show();
        ui->lblReadSpeed->setText(tr("Log read speed: 0 kbit/s"));
        ui->lblReadSpeed->show();
    });
    connect(m_downloader, &LogDownloader::bytesArrived, this, [this](uint64_t received) {
        ui->pbLoading->setValue(int(qMin<uint64_t>(received, INT_MAX)));
    });
    connect(m_downloader, &LogDownloader::speedReported, this, [this](double kbit) {
        ui->lblReadSpeed->setText(tr("Log read speed: %1 kbit/s").arg(kbit));
    });
    connect(m_downloader, &LogDownloader::readEnded, this, [this] {
        ui->pbLoading->hide();
        ui->lblReadSpeed->hide();
    });
    connect(m_downloader, &LogDownloader::problem, this, &LoggerWidget::addReadProblem);
    connect(m_downloader, &LogDownloader::saveFailed, this, &LoggerWidget::showSaveFailure);
    connect(m_downloader, &LogDownloader::queueRunningChanged, this, &LoggerWidget::queueRunningChanged);
    connect(m_downloader, &LogDownloader::queueFinished, this, &LoggerWidget::queueEnded);

    connect(ui->pbReadLogCount, &QPushButton::clicked, this, &LoggerWidget::readLogNumber);
    connect(ui->pbReadAllLogs, &QPushButton::clicked, this, &LoggerWidget::readAllLogs);
    connect(ui->pbReadNewLogs, &QPushButton::clicked, this, &LoggerWidget::readNewLogs);
    connect(ui->pbReadSelected, &QPushButton::clicked, this, &LoggerWidget::readSelected);
    connect(ui->pbStop, &QPushButton::clicked, this, &LoggerWidget::stopPressed);
    connect(ui->pbClearLogs, &QPushButton::clicked, this, &LoggerWidget::clearLogs);
    connect(ui->pbSelectDirectory, &QPushButton::clicked, this, &LoggerWidget::selectLogDirectory);
    connect(ui->lwReadLogs, &QListWidget::itemSelectionChanged, this, &LoggerWidget::logSelected);
    connect(ui->lwReadLogs, &QListWidget::doubleClicked, this, &LoggerWidget::openLog);
    connect(ui->cbCSVExport, &QCheckBox::toggled, m_downloader, &LogDownloader::setCsvExport);

    qDebug() << "Size of s_LimiterLoggerDataSet = " << 8 << ", Size of s_CommonLogData = " << 8;

    QSettings settings = sharedSettings();
    ui->cbCSVExport->setChecked(settings.value(QStringLiteral("csv_export"), false).toBool());
    m_downloader->setCsvExport(ui->cbCSVExport->isChecked());
    logsDir = settings.value(QStringLiteral("logs_dir")).toString();
    if (logsDir.isEmpty())
        logsDir = defaultLogsDir();
    m_downloader->setLogsDirectory(logsDir);
    ui->leLogDir->setText(QDir::toNativeSeparators(logsDir));

    ui->pbLoading->hide();
    ui->pbStop->hide();
    fitDescription();
}

LoggerWidget::~LoggerWidget()
{
    // The tab closes mid-download: what arrived is kept as incomplete, like any read
    // that did not end. The downloader tells this page nothing more.
    m_downloader->disconnect(this);
    updateDownloaderNames();
    m_downloader->keepWhatArrived();
    QSettings settings = sharedSettings();
    settings.setValue(QStringLiteral("csv_export"), ui->cbCSVExport->isChecked());
    delete ui;
}

QString LoggerWidget::placeholderText() const
{
    return tr("Click \"Read what's on the device\"");
}

void LoggerWidget::updateDownloaderNames()
{
    m_downloader->setDeviceNames(deviceName, fileDeviceName);
}

void LoggerWidget::connectedToLimiter(const QString &name)
{
    deviceName = name;
    updateDownloaderNames();
    readLogDirectory(logsDir);
}

std::optional<uint32_t> LoggerWidget::entrySession(const QListWidgetItem *item)
{
    // Only an entry that stands for a session number can be read (the placeholder cannot,
    // and session 0 is the device's range request).
    bool ok = false;
    const uint32_t n = item->data(SessionRole).toUInt(&ok);
    if (!ok || n == 0)
        return std::nullopt;
    return n;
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
    // A list that arrives while a queue runs only shows it: the queue keeps its own.
    for (uint64_t n = last + 1; n-- > lowest;) {
        auto *item = new QListWidgetItem(QString::number(n), ui->lwDeviceLogs);
        item->setData(SessionRole, uint(n));
        const LogDownloader::RaceState state = m_downloader->stateOf(uint32_t(n));
        if (state != LogDownloader::RaceState::None)
            showState(item, state);
    }
}

void LoggerWidget::showState(QListWidgetItem *item, LogDownloader::RaceState state)
{
    using S = LogDownloader::RaceState;
    const std::optional<uint32_t> session = entrySession(item);
    QString text = session ? QString::number(*session) : item->text();
    switch (state) {
    case S::None:
        break;
    case S::Queued:
        item->setData(QueueFlagRole, 1);
        item->setBackground(QBrush(Qt::yellow));
        break;
    case S::Unqueued:
        item->setData(QueueFlagRole, 0);
        item->setBackground(QBrush(Qt::white));
        break;
    case S::Reading:
        item->setData(QueueFlagRole, 1);
        item->setBackground(QBrush(Qt::darkYellow));
        break;
    case S::Read:
        item->setData(QueueFlagRole, 0);
        item->setBackground(QBrush(Qt::green));
        break;
    case S::Failed:
        item->setData(QueueFlagRole, 0);
        item->setBackground(QBrush(Qt::red));
        break;
    case S::NotOnDevice:
        item->setData(QueueFlagRole, 0);
        item->setBackground(QBrush(Qt::lightGray));
        if (session)
            text = tr("%1 (not on the device)").arg(*session);
        break;
    }
    item->setText(text);
}

void LoggerWidget::showRaceState(uint32_t session, LogDownloader::RaceState state)
{
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        if (entrySession(item) == session)
            showState(item, state);
    }
}

void LoggerWidget::queueEntries(const std::function<bool(const QListWidgetItem *)> &queued)
{
    if (m_downloader->isQueueRunning())
        return;
    if (m_placeholder && queued(m_placeholder)) {
        // The device's races are not listed yet. The placeholder reads as race 0, and a
        // request for 0 asks the device for its races: they are listed, nothing is read.
        m_readProblems.clear();
        ui->lblReadResult->clear();
        emit readLogNumber();
        return;
    }
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        const std::optional<uint32_t> session = entrySession(item);
        if (!session)
            continue;
        LogDownloader::RaceState state = LogDownloader::RaceState::Queued;
        if (!queued(item))
            state = m_downloader->isNotOnDevice(*session) ? LogDownloader::RaceState::NotOnDevice
                                                          : LogDownloader::RaceState::Unqueued;
        showState(item, state);
    }
    startQueue();
}

void LoggerWidget::readAllLogs()
{
    queueEntries([](const QListWidgetItem *) { return true; });
}

void LoggerWidget::readNewLogs()
{
    // Races with a complete file; an incomplete one ("12 (not complete race)") is read again.
    QSet<uint32_t> local;
    for (int i = 0; i < ui->lwReadLogs->count(); ++i) {
        bool ok = false;
        const uint32_t n = ui->lwReadLogs->item(i)->text().toUInt(&ok, 10);
        if (ok)
            local.insert(n);
    }
    // A race the device did not start when asked is not asked again while it stays connected.
    // The placeholder is no race read before either.
    queueEntries([this, &local](const QListWidgetItem *item) {
        if (item == m_placeholder)
            return true;
        const std::optional<uint32_t> session = entrySession(item);
        return session && !local.contains(*session) && !m_downloader->isNotOnDevice(*session);
    });
}

void LoggerWidget::readSelected()
{
    queueEntries([](const QListWidgetItem *item) { return item->isSelected(); });
}

void LoggerWidget::readNextLogInQueue()
{
    startQueue();
}

void LoggerWidget::startQueue()
{
    if (m_downloader->isQueueRunning())
        return;
    QList<uint32_t> sessions;
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        const QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        if (item->data(QueueFlagRole).toInt() == 1) {
            if (const std::optional<uint32_t> session = entrySession(item))
                sessions << *session;
        }
    }
    m_readProblems.clear();
    ui->lblReadResult->clear();
    updateDownloaderNames();
    m_downloader->setLogsDirectory(logsDir);
    m_downloader->startQueue(sessions);
}

void LoggerWidget::queueRunningChanged(bool running)
{
    setQueueControls(running);
}

void LoggerWidget::queueEnded(const LogDownloader::QueueSummary &summary)
{
    if (summary.allRead()) {
        auto *box = new QMessageBox(QMessageBox::NoIcon, QString(), QStringLiteral("Finish reading logs"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // A box left open must not keep the program from ending with its window.
        box->setAttribute(Qt::WA_QuitOnClose, false);
        box->setModal(false);
        box->show();
    } else if (summary.notOnDevice == 0) {
        addReadProblem(tr("Reading ended: %1 of %2 races read, %3 failed, %4 not read.")
                           .arg(summary.read)
                           .arg(summary.read + summary.failed + summary.notRead)
                           .arg(summary.failed)
                           .arg(summary.notRead));
    } else {
        // Counted apart: a race that is not there was neither read nor failed.
        addReadProblem(tr("Reading ended: %1 of %2 races read, %3 failed, %4 not read, %5 not on the device.")
                           .arg(summary.read)
                           .arg(summary.read + summary.failed + summary.notRead)
                           .arg(summary.failed)
                           .arg(summary.notRead)
                           .arg(summary.notOnDevice));
    }
    readLogDirectory(logsDir);
    emit queueFinished();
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
    if (!m_downloader->isQueueRunning())
        return;
    const bool first = !m_downloader->isStoppingAfterCurrent();
    m_downloader->stop();
    if (first && m_downloader->isQueueRunning()) {
        ui->pbStop->setText(tr("Stop now"));
        ui->pbStop->setToolTip(tr("Stop at once; what arrived of this race is kept as incomplete"));
    }
}

void LoggerWidget::readLogs(uint32_t session)
{
    updateDownloaderNames();
    m_downloader->setLogsDirectory(logsDir);
    m_downloader->readSession(session);
}

void LoggerWidget::logDataReceived(const QByteArray &data)
{
    m_downloader->logDataReceived(data);
}

void LoggerWidget::logStatus(const s_LogReadStatus &status)
{
    m_downloader->logStatus(status);
}

void LoggerWidget::connectionLost()
{
    m_downloader->connectionLost();
}

void LoggerWidget::logRequestNotSent()
{
    addReadProblem(tr("The device could not be asked: it is not connected."));
    // A race asked for and never sent would otherwise wait out the stall time and pass
    // for one that is not on the device.
    if (m_downloader->isReading())
        m_downloader->connectionLost();
}

void LoggerWidget::addReadProblem(const QString &text)
{
    m_readProblems << text;
    ui->lblReadResult->setText(m_readProblems.join(QLatin1Char('\n')));
}

void LoggerWidget::showSaveFailure(const QString &text)
{
    qWarning().noquote() << text;
    if (LogSaves::instance()->failuresShownAtExit())
        return;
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
        fitDescription();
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
    fitDescription();
}

void LoggerWidget::fitDescription()
{
    // The pane keeps the width its texts need; the list of saved logs gives up the rest, and
    // a page narrower than that scrolls (the tab's scroll area) instead of cutting the texts.
    ui->wLogHeader->setMinimumWidth(std::max(200, ui->wLogHeader->widthForContents()));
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
    m_downloader->setLogsDirectory(logsDir);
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
        if (m_downloader->isQueueRunning() && m_downloader->isStoppingAfterCurrent())
            ui->pbStop->setText(tr("Stop now"));
        // The pane's labels take their new texts in its own handler, which may run after this one.
        QMetaObject::invokeMethod(this, &LoggerWidget::fitDescription, Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}
