#pragma once

// Shared pieces of the firmware page and recovery dialog tests.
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

inline QBluetoothDeviceInfo leInfo(const QString &address, const QString &name, qint16 rssi = -50)
{
    QBluetoothDeviceInfo info{QBluetoothAddress(address), name, 0};
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    info.setRssi(rssi);
    return info;
}

} // namespace PageTest
