/*
 * Tests the update metadata checks end to end: parseUpdateMetadata on signed files built by the
 * test kit, verifyAppImageFile on files written to temporary folders, the compiled-in public key,
 * the release signing script run through bash, and cleanedEnvironment. Two 3072-bit RSA key pairs
 * are made once in initTestCase and reused by the cases. Each data-driven case reads rows from its
 * matching _data table, and each row says whether the input must be accepted. Parser cases use a
 * fixed clock and own build. Script cases use the real current time for expiry. After
 * OpenSSL-backed calls, several cases require the thread's OpenSSL error queue to be empty.
 */
#include "updatetestkit.h"
#include "update/updatecontroller.h"
#include "update/updatemetadata.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <functional>
#include <stdexcept>

using namespace UpdateTestKit;

namespace {
// Every accepted record must carry exactly this app name; the match is case-sensitive, so
// "vyrtune" is refused.
const QString app = QStringLiteral("VyrTune");
// Version of the running program; a record whose version compares lower than this is refused even
// when its build is higher.
const QString ownVersion = QStringLiteral("26.2");
// Build of the running program; a record's build must be at least this value.
constexpr qint64 ownBuild = 1792533438;
// Fixed clock for parser cases, so expiry results do not depend on when the tests run; a record
// must expire strictly after it.
constexpr qint64 now = 1800000000;
// 25 bytes repeated 40 times gives a 1000-byte image whose digest and size the records describe.
const QByteArray image = QByteArray("new build of the program\n").repeated(40);
} // namespace

// Each private slot is a test case run by QTest in order of declaration; the data slots supply
// rows for the slot of the same name without the suffix.
class TestUpdateMetadata : public QObject
{
    Q_OBJECT

    KeyPair key;
    // A second key that the parser is never given, for signatures that are well formed but made by
    // the wrong key.
    KeyPair otherKey;

    // Fields the parser accepts: build one above ownBuild and expiry an hour after now; the test
    // kit fills in version 26.3 and the digest-bound paths, as the accepted record shows.
    QJsonObject valid() const { return metadataFields(app, ownBuild + 1, image, now + 3600); }
    // Starts from the valid fields, applies the row's change, then signs the result with the
    // trusted key, so a refusal can only come from the changed field.
    QByteArray signedWith(const std::function<void(QJsonObject &)> &change) const
    {
        // A fresh copy per call, so one row's change never leaks into another.
        QJsonObject o = valid();
        change(o);
        return metadataFile(o, key.privatePem);
    }
    // Builds a file with arbitrary signature bytes, so padding and length cases can be checked
    // against an unchanged payload.
    QByteArray withSignature(const QByteArray &signature, const QByteArray &payload) const
    {
        // The file layout is the base64 signature, one line feed, then the payload bytes exactly
        // as signed.
        return signature.toBase64() + '\n' + payload;
    }

private Q_SLOTS:
    // Key generation at 3072 bits is slow, so it runs once for the whole class rather than per
    // row.
    void initTestCase()
    {
        // The public half of this key is passed to the parser in every case that should accept a
        // file.
        key = generateKeyPair(3072);
        otherKey = generateKeyPair(3072);
    }

    // Checks that an accepted record exposes each field with its parsed type: build, expiry and
    // size come back as integers, although the payload carries them as decimal text.
    void acceptedRecordCarriesTheFields()
    {
        const QByteArray file = metadataFile(valid(), key.privatePem);
        const UpdateMetadata m = parseUpdateMetadata(file, key.publicPem, app, ownVersion, ownBuild, now);
        const QString sha = sha256Hex(image);
        QCOMPARE(m.version, QStringLiteral("26.3"));
        QCOMPARE(m.sha256, sha);
        // The image path is bound to the digest, in the form files/<sha256>.AppImage; the zsync
        // path adds .zsync.
        QCOMPARE(m.image, "files/" + sha + ".AppImage");
        QCOMPARE(m.zsync, "files/" + sha + ".AppImage.zsync");
        QCOMPARE(m.build, ownBuild + 1);
        QCOMPARE(m.expires, now + 3600);
        QCOMPARE(m.size, qint64(image.size()));
    }

    // Each row is a complete file plus whether parseUpdateMetadata must accept it; rows are
    // grouped by the rule they probe.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("accepted");

        // The compact payload is signed once, and its signature is reused by the rows that alter
        // only the framing.
        const QByteArray payload = QJsonDocument(valid()).toJson(QJsonDocument::Compact);
        const QByteArray good = metadataFile(payload, key.privatePem);
        const QByteArray goodSig = sign(payload, key.privatePem);
        QTest::newRow("valid") << good << true;
        QTest::newRow("pretty printed payload with line feeds")
            << metadataFile(QJsonDocument(valid()).toJson(QJsonDocument::Indented), key.privatePem) << true;
        // Members the parser does not know are ignored rather than refused.
        QTest::newRow("unknown members ignored") << signedWith([](QJsonObject &o) { o["note"] = "x"; }) << true;

