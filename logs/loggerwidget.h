#pragma once

#include "limiterrecords.h"
#include "logsession.h"

#include <QListWidgetItem>
#include <QString>
#include <QWidget>

#include <cstdint>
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

    explicit LoggerWidget(QWidget *parent = nullptr);
    ~LoggerWidget() override;

    QString logsDirectory() const { return logsDir; }

    // The device part of saved file names; the tab assigns the device's BLE name.
    QString fileDeviceName;

signals:
    void readLogNumber();
    void readLog(uint32_t session);
    void clearLogs();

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

protected:
    void changeEvent(QEvent *event) override;

private:
    enum class QueueMark { Queued, Unqueued, Reading, Read, Failed };
    static void mark(QListWidgetItem *item, QueueMark state);
    static bool isQueued(const QListWidgetItem *item);
    void finishSession(const s_LogReadStatus &status);
    void stopQueue();
    void showSaveFailure(const QString &text);
    QString placeholderText() const;

    Ui::LoggerWidget *ui;
    QString deviceName;
    QString logsDir;
    // Only the newest requested race receives data. A finished race is dropped once it
    // is saved: a long race holds tens of megabytes of decoded samples.
    std::optional<LogSession> m_session;
    uint32_t m_sessionRequested = 0;
    QListWidgetItem *m_placeholder = nullptr;
};
