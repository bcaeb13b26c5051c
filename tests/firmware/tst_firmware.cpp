/*
 * Checks that Firmware, built from a path, reports the right status code, status text and kind for
 * each kind of file, and exposes the init data and image bytes of the section its manifest
 * selects. Each loads() row picks a layout, builds that file or archive in a shared temporary
 * directory through the packages.h helpers, then constructs a Firmware and compares its accessors
 * with the row. Two further tests damage a stored entry, or grow an entry past a Firmware size
 * limit. Both expect ZipError, with the offending entry's name leading the status text.
 */
#include "packages.h"
#include "firmware/firmware.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace TestPackages;

// All rows write into the one QTemporaryDir, which is removed with its contents when the test
// object goes away, so each row needs a file name of its own.
class TestFirmware : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    // Rows that fail at the file itself expect kind 0; once an application section is chosen the
    // table expects kind 1 even when its fields then fail, so kind is reported before the section
    // is validated.
    void loads_data()
    {
        // layout: "zip" (entries), "missing", "folder", "text", "empty", "damaged" (image bytes flipped)
        QTest::addColumn<QString>("layout");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");

        const QString notFound = "File does not exist";
        const QString notAFile = "Not a regular file";
        const QString broken = "File is broken";
        const QString noManifest = "No manifest file (manifest.json) in the archive";
        const QString manifestBroken = "Manifest.json is broken";
        const QString noInit = "No init file (*.dat) in the archive";
        const QString noImage = "No firmware file (*.bin) in the archive";
        const QString loaded = "File successully loaded";
        // loads() calls noise again with these same arguments to compare the loaded bytes, so
        // equal arguments must give equal bytes.
        const QByteArray bin = noise(3000, 2), dat = noise(140, 3);
        // Builds the usual three-entry archive around the given manifest text, so the rows using
        // it differ only in the manifest.
        auto with = [&](const QByteArray &manifestText) {
            return Entries{{"app.bin", bin}, {"app.dat", dat}, {"manifest.json", manifestText}};
        };

        QTest::newRow("missing path") << "missing" << Entries{} << 1 << 0 << notFound;
        QTest::newRow("a folder") << "folder" << Entries{} << 9 << 0 << notAFile;
        QTest::newRow("a named pipe") << "fifo" << Entries{} << 9 << 0 << notAFile;
        QTest::newRow("a link to nothing") << "dangling" << Entries{} << 1 << 0 << notFound;
        QTest::newRow("text file named .zip") << "text" << Entries{} << 2 << 0 << broken;
        QTest::newRow("empty file") << "empty" << Entries{} << 2 << 0 << broken;
        QTest::newRow("no manifest") << "zip" << Entries{{"app.bin", bin}, {"app.dat", dat}} << 4 << 0 << noManifest;
        // An empty manifest.json entry is reported as absent, with the same status and text as no
        // entry at all.
        QTest::newRow("empty manifest") << "zip" << with("") << 4 << 0 << noManifest;
        // Valid JSON whose top level is an array counts as a broken manifest, not a missing one.
        QTest::newRow("array manifest") << "zip" << with("[{\"manifest\":{}}]") << 5 << 0 << manifestBroken;
        QTest::newRow("invalid json") << "zip" << with("{\"manifest\":") << 5 << 0 << manifestBroken;
        QTest::newRow("empty object") << "zip" << with("{}") << 5 << 0 << manifestBroken;
        QTest::newRow("manifest not an object")
            << "zip" << with("{\"manifest\":\"application\"}") << 5 << 0 << manifestBroken;
        // A manifest whose only section is neither application nor bootloader leaves kind at 0.
        QTest::newRow("no section") << "zip" << with("{\"manifest\":{\"softdevice\":{\"bin_file\":\"app.bin\"}}}")
                                    << 5 << 0 << manifestBroken;
        QTest::newRow("dat_file missing")
            << "zip" << with("{\"manifest\":{\"application\":{\"bin_file\":\"app.bin\"}}}") << 5 << 1
            << manifestBroken;
        // As the row names read, the second and third arguments of manifest() go in as raw JSON
        // for dat_file and bin_file, so null and 7 arrive as JSON values rather than strings.
        QTest::newRow("dat_file null") << "zip" << with(manifest("application", "null")) << 5 << 1 << manifestBroken;
        QTest::newRow("bin_file missing")
            << "zip" << with("{\"manifest\":{\"application\":{\"dat_file\":\"app.dat\"}}}") << 5 << 1
            << manifestBroken;
        QTest::newRow("bin_file null") << "zip" << with(manifest("application", "\"app.dat\"", "null")) << 5 << 1
                                       << manifestBroken;
        QTest::newRow("dat entry absent")
            << "zip" << with(manifest("application", "\"other.dat\"")) << 6 << 1
            << noInit + ": \"other.dat\", named by manifest.json, is missing";
        // A non-string or empty name gets only the bare text, while a string name that is not
        // found also gets the quoted name and "named by manifest.json, is missing".
        QTest::newRow("dat_file a number") << "zip" << with(manifest("application", "7")) << 6 << 1 << noInit;
        QTest::newRow("dat_file empty name") << "zip" << with(manifest("application", "\"\"")) << 6 << 1 << noInit;
        // outside.dat really exists beside the package, so this row passes only if names are
        // looked up inside the archive and never as paths on disk.
        QTest::newRow("dat names a path outside")
            << "zip" << with(manifest("application", "\"../outside.dat\"")) << 6 << 1
            << noInit + ": \"../outside.dat\", named by manifest.json, is missing";
        // Entry names are matched case-sensitively: app.dat is present, yet APP.dat is reported
        // missing.
        QTest::newRow("dat names differ in case")
            << "zip" << with(manifest("application", "\"APP.dat\"")) << 6 << 1
            << noInit + ": \"APP.dat\", named by manifest.json, is missing";
        QTest::newRow("empty dat") << "zip"
                                   << Entries{{"app.bin", bin}, {"app.dat", {}}, {"manifest.json", manifest("application")}}
                                   << 6 << 1 << noInit + ": \"app.dat\" is empty";
        QTest::newRow("bin entry absent")
            << "zip" << with(manifest("application", "\"app.dat\"", "\"nope.bin\"")) << 7 << 1
            << noImage + ": \"nope.bin\", named by manifest.json, is missing";
        QTest::newRow("empty image") << "zip"
                                     << Entries{{"app.bin", {}}, {"app.dat", dat}, {"manifest.json", manifest("application")}}
                                     << 7 << 1 << noImage + ": \"app.bin\" is empty";
        QTest::newRow("application") << "zip" << with(manifest("application")) << 8 << 1 << loaded;
        QTest::newRow("bootloader") << "zip" << with(manifest("bootloader")) << 8 << 0 << loaded;
        // With both sections present the application one is used: kind 1 and the app.bin and
        // app.dat bytes, not the one-byte bootloader files.
        QTest::newRow("both sections, application wins")
            << "zip"
            << Entries{{"app.bin", bin}, {"app.dat", dat}, {"bl.bin", "B"}, {"bl.dat", "D"},
                       {"manifest.json", "{\"manifest\":{\"bootloader\":{\"bin_file\":\"bl.bin\",\"dat_file\":"
                                         "\"bl.dat\"},\"application\":{\"bin_file\":\"app.bin\",\"dat_file\":"
                                         "\"app.dat\"}}}"}}
            << 8 << 1 << loaded;
        // An application section with no fields falls back to the bootloader section, which here
        // names the same files, so the byte comparison in loads() still holds.
        QTest::newRow("empty application section, bootloader used")
            << "zip"
            << Entries{{"app.bin", bin}, {"app.dat", dat},
                       {"manifest.json", "{\"manifest\":{\"application\":{},\"bootloader\":{\"bin_file\":"
                                         "\"app.bin\",\"dat_file\":\"app.dat\"}}}"}}
            << 8 << 0 << loaded;
        QTest::newRow("names in a folder") << "zip"
                                           << Entries{{"fw/a.bin", bin}, {"fw/a.dat", dat},
                                                      {"manifest.json", manifest("application", "\"fw/a.dat\"",
                                                                                 "\"fw/a.bin\"")}}
                                           << 8 << 1 << loaded;
    }
    void loads()
    {
        QFETCH(QString, layout);
        QFETCH(Entries, entries);
        // Each row gets its own file from its tag with spaces turned into underscores, e.g. "a
        // folder" becomes a_folder.zip.
        const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".zip");
        // A file beside the package that a path-like name could reach.
        QFile outside(dir.filePath("outside.dat"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("outside");
        outside.close();

        if (layout == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(QFileInfo(path).fileName()));
        } else if (layout == "dangling") {
            // QFile::link makes the package path a symbolic link to gone.zip, which is never
            // created, so the link resolves to nothing.
            QVERIFY(QFile::link(dir.filePath("gone.zip"), path));
        } else if (layout == "fifo") {
            // Opened as an archive, a pipe without a writer would block the load for ever.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (layout == "text" || layout == "empty") {
            // For "empty" nothing is written; the file exists with zero bytes once f is closed at
            // the end of the block.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (layout == "text")
                f.write("this is a text file, not an archive\n");
        } else if (layout == "zip") {
            write(path, entries);
        }

        // Loading happens in the constructor; everything below reads only const accessors.
        const Firmware fw(path);
        QTEST(fw.statusText(), "text");
        QTEST(int(fw.status()), "status");
        QTEST(int(fw.kind()), "kind");
        // isLoaded() must agree with status() in every row, failed or not.
        QCOMPARE(fw.isLoaded(), fw.status() == Firmware::Loaded);
        if (fw.isLoaded()) {
            // The files that the chosen section names, byte for byte.
            QCOMPARE(fw.initData(), noise(140, 3));
            QCOMPARE(fw.image(), noise(3000, 2));
        }
    }

    void damagedImageIsAZipError()
    {
        const QString path = dir.filePath("damaged.zip");
        write(path, application());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray all = f.readAll();
        // The first entry's data starts after the 30-byte local header and "app.bin".
        all[45] = char(all[45] ^ 0x5a);
        // XOR with a nonzero mask changes the byte whatever it held, and writing the whole buffer
        // back from offset 0 keeps the size, so only the stored data differs.
        f.seek(0);
        f.write(all);
        f.close();

        const Firmware fw(path);
        // A damaged entry is reported by the zip layer, not as a broken file or a missing entry.
        QCOMPARE(fw.status(), Firmware::ZipError);
        // libzip's CRC error, with the entry it found in.
        QVERIFY2(fw.statusText().startsWith("app.bin: "), qPrintable(fw.statusText()));
        QVERIFY(!fw.isLoaded());
    }

    // Sizes come from the archive's headers: they are checked before anything is read.
    void oversizedEntriesAreRefused_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("entry");
        Entries bigManifest = application();
        // Entries 0, 1 and 2 of application() are app.bin, app.dat and manifest.json, as the
        // expected entry names show; the manifest stays valid JSON but now exceeds MaxManifestSize
        // by the length of its own text.
        bigManifest[2].second = manifest("application") + QByteArray(Firmware::MaxManifestSize, ' ');
        QTest::newRow("manifest") << bigManifest << "manifest.json";
        Entries bigDat = application();
        // One byte past MaxInitPacketSize is enough to be refused.
        bigDat[1].second = QByteArray(Firmware::MaxInitPacketSize + 1, 'd');
        QTest::newRow("init packet") << bigDat << "app.dat";
        Entries bigBin = application();
        bigBin[0].second = QByteArray(Firmware::MaxImageSize + 1, 'b');
        QTest::newRow("image") << bigBin << "app.bin";
    }
    void oversizedEntriesAreRefused()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, entry);
        const QString path = dir.filePath("big.zip");
        write(path, entries);
        const Firmware fw(path);
        QCOMPARE(fw.status(), Firmware::ZipError);
        // The refusal comes through the zip error path, with "too large" in the text.
        QVERIFY2(fw.statusText().contains("too large"), qPrintable(fw.statusText()));
        // Which of the entries it is.
        QVERIFY2(fw.statusText().startsWith(entry + ": "), qPrintable(fw.statusText()));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFirmware)
#include "tst_firmware.moc"
