/*
 * Exercises Zippy::ZipArchive end to end by writing archives into one temporary folder with the
 * write helper and reading them back through Open, GetEntryNames, GetEntry, EntrySize, OpenEntry
 * and Test. Some tests patch the saved bytes, or inspect them with libzip directly, to check
 * compression, damage detection and encrypted-flag handling that the wrapper alone cannot show.
 * Writing follows the order Create, AddEntry per entry, then Save. Reading needs a successful Open
 * first: after a failed Open, entry reads throw ZipError. Failed saves are checked to leave an
 * earlier file at the same path unchanged.
 */
#include "common/zippy.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <zip.h>

using Zippy::ZipArchive;
using Zippy::ZipError;

class TestZippy : public QObject
{
    Q_OBJECT

private:
    // One folder serves every test, so each test uses its own file name to avoid seeing another
    // test's archive; QTemporaryDir removes the folder when the test object is destroyed.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

    // Builds an archive in the order Create, AddEntry per pair, Save; entries keep the list's
    // order, and a repeated name replaces the earlier entry, as addingSameNameKeepsLast shows. Any
    // ZipError from Save reaches the calling test.
    static void write(const QString &file, const QList<QPair<QString, QByteArray>> &entries)
    {
        ZipArchive zip;
        zip.Create(file);
        for (const auto &e : entries)
            zip.AddEntry(e.first, e.second);
        zip.Save();
    }

private Q_SLOTS:
    void roundTripKeepsOrderAndDeflates()
    {
        const QString file = path("a.zip");
        // Ten thousand identical bytes compress to far less, so the deflate check below cannot
        // pass by chance.
        const QByteArray big(10000, 'z');
        write(file, {{"metadata.json", "{\"a\": 1}"}, {"data.json", big}});

        ZipArchive zip;
        QVERIFY(zip.Open(file));
        QCOMPARE(zip.GetEntryNames(), QStringList({"metadata.json", "data.json"}));
        QCOMPARE(zip.GetEntry("metadata.json"), QByteArray("{\"a\": 1}"));
        QCOMPARE(zip.GetEntry("data.json"), big);
        // EntrySize gives the uncompressed size without reading the entry; absentEntryReadsEmpty
        // shows it is empty for a missing name.
        QCOMPARE(zip.EntrySize("data.json"), std::optional<qint64>(10000));
        QVERIFY(zip.Test());

        // Both entries are stored deflated, not stored plain.
        int err = 0;
        // Opened with libzip directly because the wrapper exposes no compression method; indexes 0
        // and 1 follow the order the entries were written.
        zip_t *raw = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &err);
        QVERIFY(raw);
        for (zip_uint64_t i = 0; i < 2; ++i) {
            zip_stat_t st;
            QCOMPARE(zip_stat_index(raw, i, 0, &st), 0);
            QCOMPARE(int(st.comp_method), ZIP_CM_DEFLATE);
        }
        // zip_discard closes the read-only handle without writing anything back.
        zip_discard(raw);
    }

    void absentEntryReadsEmpty()
    {
        const QString file = path("b.zip");
        write(file, {{"x", "1"}});
        ZipArchive zip;
        QVERIFY(zip.Open(file));
        QVERIFY(!zip.HasEntry("y"));
        // A missing name gives an empty QByteArray rather than throwing, unlike an entry that
        // exists but fails to open or decompress.
        QVERIFY(zip.GetEntry("y").isEmpty());
        QVERIFY(!zip.EntrySize("y").has_value());
    }

    void oversizedEntryIsRefusedBeforeReading()
    {
        const QString file = path("c.zip");
        write(file, {{"big", QByteArray(5000, 'q')}});
        ZipArchive zip;
        QVERIFY(zip.Open(file));
        // The second argument limits the entry size: 4999 is below the 5000-byte entry and throws,
        // while 5000 is accepted, so the limit is inclusive.
        QVERIFY_THROWS_EXCEPTION(ZipError, zip.GetEntry("big", 4999));
        QCOMPARE(zip.GetEntry("big", 5000).size(), 5000);
    }

    void openingNonArchiveFailsAndCreatesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("not a zip at all\n") << true;
    }
    void openingNonArchiveFailsAndCreatesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        // The data tag names the file, e.g. "n-missing.zip", so each row uses its own path.
        const QString file = path(QString("n-%1.zip").arg(QTest::currentDataTag()));
        if (create) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        ZipArchive zip;
        QVERIFY(!zip.Open(file));
        QVERIFY(!zip.IsOpen());
        // Open must neither create a missing file nor remove an existing invalid one.
        QCOMPARE(QFile::exists(file), create);
        // Entry reads on an archive that failed to open throw instead of returning empty.
        QVERIFY_THROWS_EXCEPTION(ZipError, zip.GetEntry("x"));
    }

    void damagedEntryIsReported()
    {
        const QString file = path("d.zip");
        QByteArray payload;
        // Because 7 is odd, i * 7 modulo 256 runs through every byte value, so the data is not one
        // repeated byte.
        for (int i = 0; i < 4000; ++i)
            payload += char(i * 7);
        write(file, {{"e", payload}});
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray all = f.readAll();
        // Flip a byte inside the compressed data (after the 30-byte local header and name).
        all[40] = char(all[40] ^ 0x5a);
        f.seek(0);
        f.write(all);
        f.close();

        ZipArchive zip;
        QVERIFY(zip.Open(file));
        // The central directory is intact, so Open succeeds; only Test and a full read find the
        // damaged data.
        QVERIFY(!zip.Test());
        QVERIFY_THROWS_EXCEPTION(ZipError, zip.GetEntry("e"));
    }

    // An entry the directory lists but that cannot be opened (here marked encrypted: no
    // password is known) is an error, read whole or in pieces; it is neither absent nor
    // empty. The archive's other entries still read.
    void entryThatCannotBeOpened()
    {
        const QString file = path("locked.zip");
        write(file, {{"a", "first"}, {"e", QByteArray(3000, 'x')}});
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray all = f.readAll();
        // Local header: flags at 6, name length at 26, name at 30; directory record: flags
        // at 8, name length at 28, name at 46.
        int marked = 0;
        for (const bool local : {true, false}) {
            const QByteArray signature = local ? QByteArray("PK\x03\x04", 4) : QByteArray("PK\x01\x02", 4);
            // Each search resumes 4 bytes past the last signature; a chance match inside
            // compressed data is filtered out by the name checks below.
            for (qsizetype at = all.indexOf(signature); at >= 0; at = all.indexOf(signature, at + 4)) {
                const qsizetype name = at + (local ? 30 : 46);
                // A name length of 1 whose only byte is 'e' selects entry "e" and skips entry "a".
                if (all.at(at + (local ? 26 : 28)) == 1 && all.at(name) == 'e') {
                    // Bit 0 of the general-purpose flags is the ZIP encrypted flag; it is set in
                    // both copies so the directory and the local header agree.
                    all[at + (local ? 6 : 8)] = char(all.at(at + (local ? 6 : 8)) | 1);
                    ++marked;
                }
            }
        }
        // Exactly one local header and one directory record must have been patched.
        QCOMPARE(marked, 2);
        f.seek(0);
        QCOMPARE(f.write(all), all.size());
        f.close();

        ZipArchive zip;
        QVERIFY(zip.Open(file));
        QVERIFY(zip.HasEntry("e"));
        QCOMPARE(zip.GetEntry("a"), QByteArray("first"));
        QVERIFY_THROWS_EXCEPTION(ZipError, zip.GetEntry("e"));
        QVERIFY_THROWS_EXCEPTION(ZipError, zip.OpenEntry("e"));
        QVERIFY(!zip.Test());
        // An absent name gives a null stream rather than an exception.
        QVERIFY(!zip.OpenEntry("absent"));
    }

    // Read in pieces, an entry gives the same bytes as read whole; a damaged one throws
    // before its last piece, also when the archive was opened without the consistency check.
    void entryIsReadInPieces_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("checked");
        QTest::newRow("intact") << false << true;
        QTest::newRow("intact, entries only") << false << false;
        QTest::newRow("damaged") << true << true;
        QTest::newRow("damaged, entries only") << true << false;
    }
    void entryIsReadInPieces()
    {
        QFETCH(bool, damaged);
        QFETCH(bool, checked);
        const QString file = path(QStringLiteral("p%1%2.zip").arg(damaged).arg(checked));
        QByteArray payload;
        for (int i = 0; i < 40000; ++i)
            payload += char(i * 7 + i / 300);
        write(file, {{"e", payload}});
        if (damaged) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray all = f.readAll();
            all[40] = char(all[40] ^ 0x5a); // inside the compressed data
            f.seek(0);
            f.write(all);
        }

        ZipArchive zip;
        // EntriesOnly skips the consistency check at open, so a damaged entry must still be caught
        // while streaming.
        QVERIFY(zip.Open(file, checked ? ZipArchive::Check::Consistency : ZipArchive::Check::EntriesOnly));
        QVERIFY(!zip.OpenEntry("absent"));
        const std::unique_ptr<Zippy::EntryStream> entry = zip.OpenEntry("e");
        QVERIFY(entry);
        // size() is the uncompressed length, known before the first read.
        QCOMPARE(entry->size(), qint64(payload.size()));
        QByteArray read;
        const auto readAll = [&] {
            char buffer[1000];
            // The loop ends when read returns 0, the end of the entry.
            while (const qint64 n = entry->read(buffer, sizeof buffer))
                read.append(buffer, n);
        };
        if (damaged) {
            QVERIFY_THROWS_EXCEPTION(ZipError, readAll());
        } else {
            readAll();
            QCOMPARE(read, payload);
            // With nothing left, read returns 0 without touching the null buffer.
            QCOMPARE(entry->read(nullptr, 10), qint64(0)); // stays at the end
        }
    }

    void saveReplacesExistingFileWhole()
    {
        const QString file = path("e.zip");
        write(file, {{"old", "1"}, {"older", "2"}});
        // A second write to the same path leaves only the new entry, not a merge with the old
        // ones.
        write(file, {{"new", "3"}});
        ZipArchive zip;
        QVERIFY(zip.Open(file));
        QCOMPARE(zip.GetEntryNames(), QStringList({"new"}));
    }

    void failedSaveLeavesEarlierFileIntact()
    {
        const QString file = path("f.zip");
        write(file, {{"keep", "me"}});
        // An archive with no entries would make libzip delete the file.
        ZipArchive empty;
        empty.Create(file);
        // Save on an archive with no entries throws instead of letting libzip remove the file.
        QVERIFY_THROWS_EXCEPTION(ZipError, empty.Save());
        // A target whose folder does not exist fails without touching anything.
        ZipArchive missing;
        missing.Create(path("no/such/folder/f.zip"));
        missing.AddEntry("x", "y");
        QVERIFY_THROWS_EXCEPTION(ZipError, missing.Save());

        ZipArchive zip;
        QVERIFY(zip.Open(file));
        // Neither failed Save touched the file written first.
        QCOMPARE(zip.GetEntry("keep"), QByteArray("me"));
    }

    void streamedEntryIsWrittenPieceByPiece()
    {
        // Pieces of odd sizes (and one empty piece in the middle would end it early, so
        // none) give the same entry as the bytes whole; libzip may open the source again.
        QByteArray whole;
        for (int i = 0; i < 40000; ++i)
            whole += QByteArray::number(i) + (i % 7 ? "," : "\n");
        int opened = 0;
        // Each call counts itself and starts a new position at 0 on the heap, so a source opened
        // again reads from the beginning; the shared_ptr keeps that position alive in every copy
        // of the reader.
        auto open = [&whole, &opened] {
            ++opened;
            auto at = std::make_shared<qsizetype>(0);
            return ZipArchive::ChunkReader([&whole, at] {
                // Piece length is 1 + position % 5000: positions 0, 1, 3, 7 give 1, 2, 4, 8 bytes;
                // past the end mid returns empty, which ends the stream.
                const QByteArray piece = whole.mid(*at, 1 + *at % 5000);
                *at += piece.size();
                return piece;
            });
        };
        const QString file = path("s.zip");
        ZipArchive out;
        out.Create(file);
        out.AddEntry("metadata.json", "{}");
        // The factory is passed with whole.size() announced as the entry length; the check after
        // Save shows it was called.
        out.AddEntry("data.json", open, whole.size());
        out.Save();
        // At least once; libzip may call it more often.
        QVERIFY(opened >= 1);

        ZipArchive zip;
        QVERIFY(zip.Open(file));
        QCOMPARE(zip.GetEntryNames(), QStringList({"metadata.json", "data.json"}));
        QCOMPARE(zip.GetEntry("data.json"), whole);
        QVERIFY(zip.Test());
    }

    void streamedEntryShorterThanAnnouncedFailsTheSave()
    {
        const QString file = path("t.zip");
        write(file, {{"keep", "me"}});
        ZipArchive out;
        out.Create(file);
        auto open = [] {
            auto given = std::make_shared<bool>(false);
            return ZipArchive::ChunkReader([given] {
                const bool first = !*given;
                *given = true;
                // Gives 100 bytes, then empty, one byte short of the 101 announced below.
                return first ? QByteArray(100, 'a') : QByteArray();
            });
        };
        out.AddEntry("data.json", open, 101);
        QVERIFY_THROWS_EXCEPTION(ZipError, out.Save());

        ZipArchive zip;
        QVERIFY(zip.Open(file));
        QCOMPARE(zip.GetEntry("keep"), QByteArray("me"));
    }

    void addingSameNameKeepsLast()
    {
        const QString file = path("g.zip");
        write(file, {{"a", "1"}, {"b", "2"}, {"a", "3"}});
        ZipArchive zip;
        QVERIFY(zip.Open(file));
        // Re-adding "a" drops the first "a" and places the new one last, so the order is b, a.
        QCOMPARE(zip.GetEntryNames(), QStringList({"b", "a"}));
        QCOMPARE(zip.GetEntry("a"), QByteArray("3"));
    }
};

QTEST_GUILESS_MAIN(TestZippy)
#include "tst_zippy.moc"
