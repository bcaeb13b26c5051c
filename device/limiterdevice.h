#pragma once

// One limiter or FSR logger. The scan lists create it from the first report of an
// address and let it decode every later advertisement; a device tab later makes
// the same object the GATT client of the device.

#include "advertisement.h"
#include "limiterrecords.h"

#include <QBitArray>
#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QList>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QLowEnergyDescriptor>
#include <QLowEnergyService>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVersionNumber>

#include <array>
#include <memory>

// The settings records as the pages know them: what a page shows and saves, what a
// write or a reset command concerns. LimitSet takes the set index 0-13 (0-5 predefined).
enum class SettingsRecord : quint8 { Common, Motor, MotorDrive, TimingTables, LimitSet, Password };

class LimiterDevice : public QObject
{
    Q_OBJECT

public:
    LimiterDevice();
    explicit LimiterDevice(const QBluetoothDeviceInfo &info);
    // The meta-type system copies and moves devices; only the device info travels.
    LimiterDevice(const LimiterDevice &other);
    LimiterDevice(LimiterDevice &&other);
    LimiterDevice &operator=(const LimiterDevice &) = delete;
    LimiterDevice &operator=(LimiterDevice &&) = delete;
    ~LimiterDevice() override;

    void setDeviceInfo(const QBluetoothDeviceInfo &info);
    QBluetoothDeviceInfo deviceInfo() const { return m_deviceInfo; }
    void parseAdvertisement();

    QString name() const;
    QString address() const;
    static QString addressString(const QBluetoothDeviceInfo &info);
    qint16 rssi() const;

    bool isStale() const { return m_stale; }
    void setStale(bool stale) { m_stale = stale; }

    LimiterConnectionStatus status() const { return m_status; }

    // Advertised values.
    QString userName() const { return m_userName; }
    QString regNumText() const;
    int batteryPercent() const;
    uint8_t limitSet() const { return m_limitSet; }
    bool isRunning() const { return m_statusFlags & Advertisement::StatusBit::RaceRunning; }
    bool hasError() const { return m_statusFlags & Advertisement::StatusBit::Error; }
    float energyWh() const { return m_energyWh; }
    float energyRefWh() const { return m_energyRefWh; }
    float voltage() const { return m_voltage; }
    float currentAvg() const { return m_currentAvg; }
    float capacity() const { return m_capacity; }
    float energyConsumption() const { return m_energyConsumption; }
    float maxSpeed() const { return m_maxSpeed; }
    float avgSpeed() const { return m_avgSpeed; }
    float maxRpm() const { return m_maxRpm; }
    float avgRpm() const { return m_avgRpm; }
    int temperature() const { return m_temperature; }
    int satellites() const { return m_satellites; }
    QVersionNumber hardwareVersion() const;
    QVersionNumber firmwareVersion() const;
    quint64 advertisedVersionBits() const;

    QString selfTestText() const;
    QString checkText() const;
    QString stateText() const;
    QString aecStateText() const;
    QString limitSetText() const;

    // Connection (the GATT client half).
    void connectToDevice();
    // Writes already sent are answered first (for at most closeGraceMs): a save of two
    // records must not lose its second one to a tab closed right after it.
    void disconnectFromDevice();
    static constexpr int closeGraceMs = 5000;
    // While the device's firmware is updated its application is away: a lost link is
    // not re-established (a reconnection under way is called off) until the hold ends.
    void setReconnectHeld(bool held);
    bool isReconnectHeld() const { return m_reconnectHeld; }
    // With no controller: NoError and an empty text.
    QLowEnergyController::Error controllerError() const;
    QString controllerErrorString() const;

    // Copies of the stored records.
    s_DeviceInfoBle deviceInformation() const { return m_deviceInformation; }
    s_TelemetryBle telemetry() const { return m_telemetry; }
    s_CommonSettBle commonSettings() const { return m_commonSettings; }
    s_MotorSettBle motorSettings() const { return m_motorSettings; }
    s_MotorDriveSettBle motorDriveSettings() const { return m_motorDriveSettings; }
    s_LimitSettBle userLimitSettings(int i) const;    // 0-7; outside: a zero record
    s_LimitSettBle defaultLimitSettings(int i) const; // 0-5; outside: a zero record
    std::array<s_TimingTableBle, 2> timingTables() const { return m_timingTables; }
    QVersionNumber bootloaderVersion() const;
    QVersionNumber escFirmwareVersion() const;

