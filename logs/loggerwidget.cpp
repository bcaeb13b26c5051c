#include "loggerwidget.h"
#include "ui_loggerwidget.h"

#include "logfile.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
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

uint32_t entrySession(const QListWidgetItem *item)
{
    bool ok = false;
    const uint32_t n = item->text().toUInt(&ok, 10);
    return ok ? n : 0;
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
    connect(ui->pbClearLogs, &QPushButton::clicked, this, &LoggerWidget::clearLogs);
    connect(ui->pbSelectDirectory, &QPushButton::clicked, this, &LoggerWidget::selectLogDirectory);
    connect(ui->lwReadLogs, &QListWidget::itemSelectionChanged, this, &LoggerWidget::logSelected);
    connect(ui->lwReadLogs, &QListWidget::doubleClicked, this, &LoggerWidget::openLog);

    qDebug() << "Size of s_LimiterLoggerDataSet = " << 8 << ", Size of s_CommonLogData = " << 8;

    QSettings settings = sharedSettings();
    ui->cbCSVExport->setChecked(settings.value(QStringLiteral("csv_export"), false).toBool());
    logsDir = settings.value(QStringLiteral("logs_dir")).toString();
    if (logsDir.isEmpty())
        logsDir = defaultLogsDir();
    ui->leLogDir->setText(QDir::toNativeSeparators(logsDir));

    ui->pbLoading->hide();
}

LoggerWidget::~LoggerWidget()
{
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
    // Counted down with the loop condition before the decrement: a first of 0 ends the
    // list without wrapping around.
    for (uint32_t n = sessionNumber.last;; --n) {
        ui->lwDeviceLogs->addItem(QString::number(n));
        if (n == sessionNumber.first)
            break;
    }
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

void LoggerWidget::readAllLogs()
{
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i)
        mark(ui->lwDeviceLogs->item(i), QueueMark::Queued);
    readNextLogInQueue();
}

void LoggerWidget::readNewLogs()
{
    QSet<QString> local;
    for (int i = 0; i < ui->lwReadLogs->count(); ++i)
        local.insert(ui->lwReadLogs->item(i)->text());
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        mark(item, local.contains(item->text()) ? QueueMark::Unqueued : QueueMark::Queued);
    }
    readNextLogInQueue();
}

void LoggerWidget::readSelected()
{
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        mark(item, item->isSelected() ? QueueMark::Queued : QueueMark::Unqueued);
    }
    readNextLogInQueue();
}

void LoggerWidget::readLogs(uint32_t session)
{
    m_session.emplace();
    m_sessionRequested = session;
    emit readLog(session);
}

void LoggerWidget::readNextLogInQueue()
{
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        if (!isQueued(item))
            continue;
        mark(item, QueueMark::Reading);
        readLogs(entrySession(item));
        return;
    }

    auto *box = new QMessageBox(QMessageBox::NoIcon, QString(), QStringLiteral("Finish reading logs"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    readLogDirectory(logsDir);
}

void LoggerWidget::logDataReceived(const QByteArray &data)
{
    if (!m_session) {
        qWarning().noquote() << "Unexpected log record" << QString::fromLatin1(data.toHex(':'));
        return;
    }
    ui->pbLoading->setValue(ui->pbLoading->value() + int(data.size()));
    m_session->addData(data);
}

void LoggerWidget::logStatus(const s_LogReadStatus &status)
{
    if (status.status < 1 || status.status > 3)
        return;
    if (status.status == 2) {
        ui->lblReadSpeed->setText(
            tr("Log read speed: %1 kbit/s").arg(double(float(status.speed) * (1.0f / 1024.0f))));
        return;
    }
    // A start or end status must belong to the race the page asked for last; one of an
    // earlier, abandoned read would otherwise name and save the wrong data.
    if (!m_session || status.sessionNumber != m_sessionRequested) {
        qWarning() << "Unexpected log read status" << status.status << "for session"
                   << status.sessionNumber;
        return;
    }

    if (status.status == 1) {
        // Bytes before the start status belong to another stream.
        if (m_session->bytesReceived() > 0)
            m_session.emplace();
        ui->pbLoading->setMaximum(int(qMin<uint32_t>(status.fullSize, INT_MAX)));
        ui->pbLoading->setValue(0);
        ui->pbLoading->show();
        ui->lblReadSpeed->setText(tr("Log read speed: 0 kbit/s"));
        ui->lblReadSpeed->show();
        m_session->setFullSessionSize(status.fullSize);
        qDebug() << "fullSessionSize = " << status.fullSize;
        return;
    }
    finishSession(status);
}

void LoggerWidget::finishSession(const s_LogReadStatus &status)
{
    LogSession session = std::move(*m_session);
    m_session.reset();
    session.setFileDeviceName(fileDeviceName);
    session.setDeviceName(deviceName);

    ui->pbLoading->hide();
    ui->lblReadSpeed->hide();

    qDebug().noquote() << "final m_crc32 = " << QString::number(session.crc32(), 16);
    qDebug().noquote() << "received final m_crc32 = " << QString::number(status.crc32, 16);
    if (session.crc32() == status.crc32)
        qDebug() << "Session CRC true!!!";
    else
        qDebug() << "Session CRC fail!!!";

    const LogFileResult saved = saveToFile(session, logsDir);
    if (!saved) {
        for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
            QListWidgetItem *item = ui->lwDeviceLogs->item(i);
            if (entrySession(item) == status.sessionNumber)
                mark(item, QueueMark::Failed);
        }
        // The race is still on the device; reading more into a folder that refuses
        // files would only repeat the failure.
        stopQueue();
        showSaveFailure(tr("The log of session %1 could not be saved to %2:\n%3")
                            .arg(QString::number(status.sessionNumber),
                                 QDir::toNativeSeparators(saved.filePath), saved.errorString));
        readLogDirectory(logsDir);
        return;
    }
    if (ui->cbCSVExport->isChecked()) {
        const LogFileResult csv = exportCsv(session, logsDir);
        if (!csv)
            showSaveFailure(tr("The CSV export of session %1 could not be written to %2:\n%3")
                                .arg(QString::number(status.sessionNumber),
                                     QDir::toNativeSeparators(csv.filePath), csv.errorString));
    }

    bool matched = false;
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        if (entrySession(item) == status.sessionNumber) {
            mark(item, QueueMark::Read);
            matched = true;
        }
    }
    if (matched)
        readNextLogInQueue();
}

void LoggerWidget::stopQueue()
{
    for (int i = 0; i < ui->lwDeviceLogs->count(); ++i) {
        QListWidgetItem *item = ui->lwDeviceLogs->item(i);
        if (isQueued(item))
            mark(item, QueueMark::Unqueued);
    }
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
        for (QLineEdit *edit : ui->wLogHeader->findChildren<QLineEdit *>())
            edit->clear();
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
    }
    QWidget::changeEvent(event);
}
