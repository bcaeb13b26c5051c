#include "logfile.h"
#include "jsonfields.h"

#include "common/zippy.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>
#include <QObject>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTextStream>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cfloat>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using nlohmann::json;

namespace {

constexpr int DeviceNameMaxBytes = 100;
constexpr int CountryMaxBytes = 16;

const char *const MetadataEntry = "metadata.json";
const char *const DataEntry = "data.json";

std::string dumpJson(const json &j)
{
    return j.dump(4, ' ', false, json::error_handler_t::replace);
}

std::string text(const char *field, int width)
{
    const QByteArray bytes = headerText(field, width);
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

template <std::size_t N>
std::string text(const char (&field)[N])
{
    return text(field, int(N));
}

json valueJson(const LogValue &value)
{
    return std::visit(
        [](auto v) -> json {
            using T = decltype(v);
            if constexpr (std::is_same_v<T, float>)
                return double(v);
            else if constexpr (std::is_same_v<T, char>)
                return int64_t(uint8_t(v));
            else if constexpr (std::is_unsigned_v<T>)
                return uint64_t(v);
            else
                return int64_t(v);
        },
        value);
}

void writeCsvValue(QTextStream &out, const LogValue &value)
{
    std::visit(
        [&out](auto v) {
            using T = decltype(v);
            if constexpr (std::is_same_v<T, float>)
                out << v;
            else if constexpr (std::is_same_v<T, char>)
                out << int(uint8_t(v));
            else if constexpr (std::is_unsigned_v<T>)
                out << qulonglong(v);
            else
                out << qlonglong(v);
        },
        value);
}

// A name must not end a CSV line early.
QString csvText(const QByteArray &bytes)
{
    QString s = QString::fromUtf8(bytes);
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

bool insideFolder(const QString &filePath, const QString &folder)
{
    const QString dir = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString parent = QDir::cleanPath(QFileInfo(filePath).absolutePath());
    return parent == dir;
}

LogFileResult failure(const QString &path, const QString &message)
{
    qWarning().noquote() << "Log file not written:" << path << "-" << message;
    return LogFileResult{false, path, message, LogFileResult::Problem::Other};
}

bool mentions(const QString &message, int error)
{
    // libzip and QFile both word a system error with strerror().
    return message.contains(QString::fromLocal8Bit(std::strerror(error)), Qt::CaseInsensitive);
}

// Names the cause of a failed write in the user's words, from the system's error where
// it gave one; the system's own wording goes to the log.
LogFileResult writeFailure(const QString &path, const QString &folder, const QString &systemMessage,
                           int error = 0)
{
    if (error != 0)
        qWarning().noquote() << "Log file not written:" << path << "-" << systemMessage << "-"
                             << QString::fromLocal8Bit(std::strerror(error));
    else
        qWarning().noquote() << "Log file not written:" << path << "-" << systemMessage;
    LogFileResult r = describeWriteError(folder, error, systemMessage);
    r.filePath = path;
    return r;
}

// Creates the logs folder; on failure the result names why.
std::optional<LogFileResult> makeFolder(const QString &path, const QString &folder)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), ec);
    if (!ec)
        return std::nullopt;
    if (ec == std::errc::file_exists && QFileInfo(folder).isDir())
        return std::nullopt;
    return writeFailure(path, folder, QString::fromLocal8Bit(ec.message().c_str()), ec.value());
}

// ---- reading -------------------------------------------------------------------

[[noreturn]] void fail(const std::string &message)
{
    throw LogFileError(message);
}

using JsonFields::coordinate;
using JsonFields::member;

template <typename T>
T toInteger(const json &v, const char *key)
{
    return JsonFields::integer<T>(v, key);
}

template <typename T>
T field(const json &object, const char *key)
{
    return JsonFields::integerMember<T>(object, key);
}

