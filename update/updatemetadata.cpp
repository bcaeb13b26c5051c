/*
 * Checks signed update metadata and the AppImage it describes, then swaps that file in.
 * parseUpdateMetadata splits the data into a base64 signature line and a JSON payload, and
 * verifies the signature as RSA-PSS over SHA-256 with the given PEM key. It then hands the payload
 * to parseUpdatePayload, which checks every field against the program's name, version and build
 * and the current time. The resulting UpdateMetadata is the reference for the size and hash checks
 * in verifyAppImageFile and replaceAppImage. cleanedEnvironment prepares the variables for a
 * process started after the old AppImage is gone. Parse and replace failures throw
 * std::runtime_error, while the key and file checks return false.
 */
#include "updatemetadata.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>
#include <stdexcept>

namespace {

// Upper bound in bytes for the whole metadata file, signature line included.
constexpr qsizetype maxMetadataSize = 32768;
// Longest base64 signature line accepted, counted before its line feed.
constexpr qsizetype maxSignatureLine = 1023;
// Copy chunk of 1 MiB, so the whole image is never held in memory.
constexpr qint64 copyChunk = 1048576;

[[noreturn]] void reject()
{
    throw std::runtime_error("Invalid or untrusted update metadata");
}

struct BioFree { void operator()(BIO *b) const { BIO_free(b); } };
struct PkeyFree { void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); } };
struct MdCtxFree { void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); } };

// A rejected key or signature leaves entries on this thread's OpenSSL error queue;
// left there, they would be taken for the failure of the next unrelated TLS call.
struct ErrorQueueClearer
{
    // Runs on every return path of the function that owns it, early failures included.
    ~ErrorQueueClearer() { ERR_clear_error(); }
};

std::unique_ptr<EVP_PKEY, PkeyFree> readPublicKey(const QByteArray &pem)
{
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    return std::unique_ptr<EVP_PKEY, PkeyFree>(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

bool strongEnough(EVP_PKEY *key)
{
    const int bits = EVP_PKEY_get_bits(key);
    // The key must be RSA and its size must lie within minimumUpdateKeyBits and
    // maximumUpdateKeyBits; any other key type fails here.
    return EVP_PKEY_is_a(key, "RSA") && bits >= minimumUpdateKeyBits && bits <= maximumUpdateKeyBits;
}

bool verifySignature(const QByteArray &signature, const QByteArray &payload, const QByteArray &pem)
{
    const ErrorQueueClearer clearer;
    const std::unique_ptr<EVP_PKEY, PkeyFree> key = readPublicKey(pem);
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!key || !ctx || !strongEnough(key.get()))
        return false;
    // An RSA signature is exactly as long as the modulus; for example, a 3072-bit key needs 384
    // bytes. An empty signature from a failed base64 decode also stops here.
    if (signature.size() != EVP_PKEY_get_size(key.get()))
        return false;
    EVP_PKEY_CTX *pctx = nullptr;
    if (EVP_DigestVerifyInit(ctx.get(), &pctx, EVP_sha256(), nullptr, key.get()) != 1)
        return false;
    if (EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) <= 0)
        return false;
    // The salt length of 32 bytes matches the SHA-256 digest length.
    if (EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, 32) <= 0)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()),
                            reinterpret_cast<const unsigned char *>(payload.constData()),
                            size_t(payload.size())) == 1;
}

// Only plain decimal text counts; anything else reads as 0 and then fails its rule.
qint64 decimal(const QJsonValue &value)
{
    if (!value.isString())
        return 0;
    // The anchored pattern rejects spaces, a plus sign and trailing text; a value too large for
    // qint64 makes ok false and also yields 0.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+")));
    const QString text = value.toString();
    if (!digits.match(text).hasMatch())
        return 0;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok, 10);
    return ok ? n : 0;
}

// Compares dotted decimal versions of any length; a missing component is lower.
int compareVersions(const QString &a, const QString &b)
{
    const QStringList x = a.split(u'.');
    const QStringList y = b.split(u'.');
    for (qsizetype i = 0; i < qMax(x.size(), y.size()); ++i) {
        if (i >= x.size())
            return -1;
        if (i >= y.size())
            return 1;
        QString p = x[i], r = y[i];
        // Leading zeros are dropped so that "007" and "7" compare equal, but a lone "0" is kept.
        while (p.size() > 1 && p.startsWith(u'0'))
            p.remove(0, 1);
        while (r.size() > 1 && r.startsWith(u'0'))
            r.remove(0, 1);
        // For digit strings without leading zeros, the longer one is larger. So "26.10" beats
        // "26.2" because "10" has two digits against one, and "26.2" is below "26.2.1" because it
        // runs out first.
        if (p.size() != r.size())
            return p.size() < r.size() ? -1 : 1;
        if (const int c = p.compare(r))
            return c < 0 ? -1 : 1;
    }
    return 0;
}

} // namespace