    // Record writes: the stored copy is replaced at once, then the record is written.
    // False when the write could not be sent (no link, no such characteristic).
    bool setCommonSettings(const s_CommonSettBle &settings);
    bool setMotorSettings(const s_MotorSettBle &settings);
    bool setMotorDriveSettings(const s_MotorDriveSettBle &settings);
    bool setLimitSettings(int index, const s_LimitSettBle &settings); // 0-5 predefined, 6-13 user

    // One-byte commands on FLAGS_WR. Once the device confirms a reset, every record it
    // restores is read again; until its value arrives the record counts as awaited.
    bool resetLimitSettings(int index);
    bool resetCommonSettings();
    bool resetEscSettings();
    void setFullThrottle();
    void setStopPosition();
    void setFailsafePosition();
    void setMaxTimingPosition();
    void setMinTimingPosition();

    // Log service.
    void readLogNumber();
    void readLog(quint32 session);
    void clearLogs();

    void sendTerminalData(const QByteArray &data);
    void enterDFUMode();

    // The settings service is set up on a live link: writes and commands can be sent.
    bool settingsLinkUp() const;
    // In addition every settings read asked for has been answered.
    bool settingsReady() const;
    // From a connection or a reset command until the device's value of the record has
    // arrived: a page showing the record would show and save stale values.
    bool isAwaitingRecord(SettingsRecord record, int limitSetIndex = 0) const;

    // Access password. A password whose UTF-8 form is longer than the record is
    // refused (false, nothing sent): cutting it would send a different password. False
    // too when the write could not be issued (no link, no characteristic).
    static constexpr int MaxPasswordBytes = int(sizeof(s_PasswordBle));
    static bool passwordFits(const QString &password);
    bool authorize(const QString &password);
    // The device still asks for the password after the last one sent on this link.
    bool passwordRefused() const { return m_passwordRefused; }
    bool setPassword(const QString &password);

signals:
    void authorizationRequired();
    void statusChanged(LimiterConnectionStatus status);
    void telemetryUpdated();
    void terminalDataReceived(const QByteArray &data);
    void commonSettingsUpdated();
    void userLimitSettingsUpdated(int index);
    void defaultLimitSettingsUpdated(int index);
    void motorSettingsUpdated();
    void motorDriveSettingsUpdated();
    void timingTableUpdated();
    void enteredDFUMode();
    void loggerServiceDiscovered();
    // The link went down without being asked to (a reconnection follows).
    void linkLost();
    void logDataReceived(const QByteArray &data);
    void logReadStatusReceived(const s_LogReadStatus &status);
    void logSessionNumberReceived(const s_LogSessionNum &sessionNumber);
    // A log request could not be sent: no link, and none coming back by itself.
    void logRequestNotSent();
    void deviceInformationUpdated();
    // What settingsLinkUp, settingsReady or isAwaitingRecord say may have changed.
    void settingsStateChanged();
    // The device refused a record write (command false) or the reset command of a record (command true).
    void settingsWriteRejected(SettingsRecord record, int limitSetIndex, bool command);
    // A settings record could not be read, not even when asked again: it stays awaited
    // until the next connection.
    void settingsReadFailed(SettingsRecord record, int limitSetIndex);
    // A capture of a PPM position (0 full throttle, 1 stop, 2 fail-safe, 3 maximum and 4 minimum
    // timing) was refused or could not be sent: the device's motor-drive record did not change.
    void captureFailed(int position);

private slots:
    void onCharacteristicChanged(const QLowEnergyCharacteristic &characteristic, const QByteArray &value);
    void onDescriptorWritten(const QLowEnergyDescriptor &descriptor, const QByteArray &value);
    void onCharacteristicWritten(const QLowEnergyCharacteristic &characteristic, const QByteArray &value);
    void onCharacteristicRead(const QLowEnergyCharacteristic &characteristic, const QByteArray &value);
    void onSettingsServiceStateChanged(QLowEnergyService::ServiceState state);
    void onRTMServiceStateChanged(QLowEnergyService::ServiceState state);
    void onTerminalServiceStateChanged(QLowEnergyService::ServiceState state);
    void onDFUServiceStateChanged(QLowEnergyService::ServiceState state);
    void onLogServiceStateChanged(QLowEnergyService::ServiceState state);
    void onControllerConnected();
    void onControllerDisconnected();
    void onServiceDiscovered(const QBluetoothUuid &uuid);
    void onDiscoveryFinished();
    void onControllerError(QLowEnergyController::Error error);
    void onAuthorizationSuccess();

private:
    // Deletes the current controller (kept error text aside) and forgets it.
    void dropController();
    void applyPayload(const Advertisement::Payload &plain);
    void assembleUserName();

