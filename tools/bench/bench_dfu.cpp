// Throughput of a firmware update through the simulated Secure DFU bootloader: DFUUpdater
// against a minimal sender of the same protocol (same objects, packets and receipt interval,
// no checks, no logging) over the same Qt Bluetooth stack and simulated BlueZ.
//
//   vyr_bench_dfu [--image-kib N] [--rounds N]
//
// With no DBUS_SYSTEM_BUS_ADDRESS pointing at a simulator it starts its own (tools/sim).
// Last line: "dfu: <percent> % of the bare protocol".
#include "common/zippy.h"
#include "device/vendoruuid.h"
#include "firmware/dfuupdater.h"
#include "firmware/firmware.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QList>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#ifndef VYR_SOURCE_DIR
#error "VYR_SOURCE_DIR must name the source tree (for tools/sim/vyrsim.py)"
#endif

namespace {

// One transfer: the wall-clock time of the image and the time between consecutive image
// packets (a burst of load on the shared machine stretches a few of them, not their median).
struct Run
{
    // Stays -1 unless the transfer finishes. main rejects any nonpositive value, so the default
    // Run returned on failure counts as a failed transfer.
    double seconds = -1;
    // Nanosecond stamps on the transfer's clock: each image packet sent by the bare sender, or
    // each UploadMain status from DFUUpdater.
    QList<qint64> packetNs;

    // Sorts the gaps between consecutive stamps and returns the upper middle one. Stamps 0, 10,
    // 30, 35 give gaps 5, 10, 20, and index 1 returns 10. Fewer than two stamps return 0, which
    // main treats as a failure.
    double medianPacketNs() const
    {
        QList<qint64> gaps;
        for (qsizetype i = 1; i < packetNs.size(); ++i)
            gaps.append(packetNs.at(i) - packetNs.at(i - 1));
        if (gaps.isEmpty())
            return 0;
        std::sort(gaps.begin(), gaps.end());
        return double(gaps.at(gaps.size() / 2));
    }
};

// The list is taken by value so sorting leaves the caller's list alone. An even count averages the
// two middle values, so 1, 2, 4, 9 give 3. The list must not be empty; main always passes at least
// one ratio.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// Both senders take the updater's packet and object sizes, so the bare sender cuts the image
// exactly as DFUUpdater does.
constexpr int PacketSize = DFUUpdater::PacketSize;
constexpr uint32_t ObjectSize = DFUUpdater::MaxDataObjectSize;

// Calls a method of the simulator's interface on the org.bluez service over the system bus,
// blocking up to 10 s. Any reply that is not a normal return is printed, and the function returns
// false.
bool simCall(const QString &method, const QVariantList &args)
{
    QDBusMessage msg = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                      QStringLiteral("com.vyrworks.Sim"), method);
    msg.setArguments(args);
    const QDBusMessage reply = QDBusConnection::systemBus().call(msg, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(method), qPrintable(reply.errorMessage()));
        return false;
    }
    return true;
}

// Describes a low-energy device at the given address without scanning; the name and RSSI are
// fixed.
QBluetoothDeviceInfo bootloaderInfo(const QString &address)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("DfuTarg"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    info.setRssi(-60);
    return info;
}

