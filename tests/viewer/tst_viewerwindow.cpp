/*
 * Checks the log viewer's main window in process by driving its widgets, which it finds by object
 * name: the logs table, the description pane, the plot tabs, folder watching, load threads,
 * translations and resources. Before each test, init creates a fresh temporary folder and stores
 * it as the logs folder in the shared settings, so every MainWindow built afterwards lists that
 * folder when it is constructed; cleanup deletes the folder. The ViewerTest fixtures write logs as
 * zip archives holding metadata.json and data.json, and some tests damage those archives at the
 * byte level. Results are read back as rows of four cell texts. The timing, thread and memory
 * checks read /proc, so they depend on Linux.
 */
#include "viewerfixtures.h"
#include "common/translations.h"
#include "common/zippy.h"
#include "logs/logdescriptionwidget.h"
#include "viewer/mainwindow.h"
#include "viewer/plotdata.h"
#include "viewer/plotview.h"
#include "viewer/progressmessagebox.h"
#include "tests/support/widgets/textroom.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTranslator>
#include <QImage>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

using nlohmann::json;
using ViewerTest::Race;
using VyrScope::MainWindow;

namespace {

// Settings store from which the window reads and writes "logs_dir". It uses a different
// application name from the one initTestCase sets, so it is kept apart from the default
// QSettings() store, where titleLanguageAndSettings looks for geometry and state.
QSettings shared()
{
    return QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"));
}

// Serialises a json value with the default compact dump. The length is passed explicitly, so every
// byte of the dumped string reaches the QByteArray.
QByteArray text(const json &j)
{
    const std::string s = j.dump();
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Creates the file or truncates it, then writes the bytes. The QFile closes when it goes out of
// scope, so the bytes are on disk before the caller builds a window that lists the folder.
void writeText(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Sets a fixed modification time on a file. The table falls back to this time when a log's own
// creation date is refused, as the fileTime rows of creationTime_data and partialReads_data
// expect.
void setModified(const QString &path, const QDateTime &when)
{
    QFile f(path);
    // setFileTime needs an open file; ReadWrite opens it without truncating the log.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

// State shared by one test's steps: dir owns the temporary logs folder, which is replaced in init
// and removed in cleanup, and root is that folder's path.
class TestViewerWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Path of dir. It is also stored as "logs_dir", so it is the folder every window in the test
    // lists.
    QString root;

    // Object-name lookups. Each returns null when no child has the name, and every caller
    // dereferences the result at once.
    static QTableWidget *table(MainWindow &w) { return w.findChild<QTableWidget *>("lwLogs"); }
    static QTabWidget *tabs(MainWindow &w) { return w.findChild<QTabWidget *>("plots"); }
    static QList<QStringList> rows(MainWindow &w)
    {
        QList<QStringList> out;
        QTableWidget *t = table(w);
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << (t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("<none>"));
            out << cells;
        }
        return out;
    }
    // First cells only, sorted, so comparisons hold whatever order the table or a later listing
    // gives.
    static QStringList firstColumn(MainWindow &w)
    {
        QStringList names;
        for (const QStringList &r : rows(w))
            names << r.first();
        names.sort();
        return names;
    }
    // Returns the index, in the current display order, of the first row whose first cell matches,
    // or -1 when none does. Callers must look the row up again after any listing, because rows
    // move.
    static int rowOf(MainWindow &w, const QString &firstCell)
    {
        const auto all = rows(w);
        for (int r = 0; r < all.size(); ++r) {
            if (all.at(r).first() == firstCell)
                return r;
        }
        return -1;
    }
    // Finds the pane, then one of its line edits by object name. Both lookups are assumed to
    // succeed.
    static QString paneField(MainWindow &w, const char *name)
    {
        return w.findChild<LogDescriptionWidget *>("logDescription")->findChild<QLineEdit *>(name)->text();
    }
    // Empty fields, the coordinates and the map button off.
    static bool paneIsEmpty(MainWindow &w)
    {
        auto *pane = w.findChild<LogDescriptionWidget *>("logDescription");
        // Every line edit of the pane counts, including fields that no test names, so a stale
        // value left in any field makes the pane not empty.
        for (const QLineEdit *field : pane->findChildren<QLineEdit *>()) {
            if (!field->text().isEmpty())
                return false;
        }
        // Beyond the emptiness of the fields, the map button and the coordinates field must both
        // be disabled.
        return !pane->findChild<QPushButton *>("pbOpenMap")->isEnabled()
               && !pane->findChild<QLineEdit *>("leCoordinates")->isEnabled();
    }
    // Two samples 20 MiB of white space apart: with a load pace set, a load that takes
    // seconds.
    QString writeLongLog() const
    {
        // Two samples, at 0 ms and 500 ms, with two values each, separated by 20 MiB of spaces
        // inside data.json. The metadata comes from a default Race, so the tab is titled like the
        // default log.
        const QByteArray data = R"([{"common":{"time_ms":0},"data":[1,2]},)" + QByteArray(20 * 1024 * 1024, ' ')
                                + R"({"common":{"time_ms":500},"data":[4,5]}])";
        // A fixed name under root, so a second call in the same test overwrites the first file.
        const QString path = root + "/long.vyrlog";
        ViewerTest::writeZip(path, {{"metadata.json", ViewerTest::metadata(Race{})}, {"data.json", data}});
        return path;
    }
    // Returns the number in a /proc/self/status line, or -1 when the file cannot be opened or no
    // line starts with the key. For example, with the key "VmHWM" and the line "VmHWM:\t  20480
    // kB", mid(6) skips the key and its colon, trimming gives "20480 kB", and the first word gives
    // 20480.
    static qint64 residentKiB(const char *line)
    {
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &l : status.readAll().split('\n')) {
            if (l.startsWith(line))
                return l.mid(int(qstrlen(line)) + 1).trimmed().split(' ').first().toLongLong();
        }
        return -1;
    }
    // Threads of plot loads running now: a view names its load's thread "Log load", and
    // the inflater that thread starts takes the same name.
    static int loadThreads()
    {
        int count = 0;
        // Each entry under /proc/self/task is one thread of this process, and its comm file holds
        // that thread's name.
        const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &task : tasks) {
            QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
            // Only an exact "Log load" counts. A thread that has ended may still be listed
            // briefly, which is why callers retry.
            if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Log load")
                ++count;
        }
        return count;
    }
    // The peak resident size starts again from the present one.
    static bool resetPeakMemory()
    {
        // Succeeds only when the single-byte write is accepted. Where /proc is absent this returns
        // false, and metadataBomb then fails instead of measuring a peak that was never reset.
        QFile clear("/proc/self/clear_refs");
        return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    }

private slots:
    // These names select the default QSettings() store and give the version that the window title
    // pattern in titleLanguageAndSettings expects.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrScope");
        QCoreApplication::setApplicationVersion("26.2");
    }

    // Each test starts with an empty folder, stored as the logs folder before any window is built,
    // because a window lists the stored folder in its constructor.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        root = dir->path();
        shared().setValue("logs_dir", root);
    }

    // Deletes the folder and everything the test wrote in it, so no file reaches the next test.
    void cleanup() { dir.reset(); }

    // Of all the files written here, the test expects exactly four rows: the two logs in root, the
    // incomplete log in "2024", and a failure row for name.vyrlog. The archives without data.json
    // or without metadata, the one with empty metadata, the hidden folder and the .txt file give
    // no row.
    void listsTheFolderTree()
    {
        QVERIFY(QDir(root).mkpath("2024"));
        ViewerTest::save(Race{}, root);
        Race incomplete;
        incomplete.session = 8;
        incomplete.incomplete = true;
        incomplete.user = "Olga";
        incomplete.settingsSet = "VOD-A";
        ViewerTest::save(incomplete, root + "/2024");
        // Has the .vyrlog extension but is not an archive, so it gives a failure row.
        writeText(root + "/name.vyrlog", "not a zip at all\n");
        ViewerTest::writeZip(root + "/nodata.vyrlog", {{"metadata.json", ViewerTest::metadata(Race{})}});
        ViewerTest::writeZip(root + "/emptymeta.vyrlog", {{"metadata.json", ""}, {"data.json", "[]"}});
        ViewerTest::writeZip(root + "/nometa.vyrlog", {{"data.json", "[]"}});
        Race upper;
        upper.session = 9;
        // Renamed with an upper-case extension and still listed, so the extension is matched
        // without regard to case.
        QVERIFY(QFile::rename(ViewerTest::save(upper, root), root + "/UPPER.VYRLOG"));
        // A log inside a dot-folder, which is never listed.
        ViewerTest::save(Race{}, root + "/.hidden");
        writeText(root + "/notes.txt", "x");

        // Stored with a trailing separator: listed, stored and watched without it.
        shared().setValue("logs_dir", root + "/");
        // An empty translator list: the window runs in the source language.
        MainWindow w({});
        // The stored folder loses its trailing separator, while the folder field shows the text as
        // it was stored, with native separators.
        QCOMPARE(shared().value("logs_dir").toString(), root);
        QCOMPARE(w.findChild<QLineEdit *>("leCurrentFolder")->text(), QDir::toNativeSeparators(root + "/"));

        const auto all = rows(w);
        // Four rows in all: every other file written above is skipped silently.
        QCOMPARE(all.size(), 4);
        const QString created = "2024/05/17 10:15:30";
        QVERIFY(all.contains((QStringList{"Boat7 (RU-42): 7", "Ivan", "Mono 21Wh", created})));
        QVERIFY(all.contains((QStringList{"Boat7 (RU-42): 9", "Ivan", "Mono 21Wh", created})));
        // A log in a subfolder names that folder, relative to root, before its title, and an
        // incomplete race adds a suffix after the title.
        QVERIFY(all.contains((QStringList{"/2024/Boat7 (RU-42): 8 (not complete race)", "Olga", "VOD-A", created})));
        // A failure row puts "File corrupted" first, an empty folder (the file is in root), the
        // file name third and no date.
        QVERIFY(all.contains((QStringList{"File corrupted", "", "name.vyrlog", ""})));

        QCOMPARE(table(w)->horizontalHeaderItem(3)->text(), "Created at");
    }

    // In a subfolder, a failure row gives the relative folder, with a separator on each side, as
    // its second cell. A log row carries its folder in its first cell instead.
    void failureRowInASubfolder()
    {
        QVERIFY(QDir(root).mkpath("2024"));
        // Begins with the zip local-header signature but is cut short, so it cannot be read as an
        // archive.
        writeText(root + "/2024/broken.vyrlog", "PK\x03\x04 truncated");
        MainWindow w({});
        QCOMPARE(rows(w), (QList<QStringList>{{"File corrupted", "/2024/", "broken.vyrlog", ""}}));
    }

    // An empty key makes the value the whole metadata text. Otherwise the key is removed when the
    // value is empty, or set to the parsed value.
    void damagedMetadataGivesAFailureRow_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value"); // JSON; empty removes the key
        QTest::newRow("not JSON") << "" << QByteArray("{");
        // 200000 levels of nesting must still give a failure row, not end the reader.
        QTest::newRow("nested deeply") << "" << QByteArray(200000, '[') + QByteArray(200000, ']');
        QTest::newRow("no userName") << "userName" << QByteArray();
        QTest::newRow("number as userName") << "userName" << QByteArray("1");
        QTest::newRow("number as deviceName") << "deviceName" << QByteArray("7");
        QTest::newRow("text as date") << "date" << QByteArray("\"x\"");
        // A number far beyond any integer range used for a date.
        QTest::newRow("date 1e20") << "date" << QByteArray("1e20");
        QTest::newRow("no head") << "head" << QByteArray();
        QTest::newRow("head a number") << "head" << QByteArray("3");
        // The registration number written as a text must also be refused.
        QTest::newRow("userRegNum a text") << "userRegNum" << QByteArray("\"RU-42\"");
    }
    void damagedMetadataGivesAFailureRow()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QByteArray metadata;
        if (key.isEmpty()) {
            metadata = value;
        } else {
            // The default metadata parsed as an object, so that exactly one key can be changed.
            json m = json::parse(ViewerTest::metadata(Race{}).toStdString());
            if (value.isEmpty())
                m.erase(key.toStdString());
            else
                m[key.toStdString()] = json::parse(value.toStdString());
            metadata = text(m);
        }
        ViewerTest::writeZip(root + "/bad.vyrlog", {{"metadata.json", metadata}, {"data.json", "[]"}});
        MainWindow w({});
        // Every case gives a single failure row: metadata that is damaged in content is treated
        // like a damaged archive.
        QCOMPARE(rows(w), (QList<QStringList>{{"File corrupted", "", "bad.vyrlog", ""}}));
        // Nothing to describe or open.
        table(w)->selectRow(0);
        // Selecting the failure row leaves the user field empty.
        QCOMPARE(paneField(w, "leUser"), QString());
        emit table(w)->doubleClicked(table(w)->model()->index(0, 0));
        // The double click opens nothing: only the fixed "Browse" tab remains.
        QCOMPARE(tabs(w)->count(), 1);
    }

    // A metadata.json the archive lists but that cannot be read as it stands is damage:
    // a failure row, never a log without a row or one read from part of its text.
    void unreadableMetadataEntryGivesAFailureRow_data()
    {
        QTest::addColumn<int>("damage"); // 0 encrypted, 1 unknown method, 2 size stated short
        QTest::newRow("encrypted") << 0;
        QTest::newRow("packed by an unknown method") << 1;
        QTest::newRow("size stated without its padding") << 2;
    }
    void unreadableMetadataEntryGivesAFailureRow()
    {
        QFETCH(int, damage);
        const QString path = root + "/entry.vyrlog";
        const QByteArray metadata = ViewerTest::metadata(Race{});
        const QByteArray data = R"([{"common":{"time_ms":0},"data":[1,2]}])";
        // Case 2 writes the entry raw, with a stated size that stops short of the spaces after the
        // JSON. Cases 0 and 1 write a normal archive and then change the metadata entry so that it
        // cannot be opened.
        if (damage == 2) {
            // The stated size covers exactly the JSON text; the entry goes on with spaces.
            ViewerTest::writeRawZip(path, {{"metadata.json", metadata + QByteArray(500, ' '), {}, {},
                                            uint32_t(metadata.size())},
                                           {"data.json", data, {}, {}, {}}});
        } else {
            ViewerTest::writeZip(path, {{"metadata.json", metadata}, {"data.json", data}});
            ViewerTest::makeUnopenable(path, "metadata.json",
                                       damage == 0 ? ViewerTest::Unopenable::Encrypted
                                                   : ViewerTest::Unopenable::UnknownMethod);
        }
        MainWindow w({});
        QCOMPARE(rows(w), (QList<QStringList>{{"File corrupted", "", "entry.vyrlog", ""}}));
        table(w)->selectRow(0);
        // The pane shows nothing at all, not even coordinates or an enabled map button.
        QVERIFY(paneIsEmpty(w));
        emit table(w)->doubleClicked(table(w)->model()->index(0, 0));
        // No tab opens from this row.
        QCOMPARE(tabs(w)->count(), 1);
    }

    void deviceNameMissing()
    {
        // The default metadata with deviceName removed; everything else stays valid, so a real row
        // is expected.
        json m = json::parse(ViewerTest::metadata(Race{}).toStdString());
        m.erase("deviceName");
        ViewerTest::writeZip(root + "/a.vyrlog", {{"metadata.json", text(m)}, {"data.json", "[]"}});
        MainWindow w({});
        // Without a device name, the first cell starts with the fallback text and still gives the
        // registration and the session.
        QCOMPARE(rows(w).value(0).value(0), "No Name (RU-42): 7");
    }

    // What arrived of a failed read carries VyrTune's mark: the list, the plot tab and the
    // pane tell it from a whole race, by the race VyrTune asked for. A header that arrived
    // shifted names no registration, user, set, date or place; a mark VyrTune would not
    // write leaves the file read as one without it.
    void partialReads_data()
    {
        QTest::addColumn<qint64>("asked"); // the mark's race; -1 no mark
        QTest::addColumn<bool>("headerWhole");
        QTest::addColumn<QByteArray>("otherMark"); // written by hand instead, when set
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("paneUser");
        QTest::addColumn<QString>("title");

        const QString created = "2024/05/17 10:15:30";
        const QString fileTime = "2025/03/04 05:06:07";
        // With no mark, the row, the pane and the tab title match a whole race.
        QTest::newRow("no mark") << qint64(-1) << true << QByteArray()
                                 << QStringList{"Boat7 (RU-42): 5", "Ivan", "Mono 21Wh", created}
                                 << "Ivan [RU-42]" << "Boat7 (RU-42): 5";
        // A mark with a whole header keeps every header field and only adds the "not complete
        // race" suffix to the title.
        QTest::newRow("header whole")
            << qint64(5) << true << QByteArray()
            << QStringList{"Boat7 (RU-42): 5 (not complete race)", "Ivan", "Mono 21Wh", created} << "Ivan [RU-42]"
            << "Boat7 (RU-42): 5 (not complete race)";
        // The header as a lost first packet leaves it: another race's number, odd words.
        QTest::newRow("header lost") << qint64(5) << false << QByteArray()
                                     << QStringList{"Boat7 (-): 5 (not complete race)", "", "", fileTime}
                                     << "" << "Boat7 (-): 5 (not complete race)";
        // 4294967294 fits in 32 unsigned bits but not in a signed int, so the title must show it
        // unchanged rather than as a negative number.
        QTest::newRow("header lost, race above 2^31")
            << qint64(4294967294) << false << QByteArray()
            << QStringList{"Boat7 (-): 4294967294 (not complete race)", "", "", fileTime} << ""
            << "Boat7 (-): 4294967294 (not complete race)";
        // Each of the three hand-written marks has a field of the wrong type, so the mark is
        // ignored. The row then shows the header as stored, session 0 and ZZ-4153, with no suffix.
        QTest::newRow("race number as a text")
            << qint64(-1) << true << QByteArray(R"({"headerWhole": false, "session": "5"})")
            << QStringList{"Boat7 (ZZ-4153): 0", "Ivan", "Mono 21Wh", created} << "Ivan [ZZ-4153]"
            << "Boat7 (ZZ-4153): 0";
        QTest::newRow("negative race number")
            << qint64(-1) << true << QByteArray(R"({"headerWhole": false, "session": -5})")
            << QStringList{"Boat7 (ZZ-4153): 0", "Ivan", "Mono 21Wh", created} << "Ivan [ZZ-4153]"
            << "Boat7 (ZZ-4153): 0";
        QTest::newRow("headerWhole a number")
            << qint64(-1) << true << QByteArray(R"({"headerWhole": 0, "session": 5})")
            << QStringList{"Boat7 (ZZ-4153): 0", "Ivan", "Mono 21Wh", created} << "Ivan [ZZ-4153]"
            << "Boat7 (ZZ-4153): 0";
    }
    // Saves a two-sample log, optionally marked or re-marked by hand, then checks its row, the
    // pane and the opened tab against the data row.
    void partialReads()
    {
        QFETCH(qint64, asked);
        QFETCH(bool, headerWhole);
        QFETCH(QByteArray, otherMark);
        QFETCH(QStringList, row);
        QFETCH(QString, paneUser);
        QFETCH(QString, title);
        Race r;
        // Two samples of two values each: enough for a load that the tab keeps.
        r.samples = {{0, {1.0f, 2.0f}}, {100, {1.5f, 2.5f}}};
        r.session = 5;
        // asked == -1 leaves partialRead unset, so the saved metadata carries no mark.
        if (asked != -1)
            r.partialRead = uint32_t(asked);
        r.headerWhole = headerWhole;
        // The header a shifted read would hold. Where the mark is honoured and the header is not
        // whole, the row must not show these fields: the fields show "-" and the date falls back
        // to the file's time.
        if (!headerWhole || !otherMark.isEmpty()) {
            // What a shifted header holds: a valid date and place among other words.
            r.session = 0;
            r.country = "ZZ";
            r.registration = 4153;
        }
        QString path = ViewerTest::save(r, root);
        if (!otherMark.isEmpty()) {
            // The saved metadata gets its partialRead replaced by the hand-written value.
            // data.json is taken from the saved archive, with a read limit of 1 MiB, and both
            // entries are written again as a new archive.
            json m = json::parse(ViewerTest::metadata(r).toStdString());
            m["partialRead"] = json::parse(otherMark.toStdString());
            Zippy::ZipArchive zip;
            QVERIFY(zip.Open(path));
            const QByteArray data = zip.GetEntry("data.json", 1 << 20);
            zip.Close();
            ViewerTest::writeZip(path, {{"metadata.json", text(m)}, {"data.json", data}});
        }
        // Gives the "header lost" rows a known fallback time to show.
        setModified(path, QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)));

        MainWindow w({});
        // Exactly one row is listed, and it matches the data row.
        QCOMPARE(rows(w), QList<QStringList>{row});
        table(w)->selectRow(0);
        // An empty expected user means that the pane must show nothing at all.
        if (paneUser.isEmpty()) {
            QVERIFY(paneIsEmpty(w));
        } else {
            QCOMPARE(paneField(w, "leUser"), paneUser);
            QCOMPARE(paneField(w, "leCoordinates"), "[ 55.5000; 37.2500 ]");
            QVERIFY(w.findChild<QPushButton *>("pbOpenMap")->isEnabled());
        }
        // Opening is allowed for every case: partial reads are plotted, not refused.
        emit table(w)->doubleClicked(table(w)->model()->index(0, 0));
        QCOMPARE(tabs(w)->count(), 2);
        QCOMPARE(tabs(w)->tabText(1), title);
        auto *view = qobject_cast<PlotView *>(tabs(w)->widget(1));
        QVERIFY(view);
        // The tab must still be there after its load ends, so a partial read is not dropped once
        // it has loaded.
        QTRY_VERIFY_WITH_TIMEOUT(!view->isLoading(), 30000);
        QCOMPARE(tabs(w)->count(), 2);
    }

    void creationTime_data()
    {
        // Raw creation fields as stored in the metadata. shown is the text expected in the fourth
        // column.
        QTest::addColumn<uint32_t>("date");
        QTest::addColumn<uint32_t>("time");
        QTest::addColumn<QString>("shown");
        const QString fileTime = "2025/03/04 05:06:07";
        // BCD bytes most significant first: day, month, year, unused.
        QTest::newRow("17.05.24 10:15:30") << 0x17052400u << 0x10153000u << "2024/05/17 10:15:30";
        // A zero date is refused and the table falls back to the file's modification time.
        QTest::newRow("zero date") << 0u << 0x10153000u << fileTime;
        // 31.12.21 is refused and falls back, while the 2022 row is accepted, so the first
        // accepted year lies in between.
        QTest::newRow("year 2021") << 0x31122100u << 0x23595900u << fileTime;
        // A time of zero is accepted as midnight.
        QTest::newRow("year 2022") << 0x01012200u << 0u << "2022/01/01 00:00:00";
        // Month 13 and hour 25 are each refused as a whole, never shown in part.
        QTest::newRow("month 13") << 0x01132400u << 0u << fileTime;
        QTest::newRow("hour 25") << 0x01012400u << 0x25000000u << fileTime;
        // No digit check: 0x1A reads as 1*10 + 10 = 20.
        QTest::newRow("hex digit in the day") << 0x1A052400u << 0u << "2024/05/20 00:00:00";
    }
    void creationTime()
    {
        QFETCH(uint32_t, date);
        QFETCH(uint32_t, time);
        QFETCH(QString, shown);
        Race r;
        r.rawDate = date;
        r.rawTime = time;
        const QString path = ViewerTest::save(r, root);
        // Only the rows that fall back show this time; the others must ignore it.
        setModified(path, QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)));
        MainWindow w({});
        // The fourth cell of the single row.
        QCOMPARE(rows(w).value(0).value(3), shown);
    }

    // The pane describes the selected log, or nothing: never a log beside a row it does
    // not belong to.
    void selectingDescribesTheLog()
    {
        // Two logs, sessions 7 and 8, and one failure row, so that selections can move between
        // both kinds of row.
        const QString log = ViewerTest::save(Race{}, root);
        Race other;
        other.session = 8;
        other.user = "Olga";
        const QString otherLog = ViewerTest::save(other, root);
        writeText(root + "/name.vyrlog", "text");
        MainWindow w({});
        auto *map = w.findChild<QPushButton *>("pbOpenMap");
        // Rows are looked up by their text, because their order is not fixed.
        table(w)->selectRow(rowOf(w, "Boat7 (RU-42): 7"));
        QCOMPARE(paneField(w, "leUser"), "Ivan [RU-42]");
        QCOMPARE(paneField(w, "leSettings"), "Mono 21Wh");
        QCOMPARE(paneField(w, "leCoordinates"), "[ 55.5000; 37.2500 ]");
        QVERIFY(map->isEnabled());

        // A failure row: nothing to describe.
        table(w)->selectRow(rowOf(w, "File corrupted"));
        QVERIFY(paneIsEmpty(w));

        // A row whose file has become unreadable since it was listed.
        table(w)->selectRow(rowOf(w, "Boat7 (RU-42): 7"));
        QCOMPARE(paneField(w, "leUser"), "Ivan [RU-42]");
        // The row for session 8 still stands from the listing, but its file is replaced by text.
        // Selecting the row must read the file again and find nothing to show.
        QVERIFY(QFile::remove(otherLog));
        writeText(otherLog, "no longer a zip");
        table(w)->selectRow(rowOf(w, "Boat7 (RU-42): 8"));
        QVERIFY(paneIsEmpty(w));

        // Nothing selected.
        table(w)->selectRow(rowOf(w, "Boat7 (RU-42): 7"));
        QCOMPARE(paneField(w, "leUser"), "Ivan [RU-42]");
        table(w)->clearSelection();
        QVERIFY(paneIsEmpty(w));

        // "Update" rebuilds the list with nothing selected, and the pane follows.
        table(w)->selectRow(rowOf(w, "Boat7 (RU-42): 7"));
        QCOMPARE(paneField(w, "leUser"), "Ivan [RU-42]");
        QTest::mouseClick(w.findChild<QPushButton *>("pbRefreshFolder"), Qt::LeftButton);
        // Three rows after the update: session 7 and two failure rows, since session 8's file now
        // holds text.
        QCOMPARE(rows(w).size(), 3);
        QVERIFY(table(w)->selectedItems().isEmpty());
        QVERIFY(paneIsEmpty(w));
        // The update changes only the table: the log file is still in place.
        QVERIFY(QFile::exists(log));
    }

    // A selected row whose file goes leaves nothing selected: the table does not move on
    // to the neighbouring file.
    void vanishedSelectedRow()
    {
        // Sessions 1 to 3, each saved with its own user, so the pane shows which log it describes.
        QStringList paths;
        for (int session = 1; session <= 3; ++session) {
            Race r;
            r.session = uint32_t(session);
            r.user = QByteArray("User") + QByteArray::number(session);
            paths << ViewerTest::save(r, root);
        }
        MainWindow w({});
        // Sorting by the first column puts session 2 between its neighbours, where a moving
        // selection would land on one of them.
        table(w)->sortByColumn(0, Qt::AscendingOrder);
        table(w)->selectRow(rowOf(w, "Boat7 (RU-42): 2"));
        QCOMPARE(paneField(w, "leUser"), "User2 [RU-42]");
        QVERIFY(QFile::remove(paths.at(1)));
        // No update is pressed: the folder watcher notices the removal and lists again within the
        // timeout.
        QTRY_COMPARE_WITH_TIMEOUT(rows(w).size(), 2, 5000);
        QVERIFY(table(w)->selectedItems().isEmpty());
        QVERIFY(!table(w)->currentIndex().isValid());
        QVERIFY(paneIsEmpty(w));

        // A selected file saved again keeps its row selected and its description current.
        table(w)->selectRow(rowOf(w, "Boat7 (RU-42): 3"));
        QCOMPARE(paneField(w, "leUser"), "User3 [RU-42]");
        Race again;
        again.session = 3;
        again.user = "Olga";
        // Saving again writes the same path, so the change arrives as an update of the selected
        // file.
        QCOMPARE(ViewerTest::save(again, root), paths.at(2));
        QTRY_COMPARE_WITH_TIMEOUT(paneField(w, "leUser"), "Olga [RU-42]", 5000);
        // The selection stays on the same session's row after the list updates.
        QCOMPARE(table(w)->selectedItems().value(0)->text(), "Boat7 (RU-42): 3");
    }

    // Data that cannot be read whole: a message names the file, no tab opens, nothing is
    // plotted, and the row stays as it was.
    void damagedDataGivesAMessage_data()
    {
        // 0 invalid JSON, 1 wrong CRC, 2 deflate stream cut, 3 no sample with a time,
        // 4 data.json cannot be opened
        QTest::addColumn<int>("damage");
        QTest::newRow("wrong CRC") << 1;
        QTest::newRow("deflate stream cut short") << 2;
        QTest::newRow("invalid JSON") << 0;
        QTest::newRow("no sample with a time") << 3;
        QTest::newRow("data.json cannot be opened") << 4;
    }
    // A data.json of 5001 samples with valid metadata: the row is normal, and only loading the
    // data finds the damage.
    void damagedDataGivesAMessage()
    {
        QFETCH(int, damage);
        const QByteArray metadata = ViewerTest::metadata(Race{});
        QByteArray data = "[";
        // i runs from 0 to 4999, giving times 0 to 99980 ms; the closing sample adds 100000 ms.
        for (int i = 0; i < 5000; ++i)
            data += R"({"common":{"time_ms":)" + QByteArray::number(i * 20) + R"(},"data":[1,2]},)";
        data += R"({"common":{"time_ms":100000},"data":[1,2]}])";
        const QString path = root + "/damaged.vyrlog";
        // Cases 0, 3 and 4 write a normal archive. Cases 1 and 2 damage the data.json entry itself
        // through writeRawZip.
        if (damage == 0 || damage == 3 || damage == 4) {
            // chop(2) removes the final "}]", so the text ends inside an open object and array.
            if (damage == 0)
                data.chop(2);
            else if (damage == 3)
                data = R"([1,2,3,"x",null,{"common":{},"data":[1,2]},{"data":[3,4]}])";
            ViewerTest::writeZip(path, {{"metadata.json", metadata}, {"data.json", data}});
            if (damage == 4)
                ViewerTest::makeUnopenable(path, "data.json", ViewerTest::Unopenable::UnknownMethod);
        } else {
            ViewerTest::RawEntry entry{"data.json", data, {}, {}, {}};
            // A stored CRC that the written data does not give. The alternative cuts the
            // compressed stream at 2000 bytes.
            if (damage == 1)
                entry.crc = 0xDEADBEEFu;
            else
                entry.compressedBytes = 2000;
            ViewerTest::writeRawZip(path, {{"metadata.json", metadata, {}, {}, {}}, entry});
        }
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QList<QStringList> listed = rows(w);
        // Damage to data.json does not reach the listing: the row is that of a whole log.
        QCOMPARE(listed, (QList<QStringList>{{"Boat7 (RU-42): 7", "Ivan", "Mono 21Wh", "2024/05/17 10:15:30"}}));

        QTableWidget *t = table(w);
        const QRect cell = t->visualRect(t->model()->index(0, 0));
        // A click and then a double click at the cell's centre, as a user opens a row.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        // The tab opens at once, before its load finds the damage.
        QCOMPARE(tabs(w)->count(), 2);
        auto *view = qobject_cast<PlotView *>(tabs(w)->widget(1));
        QVERIFY(view);
        int graphsWhenRefused = -1;
        // Records the number of graphs at the moment the view refuses the log. Zero means that no
        // part of the damaged data was plotted.
        connect(view, &PlotView::refused, this, [&] { graphsWhenRefused = view->plot()->graphCount(); });
        // The refused tab is closed, leaving only "Browse".
        QTRY_COMPARE_WITH_TIMEOUT(tabs(w)->count(), 1, 30000);
        QCOMPARE(graphsWhenRefused, 0);
        QTRY_VERIFY(!w.findChildren<QMessageBox *>().isEmpty());
        const QMessageBox *box = w.findChildren<QMessageBox *>().first();
        QVERIFY(box->isVisible());
        QVERIFY2(box->text().contains("damaged.vyrlog") && box->text().contains("damaged"),
                 qPrintable(box->text()));
        // The message leaves the table as it was.
        QCOMPARE(rows(w), listed);
    }

    // A metadata.json that inflates far past any real one costs neither time nor memory,
    // listed or selected, and gives a "File corrupted" row and an empty pane.
    void metadataBomb_data()
    {
        QTest::addColumn<bool>("stateTheSize");
        QTest::newRow("size stated") << true;
        QTest::newRow("size understated") << false;
    }
    void metadataBomb()
    {
        QFETCH(bool, stateTheSize);
        // 4 MiB of '[' that pack into a small archive, as the size check below confirms. The other
        // case states a size of only 900 bytes for this entry.
        ViewerTest::RawEntry bomb{"metadata.json", QByteArray(4 << 20, '['), {}, {}, {}};
        if (!stateTheSize)
            bomb.size = 900;
        const QString bombPath = root + "/bomb.vyrlog";
        ViewerTest::writeRawZip(bombPath, {bomb, {"data.json", "[]", {}, {}, {}}});
        // The archive stays under 8000 bytes, so its cost comes from inflating it, not from
        // reading it.
        QVERIFY(QFileInfo(bombPath).size() < 8000);
        ViewerTest::save(Race{}, root);
        Race other;
        other.session = 8;
        const QString otherPath = ViewerTest::save(other, root);

        MainWindow w({});
        // Resident size before the refresh. The peak is then reset, so the later peak covers only
        // the listing and the selection.
        const qint64 rssBefore = residentKiB("VmRSS");
        QVERIFY(resetPeakMemory());
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(w.findChild<QPushButton *>("pbRefreshFolder"), Qt::LeftButton);
        const qint64 listing = timer.elapsed();
        // The bomb gives a failure row; the two real logs are listed beside it.
        QCOMPARE(firstColumn(w), (QStringList{"Boat7 (RU-42): 7", "Boat7 (RU-42): 8", "File corrupted"}));

        // A listed log that has become such a file since, then selected.
        table(w)->selectRow(rowOf(w, "Boat7 (RU-42): 7"));
        QCOMPARE(paneField(w, "leUser"), "Ivan [RU-42]");
        QVERIFY(QFile::remove(otherPath));
        // Session 8's row was listed from a real log. Its file now holds the bomb, so the
        // selection below reads the bomb.
        QVERIFY(QFile::copy(bombPath, otherPath));
        timer.restart();
        table(w)->selectRow(rowOf(w, "Boat7 (RU-42): 8"));
        const qint64 selecting = timer.elapsed();
        QVERIFY(paneIsEmpty(w));
        // Peak resident size since the reset minus the size before it: what listing and selecting
        // added at most.
        const qint64 grown = residentKiB("VmHWM") - rssBefore;
        // Both listing and selecting must stay under 100 ms.
        QVERIFY2(listing < 100 && selecting < 100,
                 qPrintable(QStringLiteral("listing %1 ms, selecting %2 ms").arg(listing).arg(selecting)));
        // Less than 8 MiB of growth, while fully inflating the bomb would need at least 4 MiB
        // more.
        QVERIFY2(grown < 8 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(grown)));
    }

    // The cells show what the files hold: a double click opens the log and edits nothing,
    // and the same cell opens it again afterwards.
    void doubleClickOpensWithoutEditing()
    {
        ViewerTest::save(Race{}, root);
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableWidget *t = table(w);
        const QList<QStringList> before = rows(w);
        // Double-clicks each of the four cells of the one row in turn, and each opens one more
        // tab: 2 tabs after column 0, 5 after column 3.
        for (int column = 0; column < 4; ++column) {
            const QRect cell = t->visualRect(t->model()->index(0, column));
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(tabs(w)->count(), 2 + column);
            // No editor widget appears inside the viewport or on the cell.
            QVERIFY(t->viewport()->findChildren<QLineEdit *>().isEmpty());
            QCOMPARE(t->indexWidget(t->model()->index(0, column)), nullptr);
            // Back on "Browse", typing, F2 and Return must start no edit either, and every cell
            // keeps its text.
            tabs(w)->setCurrentIndex(0);
            t->setFocus();
            QTest::keyClicks(t, "Race 99");
            QTest::keyClick(t, Qt::Key_F2);
            QTest::keyClicks(t, "Race 99");
            QTest::keyClick(t, Qt::Key_Return);
            QVERIFY(t->viewport()->findChildren<QLineEdit *>().isEmpty());
            QCOMPARE(rows(w), before);
        }
    }

    // At the window's default size and at 1280 x 800, in every language, every label and
    // every field of the pane shows its text whole with a real log selected.
    void paneShowsItsFieldsWhole()
    {
        // A long user name and a long settings set, to test whether the pane's fields are wide
        // enough.
        Race r;
        r.user = "Konstantin Konstantinopolskiy";
        r.settingsSet = "Mono 21Wh Lake Tour Final B";
        ViewerTest::save(r, root);
        TranslatorList translators;
        // Switches back to English and removes every installed translator when the test ends, also
        // when a failed check leaves it early.
        auto restore = qScopeGuard([&translators] {
            switchLanguage("en", translators);
            for (const auto &t : translators)
                QCoreApplication::removeTranslator(t.get());
        });
        // The eleven languages, the same codes that resourcesExist checks.
        for (const QString &code : {"en", "ru", "de", "zh_TW", "it", "fr", "es", "ro", "pl", "ja", "cs"}) {
            switchLanguage(code, translators);
            for (const QSize &size : {QSize(), QSize(1280, 800)}) {
                // Removes the stored geometry, so each window starts at its default size (885 x
                // 684, checked below) unless resized.
                QSettings().remove("geometry");
                MainWindow w({});
                if (size.isValid())
                    w.resize(size);
                w.show();
                QVERIFY(QTest::qWaitForWindowExposed(&w));
                const QString where = code + QStringLiteral(" %1x%2").arg(w.width()).arg(w.height());
                if (!size.isValid())
                    QCOMPARE(w.size(), QSize(885, 684));
                table(w)->selectRow(0);
                QCOMPARE(paneField(w, "leUser"), "Konstantin Konstantinopolskiy [RU-42]");
                // Lets the layout settle after the pane is filled and before widths are measured.
                QApplication::processEvents();
                auto *pane = w.findChild<LogDescriptionWidget *>("logDescription");
                for (QLineEdit *field : pane->findChildren<QLineEdit *>()) {
                    const int room = WidgetTest::textRoom(field);
                    // Text width plus one pixel must fit in the room the field leaves for its
                    // text.
                    const int needed = field->fontMetrics().horizontalAdvance(field->text()) + 1;
                    QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 %2: %3 needs %4, has %5")
                                                            .arg(where, field->objectName(), field->text())
                                                            .arg(needed).arg(room)));
                }
                // Each label must be at least as wide as its size hint.
                for (QLabel *label : pane->findChildren<QLabel *>())
                    QVERIFY2(label->width() >= label->sizeHint().width(),
                             qPrintable(QStringLiteral("%1 %2: %3 of %4").arg(where, label->text())
                                            .arg(label->width()).arg(label->sizeHint().width())));
                // The table keeps most of the room.
                QVERIFY2(table(w)->width() >= w.width() / 3, qPrintable(where));
            }
        }
    }

    // A loading tab's progress dialog shows only while that tab is current.
    void progressDialogStaysWithItsTab()
    {
        const QString path = writeLongLog();
        // Slows the load so that the dialog can be checked while it runs. The guard sets the pace
        // back to 0 even when a check fails, so later tests load at full speed.
        PackedLog::setLoadPaceForTests(50);
        auto restore = qScopeGuard([] { PackedLog::setLoadPaceForTests(0); });
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The log opens in tab 1, after "Browse".
        w.openLogInTab(path);
        auto *view = qobject_cast<PlotView *>(tabs(w)->widget(1));
        QTRY_VERIFY_WITH_TIMEOUT(view->progressDialog() && view->progressDialog()->isVisible(), 3000);
        // The dialog belongs to its view, not to the window.
        QCOMPARE(view->progressDialog()->parentWidget(), view);

        tabs(w)->setCurrentIndex(0);
        // Switching away hides the dialog at once.
        QVERIFY(!view->progressDialog()->isVisible());
        // Not shown again by the next progress while another tab is current (a wait
        // that shows that nothing happens).
        QTest::qWait(300);
        QVERIFY(view->isLoading());
        QVERIFY(!view->progressDialog()->isVisible());

        tabs(w)->setCurrentIndex(1);
        // Coming back to the tab shows the dialog again at once.
        QVERIFY(view->progressDialog()->isVisible());
        // Full speed again, so the load ends within the timeout.
        PackedLog::setLoadPaceForTests(0);
        QTRY_VERIFY_WITH_TIMEOUT(!view->isLoading(), 30000);
        // Once the load ends, the view has no dialog left.
        QVERIFY(!view->progressDialog());
    }

    void openingPlotTabs()
    {
        // Two samples of two values each, saved as the only log.
        Race r;
        r.samples = {{0, {1.0f, 2.0f}}, {100, {1.5f, 2.5f}}};
        ViewerTest::save(r, root);
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The "Browse" tab has no close button and cannot be closed.
        QCOMPARE(tabs(w)->tabBar()->tabButton(0, QTabBar::RightSide), nullptr);
        // The first tab has no close button and is titled "Browse".
        QCOMPARE(tabs(w)->tabText(0), "Browse");

        QTableWidget *t = table(w);
        t->selectRow(0);
        // Double-clicks the second column, which opens the log like the first.
        const QRect cell = t->visualRect(t->model()->index(0, 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(tabs(w)->count(), 2);
        QCOMPARE(tabs(w)->currentIndex(), 1);
        QCOMPARE(tabs(w)->tabText(1), "Boat7 (RU-42): 7");
        auto *view = qobject_cast<PlotView *>(tabs(w)->widget(1));
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(!view->isLoading(), 30000);
        // The plotted parameters are named U and I.
        QCOMPARE(view->parameterNames(), (QStringList{"U", "I"}));

        // A path that names no readable log still gets a tab, empty and untitled.
        w.openLogInTab(root + "/missing.vyrlog");
        // The missing path still gets a tab, titled with an empty text, and no file is created for
        // it.
        QCOMPARE(tabs(w)->count(), 3);
        QCOMPARE(tabs(w)->tabText(2), QString());
        QVERIFY(!QFile::exists(root + "/missing.vyrlog"));

        // A request to close "Browse" is ignored.
        emit tabs(w)->tabCloseRequested(0);
        QCOMPARE(tabs(w)->count(), 3);
        // QPointer turns null when the view is deleted, which shows that closing a tab also
        // destroys its view.
        QPointer<QWidget> closing = tabs(w)->widget(1);
        emit tabs(w)->tabCloseRequested(1);
        QCOMPARE(tabs(w)->count(), 2);
        QVERIFY(closing.isNull());
    }

    void watchedFolder()
    {
        // An empty subfolder, so later changes inside it can be told apart from changes of root.
        QVERIFY(QDir(root).mkpath("sub"));
        MainWindow w({});
        QCOMPARE(rows(w).size(), 0);
        // The log is made elsewhere and copied in, so root changes only through the copy.
        QTemporaryDir elsewhere;
        const QString made = ViewerTest::save(Race{}, elsewhere.path());
        const QString copy = root + "/" + QFileInfo(made).fileName();
        QVERIFY(QFile::copy(made, copy));

        // Listed again one second after the change.
        QTest::qWait(400); // shows that nothing happens before then
        // Still no row 400 ms after the change: the listing waits for the change to settle.
        QCOMPARE(rows(w).size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(rows(w).size(), 1, 5000);
        QCOMPARE(rows(w).first().first(), "Boat7 (RU-42): 7");

        // A file in a subfolder waits for the next change of the root itself.
        Race sub;
        sub.session = 11;
        ViewerTest::save(sub, root + "/sub");
        // A file saved in the subfolder is not listed while root itself does not change.
        QTest::qWait(1600); // shows that nothing happens: the subfolder's change lists nothing
        QCOMPARE(rows(w).size(), 1);

        // Removing the copy changes root: the listing drops it and now finds the subfolder's log,
        // with its "/sub/" prefix.
        QVERIFY(QFile::remove(copy));
        QTRY_COMPARE_WITH_TIMEOUT(firstColumn(w), QStringList{"/sub/Boat7 (RU-42): 11"}, 5000);
    }

    // A corrupted file is one row however often the folder changes, and goes with the file.
    void corruptedFileIsListedOnce()
    {
        // One failure row before any log is added.
        writeText(root + "/name.vyrlog", "text");
        MainWindow w({});
        QCOMPARE(rows(w).size(), 1);
        // Each new log adds exactly one row: 2 rows after session 1, 3 after session 2.
        for (int session : {1, 2}) {
            Race r;
            r.session = uint32_t(session);
            ViewerTest::save(r, root);
            QTRY_COMPARE_WITH_TIMEOUT(rows(w).size(), 1 + session, 5000);
        }
        QTest::qWait(1200); // shows that nothing happens: the later notices add no second row
        QCOMPARE(firstColumn(w),
                 (QStringList{"Boat7 (RU-42): 1", "Boat7 (RU-42): 2", "File corrupted"}));

        // Repaired in place: the failure row gives way to the log.
        Race r;
        r.session = 3;
        QVERIFY(QFile::remove(root + "/name.vyrlog"));
        // The log is saved in the temporary folder's parent and renamed into place, so name.vyrlog
        // becomes a whole log in one step.
        QVERIFY(QFile::rename(ViewerTest::save(r, dir->path() + "/../"), root + "/name.vyrlog"));
        QTRY_COMPARE_WITH_TIMEOUT(firstColumn(w),
                                  (QStringList{"Boat7 (RU-42): 1", "Boat7 (RU-42): 2", "Boat7 (RU-42): 3"}),
                                  5000);
        // A failure row for a new file appears, and it goes again when the file is removed.
        writeText(root + "/late.vyrlog", "text");
        QTRY_COMPARE_WITH_TIMEOUT(rows(w).size(), 4, 5000);
        QVERIFY(QFile::remove(root + "/late.vyrlog"));
        QTRY_COMPARE_WITH_TIMEOUT(rows(w).size(), 3, 5000);
    }

    // A change notice of the old root must not list it into the new root's table.
    void changeOfTheOldRootAfterSwitching()
    {
        QTemporaryDir other;
        MainWindow w({});
        // A watcher of this test on the old root: its signal shows when a change of that folder
        // has been reported.
        QFileSystemWatcher notices({root});
        QSignalSpy noticed(&notices, &QFileSystemWatcher::directoryChanged);
        ViewerTest::save(Race{}, root); // notice for the old root on its way
        // Waits for the change notice; the events it brings are then processed before the switch.
        QVERIFY(noticed.wait()); // the window's watcher hears of it in the same round
        QCoreApplication::processEvents();
        // Typing a folder and pressing the update button switches root, and the new folder is
        // stored at once.
        w.findChild<QLineEdit *>("leCurrentFolder")->setText(QDir::toNativeSeparators(other.path()));
        QTest::mouseClick(w.findChild<QPushButton *>("pbRefreshFolder"), Qt::LeftButton);
        QCOMPARE(shared().value("logs_dir").toString(), other.path());
        QTest::qWait(1600); // shows that nothing happens: the old root's notice lists nothing
        // The new root is empty, so any row would have come from the old root's change.
        QCOMPARE(rows(w).size(), 0);
    }

    void newRowLandsInItsSortedPlace()
    {
        // Sessions 10 and 20, dated 10 and 20 May, each with its own user.
        for (int day : {10, 20}) {
            Race r;
            r.session = uint32_t(day);
            r.date = QDate(2024, 5, day);
            r.user = QByteArray("User") + QByteArray::number(day);
            ViewerTest::save(r, root);
        }
        MainWindow w({});
        // Sorted by the "Created at" column, ascending.
        table(w)->sortByColumn(3, Qt::AscendingOrder);
        Race middle;
        middle.session = 15;
        middle.date = QDate(2024, 5, 15);
        middle.user = "User15";
        // Dated 15 May: a new row that must land between the other two.
        ViewerTest::save(middle, root);
        QTRY_COMPARE_WITH_TIMEOUT(rows(w).size(), 3, 5000);
        const auto all = rows(w);
        // The dates keep the default time of 10:15:30, so only the day orders these rows.
        QCOMPARE(all.at(0), (QStringList{"Boat7 (RU-42): 10", "User10", "Mono 21Wh", "2024/05/10 10:15:30"}));
        QCOMPARE(all.at(1), (QStringList{"Boat7 (RU-42): 15", "User15", "Mono 21Wh", "2024/05/15 10:15:30"}));
        QCOMPARE(all.at(2), (QStringList{"Boat7 (RU-42): 20", "User20", "Mono 21Wh", "2024/05/20 10:15:30"}));
    }

    void firstStartUsesTheDocumentsFolder()
    {
        // No stored folder, as on the first start.
        shared().remove("logs_dir");
        MainWindow w({});
        // The default is the logs folder under the user's documents location, and it is stored at
        // once.
        const QString expected =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/VyrLogger/logs";
        QCOMPARE(shared().value("logs_dir").toString(), expected);
        QCOMPARE(w.findChild<QLineEdit *>("leCurrentFolder")->text(), QDir::toNativeSeparators(expected));
        // Nothing is listed from the default folder.
        QCOMPARE(rows(w).size(), 0);
    }

    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("opened");
        // The first element is the program itself; with nothing after it, no path is returned.
        QTest::newRow("none") << QStringList{"VyrScope"} << QString();
        // Only the first argument after the program counts; the second is ignored.
        QTest::newRow("a log") << QStringList{"VyrScope", "/logs/a.vyrlog", "/logs/b.vyrlog"} << "/logs/a.vyrlog";
        QTest::newRow("updater option") << QStringList{"VyrScope", "--vyr-update-restarted"} << QString();
        // The updater prefix alone is also treated as an updater option and opens nothing.
        QTest::newRow("updater prefix alone") << QStringList{"VyrScope", "--vyr-update-"} << QString();
        // The prefix is compared case-sensitively, so this text is returned as a path to open.
        QTest::newRow("other option") << QStringList{"VyrScope", "--VYR-UPDATE-x"} << "--VYR-UPDATE-x";
    }
    // Checks the parsing alone, without building a window.
    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, opened);
        QCOMPARE(logPathFromArguments(arguments), opened);
    }

    void titleLanguageAndSettings()
    {
        {
            // The window is destroyed at the end of this block, after which the stored geometry
            // and state are checked.
            MainWindow w({});
            // The build date is the program's, which may be a day older than this file's compilation.
            static const QRegularExpression titlePattern(
                QStringLiteral(R"(^VyrScope  v 26\.2 \([A-Z][a-z]{2} [ 0-9]\d \d{4}\) \[VyrWorks\]$)"));
            // The title holds the program's name, its version, a build date in the C compiler's
            // date form (with the day padded by a space) and the organization.
            const QString title = w.windowTitle();
            QVERIFY2(titlePattern.match(title).hasMatch(), qPrintable(title));
            QVERIFY(MainWindow::mayInstallNow());

            auto *folder = w.findChild<QLineEdit *>("leCurrentFolder");
            // A folder that was typed but not applied must survive the change of language.
            folder->setText("/typed/by/the/user");
            TranslatorList translators;
            switchLanguage("de", translators);
            // Retried because the retranslation may arrive through further events.
            QTRY_COMPARE(tabs(w)->tabText(0), "Durchsuchen");
            QCOMPARE(table(w)->horizontalHeaderItem(0)->text(), "Sitzung");
            QCOMPARE(w.findChild<QLabel *>("lblCreatedAt")->text(), "Erstellt am:");
            QCOMPARE(folder->text(), "/typed/by/the/user");
            // The title does not change with the language.
            QCOMPARE(w.windowTitle(), title);
            // The window's own texts share its form's context.
            QCOMPARE(MainWindow::tr("Please select log file"), "Bitte Protokolldatei auswählen");
            // Back in English, and the translators are removed, so later tests see only source
            // texts.
            switchLanguage("en", translators);
            QTRY_COMPARE(tabs(w)->tabText(0), "Browse");
            for (const auto &t : translators)
                QCoreApplication::removeTranslator(t.get());
        }
        // Geometry and state are written to the default settings store by the time the window is
        // gone.
        QVERIFY(QSettings().contains("geometry"));
        QVERIFY(QSettings().contains("state"));
    }

    void resourcesExist()
    {
        // Each language needs its .qm catalogue and its picture among the resources.
        for (const QString &code : {"en", "ru", "de", "zh_TW", "it", "fr", "es", "ro", "pl", "ja", "cs"}) {
            QVERIFY2(QFile::exists(":/ts/app_" + code + ".qm"), qPrintable(code));
            QVERIFY2(QFile::exists(":/res/" + code + ".png"), qPrintable(code));
            QTranslator catalogue;
            // The compiled catalogue must load, not merely exist.
            QVERIFY(catalogue.load(":/ts/app_" + code + ".qm"));
            if (code != "en") // every text of the viewer is translated
                QVERIFY2(catalogue.translate("VyrScope::MainWindow", "Open file...") != "Open file...",
                         qPrintable(code));
            else // English spells right what the source misspells (see tst_translations)
                QCOMPARE(catalogue.translate("LogDescriptionWidget", "Booloader version:"), "Bootloader version:");
        }
        // Sources of the catalogues: nothing left for later.
        const QString sources = qEnvironmentVariable("VYR_SOURCE_DIR") + "/resources/translations/vyrscope";
        // The translation sources read from the source tree.
        const QStringList ts = QDir(sources).entryList({"*.ts"}, QDir::Files);
        // Eleven sources, one per language code above.
        QCOMPARE(ts.size(), 11);
        for (const QString &name : ts) {
            QFile f(sources + "/" + name);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray content = f.readAll();
            // No entry may be marked unfinished or hold an empty translation.
            QVERIFY2(!content.contains("type=\"unfinished\"") && !content.contains("<translation></translation>"),
                     qPrintable(name));
        }
        // The application icon must exist at each of the four sizes, with exactly that size.
        for (int size : {64, 128, 256, 512}) {
            const QImage icon(QStringLiteral(":/appicon-%1.png").arg(size));
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    // The user may resize every column; each listing fits them to their contents.
    void columnsFitTheirContents()
    {
        // Long names in the first two columns, in a window made narrow.
        Race r;
        r.deviceName = "A boat with a rather long name for its device";
        r.user = "A racer with a long name too";
        ViewerTest::save(r, root);
        MainWindow w({});
        w.resize(600, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableWidget *t = table(w);
        const QHeaderView *header = t->horizontalHeader();
        const QFontMetrics metrics(t->font());
        for (int c = 0; c < 4; ++c) {
            // Each column can be resized by the user, and it is at least as wide as the text of
            // its single cell.
            QCOMPARE(header->sectionResizeMode(c), QHeaderView::Interactive);
            QVERIFY2(header->sectionSize(c) >= metrics.horizontalAdvance(t->item(0, c)->text()),
                     qPrintable(QString::number(c)));
        }
    }

    // Long texts in the description show from their start.
    void descriptionShowsTheStartOfItsTexts()
    {
        Race r;
        r.user = "Alexandra Konstantinopolskaya-X";
        ViewerTest::save(r, root);
        MainWindow w({});
        // A narrow window, so that the long texts overflow their fields.
        w.resize(500, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        table(w)->selectRow(0);
        auto *pane = w.findChild<LogDescriptionWidget *>("logDescription");
        for (const char *name : {"leUser", "leCoordinates", "leCreatedAt"}) {
            auto *field = pane->findChild<QLineEdit *>(name);
            QVERIFY(!field->text().isEmpty());
            // A cursor at 0 means the field shows the start of its text.
            QCOMPARE(field->cursorPosition(), 0);
        }
        QCOMPARE(paneField(w, "leUser"), "Alexandra Konstantinopolskaya-X [RU-42]");
    }

    // However many files, the table sorts once per listing.
    void sortsOncePerListing()
    {
        for (int i = 1; i <= 25; ++i) {
            Race r;
            r.session = uint32_t(i);
            // Days cycle through 1, 8, 15 and 22: for example, i = 1 gives 8 and i = 4 gives 28 %
            // 28 + 1 = 1. Many rows therefore share a date.
            r.date = QDate(2024, 5, 1 + (i * 7) % 28);
            ViewerTest::save(r, root);
        }
        MainWindow w({});
        table(w)->sortByColumn(3, Qt::AscendingOrder);
        // Each sort of the model emits layoutChanged, so the count gives the number of sorts.
        QSignalSpy sorted(table(w)->model(), &QAbstractItemModel::layoutChanged);
        QTest::mouseClick(w.findChild<QPushButton *>("pbRefreshFolder"), Qt::LeftButton);
        QCOMPARE(rows(w).size(), 25);
        // At most one sort per listing, however many rows were added.
        QVERIFY2(sorted.count() <= 1, qPrintable(QString::number(sorted.count())));
        const auto all = rows(w);
        // Date texts of the form yyyy/MM/dd hh:mm:ss compare as text in the same order as the
        // times they show.
        for (int i = 1; i < all.size(); ++i)
            QVERIFY(all.at(i - 1).at(3) <= all.at(i).at(3));
    }

    // A change notice reads only the files that changed: the rows of the others stay as
    // they were made.
    void changeNoticeReadsOnlyChangedFiles()
    {
        QStringList paths;
        for (int i = 1; i <= 3; ++i) {
            Race r;
            r.session = uint32_t(i);
            paths << ViewerTest::save(r, root);
        }
        MainWindow w({});
        QCOMPARE(rows(w).size(), 3);
        // Marks every row made by the first listing with a custom role. A row rebuilt from its
        // file afterwards no longer carries the mark.
        for (int row = 0; row < 3; ++row)
            table(w)->item(row, 0)->setData(Qt::UserRole + 7, "made at the first listing");
        auto marked = [&w] {
            QStringList names;
            for (int row = 0; row < table(w)->rowCount(); ++row) {
                if (table(w)->item(row, 0)->data(Qt::UserRole + 7).isValid())
                    names << table(w)->item(row, 0)->text();
            }
            names.sort();
            return names;
        };

        Race added;
        added.session = 4;
        ViewerTest::save(added, root);
        // Adding session 4 must leave the three existing rows untouched.
        QTRY_COMPARE_WITH_TIMEOUT(rows(w).size(), 4, 5000);
        QCOMPARE(marked(), (QStringList{"Boat7 (RU-42): 1", "Boat7 (RU-42): 2", "Boat7 (RU-42): 3"}));

        // Session 2 saved again (replaced atomically) by another racer.
        Race again;
        again.session = 2;
        again.user = "Olga";
        // The same path is written again, as the returned path shows.
        QCOMPARE(ViewerTest::save(again, root), paths.at(1));
        // Retried until session 2's row shows the new user; the row is looked up again because it
        // may have moved.
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(w, "Boat7 (RU-42): 2") >= 0
                                     && rows(w).at(rowOf(w, "Boat7 (RU-42): 2")).at(1) == "Olga",
                                 5000);
        QCOMPARE(rows(w).size(), 4);
        // Only session 2's row was rebuilt; sessions 1 and 3 keep their marks, and session 4 never
        // had one.
        QCOMPARE(marked(), (QStringList{"Boat7 (RU-42): 1", "Boat7 (RU-42): 3"}));
    }

    // A log copied slowly into the folder is "File corrupted" while it is incomplete and
    // listed properly once it is whole, although its folder reports nothing more.
    void slowCopyIsListedOnceComplete()
    {
        QTemporaryDir elsewhere;
        Race r;
        // 400 samples 20 ms apart, enough bytes to cut the archive in half.
        for (uint32_t t = 0; t < 400; ++t)
            r.samples.append({t * 20, {float(t), 1.0f}});
        QFile source(ViewerTest::save(r, elsewhere.path()));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();

        MainWindow w({});
        QFile copy(root + "/copied.vyrlog");
        QVERIFY(copy.open(QIODevice::WriteOnly));
        // Half the bytes, flushed: the folder sees a file that cannot yet be read.
        QCOMPARE(copy.write(bytes.left(bytes.size() / 2)), bytes.size() / 2);
        QVERIFY(copy.flush());
        QTRY_COMPARE_WITH_TIMEOUT(rows(w), (QList<QStringList>{{"File corrupted", "", "copied.vyrlog", ""}}), 5000);

        // The rest of the bytes. The file is complete only when it is closed.
        QCOMPARE(copy.write(bytes.mid(bytes.size() / 2)), bytes.size() - bytes.size() / 2);
        copy.close();
        QTRY_COMPARE_WITH_TIMEOUT(firstColumn(w), QStringList{"Boat7 (RU-42): 7"}, 5000);
        QCOMPARE(rows(w).size(), 1);

        // Whole again: opening it plots it.
        table(w)->selectRow(0);
        emit table(w)->doubleClicked(table(w)->model()->index(0, 0));
        auto *view = qobject_cast<PlotView *>(tabs(w)->widget(1));
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(!view->isLoading(), 30000);
        // Opening it plots all 400 samples.
        QCOMPARE(view->graph(0)->dataCount(), 400);
    }

    // Closing the window while a log loads ends the event loop, cancels the load and lets
    // the program end at once.
    void closingWhileALogLoadsEndsTheProgram()
    {
        const QString path = writeLongLog();
        PackedLog::setLoadPaceForTests(50); // some 80 chunks: four seconds at least
        auto restore = qScopeGuard([] { PackedLog::setLoadPaceForTests(0); });

        QElapsedTimer timer;
        timer.start();
        // Held in a unique_ptr so that the window can be destroyed at a chosen moment, inside the
        // timed span.
        auto w = std::make_unique<MainWindow>(TranslatorList{});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->openLogInTab(path);
        auto *view = qobject_cast<PlotView *>(tabs(*w)->widget(1));
        QTRY_VERIFY_WITH_TIMEOUT(view->progressDialog() && view->progressDialog()->isVisible(), 3000);
        QCOMPARE(loadThreads(), 2); // the load's and its inflater's

        // Queued, so the window closes once the event loop below runs.
        QTimer::singleShot(0, w.get(), &QWidget::close);
        // Without the close ending the loop, this watchdog ends it with 1.
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(1); }); // would hang otherwise
        // A return of 0 shows that closing the window ended the loop.
        QCOMPARE(QApplication::exec(), 0);
        // The load was still running when the loop ended, so the timing below includes its
        // cancellation.
        QVERIFY(view->isLoading());
        w.reset();
        // From start to destruction in under 3.5 s, while the paced load alone would take at least
        // four seconds.
        QVERIFY2(timer.elapsed() < 3500, qPrintable(QString::number(timer.elapsed())));
        // No thread of the load is left running once the window is gone: the view waited
        // for them. (A thread that has ended may take a moment to leave the process's list;
        // a load still running would stay for seconds.)
        QTRY_COMPARE_WITH_TIMEOUT(loadThreads(), 0, 200);
        // No window may be left visible.
        QVERIFY(QApplication::topLevelWidgets().isEmpty()
                || std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                                [](QWidget *t) { return t->isVisible(); }));
    }

    // Closing a tab while its log loads cancels the load and waits for its threads; the
    // other tab's load goes on to its end.
    void closingATabWhileItsLogLoads()
    {
        const QString path = writeLongLog();
        // At this pace the two loads of the same file keep running for over a second.
        PackedLog::setLoadPaceForTests(20); // some 80 chunks: well over a second
        auto restore = qScopeGuard([] { PackedLog::setLoadPaceForTests(0); });
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The same file is opened twice, in tabs 1 and 2.
        w.openLogInTab(path);
        auto *other = qobject_cast<PlotView *>(tabs(w)->widget(1));
        w.openLogInTab(path);
        QPointer<PlotView> closing = qobject_cast<PlotView *>(tabs(w)->widget(2));
        QTRY_VERIFY_WITH_TIMEOUT(closing->progressDialog() && closing->progressDialog()->isVisible(), 3000);
        // Kept in a QPointer so the check below can see that the dialog was deleted with its tab.
        QPointer<ProgressMessageBox> dialog = closing->progressDialog();

        QElapsedTimer timer;
        timer.start();
        emit tabs(w)->tabCloseRequested(2);
        // Closing the tab returns within a second, although its load would still run for longer.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(closing.isNull());
        QVERIFY(dialog.isNull());
        QVERIFY(other->isLoading());
        // The two threads still running are those of the other tab's load.
        QTRY_COMPARE_WITH_TIMEOUT(loadThreads(), 2, 200); // the other load's

        PackedLog::setLoadPaceForTests(0);
        QTRY_VERIFY_WITH_TIMEOUT(!other->isLoading(), 30000);
        // The other load completes with both samples in its second graph.
        QCOMPARE(other->graph(1)->dataCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(loadThreads(), 0, 200);
    }

    // The GUI thread needs Qt's global pool itself: a large image conversion (a new
    // window's icon on a desktop is 512 x 512) is split over that pool's threads and
    // waited for. However few threads the pool has and however many logs load at once, no
    // load holds one: the window answers and the progress dialog shows all along.
    void windowAnswersWhileLogsLoad_data()
    {
        QTest::addColumn<int>("poolThreads");
        QTest::addColumn<int>("loads");
        // At least one, even where no thread count is known.
        const int cpus = std::max(1, QThread::idealThreadCount());
        QTest::newRow("global pool of one thread") << 1 << 1;
        QTest::newRow("a load per CPU") << cpus << cpus;
    }
    void windowAnswersWhileLogsLoad()
    {
        QFETCH(int, poolThreads);
        QFETCH(int, loads);
        QThreadPool *pool = QThreadPool::globalInstance();
        const int poolBefore = pool->maxThreadCount();
        // Shrinks Qt's global pool for this case; the guard restores the old size even if a check
        // fails.
        pool->setMaxThreadCount(poolThreads);
        auto restorePool = qScopeGuard([pool, poolBefore] { pool->setMaxThreadCount(poolBefore); });
        // Like writeLongLog but with 8 MiB of spaces, so each load takes about a second at the
        // pace below.
        const QByteArray data = R"([{"common":{"time_ms":0},"data":[1,2]},)" + QByteArray(8 * 1024 * 1024, ' ')
                                + R"({"common":{"time_ms":500},"data":[4,5]}])";
        const QString path = root + "/long.vyrlog";
        ViewerTest::writeZip(path, {{"metadata.json", ViewerTest::metadata(Race{})}, {"data.json", data}});
        PackedLog::setLoadPaceForTests(30); // 33 chunks: a second at least
        auto restore = qScopeGuard([] { PackedLog::setLoadPaceForTests(0); });
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // Converting this image takes the pool whenever it runs (checked below).
        QImage icon(512, 512, QImage::Format_ARGB32_Premultiplied);
        icon.fill(QColor(20, 60, 160));
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        int conversions = 0;
        bool converted = true;
        QTimer tick;
        tick.setInterval(10);
        connect(&tick, &QTimer::timeout, this, [&] {
            // Each conversion's pixel must equal the source's, so every tick really converted the
            // image.
            converted = converted && icon.convertToFormat(QImage::Format_ARGB32).pixel(7, 7) == icon.pixel(7, 7);
            ++conversions;
            const qint64 now = clock.elapsed();
            // The longest gap between ticks of the 10 ms timer measures how long the event loop
            // stood still.
            longest = std::max(longest, now - last);
            last = now;
        });

        QList<PlotView *> views;
        for (int i = 0; i < loads; ++i) {
            w.openLogInTab(path);
            views << qobject_cast<PlotView *>(tabs(w)->widget(tabs(w)->count() - 1));
        }
        // Timing starts only after all tabs are open; tab opening is not measured.
        clock.start();
        tick.start();
        PlotView *current = views.last();
        // The last tab is current, and its dialog must show within a second.
        QTRY_VERIFY_WITH_TIMEOUT(current->progressDialog() && current->progressDialog()->isVisible(), 1000);
        for (const PlotView *v : std::as_const(views))
            QVERIFY(v->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(std::none_of(views.cbegin(), views.cend(), [](const PlotView *v) { return v->isLoading(); }),
                                 60000);
        tick.stop();
        const qint64 loading = clock.elapsed();
        qInfo("%d loads in %lld ms, %d conversions, longest stall %lld ms", loads, loading, conversions, longest);
        QVERIFY(converted);
        // No tick may come 100 ms or more after the one before it.
        QVERIFY2(longest < 100, qPrintable(QStringLiteral("the event loop stood still for %1 ms during %2 ms of loading")
                                               .arg(longest).arg(loading)));
        // At least one conversion per 50 ms on average: for example, 2000 ms of loading needs 40
        // conversions.
        QVERIFY2(conversions >= loading / 50, qPrintable(QStringLiteral("%1 conversions in %2 ms").arg(conversions).arg(loading)));
        for (const PlotView *v : std::as_const(views))
            QCOMPARE(v->graph(1)->dataCount(), 2);

        // The conversion does wait for the pool: held by other work, it stands still.
        QSemaphore held;
        QSemaphore started;
        // Fills every pool thread with a task that blocks on held. started confirms that all of
        // them run before the timed conversion begins.
        for (int i = 0; i < poolThreads; ++i)
            pool->start([&] { started.release(); held.acquire(); });
        QVERIFY(started.tryAcquire(poolThreads, 5000));
        QElapsedTimer blocked;
        blocked.start();
        // A separate thread frees the pool after 300 ms, while this thread is blocked in the
        // conversion.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            held.release(poolThreads);
        });
        (void)icon.convertToFormat(QImage::Format_ARGB32);
        // A wait of at least 250 ms shows that the conversion needed the pool, so the timings
        // above were taken while loads left it free.
        const qint64 waited = blocked.elapsed();
        release.join();
        QVERIFY2(waited >= 250, qPrintable(QString::number(waited)));
        // The blocking tasks must end before the semaphores they use go out of scope.
        QVERIFY(pool->waitForDone(5000));
    }

    // A log too large for the machine: no tab, a message naming it.
    void refusedLogGivesAMessage()
    {
        // 50 samples against a limit of 20 points below, so the log is refused.
        Race r;
        for (uint32_t t = 0; t < 50; ++t)
            r.samples.append({t * 20, {1.0f, 2.0f}});
        const QString path = ViewerTest::save(r, root);
        // The guard sets the limit back to 0 for later tests.
        PlotView::setPointLimit(20);
        auto restore = qScopeGuard([] { PlotView::setPointLimit(0); });
        MainWindow w({});
        w.show();
        // The refusal's warning is expected; the test fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Log file refused"));
        w.openLogInTab(path);
        // The tab opens at once, then goes when its load is refused.
        QCOMPARE(tabs(w)->count(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(tabs(w)->count(), 1, 30000);
        QTRY_VERIFY(!w.findChildren<QMessageBox *>().isEmpty());
        QMessageBox *box = w.findChildren<QMessageBox *>().first();
        QVERIFY(box->isVisible());
        // The message is shown without blocking the window.
        QVERIFY(!box->isModal());
        QVERIFY2(box->text().contains(QFileInfo(path).fileName()), qPrintable(box->text()));
    }

    void exitEndsTheLoop()
    {
        MainWindow w({});
        // Queued, so that the action fires once the loop below runs.
        QTimer::singleShot(0, w.findChild<QAction *>("actionExit"), &QAction::trigger);
        // Ends the loop with another code if the action does not; gone with the test.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        // Only the exit action ending the loop gives 0; the watchdog gives 99.
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(TestViewerWindow)
#include "tst_viewerwindow.moc"
