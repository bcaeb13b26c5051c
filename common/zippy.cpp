/*
 * Wraps libzip to read and write zip archives, throwing ZipError on failure. Writing is deferred:
 * Create records the path, AddEntry queues buffered or streamed entries in Impl::pending, and Save
 * opens the target, attaches one libzip source per entry and writes everything at zip_close.
 * Reading keeps a read-only handle in Impl::reader. GetEntry and Test go through Impl::read, which
 * bounds the size and checks size and CRC, while OpenEntry hands out an EntryStream for reading
 * piece by piece. Close drops both sides.
 */
#include "zippy.h"

#include <QFile>

#include <zip.h>

#include <cerrno>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <limits>
#include <list>
#include <vector>

namespace Zippy {

namespace {

QString libzipError(zip_t *archive)
{
    // Text of the archive's last libzip error.
    return QString::fromUtf8(zip_strerror(archive));
}

QString errorFromCode(int code)
{
    // Builds text from a bare error code, as zip_open gives when no archive exists to ask.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

[[noreturn]] void fail(const QString &text, int systemError = 0)
{
    // systemError carries the errno behind the failure when known, else 0.
    throw ZipError(text.toStdString(), systemError);
}

// The errno behind an archive's last error, when it was the system's.
int systemErrorOf(zip_t *archive)
{
    const zip_error_t *error = zip_get_error(archive);
    // Only a system-type error has an errno behind it; other errors report 0.
    return zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
}

[[noreturn]] void failEntry(const QString &entry, const QString &text)
{
    // Prefixes the message with the entry's name, as in "a.bin: Entry size unknown".
    fail(QStringLiteral("%1: %2").arg(entry, text));
}

} // namespace

struct ZipArchive::Impl
{
    struct PendingEntry
    {
        // A streamed entry has open set and size announced, and its bytes stay empty.
        QString name;
        QByteArray bytes;
        int level;
        std::function<ChunkReader()> open; // set for a streamed entry
        qint64 size = 0;
        QByteArray piece;                  // streamed: what the last call gave
        qsizetype used = 0;                // streamed: how much of it went out
        ChunkReader reader;
        // Bytes handed to libzip since the last open, compared with size at the end of data.
        qint64 produced = 0;
        // Filled by stream() and handed back to libzip on ZIP_SOURCE_ERROR.
        zip_error_t error;
    };

    // libzip's side of a streamed entry.
    static zip_int64_t stream(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        // libzip calls this for each step of writing a streamed entry. Exceptions from open() or
        // the reader must not cross libzip's C frames, so the handler below turns them into an
        // error return.
        auto *e = static_cast<PendingEntry *>(state);
        try {
            switch (command) {
            case ZIP_SOURCE_OPEN:
                // Each open makes a fresh reader and resets the counters, so a source opened again
                // starts from the beginning.
                e->reader = e->open();
                e->piece.clear();
                e->used = 0;
                e->produced = 0;
                return 0;
            case ZIP_SOURCE_READ: {
                zip_uint64_t done = 0;
                auto *out = static_cast<char *>(data);
                // Fills the requested length from as many pieces as needed, and an empty piece
                // ends the data. For length 8 with pieces of 5 and 5, it copies 5, fetches the
                // next piece, copies 3 and keeps used = 3 for the next call.
                while (done < length) {
                    if (e->used == e->piece.size()) {
                        e->piece = e->reader();
                        e->used = 0;
                        if (e->piece.isEmpty())
                            break;
                    }
                    const qsizetype n = qsizetype(std::min<zip_uint64_t>(length - done, zip_uint64_t(e->piece.size() - e->used)));
                    std::memcpy(out + done, e->piece.constData() + e->used, size_t(n));
                    e->used += n;
                    done += zip_uint64_t(n);
                }
                e->produced += qint64(done);
                // At the end of data, a total that differs from the announced size is an error. An
                // announced 100 with the reader ending at 90 gives ZIP_ER_INCONS.
                if (done == 0 && e->produced != e->size) {
                    zip_error_set(&e->error, ZIP_ER_INCONS, 0); // fewer bytes than announced
                    return -1;
                }
                return zip_int64_t(done);
            }
            case ZIP_SOURCE_CLOSE:
                e->reader = nullptr;
                e->piece = QByteArray();
                return 0;
            case ZIP_SOURCE_STAT: {
                // Checks that libzip's buffer fits a zip_stat_t, and sets the error when it does
                // not.
                auto *st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &e->error);
                if (!st)
                    return -1;
                zip_stat_init(st);
                st->size = zip_uint64_t(e->size);
                // A streamed entry is stamped with the time of writing.
                st->mtime = time(nullptr);
                st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_ERROR:
                return zip_error_to_data(&e->error, data, length);
            case ZIP_SOURCE_FREE:
                return 0;
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                      ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
            default:
                zip_error_set(&e->error, ZIP_ER_OPNOTSUPP, 0);
                return -1;
            }
        } catch (const std::exception &) {
            // Any exception, from open() or the reader alike, is reported to libzip as a memory
            // error.
            zip_error_set(&e->error, ZIP_ER_MEMORY, 0);
            return -1;
        }
    }

