// The simulated BlueZ's discovery as its D-Bus clients see it: the program's tests depend on
// it behaving as BlueZ does (per-client discovery and filters, the late stop, each version's
// rules for signalling a signal strength), so each of those is checked here on the raw bus.
#include "tests/support/sim/simcontrol.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QScopeGuard>
#include <QTest>

#include <optional>

namespace {

const QString adapterPath = QStringLiteral("/org/bluez/hci0");

QDBusMessage adapterCall(const QString &method, const QVariantList &args = {})
{
    QDBusMessage msg = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), adapterPath,
                                                      QStringLiteral("org.bluez.Adapter1"), method);
    msg.setArguments(args);
    return msg;
}

// A discovery client of its own: a connection of its own to the system bus.
struct Client
{
    explicit Client(const QString &name)
        : name(name)
        , bus(QDBusConnection::connectToBus(QDBusConnection::SystemBus, name))
    {
    }
    ~Client() { leave(); }
    QString call(const QString &method, const QVariantList &args = {})
    {
        const QDBusMessage reply = bus->call(adapterCall(method, args), QDBus::Block, 5000);
        return reply.type() == QDBusMessage::ErrorMessage ? reply.errorName() : QString();
    }
    // The connection closes once no object refers to it.
    void leave()
    {
        bus.reset();
        QDBusConnection::disconnectFromBus(name);
    }
    QString name;
    std::optional<QDBusConnection> bus;
};

} // namespace

// Counts the RSSI changes BlueZ signals for one device.
class RssiSignals : public QObject
{
    Q_OBJECT
public:
    explicit RssiSignals(const QString &path)
    {
        QDBusConnection::systemBus().connect(QStringLiteral("org.bluez"), path,
                                             QStringLiteral("org.freedesktop.DBus.Properties"),
                                             QStringLiteral("PropertiesChanged"), this,
                                             SLOT(changed(QString, QVariantMap, QStringList)));
    }
    int count = 0;
public slots:
    void changed(const QString &, const QVariantMap &properties, const QStringList &)
    {
        count += properties.contains(QStringLiteral("RSSI"));
    }
};

