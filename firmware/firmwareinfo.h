#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVersionNumber>

enum FirmwareType {
    Bootloader = 0,  // catalogue word "bootloader"
    Main = 1,        // "main", the device's application firmware
    Esc = 2,         // "esc", the speed-controller firmware
};

// One entry of the firmware catalogue.
struct FirmwareInfo {
    QString name;
    QString description;
    int type = Main;
    QVersionNumber hardwareVersion;  // matched as a prefix of the device's hardware version
    QVersionNumber firmwareVersion;
    QDateTime date;                  // release day, midnight local time
    QByteArray hash;                 // SHA-1 of the package file, 20 bytes
    QString url;                     // always https

    // The hash identifies an entry; the firmware page finds entries again by it.
    friend bool operator==(const FirmwareInfo &a, const FirmwareInfo &b) { return a.hash == b.hash; }
};

Q_DECLARE_METATYPE(FirmwareInfo)
