#pragma once

#include "logdownloader.h"
#include "logfile.h"
#include "logsession.h"
#include "device/limiterrecords.h"

#include <QListWidgetItem>
#include <QStringList>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

namespace Ui {
class LoggerWidget;
}

// Sorts by the number the text begins with ("12 (not complete race)" reads as 12), so
// session 12 comes before session 7 in descending order; texts without a leading
// number compare as text.
class NumericSortWidgetItem : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;
    ~NumericSortWidgetItem() override;

    bool operator<(const QListWidgetItem &other) const override;
};

// The log page of a device tab: lists the races stored on the device, downloads the
// chosen ones one after the other and saves each as a packed log file (and CSV on
// request); lists the device's logs already in the logs folder and describes them.
// It never touches BLE: the tab connects its signals to the device's log requests and
// the device's log notifications to its slots.
class LoggerWidget : public QWidget
{
    Q_OBJECT

public:
    // Queue state of a device-list entry.
    static constexpr int QueueFlagRole = Qt::UserRole;
    // File name (without folder) of a local-list entry.
    static constexpr int FileNameRole = Qt::UserRole + 1;
    // Session number of a device-list entry (its text may carry a note).
    static constexpr int SessionRole = Qt::UserRole + 2;
    // A read that receives nothing for this long has stalled.
    static constexpr int StallTimeoutMs = LogDownloader::DefaultStallTimeoutMs;
    // The newest sessions listed at most; a device may report any 32-bit range.
    static constexpr uint32_t MaxListedSessions = 10000;

    explicit LoggerWidget(QWidget *parent = nullptr);
    ~LoggerWidget() override;

    QString logsDirectory() const { return logsDir; }
    // True from a queue operation until its last race is read and saved.
    bool isQueueRunning() const { return m_downloader->isQueueRunning(); }
    LogDownloader *downloader() const { return m_downloader; }

    // The device part of saved file names; the tab assigns the device's BLE name.
    QString fileDeviceName;

signals:
    void readLogNumber();
    void readLog(uint32_t session);
    void clearLogs();
    // A queue ended and everything it read is saved (or failed to be).
    void queueFinished();

public slots:
    void connectedToLimiter(const QString &name);
    void logDataReceived(const QByteArray &data);
    void logSessionNumberReceived(const s_LogSessionNum &sessionNumber);
    void logStatus(const s_LogReadStatus &status);
    void selectLogDirectory();
    void readAllLogs();
    void readNewLogs();
    void readSelected();
    void readLogs(uint32_t session);
    void readLogDirectory(const QString &directory);
    // Reads the entries marked as queued, from the top.
    void readNextLogInQueue();
    void logSelected();
    void openLog();
    // The link to the device went down (it may come back by itself).
    void connectionLost();
    // A request of this page could not be sent: the device is not connected.
    void logRequestNotSent();

protected:
    void changeEvent(QEvent *event) override;

private:
    static std::optional<uint32_t> entrySession(const QListWidgetItem *item);
    void showState(QListWidgetItem *item, LogDownloader::RaceState state);
    void showRaceState(uint32_t session, LogDownloader::RaceState state);
    void queueEntries(const std::function<bool(const QListWidgetItem *)> &queued);
    void startQueue();
    void queueRunningChanged(bool running);
    void queueEnded(const LogDownloader::QueueSummary &summary);
    void stopPressed();
    void setQueueControls(bool running);
    void addReadProblem(const QString &text);
    void showSaveFailure(const QString &text);
    void updateDownloaderNames();
    QString placeholderText() const;
    void fitDescription();

    Ui::LoggerWidget *ui;
    LogDownloader *m_downloader = nullptr;
    QString deviceName;
    QString logsDir;
    QStringList m_readProblems;
    QListWidgetItem *m_placeholder = nullptr;
};