class TstBluezSim : public QObject
{
    Q_OBJECT
    SimControl sim;

private slots:
    void initTestCase() { QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError())); }

    void cleanup()
    {
        sim.setBlueZRules(QStringLiteral("5.72"));
        sim.setStopDelay(15);
        QTRY_VERIFY(sim.discoveryClients().isEmpty());
        QTRY_VERIFY(!sim.isDiscovering());
    }

    // Each client's start and stop count for that client alone; BlueZ discovers while any asks.
    void discoveryIsPerClient()
    {
        Client a(QStringLiteral("a")), b(QStringLiteral("b"));
        QCOMPARE(a.call(QStringLiteral("StopDiscovery")), QStringLiteral("org.bluez.Error.Failed"));
        QCOMPARE(a.call(QStringLiteral("StartDiscovery")), QString());
        QCOMPARE(a.call(QStringLiteral("StartDiscovery")), QStringLiteral("org.bluez.Error.InProgress"));
        QCOMPARE(b.call(QStringLiteral("StartDiscovery")), QString());
        QCOMPARE(sim.discoveryClients().size(), 2);
        QCOMPARE(a.call(QStringLiteral("StopDiscovery")), QString());
        QTest::qWait(200); // b still asks: discovery goes on
        QVERIFY(sim.isDiscovering());
        // A client that leaves the bus ends its own discovery.
        b.leave();
        QTRY_VERIFY(sim.discoveryClients().isEmpty());
        QTRY_VERIFY(!sim.isDiscovering());
    }

    // The last client's stop is answered at once and confirmed later: until then Discovering
    // stays true and the signal strengths stay; a client that starts meanwhile gets a new
    // discovery once the stop is confirmed.
    void theLastStopIsConfirmedLate()
    {
        const QString address = SimControl::uniqueAddress();
        QVERIFY(!sim.addLimiter(address).isEmpty());
        const auto remove = qScopeGuard([&] { sim.removeDevice(address); });
        QVERIFY(sim.setStopDelay(400));
        Client a(QStringLiteral("a"));
        QCOMPARE(a.call(QStringLiteral("StartDiscovery")), QString());
        QTRY_VERIFY(sim.reportedRssi(address) != 0);
        QCOMPARE(a.call(QStringLiteral("StopDiscovery")), QString());
        QVERIFY(sim.isDiscovering());
        QVERIFY(sim.reportedRssi(address) != 0);
        QTRY_VERIFY(!sim.isDiscovering());
        QCOMPARE(sim.reportedRssi(address), 0);

        QCOMPARE(a.call(QStringLiteral("StartDiscovery")), QString());
        QTRY_VERIFY(sim.reportedRssi(address) != 0);
        QCOMPARE(a.call(QStringLiteral("StopDiscovery")), QString());
        QCOMPARE(a.call(QStringLiteral("StartDiscovery")), QString());
        QVERIFY(sim.isDiscovering());
        // The confirmed stop cleared the strengths; the new discovery hears the device again.
        QTRY_COMPARE(sim.reportedRssi(address), 0);
        QTRY_VERIFY(sim.reportedRssi(address) != 0);
        QVERIFY(sim.isDiscovering());
        QCOMPARE(a.call(QStringLiteral("StopDiscovery")), QString());
    }

    // Whether a device heard at a steady signal is signalled on every advertisement, by
    // BlueZ's version and the filters of the clients.
    void signallingByVersionAndFilter_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QVariantMap>("filter"); // none when empty
        QTest::addColumn<bool>("everyReport");
        const QVariantMap qtDefault{{"Transport", "auto"}};
        const QVariantMap leOnly{{"Transport", "le"}};
        const QVariantMap rssi{{"RSSI", QVariant::fromValue(qint16(-127))}};
        QTest::newRow("no filter") << "5.72" << QVariantMap() << false;
        QTest::newRow("5.66, Qt's default filter") << "5.66" << qtDefault << true;
        QTest::newRow("5.72, Qt's default filter") << "5.72" << qtDefault << false;
        QTest::newRow("5.72, LE only") << "5.72" << leOnly << true;
        QTest::newRow("5.72, a signal strength") << "5.72" << rssi << true;
        QTest::newRow("5.88, LE only") << "5.88" << leOnly << false;
        QTest::newRow("5.88, a signal strength") << "5.88" << rssi << true;
    }
    void signallingByVersionAndFilter()
    {
        QFETCH(QString, rules);
        QFETCH(QVariantMap, filter);
        QFETCH(bool, everyReport);
        QVERIFY(sim.setBlueZRules(rules));
        const QString address = SimControl::uniqueAddress();
        const QString path = sim.addLimiter(address, {{"autoChange", false}});
        QVERIFY(!path.isEmpty());
        const auto remove = qScopeGuard([&] { sim.removeDevice(address); });
        RssiSignals heard(path);
        Client a(QStringLiteral("a")), plain(QStringLiteral("plain"));
        // A client without a filter beside it changes nothing.
        QCOMPARE(plain.call(QStringLiteral("StartDiscovery")), QString());
        if (!filter.isEmpty())
            QCOMPARE(a.call(QStringLiteral("SetDiscoveryFilter"), {filter}), QString());
        QCOMPARE(a.call(QStringLiteral("StartDiscovery")), QString());
        QTRY_VERIFY(heard.count > 0);
        // Ten advertisements at 100 ms: a steady signal is set once, or signalled each time.
        QTest::qWait(1000);
        if (everyReport)
            QVERIFY2(heard.count >= 6, qPrintable(QString::number(heard.count)));
        else
            QCOMPARE(heard.count, 1);
        QCOMPARE(a.call(QStringLiteral("StopDiscovery")), QString());
        QCOMPARE(plain.call(QStringLiteral("StopDiscovery")), QString());
    }

    // Devices below every discovering client's RSSI filter are not reported.
    void rssiFilterDropsWeakDevices()
    {
        const QString address = SimControl::uniqueAddress();
        const QString path = sim.addLimiter(address, {{"autoChange", false}, {"rssi", -90}});
        QVERIFY(!path.isEmpty());
        const auto remove = qScopeGuard([&] { sim.removeDevice(address); });
        RssiSignals heard(path);
        Client a(QStringLiteral("a"));
        QCOMPARE(a.call(QStringLiteral("SetDiscoveryFilter"), {QVariantMap{{"RSSI", QVariant::fromValue(qint16(-70))}}}),
                 QString());
        QCOMPARE(a.call(QStringLiteral("StartDiscovery")), QString());
        QTest::qWait(800); // several advertisements, none reported
        QCOMPARE(heard.count, 0);
        QCOMPARE(a.call(QStringLiteral("SetDiscoveryFilter"), {QVariantMap{{"RSSI", QVariant::fromValue(qint16(-127))}}}),
                 QString());
        QTRY_VERIFY(heard.count > 0);
        QCOMPARE(a.call(QStringLiteral("StopDiscovery")), QString());
    }
};

QTEST_GUILESS_MAIN(TstBluezSim)
#include "tst_bluezsim.moc"