bool isAcceptableUpdateKey(const QByteArray &publicKeyPem)
{
    const ErrorQueueClearer clearer;
    const std::unique_ptr<EVP_PKEY, PkeyFree> key = readPublicKey(publicKeyPem);
    return key && strongEnough(key.get());
}

UpdateMetadata parseUpdateMetadata(const QByteArray &data, const QByteArray &publicKeyPem,
                                   const QString &applicationName, const QString &ownVersion,
                                   qint64 ownBuild, qint64 now)
{
    if (data.isEmpty() || data.size() > maxMetadataSize)
        reject();
    const qsizetype lf = data.indexOf('\n');
    // A result of -1 (no line feed) or 0 (empty signature line) is rejected, as is a signature
    // line that is too long.
    if (lf < 1 || lf > maxSignatureLine)
        reject();
    const auto decoded = QByteArray::fromBase64Encoding(data.left(lf), QByteArray::Base64Encoding
                                                        | QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray signature = decoded ? decoded.decoded : QByteArray();
    const QByteArray payload = data.mid(lf + 1);
    if (!verifySignature(signature, payload, publicKeyPem))
        reject();
    return parseUpdatePayload(payload, applicationName, ownVersion, ownBuild, now);
}

UpdateMetadata parseUpdatePayload(const QByteArray &payload, const QString &applicationName,
                                  const QString &ownVersion, qint64 ownBuild, qint64 now)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        reject();
    const QJsonObject o = doc.object();
    // toInteger only accepts a JSON number, so a schema given as the string "1" reads as 0 and is
    // rejected.
    if (o.value(QLatin1String("schema")).toInteger(0) != 1)
        reject();
    if (o.value(QLatin1String("app")).toString() != applicationName)
        reject();
    if (o.value(QLatin1String("arch")).toString() != QLatin1String("x86_64"))
        reject();

    UpdateMetadata m;
    m.version = o.value(QLatin1String("version")).toString();
    m.build = decimal(o.value(QLatin1String("build")));
    m.expires = decimal(o.value(QLatin1String("expires")));
    m.size = decimal(o.value(QLatin1String("size")));
    m.image = o.value(QLatin1String("image")).toString();
    m.zsync = o.value(QLatin1String("zsync")).toString();
    m.sha256 = o.value(QLatin1String("sha256")).toString();

    // \A...\z: a plain "$" would let a trailing line feed through.
    static const QRegularExpression versionRule(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+){1,3}")));
    static const QRegularExpression shaRule(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{64}")));
    if (!versionRule.match(m.version).hasMatch() || !shaRule.match(m.sha256).hasMatch())
        reject();
    // The unsigned wrap bounds size to 1..2147483648: a size of 0 or any negative value becomes
    // huge after subtracting 1. For example, 0 turns into 2^64-1.
    if (m.build < 1 || m.expires <= now || quint64(m.size) - 1 > 2147483647ULL)
        reject();
    // Tying the image name to the hash means each published file path names exactly one content.
    if (m.image != QLatin1String("files/") + m.sha256 + QLatin1String(".AppImage"))
        reject();
    if (m.zsync != m.image + QLatin1String(".zsync"))
        reject();
    // Equal version and build pass, so the current release is accepted too; only an older one is
    // refused.
    if (compareVersions(m.version, ownVersion) < 0)
        reject();
    if (m.build < ownBuild)
        reject();
    return m;
}

bool verifyAppImageFile(const QString &path, const UpdateMetadata &metadata)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A wrong length is refused before any bytes are hashed.
    if (file.size() != metadata.size)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    return hash.result().toHex() == metadata.sha256.toLatin1();
}

QProcessEnvironment cleanedEnvironment()
{
    return cleanedEnvironment(QProcessEnvironment::systemEnvironment());
}