        // Size limits: pad the payload with JSON whitespace and sign it.
        const qsizetype head = goodSig.toBase64().size() + 1;
        // A 3072-bit signature is 384 bytes, which is 512 base64 characters, so head is 513;
        // padding the payload to 32768 - 513 bytes makes the whole file exactly 32768 bytes, the
        // largest size accepted.
        const QByteArray exact = payload + QByteArray(32768 - head - payload.size(), ' ');
        QTest::newRow("32768 bytes") << metadataFile(exact, key.privatePem) << true;
        // One more byte than the limit is refused, even though the signature still covers the
        // padded payload.
        QTest::newRow("32769 bytes") << metadataFile(exact + ' ', key.privatePem) << false;
        QTest::newRow("empty") << QByteArray() << false;

        // Signature line rules.
        QTest::newRow("no line feed") << QByteArray(goodSig.toBase64() + payload) << false;
        // An empty signature line is refused before any verification.
        QTest::newRow("first byte line feed") << QByteArray('\n' + payload) << false;
        // Only a bare line feed ends the signature line; the carriage return would be part of it.
        QTest::newRow("carriage return") << QByteArray(goodSig.toBase64() + "\r\n" + payload) << false;
        QTest::newRow("trailing blank") << QByteArray(goodSig.toBase64() + " \n" + payload) << false;
        QTest::newRow("leading blank") << QByteArray(" " + goodSig.toBase64() + "\n" + payload) << false;
        // The URL-safe form is expected to pass only when it happens to equal the standard base64
        // text, that is, when the signature's encoding contains no '+' or '/'.
        QTest::newRow("url-safe alphabet")
            << QByteArray(goodSig.toBase64(QByteArray::Base64UrlEncoding) + "\n" + payload)
            << (goodSig.toBase64(QByteArray::Base64UrlEncoding) == goodSig.toBase64());
        // 383 bytes, one short of the 384 a 3072-bit key produces.
        QTest::newRow("signature one byte short") << withSignature(goodSig.left(383), payload) << false;
        QTest::newRow("signature one byte long") << withSignature(goodSig + 'x', payload) << false;
        // Signatures made with other paddings, or PSS with these salt lengths, are refused even
        // though they were made with the trusted key over the same payload.
        QTest::newRow("pkcs1 v1.5") << withSignature(sign(payload, key.privatePem, Padding::Pkcs1), payload) << false;
        QTest::newRow("pss salt 20") << withSignature(sign(payload, key.privatePem, Padding::Pss, 20), payload) << false;
        QTest::newRow("pss salt 33") << withSignature(sign(payload, key.privatePem, Padding::Pss, 33), payload) << false;
        QTest::newRow("pss maximum salt")
            << withSignature(sign(payload, key.privatePem, Padding::Pss, RSA_PSS_SALTLEN_MAX_SIGN), payload) << false;
        // Well formed, but signed by a key whose public half the parser never sees.
        QTest::newRow("other key") << metadataFile(payload, otherKey.privatePem) << false;
        QByteArray flipped = good;
        // Changes one byte near the end of the payload, so the signature no longer matches what
        // follows it.
        flipped[flipped.size() - 2] = flipped.at(flipped.size() - 2) == '}' ? ']' : '}';
        QTest::newRow("payload changed by one byte") << flipped << false;
        // An extra trailing line feed is part of the signed bytes, so the signature no longer
        // matches.
        QTest::newRow("payload with appended line feed") << QByteArray(good + '\n') << false;

        // JSON shape and fixed fields.
        QTest::newRow("not json") << metadataFile("schema=1", key.privatePem) << false;
        // The top level must be an object, even when the array holds a valid record.
        QTest::newRow("array on top") << metadataFile("[" + payload + "]", key.privatePem) << false;
        // schema must be the JSON number 1; text, other numbers and absence are all refused.
        QTest::newRow("schema as string") << signedWith([](QJsonObject &o) { o["schema"] = "1"; }) << false;
        QTest::newRow("schema 2") << signedWith([](QJsonObject &o) { o["schema"] = 2; }) << false;
        QTest::newRow("schema missing") << signedWith([](QJsonObject &o) { o.remove("schema"); }) << false;
        QTest::newRow("app other case") << signedWith([](QJsonObject &o) { o["app"] = "vyrtune"; }) << false;
        QTest::newRow("app of the viewer") << signedWith([](QJsonObject &o) { o["app"] = "VyrScope"; }) << false;
        // Only one architecture is accepted; an aarch64 record is refused.
        QTest::newRow("arch") << signedWith([](QJsonObject &o) { o["arch"] = "aarch64"; }) << false;

