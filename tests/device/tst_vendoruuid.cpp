// The GATT profile's UUIDs.

#include "device/vendoruuid.h"

#include <QTest>

#include <functional>

class tst_VendorUuid : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void baseIsLeftAsItWas();
};

// Each row pairs a UUID built by VendorUuid with its expected text. The three vendor services
// differ in their second 16 bits (22b3, 22b2, 22b1) and in their last byte (24fb, 23fb, 22fb).
// Their characteristics keep that base and put the characteristic's own number in those 16 bits,
// as 04920000 for DEVICE_INFO on the settings base.
void tst_VendorUuid::table_data()
{
    using namespace VendorUuid;
    QTest::addColumn<QBluetoothUuid>("uuid");
    QTest::addColumn<QString>("expected");

    QTest::newRow("settings service") << settingsService() << "049222b3-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("telemetry service") << telemetryService() << "049222b2-645d-51bc-4c47-68ef788d23fb";
    QTest::newRow("log service") << logService() << "049222b1-645d-51bc-4c47-68ef788d22fb";
    // The terminal and DFU services, and the NUS and buttonless DFU characteristics below, use
    // fixed UUIDs outside the three vendor bases.
    QTest::newRow("terminal service") << terminalService() << "6e400001-b5a3-f393-e0a9-e50e24dcca9e";
    QTest::newRow("dfu service") << dfuService() << "0000fe59-0000-1000-8000-00805f9b34fb";

    QTest::newRow("DEVICE_INFO") << settingsCharacteristic(BLE_UUID_DEVICE_INFO_UUID)
                                 << "04920000-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("AUTHORISATION_REQ") << settingsCharacteristic(BLE_UUID_AUTHORISATION_REQ_UUID)
                                       << "04920001-645d-51bc-4c47-68ef788d24fb";
    // The limit-set characteristics are indexed. Predefined set n takes number n + 2, so 0 gives
    // 0002 and 5 gives 0007. User set n takes n + 8, so 0 gives 0008 and 7 gives 000f. The rows
    // pin the first index and a later index of each.
    QTest::newRow("LIMITSETT_DEF0") << predefinedLimitSetCharacteristic(0) << "04920002-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("LIMITSETT_DEF5") << predefinedLimitSetCharacteristic(5) << "04920007-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("LIMITUSERSETT0") << userLimitSetCharacteristic(0) << "04920008-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("LIMITUSERSETT7") << userLimitSetCharacteristic(7) << "0492000f-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("COMMUSERSETT") << settingsCharacteristic(BLE_UUID_COMMUSERSETT_UUID)
                                  << "04920010-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("PASSWORD_SET") << settingsCharacteristic(BLE_UUID_PASSWORD_SET_UUID)
                                  << "04920011-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("MOTOR_DRIVE_SETT") << settingsCharacteristic(BLE_UUID_MOTOR_DRIVE_SETT_UUID)
                                      << "04920016-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("MOTOR_SETT") << settingsCharacteristic(BLE_UUID_MOTOR_SETT_UUID)
                                << "04920018-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("MOTOR_TIMING_TABLE1") << settingsCharacteristic(BLE_UUID_MOTOR_TIMING_TABLE1_UUID)
                                         << "04920019-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("MOTOR_TIMING_TABLE2") << settingsCharacteristic(BLE_UUID_MOTOR_TIMING_TABLE2_UUID)
                                         << "0492001a-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("FLAGS_WR") << settingsCharacteristic(BLE_UUID_FLAGS_WR_UUID)
                              << "0492001b-645d-51bc-4c47-68ef788d24fb";
    QTest::newRow("RTM") << telemetryCharacteristic() << "04920000-645d-51bc-4c47-68ef788d23fb";
    // Log characteristics number from 0 on the log base, so LogDataAlias lands on 0000 and
    // LogReadRequestAlias on 0001.
    QTest::newRow("LOG DATA") << logCharacteristic(LogDataAlias) << "04920000-645d-51bc-4c47-68ef788d22fb";
    QTest::newRow("LOG READ REQ") << logCharacteristic(LogReadRequestAlias) << "04920001-645d-51bc-4c47-68ef788d22fb";
    QTest::newRow("LOG SESSION NUMBER") << logCharacteristic(BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC)
                                        << "04920002-645d-51bc-4c47-68ef788d22fb";
    QTest::newRow("LOG READ STATUS") << logCharacteristic(BLE_UUID_LOGDATA_READ_STATUS_UUID)
                                     << "04920003-645d-51bc-4c47-68ef788d22fb";
    QTest::newRow("NUS RX") << terminalRxCharacteristic() << "6e400002-b5a3-f393-e0a9-e50e24dcca9e";
    QTest::newRow("NUS TX") << terminalTxCharacteristic() << "6e400003-b5a3-f393-e0a9-e50e24dcca9e";
    QTest::newRow("buttonless DFU") << buttonlessDfuCharacteristic() << "8ec90003-f315-4f60-9fb8-838830daea50";
}

void tst_VendorUuid::table()
{
    QFETCH(QBluetoothUuid, uuid);
    QFETCH(QString, expected);
    // The comparison is on text, not on QBluetoothUuid values, so a failure prints both UUIDs
    // readably. QUuid writes hex digits in lower case, and the expected strings follow that.
    QCOMPARE(uuid.toString(QUuid::WithoutBraces), expected);
}

// Building a UUID never reverses the caller's buffer: building twice from the
// same base gives the same result.
void tst_VendorUuid::baseIsLeftAsItWas()
{
    // A copy of settingsBase is handed over, so any change makeVendorUuid made to its buffer would
    // show as a difference from settingsBase. 0x22B3 is the number in settingsService()'s text, so
    // the last check ties the two ways of building it.
    UuidBase base = VendorUuid::settingsBase;
    const QBluetoothUuid first = makeVendorUuid(base, 0x22B3);
    QCOMPARE(base, VendorUuid::settingsBase);
    QCOMPARE(makeVendorUuid(base, 0x22B3), first);
    QCOMPARE(first, VendorUuid::settingsService());
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_VendorUuid)
#include "tst_vendoruuid.moc"
