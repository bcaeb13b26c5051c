/*
 * Drives a Bluetooth device simulator over the system D-Bus for tests. Most methods are one
 * blocking call through call, to the simulator's interface at path / under the org.bluez bus name,
 * with a 10-second timeout. call records failure text in m_lastError and returns an empty list on
 * failure. Because of that, getters fall back to empty or sentinel values, while setters return
 * the success flag. isDiscovering and reportedRssi read BlueZ properties directly. The wait
 * helpers repeat these calls under QTest::qWaitFor, which keeps the event loop running between
 * tries.
 */
#include "simcontrol.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

namespace {
const QString service = QStringLiteral("org.bluez");
const QString simPath = QStringLiteral("/");
const QString simInterface = QStringLiteral("com.vyrworks.Sim");
constexpr int callTimeoutMs = 10000;
} // namespace

SimControl::SimControl() = default;

bool SimControl::isAvailable()
{
    bool ok = false;
    call(QStringLiteral("ListSimDevices"), {}, &ok);
    return ok;
}

QString SimControl::uniqueAddress()
{
    // The counter is shared by every caller in the process. The first call gives n = 2, the next
    // 4.
    static QAtomicInt counter;
    // Even numbers only: a device that restarts into its bootloader comes back at its
    // address plus one, which must never be the next test device's address.
    const int n = (counter.fetchAndAddRelaxed(1) + 1) * 2;
    // With pid 0x12345 the first call yields F1:23:45:5A:00:02. Only the low 20 bits of the pid
    // and the low 16 bits of n appear.
    const qint64 pid = QCoreApplication::applicationPid();
    // Static random address: top two bits set; pid and counter keep it unique.
    return QStringLiteral("F%1:%2:%3:%4:%5:%6")
        .arg(QString::number((pid >> 16) & 0xF, 16))
        .arg(QString::number((pid >> 8) & 0xFF, 16).rightJustified(2, QLatin1Char('0')))
        .arg(QString::number(pid & 0xFF, 16).rightJustified(2, QLatin1Char('0')))
        .arg(QStringLiteral("5A"))
        .arg(QString::number((n >> 8) & 0xFF, 16).rightJustified(2, QLatin1Char('0')))
        .arg(QString::number(n & 0xFF, 16).rightJustified(2, QLatin1Char('0')))
        .toUpper();
}

QVariantList SimControl::call(const QString &method, const QVariantList &args, bool *ok)
{
    QDBusMessage msg = QDBusMessage::createMethodCall(service, simPath, simInterface, method);
    msg.setArguments(args);
    // QDBus::Block waits for the reply without processing events, for up to callTimeoutMs.
    const QDBusMessage reply = QDBusConnection::systemBus().call(msg, QDBus::Block, callTimeoutMs);
    const bool success = reply.type() == QDBusMessage::ReplyMessage;
    // An error reply becomes "name: message" and a success clears the text, so m_lastError
    // reflects only the most recent call made through here.
    m_lastError = success ? QString() : reply.errorName() + QLatin1String(": ") + reply.errorMessage();
    if (ok)
        *ok = success;
    // A failure returns an empty list, the same as a successful reply with no arguments; callers
    // that must tell them apart pass ok.
    return success ? reply.arguments() : QVariantList();
}

QString SimControl::addLimiter(const QString &address, const QVariantMap &values)
{
    const QVariantList out = call(QStringLiteral("AddLimiter"), {address, values});
    // The new device's object path, or empty when the call failed or returned nothing.
    return out.isEmpty() ? QString() : out.first().value<QDBusObjectPath>().path();
}

QString SimControl::addFsrLogger(const QString &address, const QVariantMap &values)
{
    const QVariantList out = call(QStringLiteral("AddFsrLogger"), {address, values});
    // Same contract as addLimiter: empty on failure.
    return out.isEmpty() ? QString() : out.first().value<QDBusObjectPath>().path();
}

bool SimControl::removeDevice(const QString &address)
{
    bool ok = false;
    call(QStringLiteral("RemoveSimDevice"), {address}, &ok);
    return ok;
}

bool SimControl::setAdvertising(const QString &address, bool on)
{
    bool ok = false;
    call(QStringLiteral("SetAdvertising"), {address, on}, &ok);
    return ok;
}

bool SimControl::setAutoChange(const QString &address, bool on)
{
    bool ok = false;
    call(QStringLiteral("SetAutoChange"), {address, on}, &ok);
    return ok;
}

bool SimControl::setValues(const QString &address, const QVariantMap &values)
{
    bool ok = false;
    call(QStringLiteral("SetDeviceValues"), {address, values}, &ok);
    return ok;
}

