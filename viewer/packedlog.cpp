#include "packedlog.h"

#include "zippy.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

using nlohmann::json;

namespace PackedLog {

namespace {

// metadata.json is a few kilobytes; refuse to inflate anything much larger.
constexpr qint64 MetadataMaxSize = 4 * 1024 * 1024;

int bcdValue(uint32_t word, int byte)
{
    const uint32_t b = (word >> (8 * byte)) & 0xFFu;
    return int((b & 0x0Fu) + 10u * (b >> 4));
}

} // namespace

Entries readEntries(const QString &path, bool withData)
{
    Zippy::ZipArchive zip;
    if (!zip.Open(path))
        throw Error("not a readable zip archive");
    Entries e;
    e.hasMetadata = zip.HasEntry(QStringLiteral("metadata.json"));
    e.hasData = zip.HasEntry(QStringLiteral("data.json"));
    if (e.hasMetadata)
        e.metadata = zip.GetEntry(QStringLiteral("metadata.json"), MetadataMaxSize);
    if (withData && e.hasData)
        e.data = zip.GetEntry(QStringLiteral("data.json"));
    return e;
}

json parse(const QByteArray &text)
{
    return json::parse(text.constBegin(), text.constEnd(), nullptr, true, false);
}

const json &member(const json &object, const char *key)
{
    if (!object.is_object())
        throw Error(std::string("not an object where \"") + key + "\" is expected");
    const auto it = object.find(key);
    if (it == object.end())
        throw Error(std::string("missing \"") + key + "\"");
    return *it;
}

QString text(const json &object, const char *key)
{
    const json &v = member(object, key);
    if (!v.is_string())
        throw Error(std::string("not a text: \"") + key + "\"");
    const std::string &s = v.get_ref<const std::string &>();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

int32_t int32(const json &v)
{
    constexpr double lowest = double(std::numeric_limits<int32_t>::min());
    constexpr double highest = double(std::numeric_limits<uint32_t>::max());
    if (v.is_boolean())
        return v.get<bool>() ? 1 : 0;
    int64_t s = 0;
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > std::numeric_limits<uint32_t>::max())
            throw Error("number out of range");
        s = int64_t(u);
    } else if (v.is_number_integer()) {
        s = v.get<int64_t>();
    } else if (v.is_number_float()) {
        // Compared as double first: a crafted 1e20 must never reach an integer cast.
        const double d = std::trunc(v.get<double>());
        if (!std::isfinite(d) || d < lowest || d > highest)
            throw Error("number out of range");
        s = int64_t(d);
    } else {
        throw Error("not a number");
    }
    if (s < int64_t(lowest) || s > int64_t(highest))
        throw Error("number out of range");
    return int32_t(uint32_t(s)); // modular since C++20
}

int32_t int32(const json &object, const char *key)
{
    return int32(member(object, key));
}

QDateTime bcdDateTime(uint32_t date, uint32_t time)
{
    const QDate d(2000 + bcdValue(date, 1), bcdValue(date, 2), bcdValue(date, 3));
    const QTime t(bcdValue(time, 3), bcdValue(time, 2), bcdValue(time, 1));
    if (!d.isValid() || !t.isValid())
        return QDateTime();
    return QDateTime(d, t, Qt::LocalTime);
}

} // namespace PackedLog
