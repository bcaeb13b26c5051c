#pragma once

#include "device/limiterrecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>

#include <cstdint>

// Stands in for LimiterDevice's log service: answers the log page's requests with the
// notifications a device sends (session range, start status, log data in device-sized
// packets, progress, end status with the CRC-32 of the stream), each delivered from the
// event loop as the real device's would be.
class FakeLogDevice : public QObject
{
    Q_OBJECT

public:
    struct Race
    {
        QByteArray header;        // 1536 bytes
        QList<QByteArray> samples; // whole samples
    };

    // A race as the simulated devices record it: two parameters, `dots` samples at
    // 10 Hz; dotsCount 0xFFFFFFFF when incomplete.
    static Race makeRace(uint32_t session, int dots, bool incomplete = false);

    explicit FakeLogDevice(QObject *parent = nullptr) : QObject(parent) {}

    void setRange(uint32_t first, uint32_t last);
    void setRace(uint32_t session, const Race &race);
    // The end status reports this CRC instead of the stream's (a broken transfer).
    void setCrcOverride(uint32_t session, uint32_t crc) { m_crcOverride.insert(session, crc); }
    // Stop streaming after the start status and this many packets; no end status.
    void setStall(int packets) { m_stallAfter = packets; }

    static QByteArray stream(const Race &race);

    QList<uint32_t> logRequests;
    int numberRequests = 0;
    int clearRequests = 0;

public slots:
    void readLogNumber();
    void readLog(uint32_t session);
    void clearLogs() { ++clearRequests; }

signals:
    void logDataReceived(const QByteArray &data);
    void logReadStatusReceived(const s_LogReadStatus &status);
    void logSessionNumberReceived(const s_LogSessionNum &sessionNumber);

private:
    void send(uint32_t session);

    s_LogSessionNum m_range{0, 0};
    QMap<uint32_t, Race> m_races;
    QMap<uint32_t, uint32_t> m_crcOverride;
    int m_stallAfter = -1;
};