void textField(const json &object, const char *key, char *out, int width)
{
    const json &v = member(object, key);
    std::memset(out, 0, std::size_t(width));
    if (v.is_string()) {
        const std::string &s = v.get_ref<const std::string &>();
        std::memcpy(out, s.data(), std::min(s.size(), std::size_t(width)));
        return;
    }
    if (v.is_array()) {
        if (v.size() < std::size_t(width))
            fail(std::string("text array too short: \"") + key + "\"");
        for (int i = 0; i < width; ++i)
            out[i] = char(toInteger<uint8_t>(v[std::size_t(i)], key));
        return;
    }
    fail(std::string("not a text: \"") + key + "\"");
}

template <std::size_t N>
void textField(const json &object, const char *key, char (&out)[N])
{
    textField(object, key, out, int(N));
}

LogSession parseMetadataText(const QByteArray &bytes)
{
    const json root = json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, true, false);
    if (!root.is_object())
        fail("metadata is not an object");

    LogHeader h;
    const json &head = member(root, "head");
    h.header = field<uint32_t>(head, "header");
    h.sessionNumber = field<uint32_t>(head, "sessionNumber");
    h.dotsCount = field<uint32_t>(head, "dotsCount");
    h.previousSessionAddress = field<uint32_t>(head, "previousSessionAddress");

    const json &desc = member(root, "parametersDesc");
    h.parametersDesc.parametersCount = field<uint8_t>(desc, "parametersCount");
    h.parametersDesc.version = field<uint8_t>(desc, "version");
    h.parametersDesc.logDotSize = field<uint8_t>(desc, "logDotSize");
    const json &parameters = member(desc, "parameters");
    if (!parameters.is_array())
        fail("\"parameters\" is not an array");
    const int count = h.parametersDesc.usableParameterCount();
    if (parameters.size() < std::size_t(count))
        fail("\"parameters\" shorter than \"parametersCount\"");
    for (int i = 0; i < count; ++i) {
        const json &p = parameters[std::size_t(i)];
        if (!p.is_array() || p.size() < 3)
            fail("parameter entry is not an array of three");
        if (!p[0].is_string())
            fail("parameter name is not a text");
        const std::string &name = p[0].get_ref<const std::string &>();
        char *target = h.parametersDesc.name[i];
        std::memcpy(target, name.data(), std::min(name.size(), std::size_t(LogParameterNameSize - 1)));
        const uint32_t type = toInteger<uint32_t>(p[1], "parameters");
        const uint32_t exponent = toInteger<uint32_t>(p[2], "parameters");
        h.parametersDesc.descriptor[i] = logDescriptor(type, exponent);
    }

    h.time = field<uint32_t>(root, "time");
    h.date = field<uint32_t>(root, "date");
    h.latitude = coordinate(root, "latitude");
    h.longitude = coordinate(root, "longitude");
    h.hwVersion = field<uint16_t>(root, "hwVersion");
    h.fwVersion = field<uint16_t>(root, "fwVersion");
    h.blVersion = field<uint16_t>(root, "blVersion");
    h.escVersion = field<uint16_t>(root, "escVersion");
    textField(root, "userName", h.userName);
    const json &reg = member(root, "userRegNum");
    textField(reg, "country", h.country);
    h.regNum = field<uint16_t>(reg, "num");
    h.energyRefJ = field<uint32_t>(root, "energyRefJ");
    textField(root, "settSetName", h.settSetName);
    h.settingsSet = field<uint8_t>(root, "settingsSet");
    h.motorPoles = field<uint8_t>(root, "motorPoles");
    h.loggerFreqHz = field<uint8_t>(root, "loggerFreqHz");
    textField(root, "modelName", h.modelName);
    textField(root, "motorName", h.motorName);
    textField(root, "escName", h.escName);

    LogSession session;
    session.setHeader(h);
    // A value VyrTune would not write is no mark (the file still describes).
    if (const std::optional<LogPartialRead> partial = JsonFields::partialRead(root))
        session.setPartialRead(*partial);
    const auto name = root.find("deviceName");
    if (name != root.end()) {
        if (!name->is_string())
            fail("\"deviceName\" is not a text");
        const std::string &s = name->get_ref<const std::string &>();
        session.setDeviceName(QString::fromUtf8(s.data(), qsizetype(s.size())));
    }
    return session;
}

} // namespace