// Runs the event loop, waiting up to 50 ms each pass, until done is true or ms have passed. The
// deadline is checked only between passes. With a predicate that is always false, main uses this
// as a pause that keeps events flowing.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// The protocol and nothing else: each answer triggers the next request, each receipt the next
// packet. Times the image from the first Create of a data object to the last Execute answer.
Run bareTransfer(const QBluetoothDeviceInfo &info, const QByteArray &init, const QByteArray &image)
{
    // The lambdas below use the controller or the service as their context, and the service is
    // parented to the controller, so destroying the controller on return removes both the
    // connections and the service.
    std::unique_ptr<QLowEnergyController> controller(QLowEnergyController::createCentral(info));
    QLowEnergyService *service = nullptr;
    QLowEnergyCharacteristic control, packet;
    // Each notification answers the current step and sends the request of the next one, so the
    // steps run in this order.
    enum Step { SelectCmd, CreateCmd, Prn, SendCmd, ExecCmd, SelectData, CreateData, SendData, ExecData, Done, Failed };
    Step step = SelectCmd;
    // Reset to 0 when switching from init to image, then taken from each receipt, so it is the
    // offset the peer reports.
    uint32_t sent = 0; // of the current kind of data
    QElapsedTimer clock;
    Run run;

    const auto request = [&](QByteArray bytes) {
        service->writeCharacteristic(control, bytes, QLowEnergyService::WriteWithResponse);
    };
    const auto u32 = [](uint32_t v) {
        QByteArray b(4, Qt::Uninitialized);
        qToLittleEndian<quint32>(v, b.data());
        return b;
    };
    // Asks for a full object, or for the rest of the image: an image 2.5 objects long asks for
    // half of ObjectSize in its third object.
    const auto createData = [&] {
        step = CreateData;
        request(QByteArray::fromHex("0102") + u32(std::min<uint32_t>(ObjectSize, uint32_t(image.size()) - sent)));
    };
    // Only image packets are stamped, told apart by comparing addresses with image. Each packet is
    // the next PacketSize bytes from sent, and mid shortens the last one.
    const auto sendPacket = [&](const QByteArray &data) {
        if (&data == &image)
            run.packetNs.append(clock.nsecsElapsed());
        service->writeCharacteristic(packet, data.mid(sent, PacketSize), QLowEnergyService::WriteWithoutResponse);
    };

    QObject::connect(controller.get(), &QLowEnergyController::connected, controller.get(),
                     [&] { controller->discoverServices(); });
    // Any controller error ends the wait as a failure.
    QObject::connect(controller.get(), &QLowEnergyController::errorOccurred, controller.get(),
                     [&](QLowEnergyController::Error) { step = Failed; });
    QObject::connect(controller.get(), &QLowEnergyController::discoveryFinished, controller.get(), [&] {
        service = controller->createServiceObject(DFUUpdater::dfuServiceUuid(), controller.get());
        if (!service) {
            step = Failed;
            return;
        }
        // Notifications on the control point are enabled before the first request is written, so
        // that request's answer arrives through characteristicChanged.
        QObject::connect(service, &QLowEnergyService::stateChanged, service, [&](QLowEnergyService::ServiceState s) {
            if (s != QLowEnergyService::RemoteServiceDiscovered)
                return;
            control = service->characteristic(DFUUpdater::controlPointUuid());
            packet = service->characteristic(DFUUpdater::packetUuid());
            service->writeDescriptor(control.descriptor(VendorUuid::clientConfiguration),
                                     QLowEnergyCharacteristic::CCCDEnableNotification);
            request(QByteArray::fromHex("0601"));
        });
        QObject::connect(service, &QLowEnergyService::characteristicChanged, service,
                         [&](const QLowEnergyCharacteristic &, const QByteArray &answer) {
                             // An answer needs at least three bytes with 1 at index 2; anything
                             // else, short answers included, fails the run.
                             if (answer.size() < 3 || answer.at(2) != 1) {
                                 step = Failed;
                                 return;
                             }
                             switch (step) {
                             case SelectCmd:
                                 step = CreateCmd;
                                 request(QByteArray::fromHex("0101") + u32(uint32_t(init.size())));
                                 break;
                             case CreateCmd:
                                 step = Prn;
                                 request(QByteArray::fromHex("0201000000"));
                                 break;
                             case Prn:
                                 step = SendCmd;
                                 sent = 0;
                                 sendPacket(init);
                                 break;
                             // Each receipt carries the peer's offset in bytes 3 to 6, and the
                             // next packet starts there. Once the offset reaches the init size,
                             // the object is executed.
                             case SendCmd:
                                 sent = qFromLittleEndian<quint32>(answer.constData() + 3);
                                 if (sent < uint32_t(init.size())) {
                                     sendPacket(init);
                                 } else {
                                     step = ExecCmd;
                                     request(QByteArray::fromHex("04"));
                                 }
                                 break;
                             case ExecCmd:
                                 step = SelectData;
                                 request(QByteArray::fromHex("0602"));
                                 break;
                             // Timing starts here, just before the first data Create, and ends at
                             // the last Execute answer.
                             case SelectData:
                                 sent = 0;
                                 clock.start();
                                 createData();
                                 break;
                             case CreateData:
                                 step = SendData;
                                 sendPacket(image);
                                 break;
                             // Packets continue until the reported offset reaches an object
                             // boundary or the end of the image. For example, after exactly
                             // ObjectSize bytes the remainder is 0, so the object is executed.
                             case SendData:
                                 sent = qFromLittleEndian<quint32>(answer.constData() + 3);
                                 if (sent % ObjectSize != 0 && sent < uint32_t(image.size())) {
                                     sendPacket(image);
                                 } else {
                                     step = ExecData;
                                     request(QByteArray::fromHex("04"));
                                 }
                                 break;
                             // Another object is created while image bytes remain; the Execute
                             // answer after the last one stops the clock.
                             case ExecData:
                                 if (sent < uint32_t(image.size())) {
                                     createData();
                                 } else {
                                     run.seconds = clock.nsecsElapsed() / 1e9;
                                     step = Done;
                                 }
                                 break;
                             case Done:
                             case Failed:
                                 break;
                             }
                         });
        service->discoverDetails();
    });
    controller->connectToDevice();
    // A timeout after 300 s or a failed step returns a default Run with seconds of -1.
    if (!waitFor([&] { return step == Done || step == Failed; }, 300000) || step == Failed)
        return {};
    controller->disconnectFromDevice();
    return run;
}