QProcessEnvironment cleanedEnvironment(QProcessEnvironment env)
{
    // The old AppImage's mount point goes away with the old process, and anyone may then
    // create a folder of that name: no search path of the new process may point into it.
    QString appDir = env.value(QStringLiteral("APPDIR"));
    // Trailing slashes are trimmed so that "/tmp/.mount_ab/" and "/tmp/.mount_ab/usr" share one
    // prefix. An APPDIR that is "/" or relative leaves appDirForms empty, and then nothing counts
    // as under it.
    while (appDir.size() > 1 && appDir.endsWith(u'/'))
        appDir.chop(1);
    QStringList appDirForms;
    if (QDir::isAbsolutePath(appDir) && QDir::cleanPath(appDir) != QLatin1String("/"))
        appDirForms = QStringList{appDir, QDir::cleanPath(appDir)};
    const auto underAppDir = [&](const QString &entry) {
        // The uncleaned form too: "<APPDIR>/../x" resolves through whatever then lies at APPDIR.
        for (const QString &path : {entry, QDir::cleanPath(entry)}) {
            for (const QString &base : appDirForms) {
                // The trailing slash keeps a sibling such as "/tmp/.mount_ab2" from matching
                // "/tmp/.mount_ab".
                if (path == base || path.startsWith(base + u'/'))
                    return true;
            }
        }
        return false;
    };

    for (const char *name : {"APPIMAGE", "APPDIR", "ARGV0", "LD_LIBRARY_PATH", "LD_PRELOAD"})
        env.remove(QLatin1String(name));
    const QStringList keys = env.keys();
    for (const QString &key : keys) {
        // Every variable whose name begins with QT_ is dropped whatever its value.
        if (key.startsWith(QLatin1String("QT_"), Qt::CaseSensitive)) {
            env.remove(key);
            continue;
        }
        // Search paths (PATH, XDG_DATA_DIRS, XDG_CONFIG_DIRS, PYTHONPATH, ...) are lists
        // separated by colons; a single path is a list of one.
        const QStringList entries = env.value(key).split(u':');
        QStringList kept;
        for (const QString &entry : entries) {
            if (!underAppDir(entry))
                kept << entry;
        }
        // A value with no entry under APPDIR is left exactly as it was, and one with all its
        // entries removed is deleted.
        if (kept.size() == entries.size())
            continue;
        if (kept.isEmpty())
            env.remove(key);
        else
            env.insert(key, kept.join(u':'));
    }
    return env;
}

QString replaceAppImage(const QString &appImage, const QString &candidate, const UpdateMetadata &metadata)
{
    const auto changed = [] { throw std::runtime_error("The installed or downloaded AppImage has changed"); };
    const QFileInfo info(appImage);
    // The installed file must be a regular file and not a link, and the candidate must match the
    // metadata before anything is written.
    if (!info.isFile() || info.isSymLink() || !verifyAppImageFile(candidate, metadata))
        changed();

    // The random suffix keeps the backup from colliding with an existing file beside the AppImage;
    // its path is what the function returns.
    const QString backup = appImage + u'.' + QUuid::createUuid().toString(QUuid::Id128) + QLatin1String(".backup");
    if (!QFile::copy(appImage, backup))
        throw std::runtime_error("Cannot create an AppImage backup");

    QFile source(candidate);
    QSaveFile target(appImage);
    // Writing in place over the running file would leave a broken AppImage on any error.
    target.setDirectWriteFallback(false);
    // The new file takes the old file's permissions, so an executable AppImage stays executable.
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)
        || !target.setPermissions(info.permissions()))
        throw std::runtime_error("Cannot replace this AppImage");

    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 count = 0;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(copyChunk);
        // An empty read before atEnd is taken as a read error.
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            throw std::runtime_error("Cannot write the updated AppImage");
        hash.addData(chunk);
        count += chunk.size();
    }
    // The bytes actually copied are hashed again, which catches a candidate that changed after the
    // check at the start.
    if (source.error() != QFileDevice::NoError || count != metadata.size
        || hash.result().toHex() != metadata.sha256.toLatin1())
        throw std::runtime_error("AppImage changed while copying");

    // QSaveFile follows a symbolic link and would replace its target instead.
    if (QFileInfo(appImage).isSymLink())
        changed();
    // Until commit, the AppImage path still holds the old file; an exception before this point
    // leaves it unchanged.
    if (!target.commit())
        throw std::runtime_error("Cannot commit the updated AppImage");
    return backup;
}
