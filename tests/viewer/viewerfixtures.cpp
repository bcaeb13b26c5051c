#include "viewerfixtures.h"

#include "logfile.h"
#include "logtestbuilder.h"
#include "zippy.h"

#include <stdexcept>

namespace ViewerTest {

namespace {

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
    if (race.rawDate || race.rawTime)
        b.rawDateTime(race.rawDate, race.rawTime);
    else
        b.dateTime(race.date, race.time);
    for (const QByteArray &name : race.parameters)
        b.parameter(name, 1); // float
    b.dotsCount(race.incomplete ? LogIncompleteDotsCount : uint32_t(race.samples.size()));

    LogSession s;
    s.setHeader(b.build());
    s.setDeviceName(race.deviceName);
    s.setFileDeviceName(race.deviceName);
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

} // namespace ViewerTest
