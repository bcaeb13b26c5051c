/*
 * Coordinates every discovery agent of the program through one Hub. An agent starts at once when
 * another already runs. Otherwise it waits until BlueZ's adapter reports over D-Bus that it no
 * longer discovers, or until a time-out. Agents started for hearing also keep a separate D-Bus
 * connection running a filtered LE discovery while any of them is active. DiscoveryAgents forwards
 * to the Hub, and BluetoothDiscovery owns one agent that restarts after each run and retries after
 * errors. deviceKind() sorts advertisers by the first byte of their manufacturer data.
 */
#include "bluetoothdiscovery.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDebug>
#include <QList>
#include <QPointer>
#include <QSet>

namespace {
// Same value as Advertisement::CompanyId.
constexpr quint16 vendorCompanyId = 0x0059;

const QString bluezService = QStringLiteral("org.bluez");
const QString adapterInterface = QStringLiteral("org.bluez.Adapter1");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

using ManagedObjects = QMap<QDBusObjectPath, QMap<QString, QVariantMap>>;

QDBusMessage adapterCall(const QString &path, const QString &method, const QVariantList &args = {})
{
    QDBusMessage msg = QDBusMessage::createMethodCall(bluezService, path, adapterInterface, method);
    msg.setArguments(args);
    return msg;
}

// The program's discovery agents and what BlueZ's adapter says of its discovery.
class Hub : public QObject
{
    Q_OBJECT
public:
    // Created on first use and never deleted, so it lives until the process ends.
    static Hub &instance()
    {
        static Hub *hub = new Hub;
        return *hub;
    }

    // Prunes destroyed agents (null QPointers) first and ignores null or already tracked agents.
    // The queued connections run updateClient() only after the emitting call has returned, and
    // after destruction, when the pointer has already become null.
    void track(QBluetoothDeviceDiscoveryAgent *agent)
    {
        agents.removeAll(nullptr);
        if (!agent || agents.contains(agent))
            return;
        agents.append(agent);
        // Whatever ends a run (its time-out, stop(), an error) may end the need for the client.
        for (auto signal : {&QBluetoothDeviceDiscoveryAgent::finished, &QBluetoothDeviceDiscoveryAgent::canceled})
            connect(agent, signal, this, &Hub::updateClient, Qt::QueuedConnection);
        connect(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, &Hub::updateClient, Qt::QueuedConnection);
        connect(agent, &QObject::destroyed, this, &Hub::updateClient, Qt::QueuedConnection);
    }

    // Example: with nothing running, A is queued and triggers awaitStopped(). A B arriving before
    // BlueZ answers joins the queue without a second query, and both start together.
    void start(QBluetoothDeviceDiscoveryAgent *agent, bool hearing)
    {
        track(agent);
        if (hearing && !hearingAgents.contains(agent))
            hearingAgents.append(agent);
        // A repeated start of an agent that is active or already queued does nothing.
        if (agent->isActive() || waiting.contains(agent))
            return;
        if (runningCount() > 0) {
            // Qt adds it to the discovery it runs: nothing was stopped.
            startNow(agent);
            return;
        }
        waiting.append(agent);
        if (waiting.size() == 1)
            awaitStopped();
    }

    // Drops the agent from the queue and the hearing list before stopping it, so updateClient()
    // may stop the filtered discovery at once.
    void release(QBluetoothDeviceDiscoveryAgent *agent)
    {
        waiting.removeAll(agent);
        hearingAgents.removeAll(agent);
        if (agent && agent->isActive())
            agent->stop();
        updateClient();
    }

    // A queued agent counts as running, although isActive() is still false.
    bool isRunning(const QBluetoothDeviceDiscoveryAgent *agent) const
    {
        return agent && (agent->isActive() || waiting.contains(const_cast<QBluetoothDeviceDiscoveryAgent *>(agent)));
    }

    int runningCount()
    {
        agents.removeAll(nullptr);
        int n = 0;
        for (const auto &agent : std::as_const(agents))
            n += agent->isActive();
        return n;
    }

