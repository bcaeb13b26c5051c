#pragma once

// Secure DFU client: writes a firmware package into a Nordic Secure DFU bootloader
// over BLE. The init packet goes as one command object, the image as data objects
// of at most 4096 bytes (less when the bootloader takes less) in 128-byte packets,
// each confirmed by the device with a CRC-32 of everything received.

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <map>
#include <optional>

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

// The CRC-32 of prefixes of one byte array, extended packet by packet: every prefix
// asked for is computed from the longest known prefix below it, never from byte 0.
class RunningCrc
{
public:
    void reset(const QByteArray &data);
    // Empty when the prefix is longer than the data.
    std::optional<uint32_t> prefix(uint32_t length);
    // Bytes fed to the checksum since the last reset: about the data's length for a whole
    // transfer, however many packets it took.
    qint64 bytesHashed() const { return m_hashed; }

private:
    QByteArray m_data;
    std::map<uint32_t, uint32_t> m_known{{0, 0}};
    qint64 m_hashed = 0;
};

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
    // Every wait ends: a bootloader that does not answer a request or confirm a packet
    // within ResponseTimeoutMs, or a link not up within ConnectTimeoutMs, ends the update.
    static constexpr int ResponseTimeoutMs = 10000;
    static constexpr int ConnectTimeoutMs = 30000;
    // After a bootloader package the new bootloader may reset once more right after it was
    // connected: a link lost this early in the next transfer is taken up again once.
    static constexpr int EarlyLinkLossMs = 5000;
    // How long the link of a bootloader package may stay up before its reset is no longer waited for.
    static constexpr int ResetWaitMs = 10000;

    explicit DFUUpdater(QObject *parent = nullptr);
    ~DFUUpdater() override;

    static QBluetoothUuid dfuServiceUuid();
    static QBluetoothUuid controlPointUuid();
    static QBluetoothUuid packetUuid();
    // The address the bootloader advertises under: the device's address plus one.
    static QString bootloaderAddress(const QString &deviceAddress);

    void setFirmware(Firmware *firmware);
    Firmware *firmware() const { return m_firmware; }

    void start(const QString &deviceAddress);
    void reset();
    void connectToDevice(const QBluetoothDeviceInfo &info);
    // How long start() looks for the bootloader before it gives up.
    void setSearchTimeout(int milliseconds);
    static constexpr int DefaultSearchTimeoutMs = 40000;

    StateM state() const { return m_state; }
    // Bytes of the init packet and the image fed to the checksum on the current link.
    qint64 checksummedBytes() const { return m_initCrc.bytesHashed() + m_imageCrc.bytesHashed(); }
    // The size of the data objects of this transfer: 4096 or the smaller maximum the
    // bootloader reports.
    uint32_t dataObjectSize() const { return m_objectSize; }

signals:
    void error(const QString &message);
    void updateStatus(StateM state, uint32_t progress);
    // start() looks for the bootloader (again, after a link lost early).
    void searching();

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

    enum class Step { Select, Create, SetPrn, ExecuteInit, ExecuteData, Receipt };
    void refused(Step step, const QByteArray &answer, const QString &detail);
    void fail(const QString &message);
    void dropLink();
    void awaitAnswer();
    void awaitLink();
    void search();
    bool takeUpLostLink();
    void resetSeen();
    void continueAfterPrn();
    void resumeData(uint32_t offset);
    void startOver(const QString &why);
    void handleProbe(const QByteArray &value);
    QByteArray objectData(ObjectType type) const;
    RunningCrc &runningCrc(ObjectType type) { return type == CommandObject ? m_initCrc : m_imageCrc; }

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
    int m_searchTimeout = DefaultSearchTimeoutMs;
    uint32_t m_objectSize = MaxDataObjectSize;
    // Set PRN is a setting of the link: sent once on every connection before any data.
    bool m_prnSet = false;
    // What a Select response allowed to go on with, done once Set PRN is confirmed.
    std::optional<std::pair<ObjectType, uint32_t>> m_resume;
    RunningCrc m_initCrc;
    RunningCrc m_imageCrc;
    // One timer for every wait of a transfer; what it waits for decides the message.
    QTimer m_watchdog;
    QElapsedTimer m_sinceRequest;
    bool m_waitingForLink = false;
    // This link created the command object afresh, which clears what the device held: a data
    // object it still reports as not ours cannot be cleared by starting over again.
    bool m_startedOver = false;
    // A data object was created at an object boundary the device reported; its checksum
    // answer tells whether the object before it had been executed.
    bool m_probing = false;
    // The last package completed was a bootloader: the device resets into the new one.
    bool m_resetExpected = false;
    int m_linkRetries = 0;
    QElapsedTimer m_linkUp;
    // start() after a bootloader package whose link is still up: its reset comes first.
    bool m_awaitingReset = false;
    QTimer m_resetWait;
};