        // Numbers are decimal text.
        QTest::newRow("build as number")
            << signedWith([](QJsonObject &o) { o["build"] = double(ownBuild + 1); }) << false;
        // A build equal to the running one passes, while a lower one is refused.
        QTest::newRow("build equal to own")
            << signedWith([](QJsonObject &o) { o["build"] = QString::number(ownBuild); }) << true;
        QTest::newRow("build lower than own")
            << signedWith([](QJsonObject &o) { o["build"] = QString::number(ownBuild - 1); }) << false;
        QTest::newRow("build with blank")
            << signedWith([](QJsonObject &o) { o["build"] = " " + QString::number(ownBuild + 1); }) << false;
        QTest::newRow("build with plus")
            << signedWith([](QJsonObject &o) { o["build"] = "+" + QString::number(ownBuild + 1); }) << false;
        // Twenty nines do not fit in a signed 64-bit integer, so the value is refused rather than
        // wrapped.
        QTest::newRow("build overflowing 64 bits")
            << signedWith([](QJsonObject &o) { o["build"] = "99999999999999999999"; }) << false;
        // Expiry is strict: expires == now is refused, and now + 1 passes.
        QTest::newRow("expires now") << signedWith([](QJsonObject &o) { o["expires"] = QString::number(now); }) << false;
        QTest::newRow("expires next second")
            << signedWith([](QJsonObject &o) { o["expires"] = QString::number(now + 1); }) << true;
        QTest::newRow("expires as number") << signedWith([](QJsonObject &o) { o["expires"] = double(now + 60); }) << false;
        // 2147483648 bytes is the largest accepted size; one more is refused, as are zero and
        // negative sizes.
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
        // Components compare as numbers: 10 > 2, so 26.10 is newer than 26.2, though it would sort
        // lower as text.
        QTest::newRow("version 26.10 newer") << signedWith([](QJsonObject &o) { o["version"] = "26.10"; }) << true;
        QTest::newRow("version equal") << signedWith([](QJsonObject &o) { o["version"] = "26.2"; }) << true;
        // A lower version is refused even with build ownBuild + 1, so version and build are
        // checked separately.
        QTest::newRow("version 26.1 with higher build")
            << signedWith([](QJsonObject &o) { o["version"] = "26.1"; }) << false;
        QTest::newRow("version trailing line feed")
            << signedWith([](QJsonObject &o) { o["version"] = "26.3\n"; }) << false;
        QTest::newRow("version prefix") << signedWith([](QJsonObject &o) { o["version"] = "v26.3"; }) << false;
        // A component too large for 64 bits is still accepted, because 26.99999... compares above
        // 26.2 and is not refused as an overflow.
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
        // The paths follow the shortened digest, so only the digit count can cause the refusal.
        QTest::newRow("sha256 63 digits") << signedWith([](QJsonObject &o) {
            const QString s = o["sha256"].toString().left(63);
            o["sha256"] = s;
            o["image"] = "files/" + s + ".AppImage";
            o["zsync"] = "files/" + s + ".AppImage.zsync";
        }) << false;
        QTest::newRow("image one character off") << signedWith([](QJsonObject &o) {
            QString s = o["image"].toString();
            // Index 6 is the first digest character after "files/", so the image path no longer
            // matches the digest.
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

    // Any refusal must arrive as std::runtime_error with one fixed message, so the caller learns
    // nothing about which rule failed.
    void parse()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, accepted);
        try {
            // The returned record is dropped; this case only checks acceptance.
            parseUpdateMetadata(file, key.publicPem, app, ownVersion, ownBuild, now);
            QVERIFY2(accepted, "accepted a file that must be rejected");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QByteArray(e.what()), QByteArray("Invalid or untrusted update metadata"));
            QVERIFY2(!accepted, "rejected a valid file");
        }
        // Nothing is left for the next TLS call on this thread to trip over.
        QCOMPARE(ERR_peek_error(), 0UL);
    }

    // Each row pairs the PEM handed to the parser with the private key that signed the file; every
    // row must be refused.
    void unusableKeysReject_data()
    {
        QTest::addColumn<QByteArray>("pem");
        QTest::addColumn<QByteArray>("signer");
        QTest::newRow("empty") << QByteArray() << key.privatePem;
        QTest::newRow("garbage") << QByteArray("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n")
                                 << key.privatePem;
        // A private key PEM in the public-key slot is refused, even though it holds the matching
        // key.
        QTest::newRow("private key") << key.privatePem << key.privatePem;
        // A 2048-bit key is refused even for a file it signed itself, so key size is checked apart
        // from signature validity.
        const KeyPair weak = generateKeyPair(2048);
        QTest::newRow("RSA 2048 signing for itself") << weak.publicPem << weak.privatePem;
    }

    // Both parseUpdateMetadata and isAcceptableUpdateKey must refuse these keys, and both must
    // leave the OpenSSL error queue empty.
    void unusableKeysReject()
    {
        QFETCH(QByteArray, pem);
        QFETCH(QByteArray, signer);
        const QByteArray file = metadataFile(valid(), signer);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 parseUpdateMetadata(file, pem, app, ownVersion, ownBuild, now));
        QCOMPARE(ERR_peek_error(), 0UL);
        QVERIFY(!isAcceptableUpdateKey(pem));
        QCOMPARE(ERR_peek_error(), 0UL);
    }

    // Rows give the bytes written as the candidate, whether to skip writing it, and the expected
    // verdict against the 1000-byte image's size and digest.
    void verifyFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("expected");
        QByteArray changed = image;
        // Flips the low bit of byte 100, so the size stays the same and only the digest check can
        // catch it.
        changed[100] = changed.at(100) ^ 1;
        QTest::newRow("match") << image << false << true;
        QTest::newRow("missing file") << image << true << false;
        QTest::newRow("one byte longer") << QByteArray(image + 'x') << false << false;
        QTest::newRow("one byte short") << image.chopped(1) << false << false;
        QTest::newRow("one byte changed") << changed << false << false;
    }

    // The record is filled only with size and sha256, the two fields this check compares.
    void verifyFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, missing);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("candidate.AppImage");
        // A missing file must give false rather than throw.
        if (!missing)
            QVERIFY(writeFile(path, content));
        UpdateMetadata m;
        m.size = image.size();
        m.sha256 = sha256Hex(image);
        QCOMPARE(verifyAppImageFile(path, m), expected);
    }

    // The digest comparison is exact text: an uppercase digest does not match, even for the right
    // file.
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

    // Checks the compiled-in key byte for byte in layout, then parses it with OpenSSL to confirm
    // it is a 3072-bit RSA public key.
    void builtInKeyIsA3072BitRsaKey()
    {
        const QByteArray pem(defaultUpdatePublicKey);
        // 27 header bytes, 8 lines of 65, one of 53 and 25 footer bytes: 27 + 520 + 53 + 25 = 625.
        QCOMPARE(pem.size(), 625);
        // Splitting on the final line feed leaves an empty twelfth element.
        const QList<QByteArray> lines = pem.split('\n');
        QCOMPARE(lines.size(), 12); // eleven lines, each ending in a line feed
        QCOMPARE(lines.first(), QByteArray("-----BEGIN PUBLIC KEY-----"));
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(lines.at(i).size(), 64);
        // 8 × 64 + 52 = 564 base64 characters of key data.
        QCOMPARE(lines.at(9).size(), 52);
        QCOMPARE(lines.at(10), QByteArray("-----END PUBLIC KEY-----"));
        BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
        EVP_PKEY *k = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
        // The BIO can be freed once the key is read; the key is freed before the comparisons, so a
        // failed QCOMPARE does not leak it.
        BIO_free(bio);
        QVERIFY(k);
        const int bits = EVP_PKEY_get_bits(k);
        const bool rsa = EVP_PKEY_is_a(k, "RSA");
        EVP_PKEY_free(k);
        QCOMPARE(bits, 3072);
        QVERIFY(rsa);
    }

