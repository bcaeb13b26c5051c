#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <stdexcept>

// The viewer's own reading of packed log files (*.vyrlog: a zip with metadata.json and
// data.json). It only ever opens files for reading. Members are read through the checked
// readers of logs/ (JsonFields); data.json is read by DataJson, in pieces.
namespace PackedLog {

class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct Entries
{
    bool hasMetadata = false;
    bool hasData = false;
    QByteArray metadata;
};

// Which entries the file holds, and the text of metadata.json (checked by its CRC; the
// rest of the archive is not compared with its directory, so a listing stays quick).
// Throws Error (or a zip error, a std::runtime_error) when the file is not a readable zip
// archive or metadata.json is damaged or unreasonably large.
Entries readEntries(const QString &path);

// Strict JSON parse; throws on invalid text.
nlohmann::json parse(const QByteArray &text);

// A number member as a signed 32-bit integer: the stored unsigned 4294967295 reads as -1.
// Throws when it is missing, not a number or out of the 32-bit range.
int32_t int32(const nlohmann::json &object, const char *key);

} // namespace PackedLog
