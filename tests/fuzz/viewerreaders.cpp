/*
 * Drives the viewer's metadata and data readers the way its folder list and plot tab do, with no
 * widgets, so their results can be checked alone. listRow turns metadata text into the list's text
 * columns and lets any reader exception through. plotInput reads the same metadata fields inside a
 * try, gathers parameter names, then streams the data text into a CountingSink that counts what a
 * plot would get. The number of names gathered sets how many parameters DataJson::read expects, so
 * metadata is always read before data.
 */
#include "viewerreaders.h"

#include "datajson.h"
#include "jsonfields.h"
#include "logsession.h"
#include "packedlog.h"

#include <nlohmann/json.hpp>

#include <bit>

using nlohmann::json;

namespace ViewerReaders {

namespace {

// Counts what the plot would get; the viewer's own sink fills its graphs instead.
class CountingSink : public DataJson::Sink
{
public:
    explicit CountingSink(PlotInput &out) : m_out(out) {}
    // Adds one sample, and as its value count the number of set bits in its present mask: a mask
    // of 0b1011 adds 3.
    bool sample(const DataJson::Sample &s) override
    {
        ++m_out.samples;
        m_out.values += uint64_t(std::popcount(s.present));
        return true;
    }

private:
    PlotInput &m_out;
};

} // namespace

ListRow listRow(const QByteArray &metadata)
{
    const json m = PackedLog::parse(metadata);
    // The fallback holds only when the root is not an object or has no deviceName key at all.
    QString device = QStringLiteral("No Name");
    if (m.is_object() && m.contains("deviceName"))
        device = JsonFields::text(m, "deviceName");
    const json &reg = JsonFields::member(m, "userRegNum");
    const QString country = JsonFields::text(reg, "country");
    ListRow row;
    row.user = JsonFields::text(m, "userName");
    row.settings = JsonFields::text(m, "settSetName");
    const int32_t num = PackedLog::int32(reg, "num");
    const json &head = JsonFields::member(m, "head");
    const int32_t session = PackedLog::int32(head, "sessionNumber");
    // A dotsCount of -1, read as a signed 32-bit number, marks a race the device recorded
    // incomplete.
    row.complete = PackedLog::int32(head, "dotsCount") != -1;
    const int32_t time = PackedLog::int32(m, "time");
    const int32_t date = PackedLog::int32(m, "date");
    const QDate createdDate = bcdToDate(uint32_t(date));
    const QTime createdTime = bcdToTime(uint32_t(time));
    // An invalid date or time leaves created empty rather than showing half of a timestamp.
    if (createdDate.isValid() && createdTime.isValid())
        row.created = createdDate.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ')
                      + createdTime.toString(QStringLiteral("hh:mm:ss"));
    // For example device "Boat7", country "RU", num 42 and session 7 give "Boat7 (RU-42): 7".
    row.name = QStringLiteral("%1 (%2-%3): %4")
                   .arg(device, country, QString::number(num), QString::number(session));
    return row;
}

bool plotInput(const QByteArray &metadataText, const QByteArray &dataText, PlotInput &out)
{
    try {
        const json metadata = PackedLog::parse(metadataText);
        const json &list = JsonFields::member(JsonFields::member(metadata, "parametersDesc"), "parameters");
        if (!list.is_array())
            return false;
        // These reads are kept only for their checks: a throw in any of them makes the call return
        // false.
        if (metadata.contains("deviceName"))
            (void)JsonFields::text(metadata, "deviceName");
        const json &reg = JsonFields::member(metadata, "userRegNum");
        (void)JsonFields::text(reg, "country");
        (void)PackedLog::int32(reg, "num");
        (void)PackedLog::int32(JsonFields::member(metadata, "head"), "sessionNumber");
        // The list may be longer, but at most DataJson::MaxParameters names are taken.
        const std::size_t count = std::min<std::size_t>(list.size(), DataJson::MaxParameters);
        for (std::size_t i = 0; i < count; ++i) {
            const json &entry = list[i];
            // An entry whose first element is not text still counts, under a numbered name such as
            // "Parameter 3" for index 2.
            if (entry.is_array() && !entry.empty() && entry[0].is_string())
                out.names << QString::fromStdString(entry[0].get<std::string>());
            else
                out.names << QStringLiteral("Parameter %1").arg(i + 1);
        }
    } catch (const std::exception &) {
        return false;
    }

    CountingSink sink(out);
    const DataJson::Result r = DataJson::read(std::string_view(dataText.constData(), std::size_t(dataText.size())),
                                              int(out.names.size()), sink);
    // The return value tells only whether the metadata was usable; data that cannot be read whole
    // shows in readable and in the counts alone.
    out.readable = r.status == DataJson::Result::Ok;
    return true;
}

} // namespace ViewerReaders