QVariantMap SimControl::values(const QString &address)
{
    const QVariantList out = call(QStringLiteral("GetDeviceValues"), {address});
    if (out.isEmpty())
        return {};
    QVariantMap map;
    const QVariant first = out.first();
    // A dictionary reply may still be marshalled as a QDBusArgument and is streamed out; otherwise
    // the value is converted to a map directly.
    if (first.canConvert<QDBusArgument>())
        first.value<QDBusArgument>() >> map;
    else
        map = first.toMap();
    return map;
}

bool SimControl::advertisePacket(const QString &address, quint8 packetType)
{
    bool ok = false;
    // Wrapping the value as uchar makes Qt send a D-Bus byte rather than an int.
    call(QStringLiteral("AdvertisePacket"), {address, QVariant::fromValue(uchar(packetType))}, &ok);
    return ok;
}

bool SimControl::advertiseRssi(const QString &address, qint16 rssi)
{
    // Sets the RSSI, then advertises packet type 0. If setting the value fails, no packet is sent.
    return setValues(address, {{QStringLiteral("rssi"), int(rssi)}}) && advertisePacket(address, 0);
}

bool SimControl::setRawManufacturerData(const QString &address, quint16 companyId, const QByteArray &data)
{
    bool ok = false;
    // ushort is marshalled as a 16-bit unsigned D-Bus value.
    call(QStringLiteral("SetRawManufacturerData"), {address, QVariant::fromValue(ushort(companyId)), data}, &ok);
    return ok;
}

QStringList SimControl::devices()
{
    const QVariantList out = call(QStringLiteral("ListSimDevices"), {});
    return out.isEmpty() ? QStringList() : out.first().toStringList();
}

QString SimControl::uuidText(const QBluetoothUuid &uuid)
{
    // Lower-case text without braces.
    return uuid.toString(QUuid::WithoutBraces).toLower();
}

QList<SimControl::GattEvent> SimControl::gattLog(const QString &address)
{
    bool ok = false;
    const QVariantList out = call(QStringLiteral("GetGattLog"), {address}, &ok);
    QList<GattEvent> events;
    if (!ok || out.isEmpty()) {
        // An empty log would pass every check that nothing reached the device.
        QTest::qFail(qPrintable(QLatin1String("the simulator's GATT log could not be read: ") + m_lastError),
                     __FILE__, __LINE__);
        return events;
    }
    const QDBusArgument arg = out.first().value<QDBusArgument>();
    // Each entry is a structure read in the order op, uuid, value, writeType, into the matching
    // GattEvent fields.
    arg.beginArray();
    while (!arg.atEnd()) {
        GattEvent e;
        arg.beginStructure();
        arg >> e.op >> e.uuid >> e.value >> e.writeType;
        arg.endStructure();
        events.append(e);
    }
    arg.endArray();
    return events;
}

QList<SimControl::GattEvent> SimControl::gattEvents(const QString &address, const QString &op, const QString &uuid)
{
    QList<GattEvent> events = gattLog(address);
    // An empty op or uuid matches every event.
    events.removeIf([&](const GattEvent &e) { return (!op.isEmpty() && e.op != op) || (!uuid.isEmpty() && e.uuid != uuid); });
    return events;
}

int SimControl::gattEventCount(const QString &address, const QString &op, const QString &uuid)
{
    return int(gattEvents(address, op, uuid).size());
}

QList<QByteArray> SimControl::gattValues(const QString &address, const QString &op, const QString &uuid)
{
    QList<QByteArray> values;
    for (const GattEvent &e : gattEvents(address, op, uuid))
        values << e.value;
    return values;
}

QStringList SimControl::gattUuids(const QString &address, const QString &op)
{
    QStringList uuids;
    for (const GattEvent &e : gattEvents(address, op))
        uuids << e.uuid;
    return uuids;
}

bool SimControl::waitForGattEvents(const QString &address, const QString &op, int count, int timeoutMs,
                                   const QString &uuid)
{
    // Each poll re-reads the whole log over D-Bus. count is a minimum, so extra events also
    // satisfy the wait.
    return QTest::qWaitFor([&] { return gattEventCount(address, op, uuid) >= count; }, timeoutMs);
}

bool SimControl::waitForSubscriptions(const QString &address, int count, int timeoutMs)
{
    // Subscriptions appear in the log as startnotify events.
    return waitForGattEvents(address, QStringLiteral("startnotify"), count, timeoutMs);
}

bool SimControl::clearGattLog(const QString &address)
{
    bool ok = false;
    call(QStringLiteral("ClearGattLog"), {address}, &ok);
    return ok;
}