private:
    // Result of one run of the signing script; the paths stay valid only while the folder is
    // alive.
    struct ScriptRun
    {
        // Shared, so the temporary folder and the files the script left in it outlive runScript
        // and are deleted with the last copy of the run.
        std::shared_ptr<QTemporaryDir> dir;
        QString payloadPath;
        QString out;
        // Remains -1 when an input file could not be written or the script did not finish in time.
        int exitCode = -1;  // -1: it did not run
        QByteArray err;
    };

    // The signing script on a payload in a folder of its own, checking with the test key.
    ScriptRun runScript(const QByteArray &payload, const QByteArray &privatePem) const
    {
        // The folder holds exactly three inputs, private key, public key and payload, so any
        // fourth file means the script wrote output.
        ScriptRun run;
        run.dir = std::make_shared<QTemporaryDir>();
        const QString keyPath = run.dir->filePath("key.pem");
        const QString publicPath = run.dir->filePath("public.pem");
        run.payloadPath = run.dir->filePath("payload.json");
        run.out = run.dir->filePath("latest.vyrupdate");
        // The script is always pointed at the trusted test public key, so signing with otherKey
        // must fail its verification.
        if (!writeFile(keyPath, privatePem) || !writeFile(publicPath, key.publicPem)
            || !writeFile(run.payloadPath, payload))
            return run;
        QProcess script;
        script.start("bash", {QStringLiteral(VYR_SOURCE_ROOT "/tools/sign-update-metadata.sh"), "--public-key",
                              publicPath, keyPath, run.payloadPath, run.out});
        // After 60 seconds the run is reported as not run, not as a refusal.
        if (!script.waitForFinished(60000))
            return run;
        run.exitCode = script.exitCode();
        run.err = script.readAllStandardError();
        return run;
    }

