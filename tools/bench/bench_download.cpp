// Downloads a long race (default: one hour at 50 Hz with 32 parameters) from a simulated
// limiter twice with the same simulator pacing: first with a bare receiver (a minimal Qt
// client that subscribes to the log characteristic and counts the bytes: no page, no
// log), then through the log page with VyrTune's message handler and the application-log
// dock attached, as the user would with the dock open. Starts its own simulator.
//
// Measures each download rate (request to end status), the GUI thread's share of one
// core while the page downloads, and the longest event-loop stall (the longest gap
// between the ticks of a 10 ms timer) during the page's download and the save that
// follows (packed log file and CSV).
//
//   vyr_bench_download [--seconds N] [--hz N] [--chunk BYTES] [--packets-per-tick N]
//                      [--tick-ms MS]
//
// The simulator sends at most --packets-per-tick notifications every --tick-ms (0: as
// fast as the bus takes them, which floods the program far beyond any radio link).
//
// Last line: "download: <ratio> of a bare receiver with the log dock, longest stall <ms> ms".

#include "benchrace.h"
#include "configurator/applog.h"
#include "device/limiterdevice.h"
#include "device/vendoruuid.h"
#include "logs/loggerwidget.h"

#include <QApplication>
#include <QBluetoothAddress>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace {

struct Options
{
    int seconds = 3600;
    int hz = 50;
    int chunk = 244; // bytes per notification at most: a 247-byte ATT MTU
    // Eight notifications a millisecond at most (a GLib timer of 1 ms fires less often):
    // above the 0.9 MB/s target with 200-byte packets, without flooding the bus.
    int packetsPerTick = 8;
    int tickMs = 1;
};

Options parseOptions(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--seconds" && hasValue)
            o.seconds = std::atoi(argv[++i]);
        else if (a == "--hz" && hasValue)
            o.hz = std::atoi(argv[++i]);
        else if (a == "--chunk" && hasValue)
            o.chunk = std::atoi(argv[++i]);
        else if (a == "--packets-per-tick" && hasValue)
            o.packetsPerTick = std::atoi(argv[++i]);
        else if (a == "--tick-ms" && hasValue)
            o.tickMs = std::atoi(argv[++i]);
    }
    return o;
}

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

QString simCommand(const QString &dir, const QString &mode)
{
    return QStringLiteral("'%1' '%2' --dir '%3' %4")
        .arg(QStringLiteral(VYR_SIM_PYTHON), QStringLiteral(VYR_SIM_SCRIPT), dir, mode);
}