QByteArray SimControl::record(const QString &address, const QString &uuid)
{
    const QVariantList out = call(QStringLiteral("GetRecord"), {address, uuid});
    return out.isEmpty() ? QByteArray() : out.first().toByteArray();
}

bool SimControl::setRecord(const QString &address, const QString &uuid, const QByteArray &value)
{
    bool ok = false;
    call(QStringLiteral("SetRecord"), {address, uuid, value}, &ok);
    return ok;
}

bool SimControl::notify(const QString &address, const QString &uuid, const QByteArray &value)
{
    const QVariantList out = call(QStringLiteral("Notify"), {address, uuid, value});
    // True only when the simulator answered true; a failed call also gives false.
    return !out.isEmpty() && out.first().toBool();
}

bool SimControl::streamTerminal(const QString &address, const QByteArray &text, int chunk, int perTick, int tickMs)
{
    bool ok = false;
    call(QStringLiteral("StreamTerminal"), {address, text, chunk, perTick, tickMs}, &ok);
    return ok;
}

bool SimControl::setStoredLog(const QString &address, quint32 session, const QByteArray &data)
{
    bool ok = false;
    // The session is wrapped as uint so it goes out as a 32-bit unsigned value.
    call(QStringLiteral("SetStoredLog"), {address, QVariant::fromValue(uint(session)), data}, &ok);
    return ok;
}

bool SimControl::setMissing(const QString &address, const QStringList &uuids)
{
    bool ok = false;
    call(QStringLiteral("SetMissing"), {address, uuids}, &ok);
    return ok;
}

bool SimControl::setRejectedWrites(const QString &address, const QStringList &uuids)
{
    bool ok = false;
    call(QStringLiteral("SetRejectedWrites"), {address, uuids}, &ok);
    return ok;
}

bool SimControl::setHeldWrites(const QString &address, const QStringList &uuids, int failMs)
{
    bool ok = false;
    call(QStringLiteral("SetHeldWrites"), {address, uuids, uint(failMs)}, &ok);
    return ok;
}

QList<SimControl::HeldWrite> SimControl::heldWrites(const QString &address)
{
    QList<HeldWrite> writes;
    const QVariantList out = call(QStringLiteral("GetHeldWrites"), {address});
    if (out.isEmpty())
        return writes;
    const QDBusArgument arg = out.first().value<QDBusArgument>();
    // Each entry is (uuid, outcome, milliseconds). The time arrives unsigned and is stored as int
    // in heldMs.
    arg.beginArray();
    while (!arg.atEnd()) {
        HeldWrite write;
        uint ms = 0;
        arg.beginStructure();
        arg >> write.uuid >> write.outcome >> ms;
        arg.endStructure();
        write.heldMs = int(ms);
        writes << write;
    }
    arg.endArray();
    return writes;
}

bool SimControl::setRejectedReads(const QString &address, const QStringList &uuids, int count)
{
    bool ok = false;
    call(QStringLiteral("SetRejectedReads"), {address, uuids, count}, &ok);
    return ok;
}

bool SimControl::setRecordPreset(const QString &address, const QString &preset)
{
    bool ok = false;
    call(QStringLiteral("SetRecordPreset"), {address, preset}, &ok);
    return ok;
}

bool SimControl::dropLink(const QString &address)
{
    bool ok = false;
    call(QStringLiteral("DropLink"), {address}, &ok);
    return ok;
}

bool SimControl::setLogStreamOptions(const QString &address, const QVariantMap &options)
{
    bool ok = false;
    call(QStringLiteral("SetLogStreamOptions"), {address, options}, &ok);
    return ok;
}

bool SimControl::setSilent(const QString &address, bool silent)
{
    bool ok = false;
    call(QStringLiteral("SetSilent"), {address, silent}, &ok);
    return ok;
}

bool SimControl::setConnectTimeout(int milliseconds)
{
    bool ok = false;
    call(QStringLiteral("SetConnectTimeout"), {uint(milliseconds)}, &ok);
    return ok;
}

QStringList SimControl::connectLog(const QString &address)
{
    bool ok = false;
    const QVariantList out = call(QStringLiteral("GetConnectLog"), {address}, &ok);
    // On failure a one-entry sentinel stands in, so a printed log shows that the simulator did not
    // answer rather than looking empty.
    return ok && !out.isEmpty() ? out.first().toStringList() : QStringList{QStringLiteral("<no answer>")};
}

int SimControl::discoveryStarts()
{
    const QVariantList out = call(QStringLiteral("GetDiscoveryStarts"), {});
    // -1 marks a failed call, distinct from zero starts.
    return out.isEmpty() ? -1 : int(out.first().toUInt());
}

