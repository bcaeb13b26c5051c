#pragma once

// The device's GATT profile: vendor UUID bases, services and characteristics.

#include <QBluetoothUuid>

#include <array>
#include <cstdint>

using UuidBase = std::array<uint8_t, 16>; // least significant byte first

// Builds a vendor UUID from a base and a 16-bit alias (bytes 2-3 of the UUID).
// Works on a copy: the caller's base is left as it was.
QBluetoothUuid makeVendorUuid(const UuidBase &base, uint16_t alias);

namespace VendorUuid {

// 04920000-645d-51bc-4c47-68ef788d22fb and its telemetry (..23fb) and settings (..24fb) siblings.
inline constexpr UuidBase logBase = {0xfb, 0x22, 0x8d, 0x78, 0xef, 0x68, 0x47, 0x4c,
                                     0xbc, 0x51, 0x5d, 0x64, 0x00, 0x00, 0x92, 0x04};
inline constexpr UuidBase telemetryBase = {0xfb, 0x23, 0x8d, 0x78, 0xef, 0x68, 0x47, 0x4c,
                                           0xbc, 0x51, 0x5d, 0x64, 0x00, 0x00, 0x92, 0x04};
inline constexpr UuidBase settingsBase = {0xfb, 0x24, 0x8d, 0x78, 0xef, 0x68, 0x47, 0x4c,
                                          0xbc, 0x51, 0x5d, 0x64, 0x00, 0x00, 0x92, 0x04};
// 6e400000-b5a3-f393-e0a9-e50e24dcca9e
inline constexpr UuidBase nordicUartBase = {0x9e, 0xca, 0xdc, 0x24, 0x0e, 0xe5, 0xa9, 0xe0,
                                            0x93, 0xf3, 0xa3, 0xb5, 0x00, 0x00, 0x40, 0x6e};
// 8ec90001-f315-4f60-9fb8-838830daea50
inline constexpr UuidBase nordicDfuBase = {0x50, 0xea, 0xda, 0x30, 0x88, 0x83, 0xb8, 0x9f,
                                           0x60, 0x4f, 0x15, 0xf3, 0x01, 0x00, 0xc9, 0x8e};

// Service aliases.
inline constexpr uint16_t SettingsServiceAlias = 0x22B3;
inline constexpr uint16_t TelemetryServiceAlias = 0x22B2;
inline constexpr uint16_t LogServiceAlias = 0x22B1;
inline constexpr uint16_t TerminalServiceAlias = 0x0001;
inline constexpr uint16_t DfuServiceShortUuid = 0xFE59;

// Characteristics of the settings service.
enum SettingsCharacteristic : uint16_t {
    BLE_UUID_DEVICE_INFO_UUID = 0x0000,
    BLE_UUID_AUTHORISATION_REQ_UUID = 0x0001,
    BLE_UUID_LIMITSETT_DEF0_UUID = 0x0002, // ..0x0007 predefined sets 0-5
    BLE_UUID_LIMITUSERSETT0_UUID = 0x0008, // ..0x000F user sets 0-7
    BLE_UUID_COMMUSERSETT_UUID = 0x0010,
    BLE_UUID_PASSWORD_SET_UUID = 0x0011,
    BLE_UUID_MOTOR_DRIVE_SETT_UUID = 0x0016,
    BLE_UUID_MOTOR_SETT_UUID = 0x0018,
    BLE_UUID_MOTOR_TIMING_TABLE1_UUID = 0x0019,
    BLE_UUID_MOTOR_TIMING_TABLE2_UUID = 0x001A,
    BLE_UUID_FLAGS_WR_UUID = 0x001B,
};
inline constexpr int PredefinedLimitSetCount = 6;
inline constexpr int UserLimitSetCount = 8;

// Characteristic of the telemetry service.
inline constexpr uint16_t RtmCharacteristicAlias = 0x0000;

// Characteristics of the log service.
enum LogCharacteristic : uint16_t {
    LogDataAlias = 0x0000,
    LogReadRequestAlias = 0x0001,
    BLE_UUID_LOGDATA_SESSIONNUM_CHARACTERISTIC = 0x0002,
    BLE_UUID_LOGDATA_READ_STATUS_UUID = 0x0003,
};

// Nordic UART: RX is written by us, TX notifies us.
inline constexpr uint16_t NusRxAlias = 0x0002;
inline constexpr uint16_t BLE_UUID_NUS_TX_CHARACTERISTIC = 0x0003;

// Buttonless DFU without bonds, on the Nordic DFU base.
inline constexpr uint16_t DFU_BUTTONLESS_WO_BONDS_UUID = 0x0003;

// The standard client characteristic configuration descriptor (0x2902); what switches
// notifications or indications on is QLowEnergyCharacteristic::CCCDEnableNotification /
// CCCDEnableIndication.
inline const QBluetoothUuid clientConfiguration{QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration};

QBluetoothUuid settingsService();
QBluetoothUuid telemetryService();
QBluetoothUuid logService();
QBluetoothUuid terminalService();
QBluetoothUuid dfuService();

QBluetoothUuid settingsCharacteristic(uint16_t alias);
QBluetoothUuid userLimitSetCharacteristic(int userSet);             // 0-7
QBluetoothUuid predefinedLimitSetCharacteristic(int predefinedSet); // 0-5
QBluetoothUuid telemetryCharacteristic();
QBluetoothUuid logCharacteristic(uint16_t alias);
QBluetoothUuid terminalRxCharacteristic();
QBluetoothUuid terminalTxCharacteristic();
QBluetoothUuid buttonlessDfuCharacteristic();

} // namespace VendorUuid
