#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// Small zip-archive kit over libzip, used for packed log files and firmware packages.
//
// Writing: Create() binds a new archive to a path, AddEntry() queues entries (kept in
// memory until Save), Save() writes everything to a temporary file beside the target
// and renames it over the target, so an earlier file is never half-overwritten.
// Reading: Open() never creates or changes a file; a path that is not a readable zip
// archive leaves the archive closed.
namespace Zippy {

class ZipError : public std::runtime_error
{
public:
    explicit ZipError(const std::string &what, int systemError = 0)
        : std::runtime_error(what), m_systemError(systemError)
    {
    }
    // The errno behind the failure, or 0 when the system gave none.
    int systemError() const { return m_systemError; }

private:
    int m_systemError = 0;
};

// One entry read in pieces, so a large entry never has to be held whole. The last read
// reaches the end of the entry, where its CRC and size are checked.
class EntryStream
{
public:
    ~EntryStream();
    EntryStream(const EntryStream &) = delete;
    EntryStream &operator=(const EntryStream &) = delete;

    // Uncompressed size the archive states (a damaged archive may state a wrong one).
    qint64 size() const { return m_size; }
    // Up to max bytes; 0 at the end of the entry. Throws ZipError on a damaged entry.
    qint64 read(char *buffer, qint64 max);

private:
    friend class ZipArchive;
    EntryStream(void *file, qint64 size) : m_file(file), m_size(size) {}
    void *m_file;
    qint64 m_size;
    qint64 m_read = 0;
    bool m_done = false;
};

class ZipArchive
{
public:
    // Entries above this size are refused when read unless the caller allows more.
    static constexpr qint64 DefaultMaxEntrySize = 256ll * 1024 * 1024;

    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Writing.
    void Create(const QString &path);
    void AddEntry(const QString &name, const QByteArray &bytes, int level = 6);
    // An entry whose bytes are made while Save writes it, so they never need to be held
    // whole: each call of `open` starts them from the beginning and returns a function
    // that gives the next piece, an empty piece at the end. `size` is their total size.
    using ChunkReader = std::function<QByteArray()>;
    void AddEntry(const QString &name, std::function<ChunkReader()> open, qint64 size, int level = 6);
    void Save();  // throws ZipError; the target is untouched on failure

    // Reading. The consistency check compares every local header with the central
    // directory; a reader that only needs a few entries, each checked by its CRC as it is
    // read, may leave it out (listing thousands of files).
    enum class Check { Consistency, EntriesOnly };
    bool Open(const QString &path, Check check = Check::Consistency);
    bool IsOpen() const;
    QStringList GetEntryNames() const;
    bool HasEntry(const QString &name) const;
    // Uncompressed size of an entry, or nothing when it is absent.
    std::optional<qint64> EntrySize(const QString &name) const;
    // Bytes of an entry; an absent entry reads as no bytes. Throws ZipError on a damaged
    // entry or one larger than maxSize (checked before anything is read).
    QByteArray GetEntry(const QString &name, qint64 maxSize = DefaultMaxEntrySize) const;
    // An entry to read in pieces, or null when it is absent. It must not outlive the
    // archive. Throws ZipError when the entry cannot be opened.
    std::unique_ptr<EntryStream> OpenEntry(const QString &name) const;
    // Reads every entry through its CRC check; false on the first failure.
    bool Test(qint64 maxEntrySize = DefaultMaxEntrySize) const;

    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zippy
