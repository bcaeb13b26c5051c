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
        QTest::addColumn<bool>("stateTheSize");
        QTest::addColumn<bool>("byteOrderMark");
        QTest::addColumn<bool>("readable");
        const qsizetype cap = qsizetype(JsonFields::MetadataMaxSize);
        QTest::newRow("at the cap") << cap << true << false << true;
        QTest::newRow("one byte over") << cap + 1 << true << false << false;
        QTest::newRow("4 MiB") << qsizetype(4 << 20) << true << false << false;
        QTest::newRow("4 MiB stated as 1000 bytes") << qsizetype(4 << 20) << false << false << false;
        QTest::newRow("byte-order mark") << qsizetype(2000) << true << true << true;
    }
    void metadataInBothPrograms()
    {
        QFETCH(qsizetype, size);
        QFETCH(bool, stateTheSize);
        QFETCH(bool, byteOrderMark);
        QFETCH(bool, readable);
        QByteArray metadata = ViewerTest::metadata(Race{});
        if (byteOrderMark)
            metadata.prepend("\xEF\xBB\xBF");
        metadata += QByteArray(size - metadata.size(), ' ');
        const QString path = dir.filePath("meta.vyrlog");
        ViewerTest::RawEntry entry{"metadata.json", metadata, {}, {}, {}};
        if (!stateTheSize)
            entry.size = 1000;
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
};

QTEST_APPLESS_MAIN(TestPackedLog)
#include "tst_packedlog.moc"
