// The Secure DFU client against the simulated Nordic bootloader (tools/sim/vyrsim_bootloader.py),
// through the real Qt Bluetooth stack on a private simulated BlueZ.
#include "packages.h"
#include "device/vendoruuid.h"
#include "firmware/dfuupdater.h"
#include "firmware/firmware.h"
#include "tests/support/sim/simcontrol.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <zlib.h>

namespace {

// The bootloader half of the simulator's control interface.
class DfuSim
{
public:
    // Returns the D-Bus object path of the simulated bootloader, or an empty string when the call
    // failed, with lastError saying why.
    QString addBootloader(const QString &address, const QVariantMap &options)
    {
        const QVariantList out = call(QStringLiteral("AddDfuBootloader"), {address, options});
        return out.isEmpty() ? QString() : out.first().value<QDBusObjectPath>().path();
    }
    bool setDefaults(const QVariantMap &options) { return ok(call(QStringLiteral("SetDfuDefaults"), {options})); }
    bool setOptions(const QString &address, const QVariantMap &options)
    {
        return ok(call(QStringLiteral("SetDfuOptions"), {address, options}));
    }
    QVariantMap state(const QString &address)
    {
        // Decodes the first reply argument, a D-Bus dictionary, into a map. A failed call gives an
        // empty map, so lookups in it return invalid QVariants and the callers' comparisons fail.
        const QVariantList out = call(QStringLiteral("GetDfuState"), {address});
        QVariantMap map;
        if (!out.isEmpty())
            out.first().value<QDBusArgument>() >> map;
        return map;
    }
    QString lastError;

private:
    // The reply is ignored: call() sets or clears lastError each time, so an empty lastError means
    // the call just made succeeded.
    bool ok(const QVariantList &) const { return lastError.isEmpty(); }
    QVariantList call(const QString &method, const QVariantList &args)
    {
        QDBusMessage msg = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                          QStringLiteral("com.vyrworks.Sim"), method);
        msg.setArguments(args);
        // Blocks for up to 10 seconds. A reply that is not a ReplyMessage, whether an error or a
        // timeout, becomes lastError and an empty argument list.
        const QDBusMessage reply = QDBusConnection::systemBus().call(msg, QDBus::Block, 10000);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            lastError = reply.errorName() + QLatin1String(": ") + reply.errorMessage();
            return {};
        }
        lastError.clear();
        return reply.arguments();
    }
};

// Maps each number to its own address in the D2:00:00:00 range. For n = 300 the high byte gives 01
// and the low byte 2c, upper-cased to D2:00:00:00:01:2C. Only the low 16 bits of n are used.
QString bootAddress(int n)
{
    return QStringLiteral("D2:00:00:00:%1:%2")
        .arg(QString::number((n >> 8) & 0xFF, 16).rightJustified(2, QLatin1Char('0')))
        .arg(QString::number(n & 0xFF, 16).rightJustified(2, QLatin1Char('0')))
        .toUpper();
}

int packetsFor(int length)
{
    // Rounds up, so a last partial packet counts as one; a length of 0 gives 0.
    return (length + DFUUpdater::PacketSize - 1) / DFUUpdater::PacketSize;
}

// Packets the client writes for an image: each object is cut into packets on its own.
int imagePackets(int length, int objectSize = 4096)
{
    // For 10000 bytes in 4096-byte objects the parts are 4096, 4096 and 1808, each rounded up on
    // its own. So the total exceeds packetsFor(length) whenever an object size that is not a
    // multiple of the packet size leaves short packets.
    int n = 0;
    for (int start = 0; start < length; start += objectSize)
        n += packetsFor(qMin(objectSize, length - start));
    return n;
}

// One updateStatus emission: the step as an int, and the progress percentage, where 100 marks
// success.
struct Status
{
    int state;
    uint32_t progress;
};

} // namespace

// Each test adds its own simulated bootloader at a fresh address, runs a DFUUpdater against it
// through the Qt Bluetooth stack, and then reads back through DfuSim what the bootloader received.
class TstDfuUpdater : public QObject
{
    Q_OBJECT

private:
    DfuSim m_sim;
    QTemporaryDir m_dir;
    // Advanced only by newAddress(), so every test's bootloader gets an address no earlier test
    // added to the simulator.
    int m_nextAddress = 1;

    QString newAddress() { return bootAddress(m_nextAddress++); }

    // Writes a three-entry package under m_dir and loads it. A package that Firmware cannot load
    // gives nullptr, so callers that verify the result stop there. The file name follows
    // m_nextAddress, which this method does not advance.
    Firmware *package(const QByteArray &init, const QByteArray &image)
    {
        const QString path = m_dir.filePath(QStringLiteral("pkg%1.zip").arg(m_nextAddress));
        TestPackages::write(path, {{QStringLiteral("app.bin"), image},
                                   {QStringLiteral("app.dat"), init},
                                   {QStringLiteral("manifest.json"), TestPackages::manifest("application")}});
        auto *fw = new Firmware(path);
        if (!fw->isLoaded()) {
            delete fw;
            return nullptr;
        }
        return fw;
    }

    // more is taken by value, so the caller's map is left as it was. The two keys tell the
    // simulator which init packet and image it must receive.
    static QVariantMap expecting(const QByteArray &init, const QByteArray &image, QVariantMap more = {})
    {
        more.insert(QStringLiteral("expectInit"), init);
        more.insert(QStringLiteral("expectImage"), image);
        return more;
    }

