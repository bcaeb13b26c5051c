#pragma once

#include "logsession.h"

#include <QDateTime>
#include <QString>

#include <stdexcept>
#include <string>

// The packed log file (*.vyrlog: a zip with metadata.json and data.json) and the CSV
// export of a race log. The viewer reads the same files with code of its own, so the
// byte layout of the JSON texts is part of the format.

class LogFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct LogFileResult
{
    enum class Problem { None, DiskFull, NoPermission, FolderMissing, Other };
    bool ok = false;
    QString filePath;    // the file written, or the one that could not be written
    QString errorString; // empty on success; the cause in the user's words
    Problem problem = Problem::None;
    // A partial read met a complete read of the same name: that one stays, nothing was written.
    bool keptCompleteRead = false;
    explicit operator bool() const { return ok; }
};

// Device names and country codes come from the device and end up in a file name: no
// separators, no control characters, no leading dot (a hidden file would drop out of
// folder listings), at most maxBytes of UTF-8.
QString sanitizedFileNameComponent(const QString &text, int maxBytes);

// The device part of saved file names. Use it also when looking saved logs of a
// device up, so the lookup matches what was written.
QString logFileDeviceName(const QString &deviceName);

// Folder, "/", then "<device>_(<country>-<num>)_<dd.MM.yyyy_hh.mm>_<session>", with
// "x" appended for a race whose recording or read did not complete; no extension. A partial
// read is named after the race asked for, and after "(-0)" and "NoDate" when its header did
// not arrive whole.
QString logFileBaseName(const LogSession &session, const QString &logsDir);

// The two entries of the packed log file, exactly as they are stored.
QByteArray metadataJson(const LogSession &session);
QByteArray dataJson(const LogSession &session);

// Writes the packed log file atomically; a failed save leaves every earlier file as it
// was. A partial read carries its mark in metadata.json ("partialRead") and never replaces
// a complete read of the same name (a race the device recorded incomplete).
[[nodiscard]] LogFileResult saveToFile(const LogSession &session, const QString &logsDir);

// Writes the CSV beside the packed log file (a partial read's not over a complete read's). `created` goes into the first line; an
// invalid value means now.
[[nodiscard]] LogFileResult exportCsv(const LogSession &session, const QString &logsDir,
                                      const QDateTime &created = QDateTime());

// The failure of a write into `folder` in the user's words: from the system's error
// (errno) when there is one, else from the message and the folder itself.
LogFileResult describeWriteError(const QString &folder, int error, const QString &systemMessage = QString());

// Removes what a save cut off by a crash left beside `target` (its temporary files).
void removeStaleTemporaries(const QString &target);

// Once race `session` of the device is saved complete (`complete`): removes the files that
// VyrTune saved of that race as partial reads (named after it and marked so in their
// metadata), with their CSV, and the temporary files a crash left under its partial-read
// names. A partial read goes only when it is shown to be this race, not an earlier one of
// the same number: with its header whole, by its name without the "x"; with its header
// lost, by every sample it holds being this race's sample of the same time. A race the
// device recorded incomplete is a complete read and stays.
void removeIncompleteReads(const LogSession &complete, uint32_t session, const QString &logsDir);

// Reads the text of a metadata.json back into a session that carries only the header and
// the device name. Every failure throws LogFileError.
LogSession parseMetadata(const QByteArray &text);

// Reads metadata.json of a packed log file back into a session that carries only the
// header and the device name. Every failure throws LogFileError.
LogSession loadMetadata(const QString &path);
