#pragma once

// Drives the simulated BLE devices of tools/sim/vyrsim.py from a test, over the
// private system bus given by DBUS_SYSTEM_BUS_ADDRESS (see cmake/VyrSimulator.cmake).

#include <QByteArray>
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
    QStringList devices();

private:
    QVariantList call(const QString &method, const QVariantList &args, bool *ok = nullptr);

    QString m_lastError;
};
