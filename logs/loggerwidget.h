#pragma once

#include "limiterrecords.h"
#include "logfile.h"
#include "logsession.h"

#include <QListWidgetItem>
#include <QStringList>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace Ui {
class LoggerWidget;
}

class QTimer;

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
    // A read that receives nothing for this long has stalled.
    static constexpr int StallTimeoutMs = 10000;
    // The newest sessions listed at most; a device may report any 32-bit range.
    static constexpr uint32_t MaxListedSessions = 10000;

    explicit LoggerWidget(QWidget *parent = nullptr);
    ~LoggerWidget() override;

    QString logsDirectory() const { return logsDir; }
    // True from a queue operation until its last race is read and saved.
    bool isQueueRunning() const { return m_queueRunning; }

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
    void readNextLogInQueue();
    void logSelected();
    void openLog();
    // The link to the device went down (it may come back by itself).
    void connectionLost();

protected:
    void changeEvent(QEvent *event) override;

private:
    enum class QueueMark { Queued, Unqueued, Reading, Read, Failed };
    enum class ReadFailure { None, NoHeader, Short, CrcMismatch, Stalled, LinkLost, Stopped };
    struct SaveOutcome
    {
        LogFileResult file;
        std::optional<LogFileResult> csv;
    };

    static void mark(QListWidgetItem *item, QueueMark state);
    static bool isQueued(const QListWidgetItem *item);
    void markSession(uint32_t session, QueueMark state);
    void startQueue();
    void finishRead(std::optional<uint32_t> deviceCrc, ReadFailure failure);
    void saveInBackground(uint32_t number, LogSession session, bool partial);
    void saveFinished(uint32_t session, bool partial, const SaveOutcome &outcome);
    void maybeEndQueue();
    void stopQueue();
    void stopPressed();
    void setQueueControls(bool running);
    QString failureReason(ReadFailure failure, const LogSession &session) const;
    void addReadProblem(const QString &text);
    void showSaveFailure(const QString &text);
    QString placeholderText() const;

    Ui::LoggerWidget *ui;
    QString deviceName;
    QString logsDir;
    // Only the newest requested race receives data. A finished race is handed to the
    // save and dropped here: a long race holds tens of megabytes of samples.
    std::optional<LogSession> m_session;
    uint32_t m_sessionRequested = 0;
    // The requested race's start status arrived; data before it belongs to another stream.
    bool m_started = false;
    // A read given up while the device may still be sending it: its rest is dropped quietly.
    bool m_abandoned = false;
    QTimer *m_stallTimer = nullptr;
    bool m_queueRunning = false;
    bool m_stopAfterCurrent = false;
    // Stopped by the user, a stall, a lost link or a failed save: no "Finish reading logs".
    bool m_queueInterrupted = false;
    int m_pendingSaves = 0;
    QStringList m_readProblems;
    QListWidgetItem *m_placeholder = nullptr;
};
