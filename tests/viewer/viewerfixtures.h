#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

// Packed log files for the viewer's tests. Proper files go through the configurator's own
// writer; damaged ones are zipped by hand.
namespace ViewerTest {

struct Race
{
    QString deviceName = QStringLiteral("Boat7");
    QByteArray country = "RU";
    uint16_t registration = 42;
    uint32_t session = 7;
    bool incomplete = false;
    QByteArray user = "Ivan";
    QByteArray settingsSet = "Mono 21Wh";
    QDate date{2024, 5, 17};
    QTime time{10, 15, 30};
    uint32_t rawDate = 0; // used instead of date/time when rawTime or rawDate is set
    uint32_t rawTime = 0;
    QList<QByteArray> parameters{"U", "I"};
    // VyrTune's mark of what arrived of a failed read: the race asked for, and whether
    // the header arrived whole.
    std::optional<uint32_t> partialRead;
    bool headerWhole = true;
    // time in ms, then one float per value (NaN is written as null)
    QList<QPair<uint32_t, QList<float>>> samples;
};

// Saves the race into folder with saveToFile and returns the file's path.
QString save(const Race &race, const QString &folder);

// metadata.json of the race as the configurator writes it.
QByteArray metadata(const Race &race);

// A zip holding exactly these entries (name, bytes); an empty list writes nothing.
void writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries);

// An entry of a zip written byte by byte (deflated), for archives whose directory states
// what the entry does not hold: no zip library writes those.
struct RawEntry
{
    QString name;
    QByteArray data;
    // Only this many bytes of the deflate stream are kept (and stated), when set.
    std::optional<qsizetype> compressedBytes;
    // Stated instead of the real CRC-32 and uncompressed size, when set.
    std::optional<uint32_t> crc;
    std::optional<uint32_t> size;
};
void writeRawZip(const QString &path, const QList<RawEntry> &entries);

// Makes an entry of a zip written by writeZip or writeRawZip one that the archive still
// lists but that cannot be opened: marked encrypted (no password is known), or packed by
// a method no reader supports (implode).
enum class Unopenable { Encrypted, UnknownMethod };
void makeUnopenable(const QString &path, const QString &entry, Unopenable how);

} // namespace ViewerTest