    // True only inside startNow()'s call to start(), so onHeard() passes on nothing an agent
    // reports from within start() itself.
    bool isListing(const QBluetoothDeviceDiscoveryAgent *agent) const { return listing.contains(agent); }

private:
    // The registrations let QtDBus demarshal the GetManagedObjects reply. The bound timer caps the
    // wait for BlueZ's confirmation.
    Hub()
    {
        qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
        qDBusRegisterMetaType<ManagedObjects>();
        bound.setSingleShot(true);
        bound.setInterval(DiscoveryAgents::stopConfirmTimeoutMs);
        connect(&bound, &QTimer::timeout, this, [this] {
            qDebug() << "BlueZ did not confirm the end of discovery within" << DiscoveryAgents::stopConfirmTimeoutMs
                     << "ms; starting anyway";
            startWaiting();
        });
    }

    void startNow(QBluetoothDeviceDiscoveryAgent *agent)
    {
        // listing brackets only the synchronous start() call; updateClient() follows because a
        // hearing agent may now be active.
        listing.insert(agent);
        agent->start();
        listing.remove(agent);
        updateClient();
    }

    void startWaiting()
    {
        // The queue is copied and cleared before starting, so an agent queued during the loop
        // waits for the next round instead of being started here. Destroyed or already active
        // agents are skipped.
        bound.stop();
        const auto starting = waiting;
        waiting.clear();
        for (const auto &agent : starting)
            if (agent && !agent->isActive())
                startNow(agent);
    }

    // Finds BlueZ's adapter once (Qt's agents take the first of BlueZ's objects; so does this),
    // then calls then(); without one, fallback().
    void resolveAdapter(std::function<void()> then, std::function<void()> fallback)
    {
        if (!adapterPath.isEmpty()) {
            then();
            return;
        }
        QDBusMessage msg = QDBusMessage::createMethodCall(bluezService, QStringLiteral("/"),
                                                          QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                                          QStringLiteral("GetManagedObjects"));
        auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(msg), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, then, fallback](QDBusPendingCallWatcher *call) {
            call->deleteLater();
            const QDBusPendingReply<ManagedObjects> reply = *call;
            // Rechecked inside the reply because another lookup may have found the adapter
            // meanwhile; the first path found is kept and watched once.
            if (!reply.isError() && adapterPath.isEmpty()) {
                const ManagedObjects objects = reply.value();
                for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
                    if (it.value().contains(adapterInterface)) {
                        watchAdapter(it.key().path());
                        break;
                    }
                }
            }
            // With no adapter found, fallback() runs; for awaitStopped() that starts the queue at
            // once.
            if (adapterPath.isEmpty())
                fallback();
            else
                then();
        });
    }

    // Asks BlueZ whether it still discovers; the agents waiting start once it does not. With no
    // adapter they start at once and report that themselves.
    void awaitStopped()
    {
        // Started before the adapter lookup, so the time-out covers the D-Bus round trips as well
        // as BlueZ's answer.
        bound.start();
        resolveAdapter([this] { askDiscovering(); }, [this] { startWaiting(); });
    }

    void watchAdapter(const QString &path)
    {
        // Subscribes with an old-style SLOT string, so onAdapterChanged must stay a slot with
        // exactly this signature.
        adapterPath = path;
        QDBusConnection::systemBus().connect(bluezService, path, propertiesInterface,
                                             QStringLiteral("PropertiesChanged"), this,
                                             SLOT(onAdapterChanged(QString, QVariantMap, QStringList)));
    }

    void askDiscovering()
    {
        // Sent after the signal's match rule, so no change between the two is missed.
        QDBusMessage msg = QDBusMessage::createMethodCall(bluezService, adapterPath, propertiesInterface,
                                                          QStringLiteral("Get"));
        msg.setArguments({adapterInterface, QStringLiteral("Discovering")});
        auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(msg), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
            call->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *call;
            // A failed Get or Discovering false starts the queue; true leaves it to
            // onAdapterChanged() or the bound timer.
            if (reply.isError() || !reply.value().variant().toBool())
                startWaiting();
        });
    }

