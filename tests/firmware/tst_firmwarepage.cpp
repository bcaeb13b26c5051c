// The firmware page without a radio: the update offer, the tables, installs from the
// catalogue (a local HTTPS server) and from a local file, and the DFU status texts.
#include "packages.h"
#include "pagetesthelpers.h"
#include "firmware/firmware.h"
#include "firmware/firmwaredownloader.h"
#include "firmware/firmwareupdatewidget.h"
#include "tests/support/device/advertisementsupport.h"
#include "tests/support/https/httpstestserver.h"
#include "tests/support/https/peakmemory.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace VyrTest;
using PageTest::BoxCloser;

namespace {

// One catalogue element as the server sends it. element() turns the raw hash into hex text. The
// brace initialisers in standardCatalogue fill the fields in declaration order: type, hardware,
// version, date, hash, description.
struct Entry
{
    QString type;
    QString hardware;
    QString version;
    QString date;
    QByteArray hash;
    QString description;
};

// Builds a FirmwareInfo without any JSON, for the pickFirmwareUpdate tests. The hash is the SHA-1
// of hashSeed or, if that is empty, of hw + fw. For example, "3.2" and "2.0" hash the text
// "3.22.0". A seed lets two entries with equal versions still be told apart.
FirmwareInfo info(int type, const QString &hw, const QString &fw, const QByteArray &hashSeed = {})
{
    FirmwareInfo e;
    e.type = type;
    e.hardwareVersion = QVersionNumber::fromString(hw);
    e.firmwareVersion = QVersionNumber::fromString(fw);
    e.hash = QCryptographicHash::hash(hashSeed.isEmpty() ? (hw + fw).toUtf8() : hashSeed, QCryptographicHash::Sha1);
    return e;
}

} // namespace

// Needed so that QTest can store a QList<FirmwareInfo> in a data column.
Q_DECLARE_METATYPE(QList<FirmwareInfo>)

class TstFirmwarePage : public QObject
{
    Q_OBJECT

private:
    // Holds the scratch packages and the local files. It is removed together with the test object.
    QTemporaryDir m_dir;
    QByteArray m_package;      // a valid application package
    QByteArray m_bootPackage;  // a valid bootloader package

    // The return values of open and write are not checked, and the path is returned in either
    // case. localFileThatDoesNotLoad builds its missing-file path without calling this.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    static QJsonObject element(const Entry &e, const QUrl &url)
    {
        return QJsonObject{{"firmware_type", e.type},
                           {"name", "VyrLimiter " + e.version},
                           {"description", e.description},
                           {"url", url.toString()},
                           {"hash", QString::fromLatin1(e.hash.toHex())},
                           {"hardware_version", e.hardware},
                           {"firmware_version", e.version},
                           {"firmware_date", e.date}};
    }

    // Only the 3.2/2.0 entry of standardCatalogue carries this hash. Because every entry points at
    // the same /pkg.zip, only that entry's download can pass the hash check.
    QByteArray packageHash() const { return QCryptographicHash::hash(m_package, QCryptographicHash::Sha1); }

    // The catalogue most tests use: main firmware for hardware 3.1 and 3.2, one bootloader.
    QByteArray standardCatalogue(const HttpsTestServer &server) const
    {
        // The device is hardware 3.2.5, so its main table shows only the two 3.2 main entries.
        // loadCatalogue waits for exactly those two rows. The 3.1/5.0 entry has a higher version
        // but belongs to other hardware.
        const QUrl url = server.url("/pkg.zip");
        QJsonArray a;
        a.append(element({"main", "3.1", "5.0", "01.01.2024", QByteArray(20, '\1'), "old hardware"}, url));
        a.append(element({"main", "3.2", "2.0", "01.02.2024", packageHash(), "the newest"}, url));
        a.append(element({"main", "3.2", "1.9", "01.03.2024", QByteArray(20, '\2'), "a fix"}, url));
        a.append(element({"bootloader", "3.2", "1.1", "05.01.2024", QByteArray(20, '\3'), "boot"}, url));
        return QJsonDocument(a).toJson();
    }

    // RemovePath keeps the scheme, host and port, and catalogueUrls then appends "/upd-fw.json".
    // Both servers are set, so no request can reach a default address.
    static void pointAt(const HttpsTestServer &primary, const HttpsTestServer &mirror)
    {
        QSettings s;
        s.setValue(FirmwareDownloader::PrimaryServerKey, primary.url("/").toString(QUrl::RemovePath));
        s.setValue(FirmwareDownloader::MirrorServerKey, mirror.url("/").toString(QUrl::RemovePath));
    }

    // A device of hardware 3.2.5 running firmware 1.5, as the scan would have decoded it.
    static LimiterDevicePtr device(uint16_t hardwareWord = 0x0325, uint16_t firmwareWord = 0x0105)
    {
        // Decoding these words is left to the advertisement support.
        // escWidgetsFollowTheHardwareWord shows, for example, that 0x5321 is displayed as 3.2.1.
        auto d = std::make_shared<LimiterDevice>(PageTest::leInfo("C1:20:00:00:00:02", "VyrLimiter-4711"));
        AdvertisementSupport::advertise(*d, AdvertisementSupport::statusPacket(hardwareWord, firmwareWord));
        return d;
    }

    // Returns null once the prompt has closed, because it deletes itself on close.
    static FirmwareUpdatePrompt *prompt(QWidget *page) { return page->findChild<FirmwareUpdatePrompt *>(); }

