#pragma once

// Secure DFU client: writes a firmware package into a Nordic Secure DFU bootloader
// over BLE. The init packet goes as one command object, the image as data objects
// of at most 4096 bytes in 128-byte packets, each confirmed by the device.

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>

class Firmware;
class QBluetoothDeviceDiscoveryAgent;

// The step of a transfer, as updateStatus reports it.
enum StateM : int {
    SelectInit = 0,
    CreateInit = 1,
    SetPrn = 2,
    UploadInit = 3,
    CheckInit = 4,
    ExecuteInit = 5,
    SelectMain = 6,
    CreateMain = 7,
    UploadMain = 8,
    CheckMain = 9,
    ExecuteMain = 10,
};
Q_DECLARE_METATYPE(StateM)

class DFUUpdater : public QObject
{
    Q_OBJECT

public:
    enum ObjectType : uint8_t {
        CommandObject = 1,
        DataObject = 2,
    };
    static constexpr uint32_t MaxDataObjectSize = 4096;
    static constexpr int PacketSize = 128;
    // A command object is resumed only when the device takes objects of this size.
    static constexpr uint32_t CommandResumeBound = 1024;

    explicit DFUUpdater(QObject *parent = nullptr);
    ~DFUUpdater() override;

    static QBluetoothUuid dfuServiceUuid();
    static QBluetoothUuid controlPointUuid();
    static QBluetoothUuid packetUuid();
    // The address the bootloader advertises under: the device's address plus one.
    static QString bootloaderAddress(const QString &deviceAddress);
    // The zlib CRC-32 of the first `length` bytes.
    static uint32_t crc32(const QByteArray &data, qsizetype length);

    void setFirmware(Firmware *firmware);
    Firmware *firmware() const { return m_firmware; }

    void start(const QString &deviceAddress);
    void reset();
    void connectToDevice(const QBluetoothDeviceInfo &info);
    // How long start() looks for the bootloader before it gives up.
    void setSearchTimeout(int milliseconds);

    StateM state() const { return m_state; }

signals:
    void error(const QString &message);
    void updateStatus(StateM state, uint32_t progress);

private slots:
    void onServiceDiscovered(const QBluetoothUuid &newService);
    void onServiceDiscoveryFinished();
    void onControllerError(QLowEnergyController::Error error);
    void onControllerDisconnected();
    void onControllerConnected();
    void onDeviceDiscovered(const QBluetoothDeviceInfo &info);
    void onDeviceDiscoveryFinished();
    void onDFUServiceStateChanged(QLowEnergyService::ServiceState newState);
    void onCharacteristicChanged(const QLowEnergyCharacteristic &characteristic, const QByteArray &value);
    void onCharacteristicRead(const QLowEnergyCharacteristic &characteristic, const QByteArray &value);
    void onCharacteristicWritten(const QLowEnergyCharacteristic &characteristic, const QByteArray &value);

private:
    // The fuzz target drives the response handlers without a radio.
    friend struct DfuFuzzAccess;

    void setState(StateM state);
    void selectObject(ObjectType type);
    void createObject(ObjectType type);
    void setPrn(uint32_t interval);
    void execute(ObjectType type);
    void requestChecksum(ObjectType type);
    void sendData(ObjectType type, uint32_t offset);
    void writeControlPoint(const QByteArray &request);

    // A control point notification, answered by the step the transfer is at.
    void handleControlPointValue(const QByteArray &value);
    void handleSelectResponse(ObjectType type, const QByteArray &value);
    void handleCreateResponse(const QByteArray &value);
    void handlePrnResponse(const QByteArray &value);
    void handleExecuteResponse(const QByteArray &value);
    void handlePacketReceipt(const QByteArray &value);

    void fail(const QString &message);
    void dropLink();
    QByteArray objectData(ObjectType type) const;

    QLowEnergyCharacteristic m_controlPoint;
    QLowEnergyCharacteristic m_packet;
    QString m_targetAddress;
    StateM m_state = SelectInit;
    QBluetoothDeviceDiscoveryAgent *m_discoveryAgent = nullptr;
    QLowEnergyController *m_controller = nullptr;
    QLowEnergyService *m_dfuService = nullptr;
    Firmware *m_firmware = nullptr;
    bool m_searching = false;
    bool m_finished = false;
    uint32_t m_sent = 0;
    // A transfer is under way: set on connecting, cleared on completion or on the first
    // error, so a lost link or a stray notification afterwards is not reported again.
    bool m_active = false;
    int m_searchTimeout = 40000;
};
