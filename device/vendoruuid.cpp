/*
 * Builds the device's 128-bit GATT UUIDs: a copy of a 16-byte base, stored least significant byte
 * first, is reversed and gets a 16-bit alias in bytes 2-3. Each service or characteristic function
 * pairs a base with an alias, except the DFU service, which is a 16-bit Bluetooth UUID.
 */
#include "vendoruuid.h"

#include <QUuid>

#include <algorithm>

QBluetoothUuid makeVendorUuid(const UuidBase &base, uint16_t alias)
{
    UuidBase bytes = base;
    std::reverse(bytes.begin(), bytes.end()); // RFC 4122 order, most significant first
    // The alias goes in most significant byte first: logBase with alias 0x22B1 gives
    // 049222b1-645d-51bc-4c47-68ef788d22fb.
    bytes[2] = uint8_t(alias >> 8);
    bytes[3] = uint8_t(alias & 0xFF);
    return QBluetoothUuid(QUuid::fromRfc4122(
        QByteArrayView(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()))));
}

namespace VendorUuid {

QBluetoothUuid settingsService() { return makeVendorUuid(settingsBase, SettingsServiceAlias); }
QBluetoothUuid telemetryService() { return makeVendorUuid(telemetryBase, TelemetryServiceAlias); }
QBluetoothUuid logService() { return makeVendorUuid(logBase, LogServiceAlias); }
QBluetoothUuid terminalService() { return makeVendorUuid(nordicUartBase, TerminalServiceAlias); }
// Qt expands the 16-bit value on the Bluetooth base UUID.
QBluetoothUuid dfuService() { return QBluetoothUuid(quint16(DfuServiceShortUuid)); }

QBluetoothUuid settingsCharacteristic(uint16_t alias) { return makeVendorUuid(settingsBase, alias); }

QBluetoothUuid userLimitSetCharacteristic(int userSet)
{
    // Q_ASSERT checks only in debug builds.
    Q_ASSERT(userSet >= 0 && userSet < UserLimitSetCount);
    // User sets follow the first alias: set 3 gives 0x0008 + 3 = 0x000B.
    return settingsCharacteristic(uint16_t(BLE_UUID_LIMITUSERSETT0_UUID + userSet));
}

QBluetoothUuid predefinedLimitSetCharacteristic(int predefinedSet)
{
    Q_ASSERT(predefinedSet >= 0 && predefinedSet < PredefinedLimitSetCount);
    return settingsCharacteristic(uint16_t(BLE_UUID_LIMITSETT_DEF0_UUID + predefinedSet));
}

QBluetoothUuid telemetryCharacteristic() { return makeVendorUuid(telemetryBase, RtmCharacteristicAlias); }
QBluetoothUuid logCharacteristic(uint16_t alias) { return makeVendorUuid(logBase, alias); }
QBluetoothUuid terminalRxCharacteristic() { return makeVendorUuid(nordicUartBase, NusRxAlias); }
QBluetoothUuid terminalTxCharacteristic() { return makeVendorUuid(nordicUartBase, BLE_UUID_NUS_TX_CHARACTERISTIC); }
QBluetoothUuid buttonlessDfuCharacteristic() { return makeVendorUuid(nordicDfuBase, DFU_BUTTONLESS_WO_BONDS_UUID); }

} // namespace VendorUuid
