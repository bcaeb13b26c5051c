#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <stdexcept>

// The viewer's own reading of packed log files (*.vyrlog: a zip with metadata.json and
// data.json). It only ever opens files for reading.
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
    QByteArray data; // read only when asked for
};

// Throws Error (or a zip error, a std::runtime_error) when the file is not a readable zip
// archive or an entry is damaged or unreasonably large.
Entries readEntries(const QString &path, bool withData);

// Strict JSON parse; throws on invalid text.
nlohmann::json parse(const QByteArray &text);

// Members; each throws Error when the key is missing or has the wrong type.
const nlohmann::json &member(const nlohmann::json &object, const char *key);
QString text(const nlohmann::json &object, const char *key);
// Any JSON number or boolean that fits 32 bits, taken as a signed 32-bit integer (the
// stored unsigned 4294967295 reads as -1); floats are truncated toward zero.
int32_t int32(const nlohmann::json &object, const char *key);
int32_t int32(const nlohmann::json &value);

// The packed-BCD date and time words as the list shows them; no check of the digits,
// so an impossible date gives an invalid date-time.
QDateTime bcdDateTime(uint32_t date, uint32_t time);

} // namespace PackedLog
