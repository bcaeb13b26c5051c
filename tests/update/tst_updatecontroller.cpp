/*
 * Exercises the update controller and its dialog through the shared UpdateFixture: init() gives
 * each test a fresh fixture, make() builds the dialog, and the test drives it through its buttons,
 * the menu action, settings and the environment. It then checks the status text, the button-state
 * string, dialog visibility, the lock file beside the AppImage and the stored settings. Keys under
 * "AppImageUpdate" steer the controller: the public key, the update server, the last check time
 * and the two automatic toggles. Some cases run a separate helper process, either to hold or
 * abandon the lock or to make a folder read-only inside a private mount namespace. Local TCP
 * servers that accept connections but never answer keep a check running so that its busy state can
 * be observed.
 */
#include "updatefixture.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTranslator>

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

using namespace UpdateTestKit;

namespace {

// Marks every text of the two update contexts, so a test sees which context a text used.
class MarkingTranslator : public QTranslator
{
public:
    // Wraps each text of the two contexts as "[context] source", so the expected strings below
    // show both the context and the untranslated source.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray c(context);
        if (c == "VyrUpdateDialog" || c == "UpdateController")
            return QStringLiteral("[%1] %2").arg(QString::fromLatin1(c), QString::fromUtf8(source));
        // An empty translation makes Qt fall back to the source text, so texts of every other
        // context stay unchanged.
        return QString();
    }
    // A QTranslator with nothing loaded reports itself empty; returning false makes this one count
    // as a translator with content.
    bool isEmpty() const override { return false; }
};

// Generates a fresh P-256 key and returns only its public half as PEM. This gives a well-formed
// key of a type the controller must refuse.
QByteArray ecPublicKey()
{
    EVP_PKEY *key = EVP_EC_gen("P-256");
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    // The QByteArray copies the bytes, because the pointer returned by BIO_get_mem_data points
    // into the BIO's buffer, which BIO_free releases.
    const QByteArray pem(data, n);
    BIO_free(bio);
    EVP_PKEY_free(key);
    return pem;
}

} // namespace

class TestUpdateController : public QObject
{
    Q_OBJECT