    // A missing cell yields an empty string, so the list length always equals the row count.
    static QStringList column(QTableWidget *t, int c)
    {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r)
            out << (t->item(r, c) ? t->item(r, c)->text() : QString());
        return out;
    }

    // Page, shown, bound to a catalogue and a device whose information has arrived.
    struct Fixture
    {
        // Members are destroyed in reverse order, so the page goes before the catalogue it holds a
        // pointer to.
        FirmwareDownloader catalogue;
        FirmwareUpdateWidget page;
        LimiterDevicePtr dev;
        explicit Fixture(LimiterDevicePtr d)
            : dev(std::move(d))
        {
            // The page is shown before the device is set, because a hidden page holds the offer
            // back (see offerWaitsForHiddenWindow).
            page.show();
            page.setDevice(dev);
            page.setFirmwareDownloader(&catalogue);
        }
        // Simulates the arrival of the device information. With offers on, this starts the
        // automatic catalogue refresh.
        void connected() { emit dev->deviceInformationUpdated(); }
        void dropped() { emit dev->statusChanged(LimiterConnectionStatus::Disconnected); }
    };

    // The standard catalogue on `server`, this route for its package, offers off.
    void servePackage(HttpsTestServer &server, const HttpsTestServer &mirror, const Route &package) const
    {
        // Offers are switched off, so no prompt appears. The tests that use this helper refresh
        // explicitly through loadCatalogue.
        server.setRoute("/upd-fw.json", Route::ok(standardCatalogue(server)));
        server.setRoute("/pkg.zip", package);
        pointAt(server, mirror);
        QSettings().setValue(FirmwareUpdateWidget::OfferUpdatesKey, false);
    }

    // The device's information arrives and the catalogue fills the main table.
    static bool loadCatalogue(Fixture &f)
    {
        // The device information must arrive first, because the tables are filtered by its
        // hardware. The explicit refresh is needed because offers, and with them the automatic
        // refresh, are off. The wait ends when both 3.2 main rows have appeared.
        f.connected();
        f.catalogue.refresh();
        auto *table = f.page.findChild<QTableWidget *>("cbMainFirmware");
        return QTest::qWaitFor([table] { return table->rowCount() == 2; }, 10000);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrTune");
        trustTestCaByDefault();
        QVERIFY(m_dir.isValid());
        // The same scratch path is reused for each package, so only the returned bytes matter.
        m_package = TestPackages::bytesOf(TestPackages::application(), m_dir.filePath("scratch.zip"));
        // A package whose manifest declares the bootloader type. It is used to test what follows a
        // bootloader transfer.
        m_bootPackage = TestPackages::bytesOf({{"bl.bin", TestPackages::noise(900, 5)},
                                               {"bl.dat", TestPackages::noise(100, 6)},
                                               {"manifest.json", TestPackages::manifest("bootloader", "\"bl.dat\"",
                                                                                        "\"bl.bin\"")}},
                                              m_dir.filePath("scratch.zip"));
    }

    void init()
    {
        // Runs before every test, so the offer setting, the server keys and the last file path
        // never carry over from one test to the next.
        QSettings().clear();
    }

    void pickFirmwareUpdate_data()
    {
        QTest::addColumn<QList<FirmwareInfo>>("entries");
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("expected"); // firmware version, empty: no offer

        QTest::newRow("newer for this hardware") << QList<FirmwareInfo>{info(Main, "3.2", "2.0")} << "3.2.5" << "1.5"
                                                 << "2.0";
        QTest::newRow("other hardware generation")
            << QList<FirmwareInfo>{info(Main, "3.1", "9.0"), info(Main, "3.2", "2.0")} << "3.2.5" << "1.5" << "2.0";
        QTest::newRow("greatest wins whatever the order")
            << QList<FirmwareInfo>{info(Main, "3", "1.9"), info(Main, "3.2", "2.1"), info(Main, "3.2", "2.0")}
            << "3.2.5" << "1.5" << "2.1";
        // Versions are compared after normalisation, so 2.0.0 equals an installed 2.0 and nothing
        // is offered.
        QTest::newRow("equal once normalized") << QList<FirmwareInfo>{info(Main, "3.2", "2.0.0")} << "3.2.5" << "2.0"
                                               << "";
        QTest::newRow("older") << QList<FirmwareInfo>{info(Main, "3.2", "1.4")} << "3.2.5" << "1.5" << "";
        QTest::newRow("installed 0.0 is never offered")
            << QList<FirmwareInfo>{info(Main, "3.2", "2.0")} << "3.2.5" << "0.0" << "";
        QTest::newRow("hardware 0.0.0 is never offered")
            << QList<FirmwareInfo>{info(Main, "0", "2.0")} << "0.0.0" << "1.5" << "";
        // Only main firmware entries can be offered, however high the version of the others.
        QTest::newRow("bootloader and ESC entries are not offered")
            << QList<FirmwareInfo>{info(Bootloader, "3.2", "9.0"), info(Esc, "3.2", "9.0")} << "3.2.5" << "1.5" << "";
        QTest::newRow("entry hardware longer than the device's")
            << QList<FirmwareInfo>{info(Main, "3.2.5.1", "2.0")} << "3.2.5" << "1.5" << "";
    }
    void pickFirmwareUpdate()
    {
        QFETCH(QList<FirmwareInfo>, entries);
        QFETCH(QString, hardware);
        QFETCH(QString, installed);
        QFETCH(QString, expected);
        const auto picked =
            ::pickFirmwareUpdate(entries, QVersionNumber::fromString(hardware), QVersionNumber::fromString(installed));
        QCOMPARE(picked ? picked->firmwareVersion.toString() : QString(), expected);
    }

    void pickFirstOfEqualVersions()
    {
        // The two versions are equal once normalised. The seeds "a" and "b" give different hashes,
        // so the hash shows which entry won: the first one in the list.
        const FirmwareInfo a = info(Main, "3.2", "2.0", "a");
        const FirmwareInfo b = info(Main, "3.2", "2.0.0", "b");
        const auto picked = ::pickFirmwareUpdate({a, b}, QVersionNumber(3, 2, 5), QVersionNumber(1, 5));
        QVERIFY(picked);
        QCOMPARE(picked->hash, a.hash);
    }

    // Only entries of the device's hardware, newest date first, the highest version selected;
    // then one offer of the newest main firmware.
    void tablesAndOffer()
    {
        // The JSON content type is set here only, and the other catalogue tests work without it.
        HttpsTestServer server, mirror;
        server.setRoute("/upd-fw.json", Route::ok(standardCatalogue(server), "application/json"));
        pointAt(server, mirror);
        Fixture f(device());
        BoxCloser boxes;
        // The catalogue is not requested until the device information has arrived.
        QCOMPARE(server.requestCount("/upd-fw.json"), 0); // nothing before the device information
        f.connected();
        QTRY_VERIFY_WITH_TIMEOUT(prompt(&f.page), 10000);
        QCOMPARE(server.requestCount("/upd-fw.json"), 1);

        auto *mainTable = f.page.findChild<QTableWidget *>("cbMainFirmware");
        auto *bootTable = f.page.findChild<QTableWidget *>("cbBootloaderFirmware");
        auto *escTable = f.page.findChild<QTableWidget *>("cbESCFirmware");
        // The rows are ordered by date, newest first. 1.9 (01.03.2024) comes before 2.0
        // (01.02.2024), and dates are shown in Qt::TextDate form.
        QCOMPARE(column(mainTable, 0), (QStringList{"1.9", "2.0"}));
        QCOMPARE(column(mainTable, 1), (QStringList{QDate(2024, 3, 1).toString(Qt::TextDate),
                                                    QDate(2024, 2, 1).toString(Qt::TextDate)}));
        QCOMPARE(column(mainTable, 2), (QStringList{"a fix", "the newest"}));
        // The selected row is the one with the highest version, 2.0 in row 1, not the first row.
        QCOMPARE(mainTable->currentRow(), 1);
        QCOMPARE(mainTable->currentColumn(), 0);
        QCOMPARE(column(bootTable, 0), QStringList{"1.1"});
        QCOMPARE(escTable->rowCount(), 0);
        QVERIFY(f.page.findChild<QPushButton *>("pbInstallMain")->isEnabled());
        QVERIFY(f.page.findChild<QPushButton *>("pbInstallBootloader")->isEnabled());
        // The ESC table is empty, so its install button stays disabled.
        QVERIFY(!f.page.findChild<QPushButton *>("pbInstallESC")->isEnabled());

        FirmwareUpdatePrompt *p = prompt(&f.page);
        QCOMPARE(p->findChild<QLabel *>("versions")->text(),
                 QStringLiteral("Device: VyrLimiter-4711\nInstalled: 1.5\nAvailable: 2.0"));
        QVERIFY(p->isVisible());
        // The prompt deletes itself on close, which the QPointer checks below depend on.
        QVERIFY(p->testAttribute(Qt::WA_DeleteOnClose));
        // Cancel is the default button, so pressing Enter does not start an update.
        QVERIFY(p->findChild<QPushButton *>("cancel")->isDefault());

        // More device information in the same connection: no second refresh, no second prompt.
        QPointer<FirmwareUpdatePrompt> first = p;
        p->findChild<QPushButton *>("cancel")->click();
        QTRY_VERIFY(first.isNull());
        f.connected();
        // A fixed wait, because the test proves that nothing happens, and no event signals an
        // absence.
        QTest::qWait(700); // shows that nothing happens: a second refresh or prompt would come by now
        QCOMPARE(server.requestCount("/upd-fw.json"), 1);
        QVERIFY(!prompt(&f.page));
        QVERIFY(boxes.texts.isEmpty());
    }

    void offerAgainAfterReconnectAndClosedOnDrop()
    {
        HttpsTestServer server, mirror;
        server.setRoute("/upd-fw.json", Route::ok(standardCatalogue(server)));
        pointAt(server, mirror);
        Fixture f(device());
        f.connected();
        QTRY_VERIFY_WITH_TIMEOUT(prompt(&f.page), 10000);
        QPointer<FirmwareUpdatePrompt> open = prompt(&f.page);
        // Dropping the link closes an open prompt. The reconnect fetches the catalogue again, so
        // there are two requests in all.
        f.dropped();
        QTRY_VERIFY(open.isNull());
        f.connected();
        QTRY_VERIFY_WITH_TIMEOUT(prompt(&f.page), 10000);
        QCOMPARE(server.requestCount("/upd-fw.json"), 2);
    }

    // A modal window holds the offer back; it comes within the retry interval once the window closes.
    void offerWaitsForModalWindow()
    {
        HttpsTestServer server, mirror;
        server.setRoute("/upd-fw.json", Route::ok(standardCatalogue(server)));
        pointAt(server, mirror);
        Fixture f(device());
        QMessageBox modal(QMessageBox::Information, "busy", "something else");
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        // The modal box must be active before the device information arrives, so that the offer is
        // held back from the start.
        QTRY_VERIFY(QApplication::activeModalWidget() == &modal);
        f.connected();
        // The catalogue has loaded, so only the modal box holds the offer back during the wait
        // that follows.
        QTRY_COMPARE_WITH_TIMEOUT(f.catalogue.state(), int(FirmwareDownloader::Loaded), 10000);
        QTest::qWait(1300); // shows that nothing happens: two retries pass without an offer
        QVERIFY(!prompt(&f.page));
        modal.hide();
        QElapsedTimer clock;
        clock.start();
        // Once the box is hidden, the offer must come within 900 ms.
        QTRY_VERIFY_WITH_TIMEOUT(prompt(&f.page), 2000);
        QVERIFY2(clock.elapsed() < 900, qPrintable(QString::number(clock.elapsed())));
    }

    void offerWaitsForHiddenWindow()
    {
        HttpsTestServer server, mirror;
        server.setRoute("/upd-fw.json", Route::ok(standardCatalogue(server)));
        pointAt(server, mirror);
        Fixture f(device());
        // The page is hidden before the device information arrives, so the loaded catalogue cannot
        // show an offer.
        f.page.hide();
        f.connected();
        QTRY_COMPARE_WITH_TIMEOUT(f.catalogue.state(), int(FirmwareDownloader::Loaded), 10000);
        QTest::qWait(800); // shows that nothing happens: a retry passes without an offer
        QVERIFY(!prompt(&f.page));
        f.page.show();
        QTRY_VERIFY_WITH_TIMEOUT(prompt(&f.page), 1500);
    }

    // "Do not offer updates": no automatic refresh and no offer from then on; the button still refreshes.
    void neverOfferAgain()
    {
        HttpsTestServer server, mirror;
        server.setRoute("/upd-fw.json", Route::ok(standardCatalogue(server)));
        pointAt(server, mirror);
        Fixture f(device());
        f.connected();
        QTRY_VERIFY_WITH_TIMEOUT(prompt(&f.page), 10000);
        QPointer<FirmwareUpdatePrompt> p = prompt(&f.page);
        // "Never" stores false under OfferUpdatesKey. That one setting switches off both the offer
        // and the automatic refresh.
        p->findChild<QPushButton *>("never")->click();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(QSettings().value(FirmwareUpdateWidget::OfferUpdatesKey).toBool(), false);

        f.dropped();
        f.connected();
        QTest::qWait(700); // shows that nothing happens: no automatic refresh after the reconnect
        QCOMPARE(server.requestCount("/upd-fw.json"), 1);

        // Another page (another device tab) obeys the same setting.
        Fixture other(device());
        other.connected();
        QTest::qWait(300); // shows that nothing happens: the other page sends no request either
        QCOMPARE(server.requestCount("/upd-fw.json"), 1);

        // The refresh button ignores the setting and still fetches the catalogue, but the result
        // brings no offer.
        f.page.findChild<QPushButton *>("pbRefreshFirmwareList")->click();
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/upd-fw.json"), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(f.page.findChild<QTableWidget *>("cbMainFirmware")->rowCount(), 2, 10000);
        QTest::qWait(700); // shows that nothing happens: the refreshed list brings no offer
        QVERIFY(!prompt(&f.page));
        QVERIFY(!prompt(&other.page));
    }

    // "Update" downloads the offered package (checked by SHA-1), hands it over and asks the
    // device into its bootloader; a DFU error leaves the page idle again.
    void updateFromTheOffer()
    {
        HttpsTestServer server, mirror;
        server.setRoute("/upd-fw.json", Route::ok(standardCatalogue(server)));
        server.setRoute("/pkg.zip", Route::ok(m_package, "application/zip"));
        pointAt(server, mirror);
        Fixture f(device());
        BoxCloser boxes;
        QSignalSpy requested(&f.page, &FirmwareUpdateWidget::updateRequested);
        QSignalSpy enter(&f.page, &FirmwareUpdateWidget::enterDFUMode);
        f.connected();
        QTRY_VERIFY_WITH_TIMEOUT(prompt(&f.page), 10000);
        // updateRequested is emitted synchronously, and the page is busy immediately, before any
        // byte has been downloaded.
        prompt(&f.page)->findChild<QPushButton *>("update")->click();
        QCOMPARE(requested.count(), 1);
        QVERIFY(f.page.isBusy());
        auto *open = f.page.findChild<QPushButton *>("pbOpenFirmware");
        auto *installMain = f.page.findChild<QPushButton *>("pbInstallMain");
        QVERIFY(!open->isEnabled());
        QVERIFY(!installMain->isEnabled());
        // enterDFUMode follows the download and its SHA-1 check. The served package matches the
        // hash of the offered 2.0 entry.
        QTRY_COMPARE_WITH_TIMEOUT(enter.count(), 1, 10000);
        QCOMPARE(server.requestCount("/pkg.zip"), 1);
        QVERIFY(f.page.updater()->firmware());
        const auto app = TestPackages::application();
        // In the application package, the first pair is the image and the second the init data.
        // The loaded firmware must hold those same bytes.
        QCOMPARE(f.page.updater()->firmware()->image(), app.at(0).second);
        QCOMPARE(f.page.updater()->firmware()->initData(), app.at(1).second);

        // Busy: the install button and a double-click do nothing.
        installMain->click();
        // While the page is busy, the button, a direct call and a local file are all refused, and
        // no second request is emitted.
        f.page.installMainFirmware();
        QCOMPARE(requested.count(), 1);
        QVERIFY(!f.page.installPackageFile(writeFile("again.zip", m_package)));

        // Emitting the updater's error directly simulates a DFU failure. Its text is shown
        // unchanged, and the page becomes idle with its buttons enabled again.
        emit f.page.updater()->error(QStringLiteral("CRC32 is incorrect\n Expected: 1\nReceived: 2"));
        QCOMPARE(boxes.texts, QStringList{"CRC32 is incorrect\n Expected: 1\nReceived: 2"});
        QVERIFY(!f.page.isBusy());
        QVERIFY(open->isEnabled());
        QVERIFY(installMain->isEnabled());
    }

    void corruptedDownload()
    {
        HttpsTestServer server, mirror;
        server.setRoute("/upd-fw.json", Route::ok(standardCatalogue(server)));
        QByteArray tampered = m_package;
        // One bit of the middle byte is flipped, so the package no longer matches its catalogue
        // SHA-1. The page must show a message and never enter DFU mode.
        tampered[tampered.size() / 2] = char(tampered.at(tampered.size() / 2) ^ 0x40);
        server.setRoute("/pkg.zip", Route::ok(tampered));
        pointAt(server, mirror);
        QSettings().setValue(FirmwareUpdateWidget::OfferUpdatesKey, false);
        Fixture f(device());
        BoxCloser boxes;
        QSignalSpy enter(&f.page, &FirmwareUpdateWidget::enterDFUMode);
        f.connected();
        f.catalogue.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(f.page.findChild<QTableWidget *>("cbMainFirmware")->rowCount(), 2, 10000);
        f.page.findChild<QPushButton *>("pbInstallMain")->click();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 10000);
        QCOMPARE(boxes.texts.first(), QStringLiteral("Firmware file corrupted, can't update"));
        QCOMPARE(enter.count(), 0);
        QVERIFY(!f.page.isBusy());
        QVERIFY(f.page.findChild<QPushButton *>("pbOpenFirmware")->isEnabled());
        QVERIFY(f.page.findChild<QPushButton *>("pbInstallMain")->isEnabled());
    }

    // The link drops while the package downloads: the package is dropped, nothing is sent.
    void downloadFinishingAfterTheLinkDropped()
    {
        HttpsTestServer server, mirror;
        server.setRoute("/upd-fw.json", Route::ok(standardCatalogue(server)));
        server.setRoute("/pkg.zip", Route::slow(m_package, 512, 60));
        pointAt(server, mirror);
        QSettings().setValue(FirmwareUpdateWidget::OfferUpdatesKey, false);
        Fixture f(device());
        BoxCloser boxes;
        QSignalSpy enter(&f.page, &FirmwareUpdateWidget::enterDFUMode);
        // The spy watches the page's own package downloader, which is separate from the catalogue
        // object in Fixture.
        QSignalSpy finished(f.page.packageDownloader(), &FirmwareDownloader::downloadFinished);
        f.connected();
        f.catalogue.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(f.page.findChild<QTableWidget *>("cbMainFirmware")->rowCount(), 2, 10000);
        f.page.findChild<QPushButton *>("pbInstallMain")->click();
        QVERIFY(f.page.isBusy());
        // The link drops while the download is still running. The download must still report its
        // end, but nothing may be handed to the device.
        f.dropped();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(enter.count(), 0);
        QVERIFY(!f.page.isBusy());
        // No firmware is kept after the drop, so nothing can be sent once the device comes back.
        QVERIFY(!f.page.updater()->firmware());
        QVERIFY(f.page.findChild<QPushButton *>("pbOpenFirmware")->isEnabled());
        QVERIFY(boxes.texts.isEmpty());
    }

    // A catalogue server that never finishes its answer: the refresh moves on to the mirror
    // within the bound (the real 60 s deadline for the drip), without growing, and the
    // refresh button works again afterwards.
    void misbehavingCatalogueServer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("boundMs");
        QTest::newRow("header lines for ever") << "lines" << 0;
        QTest::newRow("one header line for ever") << "line" << 0;
        QTest::newRow("a byte every 250 ms, the real deadline") << "drip" << 60000;
    }

    void misbehavingCatalogueServer()
    {
        QFETCH(QString, kind);
        QFETCH(int, boundMs);
        HttpsTestServer server, mirror;
        mirror.setRoute("/upd-fw.json", Route::ok(standardCatalogue(mirror)));
        // The first two kinds flood the response headers. The drip serves the mirror's catalogue
        // one byte every 250 ms, which would take longer than the 60 s deadline.
        server.setRoute("/upd-fw.json", kind == "lines"  ? Route::endlessHeaders()
                                        : kind == "line" ? Route::endlessHeaderLine()
                                                         : Route::drip(standardCatalogue(mirror), 250));
        pointAt(server, mirror);
        QSettings().setValue(FirmwareUpdateWidget::OfferUpdatesKey, false);
        Fixture f(device());
        BoxCloser boxes;
        // These defaults are what the time bounds below are measured against.
        QCOMPARE(f.catalogue.catalogueDeadline(), 60000);
        QCOMPARE(f.catalogue.transferTimeout(), 30000);
        f.connected();
        auto *refresh = f.page.findChild<QPushButton *>("pbRefreshFirmwareList");
        auto *mainTable = f.page.findChild<QTableWidget *>("cbMainFirmware");
        // growth() is measured from here. The bound 16 << 20 is 16,777,216 bytes, because << binds
        // tighter than <.
        PeakMemory peak;
        QElapsedTimer timer;
        timer.start();
        refresh->click();
        QTRY_COMPARE_WITH_TIMEOUT(f.catalogue.state(), int(FirmwareDownloader::Loaded), boundMs + 20000);
        const qint64 elapsed = timer.elapsed();
        // With boundMs 0, the lower bound is always met, and only the 5 s upper bound matters.
        // With the drip, the time must lie between 59.9 s and 65 s.
        QVERIFY2(elapsed >= boundMs - 100 && elapsed < boundMs + 5000, qPrintable(QString::number(elapsed)));
        QVERIFY2(peak.growth() < 16 << 20, qPrintable(QString::number(peak.growth())));
        // The mirror is asked exactly once, and its answer fills the tables.
        QCOMPARE(mirror.requestCount("/upd-fw.json"), 1);
        QCOMPARE(mainTable->rowCount(), 2);
        QVERIFY(f.page.findChild<QPushButton *>("pbInstallMain")->isEnabled());
        QVERIFY(boxes.texts.isEmpty());
        // "Refresh information" works again.
        refresh->click();
        // The state changes to Refreshing synchronously with the click, so no wait is needed
        // before checking it.
        QCOMPARE(f.catalogue.state(), int(FirmwareDownloader::Refreshing));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/upd-fw.json"), 2, 10000);
    }

    // A package server that never finishes its answer: the download ends within its bound with
    // a message naming the server, nothing reaches the device, and the page works again.
    void misbehavingPackageServer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("boundMs");
        // The reason text expected for both header floods.
        const QString headers = "sent more header data than allowed";
        QTest::newRow("header lines for ever") << "lines" << headers << 0;
        QTest::newRow("one header line for ever") << "line" << headers << 0;
        // The real deadline is ten minutes; this one is shortened.
        QTest::newRow("a byte every 2 s") << "drip" << "is too slow" << 8000;
    }

    void misbehavingPackageServer()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(int, boundMs);
        HttpsTestServer server, mirror;
        servePackage(server, mirror, kind == "lines"  ? Route::endlessHeaders()
                                     : kind == "line" ? Route::endlessHeaderLine()
                                                      : Route::drip(m_package, 2000));
        Fixture f(device());
        BoxCloser boxes;
        // For the drip row, setDeadlines lowers the package bound to 8000 ms, so that the test
        // does not run for ten minutes.
        QCOMPARE(f.page.packageDownloader()->packageDeadline(), 10 * 60 * 1000);
        QCOMPARE(f.page.packageDownloader()->transferTimeout(), 30000);
        if (boundMs)
            f.page.packageDownloader()->setDeadlines(60000, boundMs);
        QSignalSpy enter(&f.page, &FirmwareUpdateWidget::enterDFUMode);
        QVERIFY(loadCatalogue(f));
        auto *mainTable = f.page.findChild<QTableWidget *>("cbMainFirmware");
        auto *install = f.page.findChild<QPushButton *>("pbInstallMain");
        auto *label = f.page.findChild<QLabel *>("lblUpdateState");
        PeakMemory peak;
        QElapsedTimer timer;
        timer.start();
        install->click();
        QVERIFY(f.page.isBusy());
        QVERIFY(!install->isEnabled());
        // This text is shown as soon as the download starts, before any byte has arrived.
        QCOMPARE(label->text(), QStringLiteral("Downloading the firmware…"));
        QTRY_VERIFY_WITH_TIMEOUT(!f.page.isBusy(), boundMs + 20000);
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed >= boundMs - 100 && elapsed < boundMs + 5000, qPrintable(QString::number(elapsed)));
        QVERIFY2(peak.growth() < 16 << 20, qPrintable(QString::number(peak.growth())));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 5000);
        QCOMPARE(boxes.texts.first(), "Error loading firmware file: 127.0.0.1:" + QString::number(server.port()) + ' '
                                          + reason);
        QCOMPARE(enter.count(), 0);
        QVERIFY(!f.page.updater()->firmware());
        // Usable again: install, local file and refresh.
        QVERIFY(install->isEnabled());
        QVERIFY(f.page.findChild<QPushButton *>("pbOpenFirmware")->isEnabled());
        f.page.findChild<QPushButton *>("pbRefreshFirmwareList")->click();
        // This is the server's second catalogue request, after the one from loadCatalogue.
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/upd-fw.json"), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(mainTable->rowCount(), 2, 10000);
        QVERIFY(install->isEnabled());
    }

    void downloadShowsItsProgress()
    {
        HttpsTestServer server, mirror;
        servePackage(server, mirror, Route::slow(m_package, qMax<int>(1, int(m_package.size() / 20)), 100));
        Fixture f(device());
        BoxCloser boxes;
        QSignalSpy enter(&f.page, &FirmwareUpdateWidget::enterDFUMode);
        QVERIFY(loadCatalogue(f));
        auto *label = f.page.findChild<QLabel *>("lblUpdateState");
        auto *bar = f.page.findChild<QProgressBar *>("pbUpdateProgress");
        QStringList texts;
        QList<int> values;
        // Read right after the page's own handling of each report: the last report and the
        // end of the download may come in one turn of the event loop.
        connect(f.page.packageDownloader(), &FirmwareDownloader::downloadProgress, this, [&] {
            if (texts.isEmpty() || texts.last() != label->text()) {
                texts << label->text();
                values << bar->value();
            }
        });
        f.page.findChild<QPushButton *>("pbInstallMain")->click();
        QTRY_COMPARE_WITH_TIMEOUT(enter.count(), 1, 20000);
        QVERIFY(label->isVisible() && bar->isVisible());
        // formattedDataSize depends on the locale, so the expected text is built with the same
        // call.
        const QString total = QLocale().formattedDataSize(m_package.size());
        const QString whole = "Downloading the firmware… " + total + " of " + total;
        QVERIFY2(texts.contains(whole), qPrintable(texts.join('|')));
        // The report for the whole package must set the bar to 100.
        QCOMPARE(values.at(texts.indexOf(whole)), 100);
        // Steps between none and all were shown.
        bool between = false;
        // At least one report must show the "of <total>" text with a value strictly between 0 and
        // 100.
        for (int i = 0; i < texts.size(); ++i)
            between = between || (texts[i].endsWith(" of " + total) && values[i] > 0 && values[i] < 100);
        QVERIFY2(between, qPrintable(texts.join('|')));
        QVERIFY(boxes.texts.isEmpty());
    }

    // The page goes with its tab; a download it started ends with it.
    void closingThePageEndsTheDownload()
    {
        HttpsTestServer server, mirror;
        servePackage(server, mirror, Route::drip(m_package, 500));
        // Held in a unique_ptr, so that reset() destroys the page in the middle of the download.
        auto f = std::make_unique<Fixture>(device());
        BoxCloser boxes;
        QVERIFY(loadCatalogue(*f));
        f->page.findChild<QPushButton *>("pbInstallMain")->click();
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount("/pkg.zip"), 1, 10000);
        // The drip keeps the one package connection open while the page is destroyed.
        QCOMPARE(server.openConnectionCount(), 1);
        QElapsedTimer timer;
        timer.start();
        f.reset();
        // Destruction must not wait for the transfer: it returns within 1 s, and the server sees
        // its connection close within 5 s.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnectionCount(), 0, 5000);
        QVERIFY(boxes.texts.isEmpty());
    }

    void catalogueFailureShowsNotFound()
    {
        HttpsTestServer server, mirror;
        // With no routes set, both servers answer 404, so every table shows a single "Not found"
        // row.
        pointAt(server, mirror); // both answer 404
        Fixture f(device());
        BoxCloser boxes;
        QSignalSpy requested(&f.page, &FirmwareUpdateWidget::updateRequested);
        f.connected();
        auto *mainTable = f.page.findChild<QTableWidget *>("cbMainFirmware");
        QTRY_COMPARE_WITH_TIMEOUT(column(mainTable, 0), QStringList{"Not found"}, 10000);
        QCOMPARE(column(f.page.findChild<QTableWidget *>("cbBootloaderFirmware"), 0), QStringList{"Not found"});
        QCOMPARE(column(f.page.findChild<QTableWidget *>("cbESCFirmware"), 0), QStringList{"Not found"});
        QVERIFY(!f.page.findChild<QPushButton *>("pbInstallMain")->isEnabled());
        // The "Not found" row is no entry.
        mainTable->setCurrentCell(0, 0);
        f.page.installMainFirmware();
        QCOMPARE(requested.count(), 0);
        QVERIFY(!f.page.isBusy());
        QVERIFY(boxes.texts.isEmpty());
        // Once the mirror answers, "Refresh information" fills the tables and install is offered again.
        QSettings().setValue(FirmwareUpdateWidget::OfferUpdatesKey, false);
        mirror.setRoute("/upd-fw.json", Route::ok(standardCatalogue(mirror)));
        f.page.findChild<QPushButton *>("pbRefreshFirmwareList")->click();
        QCOMPARE(f.catalogue.state(), int(FirmwareDownloader::Refreshing));
        QTRY_COMPARE_WITH_TIMEOUT(f.catalogue.state(), int(FirmwareDownloader::Loaded), 10000);
        QCOMPARE(mainTable->rowCount(), 2);
        QVERIFY(f.page.findChild<QPushButton *>("pbInstallMain")->isEnabled());
        QVERIFY(boxes.texts.isEmpty());
    }

    void localFile()
    {
        Fixture f(device());
        BoxCloser boxes;
        QSignalSpy enter(&f.page, &FirmwareUpdateWidget::enterDFUMode);
        const QString path = writeFile("local.zip", m_package);
        // A successful load returns true, stores the path under FirmwareFileKey, and emits
        // enterDFUMode before returning.
        QVERIFY(f.page.installPackageFile(path));
        QCOMPARE(QSettings().value(FirmwareUpdateWidget::FirmwareFileKey).toString(), path);
        QCOMPARE(enter.count(), 1);
        QVERIFY(f.page.isBusy());
        QCOMPARE(f.page.updater()->firmware()->kind(), Firmware::Application);

        // The end of the transfer.
        emit f.page.updater()->updateStatus(ExecuteMain, 100);
        QCOMPARE(boxes.texts, QStringList{"Firmware was uploaded successully. Please reconnect to device."});
        QVERIFY(!f.page.isBusy());
        QCOMPARE(f.page.findChild<QProgressBar *>("pbUpdateProgress")->value(), 100);
    }

    // A confirmation of the bootloader restart after the transfer has ended sends nothing again.
    void lateBootloaderConfirmationIsIgnored()
    {
        Fixture f(device());
        BoxCloser boxes;
        QVERIFY(f.page.installPackageFile(writeFile("late.zip", m_package)));
        emit f.page.updater()->updateStatus(ExecuteMain, 100);
        QCOMPARE(boxes.texts.size(), 1);
        // The spies are created after the end of the transfer, so they record only what the late
        // confirmation causes.
        QSignalSpy status(f.page.updater(), &DFUUpdater::updateStatus);
        QSignalSpy errors(f.page.updater(), &DFUUpdater::error);
        // A bootloader confirmation that arrives after the end. The page must ignore it, because
        // there is nothing more to send.
        f.page.onDFUModeEntered();
        QTest::qWait(1000); // shows that nothing happens: no status, error or message follows
        QVERIFY(status.isEmpty());
        QVERIFY(errors.isEmpty());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(!f.page.isBusy());
    }

    // The main firmware that follows a bootloader package is the one the user picked.
    void bootloaderThenTheChosenMain()
    {
        HttpsTestServer server, mirror;
        server.setRoute("/upd-fw.json", Route::ok(standardCatalogue(server)));
        // The served package matches the hash of the 2.0 entry only, so a download for 1.9 fails
        // its check.
        server.setRoute("/pkg.zip", Route::ok(m_package)); // matches 2.0 only
        pointAt(server, mirror);
        QSettings().setValue(FirmwareUpdateWidget::OfferUpdatesKey, false);
        Fixture f(device());
        BoxCloser boxes;
        f.connected();
        f.catalogue.refresh();
        auto *mainTable = f.page.findChild<QTableWidget *>("cbMainFirmware");
        QTRY_COMPARE_WITH_TIMEOUT(mainTable->rowCount(), 2, 10000);
        // The user picks row 0, which is 1.9 because of the date ordering.
        mainTable->setCurrentCell(0, 0); // 1.9
        QSignalSpy enter(&f.page, &FirmwareUpdateWidget::enterDFUMode);
        QVERIFY(f.page.installPackageFile(writeFile("boot2.zip", m_bootPackage)));
        // The end of the bootloader transfer starts the download of the chosen 1.9. That download
        // fails its hash check, so the device enters DFU mode only once.
        emit f.page.updater()->updateStatus(ExecuteMain, 100);
        // 1.9's catalogue hash does not match the served file: its download is what fails.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts, QStringList{"Firmware file corrupted, can't update"}, 10000);
        QCOMPARE(enter.count(), 1);
    }

    // A bootloader package with no main firmware chosen to follow it ends with a message and
    // an idle page, not silently at 100 %.
    void bootloaderPackageWithoutMain()
    {
        // No catalogue was loaded, so no main firmware is selected to follow the bootloader.
        Fixture f(device());
        BoxCloser boxes;
        QSignalSpy requested(&f.page, &FirmwareUpdateWidget::updateRequested);
        QVERIFY(f.page.installPackageFile(writeFile("bootonly.zip", m_bootPackage)));
        emit f.page.updater()->updateStatus(ExecuteMain, 100);
        QCOMPARE(boxes.texts, QStringList{"The bootloader firmware was installed. No main firmware was chosen to follow "
                                          "it: install the main firmware to finish the update."});
        QCOMPARE(requested.count(), 0);
        QVERIFY(!f.page.isBusy());
        QVERIFY(f.page.findChild<QPushButton *>("pbOpenFirmware")->isEnabled());
        QCOMPARE(f.page.findChild<QProgressBar *>("pbUpdateProgress")->value(), 100);
        // The device's reconnect is no longer held after this ending.
        QVERIFY(!f.dev->isReconnectHeld());
    }

    void localFileThatDoesNotLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // An empty name means the file is never written, so the path does not exist.
        QTest::newRow("missing") << "" << QByteArray() << "Error: File does not exist";
        QTest::newRow("no manifest") << "nomanifest.zip"
                                     << TestPackages::bytesOf({{"app.bin", "x"}}, m_dir.filePath("s.zip"))
                                     << "Error: No manifest file (manifest.json) in the archive";
    }
    void localFileThatDoesNotLoad()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString path = name.isEmpty() ? m_dir.filePath("absent.zip") : writeFile(name, bytes);
        // An earlier path that must survive a failed load.
        QSettings().setValue(FirmwareUpdateWidget::FirmwareFileKey, "/earlier.zip");
        Fixture f(device());
        BoxCloser boxes;
        QSignalSpy enter(&f.page, &FirmwareUpdateWidget::enterDFUMode);
        QVERIFY(!f.page.installPackageFile(path));
        QCOMPARE(boxes.titles, QStringList{"Error loading firmware update file"});
        QCOMPARE(boxes.texts, QStringList{text});
        // value(0) returns a default icon if no box was shown, so this check fails cleanly instead
        // of crashing.
        QCOMPARE(boxes.icons.value(0), QMessageBox::Critical);
        QCOMPARE(enter.count(), 0);
        QVERIFY(!f.page.isBusy());
        QCOMPARE(QSettings().value(FirmwareUpdateWidget::FirmwareFileKey).toString(), QStringLiteral("/earlier.zip"));
    }

    // After a bootloader package the page goes on with the main firmware selected in the table.
    void bootloaderThenMain()
    {
        HttpsTestServer server, mirror;
        server.setRoute("/upd-fw.json", Route::ok(standardCatalogue(server)));
        server.setRoute("/pkg.zip", Route::ok(m_package));
        pointAt(server, mirror);
        QSettings().setValue(FirmwareUpdateWidget::OfferUpdatesKey, false);
        Fixture f(device());
        BoxCloser boxes;
        f.connected();
        f.catalogue.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(f.page.findChild<QTableWidget *>("cbMainFirmware")->rowCount(), 2, 10000);
        QSignalSpy requested(&f.page, &FirmwareUpdateWidget::updateRequested);
        QSignalSpy enter(&f.page, &FirmwareUpdateWidget::enterDFUMode);
        QVERIFY(f.page.installPackageFile(writeFile("boot.zip", m_bootPackage)));
        QCOMPARE(enter.count(), 1);
        emit f.page.updater()->updateStatus(ExecuteMain, 100);
        // The end of the bootloader transfer requests the selected main firmware, which is 2.0,
        // the default selection.
        QCOMPARE(requested.count(), 1);
        // After that download comes a second entry into DFU mode, this time with the application
        // package.
        QTRY_COMPARE_WITH_TIMEOUT(enter.count(), 2, 10000);
        QCOMPARE(f.page.updater()->firmware()->kind(), Firmware::Application);
        QVERIFY(boxes.texts.isEmpty());
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        // Eleven step names, for states 0 to 10. State 11 has no name and gets the "Unknown state"
        // text.
        const char *texts[] = {"Select init data partition", "Create init data partition", "Set PRN mode",
                               "Upload init data", "Check init data", "Execute init update",
                               "Select main data partition", "Create main data partition", "Upload main firmware",
                               "Check main firmware", "Execute firmware update"};
        for (int i = 0; i <= 10; ++i)
            QTest::addRow("%d", i) << i << QString::fromLatin1(texts[i]);
        QTest::newRow("11") << 11 << "Unknown state: 11";
    }
    void statusTexts()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        // A page with no device. The progress label and bar stay hidden until the first status
        // report.
        FirmwareUpdateWidget page;
        page.show();
        auto *label = page.findChild<QLabel *>("lblUpdateState");
        auto *bar = page.findChild<QProgressBar *>("pbUpdateProgress");
        QVERIFY(!label->isVisible());
        QVERIFY(!bar->isVisible());
        // The visible text shows only the percentage. The step name is shown in the tooltip.
        emit page.updater()->updateStatus(StateM(state), 37);
        QVERIFY(label->isVisible());
        QVERIFY(bar->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Sending the firmware… 37 %"));
        QCOMPARE(label->toolTip(), text);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 37);
    }

    // Closing a page that holds its device in the bootloader asks first; going on says how to
    // bring the device back.
    void closingDuringATransfer_data()
    {
        QTest::addColumn<bool>("closeAnyway");
        QTest::newRow("cancel") << false;
        QTest::newRow("close anyway") << true;
    }
    void closingDuringATransfer()
    {
        QFETCH(bool, closeAnyway);
        Fixture f(device());
        Fixture idle(device());
        // With no transfer running, closing needs no confirmation and returns true without showing
        // a box.
        QVERIFY(FirmwareUpdateWidget::confirmClosing(&f.page, {&f.page, &idle.page}));
        QVERIFY(f.page.installPackageFile(writeFile("closing.zip", m_package)));
        QVERIFY(f.page.holdsDeviceInBootloader());
        QVERIFY(!idle.page.holdsDeviceInBootloader());
        QStringList texts;
        QTimer answer;
        // Every 20 ms this answers whatever message box is modal. It picks the accept or reject
        // role as the row asks, and accepts a box that has only one button. That is how the
        // second, informational box of "close anyway" gets closed.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            QAbstractButton *pick = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                const auto role = box->buttonRole(b);
                if ((closeAnyway && role == QMessageBox::AcceptRole) || (!closeAnyway && role == QMessageBox::RejectRole)
                    || (role == QMessageBox::AcceptRole && box->buttons().size() == 1))
                    pick = b;
            }
            if (pick)
                pick->click();
        });
        answer.start(20);
        // The busy page comes second in this list, so it is found wherever it stands. The result
        // is true only when the user chose to close anyway.
        QCOMPARE(FirmwareUpdateWidget::confirmClosing(&f.page, {&idle.page, &f.page}), closeAnyway);
        QCOMPARE(texts.value(0), QStringLiteral("A firmware update is running. If you close now, the device is left in "
                                                "its bootloader and does not work until its firmware is installed again."));
        if (closeAnyway) {
            QCOMPARE(texts.size(), 2);
            QVERIFY2(texts.at(1).contains("Tools > Recover device"), qPrintable(texts.at(1)));
        } else {
            QCOMPARE(texts.size(), 1);
        }
        // Once the transfer has ended nothing is asked.
        BoxCloser boxes;
        // After the end of the transfer, the page no longer holds the device in its bootloader, so
        // closing asks nothing and the timer is no longer needed.
        emit f.page.updater()->updateStatus(ExecuteMain, 100);
        QVERIFY(!f.page.holdsDeviceInBootloader());
        answer.stop();
        QVERIFY(FirmwareUpdateWidget::confirmClosing(&f.page, {&f.page}));
    }

    void escWidgetsFollowTheHardwareWord_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("visible");
        // Only the first byte differs between the rows: 0x53 shows the ESC widgets, while 0x43 and
        // 0x13 hide them. Its low four bits are 3 in all three rows.
        QTest::newRow("0x53") << 0x5321 << true;
        QTest::newRow("0x43") << 0x4321 << false;
        QTest::newRow("0x13") << 0x1321 << false;
    }
    void escWidgetsFollowTheHardwareWord()
    {
        QFETCH(int, word);
        QFETCH(bool, visible);
        FirmwareUpdateWidget page;
        page.show();
        page.setDevice(device(uint16_t(word), 0x0105));
        for (const char *name : {"lblCurrentESCFirmwareName", "lblCurrentESCFirmware", "lblEscFirmwareSelect",
                                 "cbESCFirmware", "pbInstallESC"})
            QCOMPARE(page.findChild<QWidget *>(name)->isVisible(), visible);
        // The first part of the hardware version shows only its low four bits.
        QCOMPARE(page.findChild<QLabel *>("lblHardwareVersion")->text(), QStringLiteral(" v 3.2.1"));
        QCOMPARE(page.findChild<QLabel *>("lblCurrentFirmware")->text(), QStringLiteral("1.5 [  ]"));
    }

    // Each button stores its choice under "firmware update". Cancel rejects the dialog and leaves
    // the previous value in place.
    void checkRequestDialog()
    {
        FirmwareUpdateCheckRequestWidget once;
        once.findChild<QPushButton *>("pbCheckOnce")->click();
        QCOMPARE(once.result(), int(QDialog::Accepted));
        QCOMPARE(QSettings().value("firmware update").toString(), QStringLiteral("check once"));
        FirmwareUpdateCheckRequestWidget always;
        always.findChild<QPushButton *>("pbCheckAlways")->click();
        QCOMPARE(QSettings().value("firmware update").toString(), QStringLiteral("check always"));
        FirmwareUpdateCheckRequestWidget cancel;
        cancel.findChild<QPushButton *>("pbCancel")->click();
        QCOMPARE(cancel.result(), int(QDialog::Rejected));
        QCOMPARE(QSettings().value("firmware update").toString(), QStringLiteral("check always"));
    }
};

// A full QApplication is needed here, because this test creates widgets.
QTEST_MAIN(TstFirmwarePage)
#include "tst_firmwarepage.moc"
