/*
 * Reads packed logs: zip archives whose metadata.json is parsed into the fields the listing and
 * plot views show, and whose data.json is streamed through an EntryPipe into a SampleSeries.
 * readEntries and listFields serve the listing, plotFields and readData the plot, and identityOf
 * gives both the same device, registration and session. SampleSeries caps its points, marks time
 * gaps with NaN points and sorts only if times went backwards; readData turns cancellation, damage
 * and size limits into a DataOutcome and publishes progress in permille.
 */
#include "packedlog.h"

#include "entrypipe.h"
#include "common/zippy.h"
#include "logs/jsonfields.h"
#include "logs/logsession.h"

#include <QThread>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <memory>

using nlohmann::json;

static_assert(DataJson::MaxParameters == LogMaxParameters, "the reader takes what the device logs");

namespace PackedLog {

namespace {

// Milliseconds slept before each take from the pipe; zero, the start value, means no pause. Set
// through setLoadPaceForTests.
std::atomic<int> loadPaceMs{0};

Identity identityOf(const json &m)
{
    Identity id;
    if (m.is_object() && m.contains("deviceName"))
        id.deviceName = JsonFields::text(m, "deviceName");
    // Read even where the mark hides them: a file must hold all VyrTune writes to be a log.
    const json &reg = JsonFields::member(m, "userRegNum");
    id.country = JsonFields::text(reg, "country");
    id.registration = int32(reg, "num");
    id.session = int32(JsonFields::member(m, "head"), "sessionNumber");
    // A partial read overrides the header's session; when the header itself was not whole, the
    // country and registration read from it are dropped as well.
    if (const std::optional<LogPartialRead> partial = JsonFields::partialRead(m)) {
        // The race asked for: a lost first packet leaves another number in the header.
        id.partialRead = true;
        id.session = partial->session;
        if (!partial->headerWhole) {
            id.headerLost = true;
            id.country.clear();
            id.registration.reset();
        }
    }
    return id;
}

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
        e.metadata = zip.GetEntry(QStringLiteral("metadata.json"), JsonFields::MetadataMaxSize);
    return e;
}

json parse(const QByteArray &text)
{
    // No callback, errors thrown as exceptions, comments not ignored.
    return json::parse(text.constBegin(), text.constEnd(), nullptr, true, false);
}

int32_t int32(const json &object, const char *key)
{
    // Read unsigned and reinterpreted, so 4294967295 in the file becomes -1.
    return int32_t(JsonFields::integerMember<uint32_t>(object, key));
}

QString Identity::name(const QString &noName) const
{
    // For example, with no deviceName, country "X", no registration and session 7, this gives the
    // noName text followed by " (X-): 7".
    return QStringLiteral("%1 (%2-%3): %4")
        .arg(deviceName.value_or(noName), country,
             registration ? QString::number(*registration) : QString(), QString::number(session));
}

bool headerLost(const json &metadata)
{
    const std::optional<LogPartialRead> partial = JsonFields::partialRead(metadata);
    return partial && !partial->headerWhole;
}

ListFields listFields(const QByteArray &metadata)
{
    const json m = parse(metadata);
    ListFields f;
    f.identity = identityOf(m);
    f.user = JsonFields::text(m, "userName");
    f.settingsSet = JsonFields::text(m, "settSetName");
    // dotsCount of -1 comes from the reinterpretation in int32, so a stored 4294967295 also marks
    // the log incomplete.
    f.incomplete = int32(JsonFields::member(m, "head"), "dotsCount") == -1 || f.identity.partialRead;
    const int32_t time = int32(m, "time");
    const int32_t date = int32(m, "date");
    if (f.identity.headerLost) {
        // Shifted bytes: a user, a set or a date read from them would be made up.
        f.user.clear();
        f.settingsSet.clear();
        return f;
    }
    // Formatted from its parts: a local date-time would cost time-zone look-ups per row.
    const QDate createdDate = bcdToDate(uint32_t(date));
    const QTime createdTime = bcdToTime(uint32_t(time));
    // Outside these bounds created stays empty, and callers fall back to something else.
    if (createdDate.isValid() && createdTime.isValid() && createdDate.year() > 2021)
        f.created = createdDate.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ')
                    + createdTime.toString(QStringLiteral("hh:mm:ss"));
    return f;
}

PlotFields plotFields(const QByteArray &metadata)
{
    const json m = parse(metadata);
    const json &list = JsonFields::member(JsonFields::member(m, "parametersDesc"), "parameters");
    if (!list.is_array())
        throw Error("parameters is not an array");
    PlotFields f;
    f.identity = identityOf(m);
    f.listed = list.size();
    // Bounded before anything is built: the device never logs more. Values are matched to
    // parameters by position, so an entry without a usable name still holds its place.
    const std::size_t count = std::min<std::size_t>(list.size(), DataJson::MaxParameters);
    for (std::size_t i = 0; i < count; ++i) {
        const json &entry = list[i];
        if (entry.is_array() && !entry.empty() && entry[0].is_string()) {
            const std::string &s = entry[0].get_ref<const std::string &>();
            f.names << QString::fromUtf8(s.data(), qsizetype(s.size()));
        } else {
            f.names << QString();
        }
    }
    return f;
}

SampleSeries::SampleSeries(int parameterCount, quint64 maxPoints)
    : m_count(std::clamp(parameterCount, 0, DataJson::MaxParameters))
    , m_maxPoints(maxPoints)
{
}

void SampleSeries::add(double key, uint32_t present, const double *values)
{
    // One key lower than its predecessor is enough: keys 1, 2, 1.5 make finish() sort every
    // series.
    if (key < m_lastKey)
        m_ordered = false;
    m_lastKey = key;
    append(key, present, values);
}

bool SampleSeries::sample(const DataJson::Sample &s)
{
    static constexpr auto Gap = [] {
        std::array<double, DataJson::MaxParameters> nan{};
        nan.fill(std::numeric_limits<double>::quiet_NaN());
        return nan;
    }();
    const double t = s.timeMs / 1000.0;
    const int n = std::min(s.count, count());
    // Shifting a 32-bit value by 32 is undefined, hence the branch; with n = 3 the mask is 0b111,
    // so present 0b1010 becomes 0b010.
    const uint32_t first = n >= 32 ? ~uint32_t(0) : (uint32_t(1) << n) - 1;
    const uint32_t present = s.present & first;
    const bool gap = t - m_previous > GapThreshold;
    // The budget counts the n NaN points a gap adds plus one point per present value, and is
    // checked before anything is added, so a sample is either taken whole or refused.
    const quint64 adding = quint64(gap ? n : 0) + quint64(std::popcount(present));
    if (m_points + adding > m_maxPoints) {
        m_exceeded = true;
        return false;
    }
    m_points += adding;
    if (gap && n > 0)
        add(m_previous + GapOffset, first, Gap.data());
    if (present)
        add(t, present, s.values);
    m_previous = t;
    return true;
}

void SampleSeries::finish()
{
    for (int i = 0; i < count(); ++i) {
        if (!m_ordered)
            sortByKey(i);
        finished(i);
    }
    m_ordered = true;
}

DataOutcome readSamples(const DataJson::Source &source, SampleSeries &series)
{
    DataOutcome outcome;
    try {
        const DataJson::Result result = DataJson::read(source, series.count(), series);
        // A stop caused by the point budget is a size limit, not damage; any other stop falls
        // through to the error below.
        if (result.status == DataJson::Result::Stopped && series.exceeded()) {
            outcome.status = DataStatus::TooLarge;
            return outcome;
        }
        if (result.status != DataJson::Result::Ok) {
            outcome.error = QStringLiteral("data.json at byte %1: %2")
                                .arg(result.offset)
                                .arg(QString::fromStdString(result.error));
            return outcome;
        }
        // Odd elements cost only themselves, but a log made of nothing else is no log:
        // shown, it would pass for a race without a single reading.
        if (result.elements > 0 && result.samples == 0) {
            outcome.error = QStringLiteral("data.json holds %1 elements and no sample with a time")
                                .arg(result.elements);
            return outcome;
        }
    } catch (const std::exception &e) {
        outcome.error = QString::fromUtf8(e.what());
        return outcome;
    }
    // Reached only on success, so a series is sorted and finished only when it is complete.
    series.finish();
    outcome.status = DataStatus::Read;
    return outcome;
}

DataOutcome readData(const QString &path, SampleSeries &series, ReadControl &control)
{
    struct Cancelled
    {
    };
    DataOutcome outcome;
    try {
        Zippy::ZipArchive zip;
        if (!zip.Open(path))
            throw Zippy::ZipError("not a readable zip archive");
        const std::unique_ptr<Zippy::EntryStream> entry = zip.OpenEntry(QStringLiteral("data.json"));
        if (!entry)
            throw Zippy::ZipError("no data.json");
        const qint64 size = entry->size();
        // Declared after entry so that it is destroyed, joining its thread, before the stream that
        // thread reads from.
        EntryPipe pipe(*entry);
        const DataJson::Source source = [&](char *buffer, std::size_t max) -> std::size_t {
            if (const int pace = loadPaceMs.load(std::memory_order_relaxed))
                QThread::msleep(ulong(pace));
            if (control.cancel.load(std::memory_order_relaxed))
                throw Cancelled{};
            const std::size_t n = pipe.take(buffer, max);
            // With an unknown or zero size permille stays untouched; otherwise 3000 of 4000 bytes
            // gives 750, capped at 999 until the read succeeds.
            if (size > 0)
                control.permille.store(int(std::min<qint64>(999, pipe.inflated() * 1000 / size)),
                                       std::memory_order_relaxed);
            return n;
        };
        outcome = readSamples(source, series);
    } catch (const Cancelled &) {
        outcome.status = DataStatus::Cancelled;
    } catch (const std::exception &e) {
        outcome.status = DataStatus::Damaged;
        outcome.error = QString::fromUtf8(e.what());
    }
    // Only a complete read reaches 1000, so 1000 never means a damaged, cancelled or oversized
    // log.
    if (outcome.status == DataStatus::Read)
        control.permille.store(1000);
    return outcome;
}

void setLoadPaceForTests(int ms)
{
    loadPaceMs.store(ms);
}

} // namespace PackedLog