LogFileResult describeWriteError(const QString &folder, int error, const QString &systemMessage)
{
    const QString where = QDir::toNativeSeparators(folder);
    auto is = [&](std::initializer_list<int> errors) {
        for (const int e : errors) {
            if (error == e || (error == 0 && mentions(systemMessage, e)))
                return true;
        }
        return false;
    };
    LogFileResult r{false, QString(), QString(), LogFileResult::Problem::Other};
    if (is({EDQUOT})) {
        r.problem = LogFileResult::Problem::DiskFull;
        r.errorString = QObject::tr("Your disk quota is used up. Free some space and read the log again.");
    } else if (is({ENOSPC, EFBIG})) {
        r.problem = LogFileResult::Problem::DiskFull;
        r.errorString = QObject::tr("The disk is full. Free some space and read the log again.");
    } else if (is({EACCES, EPERM, EROFS})) {
        r.problem = LogFileResult::Problem::NoPermission;
        r.errorString = QObject::tr("You have no permission to write into the folder %1.").arg(where);
    } else if (is({ENOENT, ENOTDIR})) {
        r.problem = LogFileResult::Problem::FolderMissing;
        r.errorString = QObject::tr("The folder %1 does not exist and cannot be created.").arg(where);
    } else if (error != 0) {
        r.errorString = QString::fromLocal8Bit(std::strerror(error));
    } else {
        // No system error to go by: judge from the folder itself.
        const QStorageInfo storage(folder);
        if (storage.isValid() && storage.isReady() && storage.bytesAvailable() == 0) {
            r.problem = LogFileResult::Problem::DiskFull;
            r.errorString = QObject::tr("The disk is full. Free some space and read the log again.");
        } else if (!QFileInfo(folder).isDir()) {
            r.problem = LogFileResult::Problem::FolderMissing;
            r.errorString = QObject::tr("The folder %1 does not exist and cannot be created.").arg(where);
        } else if (!QFileInfo(folder).isWritable()) {
            // Some writers word it their own way ("Existing file ... is not writable").
            r.problem = LogFileResult::Problem::NoPermission;
            r.errorString = QObject::tr("You have no permission to write into the folder %1.").arg(where);
        } else {
            r.errorString = systemMessage;
        }
    }
    return r;
}

