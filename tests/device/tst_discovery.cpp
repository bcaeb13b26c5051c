// Qt's own discovery agent against the simulated BlueZ: what the simulator
// advertises must come out of LimiterDevice unchanged.

#include "device/limiterdevice.h"
#include "tests/support/sim/simcontrol.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>

// Lets QBluetoothDeviceInfo::Fields travel as a signal argument; initTestCase also registers it at
// run time.
Q_DECLARE_METATYPE(QBluetoothDeviceInfo::Fields)

namespace {
// Long enough for a scan to hear a new device and then each packet kind that carries a compared
// value.
constexpr int discoveryTimeoutMs = 20000;
}

// Keeps one LimiterDevice per address and lets it decode every report, as a scan list does.
class Collector : public QObject
{
public:
    // Only deviceUpdated calls whose fields include ManufacturerData are passed on, so an update
    // that changes only the signal strength is not decoded again.
    explicit Collector(QBluetoothDeviceDiscoveryAgent *agent)
    {
        connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                [this](const QBluetoothDeviceInfo &info) { report(info); });
        connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                [this](const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields fields) {
                    if (fields & QBluetoothDeviceInfo::Field::ManufacturerData)
                        report(info);
                });
    }

    // Returns nullptr for an address not reported yet; the object stays owned by devices.
    LimiterDevice *device(const QString &address) const
    {
        const auto it = devices.find(address);
        return it == devices.end() ? nullptr : it->second.get();
    }

    // One shared LimiterDevice per address string, created on its first report; reports counts
    // each report passed on, which the seeded test uses to wait for whole cycles.
    std::map<QString, LimiterDevicePtr> devices;
    int reports = 0;

private:
    // operator[] inserts an empty pointer for a new address, which the next line fills; later
    // reports reuse the same object, so fields decoded from earlier packets stay while this one is
    // parsed.
    void report(const QBluetoothDeviceInfo &info)
    {
        ++reports;
        auto &device = devices[LimiterDevice::addressString(info)];
        if (!device)
            device = std::make_shared<LimiterDevice>(info);
        // The latest info is set before parsing, so parseAdvertisement reads this report's
        // manufacturer data.
        device->setDeviceInfo(info);
        device->parseAdvertisement();
    }
};

// Each test adds devices to the simulator and reads them back through a real discovery agent,
// started fresh in init and deleted in cleanup.
class tst_Discovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void limiterAdvertisesItsValues();
    void fsrLoggerAdvertisesItsValues();
    void seededDevicesMatchTheirModel();
    void silentDeviceStopsUpdating();

private:
    SimControl sim;
    QBluetoothDeviceDiscoveryAgent *agent = nullptr;
    Collector *collector = nullptr;
};

// Stops the run before any test when it is not pointed at the simulator's system bus or the
// simulator does not answer.
void tst_Discovery::initTestCase()
{
    registerDeviceMetaTypes();
    qRegisterMetaType<QBluetoothDeviceInfo>();
    qRegisterMetaType<QBluetoothDeviceInfo::Fields>();
    // DBUS_SYSTEM_BUS_ADDRESS must name the simulator's bus; unset, Qt would scan on the machine's
    // own bus.
    QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS"), "run through the simulator fixture");
    QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
}

void tst_Discovery::init()
{
    // Parented to the test object, so it is deleted with it as well.
    agent = new QBluetoothDeviceDiscoveryAgent(this);
    agent->setLowEnergyDiscoveryTimeout(0); // until stopped
    // The collector connects before start, so the first advertisements are not missed.
    collector = new Collector(agent);
    agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    QVERIFY2(agent->error() == QBluetoothDeviceDiscoveryAgent::NoError, qPrintable(agent->errorString()));
    // The agent may become active only after the backend answers, hence a wait and not a plain
    // check.
    QTRY_VERIFY(agent->isActive());
}

