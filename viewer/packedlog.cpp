#include "packedlog.h"

#include "jsonfields.h"
#include "zippy.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace PackedLog {

namespace {

// metadata.json is a few kilobytes; refuse to inflate anything much larger.
constexpr qint64 MetadataMaxSize = 4 * 1024 * 1024;

} // namespace

Entries readEntries(const QString &path)
{
    Zippy::ZipArchive zip;
    if (!zip.Open(path, Zippy::ZipArchive::Check::EntriesOnly))
        throw Error("not a readable zip archive");
    Entries e;
    e.hasMetadata = zip.HasEntry(QStringLiteral("metadata.json"));
    e.hasData = zip.HasEntry(QStringLiteral("data.json"));
    if (e.hasMetadata)
        e.metadata = zip.GetEntry(QStringLiteral("metadata.json"), MetadataMaxSize);
    return e;
}

json parse(const QByteArray &text)
{
    return json::parse(text.constBegin(), text.constEnd(), nullptr, true, false);
}

int32_t int32(const json &object, const char *key)
{
    return int32_t(JsonFields::integerMember<uint32_t>(object, key));
}

} // namespace PackedLog