void removeStaleTemporaries(const QString &target)
{
    // libzip and QSaveFile write "<target>.XXXXXX" beside the target and rename it; a
    // save cut off by a crash leaves it behind. Saves run one at a time, so none of
    // these belongs to a save in progress.
    const QFileInfo info(target);
    const QRegularExpression pattern(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                         .arg(QRegularExpression::escape(info.fileName())));
    const QDir dir = info.dir();
    const QStringList names = dir.entryList({info.fileName() + QStringLiteral(".??????")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        if (QFile::remove(dir.filePath(name)))
            qDebug().noquote() << "Removed the temporary file of an earlier save" << dir.filePath(name);
    }
}

namespace {

// True when `path` holds a race read whole: its metadata loads and does not say it is what
// arrived of a read that failed. A race the device recorded incomplete is such a read too.
bool holdsCompleteRead(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    try {
        return !loadMetadata(path).isPartialRead();
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

QString sanitizedFileNameComponent(const QString &text, int maxBytes)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool bad = u == u'/' || u == u'\\' || u < 0x20 || u == 0x7F
                         || c.category() == QChar::Other_Control;
        out.append(bad ? QChar(u'_') : c);
    }
    for (qsizetype i = 0; i < out.size() && out.at(i) == QLatin1Char('.'); ++i)
        out[i] = QLatin1Char('_');

    // Cut to the byte budget on a character boundary.
    qsizetype end = 0;
    int bytes = 0;
    while (end < out.size()) {
        const bool pair = out.at(end).isHighSurrogate() && end + 1 < out.size()
                          && out.at(end + 1).isLowSurrogate();
        const qsizetype step = pair ? 2 : 1;
        const int size = int(out.mid(end, step).toUtf8().size());
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += step;
    }
    out.truncate(end);
    return out;
}

QString logFileDeviceName(const QString &deviceName)
{
    return sanitizedFileNameComponent(deviceName, DeviceNameMaxBytes);
}

QString logFileBaseName(const LogSession &session, const QString &logsDir)
{
    const LogHeader h = session.header();
    // A partial read goes under the race asked for; a header that came shifted names no
    // registration or date of its own.
    const std::optional<LogSession::PartialRead> partial = session.partialRead();
    const bool headerUsable = !partial || partial->headerWhole;
    const uint32_t number = partial ? partial->session : h.sessionNumber;
    const QString country = headerUsable
        ? sanitizedFileNameComponent(QString::fromUtf8(headerText(h.country)), CountryMaxBytes)
        : QString();
    const QString registration = country + QLatin1Char('-') + QString::number(headerUsable ? h.regNum : 0);
    QString date = headerUsable ? session.sessionDateTime().toString(QStringLiteral("dd.MM.yyyy_hh.mm")) : QString();
    if (date.isEmpty())
        date = QObject::tr("NoDate");
    // The date text comes from a translation; keep it a single name component too.
    date = sanitizedFileNameComponent(date, 64);

    QString base = QDir::toNativeSeparators(logsDir) + QLatin1Char('/')
                   + logFileDeviceName(session.fileDeviceName()) + QStringLiteral("_(")
                   + registration + QStringLiteral(")_") + date + QLatin1Char('_')
                   + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    if (h.isIncomplete() || partial)
        base += QLatin1Char('x');
    return base;
}

QByteArray metadataJson(const LogSession &session)
{
    const LogHeader h = session.header();
    json j;
    j["blVersion"] = h.blVersion;
    j["date"] = h.date;
    j["deviceName"] = session.deviceName().toStdString();
    j["energyRefJ"] = h.energyRefJ;
    j["escName"] = text(h.escName);
    j["escVersion"] = h.escVersion;
    j["fwVersion"] = h.fwVersion;
    j["head"] = {{"dotsCount", h.dotsCount},
                 {"header", h.header},
                 {"previousSessionAddress", h.previousSessionAddress},
                 {"sessionNumber", h.sessionNumber}};
    j["hwVersion"] = h.hwVersion;
    j["latitude"] = double(h.latitude);
    j["loggerFreqHz"] = h.loggerFreqHz;
    j["longitude"] = double(h.longitude);
    j["modelName"] = text(h.modelName);
    j["motorName"] = text(h.motorName);
    j["motorPoles"] = h.motorPoles;

    const ParametersDesc &desc = h.parametersDesc;
    json parameters = json::array();
    for (int i = 0; i < desc.usableParameterCount(); ++i) {
        parameters.push_back(json::array({text(desc.name[i]), int(logTypeCode(desc.descriptor[i])),
                                          logExponent(desc.descriptor[i])}));
    }
    j["parametersDesc"] = {{"logDotSize", desc.logDotSize},
                           {"parameters", std::move(parameters)},
                           {"parametersCount", desc.parametersCount},
                           {"version", desc.version}};
    // Only in what arrived of a failed read: once the race is read whole, this is what tells
    // the file from a race the device itself recorded incomplete. Readers that do not know
    // the key pass over it.
    if (const std::optional<LogSession::PartialRead> partial = session.partialRead())
        j["partialRead"] = {{"headerWhole", partial->headerWhole}, {"session", partial->session}};
    j["settSetName"] = text(h.settSetName);
    j["settingsSet"] = h.settingsSet;
    j["time"] = h.time;
    j["userName"] = text(h.userName);
    j["userRegNum"] = {{"country", text(h.country)}, {"num", h.regNum}};

    const std::string dumped = dumpJson(j);
    return QByteArray(dumped.data(), qsizetype(dumped.size()));
}

namespace {

// data.json a piece at a time: one sample's tree, indented one level deeper, gives the
// same text as dumping the whole array, so no more than one sample is held decoded.
class DataJsonPieces
{
public:
    explicit DataJsonPieces(const LogSession &session) : m_session(session) {}

    // The next piece of the text; empty once it is all given.
    QByteArray next()
    {
        const qsizetype count = m_session.dotCount();
        if (m_done)
            return QByteArray();
        if (count == 0) {
            m_done = true;
            return QByteArrayLiteral("[]");
        }
        QByteArray out;
        if (m_index == 0)
            out.append("[\n");
        const qsizetype end = std::min(count, m_index + SamplesPerPiece);
        for (; m_index < end; ++m_index) {
            const std::string s = sampleText(m_session.dot(m_index));
            out.append("    ");
            std::size_t from = 0;
            for (std::size_t nl = s.find('\n'); nl != std::string::npos; nl = s.find('\n', from)) {
                out.append(s.data() + from, qsizetype(nl + 1 - from));
                out.append("    ");
                from = nl + 1;
            }
            out.append(s.data() + from, qsizetype(s.size() - from));
            out.append(m_index + 1 < count ? ",\n" : "\n");
        }
        if (m_index == count) {
            out.append(']');
            m_done = true;
        }
        return out;
    }

    static std::string sampleText(const LogDot &dot)
    {
        json values = json::array();
        for (const LogValue &v : dot.values)
            values.push_back(valueJson(v));
        const json object = {{"common", {{"sessionNumber", dot.common.sessionNumber},
                                         {"time_ms", dot.common.time_ms}}},
                             {"data", std::move(values)}};
        return dumpJson(object);
    }

    // The text's size judged from its first samples.
    static qint64 estimatedSize(const LogSession &session)
    {
        const qsizetype probe = std::min<qsizetype>(session.dotCount(), 64);
        if (probe == 0)
            return 2;
        qint64 bytes = 0;
        for (qsizetype i = 0; i < probe; ++i) {
            const LogDot dot = session.dot(i);
            bytes += qint64(sampleText(dot).size()) + 16 + 4 * qint64(dot.values.size());
        }
        return qint64(double(bytes) / double(probe) * double(session.dotCount()) * 1.15) + 16;
    }

private:
    static constexpr qsizetype SamplesPerPiece = 512;
    const LogSession &m_session;
    qsizetype m_index = 0;
    bool m_done = false;
};

// Parameters that take no bytes on the stream still take text in the file, so a short
// stream can make a data.json a hundred times its size. A text larger than this is made
// while the archive is written rather than held whole, which keeps saving in proportion
// to what the device sent too.
qint64 dataJsonHeldWhole(const LogSession &session)
{
    return 1024 * 1024 + 16 * qint64(session.bytesReceived());
}

} // namespace

QByteArray dataJson(const LogSession &session)
{
    // Reserved from the estimate: growing a long race's text by doubling would briefly
    // need twice its size.
    QByteArray out;
    out.reserve(qsizetype(DataJsonPieces::estimatedSize(session)));
    DataJsonPieces pieces(session);
    for (QByteArray piece = pieces.next(); !piece.isEmpty(); piece = pieces.next())
        out.append(piece);
    return out;
}

LogFileResult saveToFile(const LogSession &session, const QString &logsDir)
{
    const QString base = logFileBaseName(session, logsDir);
    const QString path = base + QStringLiteral(".vyrlog");
    if (!insideFolder(path, logsDir))
        return failure(path, QObject::tr("The file name leaves the logs folder"));
    if (const auto failed = makeFolder(path, logsDir))
        return *failed;
    removeStaleTemporaries(path);
    if (session.isPartialRead() && holdsCompleteRead(path)) {
        // A race the device recorded incomplete, read whole before, has this name too.
        qWarning().noquote() << "What arrived of a failed read does not replace the complete read" << path;
        LogFileResult kept{true, path, QString()};
        kept.keptCompleteRead = true;
        return kept;
    }

    try {
        Zippy::ZipArchive zip;
        zip.Create(path);
        zip.AddEntry(QString::fromLatin1(MetadataEntry), metadataJson(session), 6);
        if (DataJsonPieces::estimatedSize(session) <= dataJsonHeldWhole(session)) {
            zip.AddEntry(QString::fromLatin1(DataEntry), dataJson(session), 6);
        } else {
            // Made twice: once to learn its size, which the archive's header needs.
            qint64 size = 0;
            DataJsonPieces counting(session);
            for (QByteArray piece = counting.next(); !piece.isEmpty(); piece = counting.next())
                size += piece.size();
            auto open = [&session] {
                auto pieces = std::make_shared<DataJsonPieces>(session);
                return Zippy::ZipArchive::ChunkReader([pieces] { return pieces->next(); });
            };
            zip.AddEntry(QString::fromLatin1(DataEntry), open, size, 6);
        }
        zip.Save();
    } catch (const Zippy::ZipError &e) {
        return writeFailure(path, logsDir, QString::fromUtf8(e.what()), e.systemError());
    } catch (const std::exception &e) {
        return writeFailure(path, logsDir, QString::fromUtf8(e.what()));
    } catch (...) {
        return writeFailure(path, logsDir, QObject::tr("Unknown error"));
    }
    return LogFileResult{true, path, QString()};
}

LogFileResult exportCsv(const LogSession &session, const QString &logsDir, const QDateTime &created)
{
    const QString base = logFileBaseName(session, logsDir);
    const QString path = base + QStringLiteral(".csv");
    if (!insideFolder(path, logsDir))
        return failure(path, QObject::tr("The file name leaves the logs folder"));
    if (const auto failed = makeFolder(path, logsDir))
        return *failed;
    if (session.isPartialRead() && holdsCompleteRead(base + QStringLiteral(".vyrlog"))) {
        qWarning().noquote() << "What arrived of a failed read does not replace the complete read" << path;
        LogFileResult kept{true, path, QString()};
        kept.keptCompleteRead = true;
        return kept;
    }

    removeStaleTemporaries(path);

    // Written beside and renamed over, so an earlier CSV survives a failed write.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return writeFailure(path, logsDir, file.errorString(), errno);

    const LogHeader h = session.header();
    const ParametersDesc &desc = h.parametersDesc;
    {
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        const QDateTime now = created.isValid() ? created : QDateTime::currentDateTime();
        out << "# VyrLimiter Log File. Created: " << now.toString(Qt::TextDate) << '\n';
        out << "# Race date: " << session.sessionDateTime().toString(Qt::TextDate) << '\n';
        out << "# User: " << csvText(headerText(h.userName)) << '\n';
        out << "# Session: " << h.sessionNumber << '\n';
        out << "# Time_ms, ";
        for (int i = 0; i < desc.usableParameterCount(); ++i) {
            QString name = csvText(headerText(desc.name[i]));
            name.replace(QStringLiteral(", "), QStringLiteral("_"));
            out << name << ", ";
        }
        out << '\n';

        for (qsizetype i = 0; i < session.dotCount(); ++i) {
            const LogDot dot = session.dot(i);
            out << dot.common.time_ms << ", ";
            for (const LogValue &v : dot.values) {
                writeCsvValue(out, v);
                out << ", ";
            }
            out << '\n';
        }
        out.flush();
        if (out.status() != QTextStream::Ok) {
            // Taken before cancelWriting() replaces them.
            const int error = errno;
            const QString reason = file.errorString();
            file.cancelWriting();
            return writeFailure(path, logsDir, reason, error);
        }
    }
    errno = 0;
    if (!file.commit())
        return writeFailure(path, logsDir, file.errorString(), errno);
    return LogFileResult{true, path, QString()};
}

namespace {

// True when every sample in the data.json of `path` is, as VyrTune writes it, the sample
// of `complete` with the same time in the race. What arrived of a read whose header came
// shifted has no date of its own: only its samples can show it is a part of this race.
bool samplesArePartOf(const LogSession &complete, const QString &path)
{
    // The writer puts each sample's text on lines of its own, indented by four. Every line
    // takes part in the comparison, so only text as VyrTune writes it can match. The bound
    // keeps a file written otherwise (one long line) from being held whole.
    constexpr qsizetype MaxSampleText = 64 * 1024;
    QMultiHash<uint32_t, qsizetype> byTime;
    bool indexed = false;
    auto matches = [&](const QByteArray &text) {
        // Its time, where the writer puts it; the comparison below checks the rest.
        static constexpr QByteArrayView key = "\n        \"time_ms\": ";
        const qsizetype at = text.indexOf(key);
        if (at < 0)
            return false;
        const qsizetype from = at + key.size();
        const qsizetype end = text.indexOf('\n', from);
        bool ok = false;
        const uint32_t time = text.mid(from, end < 0 ? -1 : end - from).toUInt(&ok, 10);
        if (!ok)
            return false;
        if (!indexed) {
            byTime.reserve(complete.dotCount());
            for (qsizetype i = 0; i < complete.dotCount(); ++i)
                byTime.insert(complete.dot(i).common.time_ms, i);
            indexed = true;
        }
        const auto [first, last] = byTime.equal_range(time);
        for (auto it = first; it != last; ++it) {
            const std::string own = DataJsonPieces::sampleText(complete.dot(it.value()));
            if (std::string_view(text.constData(), std::size_t(text.size())) == own)
                return true;
        }
        return false;
    };

    try {
        Zippy::ZipArchive zip;
        if (!zip.Open(path))
            return false;
        const std::unique_ptr<Zippy::EntryStream> entry = zip.OpenEntry(QString::fromLatin1(DataEntry));
        if (!entry)
            return false;
        enum class At { Start, Between, InSample, End } at = At::Start;
        QByteArray pending;
        QByteArray sample;
        QByteArray chunk(64 * 1024, Qt::Uninitialized);
        auto line = [&](const QByteArray &l) {
            switch (at) {
            case At::Start:
                if (l == "[]")
                    at = At::End; // holds no sample: nothing of it is missing from the race
                else if (l == "[")
                    at = At::Between;
                else
                    return false;
                return true;
            case At::Between:
                if (l == "]") {
                    at = At::End;
                    return true;
                }
                sample = l.mid(4);
                at = At::InSample;
                return true;
            case At::InSample: {
                // Its closing line, indented as its opening one, may carry the comma.
                const bool closing = l == "    }" || l == "    },";
                if (sample.size() + l.size() > MaxSampleText)
                    return false;
                sample += '\n';
                sample += closing ? QByteArray("}") : l.mid(4);
                if (!closing)
                    return true;
                at = At::Between;
                return matches(sample);
            }
            case At::End:
                return false;
            }
            return false;
        };
        for (;;) {
            const qint64 got = entry->read(chunk.data(), chunk.size());
            if (got <= 0)
                break;
            pending.append(chunk.constData(), qsizetype(got));
            qsizetype from = 0;
            for (qsizetype nl = pending.indexOf('\n'); nl >= 0; nl = pending.indexOf('\n', from)) {
                if (!line(pending.mid(from, nl - from)))
                    return false;
                from = nl + 1;
            }
            pending.remove(0, from);
            if (pending.size() > MaxSampleText)
                return false;
        }
        // The text ends without a line end.
        return line(pending) && at == At::End;
    } catch (const std::exception &e) {
        qDebug() << "Samples not compared, unreadable:" << path << e.what();
        return false;
    }
}

} // namespace

void removeIncompleteReads(const LogSession &complete, uint32_t session, const QString &logsDir)
{
    // Found by the device part and race number of the name, then by what the file says of
    // itself: the "x" of a race the device recorded incomplete looks the same. The device
    // numbers its races anew after its memory is cleared, so a partial read goes only when
    // it is shown to be this race: by its name (date and registration) when its header came
    // whole, else by its samples. Anything else may be the only copy of an earlier race.
    const QString device = logFileDeviceName(complete.fileDeviceName()) + QStringLiteral("_(");
    const QString ending = QStringLiteral("_%1x.vyrlog").arg(session, 3, 10, QLatin1Char('0'));
    // (A race the device recorded incomplete ends in "x" too: a partial read of that name
    // was replaced by the save itself.)
    const QString name = QFileInfo(logFileBaseName(complete, logsDir)).fileName();
    const QDir dir(logsDir);
    const QStringList names = dir.entryList({QStringLiteral("*.vyrlog")}, QDir::Files);
    for (const QString &file : names) {
        if (!file.startsWith(device) || !file.endsWith(ending))
            continue;
        const QString path = dir.filePath(file);
        std::optional<LogSession::PartialRead> partial;
        try {
            partial = loadMetadata(path).partialRead();
        } catch (const std::exception &e) {
            qDebug() << "Not removed, unreadable:" << path << e.what();
        }
        if (!partial || partial->session != session)
            continue;
        const bool same = partial->headerWhole ? file.chopped(int(qstrlen("x.vyrlog"))) == name
                                               : samplesArePartOf(complete, path);
        if (!same) {
            qDebug().noquote() << "Kept: not shown to be the race just read" << path;
            continue;
        }
        // Its CSV first: a CSV whose log is gone could no longer be told apart.
        const QString csv = path.chopped(int(qstrlen(".vyrlog"))) + QStringLiteral(".csv");
        for (const QString &doomed : {csv, path}) {
            if (!QFile::exists(doomed))
                continue;
            if (QFile::remove(doomed))
                qDebug().noquote() << "Removed the incomplete log" << doomed;
            else
                qWarning().noquote() << "Could not remove the incomplete log" << doomed;
        }
    }
    // What a crash left of saves under this race's incomplete names: with the header whole,
    // and without.
    for (const bool headerWhole : {true, false}) {
        LogSession named = complete;
        named.setPartialRead({session, headerWhole});
        const QString base = logFileBaseName(named, logsDir);
        removeStaleTemporaries(base + QStringLiteral(".vyrlog"));
        removeStaleTemporaries(base + QStringLiteral(".csv"));
    }
}

LogSession parseMetadata(const QByteArray &text)
{
    try {
        return parseMetadataText(text);
    } catch (const LogFileError &) {
        throw;
    } catch (const JsonFields::Error &e) {
        throw LogFileError(e.what());
    } catch (const std::exception &e) {
        throw LogFileError(std::string("metadata.json unreadable: ") + e.what());
    }
}

LogSession loadMetadata(const QString &path)
{
    try {
        Zippy::ZipArchive zip;
        if (!zip.Open(path))
            fail("not a readable zip archive: " + path.toStdString());
        if (!zip.HasEntry(QString::fromLatin1(MetadataEntry)))
            fail("no metadata.json in " + path.toStdString());
        const QByteArray bytes = zip.GetEntry(QString::fromLatin1(MetadataEntry), JsonFields::MetadataMaxSize);
        return parseMetadata(bytes);
    } catch (const LogFileError &) {
        throw;
    } catch (const std::exception &e) {
        throw LogFileError(std::string("cannot read ") + path.toStdString() + ": " + e.what());
    }
}