private slots:
    void onAdapterChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        // Reacts only when Discovering turns false while agents wait; other adapter properties and
        // a change to true are ignored.
        if (interface == adapterInterface && changed.contains(QStringLiteral("Discovering"))
            && !changed.value(QStringLiteral("Discovering")).toBool() && !waiting.isEmpty())
            startWaiting();
    }

    // The filtered client runs exactly while an agent that must hear every advertisement runs.
    void updateClient()
    {
        hearingAgents.removeAll(nullptr);
        bool wanted = false;
        for (const auto &agent : std::as_const(hearingAgents))
            wanted = wanted || agent->isActive();
        // Nothing is sent when the client is already in the wanted state, so repeated calls from
        // agent signals cost nothing.
        if (wanted == clientDiscovers)
            return;
        if (adapterPath.isEmpty()) {
            // Without a known adapter, the lookup re-runs this method once it is found; if none is
            // found, nothing happens.
            resolveAdapter([this] { updateClient(); }, [] {});
            return;
        }
        // A connection of its own is a discovery client of its own for BlueZ.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SystemBus,
                                                            QStringLiteral("vyr-hearing-client"));
        // Recorded before any reply arrives; a refusal by BlueZ is only logged and does not reset
        // it.
        clientDiscovers = wanted;
        const auto send = [&bus](const QDBusMessage &msg) {
            // Each watcher is parented to the Hub and deletes itself when its reply arrives.
            auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(msg), &Hub::instance());
            QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [msg](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                if (call->isError())
                    qDebug() << "BlueZ refused" << msg.member() << "of the program's filtered discovery:"
                             << call->error().message();
            });
        };
        if (wanted) {
            // An RSSI threshold of -127 with LE transport; the filter is sent before
            // StartDiscovery on the same connection.
            const QVariantMap filter{{QStringLiteral("RSSI"), QVariant::fromValue(qint16(-127))},
                                     {QStringLiteral("Transport"), QStringLiteral("le")}};
            send(adapterCall(adapterPath, QStringLiteral("SetDiscoveryFilter"), {filter}));
            send(adapterCall(adapterPath, QStringLiteral("StartDiscovery")));
        } else {
            send(adapterCall(adapterPath, QStringLiteral("StopDiscovery")));
        }
    }

private:
    QList<QPointer<QBluetoothDeviceDiscoveryAgent>> agents;
    QList<QPointer<QBluetoothDeviceDiscoveryAgent>> waiting;
    QList<QPointer<QBluetoothDeviceDiscoveryAgent>> hearingAgents;
    QSet<const QBluetoothDeviceDiscoveryAgent *> listing;
    QString adapterPath;
    QTimer bound;
    bool clientDiscovers = false;
};
} // namespace

void DiscoveryAgents::track(QBluetoothDeviceDiscoveryAgent *agent)
{
    Hub::instance().track(agent);
}

// Plain start: the agent does not count toward the filtered client.
void DiscoveryAgents::start(QBluetoothDeviceDiscoveryAgent *agent)
{
    Hub::instance().start(agent, false);
}

// Like start(), but the agent also keeps the filtered client discovering while it is active.
void DiscoveryAgents::startHearing(QBluetoothDeviceDiscoveryAgent *agent)
{
    Hub::instance().start(agent, true);
}

