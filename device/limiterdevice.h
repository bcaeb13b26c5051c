#pragma once

// One limiter or FSR logger. The scan lists create it from the first report of an
// address and let it decode every later advertisement; a device tab later makes
// the same object the GATT client of the device.

#include "advertisement.h"
#include "limiterrecords.h"

#include <QBitArray>
#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QString>
#include <QVersionNumber>

#include <memory>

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
    bool isRunning() const { return m_statusFlags & 0x01; }
    bool hasError() const { return m_statusFlags & 0x02; }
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

private:
    void applyPayload(const Advertisement::Payload &plain);
    void assembleUserName();

    QBluetoothDeviceInfo m_deviceInfo;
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

    // The connection part (controller, services, stored records) joins here.
};

using LimiterDevicePtr = std::shared_ptr<LimiterDevice>;

Q_DECLARE_METATYPE(LimiterDevice)
