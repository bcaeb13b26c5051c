#include "viewerfixtures.h"
#include "common/zippy.h"
#include "logs/jsonfields.h"
#include "logs/logfile.h"
#include "viewer/entrypipe.h"
#include "viewer/packedlog.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using ViewerTest::Race;

Q_DECLARE_METATYPE(ViewerTest::Unopenable)

class TestPackedLog : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // A text of several inflated chunks whose every byte tells its place.
    static QByteArray longText()
    {
        QByteArray text;
        for (int i = 0; text.size() < qsizetype(2 * EntryPipe::ChunkSize + 12345); ++i)
            text += QByteArray::number(i) + ',';
        return text;
    }

    static QByteArray takeAll(EntryPipe &pipe, std::size_t step)
    {
        QByteArray out;
        std::vector<char> buffer(step);
        while (const std::size_t n = pipe.take(buffer.data(), step))
            out.append(buffer.data(), qsizetype(n));
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // However little the reader takes at a time, it gets every byte in order.
    void pipeHandsOverEveryByte_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("7 bytes") << 7;
        QTest::newRow("4000 bytes") << 4000;
        QTest::newRow("one chunk less one") << int(EntryPipe::ChunkSize - 1);
        QTest::newRow("one chunk") << int(EntryPipe::ChunkSize);
        QTest::newRow("more than a chunk") << int(EntryPipe::ChunkSize * 3 / 2);
    }
    void pipeHandsOverEveryByte()
    {
        QFETCH(int, step);
        const QByteArray text = longText();
        const QString path = dir.filePath("pipe.zip");
        ViewerTest::writeZip(path, {{"data.json", text}});
        Zippy::ZipArchive zip;
        QVERIFY(zip.Open(path));
        const std::unique_ptr<Zippy::EntryStream> entry = zip.OpenEntry("data.json");
        QVERIFY(entry);
        EntryPipe pipe(*entry);
        QCOMPARE(takeAll(pipe, std::size_t(step)), text);
    }

    // A wrong CRC shows only at the end of the entry: its bytes come first, then the error.
    void pipeReportsDamageAfterTheBytes()
    {
        const QByteArray text = longText();
        const QString path = dir.filePath("crc.zip");
        ViewerTest::writeRawZip(path, {{"data.json", text, {}, 0x12345678u, {}}});
        Zippy::ZipArchive zip;
        QVERIFY(zip.Open(path));
        const std::unique_ptr<Zippy::EntryStream> entry = zip.OpenEntry("data.json");
        EntryPipe pipe(*entry);
        QByteArray out;
        std::vector<char> buffer(1000);
        QVERIFY_THROWS_EXCEPTION(Zippy::ZipError, {
            while (const std::size_t n = pipe.take(buffer.data(), buffer.size()))
                out.append(buffer.data(), qsizetype(n));
        });
        QCOMPARE(out, text);
    }

    // Both programs read metadata.json alike. One cap for both: up to it the file reads,
    // beyond it it is refused without being inflated further, whatever size the zip
    // states. A byte-order mark before the text is skipped.
    void metadataInBothPrograms_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<qsizetype>("stated"); // -1 the real size, 0 the text without its padding
        QTest::addColumn<bool>("byteOrderMark");
        QTest::addColumn<bool>("readable");
        const qsizetype cap = qsizetype(JsonFields::MetadataMaxSize);
        QTest::newRow("at the cap") << cap << qsizetype(-1) << false << true;
        QTest::newRow("one byte over") << cap + 1 << qsizetype(-1) << false << false;
        QTest::newRow("4 MiB") << qsizetype(4 << 20) << qsizetype(-1) << false << false;
        QTest::newRow("4 MiB stated as 1000 bytes") << qsizetype(4 << 20) << qsizetype(1000) << false << false;
        // What the stated size covers is valid JSON on its own; the entry holds more.
        QTest::newRow("stated without its padding") << qsizetype(2000) << qsizetype(0) << false << false;
        QTest::newRow("byte-order mark") << qsizetype(2000) << qsizetype(-1) << true << true;
    }
    void metadataInBothPrograms()
    {
        QFETCH(qsizetype, size);
        QFETCH(qsizetype, stated);
        QFETCH(bool, byteOrderMark);
        QFETCH(bool, readable);
        QByteArray metadata = ViewerTest::metadata(Race{});
        if (byteOrderMark)
            metadata.prepend("\xEF\xBB\xBF");
        const qsizetype unpadded = metadata.size();
        metadata += QByteArray(size - metadata.size(), ' ');
        const QString path = dir.filePath("meta.vyrlog");
        ViewerTest::RawEntry entry{"metadata.json", metadata, {}, {}, {}};
        if (stated >= 0)
            entry.size = uint32_t(stated > 0 ? stated : unpadded);
        ViewerTest::writeRawZip(path, {entry, {"data.json", "[]", {}, {}, {}}});

        // The viewer.
        bool listed = false;
        try {
            const PackedLog::Entries entries = PackedLog::readEntries(path);
            listed = PackedLog::listFields(entries.metadata).user == "Ivan";
        } catch (const std::exception &) {
        }
        QCOMPARE(listed, readable);
        // The configurator.
        bool loaded = false;
        try {
            loaded = loadMetadata(path).deviceName() == "Boat7";
        } catch (const LogFileError &) {
        }
        QCOMPARE(loaded, readable);
    }

    // An entry the archive lists but that cannot be opened is damage, never an entry read
    // (empty or whole): metadata.json makes the file unreadable, data.json is refused.
    void entriesThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<ViewerTest::Unopenable>("how");
        QTest::newRow("metadata.json encrypted") << "metadata.json" << ViewerTest::Unopenable::Encrypted;
        QTest::newRow("metadata.json, unknown method") << "metadata.json" << ViewerTest::Unopenable::UnknownMethod;
        QTest::newRow("data.json encrypted") << "data.json" << ViewerTest::Unopenable::Encrypted;
        QTest::newRow("data.json, unknown method") << "data.json" << ViewerTest::Unopenable::UnknownMethod;
    }
    void entriesThatCannotBeOpened()
    {
        QFETCH(QString, entry);
        QFETCH(ViewerTest::Unopenable, how);
        Race race;
        race.samples = {{0, {1.0f, 2.0f}}, {500, {3.0f, 4.0f}}};
        const QString path = ViewerTest::save(race, dir.path());
        ViewerTest::makeUnopenable(path, entry, how);

        struct Counter : PackedLog::SampleSeries
        {
            Counter() : SampleSeries(2, 1000) {}
            int appended = 0;
            void append(double, uint32_t, const double *) override { ++appended; }
            void sortByKey(int) override {}
        } series;
        PackedLog::ReadControl control;
        if (entry == "metadata.json") {
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, PackedLog::readEntries(path));
            // The rest of the file is intact.
            QCOMPARE(PackedLog::readData(path, series, control).status, PackedLog::DataStatus::Read);
            QCOMPARE(series.appended, 2);
        } else {
            const PackedLog::Entries entries = PackedLog::readEntries(path);
            QVERIFY(entries.hasData);
            QCOMPARE(PackedLog::listFields(entries.metadata).user, "Ivan");
            const PackedLog::DataOutcome outcome = PackedLog::readData(path, series, control);
            QCOMPARE(outcome.status, PackedLog::DataStatus::Damaged);
            QVERIFY2(!outcome.error.isEmpty(), "a reason for the log");
            QCOMPARE(series.appended, 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestPackedLog)
#include "tst_packedlog.moc"