// The callback runs queued on context's thread, after the agent's signal has returned. Both
// connections use context, so they end when context is destroyed.
void DiscoveryAgents::onHeard(QBluetoothDeviceDiscoveryAgent *agent, QObject *context,
                              std::function<void(const QBluetoothDeviceInfo &)> onHeard)
{
    // A device BlueZ adds without a signal strength was not heard (another program connected
    // to it, say).
    auto report = [agent, context, onHeard](const QBluetoothDeviceInfo &info) {
        if (Hub::instance().isListing(agent) || info.rssi() == 0)
            return;
        QMetaObject::invokeMethod(context, [onHeard, info] { onHeard(info); }, Qt::QueuedConnection);
    };
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, context, report);
    QObject::connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, context,
                     [report](const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields fields) {
                         // Updates that do not touch RSSI, such as a changed name, are not treated
                         // as hearing the device.
                         if (fields.testFlag(QBluetoothDeviceInfo::Field::RSSI))
                             report(info);
                     });
}

void DiscoveryAgents::release(QBluetoothDeviceDiscoveryAgent *agent)
{
    Hub::instance().release(agent);
}

bool DiscoveryAgents::isRunning(const QBluetoothDeviceDiscoveryAgent *agent)
{
    return Hub::instance().isRunning(agent);
}

int DiscoveryAgents::running()
{
    return Hub::instance().runningCount();
}

BluetoothDiscovery::BluetoothDiscovery(QObject *parent)
    : QObject(parent)
    , agent(new QBluetoothDeviceDiscoveryAgent(this))
{
    // Registered so that these types can travel through the queued connections below.
    qRegisterMetaType<QBluetoothDeviceInfo>();
    qRegisterMetaType<QBluetoothDeviceInfo::Fields>();
    // Tracked only; discovery begins with start(), which goes through the Hub's queue.
    DiscoveryAgents::track(agent);

    connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            &BluetoothDiscovery::deviceDiscovered, Qt::QueuedConnection);
    connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
            &BluetoothDiscovery::deviceUpdated, Qt::QueuedConnection);
    connect(agent, &QBluetoothDeviceDiscoveryAgent::finished, this,
            &BluetoothDiscovery::onDiscoveryFinished, Qt::QueuedConnection);
    connect(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, &BluetoothDiscovery::onError,
            Qt::QueuedConnection);

    retryTimer.setSingleShot(true);
    retryTimer.setInterval(retryDelayMs);
    // A retry goes through the same start() as the first run.
    connect(&retryTimer, &QTimer::timeout, this, &BluetoothDiscovery::start);
}

BluetoothDiscovery::~BluetoothDiscovery()
{
    // Runs before QObject deletes the child agent, so the Hub stops it and drops it from its lists
    // first.
    DiscoveryAgents::release(agent);
}

void BluetoothDiscovery::start()
{
    DiscoveryAgents::start(agent);
}

void BluetoothDiscovery::setRunTimeout(int ms)
{
    // Each run ends after this many milliseconds, and onDiscoveryFinished() starts the next one.
    agent->setLowEnergyDiscoveryTimeout(ms);
}

void BluetoothDiscovery::onDiscoveryFinished()
{
    // Chains runs, so scanning continues as a series of runs.
    start();
}

void BluetoothDiscovery::onError()
{
    qDebug() << "Bluetooth scan error:" << agent->error() << agent->errorString() << "- retrying in"
             << retryDelayMs << "ms";
    // The timer is started only when idle, so a burst of errors leads to one retry after
    // retryDelayMs.
    if (!retryTimer.isActive())
        retryTimer.start();
}

DeviceKind BluetoothDiscovery::deviceKind(const QBluetoothDeviceInfo &info)
{
    const QByteArray data = info.manufacturerData(vendorCompanyId);
    if (data.isEmpty())
        return DeviceKind::None;
    // Read as signed, so a first byte of 0x80 or above is negative and gives None. For example, 3
    // gives Limiter, 9 gives FsrLogger and 15 gives None; data without this company id also gives
    // None.
    const auto type = static_cast<qint8>(data.at(0));
    if (type >= 0 && type <= 7)
        return DeviceKind::Limiter;
    if (type >= 8 && type <= 14)
        return DeviceKind::FsrLogger;
    return DeviceKind::None;
}

#include "bluetoothdiscovery.moc"
