#include "firmware.h"

#include "common/zippy.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {
const QString ManifestEntry = QStringLiteral("manifest.json");
}

Firmware::Firmware(const QString &path)
{
    try {
        m_status = load(path);
    } catch (const Zippy::ZipError &e) {
        m_zipErrorText = QString::fromLocal8Bit(e.what());
        m_status = ZipError;
    } catch (const std::exception &e) {
        // Anything else from below (e.g. an allocation failure) must not escape a constructor
        // that promises a status.
        m_zipErrorText = QString::fromLocal8Bit(e.what());
        m_status = ZipError;
    }
}

Firmware::Status Firmware::load(const QString &path)
{
    // A package is a regular file. Opening a named pipe would wait for a writer for ever.
    const QFileInfo info(path);
    if (!info.isFile())
        return info.exists() ? NotAFile : FileNotFound;

    Zippy::ZipArchive archive;  // closed by its destructor on every way out
    if (!archive.Open(path) || !archive.IsOpen())
        return FileBroken;

    const QByteArray manifestText = archive.GetEntry(ManifestEntry, MaxManifestSize);
    if (manifestText.isEmpty())
        return NoManifest;

    const QJsonObject top = QJsonDocument::fromJson(manifestText).object();
    if (top.isEmpty())
        return ManifestBroken;
    const QJsonObject manifest = top.value(QLatin1String("manifest")).toObject();
    if (manifest.isEmpty())
        return ManifestBroken;
    const QJsonObject application = manifest.value(QLatin1String("application")).toObject();
    const QJsonObject bootloader = manifest.value(QLatin1String("bootloader")).toObject();
    if (application.isEmpty() && bootloader.isEmpty())
        return ManifestBroken;
    const QJsonObject section = application.isEmpty() ? bootloader : application;
    m_kind = application.isEmpty() ? Bootloader : Application;

    for (const char *key : {"dat_file", "bin_file"}) {
        const QJsonValue value = section.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
            return ManifestBroken;
    }
    // The names only ever select entries inside this archive; nothing is written to disk.
    const QString datName = section.value(QLatin1String("dat_file")).toString();
    const QString binName = section.value(QLatin1String("bin_file")).toString();

    // Which entry is missing or empty goes into the status text: a package built wrong names
    // a file that is not there, and "no file" alone does not say which.
    m_entryName = datName;
    m_entryPresent = !datName.isEmpty() && archive.HasEntry(datName);
    if (!m_entryPresent)
        return NoInitFile;
    m_initData = archive.GetEntry(datName, MaxInitPacketSize);
    if (m_initData.isEmpty())
        return NoInitFile;

    m_entryName = binName;
    m_entryPresent = !binName.isEmpty() && archive.HasEntry(binName);
    if (!m_entryPresent)
        return NoImageFile;
    m_image = archive.GetEntry(binName, MaxImageSize);
    if (m_image.isEmpty())
        return NoImageFile;
    m_entryName.clear();

    return Loaded;
}

QString Firmware::entryDetail() const
{
    if (m_entryName.isEmpty())
        return QString();
    return m_entryPresent ? QStringLiteral(": \"%1\" is empty").arg(m_entryName)
                          : QStringLiteral(": \"%1\", named by manifest.json, is missing").arg(m_entryName);
}

QString Firmware::statusText() const
{
    switch (m_status) {
    case NotLoaded: return QStringLiteral("File is not loaded");
    case FileNotFound: return QStringLiteral("File does not exist");
    case FileBroken: return QStringLiteral("File is broken");
    case ZipError: return m_zipErrorText;
    case NoManifest: return QStringLiteral("No manifest file (manifest.json) in the archive");
    case ManifestBroken: return QStringLiteral("Manifest.json is broken");
    case NoInitFile: return QStringLiteral("No init file (*.dat) in the archive") + entryDetail();
    case NoImageFile: return QStringLiteral("No firmware file (*.bin) in the archive") + entryDetail();
    case Loaded: return QStringLiteral("File successully loaded");
    case NotAFile: return QStringLiteral("Not a regular file");
    }
    return QString();
}
