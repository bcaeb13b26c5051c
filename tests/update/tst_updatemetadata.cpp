#include "updatemetadata.h"
#include "updatetestkit.h"
#include "updatecontroller_p.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <functional>
#include <stdexcept>

using namespace UpdateTestKit;

namespace {
const QString app = QStringLiteral("VyrTune");
const QString ownVersion = QStringLiteral("26.2");
constexpr qint64 ownBuild = 1792533438;
constexpr qint64 now = 1800000000;
const QByteArray image = QByteArray("new build of the program\n").repeated(40);
} // namespace

class TestUpdateMetadata : public QObject
{
    Q_OBJECT

    KeyPair key;
    KeyPair otherKey;

    QJsonObject valid() const { return metadataFields(app, ownBuild + 1, image, now + 3600); }
    QByteArray signedWith(const std::function<void(QJsonObject &)> &change) const
    {
        QJsonObject o = valid();
        change(o);
        return metadataFile(o, key.privatePem);
    }
    QByteArray withSignature(const QByteArray &signature, const QByteArray &payload) const
    {
        return signature.toBase64() + '\n' + payload;
    }

private Q_SLOTS:
    void initTestCase()
    {
        key = generateKeyPair(3072);
        otherKey = generateKeyPair(3072);
    }

    void acceptedRecordCarriesTheFields()
    {
        const QByteArray file = metadataFile(valid(), key.privatePem);
        const UpdateMetadata m = parseUpdateMetadata(file, key.publicPem, app, ownVersion, ownBuild, now);
        const QString sha = sha256Hex(image);
        QCOMPARE(m.version, QStringLiteral("26.3"));
        QCOMPARE(m.sha256, sha);
        QCOMPARE(m.image, "files/" + sha + ".AppImage");
        QCOMPARE(m.zsync, "files/" + sha + ".AppImage.zsync");
        QCOMPARE(m.build, ownBuild + 1);
        QCOMPARE(m.expires, now + 3600);
        QCOMPARE(m.size, qint64(image.size()));
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");

        const QByteArray payload = QJsonDocument(valid()).toJson(QJsonDocument::Compact);
        const QByteArray good = metadataFile(payload, key.privatePem);
        const QByteArray goodSig = sign(payload, key.privatePem);
        QTest::newRow("valid") << good << true;
        QTest::newRow("pretty printed payload with line feeds")
            << metadataFile(QJsonDocument(valid()).toJson(QJsonDocument::Indented), key.privatePem) << true;
        QTest::newRow("unknown members ignored") << signedWith([](QJsonObject &o) { o["note"] = "x"; }) << true;

        // Size limits: pad the payload with JSON whitespace and sign it.
        const qsizetype head = goodSig.toBase64().size() + 1;
        const QByteArray exact = payload + QByteArray(32768 - head - payload.size(), ' ');
        QTest::newRow("32768 bytes") << metadataFile(exact, key.privatePem) << true;
        QTest::newRow("32769 bytes") << metadataFile(exact + ' ', key.privatePem) << false;
        QTest::newRow("empty") << QByteArray() << false;

        // Signature line rules.
        QTest::newRow("no line feed") << QByteArray(goodSig.toBase64() + payload) << false;
        QTest::newRow("first byte line feed") << QByteArray('\n' + payload) << false;
        QTest::newRow("carriage return") << QByteArray(goodSig.toBase64() + "\r\n" + payload) << false;
        QTest::newRow("trailing blank") << QByteArray(goodSig.toBase64() + " \n" + payload) << false;
        QTest::newRow("leading blank") << QByteArray(" " + goodSig.toBase64() + "\n" + payload) << false;
        QTest::newRow("url-safe alphabet")
            << QByteArray(goodSig.toBase64(QByteArray::Base64UrlEncoding) + "\n" + payload)
            << (goodSig.toBase64(QByteArray::Base64UrlEncoding) == goodSig.toBase64());
        QTest::newRow("signature one byte short") << withSignature(goodSig.left(383), payload) << false;
        QTest::newRow("signature one byte long") << withSignature(goodSig + 'x', payload) << false;
        QTest::newRow("pkcs1 v1.5") << withSignature(sign(payload, key.privatePem, Padding::Pkcs1), payload) << false;
        QTest::newRow("pss salt 20") << withSignature(sign(payload, key.privatePem, Padding::Pss, 20), payload) << false;
        QTest::newRow("pss salt 33") << withSignature(sign(payload, key.privatePem, Padding::Pss, 33), payload) << false;
        QTest::newRow("pss maximum salt")
            << withSignature(sign(payload, key.privatePem, Padding::Pss, RSA_PSS_SALTLEN_MAX_SIGN), payload) << false;
        QTest::newRow("other key") << metadataFile(payload, otherKey.privatePem) << false;
        QByteArray flipped = good;
        flipped[flipped.size() - 2] = flipped.at(flipped.size() - 2) == '}' ? ']' : '}';
        QTest::newRow("payload changed by one byte") << flipped << false;
        QTest::newRow("payload with appended line feed") << QByteArray(good + '\n') << false;

        // JSON shape and fixed fields.
        QTest::newRow("not json") << metadataFile("schema=1", key.privatePem) << false;
        QTest::newRow("array on top") << metadataFile("[" + payload + "]", key.privatePem) << false;
        QTest::newRow("schema as string") << signedWith([](QJsonObject &o) { o["schema"] = "1"; }) << false;
        QTest::newRow("schema 2") << signedWith([](QJsonObject &o) { o["schema"] = 2; }) << false;
        QTest::newRow("schema missing") << signedWith([](QJsonObject &o) { o.remove("schema"); }) << false;
        QTest::newRow("app other case") << signedWith([](QJsonObject &o) { o["app"] = "vyrtune"; }) << false;
        QTest::newRow("app of the viewer") << signedWith([](QJsonObject &o) { o["app"] = "VyrScope"; }) << false;
        QTest::newRow("arch") << signedWith([](QJsonObject &o) { o["arch"] = "aarch64"; }) << false;

        // Numbers are decimal text.
        QTest::newRow("build as number")
            << signedWith([](QJsonObject &o) { o["build"] = double(ownBuild + 1); }) << false;
        QTest::newRow("build equal to own")
            << signedWith([](QJsonObject &o) { o["build"] = QString::number(ownBuild); }) << true;
        QTest::newRow("build lower than own")
            << signedWith([](QJsonObject &o) { o["build"] = QString::number(ownBuild - 1); }) << false;
        QTest::newRow("build with blank")
            << signedWith([](QJsonObject &o) { o["build"] = " " + QString::number(ownBuild + 1); }) << false;
        QTest::newRow("build with plus")
            << signedWith([](QJsonObject &o) { o["build"] = "+" + QString::number(ownBuild + 1); }) << false;
        QTest::newRow("build overflowing 64 bits")
            << signedWith([](QJsonObject &o) { o["build"] = "99999999999999999999"; }) << false;
        QTest::newRow("expires now") << signedWith([](QJsonObject &o) { o["expires"] = QString::number(now); }) << false;
        QTest::newRow("expires next second")
            << signedWith([](QJsonObject &o) { o["expires"] = QString::number(now + 1); }) << true;
        QTest::newRow("expires as number") << signedWith([](QJsonObject &o) { o["expires"] = double(now + 60); }) << false;
        QTest::newRow("size 2^31") << signedWith([](QJsonObject &o) { o["size"] = "2147483648"; }) << true;
        QTest::newRow("size 2^31+1") << signedWith([](QJsonObject &o) { o["size"] = "2147483649"; }) << false;
        QTest::newRow("size 0") << signedWith([](QJsonObject &o) { o["size"] = "0"; }) << false;
        QTest::newRow("size -1") << signedWith([](QJsonObject &o) { o["size"] = "-1"; }) << false;
        QTest::newRow("size as number") << signedWith([](QJsonObject &o) { o["size"] = 1000; }) << false;

        // Version rules.
        QTest::newRow("version one component") << signedWith([](QJsonObject &o) { o["version"] = "26"; }) << false;
        QTest::newRow("version five components")
            << signedWith([](QJsonObject &o) { o["version"] = "26.2.0.0.1"; }) << false;
        QTest::newRow("version four components")
            << signedWith([](QJsonObject &o) { o["version"] = "26.2.0.1"; }) << true;
        QTest::newRow("version 26.10 newer") << signedWith([](QJsonObject &o) { o["version"] = "26.10"; }) << true;
        QTest::newRow("version equal") << signedWith([](QJsonObject &o) { o["version"] = "26.2"; }) << true;
        QTest::newRow("version 26.1 with higher build")
            << signedWith([](QJsonObject &o) { o["version"] = "26.1"; }) << false;
        QTest::newRow("version trailing line feed")
            << signedWith([](QJsonObject &o) { o["version"] = "26.3\n"; }) << false;
        QTest::newRow("version prefix") << signedWith([](QJsonObject &o) { o["version"] = "v26.3"; }) << false;
        QTest::newRow("version huge component")
            << signedWith([](QJsonObject &o) { o["version"] = "26.99999999999999999999"; }) << true;
        QTest::newRow("version as number") << signedWith([](QJsonObject &o) { o["version"] = 26.3; }) << false;

        // Hash and path binding.
        QTest::newRow("sha256 uppercase") << signedWith([](QJsonObject &o) {
            const QString up = o["sha256"].toString().toUpper();
            o["sha256"] = up;
            o["image"] = "files/" + up + ".AppImage";
            o["zsync"] = "files/" + up + ".AppImage.zsync";
        }) << false;
        QTest::newRow("sha256 trailing line feed") << signedWith([](QJsonObject &o) {
            o["sha256"] = o["sha256"].toString() + "\n";
        }) << false;
        QTest::newRow("sha256 63 digits") << signedWith([](QJsonObject &o) {
            const QString s = o["sha256"].toString().left(63);
            o["sha256"] = s;
            o["image"] = "files/" + s + ".AppImage";
            o["zsync"] = "files/" + s + ".AppImage.zsync";
        }) << false;
        QTest::newRow("image one character off") << signedWith([](QJsonObject &o) {
            QString s = o["image"].toString();
            s[6] = s[6] == u'0' ? u'1' : u'0';
            o["image"] = s;
        }) << false;
        QTest::newRow("image elsewhere") << signedWith([](QJsonObject &o) {
            o["image"] = "../" + o["image"].toString();
        }) << false;
        QTest::newRow("zsync one character off") << signedWith([](QJsonObject &o) {
            o["zsync"] = o["zsync"].toString().replace(".zsync", ".zsynC");
        }) << false;
        QTest::newRow("zsync trailing line feed") << signedWith([](QJsonObject &o) {
            o["zsync"] = o["zsync"].toString() + "\n";
        }) << false;
    }

