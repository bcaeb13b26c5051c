#pragma once

#include <QByteArray>
#include <QString>

// A Nordic DFU package (zip with "manifest.json", an init packet and an image), loaded
// completely by the constructor and kept in memory. Never throws: the outcome is the status.
class Firmware
{
public:
    enum Status {
        NotLoaded = 0,
        FileNotFound = 1,
        FileBroken = 2,
        ZipError = 3,
        NoManifest = 4,
        ManifestBroken = 5,
        NoInitFile = 6,
        NoImageFile = 7,
        Loaded = 8,
        // Something is at the path, but no regular file (a folder, a named pipe, a device).
        NotAFile = 9,
    };
    enum Kind {
        Bootloader = 0,
        Application = 1,
    };

    // Entries above these sizes are refused before they are read: a package comes from
    // outside and must not make us allocate whatever its headers claim.
    static constexpr qint64 MaxManifestSize = 64 * 1024;
    static constexpr qint64 MaxInitPacketSize = 64 * 1024;
    static constexpr qint64 MaxImageSize = 32 * 1024 * 1024;

    explicit Firmware(const QString &path);

    bool isLoaded() const { return m_status == Loaded; }
    Status status() const { return m_status; }
    Kind kind() const { return m_kind; }
    QString statusText() const;
    QByteArray initData() const { return m_initData; }
    QByteArray image() const { return m_image; }

private:
    Status load(const QString &path);
    QString entryDetail() const;

    QByteArray m_initData;
    QByteArray m_image;
    QString m_zipErrorText;
    Status m_status = NotLoaded;
    Kind m_kind = Bootloader;
    // The entry the manifest names for the part that failed to load, and whether it exists.
    QString m_entryName;
    bool m_entryPresent = false;
};