    UpdateFixture f;

private Q_SLOTS:
    // QSettings objects built with the default constructor take these names, so every QSettings()
    // below reads and writes the same store as the controller.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("VyrWorks");
        QCoreApplication::setApplicationName("VyrTune");
    }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // Checks the dialog as built, before any check has run: every widget exists, the status is the
    // idle text and the progress bar is hidden.
    void constructionBuildsTheIdleDialog()
    {
        UpdateDialog *d = f.make();
        QVERIFY(d->dialog && d->status && d->progress && d->automaticCheck && d->automaticDownload && d->hint
                && d->check && d->download && d->install && d->later);
        QCOMPARE(d->dialog->objectName(), QStringLiteral("VyrUpdateDialog"));
        QCOMPARE(d->dialog->parent(), f.window);
        QCOMPARE(d->dialog->minimumSize(), QSize(540, 360));
        QCOMPARE(d->dialog->windowTitle(), QStringLiteral("Application updates"));
        QCOMPARE(d->status->text(), UpdateFixture::idleText);
        QCOMPARE(d->status->textFormat(), Qt::PlainText);
        QVERIFY(d->status->wordWrap());
        QVERIFY(d->progress->isHidden());
        QCOMPARE(::buttonStates(d), QStringLiteral("100"));
        QVERIFY(d->automaticCheck->isChecked());
        QVERIFY(d->automaticDownload->isChecked());
        // Under the fixture's settings, both the server entry and the mirror entry resolve to the
        // same local base, each ending in the "/updates/linux/limiter/" path.
        QCOMPARE(f.controller->servers(), QStringList({"https://127.0.0.1:9/updates/linux/limiter/",
                                                       "https://127.0.0.1:9/updates/linux/limiter/"}));
        // The tool is found at updaterToolPath(): the "no updater tool" case of writableAppImage.
        QVERIFY(!d->dialog->isVisible());
        // The menu action brings the modeless dialog up.
        f.action->trigger();
        QVERIFY(d->dialog->isVisible());
        QVERIFY(!d->dialog->isModal());
    }

    // Clears all settings and builds a controller on a fresh window, so no stored server or key
    // applies and the built-in server, mirror and key must be used.
    void builtInServersAndKey()
    {
        QSettings().clear();
        delete f.window;
        f.window = new QWidget;
        f.action = new QAction(f.window);
        UpdateController *viewer = new UpdateController(f.window, f.action, [] { return true; }, "VyrScope",
                                                        "viewer", 1792533395);
        // The channel name "viewer" given to the constructor appears in the path appended to both
        // built-in bases.
        QCOMPARE(viewer->servers(),
                 QStringList({QString::fromLatin1(defaultUpdateServer) + "/updates/linux/viewer/",
                              QString::fromLatin1(defaultUpdateMirror) + "/updates/linux/viewer/"}));
        QCOMPARE(viewer->publicKey(), QByteArray(defaultUpdatePublicKey));
        // Both built-in bases must use HTTPS, matching the rule in serverSettings that a plain
        // "http" setting is ignored.
        QVERIFY(QString::fromLatin1(defaultUpdateServer).startsWith("https://"));
        QVERIFY(QString::fromLatin1(defaultUpdateMirror).startsWith("https://"));
    }

    // The public half of an RSA key of 8192 bits (made once with openssl; generating one
    // here would take longer than the rest of the test program).
    static QByteArray rsa8192PublicKey()
    {
        return QByteArray(
    "-----BEGIN PUBLIC KEY-----\n"
    "MIIEIjANBgkqhkiG9w0BAQEFAAOCBA8AMIIECgKCBAEA8N3qvwg0a40FqI3+UPDu\n"
    "xxoN9It/x+G1QiVwAEOPtil/bSMleWdPTw9aEjMqF9in3ugyUEHKA+f5yFbUJ14r\n"
    "rSyw3EnIcdGBzU/KBpXQjRrxZ6n6POMFrf3pQpdhwiILx3Bjdv2LbDyOtoSDzdCG\n"
    "BqnqS7+zpUm1zvmGUbjXoBkrnx0T16yVAOXEDWJzqBv46FTPDoYQYbT9+uUAED5i\n"
    "CzMkdeDCVolZ5LtfGWmMW/P0rU4EXKlJsdDlp7MjmdvBieKyyrNKp7XtxrgjgzJt\n"
    "BFYR8p7m0uHGI8p0L4pX2pOd8DBKBMaS8fV/cpOS54jSfOjfHcdjFhHg7dqDgU4k\n"
    "Nn1tkDN28MG0elMEGhk0v7fO7f2k94/tWyhOeh3aytIi/dY0PTNrEUz9xSoAySGm\n"
    "8sA5oQzeotHDI2c5oRubu4GWzV7h66yr0ksIi6fZKIpIT88wVH9xyft9CFFZFXae\n"
    "RhWbA/Wo+v79UjdrSMY7b9Vu8bJ8ml0oyICMe/j6hOcdFap+TmDMwS5FSmPJz+58\n"
    "xt2mMBvs0FesFqv4PG4qWSlSekAU95HpsPXKPtifjT9ExWD7gqUili/DL2z1a50j\n"
    "S/HWelWhy0fYY8e4yxHrZ8dKggdgP2sdFeLRzHhrH2q6h/TEw8evAZqoYYTqf6ob\n"
    "WSyddcd+o3Oj71BHTH6kahRJATDj7aEcxqYXQq+/LxnRGIYVID5xMHotT3rnuAP8\n"
    "FW0CObamOSRYEeoF2SoNmd6OPLmJc4g39IdNrQpOWh/w/CtvJ+lspQxD+mtZxhK/\n"
    "ekaUh0uevnRfZd+terljHcOxKGmWNg92tYiSwxh00Wzt23AzjxKNX8KHG6GAw5/3\n"
    "F+5MyMjq509E9Fe42vMZyiI3iZX6VNAqRAZw7ktAT1DI78Y/l07xxM8Dlp54e5ZE\n"
    "nadNCVmKRPzxPGF1gFEG2GJjjPzNYtRmAGUprKHg13Yg3qD35WSLzb/uEQvqCFqv\n"
    "fMe6JLJSc4A1YgfTfMyoBG2Myt3asrrt5ojA6y8iBE8nx27udDnSD/ePDIToJULP\n"
    "9WMZk8yKuo/6iboKyIE1d+NUl0YUJ8Wi0rRIsBr3QPHym88JijgvwjpfvgVfMfKz\n"
    "SuGCdFmJbX4uc1azxD60UPu4SRKCMS0FSsRiB39vRm23Qqu+rHLnZChuCqLs/YFG\n"
    "8fV47IKJME/FlUTfK2KA0dvRCnA1gM2qjXzntHQ3vVqdZhq0LQ4jVFLhoBR9NWHL\n"
    "t4A9U6i6QIj53BU22GzAGmP+735108MM5ANk6MKRBkDD2kpcwxwuP85pOEBq5i0s\n"
    "1NLjYgoViLnofIdlgn+ObXoxIJQrw9R9YpHaalPrOvJtJrQMI4esnlTJkWnQ9gqE\n"
    "ZwIDAQAB\n"
    "-----END PUBLIC KEY-----\n");
    }

    // Only RSA keys of 3072 or 4096 bits are accepted. Smaller or larger RSA keys, an EC key, a
    // private key, a broken PEM body and an empty value must all fall back to the built-in key.
    void publicKeySetting_data()
    {
        QTest::addColumn<QByteArray>("pem");
        QTest::addColumn<bool>("used");
        // The 3072-bit pair is kept so that its private half can serve as the "private key
        // instead" row.
        const KeyPair rsa3072 = generateKeyPair(3072);
        QTest::newRow("RSA 3072") << rsa3072.publicPem << true;
        QTest::newRow("RSA 4096") << generateKeyPair(4096).publicPem << true;
        QTest::newRow("RSA 2048") << generateKeyPair(2048).publicPem << false;
        QTest::newRow("RSA 1024") << generateKeyPair(1024).publicPem << false;
        // Its signatures would not fit the signature line.
        QTest::newRow("RSA 8192") << rsa8192PublicKey() << false;
        QTest::newRow("EC P-256") << ecPublicKey() << false;
        QTest::newRow("private key instead") << rsa3072.privatePem << false;
        QTest::newRow("not a key") << QByteArray("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void publicKeySetting()
    {
        QFETCH(QByteArray, pem);
        QFETCH(bool, used);
        QSettings().setValue("AppImageUpdate/publicKey", pem);
        // An accepted key must not cause any warning that mentions "publicKey"; a refused key must
        // cause exactly the warning that names the 3072 to 4096 bit range and the built-in key.
        if (used)
            QTest::failOnWarning(QRegularExpression("publicKey"));
        else
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"publicKey\".*3072 to 4096 bits.*built-in key"));
        f.make();
        QCOMPARE(f.controller->publicKey(), used ? pem : QByteArray(defaultUpdatePublicKey));
    }

    void serverSettings_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("base");
        const QString fallback = QString::fromLatin1(defaultUpdateServer) + "/updates/linux/limiter/";
        QTest::newRow("origin") << "https://example.org:8443" << "https://example.org:8443/updates/linux/limiter/";
        QTest::newRow("path and query dropped")
            << "https://example.org/x/y?z=1" << "https://example.org/updates/linux/limiter/";
        QTest::newRow("plain http ignored") << "http://example.org" << fallback;
        QTest::newRow("no host ignored") << "https:///x" << fallback;
        QTest::newRow("not a URL ignored") << "updates.example.org" << fallback;
    }

    void serverSettings()
    {
        QFETCH(QString, value);
        QFETCH(QString, base);
        QSettings().setValue("AppImageUpdate/updateServer", value);
        // A fallback base starts with the built-in server, so a warning is expected exactly in the
        // rows where the setting is refused.
        if (base.startsWith(QLatin1String(defaultUpdateServer)))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("updateServer"));
        f.make();
        QCOMPARE(f.controller->servers().value(0), base);
    }

    void writableAppImage_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("expected");
        QTest::newRow("writable AppImage and tool") << "valid" << true;
        QTest::newRow("APPIMAGE unset") << "unset" << false;
        QTest::newRow("APPIMAGE empty") << "empty" << false;
        QTest::newRow("relative path") << "relative" << false;
        QTest::newRow("symbolic link") << "symlink" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("missing file") << "missing" << false;
        QTest::newRow("no updater tool") << "no tool" << false;
    }

    // Each row spoils one condition of the check: the APPIMAGE variable must name an absolute,
    // existing regular file that is not a symbolic link, and the updater tool must exist. Only the
    // valid row may start checks.
    void writableAppImage()
    {
        QFETCH(QString, situation);
        QFETCH(bool, expected);
        if (situation == "unset")
            qunsetenv("APPIMAGE");
        else if (situation == "empty")
            qputenv("APPIMAGE", "");
        else if (situation == "relative")
            qputenv("APPIMAGE", "VyrTune.AppImage");
        else if (situation == "symlink") {
            const QString link = f.dir->filePath("link.AppImage");
            QVERIFY(QFile::link(f.appImage, link));
            qputenv("APPIMAGE", QFile::encodeName(link));
        } else if (situation == "folder")
            qputenv("APPIMAGE", QFile::encodeName(f.dir->path()));
        else if (situation == "missing")
            qputenv("APPIMAGE", QFile::encodeName(f.dir->filePath("gone.AppImage")));
        else if (situation == "no tool")
            QVERIFY(QFile::remove(updaterToolPath()));

        UpdateDialog *d = f.make();
        QCOMPARE(d->status->text(), expected ? UpdateFixture::idleText : UpdateFixture::unavailableText);
        QCOMPARE(d->check->isEnabled(), expected);
        f.controller->checkAutomatically();
        // Automatic starts are refused when the AppImage is unusable; in the valid row, the wait
        // lets the first check finish before the button starts a second one.
        QCOMPARE(f.busy(), expected);
        if (expected)
            QVERIFY(f.waitIdle());
        d->check->click();
        QCOMPARE(f.busy(), expected);
        if (!expected) {
            // A refused check must not leave a lock file behind, and every button that the string
            // covers stays disabled.
            QVERIFY(!QFile::exists(f.lockPath()));
            QCOMPARE(::buttonStates(d), QStringLiteral("000"));
        }
    }

    void readOnlyAppImage_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("read-only file") << "readonly-file";
        QTest::newRow("read-only folder") << "readonly-folder";
    }

    // Read-only files and folders cannot be set up from inside this process, so the helper runs
    // the case in a private mount namespace and prints "check" and "status" lines for the parent
    // to compare.
    void readOnlyAppImage()
    {
        QFETCH(QString, mode);
        if (!canUnshareMounts())
            QSKIP("needs a private mount namespace (unshare -m) to make a folder read-only for root");
        QTemporaryDir mountPoint;
        const HelperResult r = runHelper({mode, mountPoint.path()}, true);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.line("check"), QStringLiteral("0"));
        QCOMPARE(r.line("status"), UpdateFixture::unavailableText);
    }

    // Checks the default timings, then shortens only the first timer to show that, with no stored
    // last check, it starts a check without showing the dialog.
    void timers()
    {
        // A mirror that accepts and never answers keeps the check running.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // Only the scheme, host and port of this URL are kept, so the check goes to the silent
        // local server.
        QSettings().setValue("AppImageUpdate/updateServer", QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort()));
        UpdateDialog *d = f.make();
        const UpdateController::Timings timings = f.controller->timings();
        QCOMPARE(timings.firstCheckMs, 10000);
        QCOMPARE(timings.checkPeriodMs, 3600000);
        QCOMPARE(timings.transferTimeoutMs, 30000);
        QCOMPARE(timings.metadataDeadlineMs, 60000);
        QCOMPARE(timings.watchdogMs, 1800000);
        QCOMPARE(timings.sizeWatchMs, 250);
        QVERIFY(!f.busy());
        // Without a stored check, the first timer starts one, quietly.
        UpdateController::Timings first = timings;
        // A 1 ms first timer fires at once; QTRY_VERIFY then polls until the check has started.
        first.firstCheckMs = 1;
        f.controller->setTimings(first);
        QTRY_VERIFY(f.busy());
        QCOMPARE(d->status->text(), QStringLiteral("Checking for updates..."));
        QVERIFY(!d->dialog->isVisible());
        QCOMPARE(::buttonStates(d), QStringLiteral("000"));
    }

    // With the first timer pushed an hour away, only the 50 ms periodic timer can start checks. It
    // must wait until the stored last check is a full day old.
    void periodicCheckStartsOnlyAfterADay()
    {
        // A mirror that accepts and never answers keeps each check running until the time-out.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QSettings().setValue("AppImageUpdate/updateServer", QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort()));
        // The first timer has fired long ago; later checks come from the periodic one.
        QSettings().setValue("AppImageUpdate/lastCheck", QDateTime::currentSecsSinceEpoch() - 3600);
        UpdateDialog *d = f.make();
        UpdateController::Timings timings;
        timings.firstCheckMs = 3600000;
        timings.checkPeriodMs = 50;
        // A short transfer time-out makes each check against the silent server fail within about
        // half a second, so the test can see it finish and the next one start.
        timings.transferTimeoutMs = 500;
        f.controller->setTimings(timings);
        // While the last check is less than a day old, the periods pass without one.
        QTest::qWait(500); // fixed: no check may start in these ten periods
        QVERIFY(!f.busy());
        // A last check that is exactly 86400 seconds old makes the next period start a check.
        QSettings().setValue("AppImageUpdate/lastCheck", QDateTime::currentSecsSinceEpoch() - 86400);
        QTRY_VERIFY(f.busy());
        QVERIFY(f.waitIdle());
        // It keeps firing: a check that failed leaves "lastCheck" as it was, so the next one runs.
        QTRY_VERIFY(f.busy());
        QVERIFY(!d->dialog->isVisible());
    }

    // Table of the day rule. Ages of 86400 seconds or more start a check and 86399 does not. A
    // stamp in the future, here 1 second ahead, also starts one. With nothing stored, a check
    // starts unless automatic checks are turned off.
    void dayRule_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("expected");
        QTest::newRow("never checked") << false << qint64(0) << true << true;
        QTest::newRow("86399 s ago") << true << qint64(86399) << true << false;
        QTest::newRow("86400 s ago") << true << qint64(86400) << true << true;
        QTest::newRow("just now") << true << qint64(0) << true << false;
        QTest::newRow("one second in the future") << true << qint64(-1) << true << true;
        QTest::newRow("automatic checks off") << false << qint64(0) << false << false;
    }

    void dayRule()
    {
        QFETCH(bool, stored);
        QFETCH(qint64, age);
        QFETCH(bool, automatic);
        QFETCH(bool, expected);
        if (!automatic)
            QSettings().setValue("AppImageUpdate/automaticCheck", false);
        UpdateDialog *d = f.make();
        QSettings settings;
        // The stored age is measured against the current second. If the second changes between
        // writing the stamp and the call, the age is off by one; for example, 86399 could turn
        // into 86400. The attempt is then repeated, up to three times, after waiting out any check
        // that started.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            if (stored)
                settings.setValue("AppImageUpdate/lastCheck", now - age);
            f.controller->checkAutomatically();
            if (QDateTime::currentSecsSinceEpoch() == now)
                break; // the second did not turn over meanwhile
            QVERIFY(f.waitIdle());
        }
        // A lock file exists exactly while a check is running, so both must match the expected
        // outcome.
        QCOMPARE(f.busy(), expected);
        QCOMPARE(QFile::exists(f.lockPath()), expected);
        // A check that cannot reach a mirror leaves "lastCheck" alone.
        if (expected) {
            // The fixture's server cannot be reached, so the check fails. It must not write
            // "lastCheck": the key is present only if the test stored it.
            QVERIFY(f.waitIdle(20000));
            QCOMPARE(d->status->text(), QStringLiteral("Update failed: Update server is unavailable"));
            QCOMPARE(settings.contains("AppImageUpdate/lastCheck"), stored);
            QVERIFY(!QFile::exists(f.lockPath()));
            QVERIFY(!d->dialog->isVisible());
        }
    }

    // The "Check now" button ignores both the automatic-check box and a last check made in this
    // very second.
    void checkNowIgnoresTheDayRuleAndTheCheckBox()
    {
        QSettings().setValue("AppImageUpdate/automaticCheck", false);
        UpdateDialog *d = f.make();
        QSettings().setValue("AppImageUpdate/lastCheck", QDateTime::currentSecsSinceEpoch());
        d->check->click();
        // An interactive check still runs without showing the dialog; only its failure brings the
        // dialog up.
        QVERIFY(f.busy());
        QVERIFY(!d->dialog->isVisible());
        QVERIFY(f.waitIdle(20000));
        // An interactive failure brings the dialog forward.
        QVERIFY(d->dialog->isVisible());
    }

    // Building the dialog writes neither toggle. Each toggle writes only its own key, and a
    // rebuilt dialog reads both keys back.
    void settingsAreWrittenOnlyByToggles()
    {
        UpdateDialog *d = f.make();
        QSettings settings;
        QVERIFY(!settings.contains("AppImageUpdate/automaticCheck"));
        QVERIFY(!settings.contains("AppImageUpdate/automaticDownload"));
        d->automaticCheck->setChecked(false);
        QCOMPARE(QSettings().value("AppImageUpdate/automaticCheck"), QVariant(false));
        QVERIFY(!QSettings().contains("AppImageUpdate/automaticDownload"));
        d->automaticDownload->setChecked(false);
        QCOMPARE(QSettings().value("AppImageUpdate/automaticDownload"), QVariant(false));

        d = f.remake();
        QVERIFY(!d->automaticCheck->isChecked());
        QVERIFY(!d->automaticDownload->isChecked());
        // The rule reads the box: ticking it allows automatic checks again.
        f.controller->checkAutomatically();
        QVERIFY(!f.busy());
        d->automaticCheck->setChecked(true);
        f.controller->checkAutomatically();
        QVERIFY(f.busy());
    }

    void lockHeldByAnotherProcess()
    {
        // A newer build is known first, so the download below meets the lock too.
        f.serve("x");
        UpdateDialog *d = f.make();
        QVERIFY(f.offer());
        QSettings().remove("AppImageUpdate/lastCheck");

        QProcess holder;
        // The helper takes the lock at the given path and prints "locked" once it holds it.
        // Reading that line first ensures the lock is held before the controller tries to take it.
        holder.start(QStringLiteral(UPDATE_HELPER), {"hold-lock", f.lockPath()});
        QVERIFY(holder.waitForReadyRead(20000));
        QCOMPARE(holder.readLine(), QByteArray("locked\n"));

        f.controller->checkAutomatically();
        // A lock held by a live process refuses the check. After an automatic check, the refusal
        // only sets the status and leaves the dialog hidden.
        QVERIFY(!f.busy());
        QCOMPARE(d->status->text(), UpdateFixture::lockedText);
        QVERIFY(!d->dialog->isVisible());
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));

        // A download of the known newer build meets the same lock; quiet after an automatic check.
        d->download->click();
        QCOMPARE(d->status->text(), UpdateFixture::lockedText);
        QVERIFY(!d->dialog->isVisible());
        // The refused download must not create any download folder.
        QVERIFY(downloadFolders().isEmpty());

        d->check->click();
        QVERIFY(!f.busy());
        QCOMPARE(d->status->text(), UpdateFixture::lockedText);
        // The same refusal after a click on "Check now" shows the dialog. The other process's lock
        // file stays in place, and the metadata count stays at the single request made by offer().
        QVERIFY(d->dialog->isVisible());
        QVERIFY(QFile::exists(f.lockPath()));
        QCOMPARE(f.mirror->requestCount(UpdateFixture::metadataPath), 1);

        // Closing the helper's input ends it; once it has exited with code 0, the lock is free and
        // a check starts again.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(20000));
        QCOMPARE(holder.exitCode(), 0);
        d->check->click();
        QVERIFY(f.busy());
    }

    void lockOfADeadProcessIsTakenOver()
    {
        // The helper takes the lock and exits without releasing it, so the lock file stays on disk
        // with a dead owner.
        const HelperResult r = runHelper({"die-holding-lock", f.lockPath()}, false);
        QCOMPARE(r.line("locked").isNull(), true);
        QVERIFY(r.out.startsWith("locked"));
        QVERIFY(QFile::exists(f.lockPath()));
        UpdateDialog *d = f.make();
        // A lock file whose owner has died does not block a check: the controller takes it over
        // and the check starts.
        d->check->click();
        QVERIFY(f.busy());
        QCOMPARE(d->status->text(), QStringLiteral("Checking for updates..."));
    }

    // Lock files whose content names no owner are judged by their modification time. Files 120
    // seconds old or older are taken over, and so are those stamped 120 seconds or a day ahead.
    // Files 0 or 5 seconds old, or stamped 5 seconds ahead, may still be being written and are
    // left alone.
    void lockFileThatNamesNoOwner_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("takenOver");
        QTest::newRow("empty, left by a crash") << QByteArray() << 120 << true;
        QTest::newRow("garbage, left by a crash") << QByteArray("\x01\x02not a lock") << 120 << true;
        QTest::newRow("empty, being written just now") << QByteArray() << 0 << false;
        QTest::newRow("empty, written 5 s ago") << QByteArray() << 5 << false;
        // The clock was set back since: a time ahead of now says nothing about a writer at work.
        QTest::newRow("empty, stamped 5 s ahead") << QByteArray() << -5 << false;
        QTest::newRow("empty, stamped 120 s ahead") << QByteArray() << -120 << true;
        QTest::newRow("garbage, stamped a day ahead") << QByteArray("\x01\x02not a lock") << -86400 << true;
    }

    void lockFileThatNamesNoOwner()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, ageSeconds);
        QFETCH(bool, takenOver);
        QFile file(f.lockPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        QVERIFY(file.flush()); // a later flush would stamp the file anew
        // A negative age puts the time stamp in the future, which stands for a clock that was set
        // back after the file was written.
        const QDateTime written = QDateTime::currentDateTime().addSecs(-ageSeconds);
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        file.close();
        UpdateDialog *d = f.make();
        if (takenOver)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Taking over an update lock file"));
        d->check->click();
        QCOMPARE(f.busy(), takenOver);
        if (takenOver) {
            QCOMPARE(d->status->text(), QStringLiteral("Checking for updates..."));
            qint64 pid = 0;
            QString host, app;
            // After a takeover, the lock file names this process as its owner.
            QVERIFY(QLockFile(f.lockPath()).getLockInfo(&pid, &host, &app));
            QCOMPARE(pid, QCoreApplication::applicationPid());
        } else {
            QCOMPARE(d->status->text(),
                     QStringLiteral("Update failed: The other application is already checking or downloading an update."));
            // A lock that was not taken over keeps its original content, checked here by its
            // unchanged size.
            QCOMPARE(QFile(f.lockPath()).size(), qint64(content.size()));
        }
    }

    // Creating a lock file in a read-only folder fails, and the status names that cause. The
    // helper sets up this case in a private mount namespace.
    void lockInAFolderThatCannotBeWritten()
    {
        if (!canUnshareMounts())
            QSKIP("needs a private mount namespace (unshare -m) to make a folder read-only for root");
        QTemporaryDir mountPoint;
        const HelperResult r = runHelper({"lock-readonly", mountPoint.path()}, true);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.line("status"),
                 QStringLiteral("Update failed: Cannot create the update lock file beside the AppImage."));
    }

    void lockPathThatCannotBeALockFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("dangling symbolic link") << "dangling";
        QTest::newRow("symbolic link to a file") << "link";
    }

    // A folder, a dangling symbolic link or a link to a file at the lock path refuses the check
    // with the lock-file message. The controller leaves the path unchanged, and a check works
    // again once the path has been removed.
    void lockPathThatCannotBeALockFile()
    {
        QFETCH(QString, kind);
        if (kind == "folder")
            QVERIFY(QDir().mkdir(f.lockPath()));
        else if (kind == "dangling")
            QVERIFY(QFile::link(f.dir->filePath("nowhere"), f.lockPath()));
        else
            QVERIFY(QFile::link(f.appImage, f.lockPath()));
        UpdateDialog *d = f.make();
        d->check->click();
        QVERIFY(!f.busy());
        QCOMPARE(d->status->text(), QStringLiteral("Update failed: Cannot create the update lock file beside the AppImage."));
        QVERIFY(d->dialog->isVisible());
        QCOMPARE(::buttonStates(d), QStringLiteral("100"));
        // Left as it is; once it is gone, checks work again.
        QFileInfo there(f.lockPath());
        // The path must still be a link or a folder, so the refused check neither removed nor
        // replaced it.
        QVERIFY(there.isSymLink() || there.isDir());
        if (kind == "folder")
            QVERIFY(QDir().rmdir(f.lockPath()));
        else
            QVERIFY(QFile::remove(f.lockPath()));
        d->check->click();
        QVERIFY(f.busy());
        // Once the path has been cleared, the running check holds an ordinary lock file there.
        QVERIFY(QFileInfo(f.lockPath()).isFile());
    }

    // Expected button-state strings for each situation. A running check disables all three
    // buttons. A known newer build or a verified download each enable one more button, and a
    // failed install puts the build back on offer.
    void buttonStates_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("idle, nothing known") << "idle" << "100";
        QTest::newRow("operation running") << "busy" << "000";
        QTest::newRow("idle, same build known") << "same" << "100";
        QTest::newRow("idle, newer build known") << "newer" << "110";
        QTest::newRow("verified download ready") << "ready" << "101";
        QTest::newRow("failure after ready") << "failed" << "110";
        QTest::newRow("check started while ready") << "recheck" << "000";
        QTest::newRow("not a writable AppImage") << "unavailable" << "000";
    }

    void buttonStates()
    {
        QFETCH(QString, situation);
        QFETCH(QString, buttons);
        if (situation == "unavailable")
            qunsetenv("APPIMAGE");
        QTcpServer silent;
        if (situation == "busy") {
            // A mirror that accepts and never answers keeps the check running.
            QVERIFY(silent.listen(QHostAddress::LocalHost));
            QSettings().setValue("AppImageUpdate/updateServer",
                                 QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort()));
        }
        // "same" serves the image as the running build itself. Every situation except "idle",
        // "busy" and "unavailable" serves it as a newer build.
        const QByteArray image = "#!/bin/sh\n# new build\n";
        if (situation == "same")
            f.serve(image, UpdateFixture::ownBuild);
        else if (situation != "idle" && situation != "busy" && situation != "unavailable")
            f.serve(image);
        UpdateDialog *d = f.make();
        if (situation == "busy") {
            d->check->click();
            QVERIFY(f.busy());
        } else if (situation == "same") {
            // Automatic download is turned off, so the check ends at the "latest version" result
            // without any download.
            d->automaticDownload->setChecked(false);
            d->check->click();
            QVERIFY(f.waitIdle());
            QCOMPARE(d->status->text(), QStringLiteral("You have the latest version."));
        } else if (situation == "newer") {
            QVERIFY(f.offer());
        } else if (situation == "ready" || situation == "failed" || situation == "recheck") {
            QVERIFY(f.downloadReady());
            if (situation == "failed") {
                // The candidate is gone: the install fails and the build is on offer again.
                QVERIFY(QFile::remove(candidatePath()));
                d->install->click();
                QCOMPARE(d->status->text(), QStringLiteral("Update failed: The installed or downloaded AppImage "
                                                           "has changed. Check for updates again."));
            }
            if (situation == "recheck") {
                // A check forgets the verified download and the known build, even when it fails.
                f.mirror->setRoute(UpdateFixture::metadataPath, VyrTest::Route::reply(404));
                d->check->click();
                QCOMPARE(::buttonStates(d), buttons);
                QVERIFY(f.waitIdle());
                QCOMPARE(d->status->text(), QStringLiteral("Update failed: Update server is unavailable"));
                QCOMPARE(::buttonStates(d), QStringLiteral("100"));
                return;
            }
        }
        QCOMPARE(::buttonStates(d), buttons);
        // "Later" stays enabled in every situation, including while a check runs.
        QVERIFY(d->later->isEnabled());
    }

    // Installing a translator retranslates every text of the dialog. It also resets the status to
    // the idle text but keeps the box states. Texts that the controller sets later use the
    // "UpdateController" context.
    void languageChangeRetranslates()
    {
        UpdateDialog *d = f.make();
        // The box is unticked first, so that the test can show retranslation does not reset it to
        // ticked.
        d->automaticCheck->setChecked(false);
        d->check->click();
        QVERIFY(f.waitIdle());
        QCOMPARE(d->status->text(), QStringLiteral("Update failed: Update server is unavailable"));
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The language change reaches the dialog through a posted event, so the test polls until
        // the title has changed.
        QTRY_COMPARE(d->dialog->windowTitle(), QStringLiteral("[VyrUpdateDialog] Application updates"));
        QCOMPARE(d->status->text(), QStringLiteral("[VyrUpdateDialog] Check for a new application version."));
        QCOMPARE(d->automaticCheck->text(), QStringLiteral("[VyrUpdateDialog] Check for updates automatically"));
        QCOMPARE(d->automaticDownload->text(), QStringLiteral("[VyrUpdateDialog] Download updates automatically"));
        QCOMPARE(d->hint->text(), QStringLiteral("[VyrUpdateDialog] Before restarting, close the other application "
                                                 "and finish all device operations. Settings and logs will be "
                                                 "preserved."));
        QCOMPARE(d->check->text(), QStringLiteral("[VyrUpdateDialog] Check now"));
        QCOMPARE(d->download->text(), QStringLiteral("[VyrUpdateDialog] Download update"));
        QCOMPARE(d->install->text(), QStringLiteral("[VyrUpdateDialog] Update and restart"));
        QCOMPARE(d->later->text(), QStringLiteral("[VyrUpdateDialog] Later"));
        QVERIFY(!d->automaticCheck->isChecked());
        QVERIFY(d->automaticDownload->isChecked());
        // The controller's own texts use its class as context.
        d->check->click();
        QVERIFY(f.waitIdle());
        // The failure text is produced by the controller and therefore carries the controller's
        // own context, not the dialog's.
        QCOMPARE(d->status->text(), QStringLiteral("[UpdateController] Update failed: Update server is unavailable"));
        QCoreApplication::removeTranslator(&translator);
        // Removing the translator posts another language change, after which the texts return to
        // their source form.
        QTRY_COMPARE(d->check->text(), QStringLiteral("Check now"));
    }

    void laterOnlyHides()
    {
        f.serve("x");
        UpdateDialog *d = f.make();
        QVERIFY(f.offer());
        // Removing "notifiedBuild" after offer() lets the test show that "Later" does not write it
        // back.
        QSettings().remove("AppImageUpdate/notifiedBuild");
        f.action->trigger();
        QVERIFY(d->dialog->isVisible());
        d->later->click();
        // "Later" only hides the dialog: the offer, the buttons and the settings stay as they
        // were.
        QVERIFY(!d->dialog->isVisible());
        QCOMPARE(d->status->text(), UpdateFixture::availableText);
        QCOMPARE(::buttonStates(d), QStringLiteral("110"));
        QVERIFY(!QSettings().contains("AppImageUpdate/notifiedBuild"));
    }
};

QTEST_MAIN(TestUpdateController)
#include "tst_updatecontroller.moc"