bool simCall(const QString &method, const QVariantList &args)
{
    QDBusMessage msg = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                      QStringLiteral("com.vyrworks.Sim"), method);
    msg.setArguments(args);
    const QDBusMessage reply = QDBusConnection::systemBus().call(msg, QDBus::Block, 60000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(method), qPrintable(reply.errorMessage()));
        return false;
    }
    return true;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // Sleeps until something happens: a busy loop would count as GUI work.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The longest gap between two ticks of a 10 ms timer while it runs.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    // Longest gap so far, in ms; restarts the count.
    double take()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const double ms = double(std::max(m_longest, now - m_last)) / 1e6;
        m_longest = 0;
        return ms;
    }
    void stop() { m_timer.stop(); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

struct RunResult
{
    bool ok = false;
    double mbPerS = 0;
    double guiShare = 0;
    double downloadStallMs = 0;
    double saveSeconds = 0;
    double saveStallMs = 0;
};

// The least a Qt program does to download the race: subscribe to the log data and read
// status, ask for the race, count the bytes. Seconds from the request to the end
// status, or a negative value when it failed.
double bareDownload(const QString &address, uint32_t session, qint64 expected)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("BenchLimiter"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    std::unique_ptr<QLowEnergyController> controller(QLowEnergyController::createCentral(info));
    std::unique_ptr<QLowEnergyService> service;
    const QBluetoothUuid data = VendorUuid::logCharacteristic(VendorUuid::LogDataAlias);
    const QBluetoothUuid status = VendorUuid::logCharacteristic(VendorUuid::BLE_UUID_LOGDATA_READ_STATUS_UUID);
    const QBluetoothUuid requestUuid = VendorUuid::logCharacteristic(VendorUuid::LogReadRequestAlias);
    qint64 received = 0;
    bool ended = false;
    bool failed = false;
    int subscribed = 0;
    QElapsedTimer clock;
    double seconds = -1;

    QObject::connect(controller.get(), &QLowEnergyController::connected, controller.get(),
                     [&] { controller->discoverServices(); });
    QObject::connect(controller.get(), &QLowEnergyController::errorOccurred, controller.get(),
                     [&] { failed = true; });
    QObject::connect(controller.get(), &QLowEnergyController::discoveryFinished, controller.get(), [&] {
        service.reset(controller->createServiceObject(VendorUuid::logService()));
        if (!service) {
            failed = true;
            return;
        }
        QObject::connect(service.get(), &QLowEnergyService::stateChanged, service.get(),
                         [&](QLowEnergyService::ServiceState state) {
            if (state != QLowEnergyService::RemoteServiceDiscovered)
                return;
            for (const QBluetoothUuid &uuid : {data, status}) {
                const QLowEnergyDescriptor cccd =
                    service->characteristic(uuid).descriptor(VendorUuid::clientConfiguration);
                service->writeDescriptor(cccd, QLowEnergyCharacteristic::CCCDEnableNotification);
            }
        });
        QObject::connect(service.get(), &QLowEnergyService::descriptorWritten, service.get(), [&] {
            if (++subscribed != 2)
                return;
            s_LogReadRequest request{};
            request.sessionNumber = session;
            clock.start();
            service->writeCharacteristic(service->characteristic(requestUuid),
                                         QByteArray(reinterpret_cast<const char *>(&request), sizeof request));
        });
        QObject::connect(service.get(), &QLowEnergyService::characteristicChanged, service.get(),
                         [&](const QLowEnergyCharacteristic &c, const QByteArray &value) {
            if (c.uuid() == data) {
                received += value.size();
            } else if (c.uuid() == status && value.size() >= int(sizeof(s_LogReadStatus))) {
                s_LogReadStatus s{};
                std::memcpy(&s, value.constData(), sizeof s);
                if (s.status == 3 && !ended) {
                    ended = true;
                    seconds = double(clock.nsecsElapsed()) / 1e9;
                }
            }
        });
        service->discoverDetails();
    });
    controller->connectToDevice();
    const bool done = waitFor([&] { return ended || failed; }, 600000);
    controller->disconnectFromDevice();
    waitFor([&] { return controller->state() == QLowEnergyController::UnconnectedState; }, 10000);
    if (!done || failed || received != expected) {
        std::fprintf(stderr, "bare receiver: %lld of %lld bytes%s\n", (long long)received, (long long)expected,
                     failed ? " (failed)" : "");
        return -1;
    }
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    const Options o = parseOptions(argc, argv);
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/vyr-bench-XXXXXX"));
    if (!tmp.isValid())
        return 1;
    // Settings and logs stay inside the benchmark's own folder.
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const BenchRace race = makeBenchRace(o.seconds, o.hz);
    const QByteArray stream = race.header.toBytes() + race.samples;
    const QString raceFile = tmp.filePath(QStringLiteral("race.bin"));
    {
        QFile f(raceFile);
        if (!f.open(QIODevice::WriteOnly) || f.write(stream) != stream.size())
            return 1;
    }

    const QString simDir = tmp.filePath(QStringLiteral("sim"));
    QDir().mkpath(simDir);
    const QString start = simCommand(simDir, QStringLiteral("--limiters 0 --fsr 0 --detach --watch-pid %1")
                                                 .arg(QString::number(getpid())));
    if (std::system(start.toLocal8Bit().constData()) != 0) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    QFile busFile(simDir + QStringLiteral("/bus-address"));
    if (!busFile.open(QIODevice::ReadOnly))
        return 1;
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", busFile.readAll().trimmed());
    qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.64");

    int exitCode = 1;
    {
        QApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("VyrWorks"));
        QCoreApplication::setApplicationName(QStringLiteral("VyrTune"));
        qSetMessagePattern(QString::fromLatin1(appMessagePattern));
        // Quiet while setting up; each run installs its own handler.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        registerDeviceMetaTypes();

        const QString logsDir = tmp.filePath(QStringLiteral("logs"));
        {
            QSettings shared(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"));
            shared.setValue(QStringLiteral("logs_dir"), logsDir);
            shared.setValue(QStringLiteral("csv_export"), true);
        }

        const QString address = QStringLiteral("C3:10:00:00:BE:01");
        if (!simCall(QStringLiteral("AddLimiter"),
                     {address, QVariantMap{{QStringLiteral("advertising"), false},
                                           {QStringLiteral("logChunk"), o.chunk}}})
            || !simCall(QStringLiteral("SetStoredLog"), {address, 3u, QByteArray()})
            || !simCall(QStringLiteral("SetStoredLog"), {address, 4u, QByteArray()})
            || !simCall(QStringLiteral("SetStoredLog"), {address, 5u, QByteArray()})
            || !simCall(QStringLiteral("SetStoredLogFile"), {address, 12u, raceFile})
            || !simCall(QStringLiteral("SetLogStreamOptions"),
                        {address, QVariantMap{{QStringLiteral("packetsPerTick"), o.packetsPerTick},
                                              {QStringLiteral("tickMs"), o.tickMs}}}))
            return 1;

        std::printf("race: %d s at %d Hz, %d parameters, %d-byte samples, %lld bytes; "
                    "notifications of at most %d bytes, %d every %d ms at most\n",
                    o.seconds, o.hz, LogMaxParameters, race.dotSize, (long long)stream.size(), o.chunk,
                    o.packetsPerTick, o.tickMs);
        // The same race, the same pacing, nothing but a counting client.
        const double bareSeconds = bareDownload(address, 12, stream.size());
        const double bareMbPerS = bareSeconds > 0 ? double(stream.size()) / 1e6 / bareSeconds : 0;
        if (bareSeconds > 0)
            std::printf("bare receiver: %.1f MB in %.1f s = %.2f MB/s\n", double(stream.size()) / 1e6, bareSeconds,
                        bareMbPerS);
        std::fflush(stdout);

        // The window as VyrTune has it: the log page, and the log dock at the bottom.
        QMainWindow window;
        window.resize(1200, 800);
        auto *page = new LoggerWidget;
        window.setCentralWidget(page);
        auto *dock = new QDockWidget(QStringLiteral("Log"), &window);
        window.addDockWidget(Qt::BottomDockWidgetArea, dock);
        window.show();

        QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("BenchLimiter"), 0);
        info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        const LimiterDevicePtr device = std::make_shared<LimiterDevice>(info);
        QObject::connect(page, &LoggerWidget::readLogNumber, device.get(), &LimiterDevice::readLogNumber);
        QObject::connect(page, &LoggerWidget::readLog, device.get(), &LimiterDevice::readLog);
        QObject::connect(device.get(), &LimiterDevice::logDataReceived, page, &LoggerWidget::logDataReceived);
        QObject::connect(device.get(), &LimiterDevice::logSessionNumberReceived, page,
                         &LoggerWidget::logSessionNumberReceived);
        QObject::connect(device.get(), &LimiterDevice::logReadStatusReceived, page, &LoggerWidget::logStatus);
        QObject::connect(device.get(), &LimiterDevice::linkLost, page, &LoggerWidget::connectionLost);
        page->fileDeviceName = device->name();
        page->connectedToLimiter(device->name());

        bool logService = false;
        QObject::connect(device.get(), &LimiterDevice::loggerServiceDiscovered, [&] { logService = true; });
        device->connectToDevice();
        auto *list = page->findChild<QListWidget *>(QStringLiteral("lwDeviceLogs"));
        // The notifications are switched on shortly after the service is there.
        const bool listed = waitFor([&] { return logService; }, 30000) && waitFor([&] {
            if (list->count() == 1 && list->item(0)->text() == QLatin1String("12"))
                return true;
            emit page->readLogNumber();
            QEventLoop pause;
            QTimer::singleShot(300, &pause, &QEventLoop::quit);
            pause.exec();
            return list->count() == 1 && list->item(0)->text() == QLatin1String("12");
        }, 30000);
        if (!listed) {
            std::fprintf(stderr, "the simulated limiter did not list its race\n");
        } else {
            StallMeter meter;
            bool ended = false;
            bool finished = false;
            QElapsedTimer clock;
            double endAt = 0;
            double cpuAtEnd = 0;
            QObject::connect(device.get(), &LimiterDevice::logReadStatusReceived, [&](const s_LogReadStatus &s) {
                if (s.status == 3 && !ended) {
                    ended = true;
                    endAt = double(clock.nsecsElapsed()) / 1e9;
                    cpuAtEnd = threadCpuSeconds();
                }
            });
            QObject::connect(page, &LoggerWidget::queueFinished, [&] { finished = true; });

            auto run = [&](const char *label) {
                RunResult r;
                ended = finished = false;
                list->item(0)->setSelected(true);
                meter.start();
                clock.start();
                const double cpu0 = threadCpuSeconds();
                page->findChild<QPushButton *>(QStringLiteral("pbReadSelected"))->click();
                const int limitMs = 600000;
                if (!waitFor([&] { return ended; }, limitMs)) {
                    std::fprintf(stderr, "%s: the download did not end\n", label);
                    return r;
                }
                r.downloadStallMs = meter.take();
                r.mbPerS = double(stream.size()) / 1e6 / endAt;
                r.guiShare = (cpuAtEnd - cpu0) / endAt;
                if (!waitFor([&] { return finished; }, limitMs)) {
                    std::fprintf(stderr, "%s: the save did not end\n", label);
                    return r;
                }
                r.saveSeconds = double(clock.nsecsElapsed()) / 1e9 - endAt;
                r.saveStallMs = meter.take();
                meter.stop();
                r.ok = list->item(0)->background().color() == QColor(Qt::green);
                std::printf("%s: %.1f MB in %.1f s = %.2f MB/s, GUI thread %.0f %% of a core, "
                            "longest stall %.0f ms downloading, save %.1f s with longest stall %.0f ms%s\n",
                            label, double(stream.size()) / 1e6, endAt, r.mbPerS, r.guiShare * 100,
                            r.downloadStallMs, r.saveSeconds, r.saveStallMs, r.ok ? "" : " (NOT SAVED)");
                std::fflush(stdout);
                return r;
            };

            qInstallMessageHandler(appMessageHandler);
            QPlainTextEdit *view = createAppLogView(nullptr);
            dock->setWidget(view);
            const RunResult withDock = run("page with the log dock");
            std::printf("log dock: %d lines kept\n", view->document()->blockCount());
            if (withDock.ok && bareSeconds > 0) {
                std::printf("download: %.2f of a bare receiver with the log dock, longest stall %.0f ms\n",
                            withDock.mbPerS / bareMbPerS, std::max(withDock.downloadStallMs, withDock.saveStallMs));
                exitCode = 0;
            }
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        }
        device->disconnectFromDevice();
        QEventLoop pause;
        QTimer::singleShot(300, &pause, &QEventLoop::quit);
        pause.exec();
    }
    std::system(simCommand(simDir, QStringLiteral("--stop")).toLocal8Bit().constData());
    return exitCode;
}