private Q_SLOTS:
    // Rows give an indented payload, whether to sign with the untrusted key, and whether the
    // script must sign it.
    void releaseScript_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("signedWithOtherKey");
        QTest::addColumn<bool>("accepted");
        // Real time, because the expiry bounds are applied against the current clock during the
        // script run.
        const qint64 t = QDateTime::currentSecsSinceEpoch();
        const auto payload = [t](const std::function<void(QJsonObject &)> &change) {
            QJsonObject o = metadataFields(app, ownBuild + 1, image, t + 86400);
            change(o);
            return QJsonDocument(o).toJson(QJsonDocument::Indented);
        };
        const auto same = [](QJsonObject &) {};
        QTest::newRow("valid") << payload(same) << false << true;
        // The viewer has its own lowest build: 1792533395 passes here and 1792533394 is refused
        // below, both under ownBuild.
        QTest::newRow("viewer, its own first build") << payload([](QJsonObject &o) {
            o["app"] = "VyrScope";
            o["build"] = "1792533395";
        }) << false << true;
        // Expiry may be at most about 90 days ahead: 89 days passes, 91 days is refused.
        QTest::newRow("expires in 89 days") << payload([t](QJsonObject &o) {
            o["expires"] = QString::number(t + 89 * 86400);
        }) << false << true;
        QTest::newRow("size 2^31") << payload([](QJsonObject &o) { o["size"] = "2147483648"; }) << false << true;

        QTest::newRow("signed with a key the programs do not carry") << payload(same) << true << false;
        QTest::newRow("not JSON") << QByteArray("{\"schema\":1,") << false << false;
        QTest::newRow("array on top") << QByteArray("[" + payload(same) + "]") << false << false;
        // Inserts a second build member ahead of the real one; the script refuses the duplicate.
        QTest::newRow("a key twice") << QByteArray(payload(same).replace("{", "{\"build\": \"1\",")) << false << false;
        QTest::newRow("schema as string") << payload([](QJsonObject &o) { o["schema"] = "1"; }) << false << false;
        QTest::newRow("schema 2") << payload([](QJsonObject &o) { o["schema"] = 2; }) << false << false;
        QTest::newRow("schema true") << payload([](QJsonObject &o) { o["schema"] = true; }) << false << false;
        QTest::newRow("app other case") << payload([](QJsonObject &o) { o["app"] = "vyrtune"; }) << false << false;
        QTest::newRow("app unknown") << payload([](QJsonObject &o) { o["app"] = "VyrTool"; }) << false << false;
        QTest::newRow("arch") << payload([](QJsonObject &o) { o["arch"] = "aarch64"; }) << false << false;
        QTest::newRow("version one component") << payload([](QJsonObject &o) { o["version"] = "26"; }) << false << false;
        QTest::newRow("version five components")
            << payload([](QJsonObject &o) { o["version"] = "26.2.0.0.1"; }) << false << false;
        QTest::newRow("version lower than the first") << payload([](QJsonObject &o) { o["version"] = "26.1"; }) << false << false;
        QTest::newRow("version trailing line feed")
            << payload([](QJsonObject &o) { o["version"] = "26.3\n"; }) << false << false;
        QTest::newRow("build 1") << payload([](QJsonObject &o) { o["build"] = "1"; }) << false << false;
        QTest::newRow("build below the first")
            << payload([](QJsonObject &o) { o["build"] = QString::number(ownBuild - 1); }) << false << false;
        QTest::newRow("viewer build below its first") << payload([](QJsonObject &o) {
            o["app"] = "VyrScope";
            o["build"] = "1792533394";
        }) << false << false;
        QTest::newRow("build as number") << payload([](QJsonObject &o) { o["build"] = double(ownBuild + 1); }) << false << false;
        QTest::newRow("build not decimal") << payload([](QJsonObject &o) { o["build"] = "0x6AD7C5BF"; }) << false << false;
        QTest::newRow("build missing") << payload([](QJsonObject &o) { o.remove("build"); }) << false << false;
        QTest::newRow("size 0") << payload([](QJsonObject &o) { o["size"] = "0"; }) << false << false;
        QTest::newRow("size 2^31+1") << payload([](QJsonObject &o) { o["size"] = "2147483649"; }) << false << false;
        QTest::newRow("sha256 x") << payload([](QJsonObject &o) {
            o["sha256"] = "x";
            o["image"] = "files/x.AppImage";
            o["zsync"] = "files/x.AppImage.zsync";
        }) << false << false;
        QTest::newRow("sha256 uppercase") << payload([](QJsonObject &o) {
            const QString up = o["sha256"].toString().toUpper();
            o["sha256"] = up;
            o["image"] = "files/" + up + ".AppImage";
            o["zsync"] = "files/" + up + ".AppImage.zsync";
        }) << false << false;
        QTest::newRow("image elsewhere") << payload([](QJsonObject &o) { o["image"] = "../" + o["image"].toString(); })
                                         << false << false;
        QTest::newRow("zsync of another image")
            << payload([](QJsonObject &o) { o["zsync"] = "files/other.AppImage.zsync"; }) << false << false;
        QTest::newRow("expired") << payload([t](QJsonObject &o) { o["expires"] = QString::number(t - 1); }) << false << false;
        QTest::newRow("expires in 91 days") << payload([t](QJsonObject &o) {
            o["expires"] = QString::number(t + 91 * 86400);
        }) << false << false;
        QTest::newRow("expires as number") << payload([t](QJsonObject &o) { o["expires"] = double(t + 3600); })
                                           << false << false;
    }

    // A refused payload must exit non-zero, explain itself on stderr and leave no output; an
    // accepted one must produce a file the program's own parser takes.
    void releaseScript()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, signedWithOtherKey);
        QFETCH(bool, accepted);
        const ScriptRun run = runScript(payload, signedWithOtherKey ? otherKey.privatePem : key.privatePem);
        const QByteArray &err = run.err;
        const QString &payloadPath = run.payloadPath;
        const QString &out = run.out;
        // A run that never started or timed out fails here, not as a refusal.
        QVERIFY(run.exitCode >= 0);
        if (!accepted) {
            QVERIFY2(run.exitCode != 0, "signed a payload the programs reject");
            QVERIFY2(!err.isEmpty(), "refused without a word");
            // The payload rules refuse before anything is signed; the key check only after.
            QVERIFY2(signedWithOtherKey ? err.contains("does not verify with")
                                        : err.startsWith(payloadPath.toUtf8() + ": ") && err.contains("; nothing signed"),
                     err.constData());
            QVERIFY(!QFile::exists(out));
            // Only key.pem, public.pem and payload.json remain, so no partial output was left
            // behind.
            QCOMPARE(QDir(run.dir->path()).entryList(QDir::Files).size(), 3); // nothing half written
            return;
        }
        QVERIFY2(run.exitCode == 0, err.constData());
        const QByteArray file = readFile(out);
        // The script signs the payload bytes as given, without reformatting them.
        QVERIFY(file.endsWith(payload));
        // A 3072-bit signature base64-encodes to 512 characters, so the first line feed sits at
        // offset 512.
        QCOMPARE(file.indexOf('\n'), 512);
        const QJsonObject o = QJsonDocument::fromJson(payload).object();
        const qint64 build = o["build"].toString().toLongLong();
        // The payload's own app and build are passed as the running program's, so the viewer row
        // and the build-equal comparison both pass the parser.
        const UpdateMetadata m = parseUpdateMetadata(file, key.publicPem, o["app"].toString(), ownVersion, build,
                                                     QDateTime::currentSecsSinceEpoch());
        QCOMPARE(m.build, build);
    }

    // Numbers anywhere in the payload that Qt's JSON parser refuses (and with them the whole
    // file) are refused by the script too; the ones it reads are signed.
    void releaseScriptNumbers_data()
    {
        // Rows give a JSON number to insert as an extra member and whether it must be refused.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("refused");
        // 330 digits: more than the 309 a double can hold, so the value overflows.
        const QByteArray digits330 = "1" + QByteArray(329, '7');
        QTest::newRow("1e400") << QByteArray("1e400") << true;
        QTest::newRow("-1e400") << QByteArray("-1e400") << true;
        QTest::newRow("1.8e308") << QByteArray("1.8e308") << true;
        QTest::newRow("1e-400, not zero but rounds to it") << QByteArray("1e-400") << true;
        QTest::newRow("330-digit integer") << digits330 << true;
        QTest::newRow("-330-digit integer") << "-" + digits330 << true;
        QTest::newRow("NaN") << QByteArray("NaN") << true;
        QTest::newRow("Infinity") << QByteArray("Infinity") << true;
        QTest::newRow("-Infinity") << QByteArray("-Infinity") << true;
        QTest::newRow("deep in an array") << QByteArray("[1, [2, 1e400]]") << true;
        QTest::newRow("deep in an object") << QByteArray("{\"a\": {\"b\": -1.8e308}}") << true;
        // These sit at the edges of the double range and still parse, so the script must sign
        // them.
        QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << false;
        QTest::newRow("smallest double") << QByteArray("4.9e-324") << false;
        QTest::newRow("zero with a large exponent") << QByteArray("0e-400") << false;
        QTest::newRow("20-digit integer") << QByteArray("12345678901234567890") << false;
        QTest::newRow("308-digit integer") << "1" + QByteArray(307, '0') << false;
    }

    void releaseScriptNumbers()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, refused);
        QJsonObject fields = metadataFields(app, ownBuild + 1, image, QDateTime::currentSecsSinceEpoch() + 86400);
        QByteArray payload = QJsonDocument(fields).toJson(QJsonDocument::Compact);
        // Replaces the opening brace, so the extra member comes first and the rest of the payload
        // is unchanged.
        payload.replace(0, 1, "{\"extra\": " + value + ", ");
        // The case is about the programs' parser: it refuses exactly the refused ones.
        QCOMPARE(QJsonDocument::fromJson(payload).isNull(), refused);

        const ScriptRun run = runScript(payload, key.privatePem);
        QVERIFY(run.exitCode >= 0);
        if (refused) {
            QVERIFY2(run.exitCode != 0, "signed a payload the programs reject");
            // Refused for the number's sake, naming it.
            QVERIFY2(run.err.startsWith(run.payloadPath.toUtf8() + ": the number ")
                         && run.err.contains("; nothing signed"),
                     run.err.constData());
            QVERIFY(!QFile::exists(run.out));
            return;
        }
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const UpdateMetadata m = parseUpdateMetadata(readFile(run.out), key.publicPem, app, ownVersion, ownBuild,
                                                     QDateTime::currentSecsSinceEpoch());
        QCOMPARE(m.build, ownBuild + 1);
    }

    // A payload nested deeper than the metadata ever is gets the script's refusal, not a
    // traceback, also at depths Qt's parser still reads (up to 1024).
    void releaseScriptNesting_data()
    {
        // Depth counts the top object as one level, so 63 arrays make 64 levels in all.
        QTest::addColumn<int>("levels"); // arrays inside the extra member, under the top object
        QTest::addColumn<bool>("refused");
        QTest::newRow("64 levels in all") << 63 << false;
        QTest::newRow("65 levels in all") << 64 << true;
        QTest::newRow("1000 levels") << 999 << true;
        QTest::newRow("1023 levels") << 1022 << true;
        // Well past Qt's limit, to show the script still answers with its own message and does not
        // crash.
        QTest::newRow("100000 levels") << 99999 << true;
    }

    void releaseScriptNesting()
    {
        QFETCH(int, levels);
        QFETCH(bool, refused);
        QJsonObject fields = metadataFields(app, ownBuild + 1, image, QDateTime::currentSecsSinceEpoch() + 86400);
        // Brackets inside a string nest nothing.
        fields["note"] = QString(2000, u'[') + QStringLiteral("\\\"{");
        QByteArray payload = QJsonDocument(fields).toJson(QJsonDocument::Compact);
        // levels opening brackets followed by as many closing ones, placed as the first member.
        payload.replace(0, 1, "{\"extra\": " + QByteArray(levels, '[') + QByteArray(levels, ']') + ", ");
        // Qt reads these depths, so only the script's limit can cause the refusal; from 1024 on,
        // Qt would refuse them too.
        if (levels < 1024)
            QVERIFY(!QJsonDocument::fromJson(payload).isNull());

        const ScriptRun run = runScript(payload, key.privatePem);
        QVERIFY(run.exitCode >= 0);
        if (refused) {
            QVERIFY2(run.exitCode != 0, "signed an over-deep payload");
            // The whole of stderr is compared, so the refusal must come from the depth check
            // alone.
            QCOMPARE(run.err, run.payloadPath.toUtf8() + ": the payload is nested more than 64 levels deep; nothing signed\n");
            QVERIFY(!QFile::exists(run.out));
            return;
        }
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const UpdateMetadata m = parseUpdateMetadata(readFile(run.out), key.publicPem, app, ownVersion, ownBuild,
                                                     QDateTime::currentSecsSinceEpoch());
        QCOMPARE(m.build, ownBuild + 1);
    }

    // Runs the script without --public-key, signed with the test key, and expects it to refuse by
    // naming the repository's public key file.
    void releaseScriptChecksAgainstTheBuiltInKey()
    {
        // Without --public-key the script checks with the key the programs carry; a test key is not it.
        QTemporaryDir dir;
        const QString keyPath = dir.filePath("key.pem");
        const QString payloadPath = dir.filePath("payload.json");
        const QString out = dir.filePath("latest.vyrupdate");
        QVERIFY(writeFile(keyPath, key.privatePem));
        QVERIFY(writeFile(payloadPath, QJsonDocument(metadataFields(app, ownBuild + 1, image,
                                                                    QDateTime::currentSecsSinceEpoch() + 86400))
                                           .toJson()));
        QProcess script;
        script.start("bash", {QStringLiteral(VYR_SOURCE_ROOT "/tools/sign-update-metadata.sh"), keyPath, payloadPath, out});
        QVERIFY(script.waitForFinished(60000));
        // The payload is otherwise valid, so a non-zero exit here comes from the signature check.
        QVERIFY(script.exitCode() != 0);
        // Refused for the signature, not for anything in the payload.
        const QByteArray err = script.readAllStandardError();
        QVERIFY2(err.contains("does not verify with") && err.contains("release-signing-key.pub"), err.constData());
        QVERIFY(!QFile::exists(out));
        // The key file the script checks against must be byte-identical to the key compiled into
        // the programs.
        QCOMPARE(readFile(QStringLiteral(VYR_SOURCE_ROOT "/update/release-signing-key.pub")),
                 QByteArray(defaultUpdatePublicKey));
    }

    // Checks cleanedEnvironment on the live process environment: the AppImage, loader and Qt
    // variables listed are dropped, while look-alike names survive.
    void cleanedEnvironmentDropsAppImageAndQtVariables()
    {
        qputenv("APPIMAGE", "/x/a.AppImage");
        qputenv("APPDIR", "/tmp/.mount");
        qputenv("ARGV0", "a");
        qputenv("LD_LIBRARY_PATH", "/tmp/lib");
        qputenv("LD_PRELOAD", "/tmp/p.so");
        qputenv("QT_PLUGIN_PATH", "/tmp/plugins");
        // Qt_KEEP differs only in case and MY_QT_KEEP has QT_ only past its start; both must stay.
        qputenv("Qt_KEEP", "1");
        qputenv("MY_QT_KEEP", "1");
        const QProcessEnvironment env = cleanedEnvironment();
        // QT_QPA_PLATFORM is not set here, but it must be absent either way.
        for (const char *gone : {"APPIMAGE", "APPDIR", "ARGV0", "LD_LIBRARY_PATH", "LD_PRELOAD", "QT_PLUGIN_PATH",
                                 "QT_QPA_PLATFORM"})
            QVERIFY2(!env.contains(QLatin1String(gone)), gone);
        QVERIFY(env.contains("Qt_KEEP"));
        QVERIFY(env.contains("MY_QT_KEEP"));
        // Variables not listed pass through with their values unchanged.
        QCOMPARE(env.value("HOME"), qEnvironmentVariable("HOME"));
    }

    // Rows give APPDIR, a variable and its value, and the value expected after cleaning, or "-"
    // when the variable must be gone.
    void cleanedEnvironmentDropsPathsUnderTheOldAppDir_data()
    {
        QTest::addColumn<QString>("appDir");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected"); // "-" for removed
        const QString m = QStringLiteral("/tmp/.mount_VyrTunAbc");
        // Every entry under the mount is removed and the rest keep their order:
        // /usr/local/bin:/usr/bin.
        QTest::newRow("PATH") << m << "PATH" << m + "/usr/bin:/usr/local/bin:/usr/bin:" + m + "/bin"
                              << "/usr/local/bin:/usr/bin";
        QTest::newRow("XDG_DATA_DIRS") << m << "XDG_DATA_DIRS" << m + "/usr/share/:/usr/share" << "/usr/share";
        // A variable left with no entries is removed, not kept as an empty string.
        QTest::newRow("XDG_CONFIG_DIRS only under APPDIR") << m << "XDG_CONFIG_DIRS" << m + "/etc/xdg" << "-";
        QTest::newRow("other search path") << m << "PYTHONPATH" << m + "/usr/lib/python3:/opt/py" << "/opt/py";
        QTest::newRow("single path") << m << "GSETTINGS_SCHEMA_DIR" << m + "/usr/share/glib-2.0/schemas" << "-";
        QTest::newRow("APPDIR itself") << m << "PATH" << m + ":/usr/bin" << "/usr/bin";
        // Entries are normalised before comparing, so a .. that leaves the mount does not save the
        // entry.
        QTest::newRow("escape through ..") << m << "PATH" << m + "/../../home/x/bin:/usr/bin" << "/usr/bin";
        QTest::newRow("doubled slashes") << m << "PATH" << "/tmp//.mount_VyrTunAbc/bin:/usr/bin" << "/usr/bin";
        QTest::newRow("APPDIR with a trailing slash") << m + "/" << "PATH" << m + "/usr/bin:/usr/bin" << "/usr/bin";
        // The match ends at a path boundary, so a sibling folder whose name only starts with the
        // mount path is kept.
        QTest::newRow("sibling with the same prefix kept")
            << m << "PATH" << m + "2/bin:/usr/bin" << m + "2/bin:/usr/bin";
        // With nothing removed the value is returned verbatim, empty entries included.
        QTest::newRow("nothing under APPDIR: unchanged") << m << "PATH" << "/usr/bin::/bin:" << "/usr/bin::/bin:";
        QTest::newRow("not a path list: unchanged") << m << "DISPLAY" << ":0" << ":0";
        // Without APPDIR, a relative APPDIR, or APPDIR "/", no entries are removed.
        QTest::newRow("no APPDIR") << QString() << "PATH" << m + "/usr/bin:/usr/bin" << m + "/usr/bin:/usr/bin";
        QTest::newRow("relative APPDIR") << "tmp" << "PATH" << "tmp/bin:/usr/bin" << "tmp/bin:/usr/bin";
        QTest::newRow("APPDIR /") << "/" << "PATH" << "/usr/bin" << "/usr/bin";
    }

    // Works on a built environment instead of the process one, so every row starts from exactly
    // APPDIR, one variable and HOME.
    void cleanedEnvironmentDropsPathsUnderTheOldAppDir()
    {
        QFETCH(QString, appDir);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QProcessEnvironment env;
        if (!appDir.isNull())
            env.insert("APPDIR", appDir);
        env.insert(name, value);
        env.insert("HOME", "/root");
        const QProcessEnvironment cleaned = cleanedEnvironment(env);
        // APPDIR itself is always removed, whatever the row.
        QVERIFY(!cleaned.contains("APPDIR"));
        QCOMPARE(cleaned.value("HOME"), QStringLiteral("/root"));
        if (expected == "-")
            QVERIFY2(!cleaned.contains(name), qPrintable(cleaned.value(name)));
        else
            QCOMPARE(cleaned.value(name), expected);
    }
};

// No GUI application is created; the class runs under a core application.
QTEST_GUILESS_MAIN(TestUpdateMetadata)
#include "tst_updatemetadata.moc"