bool SimControl::isDiscovering()
{
    // Reads the Discovering property of adapter hci0 straight from BlueZ, not from the simulator.
    QDBusMessage msg = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/org/bluez/hci0"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    msg.setArguments({QStringLiteral("org.bluez.Adapter1"), QStringLiteral("Discovering")});
    const QDBusMessage reply = QDBusConnection::systemBus().call(msg, QDBus::Block, 10000);
    // A failure also reports false, so it looks the same as not discovering. m_lastError gets only
    // the message text here.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        m_lastError = reply.errorMessage();
        return false;
    }
    // Properties.Get wraps the value in a variant, hence the QDBusVariant unwrap.
    return reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

bool SimControl::setDfuDefaults(const QVariantMap &options)
{
    bool ok = false;
    call(QStringLiteral("SetDfuDefaults"), {options}, &ok);
    return ok;
}

QString SimControl::dfuTransferEnded(const QString &address, int timeoutMs)
{
    // First the bootloader's link must drop: values is polled until its connected entry reads
    // false.
    if (!QTest::qWaitFor([&] { return !values(address).value(QStringLiteral("connected")).toBool(); }, timeoutMs))
        return QStringLiteral("the bootloader's link is still up");
    // The packet count is sampled on both sides of a 300 ms pause and must not change.
    const int packets = dfuState(address).value(QStringLiteral("packets")).toInt();
    QTest::qWait(300); // a transfer still going would send more now
    const QVariantMap after = dfuState(address);
    if (after.value(QStringLiteral("packets")).toInt() != packets)
        return QStringLiteral("packets still arrive");
    if (after.value(QStringLiteral("complete")).toBool())
        return QStringLiteral("the image is complete");
    // An empty result means the link is down, packets have stopped and the image is incomplete.
    return {};
}

QVariantMap SimControl::dfuState(const QString &address)
{
    const QVariantList out = call(QStringLiteral("GetDfuState"), {address});
    QVariantMap map;
    // Only a marshalled dictionary is decoded; any other reply leaves the map empty.
    if (!out.isEmpty() && out.first().canConvert<QDBusArgument>())
        out.first().value<QDBusArgument>() >> map;
    return map;
}

int SimControl::reportedRssi(const QString &address)
{
    // The device's BlueZ object path comes from the simulator's values; without it the RSSI reads
    // as 0.
    const QString path = values(address).value(QStringLiteral("path")).toString();
    if (path.isEmpty())
        return 0;
    QDBusMessage msg = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    msg.setArguments({QStringLiteral("org.bluez.Device1"), QStringLiteral("RSSI")});
    const QDBusMessage reply = QDBusConnection::systemBus().call(msg, QDBus::Block, callTimeoutMs);
    // 0 also stands for a failed property read, so it cannot be told apart from a reported 0.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    return reply.arguments().first().value<QDBusVariant>().variant().toInt();
}

bool SimControl::setOtherDiscovery(bool on)
{
    bool ok = false;
    call(QStringLiteral("SetOtherDiscovery"), {on}, &ok);
    return ok;
}

bool SimControl::setBlueZRules(const QString &version)
{
    bool ok = false;
    call(QStringLiteral("SetBlueZRules"), {version}, &ok);
    return ok;
}

bool SimControl::setStopDelay(int milliseconds)
{
    bool ok = false;
    // Negative delays are clamped to 0 before going out as unsigned.
    call(QStringLiteral("SetStopDelay"), {uint(std::max(0, milliseconds))}, &ok);
    return ok;
}

QVariantMap SimControl::discoveryClients()
{
    QVariantMap clients;
    const QVariantList out = call(QStringLiteral("GetDiscoveryClients"), {});
    // The reply is streamed out of its QDBusArgument; a failed call leaves the map empty.
    if (!out.isEmpty())
        out.first().value<QDBusArgument>() >> clients;
    return clients;
}

bool SimControl::setRssiNoise(const QString &address, int dbm)
{
    bool ok = false;
    call(QStringLiteral("SetRssiNoise"), {address, dbm}, &ok);
    return ok;
}

bool SimControl::setTemporaryTimeout(double seconds)
{
    bool ok = false;
    call(QStringLiteral("SetTemporaryTimeout"), {seconds}, &ok);
    return ok;
}

bool SimControl::isKnownToBlueZ(const QString &address)
{
    const QVariantList out = call(QStringLiteral("IsKnownToBlueZ"), {address});
    // False both when BlueZ does not know the address and when the call failed.
    return !out.isEmpty() && out.first().toBool();
}
