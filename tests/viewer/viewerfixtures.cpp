/*
 * Builds test log archives for the viewer. session turns a Race into a LogSession, which save and
 * metadata hand to the application's own writer. writeZip packs given entries through the zip
 * library, while writeRawZip assembles a deflated zip byte by byte so its headers can state CRCs
 * or sizes the data does not match. makeUnopenable patches an existing archive in place: it finds
 * an entry's central directory record by name and changes the flags or the method in both that
 * record and the entry's local header. Every failure is thrown as std::runtime_error, so a test
 * stops at the first fixture that cannot be produced.
 */
#include "viewerfixtures.h"

#include "common/zippy.h"
#include "logs/logfile.h"
#include "tests/support/logs/logtestbuilder.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <stdexcept>

namespace ViewerTest {

namespace {

// Fills each header field from the race or from fixed values, then adds one LogDot per sample
// stamped with the race's session number, so a test sets only the fields it checks.
LogSession session(const Race &race)
{
    LogTest::HeaderBuilder b;
    b.sessionNumber(race.session)
        .user(race.user)
        .registration(race.country, race.registration)
        .settingsSet(race.settingsSet, 3)
        .versions(0x1203, 0x0105, 0x0102, 0x0203)
        .position(55.5f, 37.25f)
        .energyRefJ(75600)
        .motorPoles(4)
        .loggerFreqHz(50);
    // A nonzero rawDate or rawTime selects rawDateTime, which lets a race state a date or time
    // that QDate and QTime cannot hold; with both zero, date and time are used.
    if (race.rawDate || race.rawTime)
        b.rawDateTime(race.rawDate, race.rawTime);
    else
        b.dateTime(race.date, race.time);
    // Nothing checks that each sample's value list has one float per parameter.
    for (const QByteArray &name : race.parameters)
        b.parameter(name, 1); // float
    // An incomplete race states LogIncompleteDotsCount in place of the sample count; otherwise,
    // three samples give a count of 3.
    b.dotsCount(race.incomplete ? LogIncompleteDotsCount : uint32_t(race.samples.size()));

    LogSession s;
    s.setHeader(b.build());
    s.setDeviceName(race.deviceName);
    s.setFileDeviceName(race.deviceName);
    // The partial-read mark is set only when partialRead holds a value, and it pairs that value
    // with headerWhole.
    if (race.partialRead)
        s.setPartialRead({*race.partialRead, race.headerWhole});
    for (const auto &sample : race.samples) {
        LogDot dot;
        dot.common.time_ms = sample.first;
        dot.common.sessionNumber = uint8_t(race.session);
        for (float v : sample.second)
            dot.values.push_back(LogValue(v));
        s.appendDot(dot);
    }
    return s;
}

} // namespace

QString save(const Race &race, const QString &folder)
{
    // The session is rebuilt on every call, so save and metadata of one race describe equal
    // sessions.
    const LogFileResult result = saveToFile(session(race), folder);
    if (!result)
        throw std::runtime_error(result.errorString.toStdString());
    return result.filePath;
}

QByteArray metadata(const Race &race)
{
    return metadataJson(session(race));
}

void writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    Zippy::ZipArchive zip;
    zip.Create(path);
    for (const auto &e : entries)
        zip.AddEntry(e.first, e.second);
    zip.Save();
}