    // The open read-only archive, or null.
    zip_t *reader = nullptr;
    QString writePath;
    // Set by Create and cleared by Close; AddEntry and Save require it.
    bool writing = false;
    // A std::list keeps each element's address fixed while entries are added, which the streamed
    // sources' state pointers need.
    std::list<PendingEntry> pending;

    ~Impl() { closeReader(); }

    void closeReader()
    {
        if (reader) {
            zip_discard(reader);
            reader = nullptr;
        }
    }

    zip_int64_t locate(const QString &name) const
    {
        if (!reader)
            return -1;
        // -1 both when no archive is open and when the name is absent.
        return zip_name_locate(reader, name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    }

    QByteArray read(zip_int64_t index, qint64 maxSize) const
    {
        // Every failure names its entry: a package or a log holds several.
        const char *rawName = zip_get_name(reader, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        // An entry without a readable name is named by its index.
        const QString name = rawName ? QString::fromUtf8(rawName) : QString::number(index);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(reader, zip_uint64_t(index), 0, &st) != 0)
            failEntry(name, libzipError(reader));
        if (!(st.valid & ZIP_STAT_SIZE))
            failEntry(name, QStringLiteral("Entry size unknown"));
        // The size is checked against maxSize before anything is allocated.
        if (st.size > zip_uint64_t(maxSize))
            failEntry(name, QStringLiteral("Entry too large: %1 bytes").arg(QString::number(st.size)));

        zip_file_t *file = zip_fopen_index(reader, zip_uint64_t(index), 0);
        if (!file)
            failEntry(name, libzipError(reader));
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        zip_int64_t total = 0;
        while (total < zip_int64_t(st.size)) {
            const zip_int64_t n = zip_fread(file, bytes.data() + total, st.size - zip_uint64_t(total));
            if (n < 0) {
                const QString text = QString::fromUtf8(zip_file_strerror(file));
                zip_fclose(file);
                failEntry(name, text);
            }
            // An early end leaves total short, which the size check below reports.
            if (n == 0)
                break;
            total += n;
        }
        // One more read reaches the end of the stream, where libzip checks the CRC.
        char probe;
        const zip_int64_t tail = zip_fread(file, &probe, 1);
        const QString tailError = tail < 0 ? QString::fromUtf8(zip_file_strerror(file)) : QString();
        zip_fclose(file);
        if (tail < 0)
            failEntry(name, tailError);
        // tail > 0 means the entry holds more data than its header states.
        if (tail > 0 || total != zip_int64_t(st.size))
            failEntry(name, QStringLiteral("Entry size does not match its header"));
        return bytes;
    }
};

ZipArchive::ZipArchive() : d(std::make_unique<Impl>()) {}
ZipArchive::~ZipArchive() = default;

void ZipArchive::Create(const QString &path)
{
    // Drops any open reader and pending entries, so an object is never reading and writing at
    // once.
    Close();
    d->writePath = path;
    d->writing = true;
}

void ZipArchive::AddEntry(const QString &name, const QByteArray &bytes, int level)
{
    if (!d->writing)
        fail(QStringLiteral("Archive not created for writing"));
    // A repeated name replaces the earlier queued entry, and the new one goes to the end of the
    // order.
    for (auto it = d->pending.begin(); it != d->pending.end(); ++it) {
        if (it->name == name) {
            d->pending.erase(it);
            break;
        }
    }
    d->pending.push_back({name, bytes, level, {}, 0, {}, 0, {}, 0, {}});
}

void ZipArchive::AddEntry(const QString &name, std::function<ChunkReader()> open, qint64 size, int level)
{
    // Queued first as an empty buffered entry, which also applies the duplicate rule, then turned
    // into a streamed one.
    AddEntry(name, QByteArray(), level);
    d->pending.back().open = std::move(open);
    d->pending.back().size = size;
}

void ZipArchive::Save()
{
    if (!d->writing)
        fail(QStringLiteral("Archive not created for writing"));
    // libzip deletes the target when an archive without entries is closed.
    if (d->pending.empty())
        fail(QStringLiteral("Archive has no entries"));

    int code = 0;
    const QByteArray path = QFile::encodeName(d->writePath);
    // ZIP_TRUNCATE ignores what the file holds now; libzip writes a temporary file at
    // close and renames it over the target only when everything was written.
    errno = 0;
    zip_t *archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        // errno is taken right after zip_open, before other calls can change it, and used only
        // when libzip's error is of system type.
        const int openErrno = errno;
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const int systemError = zip_error_system_type(&error) == ZIP_ET_SYS ? openErrno : 0;
        zip_error_fini(&error);
        fail(errorFromCode(code), systemError);
    }