    QBluetoothDeviceInfo m_deviceInfo;
    // Formatted once: the scan lists look devices up by it for every report and every
    // ageing tick.
    QString m_address;
    bool m_stale = false;
    LimiterConnectionStatus m_status = LimiterConnectionStatus::Disconnected;

    // Scan-entry part: the advertised values, all zero until advertised.
    char m_country[4] = {};
    uint16_t m_regNumber = 0;
    uint16_t m_hardwareVersionWord = 0;
    uint16_t m_firmwareVersionWord = 0;
    uint8_t m_selfTestFlags = 0;
    float m_batteryPercent = 0;
    uint8_t m_limitSet = 0;
    uint8_t m_statusFlags = 0;
    float m_energyWh = 0;
    float m_energyRefWh = 0;
    uint16_t m_bootloaderVersionWord = 0;
    float m_voltage = 0;
    float m_currentAvg = 0;
    uint16_t m_calibrationYear = 0;
    uint8_t m_calibrationMonth = 0;
    float m_capacity = 0;
    float m_energyConsumption = 0;
    float m_maxSpeed = 0;
    float m_avgSpeed = 0;
    int16_t m_temperature = 0;
    uint8_t m_satellites = 0;
    float m_maxRpm = 0;
    float m_avgRpm = 0;
    uint8_t m_nameParts[32] = {};
    QBitArray m_namePartMask{3};
    QString m_userName;

    // Connection part.
    enum class ServiceKind { Settings, Rtm, Terminal, Dfu, Log };
    QLowEnergyService *createService(const QBluetoothUuid &uuid, ServiceKind kind);
    QLowEnergyService *currentService(ServiceKind kind) const;
    bool isCurrentService(const QObject *service) const;
    void setupSettingsService();
    void setupRtmService();
    void setupTerminalService();
    void setupSettingsCharacteristics();
    void setupDfuService();
    void setupLogService();
    void settingsServiceReady();
    void rtmServiceReady();
    void terminalServiceReady();
    void dfuServiceReady();
    void logServiceReady();
    void decodeSettings(const QLowEnergyCharacteristic &characteristic, const QByteArray &value);
    void authorizationDecision();
    // False when the write could not be issued (no link or no characteristic).
    bool writeRecord(QLowEnergyService *service, const QLowEnergyCharacteristic &characteristic,
                     const QByteArray &bytes, const char *what);
    bool sendFlags(int byteIndex, uint8_t value);
    void readSettings(const QLowEnergyCharacteristic &characteristic);
    QList<QLowEnergyCharacteristic> restoredBy(const QByteArray &flags) const;
    void onSettingsValue(const QLowEnergyCharacteristic &characteristic);
    void onFlagsWriteDone(const QByteArray &flags, bool accepted);
    // Emits captureFailed for each capture the flags ask for; true when they ask for any.
    bool reportFailedCaptures(const QByteArray &flags);
    bool recordOf(const QBluetoothUuid &uuid, SettingsRecord *record, int *limitSetIndex) const;
    void settingsLinkLost(bool forget);
    void sendLogRequest(const s_LogReadRequest &request);
    // Requests made while the log service was being set up go once it is; those that can
    // no longer go (the link is gone for good) are dropped with logRequestNotSent.
    void sendHeldLogRequests();
    void dropHeldLogRequests();
    bool writePassword(const QLowEnergyCharacteristic &characteristic, const QString &password,
                       const char *invalidText);
    void onServiceError(QLowEnergyService *service, QLowEnergyService::ServiceError error);
    QString characteristicName(const QLowEnergyCharacteristic &characteristic) const;

