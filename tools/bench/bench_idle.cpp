// VyrTune's CPU load while it only scans: starts a simulated BlueZ with devices that
// advertise (default 5 limiters, 10 advertisements a second each), shows the main
// window with the scanner table as the program does, and measures the process's CPU
// time (all its threads) over a stretch of wall time once every device is listed.
// Before that, in the same run, it measures a bare scan as the baseline: the program's
// discovery on its own, with an empty window shown.
//
//   vyr_bench_idle [--seconds N] [--devices N] [--interval-ms MS]
//
// Last line: "idle: <percent> % of one core, <ratio> of a bare scan".

#include "configurator/mainwindow.h"
#include "configurator/startup.h"
#include "device/bluetoothdiscovery.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

struct Options
{
    int seconds = 30;
    int devices = 5;
    int intervalMs = 100;
};

Options parse(int argc, char **argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seconds"))
            o.seconds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--devices"))
            o.devices = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--interval-ms"))
            o.intervalMs = std::atoi(argv[i + 1]);
    }
    return o;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Percent of one core the process used over this many seconds of its own event loop.
double measure(QApplication &app, int seconds)
{
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // The program's own event loop, as in main(): QTest::qWait would poll and sleep.
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    QApplication::exec();
    const double cpu = cpuSeconds() - cpuBefore;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    std::printf("cpu %.3f s in %.3f s of wall time\n", cpu, elapsed);
    return 100.0 * cpu / elapsed;
}

int runSim(const QStringList &args)
{
    QProcess sim;
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start(QStringLiteral("/usr/bin/python3"),
              QStringList{QStringLiteral(VYR_SOURCE_DIR "/tools/sim/vyrsim.py")} + args);
    if (!sim.waitForFinished(90000))
        return -1;
    return sim.exitStatus() == QProcess::NormalExit ? sim.exitCode() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString simDir = dir.filePath(QStringLiteral("sim"));
    std::printf("starting the simulator: %d limiters, one advertisement every %d ms each\n", options.devices,
                options.intervalMs);
    std::fflush(stdout);
    if (runSim({QStringLiteral("--dir"), simDir, QStringLiteral("--limiters"), QString::number(options.devices),
                QStringLiteral("--fsr"), QStringLiteral("0"), QStringLiteral("--interval-ms"),
                QString::number(options.intervalMs), QStringLiteral("--watch-pid"), QString::number(getpid()),
                QStringLiteral("--detach")})
        != 0) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    QFile address(simDir + QStringLiteral("/bus-address"));
    if (!address.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no bus address from the simulator\n");
        return 1;
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.readAll().trimmed());
    qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.64");
    // The user's own settings stay untouched.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    int result = 0;
    {
        QApplication app(argc, argv);
        setUpVyrTuneProcess();

        double bare = 0;
        {
            BluetoothDiscovery discovery;
            int heard = 0;
            QObject::connect(&discovery, &BluetoothDiscovery::deviceDiscovered, &app, [&] { ++heard; });
            QObject::connect(&discovery, &BluetoothDiscovery::deviceUpdated, &app, [&] { ++heard; });
            QWidget empty;
            empty.resize(1280, 800);
            empty.show();
            discovery.start();
            if (QTest::qWaitFor([&] { return heard > 0; }, 60000)) {
                QTest::qWait(3000);
                bare = measure(app, options.seconds);
                std::printf("bare scan: %.2f %% of one core\n", bare);
            } else {
                std::fprintf(stderr, "the bare scan heard nothing\n");
                result = 1;
            }
            std::fflush(stdout);
        }

        if (result == 0) {
            VyrTune::MainWindow window({});
            window.resize(1280, 800);
            window.show();
            auto *table = window.findChild<QTableView *>(QStringLiteral("tableView"));
            if (!table || !QTest::qWaitFor([&] { return table->model()->rowCount() >= options.devices; }, 60000)) {
                std::fprintf(stderr, "the devices were not listed\n");
                result = 1;
            } else {
                // Let every device's values arrive once before measuring.
                QTest::qWait(3000);
                std::printf("%d devices listed; measuring %d s\n", table->model()->rowCount(), options.seconds);
                std::fflush(stdout);
                const double idle = measure(app, options.seconds);
                std::printf("idle: %.2f %% of one core, %.2f of a bare scan\n", idle, bare > 0 ? idle / bare : 0.0);
            }
        }
    }
    runSim({QStringLiteral("--dir"), simDir, QStringLiteral("--stop")});
    return result;
}
