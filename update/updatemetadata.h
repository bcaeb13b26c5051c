#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// Accepted update metadata; an empty record stands for "no known update".
struct UpdateMetadata
{
    QString version;
    QString image;
    QString zsync;
    QString sha256;
    qint64 build = 0;
    qint64 expires = 0;
    qint64 size = 0;
};

// The modulus sizes of an RSA key that may sign update metadata. A larger key's signature
// would not fit the signature line (1023 characters of Base64).
inline constexpr int minimumUpdateKeyBits = 3072;
inline constexpr int maximumUpdateKeyBits = 4096;

// True when the PEM text holds an RSA public key of minimumUpdateKeyBits to maximumUpdateKeyBits.
bool isAcceptableUpdateKey(const QByteArray &publicKeyPem);

// Checks the signature and every field of a "latest.vyrupdate" file.
// Throws std::runtime_error("Invalid or untrusted update metadata") on any failed check.
UpdateMetadata parseUpdateMetadata(const QByteArray &data, const QByteArray &publicKeyPem,
                                   const QString &applicationName, const QString &ownVersion,
                                   qint64 ownBuild, qint64 now);

// The checks of the JSON payload alone, for a payload whose signature has been verified.
// Throws like parseUpdateMetadata.
UpdateMetadata parseUpdatePayload(const QByteArray &payload, const QString &applicationName,
                                  const QString &ownVersion, qint64 ownBuild, qint64 now);

// True when the file has the record's size and SHA-256. Never throws.
bool verifyAppImageFile(const QString &path, const UpdateMetadata &metadata);

// The process environment without what belongs to the running AppImage or to Qt:
// APPIMAGE, APPDIR, ARGV0, LD_LIBRARY_PATH, LD_PRELOAD, every QT_* variable, and every
// entry of a path list (PATH, XDG_DATA_DIRS, ...) that lies under the old APPDIR.
QProcessEnvironment cleanedEnvironment();
QProcessEnvironment cleanedEnvironment(QProcessEnvironment env);

// Replaces the AppImage with the candidate, keeping a backup beside it.
// Returns the backup's path; throws std::runtime_error on failure (the AppImage keeps its content).
QString replaceAppImage(const QString &appImage, const QString &candidate, const UpdateMetadata &metadata);