    QLowEnergyController *m_controller = nullptr;
    // The error of the last controller that was deleted after a failed connection.
    QLowEnergyController::Error m_lastError = QLowEnergyController::NoError;
    QString m_lastErrorString;
    QLowEnergyService *m_rtmService = nullptr;
    QLowEnergyService *m_settingsService = nullptr;
    QLowEnergyService *m_terminalService = nullptr;
    QLowEnergyService *m_dfuService = nullptr;
    QLowEnergyService *m_logService = nullptr;

    QLowEnergyCharacteristic m_terminalRx;
    QLowEnergyCharacteristic m_commonCharacteristic;
    QLowEnergyCharacteristic m_motorCharacteristic;
    QLowEnergyCharacteristic m_motorDriveCharacteristic;
    QLowEnergyCharacteristic m_deviceInfoCharacteristic;
    QLowEnergyCharacteristic m_passwordSetCharacteristic;
    QLowEnergyCharacteristic m_timingTable1Characteristic;
    QLowEnergyCharacteristic m_timingTable2Characteristic;
    QLowEnergyCharacteristic m_flagsCharacteristic;
    QLowEnergyCharacteristic m_authorizationCharacteristic;
    QLowEnergyCharacteristic m_logReadRequestCharacteristic;
    QLowEnergyCharacteristic m_logDataCharacteristic;
    QLowEnergyCharacteristic m_logSessionNumberCharacteristic;
    QLowEnergyCharacteristic m_logReadStatusCharacteristic;
    QLowEnergyCharacteristic m_dfuCharacteristic;
    QList<QLowEnergyCharacteristic> m_userLimitCharacteristics;
    QList<QLowEnergyCharacteristic> m_defaultLimitCharacteristics;
    QLowEnergyDescriptor m_dfuDescriptor;
    bool m_userDisconnect = false;
    bool m_reconnectHeld = false;
    bool m_reconnectDue = false;
    // Log requests made before the log service was set up on the present link.
    QList<QByteArray> m_heldLogRequests;

    // Writes waiting for their confirmation, per service: a rejected write is
    // reported without naming its characteristic, and writes are confirmed in order.
    struct PendingWrite
    {
        QLowEnergyCharacteristic characteristic;
        QByteArray value;
    };
    QHash<const QLowEnergyService *, QList<PendingWrite>> m_pendingWrites;
    bool hasPendingWrites() const;
    void disconnectOnceWritten();
    // A disconnection asked for while writes were under way: made once they are answered.
    QTimer *m_disconnectDue = nullptr;
    // Reads on the settings service in the order asked (a failed read is not named
    // either), records whose device value has not arrived yet, and whether the
    // settings characteristics are set up on the present link.
    QList<QBluetoothUuid> m_settingsReads;
    QSet<QBluetoothUuid> m_awaitedRecords;
    // Failed reads of a record in a row; a read is tried readAttempts times in all.
    static constexpr int readAttempts = 3;
    QHash<QBluetoothUuid, int> m_readFailures;
    bool m_settingsSetUp = false;
    bool m_passwordSent = false;
    bool m_passwordRefused = false;

    s_DeviceInfoBle m_deviceInformation{};
    s_TelemetryBle m_telemetry{};
    s_CommonSettBle m_commonSettings{};
    s_MotorSettBle m_motorSettings{};
    s_MotorDriveSettBle m_motorDriveSettings{};
    std::array<s_LimitSettBle, 8> m_userLimitSettings{};
    std::array<s_LimitSettBle, 6> m_defaultLimitSettings{};
    std::array<s_TimingTableBle, 2> m_timingTables{};
};

using LimiterDevicePtr = std::shared_ptr<LimiterDevice>;

Q_DECLARE_METATYPE(LimiterDevice)
Q_DECLARE_METATYPE(SettingsRecord)
