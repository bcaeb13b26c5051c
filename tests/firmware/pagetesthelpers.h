#pragma once

// Shared pieces of the firmware page and recovery dialog tests.
#include "device/advertisement.h"
#include "device/limiterdevice.h"

#include <QApplication>
#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace PageTest {

// Closes every message box that comes up (they run their own event loops) and keeps its text.
class BoxCloser : public QObject
{
public:
    BoxCloser()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            titles << box->windowTitle();
            texts << box->text();
            icons << box->icon();
            box->done(QMessageBox::Ok);
        });
        timer.start(20);
    }
    void setPaused(bool paused) { paused ? timer.stop() : timer.start(20); }
    QStringList titles;
    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    QTimer timer;
};

// The device's side of the advertisement scrambling, to feed a device its advertised values.
inline QByteArray scramble(const QByteArray &plain)
{
    Advertisement::Payload o{};
    for (int i = 0; i < 12; ++i)
        o[i] = uint8_t(plain.at(i));
    const uint8_t k = Advertisement::AdvertisementKeyTable[o[0]];
    Advertisement::Payload b{};
    b[0] = o[0];
    b[11] = o[11] ^ k;
    b[10] = o[10] ^ k;
    b[9] = o[9] ^ b[11] ^ k;
    for (int j = 8; j >= 1; --j) {
        uint8_t s = k;
        for (int m = j + 3; m <= 11; ++m)
            s ^= b[m];
        b[j] = o[j] ^ b[j + 2] ^ s;
    }
    return QByteArray(reinterpret_cast<const char *>(b.data()), 12);
}

// A status packet with these version words, as the device advertises it.
inline void advertiseVersions(LimiterDevice &device, uint16_t hardwareWord, uint16_t firmwareWord)
{
    QByteArray plain(12, '\0');
    plain[0] = char(Advertisement::LimiterStatus);
    plain[1] = char(hardwareWord & 0xFF);
    plain[2] = char(hardwareWord >> 8);
    plain[3] = char(firmwareWord & 0xFF);
    plain[4] = char(firmwareWord >> 8);
    QBluetoothDeviceInfo info = device.deviceInfo();
    info.setManufacturerData(Advertisement::CompanyId, scramble(plain));
    device.setDeviceInfo(info);
    device.parseAdvertisement();
}

inline QBluetoothDeviceInfo leInfo(const QString &address, const QString &name, qint16 rssi = -50)
{
    QBluetoothDeviceInfo info{QBluetoothAddress(address), name, 0};
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    info.setRssi(rssi);
    return info;
}

} // namespace PageTest