    for (auto &entry : d->pending) {
        // zip_source_buffer does not copy: the bytes stay alive in d->pending until close,
        // as does the state of a streamed entry.
        zip_source_t *source = nullptr;
        if (entry.open) {
            zip_error_init(&entry.error);
            // &entry remains valid because pending is a list and is not changed until zip_close.
            source = zip_source_function(archive, &Impl::stream, &entry);
        } else {
            source = zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        }
        if (!source) {
            const QString text = libzipError(archive);
            zip_discard(archive);
            fail(text);
        }
        const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source,
                                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // libzip takes ownership of a source only when the add succeeds, so a failed add frees
            // it here.
            zip_source_free(source);
            const QString text = libzipError(archive);
            zip_discard(archive);
            fail(text);
        }
        if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE,
                                     zip_uint32_t(entry.level)) != 0) {
            const QString text = libzipError(archive);
            zip_discard(archive);
            fail(text);
        }
    }
    // Data is read and compressed here, so a streamed entry's reader runs during this call and its
    // failures surface here.
    if (zip_close(archive) != 0) {
        const QString text = libzipError(archive);
        const int systemError = systemErrorOf(archive);
        zip_discard(archive);
        fail(text, systemError);
    }
}

bool ZipArchive::Open(const QString &path, Check check)
{
    Close();
    int code = 0;
    const QByteArray encoded = QFile::encodeName(path);
    const int flags = ZIP_RDONLY | (check == Check::Consistency ? ZIP_CHECKCONS : 0);
    // Returns false without a reason. ZIP_CHECKCONS adds libzip's consistency checks of the
    // archive's structure.
    d->reader = zip_open(encoded.constData(), flags, &code);
    return d->reader != nullptr;
}

bool ZipArchive::IsOpen() const
{
    return d->reader != nullptr;
}

QStringList ZipArchive::GetEntryNames() const
{
    QStringList names;
    if (!d->reader)
        return names;
    const zip_int64_t count = zip_get_num_entries(d->reader, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(d->reader, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // Entries without a readable name are left out of the list.
        if (name)
            names << QString::fromUtf8(name);
    }
    return names;
}

bool ZipArchive::HasEntry(const QString &name) const
{
    return d->locate(name) >= 0;
}

std::optional<qint64> ZipArchive::EntrySize(const QString &name) const
{
    const zip_int64_t index = d->locate(name);
    if (index < 0)
        return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    // Gives nullopt for a missing entry or an unknown size, and a size beyond qint64 is clamped to
    // its maximum.
    if (zip_stat_index(d->reader, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    if (st.size > zip_uint64_t(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return qint64(st.size);
}

QByteArray ZipArchive::GetEntry(const QString &name, qint64 maxSize) const
{
    if (!d->reader)
        fail(QStringLiteral("Archive is not open"));
    const zip_int64_t index = d->locate(name);
    // A missing entry gives an empty array, the same as an empty entry; HasEntry tells the two
    // apart.
    if (index < 0)
        return {};
    return d->read(index, maxSize);
}

std::unique_ptr<EntryStream> ZipArchive::OpenEntry(const QString &name) const
{
    if (!d->reader)
        fail(QStringLiteral("Archive is not open"));
    const zip_int64_t index = d->locate(name);
    if (index < 0)
        return nullptr;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(d->reader, zip_uint64_t(index), 0, &st) != 0)
        fail(libzipError(d->reader));
    // Stays -1 when the size is unknown or beyond qint64, which turns off the end-of-stream size
    // check.
    qint64 size = -1;
    if ((st.valid & ZIP_STAT_SIZE) && st.size <= zip_uint64_t(std::numeric_limits<qint64>::max()))
        size = qint64(st.size);
    zip_file_t *file = zip_fopen_index(d->reader, zip_uint64_t(index), 0);
    if (!file)
        fail(libzipError(d->reader));
    return std::unique_ptr<EntryStream>(new EntryStream(file, size));
}

EntryStream::~EntryStream()
{
    zip_fclose(static_cast<zip_file_t *>(m_file));
}

qint64 EntryStream::read(char *buffer, qint64 max)
{
    // After the end, every further call returns 0 without touching libzip.
    if (m_done || max <= 0)
        return 0;
    auto *file = static_cast<zip_file_t *>(m_file);
    const zip_int64_t n = zip_fread(file, buffer, zip_uint64_t(max));
    if (n < 0)
        fail(QString::fromUtf8(zip_file_strerror(file)));
    if (n == 0) {
        m_done = true;
        // The total read is checked against the header's size only when the data ends.
        if (m_size >= 0 && m_read != m_size)
            fail(QStringLiteral("Entry size does not match its header"));
        return 0;
    }
    m_read += n;
    return qint64(n);
}

bool ZipArchive::Test(qint64 maxEntrySize) const
{
    // Returns false when no archive is open.
    if (!d->reader)
        return false;
    const zip_int64_t count = zip_get_num_entries(d->reader, 0);
    try {
        // Reads every entry fully through Impl::read, so each one's size and CRC are checked. Each
        // entry of up to maxEntrySize is held in memory, then dropped.
        for (zip_int64_t i = 0; i < count; ++i)
            d->read(i, maxEntrySize);
    } catch (const ZipError &) {
        return false;
    }
    return true;
}

void ZipArchive::Close()
{
    // Discards the read handle and forgets queued entries without writing anything.
    d->closeReader();
    d->pending.clear();
    d->writePath.clear();
    d->writing = false;
}

} // namespace Zippy
