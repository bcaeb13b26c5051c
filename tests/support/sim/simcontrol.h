#pragma once

// Drives the simulated BLE devices of tools/sim/vyrsim.py from a test, over the
// private system bus given by DBUS_SYSTEM_BUS_ADDRESS (see cmake/VyrSimulator.cmake).

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class SimControl
{
public:
    // Packet types of the advertisement payload, as the simulator sends them.
    static constexpr quint8 LimiterPacketCount = 8; // types 0-7
    static constexpr quint8 FsrFirstPacket = 8;     // types 8-14

    SimControl();

    // False when the simulator does not answer; lastError() says why.
    bool isAvailable();
    QString lastError() const { return m_lastError; }

    // A device address no other SimControl call in this process has handed out.
    static QString uniqueAddress();

    // Value names are those of the simulator's device model (vyrsim_template.py),
    // e.g. "name", "userName", "country", "regNumber", "batteryPercent", "limitSet";
    // "autoChange" and "advertising" (bool, default true) set the device's mode from
    // its first advertisement on. Returns the BlueZ object path, empty on failure.
    QString addLimiter(const QString &address, const QVariantMap &values = {});
    QString addFsrLogger(const QString &address, const QVariantMap &values = {});
    bool removeDevice(const QString &address);

    // "*" as address: every simulated device.
    bool setAdvertising(const QString &address, bool on);
    bool setAutoChange(const QString &address, bool on);
    bool setValues(const QString &address, const QVariantMap &values);
    QVariantMap values(const QString &address);
    bool advertisePacket(const QString &address, quint8 packetType);
    bool setRawManufacturerData(const QString &address, quint16 companyId, const QByteArray &data);
    // One advertisement now, with this signal strength from then on. The simulator's reports
    // reach the program in the order sent: once this one is seen, every earlier one has landed.
    // Outside -100..-30 (the simulator's own range) it cannot be mistaken for an earlier report.
    // As BlueZ, the simulator reports a signal strength only 8 dBm or more away from the last one
    // reported (or the first in a discovery), so a marker keeps that distance.
    bool advertiseRssi(const QString &address, qint16 rssi);
    QStringList devices();

    // BlueZ's side of the scan: StartDiscovery calls so far (-1 on failure); how long a
    // silent, unconnected device stays on the bus (BlueZ's 30 s by default); whether the
    // device's object is on the bus now.
    int discoveryStarts();
    // Whether the simulated adapter is discovering now (its Discovering property).
    bool isDiscovering();
    // Each advertisement's signal strength wanders by up to dbm either way; "*": every device,
    // those added later included.
    bool setRssiNoise(const QString &address, int dbm);
    // Another program discovers too: BlueZ's discovery goes on (and keeps every signal strength)
    // when the program under test stops its own.
    bool setOtherDiscovery(bool on);
    // Which BlueZ's rules of signalling the signal strength hold: "5.66", "5.72" (5.67 to 5.87,
    // the default) or "5.88" (later); see vyrsim_discovery.py.
    bool setBlueZRules(const QString &version);
    // How late BlueZ confirms the last client's stop (15 ms by default; 0: at once).
    bool setStopDelay(int milliseconds);
    // The filters of the clients discovering now, by unique bus name (another program's among them).
    QVariantMap discoveryClients();
    // The signal strength BlueZ holds for the device now (its RSSI property); 0 when none.
    int reportedRssi(const QString &address);
    bool setTemporaryTimeout(double seconds);
    bool isKnownToBlueZ(const QString &address);

    // GATT side of a device (UUIDs as lower-case text without braces).
    struct GattEvent
    {
        QString op;   // read, write, startnotify, stopnotify, descread, descwrite
        QString uuid; // the characteristic
        QByteArray value;
        QString writeType; // "request" or "command" for writes
    };
    QList<GattEvent> gattLog(const QString &address);
    bool clearGattLog(const QString &address);
    // The logged events of one kind (any kind for an empty op), on one characteristic when uuid is
    // given; their count, values, and characteristics (in log order, e.g. for a failure message).
    QList<GattEvent> gattEvents(const QString &address, const QString &op, const QString &uuid = {});
    int gattEventCount(const QString &address, const QString &op, const QString &uuid = {});
    QList<QByteArray> gattValues(const QString &address, const QString &op, const QString &uuid = {});
    QStringList gattUuids(const QString &address, const QString &op);
    // Until at least count such events are logged; false when timeoutMs pass first.
    [[nodiscard]] bool waitForGattEvents(const QString &address, const QString &op, int count, int timeoutMs,
                                         const QString &uuid = {});
    // A limiter's set-up switches on notifications of five characteristics and the DFU indication;
    // a test that drops the link or waits for notifications must not cut that short.
    static constexpr int LimiterSubscriptions = 6;
    [[nodiscard]] bool waitForSubscriptions(const QString &address, int count, int timeoutMs);
    QByteArray record(const QString &address, const QString &uuid);
    bool setRecord(const QString &address, const QString &uuid, const QByteArray &value);
    bool notify(const QString &address, const QString &uuid, const QByteArray &value);
    // The terminal service sends the text in notifications of chunk bytes, perTick of them every tickMs.
    bool streamTerminal(const QString &address, const QByteArray &text, int chunk, int perTick, int tickMs);
    bool setStoredLog(const QString &address, quint32 session, const QByteArray &data);
    // Services or characteristics left out from the next connection on; "cccd:<uuid>" for a descriptor.
    bool setMissing(const QString &address, const QStringList &uuids);
    bool setRejectedWrites(const QString &address, const QStringList &uuids);
    // A device that stops answering: writes to these characteristics ("*": any) reach its log, but
    // WriteValue stays pending until failMs pass (BlueZ's ATT time-out; it then fails and the link
    // drops) or the link drops first (then it fails at once). Held writes are not stored. An empty
    // list holds no further write.
    bool setHeldWrites(const QString &address, const QStringList &uuids, int failMs = 30000);
    struct HeldWrite
    {
        QString uuid;
        QString outcome; // "held" while pending, "timed out", "link lost"
        int heldMs = 0;
    };
    QList<HeldWrite> heldWrites(const QString &address);
    // The next count reads of each of these characteristics fail; a negative count: every read.
    bool setRejectedReads(const QString &address, const QStringList &uuids, int count);
    // The device's settings records: "default" (as a device comes) or "limits" (every
    // settings control at an end of its range); a reset still restores the default ones.
    bool setRecordPreset(const QString &address, const QString &preset);
    bool dropLink(const QString &address);
    // How the device streams its races: "packetsPerTick", "tickMs", "keepOldStream" and the
    // one-shot faults of the next stream "losePacket", "endEarlyAfter", "stallAfter",
    // "dropLinkAfter" (counted in LOG DATA packets). See vyrsim_template.py.
    bool setLogStreamOptions(const QString &address, const QVariantMap &options);
    // A silent device does not advertise at all: a connect to it stays pending until it is heard
    // again or the simulated BlueZ's connection time-out passes.
    bool setSilent(const QString &address, bool silent);
    bool setConnectTimeout(int milliseconds);
    // Options of the bootloaders limiters restart into from now on (vyrsim_bootloader.py).
    bool setDfuDefaults(const QVariantMap &options);
    // What a simulated bootloader holds (init, image, complete, connections, requests, ...; see
    // vyrsim_bootloader.py); empty when the address is no bootloader.
    QVariantMap dfuState(const QString &address);
    // After a transfer to that bootloader was ended: its link goes within timeoutMs, then no
    // packet arrives in 300 ms and the image stays incomplete. Empty when so, else what is not.
    QString dfuTransferEnded(const QString &address, int timeoutMs);
    // Every connect the device got, with how it ended: connected, pending, timed out, cancelled, refused.
    QStringList connectLog(const QString &address);
    static QString uuidText(const QBluetoothUuid &uuid);

private:
    QVariantList call(const QString &method, const QVariantList &args, bool *ok = nullptr);

    QString m_lastError;
};