// The clock starts at the first CreateMain status, each UploadMain status adds a stamp, and
// progress 100 stops the clock and ends the wait.
Run updaterTransfer(const QBluetoothDeviceInfo &info, const QString &packagePath)
{
    DFUUpdater updater;
    updater.setFirmware(new Firmware(packagePath));
    QElapsedTimer clock;
    Run run;
    bool ended = false;
    QObject::connect(&updater, &DFUUpdater::updateStatus, &updater, [&](StateM state, uint32_t progress) {
        if (state == CreateMain && !clock.isValid())
            clock.start();
        if (state == UploadMain)
            run.packetNs.append(clock.nsecsElapsed());
        if (progress == 100) {
            run.seconds = clock.nsecsElapsed() / 1e9;
            ended = true;
        }
    });
    // An error also ends the wait, normally leaving seconds at -1, which main reports as a failed
    // transfer.
    QObject::connect(&updater, &DFUUpdater::error, &updater, [&](const QString &message) {
        std::fprintf(stderr, "DFU error: %s\n", qPrintable(message));
        ended = true;
    });
    updater.connectToDevice(info);
    if (!waitFor([&] { return ended; }, 300000))
        return {};
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption imageOption(QStringLiteral("image-kib"), QStringLiteral("Image size in KiB."),
                                   QStringLiteral("kib"), QStringLiteral("128"));
    QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Transfers of each kind."),
                                    QStringLiteral("n"), QStringLiteral("15"));
    parser.addOption(imageOption);
    parser.addOption(roundsOption);
    parser.process(app);
    // A non-numeric or nonpositive value becomes 1, since toInt returns 0 on failure.
    const int imageKib = std::max(1, parser.value(imageOption).toInt());
    const int rounds = std::max(1, parser.value(roundsOption).toInt());

    // Only this process's debug lines are silenced: they would go to a terminal here, not to
    // the application's log view.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        // Only warnings and above in the default category reach stderr; all other messages are
        // dropped.
        if (type >= QtWarningMsg && qstrcmp(context.category, "default") == 0)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    QTemporaryDir dir;
    const QString simScript = QStringLiteral(VYR_SOURCE_DIR "/tools/sim/vyrsim.py");
    bool ownSim = false;
    // With VYR_SIM_DIR already set, the running simulator and bus are used as given. Otherwise a
    // simulator is started detached in the temporary directory, and the bus address is set before
    // the first system-bus call below.
    if (qEnvironmentVariableIsEmpty("VYR_SIM_DIR")) {
        const QString simDir = dir.filePath(QStringLiteral("sim"));
        const int rc = QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                         {simScript, QStringLiteral("--dir"), simDir, QStringLiteral("--limiters"),
                                          QStringLiteral("0"), QStringLiteral("--fsr"), QStringLiteral("0"),
                                          QStringLiteral("--detach")});
        if (rc != 0) {
            std::fprintf(stderr, "the simulator did not start\n");
            return 1;
        }
        qputenv("VYR_SIM_DIR", simDir.toLocal8Bit());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + simDir.toLocal8Bit() + "/system_bus_socket");
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.64");
        ownSim = true;
    }
    // Stops only a simulator this process started; each failure return after this point calls it.
    const auto stopSim = [&] {
        if (ownSim)
            QProcess::execute(QStringLiteral("/usr/bin/python3"),
                              {simScript, QStringLiteral("--dir"), qEnvironmentVariable("VYR_SIM_DIR"),
                               QStringLiteral("--stop")});
    };

    // A generator seeded with 7 fills both buffers, so every run sends the same bytes, and the
    // simulator is told to expect exactly these.
    QByteArray init(140, Qt::Uninitialized), image(imageKib * 1024, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (QByteArray *b : {&init, &image})
        for (char &c : *b)
            c = char(rng.generate());
    // DFUUpdater reads a package, so the same init and image are zipped along with a manifest that
    // names them.
    const QString packagePath = dir.filePath(QStringLiteral("bench.zip"));
    {
        Zippy::ZipArchive zip;
        zip.Create(packagePath);
        zip.AddEntry(QStringLiteral("app.dat"), init, 1);
        zip.AddEntry(QStringLiteral("app.bin"), image, 1);
        zip.AddEntry(QStringLiteral("manifest.json"),
                     QByteArray(R"({"manifest":{"application":{"bin_file":"app.bin","dat_file":"app.dat"}}})"), 1);
        zip.Save();
    }

    // The machine is shared and the simulator runs in Python: each round measures both kinds back
    // to back; a kind's rate in a round is a packet over the median time
    // between its image packets, and the figure is the median of the rounds' ratios.
    QList<double> ratios;
    double bare = 0, updater = 0;
    for (int round = 0; round < rounds; ++round) {
        double rate[2] = {0, 0}, wall[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            // Always bare first: with alternating orders the two runs of one kind in adjacent
            // rounds fall together and a burst of load hits only that kind.
            const int kind = i; // 0 bare, 1 DFUUpdater
            // Each round and kind gets its own address: round 10, kind 1 gives E0:00:00:00:0A:01.
            const QString address = QStringLiteral("E0:00:00:00:%1:%2")
                                        .arg(round, 2, 16, QLatin1Char('0'))
                                        .arg(kind, 2, 16, QLatin1Char('0'))
                                        .toUpper();
            // Each transfer gets a fresh bootloader that expects this init and image.
            if (!simCall(QStringLiteral("AddDfuBootloader"),
                         {address, QVariantMap{{QStringLiteral("expectInit"), init},
                                               {QStringLiteral("expectImage"), image}}})) {
                stopSim();
                return 1;
            }
            const QBluetoothDeviceInfo info = bootloaderInfo(address);
            const Run run = kind == 0 ? bareTransfer(info, init, image) : updaterTransfer(info, packagePath);
            // One failed transfer ends the whole bench with status 1.
            if (run.seconds <= 0 || run.medianPacketNs() <= 0) {
                std::fprintf(stderr, "%s transfer failed\n", kind == 0 ? "bare" : "DFUUpdater");
                stopSim();
                return 1;
            }
            // PacketSize bytes per median gap in ns, times 1e6, gives kB/s: 20 bytes every
            // 2,000,000 ns is 10 kB/s.
            rate[kind] = PacketSize / run.medianPacketNs() * 1e6; // kB/s
            // The overall rate spreads the whole image over the wall-clock time from the first
            // Create to the end.
            wall[kind] = image.size() / run.seconds / 1000.0;
            // A 300 ms pause with events flowing, since the predicate never ends it early.
            waitFor([] { return false; }, 300); // let the link go before the next one
        }
        std::printf("round %d: bare %.1f kB/s (%.1f overall), DFUUpdater %.1f kB/s (%.1f overall)\n", round + 1,
                    rate[0], wall[0], rate[1], wall[1]);
        std::fflush(stdout);
        // Each round yields one ratio, DFUUpdater over bare. Dividing by rounds before adding
        // makes the totals the mean overall rates.
        ratios.append(rate[1] / rate[0]);
        bare += wall[0] / rounds;
        updater += wall[1] / rounds;
    }
    stopSim();
    std::printf("image %d KiB, %d rounds, mean overall: bare %.1f kB/s, DFUUpdater %.1f kB/s\n", imageKib, rounds,
                bare, updater);
    // The median ratio, printed as a percentage of the bare rate.
    std::printf("dfu: %.0f %% of the bare protocol\n", median(ratios) * 100.0);
    return 0;
}