// Stops the scan, then deletes the collector before the agent it listens to; both pointers are
// reset so the next init starts clean.
void tst_Discovery::cleanup()
{
    if (agent)
        agent->stop();
    delete collector;
    collector = nullptr;
    delete agent;
    agent = nullptr;
}

// A limiter with every advertised field set to a known value and automatic changes off, so every
// packet carries the same values.
void tst_Discovery::limiterAdvertisesItsValues()
{
    const QString address = SimControl::uniqueAddress();
    const QVariantMap values{
        {"name", "VyrLimiter-TST1"},
        {"userName", QString::fromUtf8("Jiří Šťastný")},
        {"country", "CZE"},
        {"regNumber", 4711},
        {"hardwareVersionWord", 0x1102},
        {"firmwareVersionWord", 0x1A05},
        {"selfTestFlags", 0},
        {"selfTestJunkBits", 0xE2},
        {"batteryPercent", 87.9},
        {"limitSet", 4},
        {"statusFlags", 0x21},
        {"energyWh", 12.5},
        {"energyRefWh", 21.0},
        {"voltage", 15.25},
        {"currentAvg", 33.5},
        {"calibrationYear", 2024},
        {"calibrationMonth", 3},
        {"capacity", 1234.5},
        {"energyConsumption", 7.25},
        {"otherCompanyId", 0x0001}, // a second company beside 0x0059 in every report
        {"autoChange", false},
    };
    QVERIFY2(!sim.addLimiter(address, values).isEmpty(), qPrintable(sim.lastError()));

    // The values travel in different packet kinds, so each one is awaited on its own before the
    // rest are read at once.
    QTRY_VERIFY_WITH_TIMEOUT(collector->device(address), discoveryTimeoutMs);
    LimiterDevice *device = collector->device(address);
    QTRY_COMPARE_WITH_TIMEOUT(device->userName(), QString::fromUtf8("Jiří Šťastný"), discoveryTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(device->regNumText(), QStringLiteral("CZE-4711"), discoveryTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(device->capacity(), 1234.5f, discoveryTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(device->voltage(), 15.25f, discoveryTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(device->energyWh(), 12.5f, discoveryTimeoutMs);
    // 87.9 percent comes out as 87: the fraction is dropped, not rounded.
    QTRY_COMPARE_WITH_TIMEOUT(device->batteryPercent(), 87, discoveryTimeoutMs);

    QCOMPARE(device->name(), QStringLiteral("VyrLimiter-TST1"));
    QCOMPARE(device->address(), address);
    // The hardware word 0x1102 reads as 17.0.2: the high byte 0x11 is 17, the next nibble 0, the
    // low nibble 2.
    QCOMPARE(device->hardwareVersion(), QVersionNumber(17, 0, 2));
    // The firmware word splits only into bytes: 0x1A05 gives 26.5.
    QCOMPARE(device->firmwareVersion(), QVersionNumber(26, 5));
    QCOMPARE(device->limitSet(), uint8_t(4));
    QCOMPARE(device->limitSetText(), QStringLiteral("4 (VOD-A)"));
    // With no self-test flag set, the text shows the calibration month and year, the month
    // zero-padded: 3 and 2024 give 03.2024.
    QCOMPARE(device->selfTestText(), QStringLiteral("Calibrated: 03.2024"));
    // statusFlags 0x21 has bit 0 set, the bit the seeded test compares with isRunning.
    QVERIFY(device->isRunning());
    QVERIFY(!device->hasError());
    QCOMPARE(device->stateText(), QStringLiteral("Race"));
    QCOMPARE(device->aecStateText(), QStringLiteral("Enabled"));
    QCOMPARE(device->checkText(), QStringLiteral("Ok"));
    QCOMPARE(device->energyRefWh(), 21.0f);
    QCOMPARE(device->currentAvg(), 33.5f);
    QCOMPARE(device->energyConsumption(), 7.25f);
    // The junk bits the simulator sets beside the self-test bits are not taken.
    QCOMPARE(device->advertisedVersionBits(), quint64(0x1102) | quint64(0x1A05) << 16);
    // A negative value proves the simulated signal strength reached Qt's report.
    QVERIFY(device->rssi() < 0);
    const QList<quint16> companies = device->deviceInfo().manufacturerIds();
    QVERIFY2(companies.contains(0x0001) && companies.contains(0x0059), "both companies reach Qt's report");

    // Removed so later tests do not find it among sim.devices().
    QVERIFY(sim.removeDevice(address));
}

// An FSR logger with its own packet set; the limiter-only fields must stay at zero.
void tst_Discovery::fsrLoggerAdvertisesItsValues()
{
    const QString address = SimControl::uniqueAddress();
    const QVariantMap values{
        {"name", "VyrFsr-TST2"},
        {"userName", "Eva Horakova"},
        {"country", "AUT"},
        {"regNumber", 65535},
        {"hardwareVersionWord", 0x0312},
        {"firmwareVersionWord", 0x0312},
        {"selfTestFlags", 0x04},
        {"maxSpeed", 88.5},
        {"avgSpeed", 61.25},
        {"temperature", -7},
        {"satellites", 9},
        {"maxRpm", 123456},
        {"avgRpm", 70000},
        {"autoChange", false},
    };
    // addFsrLogger returns an empty string when the simulator refuses the device, and lastError
    // says why.
    QVERIFY2(!sim.addFsrLogger(address, values).isEmpty(), qPrintable(sim.lastError()));

    QTRY_VERIFY_WITH_TIMEOUT(collector->device(address), discoveryTimeoutMs);
    LimiterDevice *device = collector->device(address);
    QTRY_COMPARE_WITH_TIMEOUT(device->userName(), QStringLiteral("Eva Horakova"), discoveryTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(device->regNumText(), QStringLiteral("AUT-65535"), discoveryTimeoutMs);
    // A negative temperature checks that the field is decoded as signed.
    QTRY_COMPARE_WITH_TIMEOUT(device->temperature(), -7, discoveryTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(device->avgRpm(), 70000.0f, discoveryTimeoutMs);
    // The same word 0x0312 gives 3.1.2 as hardware and 3.18 as firmware: the hardware version
    // splits the low byte into two nibbles, the firmware version keeps it whole as 0x12, 18.
    QTRY_COMPARE_WITH_TIMEOUT(device->hardwareVersion(), QVersionNumber(3, 1, 2), discoveryTimeoutMs);

    QCOMPARE(device->name(), QStringLiteral("VyrFsr-TST2"));
    QCOMPARE(device->firmwareVersion(), QVersionNumber(3, 18));
    // 123456 is above 65535 and must still come back whole.
    QCOMPARE(device->maxRpm(), 123456.0f);
    QCOMPARE(device->maxSpeed(), 88.5f);
    QCOMPARE(device->avgSpeed(), 61.25f);
    QCOMPARE(device->satellites(), 9);
    QCOMPARE(device->selfTestText(), QStringLiteral("Voltage reverse!"));
    // An FSR logger sends no limiter-only packets.
    QCOMPARE(device->batteryPercent(), 0);
    QCOMPARE(device->voltage(), 0.0f);

    QVERIFY(sim.removeDevice(address));
}

// The devices the launcher creates on its own: frozen, then compared with the model.
void tst_Discovery::seededDevicesMatchTheirModel()
{
    // Works from the devices the launcher seeded, at least two of them, and compares each with the
    // simulator's own model of it.
    const QStringList addresses = sim.devices();
    QVERIFY(addresses.size() >= 2);
    // "*" freezes every device, so the model read below stays what is advertised.
    QVERIFY(sim.setAutoChange("*", false));

    int limiters = 0;
    int fsrLoggers = 0;
    for (const QString &address : addresses) {
        const QVariantMap model = sim.values(address);
        QVERIFY2(!model.isEmpty(), qPrintable(sim.lastError()));
        QTRY_VERIFY_WITH_TIMEOUT(collector->device(address), discoveryTimeoutMs);
        LimiterDevice *device = collector->device(address);
        // The register text joins country and number with a dash: CZE and 4711 give CZE-4711.
        const QString regText = model["country"].toString() + '-' + model["regNumber"].toString();
        QTRY_COMPARE_WITH_TIMEOUT(device->userName(), model["userName"].toString(), discoveryTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(device->regNumText(), regText, discoveryTimeoutMs);
        // Two more full cycles after the freeze, so every packet carries frozen values.
        const int seen = collector->reports;
        // With three devices this waits for 2 * 8 * 3 = 48 reports after the mark.
        QTRY_VERIFY_WITH_TIMEOUT(collector->reports >= seen + 2 * 8 * addresses.size(), discoveryTimeoutMs);

        const uint hw = model["hardwareVersionWord"].toUInt();
        // The same split as the limiter check: 0x1102 gives 17.0.2.
        QCOMPARE(device->hardwareVersion(), QVersionNumber(hw >> 8, (hw >> 4) & 0xF, hw & 0xF));
        QCOMPARE(device->name(), model["name"].toString());
        if (model["kind"].toString() == "limiter") {
            ++limiters;
            // int() drops the fraction the same way the decoding does, e.g. 87.9 to 87.
            QCOMPARE(device->batteryPercent(), int(model["batteryPercent"].toDouble()));
            QCOMPARE(device->voltage(), float(model["voltage"].toDouble()));
            QCOMPARE(device->energyWh(), float(model["energyWh"].toDouble()));
            QCOMPARE(int(device->limitSet()), model["limitSet"].toInt());
            // Bit 0 of statusFlags is the running state.
            QCOMPARE(device->isRunning(), bool(model["statusFlags"].toInt() & 1));
        } else {
            ++fsrLoggers;
            QCOMPARE(device->temperature(), model["temperature"].toInt());
            QCOMPARE(device->satellites(), model["satellites"].toInt());
            // avgRpm is an integer in the model and a float on the device.
            QCOMPARE(device->avgRpm(), float(model["avgRpm"].toLongLong()));
            QCOMPARE(device->avgSpeed(), float(model["avgSpeed"].toDouble()));
        }
    }
    QVERIFY(limiters >= 1);
    QVERIFY(fsrLoggers >= 1);
    // Automatic changes are turned back on for whatever runs next.
    QVERIFY(sim.setAutoChange("*", true));
}

// Values reach the collector only through advertising: while the device is silent a changed
// register number must not show, and once it advertises again it must.
void tst_Discovery::silentDeviceStopsUpdating()
{
    const QString address = SimControl::uniqueAddress();
    QVERIFY2(!sim.addLimiter(address, {{"regNumber", 17}, {"country", "SK"}, {"autoChange", false}}).isEmpty(),
             qPrintable(sim.lastError()));
    // The conditional keeps the comparison from dereferencing a device that has not been reported
    // yet.
    QTRY_COMPARE_WITH_TIMEOUT(collector->device(address) ? collector->device(address)->regNumText() : QString(),
                              QStringLiteral("SK-17"), discoveryTimeoutMs);
    // Advertisements still on their way carry the old number, which the check below allows.
    QVERIFY(sim.setAdvertising(address, false));
    // Changed only after advertising stopped, so no packet with the new number can be on its way.
    QVERIFY(sim.setValues(address, {{"regNumber", 18}}));
    QTest::qWait(1500); // a silent device's new value must not arrive within this time
    QCOMPARE(collector->device(address)->regNumText(), QStringLiteral("SK-17"));

    QVERIFY(sim.setAdvertising(address, true));
    // The first packet after advertising resumes carries the new number.
    QTRY_COMPARE_WITH_TIMEOUT(collector->device(address)->regNumText(), QStringLiteral("SK-18"), discoveryTimeoutMs);
    QVERIFY(sim.removeDevice(address));
}

QTEST_GUILESS_MAIN(tst_Discovery)
#include "tst_discovery.moc"