    void parse()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        try {
            parseUpdateMetadata(file, key.publicPem, app, ownVersion, ownBuild, now);
            QVERIFY2(accepted, "accepted a file that must be rejected");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QByteArray(e.what()), QByteArray("Invalid or untrusted update metadata"));
            QVERIFY2(!accepted, "rejected a valid file");
        }
    }

    void unusableKeysReject_data()
    {
        QTest::addColumn<QByteArray>("pem");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n");
        QTest::newRow("private key") << key.privatePem;
    }

    void unusableKeysReject()
    {
        QFETCH(QByteArray, pem);
        const QByteArray file = metadataFile(valid(), key.privatePem);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 parseUpdateMetadata(file, pem, app, ownVersion, ownBuild, now));
    }

    void verifyFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("expected");
        QByteArray changed = image;
        changed[100] = changed.at(100) ^ 1;
        QTest::newRow("match") << image << false << true;
        QTest::newRow("missing file") << image << true << false;
        QTest::newRow("one byte longer") << QByteArray(image + 'x') << false << false;
        QTest::newRow("one byte short") << image.chopped(1) << false << false;
        QTest::newRow("one byte changed") << changed << false << false;
    }

    void verifyFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, missing);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("candidate.AppImage");
        if (!missing)
            QVERIFY(writeFile(path, content));
        UpdateMetadata m;
        m.size = image.size();
        m.sha256 = sha256Hex(image);
        QCOMPARE(verifyAppImageFile(path, m), expected);
    }

    void verifyFileWantsLowercaseDigest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("candidate.AppImage");
        QVERIFY(writeFile(path, image));
        UpdateMetadata m;
        m.size = image.size();
        m.sha256 = sha256Hex(image).toUpper();
        QVERIFY(!verifyAppImageFile(path, m));
    }

    void builtInKeyIsA3072BitRsaKey()
    {
        const QByteArray pem(defaultUpdatePublicKey);
        QCOMPARE(pem.size(), 625);
        const QList<QByteArray> lines = pem.split('\n');
        QCOMPARE(lines.size(), 12); // eleven lines, each ending in a line feed
        QCOMPARE(lines.first(), QByteArray("-----BEGIN PUBLIC KEY-----"));
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(lines.at(i).size(), 64);
        QCOMPARE(lines.at(9).size(), 52);
        QCOMPARE(lines.at(10), QByteArray("-----END PUBLIC KEY-----"));
        BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
        EVP_PKEY *k = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        QVERIFY(k);
        const int bits = EVP_PKEY_get_bits(k);
        const bool rsa = EVP_PKEY_is_a(k, "RSA");
        EVP_PKEY_free(k);
        QCOMPARE(bits, 3072);
        QVERIFY(rsa);
    }

    void releaseScriptSignsAcceptedMetadata()
    {
        QTemporaryDir dir;
        const QString keyPath = dir.filePath("key.pem");
        const QString payloadPath = dir.filePath("payload.json");
        const QString out = dir.filePath("latest.vyrupdate");
        QVERIFY(writeFile(keyPath, key.privatePem));
        const QByteArray payload = QJsonDocument(valid()).toJson(QJsonDocument::Indented);
        QVERIFY(writeFile(payloadPath, payload));
        QProcess script;
        script.start("bash", {QStringLiteral(VYR_SOURCE_ROOT "/tools/sign-update-metadata.sh"), keyPath,
                              payloadPath, out});
        QVERIFY(script.waitForFinished(30000));
        QVERIFY2(script.exitCode() == 0, script.readAllStandardError().constData());
        const QByteArray file = readFile(out);
        QVERIFY(file.endsWith(payload));
        QCOMPARE(file.indexOf('\n'), 512);
        const UpdateMetadata m = parseUpdateMetadata(file, key.publicPem, app, ownVersion, ownBuild, now);
        QCOMPARE(m.build, ownBuild + 1);
    }

    void cleanedEnvironmentDropsAppImageAndQtVariables()
    {
        qputenv("APPIMAGE", "/x/a.AppImage");
        qputenv("APPDIR", "/tmp/.mount");
        qputenv("ARGV0", "a");
        qputenv("LD_LIBRARY_PATH", "/tmp/lib");
        qputenv("LD_PRELOAD", "/tmp/p.so");
        qputenv("QT_PLUGIN_PATH", "/tmp/plugins");
        qputenv("Qt_KEEP", "1");
        qputenv("MY_QT_KEEP", "1");
        const QProcessEnvironment env = cleanedEnvironment();
        for (const char *gone : {"APPIMAGE", "APPDIR", "ARGV0", "LD_LIBRARY_PATH", "LD_PRELOAD", "QT_PLUGIN_PATH",
                                 "QT_QPA_PLATFORM"})
            QVERIFY2(!env.contains(QLatin1String(gone)), gone);
        QVERIFY(env.contains("Qt_KEEP"));
        QVERIFY(env.contains("MY_QT_KEEP"));
        QCOMPARE(env.value("HOME"), qEnvironmentVariable("HOME"));
    }
};

QTEST_GUILESS_MAIN(TestUpdateMetadata)
#include "tst_updatemetadata.moc"
