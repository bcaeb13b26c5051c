#include "viewerreaders.h"

#include "packedlog.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace ViewerReaders {

ListRow listRow(const QByteArray &metadata)
{
    const json m = PackedLog::parse(metadata);
    QString device = QStringLiteral("No Name");
    if (m.is_object() && m.contains("deviceName"))
        device = PackedLog::text(m, "deviceName");
    const json &reg = PackedLog::member(m, "userRegNum");
    const QString country = PackedLog::text(reg, "country");
    ListRow row;
    row.user = PackedLog::text(m, "userName");
    row.settings = PackedLog::text(m, "settSetName");
    const int32_t num = PackedLog::int32(reg, "num");
    const json &head = PackedLog::member(m, "head");
    const int32_t session = PackedLog::int32(head, "sessionNumber");
    row.complete = PackedLog::int32(head, "dotsCount") != -1;
    const int32_t time = PackedLog::int32(m, "time");
    const int32_t date = PackedLog::int32(m, "date");
    const QDateTime created = PackedLog::bcdDateTime(uint32_t(date), uint32_t(time));
    row.name = QStringLiteral("%1 (%2-%3): %4 %5")
                   .arg(device, country, QString::number(num), QString::number(session),
                        created.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    return row;
}

bool plotInput(const QByteArray &metadataText, const QByteArray &dataText, PlotInput &out)
{
    json samples;
    try {
        const json metadata = PackedLog::parse(metadataText);
        const json &list = PackedLog::member(PackedLog::member(metadata, "parametersDesc"), "parameters");
        if (!list.is_array())
            return false;
        samples = PackedLog::parse(dataText);
        if (!samples.is_array())
            return false;
        if (metadata.find("deviceName") != metadata.end())
            (void)PackedLog::text(metadata, "deviceName");
        const json &reg = PackedLog::member(metadata, "userRegNum");
        (void)PackedLog::text(reg, "country");
        (void)PackedLog::int32(reg, "num");
        (void)PackedLog::int32(PackedLog::member(metadata, "head"), "sessionNumber");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json &entry = list[i];
            if (entry.is_array() && !entry.empty() && entry[0].is_string())
                out.names << QString::fromStdString(entry[0].get<std::string>());
            else
                out.names << QStringLiteral("Parameter %1").arg(i + 1);
        }
    } catch (const std::exception &) {
        return false;
    }

    out.points.resize(std::size_t(out.names.size()));
    for (const json &sample : samples) {
        if (!sample.is_object())
            continue;
        const auto common = sample.find("common");
        if (common == sample.end() || !common->is_object())
            continue;
        const auto t = common->find("time_ms");
        if (t == common->end() || !t->is_number())
            continue;
        const double time = t->get<double>() / 1000.0;
        const auto values = sample.find("data");
        if (values == sample.end() || !values->is_array())
            continue;
        const std::size_t n = std::min(values->size(), out.points.size());
        for (std::size_t i = 0; i < n; ++i) {
            const json &v = (*values)[i];
            if (!v.is_number())
                break;
            out.points[i].emplace_back(time, v.get<double>());
        }
    }
    return true;
}

} // namespace ViewerReaders