    // The device as a scan reports it, the way the recovery dialog picks it.
    static QBluetoothDeviceInfo scanFor(const QString &address)
    {
        // Waits up to 15 seconds for the address to show up. The wait's result is dropped because
        // the returned info stays invalid when nothing matched, and callers check that.
        QBluetoothDeviceDiscoveryAgent agent;
        QBluetoothDeviceInfo found;
        QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered,
                         [&](const QBluetoothDeviceInfo &info) {
                             if (info.address().toString() == address)
                                 found = info;
                         });
        agent.start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
        (void)QTest::qWaitFor([&] { return found.isValid(); }, 15000);
        agent.stop();
        return found;
    }

    // True on the first error, or once any status reports 100 percent; these are the two ends the
    // QTRY waits look for.
    static bool finishedOrFailed(const QSignalSpy &status, const QSignalSpy &errors)
    {
        if (!errors.isEmpty())
            return true;
        for (const auto &args : status)
            if (args.at(1).value<uint32_t>() == 100)
                return true;
        return false;
    }

    // Turns the recorded signal arguments into (state, progress) pairs in emission order.
    static QList<Status> statuses(const QSignalSpy &spy)
    {
        QList<Status> out;
        for (const auto &args : spy)
            out.append({int(args.at(0).value<StateM>()), args.at(1).value<uint32_t>()});
        return out;
    }

    // Counts statuses at 100 percent. Tests expect exactly one on success, so a doubled success
    // shows up as 2.
    static int successCount(const QSignalSpy &spy)
    {
        int n = 0;
        for (const auto &args : spy)
            n += args.at(1).value<uint32_t>() == 100;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        SimControl sim;
        QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
        // Turns autoChange off for every device ("*") before any test adds one.
        QVERIFY(sim.setAutoChange(QStringLiteral("*"), false));
    }

    void bootloaderAddress_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("bootloader");
        // The bootloader address is the device address plus one as a 48-bit number. FF carries
        // into the next byte, FF:FF:FF:FF:FF:FF wraps to all zeros, lower-case input comes back
        // upper case, and text that is no address gives an empty string.
        QTest::newRow("plain") << "C1:10:00:00:00:01"
                               << "C1:10:00:00:00:02";
        QTest::newRow("carry into the next byte") << "AA:BB:CC:DD:EE:FF"
                                                  << "AA:BB:CC:DD:EF:00";
        QTest::newRow("carry across two bytes") << "AA:BB:CC:DD:FF:FF"
                                                << "AA:BB:CC:DE:00:00";
        QTest::newRow("lower case input") << "aa:bb:cc:dd:ee:0f"
                                          << "AA:BB:CC:DD:EE:10";
        QTest::newRow("top wraps to zero") << "FF:FF:FF:FF:FF:FF"
                                           << "00:00:00:00:00:00";
        QTest::newRow("not an address") << "hello" << QString();
    }
    void bootloaderAddress()
    {
        QFETCH(QString, device);
        QFETCH(QString, bootloader);
        QCOMPARE(DFUUpdater::bootloaderAddress(device), bootloader);
    }

    // Prefixes asked for in any order, forwards packet by packet, backwards and past the
    // end, give zlib's CRC of exactly that prefix.
    void runningCrcMatchesZlib()
    {
        const QByteArray data = TestPackages::noise(5000, 5);
        // zlib's crc32 over the first n bytes, started from 0, is the reference for every prefix.
        const auto zlib = [&](uint32_t n) {
            return uint32_t(::crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(n)));
        };
        RunningCrc crc;
        crc.reset(data);
        QCOMPARE(crc.prefix(0), std::optional<uint32_t>(0));
        // First forward steps of 128 bytes, then prefixes out of order: shorter than the last one
        // asked, past it, and off any 128-byte boundary.
        for (uint32_t n = 128; n <= 4096; n += 128)
            QCOMPARE(crc.prefix(n), std::optional<uint32_t>(zlib(n)));
        for (uint32_t n : {4999u, 1u, 1280u, 1300u, 129u, 5000u, 4096u, 77u})
            QCOMPARE(crc.prefix(n), std::optional<uint32_t>(zlib(n)));
        // A prefix longer than the data has no CRC, so the result is nullopt rather than a value
        // clamped to the length.
        QCOMPARE(crc.prefix(5001), std::nullopt);
        crc.reset("123456789");
        // After reset() replaces the data, the nine ASCII digits give 0xCBF43926, the usual CRC-32
        // check value.
        QCOMPARE(crc.prefix(9), std::optional<uint32_t>(0xCBF43926u));
        QCOMPARE(crc.prefix(10), std::nullopt);
    }

    // A whole package into a bootloader picked from a scan; the device must end up with
    // exactly the package's bytes.
    void wholeTransfer_data()
    {
        QTest::addColumn<int>("initSize");
        QTest::addColumn<int>("imageSize");
        // maxObject is what the simulated bootloader reports, and objectSize is what the client
        // must settle on. The two are equal except in the last row, where 8192 on offer is capped
        // at 4096.
        QTest::addColumn<int>("maxObject"); // what the bootloader reports
        QTest::addColumn<int>("objectSize"); // what the client must use
        QTest::newRow("three full objects and a partial one") << 140 << 3 * 4096 + 1000 << 4096 << 4096;
        QTest::newRow("image a multiple of the object size") << 140 << 2 * 4096 << 4096 << 4096;
        QTest::newRow("image smaller than a packet") << 140 << 100 << 4096 << 4096;
        QTest::newRow("init packet longer than a packet") << 300 << 4096 + 129 << 4096 << 4096;
        QTest::newRow("bootloader of 1 KiB objects") << 140 << 3 * 1024 + 700 << 1024 << 1024;
        // 700-byte objects are not a multiple of a packet, so each object ends in a short packet
        // of its own.
        QTest::newRow("objects not a multiple of a packet") << 140 << 2000 << 700 << 700;
        QTest::newRow("bootloader offering more than 4096") << 140 << 3 * 4096 + 5 << 8192 << 4096;
    }
    void wholeTransfer()
    {
        QFETCH(int, initSize);
        QFETCH(int, imageSize);
        QFETCH(int, maxObject);
        QFETCH(int, objectSize);
        const QByteArray init = TestPackages::noise(initSize, 11);
        const QByteArray image = TestPackages::noise(imageSize, 12);
        const QString address = newAddress();
        // The bootloader checks that it receives exactly init and image. A non-empty object path
        // means the simulator created it.
        QVERIFY2(!m_sim.addBootloader(address, expecting(init, image, {{QStringLiteral("maxDataSize"), maxObject}}))
                      .isEmpty(),
                 qPrintable(m_sim.lastError));

        const QBluetoothDeviceInfo info = scanFor(address);
        QVERIFY(info.isValid());
        DFUUpdater updater;
        Firmware *fw = package(init, image);
        QVERIFY(fw);
        updater.setFirmware(fw);
        QCOMPARE(updater.firmware(), fw);
        QSignalSpy status(&updater, &DFUUpdater::updateStatus);
        QSignalSpy errors(&updater, &DFUUpdater::error);
        updater.reset();
        updater.connectToDevice(info);
        // Waits up to 60 s for the transfer to end either way; the next check prints the first
        // error's text if there was one.
        QTRY_VERIFY_WITH_TIMEOUT(finishedOrFailed(status, errors), 60000);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
        QCOMPARE(successCount(status), 1);
        // The last status must be ExecuteMain, the Execute of the final object.
        QCOMPARE(status.last().at(0).value<StateM>(), ExecuteMain);
        QCOMPARE(updater.dataObjectSize(), uint32_t(objectSize));

        const QVariantMap st = m_sim.state(address);
        QVERIFY2(st.value(QStringLiteral("errors")).toStringList().isEmpty(),
                 qPrintable(st.value(QStringLiteral("errors")).toStringList().join(QLatin1Char('\n'))));
        QVERIFY(st.value(QStringLiteral("complete")).toBool());
        QCOMPARE(st.value(QStringLiteral("init")).toByteArray(), init);
        QCOMPARE(st.value(QStringLiteral("image")).toByteArray(), image);
        // A receipt interval of 1 means the client asked for a checksum after every packet.
        QCOMPARE(st.value(QStringLiteral("prn")).toUInt(), 1u);
        // The count must equal the init packet's packets plus each object's own packets, so no
        // packet went twice.
        QCOMPARE(st.value(QStringLiteral("packets")).toInt(), packetsFor(initSize) + imagePackets(imageSize, objectSize));
        int creates = 0;
        // Requests are hex strings, and those starting 0102 create data objects, one per object.
        // For example, 3 * 4096 + 1000 rounded up by 4096 gives 4.
        for (const QString &request : st.value(QStringLiteral("requests")).toStringList())
            creates += request.startsWith(QStringLiteral("0102"));
        QCOMPARE(creates, (imageSize + objectSize - 1) / objectSize);
        // A single connection: the whole transfer ran over one link.
        QCOMPARE(st.value(QStringLiteral("connections")).toUInt(), 1u);
        // Each byte goes through the checksum once, however many packets confirmed it.
        QVERIFY2(updater.checksummedBytes() <= initSize + imageSize,
                 qPrintable(QString::number(updater.checksummedBytes())));

        // The bootloader starts the new firmware and leaves the link: no error after success.
        QTest::qWait(400); // the link's end would report within this time
        QVERIFY(errors.isEmpty());
        QCOMPARE(successCount(status), 1);
    }

    // Control-point requests and updateStatus for a 10000-byte image (objects 4096, 4096, 1808).
    void stateSequence()
    {
        const QByteArray init = TestPackages::noise(140, 21);
        const QByteArray image = TestPackages::noise(10000, 22);
        const QString address = newAddress();
        QVERIFY(!m_sim.addBootloader(address, expecting(init, image)).isEmpty());
        const QBluetoothDeviceInfo info = scanFor(address);
        QVERIFY(info.isValid());

        DFUUpdater updater;
        updater.setFirmware(package(init, image));
        QVERIFY(updater.firmware());
        QSignalSpy status(&updater, &DFUUpdater::updateStatus);
        QSignalSpy errors(&updater, &DFUUpdater::error);
        updater.connectToDevice(info);
        QTRY_VERIFY_WITH_TIMEOUT(finishedOrFailed(status, errors), 60000);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));

        const QStringList requests = m_sim.state(address).value(QStringLiteral("requests")).toStringList();
        // Each request is an opcode followed by little-endian parameters. 0601 and 0602 select the
        // command and the data object, and 01018c000000 creates the 140-byte command object.
        // 0201000000 sets the receipt interval to 1, and 010200100000 and 010210070000 create data
        // objects of 4096 and 1808 bytes. 04 executes what was just sent.
        const QStringList expectedRequests = {
            "0601",         "01018c000000", "0201000000", "04", "0602", "010200100000", "04",
            "010200100000", "04",           "010210070000", "04",
        };
        QCOMPARE(requests, expectedRequests);

        // Steps in order, repeats folded: packets of one object share a step.
        const QList<Status> all = statuses(status);
        QList<int> steps;
        // Consecutive equal states collapse into one entry, so the 32 UploadMain statuses of one
        // object count as a single step.
        for (const Status &s : all)
            if (steps.isEmpty() || steps.last() != s.state)
                steps.append(s.state);
        const QList<int> expectedSteps = {SelectInit, CreateInit, SetPrn,     UploadInit, ExecuteInit,
                                          SelectMain, CreateMain, UploadMain, ExecuteMain, CreateMain,
                                          UploadMain, ExecuteMain, CreateMain, UploadMain, ExecuteMain};
        QCOMPARE(steps, expectedSteps);

        // 0 until the image moves; then the confirmed share, truncated, never above 99 before the end.
        uint32_t last = 0;
        bool saw20 = false;
        // The last status, the 100 percent one, is left out here and checked below.
        for (int i = 0; i < all.size() - 1; ++i) {
            const Status &s = all.at(i);
            // Steps before CreateMain come before any image byte is sent, so their progress must
            // be 0.
            if (s.state < CreateMain)
                QCOMPARE(s.progress, 0u);
            QVERIFY(s.progress <= 99);
            QVERIFY(s.progress >= last);
            last = s.progress;
            saw20 = saw20 || (s.state == UploadMain && s.progress == 20); // 2048 of 10000 bytes
        }
        // 2048 bytes lies inside the first object, so seeing 20 shows that progress follows
        // confirmed packets, not only finished objects.
        QVERIFY(saw20);
        // When the last object is fully confirmed, progress still stops at 99. Only the final
        // ExecuteMain reports 100.
        QCOMPARE(all.at(all.size() - 2).progress, 99u);
        QCOMPARE(all.last().state, int(ExecuteMain));
        QCOMPARE(all.last().progress, 100u);
        // One status per packet inside the objects: 32 + 32 + 15 packets.
        int uploads = 0;
        for (const Status &s : all)
            uploads += s.state == UploadMain;
        QCOMPARE(uploads, 32 + 32 + 15);
    }

    // start(): the device restarts into its bootloader on the buttonless command and comes
    // back at its address plus one; a second report of the bootloader must not start a
    // second transfer.
    void startFindsBootloaderAfterButtonlessEntry()
    {
        SimControl sim;
        const QString limiter = QStringLiteral("D3:00:00:00:FF:FF");
        // Plus one carries through FF:FF, so the restarted bootloader comes up at 01:00:00.
        const QString boot = QStringLiteral("D3:00:00:01:00:00");
        QVERIFY2(!sim.addLimiter(limiter, {{QStringLiteral("autoChange"), false}}).isEmpty(),
                 qPrintable(sim.lastError()));
        const QByteArray init = TestPackages::noise(150, 31);
        const QByteArray image = TestPackages::noise(4096 + 700, 32);
        // setDefaults rather than addBootloader: the bootloader at boot appears through the
        // limiter's restart and takes these expectations.
        QVERIFY(m_sim.setDefaults(expecting(init, image)));

        const QBluetoothDeviceInfo info = scanFor(limiter);
        QVERIFY(info.isValid());
        // The test drives the buttonless entry itself over plain Qt Bluetooth, so the updater's
        // start() only has to find the restarted device.
        std::unique_ptr<QLowEnergyController> central(QLowEnergyController::createCentral(info));
        central->connectToDevice();
        QTRY_COMPARE_WITH_TIMEOUT(central->state(), QLowEnergyController::ConnectedState, 10000);
        central->discoverServices();
        QTRY_COMPARE_WITH_TIMEOUT(central->state(), QLowEnergyController::DiscoveredState, 10000);
        std::unique_ptr<QLowEnergyService> dfu(central->createServiceObject(VendorUuid::dfuService()));
        QVERIFY(dfu);
        dfu->discoverDetails();
        QTRY_COMPARE_WITH_TIMEOUT(dfu->state(), QLowEnergyService::RemoteServiceDiscovered, 10000);
        const QLowEnergyCharacteristic buttonless = dfu->characteristic(VendorUuid::buttonlessDfuCharacteristic());
        QVERIFY(buttonless.isValid());
        QSignalSpy indications(dfu.get(), &QLowEnergyService::characteristicChanged);
        // 0200 is the little-endian descriptor value that turns indications on, which the
        // buttonless characteristic needs before it can answer.
        dfu->writeDescriptor(buttonless.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration),
                             QByteArray::fromHex("0200"));
        dfu->writeCharacteristic(buttonless, QByteArray::fromHex("01"));
        QTRY_VERIFY_WITH_TIMEOUT(!indications.isEmpty(), 10000);
        // The updater is created only after this answer to the 01 command, when the limiter has
        // begun its restart.
        QCOMPARE(indications.first().at(1).toByteArray(), QByteArray::fromHex("200101"));

        DFUUpdater updater;
        updater.setFirmware(package(init, image));
        QSignalSpy status(&updater, &DFUUpdater::updateStatus);
        QSignalSpy errors(&updater, &DFUUpdater::error);
        // Once the transfer runs, the bootloader's advertisement changes, which Qt reports as
        // another discovery of it.
        bool announced = false;
        // The flag makes the two advertisement changes happen once, at the first UploadMain
        // status, while the transfer runs.
        connect(&updater, &DFUUpdater::updateStatus, this, [&](StateM state, uint32_t) {
            if (state == UploadMain && !announced) {
                announced = true;
                QVERIFY(sim.setRawManufacturerData(boot, 0x0059, QByteArray::fromHex("0102030405")));
                QVERIFY(sim.setRawManufacturerData(boot, 0x0059, QByteArray::fromHex("0607080910")));
            }
        });
        // start() gets the application's address and looks for the bootloader at that address plus
        // one.
        updater.start(limiter);
        QTRY_VERIFY_WITH_TIMEOUT(finishedOrFailed(status, errors), 60000);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
        QVERIFY(announced);
        QTest::qWait(500); // a doubled success would show now
        QCOMPARE(successCount(status), 1);

        const QVariantMap st = m_sim.state(boot);
        QVERIFY(st.value(QStringLiteral("complete")).toBool());
        QCOMPARE(st.value(QStringLiteral("init")).toByteArray(), init);
        QCOMPARE(st.value(QStringLiteral("image")).toByteArray(), image);
        // One connection at the bootloader shows that the repeated discovery did not open a second
        // link.
        QCOMPARE(st.value(QStringLiteral("connections")).toUInt(), 1u);
        QVERIFY(errors.isEmpty());
        // Clears the defaults so that bootloaders of later tests do not take this test's
        // expectations.
        QVERIFY(m_sim.setDefaults({}));
    }

    // A device that is no bootloader (a limiter's application, with its buttonless DFU service)
    // is refused, whether picked from a scan or found at the address plus one by start(): one
    // error, nothing written to the device, and the link to it goes.
    void deviceThatIsNoBootloader_data()
    {
        QTest::addColumn<bool>("viaStart");
        QTest::newRow("picked from a scan") << false;
        QTest::newRow("found at the address plus one") << true;
    }
    void deviceThatIsNoBootloader()
    {
        QFETCH(bool, viaStart);
        SimControl sim;
        // The two rows use different addresses, so the limiters they add never meet in the
        // simulator.
        const QString restarted = QStringLiteral("D5:00:00:00:00:%1").arg(viaStart ? "10" : "20");
        // The limiter sits exactly where start(restarted) looks for the bootloader. The scan row
        // connects to the same limiter directly.
        const QString application = DFUUpdater::bootloaderAddress(restarted);
        QVERIFY2(!sim.addLimiter(application, {{QStringLiteral("autoChange"), false}}).isEmpty(),
                 qPrintable(sim.lastError()));

        DFUUpdater updater;
        updater.setFirmware(package(TestPackages::noise(140, 45), TestPackages::noise(3000, 46)));
        QSignalSpy status(&updater, &DFUUpdater::updateStatus);
        QSignalSpy errors(&updater, &DFUUpdater::error);
        if (viaStart) {
            updater.start(restarted);
        } else {
            const QBluetoothDeviceInfo info = scanFor(application);
            QVERIFY(info.isValid());
            updater.connectToDevice(info);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 30000);
        QCOMPARE(errors.first().first().toString(), DFUUpdater::tr("The bootloader has no DFU control point."));
        // The updater must also drop the link after refusing; the wait allows 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(!sim.values(application).value(QStringLiteral("connected")).toBool(), 10000);
        QTest::qWait(500); // a second error would show now
        QCOMPARE(errors.size(), 1);
        QCOMPARE(successCount(status), 0);
        // One connection and no characteristic or descriptor writes show that the refusal came
        // before anything was written.
        QCOMPARE(sim.connectLog(application).size(), 1);
        const QStringList written = sim.gattUuids(application, QStringLiteral("write"))
                                    + sim.gattUuids(application, QStringLiteral("descwrite"));
        QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
        // Removes the limiter so the address is free again.
        QVERIFY(sim.removeDevice(application));
    }

    void startReportsBootloaderNeverSeen()
    {
        DFUUpdater updater;
        updater.setFirmware(package(TestPackages::noise(140, 41), TestPackages::noise(500, 42)));
        // A short search lets the error arrive well inside the 15 s wait below.
        updater.setSearchTimeout(1500);
        QSignalSpy status(&updater, &DFUUpdater::updateStatus);
        QSignalSpy errors(&updater, &DFUUpdater::error);
        updater.start(QStringLiteral("D4:00:00:00:00:07")); // nothing at ...:08
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 15000);
        QCOMPARE(errors.first().first().toString(), DFUUpdater::tr("The device's bootloader was not found."));
        // No status at all: no step began without a bootloader.
        QVERIFY(status.isEmpty());
    }

    // Every fault ends in exactly one error and never in success.
    void faults_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<bool>("otherInit");
        QTest::addColumn<QString>("message");

        // Builds the simulator's option map from key/value pairs.
        const auto o = [](std::initializer_list<std::pair<const char *, QVariant>> items) {
            QVariantMap m;
            for (const auto &[k, v] : items)
                m.insert(QString::fromLatin1(k), v);
            return m;
        };
        // Package below: init 140 bytes (2 packets), image 2 * 4096 + 500 (3 objects).
        // Every text says in words what failed; the code is what the bootloader answered.
        const auto exactly = [](const QString &text) {
            // Anchors the escaped text, so the error must match it whole and literally.
            return QString("^%1$").arg(QRegularExpression::escape(text));
        };
        const QString damaged = "^The firmware arrived damaged at the device \\(checksum [0-9a-f]+ instead of [0-9a-f]+\\)\\.$";
        // wrongCrcAt 1 spoils the first checksum, the init packet's. 40 falls inside the image.
        QTest::newRow("wrong CRC for the init packet") << o({{"wrongCrcAt", 1}}) << false << damaged;
        QTest::newRow("wrong CRC inside the image") << o({{"wrongCrcAt", 40}}) << false << damaged;
        QTest::newRow("select refused") << o({{"failOpcode", 6}, {"failResult", 8}}) << false
                                        << exactly("The bootloader did not report the firmware it holds (error 8).");
        // With 14 bytes of the select response kept, the message shows them raw: 60:06:01 and 11
        // more.
        QTest::newRow("select response one byte short")
            << o({{"truncateOpcode", 6}, {"truncateLength", 14}}) << false
            << "^The bootloader did not report the firmware it holds \\(error 60:06:01(:[0-9a-f]{2}){11}\\)\\.$";
        // failAt 2 fails the second create. The first create is the command object's, and the
        // second is the first data object's.
        QTest::newRow("create of a data object refused")
            << o({{"failOpcode", 1}, {"failResult", 4}, {"failAt", 2}}) << false
            << exactly("The bootloader could not make room for the firmware object (error 4).");
        QTest::newRow("packet receipt interval refused")
            << o({{"failOpcode", 2}, {"failResult", 3}}) << false
            << exactly("The bootloader refused to confirm the firmware packets it receives (error 3).");
        QTest::newRow("init packet refused by the bootloader")
            << o({{"failOpcode", 4}, {"failResult", 0x0B}, {"failExtended", 0x08}}) << false
            << exactly("The bootloader did not accept the firmware's init packet (error 11/8).");
        // With otherInit the simulator expects another init packet, so the bootloader rejects ours
        // with 11/12.
        QTest::newRow("init packet not the one expected")
            << QVariantMap() << true << exactly("The bootloader did not accept the firmware's init packet (error 11/12).");
        // Executes come one for the init packet and one per object, so the fourth belongs to the
        // third and last object.
        QTest::newRow("execute of the last object refused")
            << o({{"failOpcode", 4}, {"failResult", 0x0A}, {"failAt", 4}}) << false
            << exactly("The bootloader did not accept the firmware object (error 10).");
        // The execute response is cut to 2 bytes at the init packet's Execute, the first one,
        // hence the init-packet message showing the two bytes.
        QTest::newRow("execute response cut short")
            << o({{"truncateOpcode", 4}, {"truncateLength", 2}}) << false
            << exactly("The bootloader did not accept the firmware's init packet (error 60:04).");
        const QString silent = exactly("The bootloader stopped answering: no reply within 10 seconds.");
        QTest::newRow("bootloader silent from the start") << o({{"mute", true}}) << false << silent;
        // 2 + 20 is the two init packets and then 20 image packets.
        QTest::newRow("bootloader stops answering in the image") << o({{"muteAfterPackets", 2 + 20}}) << false << silent;
        const QString lost = QString("^%1$").arg(QRegularExpression::escape(
            DFUUpdater::tr("The connection to the device was lost before the update was complete.")));
        // dropAfterPackets ends the link after that many packets: 20 lands in the image, and 1
        // inside the init packet.
        QTest::newRow("link lost in the image") << o({{"dropAfterPackets", 20}}) << false << lost;
        QTest::newRow("link lost in the init packet") << o({{"dropAfterPackets", 1}}) << false << lost;
        // The last four rows each remove one piece of the bootloader's GATT layout, and each piece
        // has its own message.
        QTest::newRow("no DFU service") << o({{"missing", QStringList{"service"}}}) << false
                                        << QString("^%1$").arg(QRegularExpression::escape(
                                               DFUUpdater::tr("The device offers no Secure DFU service.")));
        QTest::newRow("no control point") << o({{"missing", QStringList{"control"}}}) << false
                                          << QString("^%1$").arg(QRegularExpression::escape(
                                                 DFUUpdater::tr("The bootloader has no DFU control point.")));
        QTest::newRow("control point without notifications")
            << o({{"missing", QStringList{"cccd"}}}) << false
            << QString("^%1$").arg(QRegularExpression::escape(
                   DFUUpdater::tr("The bootloader's DFU control point cannot send answers.")));
        QTest::newRow("no packet characteristic")
            << o({{"missing", QStringList{"packet"}}}) << false
            << QString("^%1$").arg(QRegularExpression::escape(
                   DFUUpdater::tr("The bootloader has no DFU packet characteristic.")));
    }
    void faults()
    {
        QFETCH(QVariantMap, options);
        QFETCH(bool, otherInit);
        QFETCH(QString, message);
        const QByteArray init = TestPackages::noise(140, 51);
        const QByteArray image = TestPackages::noise(2 * 4096 + 500, 52);
        const QString address = newAddress();
        // otherInit makes the simulator expect a different init packet while the package still
        // sends init.
        QVERIFY2(!m_sim.addBootloader(address, expecting(otherInit ? TestPackages::noise(140, 99) : init, image,
                                                         options))
                      .isEmpty(),
                 qPrintable(m_sim.lastError));
        const QBluetoothDeviceInfo info = scanFor(address);
        QVERIFY(info.isValid());

        DFUUpdater updater;
        updater.setFirmware(package(init, image));
        QSignalSpy status(&updater, &DFUUpdater::updateStatus);
        QSignalSpy errors(&updater, &DFUUpdater::error);
        updater.connectToDevice(info);
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 30000);
        QTest::qWait(500); // a second error would show now
        QCOMPARE(errors.size(), 1);
        // Nothing more goes to a bootloader once the update has failed.
        const int requests = m_sim.state(address).value(QStringLiteral("requests")).toStringList().size();
        const int packets = m_sim.state(address).value(QStringLiteral("packets")).toInt();
        QTest::qWait(1000); // anything still sent would reach the bootloader within this time
        QCOMPARE(errors.size(), 1);
        QCOMPARE(m_sim.state(address).value(QStringLiteral("requests")).toStringList().size(), requests);
        QCOMPARE(m_sim.state(address).value(QStringLiteral("packets")).toInt(), packets);
        const QString text = errors.first().first().toString();
        // The expected message is a regular expression, so rows can match error codes and
        // checksums that vary from run to run.
        QVERIFY2(QRegularExpression(message).match(text).hasMatch(), qPrintable(text));
        QCOMPARE(successCount(status), 0);
        // No fault may leave the device marked complete.
        QVERIFY(!m_sim.state(address).value(QStringLiteral("complete")).toBool());
    }

    // After the last Execute failed, starting again with the same package must send the
    // whole image, not declare success after its first object.
    void retryAfterFailedLastExecute()
    {
        const QByteArray init = TestPackages::noise(140, 61);
        const QByteArray image = TestPackages::noise(2 * 4096 + 300, 62);
        const QString address = newAddress();
        // The fourth Execute, the last object's, fails with result 0x0A.
        QVERIFY(!m_sim.addBootloader(address, expecting(init, image,
                                                        {{QStringLiteral("failOpcode"), 4},
                                                         {QStringLiteral("failResult"), 0x0A},
                                                         {QStringLiteral("failAt"), 4}}))
                     .isEmpty());
        const QBluetoothDeviceInfo info = scanFor(address);
        QVERIFY(info.isValid());

        DFUUpdater updater;
        updater.setFirmware(package(init, image));
        QSignalSpy status(&updater, &DFUUpdater::updateStatus);
        QSignalSpy errors(&updater, &DFUUpdater::error);
        updater.connectToDevice(info);
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 30000);

        // failOpcode -1 lifts the fault for the second attempt.
        QVERIFY(m_sim.setOptions(address, {{QStringLiteral("failOpcode"), -1}}));
        errors.clear();
        status.clear();
        updater.reset();
        updater.connectToDevice(info);
        QTRY_VERIFY_WITH_TIMEOUT(finishedOrFailed(status, errors), 60000);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
        // complete may show a moment after the success status, hence the timed wait. The image
        // comparison then proves that every object arrived, not just the first.
        QTRY_VERIFY_WITH_TIMEOUT(m_sim.state(address).value(QStringLiteral("complete")).toBool(), 5000);
        QCOMPARE(m_sim.state(address).value(QStringLiteral("image")).toByteArray(), image);
    }

    // A new connection goes on where the lost one stopped, whatever size of command object the
    // bootloader takes and wherever the link went: inside an object, at an object's end before
    // its Execute, right after it.
    void resumesWhereTheDeviceStopped_data()
    {
        QTest::addColumn<int>("maxCommand");
        QTest::addColumn<QVariantMap>("fault");
        QTest::addColumn<bool>("forgetPrn");
        // Init 140 bytes (2 packets); image 2 * 4096 + 1000 bytes (32 + 32 + 8 packets).
        const auto drop = [](const char *key, int n) { return QVariantMap{{QString::fromLatin1(key), n}}; };
        // Each command object size gets the three drop points. The rows after the loop use 512.
        for (int maxCommand : {256, 512, 1024, 4096}) {
            QTest::addRow("%d, inside the second object", maxCommand)
                << maxCommand << drop("dropAfterPackets", 2 + 32 + 10) << false;
            QTest::addRow("%d, first object complete, not executed", maxCommand)
                << maxCommand << drop("dropAfterPackets", 2 + 32) << false;
            QTest::addRow("%d, right after the first Execute", maxCommand)
                << maxCommand << drop("dropAfterExecutes", 1) << false;
        }
        QTest::newRow("inside the first object") << 512 << drop("dropAfterPackets", 2 + 12) << false;
        QTest::newRow("inside the init packet") << 512 << drop("dropAfterPackets", 1) << false;
        // 2 + 72 is past every image packet (32 + 32 + 8), so only the last object's Execute is
        // missing.
        QTest::newRow("after the last packet, before Execute") << 512 << drop("dropAfterPackets", 2 + 72) << false;
        QTest::newRow("bootloader forgets PRN") << 512 << drop("dropAfterPackets", 2 + 40) << true;
    }
    void resumesWhereTheDeviceStopped()
    {
        QFETCH(int, maxCommand);
        QFETCH(QVariantMap, fault);
        QFETCH(bool, forgetPrn);
        const QByteArray init = TestPackages::noise(140, 71);
        const QByteArray image = TestPackages::noise(2 * 4096 + 1000, 72);
        const QString address = newAddress();
        QVariantMap options = fault;
        // maxCommandSize and forgetPrn join the fault in one option map for the bootloader.
        options.insert(QStringLiteral("maxCommandSize"), maxCommand);
        options.insert(QStringLiteral("forgetPrn"), forgetPrn);
        QVERIFY(!m_sim.addBootloader(address, expecting(init, image, options)).isEmpty());
        const QBluetoothDeviceInfo info = scanFor(address);
        QVERIFY(info.isValid());

        DFUUpdater updater;
        updater.setFirmware(package(init, image));
        QSignalSpy status(&updater, &DFUUpdater::updateStatus);
        QSignalSpy errors(&updater, &DFUUpdater::error);
        updater.connectToDevice(info);
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 30000);
        QCOMPARE(errors.first().first().toString(),
                 DFUUpdater::tr("The connection to the device was lost before the update was complete."));
        QVariantMap st = m_sim.state(address);
        QTest::qWait(200); // nothing more reaches the device over the lost link
        // Two snapshots taken 200 ms apart must match.
        QCOMPARE(m_sim.state(address).value(QStringLiteral("packets")), st.value(QStringLiteral("packets")));
        QCOMPARE(m_sim.state(address).value(QStringLiteral("requests")), st.value(QStringLiteral("requests")));
        QVERIFY(!st.value(QStringLiteral("complete")).toBool());
        const int packetsBefore = st.value(QStringLiteral("packets")).toInt();
        const int requestsBefore = st.value(QStringLiteral("requests")).toStringList().size();
        // image holds what the device had executed when the link went; the packet bound below
        // subtracts it.
        const QByteArray executedBefore = st.value(QStringLiteral("image")).toByteArray();

        // Setting both options to 0 lifts the drop for the second link.
        QVERIFY(m_sim.setOptions(address, {{QStringLiteral("dropAfterPackets"), 0},
                                           {QStringLiteral("dropAfterExecutes"), 0}}));
        errors.clear();
        status.clear();
        updater.reset();
        updater.connectToDevice(info);
        QTRY_VERIFY_WITH_TIMEOUT(finishedOrFailed(status, errors), 60000);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
        QCOMPARE(successCount(status), 1);
        st = m_sim.state(address);
        QVERIFY2(st.value(QStringLiteral("errors")).toStringList().isEmpty(),
                 qPrintable(st.value(QStringLiteral("errors")).toStringList().join(QLatin1Char('\n'))));
        QVERIFY(st.value(QStringLiteral("complete")).toBool());
        QCOMPARE(st.value(QStringLiteral("init")).toByteArray(), init);
        QCOMPARE(st.value(QStringLiteral("image")).toByteArray(), image);

        // Went on: no new command object (it would clear what the device holds), and nothing of
        // what the device had executed went again.
        const QStringList again = st.value(QStringLiteral("requests")).toStringList().mid(requestsBefore);
        for (const QString &request : again)
            QVERIFY2(!request.startsWith(QStringLiteral("0101")) || executedBefore.isEmpty(), qPrintable(again.join(' ')));
        const int packetsAfter = st.value(QStringLiteral("packets")).toInt() - packetsBefore;
        // The resend may not exceed the image's packets, less those covered by the executed bytes,
        // plus one more init packet.
        QVERIFY2(packetsAfter <= imagePackets(image.size()) - executedBefore.size() / DFUUpdater::PacketSize
                                     + packetsFor(init.size()),
                 qPrintable(QString::number(packetsAfter)));
        // The checksums of the second link cover each byte once, and the object that a
        // resume at its end finds dropped a second time.
        QVERIFY2(updater.checksummedBytes() <= init.size() + image.size() + DFUUpdater::MaxDataObjectSize,
                 qPrintable(QString::number(updater.checksummedBytes())));
    }

    // The device holds part of another package's image: the client starts over with a new
    // command object, which clears it, and sends the whole package.
    void startsOverOnDataNotOurs()
    {
        const QByteArray init = TestPackages::noise(140, 81);
        const QByteArray other = TestPackages::noise(2 * 4096 + 1000, 82);
        const QByteArray image = TestPackages::noise(2 * 4096 + 1000, 83);
        const QString address = newAddress();
        // The first run sends other and drops after 2 + 40 packets: the init packet, the whole
        // first object and part of the second.
        QVERIFY(!m_sim.addBootloader(address, expecting(init, other, {{QStringLiteral("dropAfterPackets"), 2 + 40}}))
                     .isEmpty());
        const QBluetoothDeviceInfo info = scanFor(address);
        QVERIFY(info.isValid());
        DFUUpdater updater;
        updater.setFirmware(package(init, other));
        QSignalSpy status(&updater, &DFUUpdater::updateStatus);
        QSignalSpy errors(&updater, &DFUUpdater::error);
        updater.connectToDevice(info);
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 30000);
        // Only the executed first object, 4096 bytes, stays on the device.
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.state(address).value(QStringLiteral("image")).toByteArray(), other.left(4096), 5000);

        // The bootloader now expects image, which is not on the device, and the drop is lifted.
        QVERIFY(m_sim.setOptions(address, expecting(init, image, {{QStringLiteral("dropAfterPackets"), 0}})));
        const int packetsBefore = m_sim.state(address).value(QStringLiteral("packets")).toInt();
        errors.clear();
        status.clear();
        updater.setFirmware(package(init, image));
        updater.reset();
        updater.connectToDevice(info);
        QTRY_VERIFY_WITH_TIMEOUT(finishedOrFailed(status, errors), 60000);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
        const QVariantMap st = m_sim.state(address);
        QVERIFY(st.value(QStringLiteral("complete")).toBool());
        QCOMPARE(st.value(QStringLiteral("image")).toByteArray(), image);
        // Counted from packetsBefore, the second run sent the init packet and every image packet,
        // so it started over.
        QCOMPARE(st.value(QStringLiteral("packets")).toInt() - packetsBefore,
                 packetsFor(init.size()) + imagePackets(image.size()));
    }

    // A connect that never completes ends with our text once its time is up, whatever Qt said
    // before (BlueZ's own time-out comes first here).
    void connectNeverCompletes()
    {
        const QString address = newAddress();
        // With unreachable set, connects to this bootloader never complete.
        QVERIFY(!m_sim.addBootloader(address, {{QStringLiteral("unreachable"), true}}).isEmpty());
        SimControl sim;
        // BlueZ gives up after 3 s, well before the updater's own time-out.
        QVERIFY(sim.setConnectTimeout(3000));
        const QBluetoothDeviceInfo info = scanFor(address);
        QVERIFY(info.isValid());
        DFUUpdater updater;
        updater.setFirmware(package(TestPackages::noise(140, 1), TestPackages::noise(500, 2)));
        QSignalSpy status(&updater, &DFUUpdater::updateStatus);
        QSignalSpy errors(&updater, &DFUUpdater::error);
        QElapsedTimer clock;
        clock.start();
        updater.connectToDevice(info);
        // The simulator logs BlueZ's time-out first.
        QTRY_COMPARE_WITH_TIMEOUT(sim.connectLog(address).value(0), QStringLiteral("timed out"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, DFUUpdater::ConnectTimeoutMs + 10000);
        // The error comes only once ConnectTimeoutMs has passed, allowing 100 ms of timer slack.
        QVERIFY(clock.elapsed() >= DFUUpdater::ConnectTimeoutMs - 100);
        // The text is the updater's own, not BlueZ's earlier failure.
        QCOMPARE(errors.first().first().toString(), QStringLiteral("The bootloader could not be connected within 30 s."));
        QVERIFY(status.isEmpty());
        // Restores a 20 s connect time-out for the tests that follow.
        QVERIFY(sim.setConnectTimeout(20000));
    }
};

// The QTRY waits spin the QCoreApplication event loop, which delivers the Bluetooth and D-Bus
// signals the spies record.
QTEST_GUILESS_MAIN(TstDfuUpdater)
#include "tst_dfuupdater.moc"