namespace {

QByteArray deflateRaw(const QByteArray &data)
{
    // Window bits of -15 make zlib write raw deflate with no zlib header or Adler-32 trailer,
    // which is the form a zip entry holds; 9 is the highest level.
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound bounds the output for any input of this size, so a single deflate call with
    // Z_FINISH must end the stream; any other result code is thrown.
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = deflate(&z, Z_FINISH);
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw std::runtime_error("deflate");
    // The buffer was sized to the bound, so it is cut back to the bytes deflate actually wrote.
    out.resize(qsizetype(z.total_out));
    return out;
}

// Zip fields are little-endian, so values are swapped on big-endian hosts before their bytes are
// appended.
void put16(QByteArray &out, uint16_t v)
{
    uint16_t le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void put32(QByteArray &out, uint32_t v)
{
    uint32_t le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

} // namespace

// For each entry, this appends a local header, the name and the deflated bytes to file, and the
// matching record to directory. The directory then follows the last entry, and an end record gives
// its size, its offset and the entry count.
void writeRawZip(const QString &path, const QList<RawEntry> &entries)
{
    QByteArray file;
    QByteArray directory;
    for (const RawEntry &e : entries) {
        QByteArray packed = deflateRaw(e.data);
        // The stated compressed size is taken from packed after the cut, so the headers state the
        // shortened length too.
        if (e.compressedBytes)
            packed.truncate(*e.compressedBytes);
        // crc and size fall back to the real CRC-32 and length of the uncompressed data, so only
        // the overridden fields disagree with the contents.
        const uint32_t crc = e.crc.value_or(
            uint32_t(crc32(0, reinterpret_cast<const Bytef *>(e.data.constData()), uInt(e.data.size()))));
        const uint32_t size = e.size.value_or(uint32_t(e.data.size()));
        const QByteArray name = e.name.toUtf8();
        // This is where this entry's local header begins. A local header is 30 bytes, so the
        // second entry starts at 30 + the first name's length + the first packed size.
        const uint32_t offset = uint32_t(file.size());

        // Deflated, no flags, 1 January 1980 at midnight.
        auto common = [&](QByteArray &out) {
            put16(out, 20);
            put16(out, 0);
            put16(out, 8);
            put16(out, 0);
            put16(out, 0x21);
            put32(out, crc);
            put32(out, uint32_t(packed.size()));
            put32(out, size);
            put16(out, uint16_t(name.size()));
            put16(out, 0);
        };
        // A directory record adds a version field before the common fields, so each common field
        // sits two bytes later there than in the local header; makeUnopenable relies on that
        // shift.
        put32(file, 0x04034b50);
        common(file);
        file += name;
        file += packed;

        put32(directory, 0x02014b50);
        put16(directory, 20);
        common(directory);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += name;
    }
    const uint32_t directoryOffset = uint32_t(file.size());
    file += directory;
    // End record: disk numbers 0, then the entry count for this disk and in total, then the
    // directory size and offset, then an empty comment.
    put32(file, 0x06054b50);
    put16(file, 0);
    put16(file, 0);
    put16(file, uint16_t(entries.size()));
    put16(file, uint16_t(entries.size()));
    put32(file, uint32_t(directory.size()));
    put32(file, directoryOffset);
    put16(file, 0);

    QFile f(path);
    // A failed open or a short write is thrown.
    if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void makeUnopenable(const QString &path, const QString &entry, Unopenable how)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open " + path.toStdString());
    QByteArray file = f.readAll();
    const QByteArray name = entry.toUtf8();
    // Central directory records: flags at 8, method at 10, name length at 28, local header
    // offset at 42, name at 46. Local headers: flags at 6, method at 8.
    const QByteArray signature("PK\x01\x02", 4);
    // Each hit is taken as a directory record and its stored name is compared; the first record
    // whose name matches is patched, and the function returns.
    for (qsizetype at = file.indexOf(signature); at >= 0; at = file.indexOf(signature, at + 4)) {
        const uint16_t nameLength = qFromLittleEndian<uint16_t>(file.constData() + at + 28);
        if (file.mid(at + 46, nameLength) != name)
            continue;
        const uint32_t local = qFromLittleEndian<uint32_t>(file.constData() + at + 42);
        // Adding 2 to the record's start puts its flags and method at the same +6 and +8 as in the
        // local header, so flags at at + 8 become (at + 2) + 6.
        for (const qsizetype header : {at + 2, qsizetype(local)}) { // both at the same offsets less 2
            // Encrypted sets bit 0 of the flags; the other choice writes method 6 over the stored
            // method.
            if (how == Unopenable::Encrypted)
                file[header + 6] = char(file.at(header + 6) | 1);
            else
                qToLittleEndian<uint16_t>(6, file.data() + header + 8);
        }
        // The patch never changes the length, so rewriting from offset 0 replaces the whole file.
        f.seek(0);
        if (f.write(file) != file.size())
            throw std::runtime_error("cannot write " + path.toStdString());
        return;
    }
    // Reached only when no directory record carries the entry's name.
    throw std::runtime_error("no entry " + entry.toStdString() + " in " + path.toStdString());
}

} // namespace ViewerTest
