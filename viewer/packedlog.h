#pragma once

#include "datajson.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

// Everything the viewer reads from a packed log file (*.vyrlog: a zip with metadata.json
// and data.json), without any widget: the entries, what the folder list and a plot tab
// take from metadata.json, and the samples of data.json. It only ever opens files for
// reading. Members are read through the checked readers of logs/ (JsonFields); data.json
// is read by DataJson, in pieces.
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
// archive or metadata.json is damaged or larger than JsonFields::MetadataMaxSize.
Entries readEntries(const QString &path);

// Strict JSON parse; throws on invalid text.
nlohmann::json parse(const QByteArray &text);

// A number member as a signed 32-bit integer: the stored unsigned 4294967295 reads as -1.
// Throws when it is missing, not a number or out of the 32-bit range.
int32_t int32(const nlohmann::json &object, const char *key);

// Which race a log holds, as its list row and its plot tab name it.
struct Identity
{
    std::optional<QString> deviceName; // absent when the file has no "deviceName"
    QString country;
    std::optional<int32_t> registration; // unknown when the header was lost
    // The header's number, or for a partial read the race VyrTune asked for (its mark
    // holds it unsigned).
    int64_t session = 0;
    // VyrTune's mark: the file holds what arrived of a read that failed.
    bool partialRead = false;
    // ...and its header did not arrive whole: nothing in it describes the race.
    bool headerLost = false;

    // "<device> (<country>-<registration>): <session>", noName standing in for an absent
    // device name.
    QString name(const QString &noName) const;
};

// True for a partial read whose header did not arrive whole (throws like listFields when
// the text is not valid JSON). Its header's fields are then shown as unknown.
bool headerLost(const nlohmann::json &metadata);

// What a row of the folder list shows. Throws (any std::exception) when the text is not
// valid JSON or a member the row needs is missing or of the wrong type.
struct ListFields
{
    Identity identity;
    QString user;
    QString settingsSet;
    // "head"."dotsCount" is -1, or the file is a partial read.
    bool incomplete = false;
    // "yyyy/MM/dd hh:mm:ss" of the creation time; empty when the file's creation time is
    // not a valid date after 2021, or its header was lost, and the file's own time must
    // stand in.
    QString created;
};
ListFields listFields(const QByteArray &metadata);

// What a plot tab takes from metadata.json. Throws like listFields.
struct PlotFields
{
    Identity identity;
    // The first DataJson::MaxParameters names of the parameter list; an entry without a
    // usable name holds its place as a null string.
    QStringList names;
    std::size_t listed = 0; // entries of the file's list
};
PlotFields plotFields(const QByteArray &metadata);

// The points of every plotted parameter, made from the samples of data.json: one point
// per value at the sample's time in seconds, and a gap point (NaN) where consecutive
// samples lie more than GapThreshold apart. The points go to the derived class, which
// keeps them as its plot needs.
class SampleSeries : public DataJson::Sink
{
public:
    static constexpr double GapThreshold = 1.0;
    static constexpr double GapOffset = 0.001;

    // At most maxPoints points: a sample that would add more stops the reading.
    SampleSeries(int parameterCount, quint64 maxPoints);

    bool sample(const DataJson::Sample &s) final;
    // Puts the points of a parameter whose samples came out of time order in time order
    // (the configurator writes them in order; a damaged file must not cost an ordered
    // insertion per point).
    void finish();

    int count() const { return m_count; }
    quint64 points() const { return m_points; }
    bool exceeded() const { return m_exceeded; }

protected:
    // One point at key for every parameter i whose bit is set in present, of value
    // values[i]. Called once per sample (and once per gap), in the order of the file.
    virtual void append(double key, uint32_t present, const double *values) = 0;
    // Sorts the points of a parameter by key, keeping points of equal keys in their order.
    virtual void sortByKey(int index) = 0;
    // Called for every parameter once all its points are in order.
    virtual void finished(int /*index*/) {}

private:
    void add(double key, uint32_t present, const double *values);

    int m_count;
    quint64 m_maxPoints;
    // Every key so far came in order: each parameter's points are then in order too.
    bool m_ordered = true;
    double m_lastKey = -std::numeric_limits<double>::infinity();
    quint64 m_points = 0;
    double m_previous = 0;
    bool m_exceeded = false;
};

enum class DataStatus {
    Read,      // every sample is in the series, in time order
    Damaged,   // the entry cannot be opened or inflated, fails its check, is no valid
               // data.json or holds elements but not one sample with a time
    TooLarge,  // more points than the series takes
    Cancelled, // given up on request
};

struct DataOutcome
{
    DataStatus status = DataStatus::Damaged;
    QString error; // why, for Damaged
};

// The samples of a data.json text from source into series (then finished). An exception
// of the source counts as damaged data.
DataOutcome readSamples(const DataJson::Source &source, SampleSeries &series);

// Shared with the thread that started a reading: it may ask it to stop and read how far it
// has come at any time.
struct ReadControl
{
    std::atomic<bool> cancel{false};
    std::atomic<int> permille{0};
};

// data.json of the file at path into series, inflated on a thread of its own while the
// text is read.
DataOutcome readData(const QString &path, SampleSeries &series, ReadControl &control);

// Tests only: every chunk of data.json then takes at least ms milliseconds to read, so a
// reading can be watched and interrupted.
void setLoadPaceForTests(int ms);

} // namespace PackedLog
