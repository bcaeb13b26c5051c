/*
 * Shared helpers for the update tests. They locate the update dialog's widgets by object name,
 * make RSA keys and signed metadata with OpenSSL, and do small file reads and writes. They also
 * place a fake updater script where the controller looks for its tool, and run the update helper
 * in another process. The fake tool's behaviour comes from state files beside a per-run path
 * exported in VYR_FAKE_TOOL_STATE. installFakeTool resets these files, setFakeToolMode picks a
 * mode and a source, and the script records its pid, arguments, working directory and environment
 * back into them. runHelper returns the helper's exit code and output, which HelperResult::line
 * picks apart.
 */
#include "updatetestkit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLockFile>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>
#include <stdexcept>

// Searches only the window's direct children for "VyrUpdateDialog". When no dialog is found, every
// pointer stays null, so callers test d.dialog. The widget lookups inside the dialog are
// recursive, and each is null if its name is missing.
UpdateDialog findUpdateDialog(QWidget *window)
{
    UpdateDialog d;
    d.dialog = window->findChild<QDialog *>(QStringLiteral("VyrUpdateDialog"), Qt::FindDirectChildrenOnly);
    if (!d.dialog)
        return d;
    d.status = d.dialog->findChild<QLabel *>(QStringLiteral("status"));
    d.progress = d.dialog->findChild<QProgressBar *>(QStringLiteral("progress"));
    d.automaticCheck = d.dialog->findChild<QCheckBox *>(QStringLiteral("automaticCheck"));
    d.automaticDownload = d.dialog->findChild<QCheckBox *>(QStringLiteral("automaticDownload"));
    d.hint = d.dialog->findChild<QLabel *>(QStringLiteral("hint"));
    d.check = d.dialog->findChild<QPushButton *>(QStringLiteral("check"));
    d.download = d.dialog->findChild<QPushButton *>(QStringLiteral("download"));
    d.install = d.dialog->findChild<QPushButton *>(QStringLiteral("install"));
    d.later = d.dialog->findChild<QPushButton *>(QStringLiteral("later"));
    return d;
}

// Gives one digit each for check, download and install. For example, "101" means check and install
// are enabled. It dereferences all three buttons, so it needs a dialog that was found.
QString buttonStates(const UpdateDialog *d)
{
    return QStringLiteral("%1%2%3")
        .arg(d->check->isEnabled() ? 1 : 0)
        .arg(d->download->isEnabled() ? 1 : 0)
        .arg(d->install->isEnabled() ? 1 : 0);
}

namespace UpdateTestKit {

namespace {
// These deleters let unique_ptr free the OpenSSL objects on every path, including the thrown
// errors below.
struct BioFree { void operator()(BIO *b) const { BIO_free(b); } };
struct PkeyFree { void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); } };
struct MdCtxFree { void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); } };

// Copies the memory BIO's contents into a QByteArray. The BIO still owns its buffer and frees it
// with the holder.
QByteArray bioBytes(BIO *bio)
{
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return QByteArray(data, n);
}
} // namespace

// Writes the key as an unencrypted private PEM (no cipher, no password) and as a public-key PEM.
// The pair is returned private first, public second.
KeyPair generateKeyPair(int bits)
{
    std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_RSA_gen(unsigned(bits)));
    if (!key)
        throw std::runtime_error("key generation failed");
    std::unique_ptr<BIO, BioFree> priv(BIO_new(BIO_s_mem())), pub(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(priv.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    PEM_write_bio_PUBKEY(pub.get(), key.get());
    return {bioBytes(priv.get()), bioBytes(pub.get())};
}

// Signs a SHA-256 digest, with PSS and the given salt length or with PKCS#1 v1.5. The first
// EVP_DigestSign, with a null buffer, only asks for the maximum length. The second call writes the
// signature and updates len, and the resize trims to it. A PEM that does not parse throws "sign
// init failed".
QByteArray sign(const QByteArray &payload, const QByteArray &privatePem, Padding padding, int saltLength)
{
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(privatePem.constData(), int(privatePem.size())));
    std::unique_ptr<EVP_PKEY, PkeyFree> key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    EVP_PKEY_CTX *pctx = nullptr;
    if (!key || EVP_DigestSignInit(ctx.get(), &pctx, EVP_sha256(), nullptr, key.get()) != 1)
        throw std::runtime_error("sign init failed");
    if (padding == Padding::Pss) {
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING);
        EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, saltLength);
    } else {
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING);
    }
    size_t len = 0;
    const auto *data = reinterpret_cast<const unsigned char *>(payload.constData());
    EVP_DigestSign(ctx.get(), nullptr, &len, data, size_t(payload.size()));
    QByteArray sig(qsizetype(len), 0);
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(sig.data()), &len, data,
                       size_t(payload.size())) != 1)
        throw std::runtime_error("sign failed");
    sig.resize(qsizetype(len));
    return sig;
}

// The file is the base64 signature, a newline, then the payload. The signature therefore covers
// exactly the bytes after the first newline.
QByteArray metadataFile(const QByteArray &payload, const QByteArray &privatePem)
{
    return sign(payload, privatePem).toBase64() + '\n' + payload;
}

// Compact JSON, so the bytes signed are the bytes served.
QByteArray metadataFile(const QJsonObject &fields, const QByteArray &privatePem)
{
    return metadataFile(QJsonDocument(fields).toJson(QJsonDocument::Compact), privatePem);
}

QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// All numbers are written as decimal strings. The image path is named by its hash,
// "files/<sha>.AppImage", with the zsync file beside it. For the 1023-byte viewer image, "size" is
// "1023".
QJsonObject metadataFields(const QString &app, qint64 build, const QByteArray &image, qint64 expires,
                           const QString &version)
{
    const QString sha = sha256Hex(image);
    const QString path = QStringLiteral("files/") + sha + QStringLiteral(".AppImage");
    return QJsonObject{{"schema", 1},
                       {"app", app},
                       {"arch", "x86_64"},
                       {"version", version},
                       {"build", QString::number(build)},
                       {"expires", QString::number(expires)},
                       {"size", QString::number(image.size())},
                       {"sha256", sha},
                       {"image", path},
                       {"zsync", path + QStringLiteral(".zsync")}};
}

// Creates the parent folders first. It returns false when the open fails or the write is short.
// The execute bits are added to the existing permissions after close; the result of setPermissions
// is not checked.
bool writeFile(const QString &path, const QByteArray &bytes, bool executable)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return true;
}

// A missing or unreadable file yields an empty array, the same as an empty file. update_helper
// treats an absent argv[3] as "no new build" this way.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Relative to the test binary's own folder. ensureFakeTool writes the script here, where the
// controller is expected to find it.
QString updaterToolPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../libexec/appimageupdatetool.AppImage");
}

// Computed once per process. As a side effect it exports VYR_FAKE_TOOL_STATE, which the tool
// started by the controller inherits. QDir::tempPath() follows TMPDIR.
QString fakeToolState()
{
    // Per run (the isolated TMPDIR), so two runs of one test program never share it.
    static const QString state = [] {
        const QString dir = QDir::tempPath() + QStringLiteral("/fake-tool");
        QDir().mkpath(dir);
        qputenv("VYR_FAKE_TOOL_STATE", QFile::encodeName(dir + QStringLiteral("/tool")));
        return dir + QStringLiteral("/tool");
    }();
    return state;
}

namespace {
// The script takes its state prefix from VYR_FAKE_TOOL_STATE, or its own path. It writes the
// downloaded image to its fifth argument, "$5". "ok" copies the source, "short" copies it minus
// its last byte, and "fail" and "crash" end with status 1 or SIGSEGV. The hanging modes keep the
// pid of their background child in ".child". "zsync" and "fill" write ".part" first and then
// rename it over "$5". An unknown or missing mode exits 0 without writing.
const QByteArray script = R"SH(#!/bin/sh
tool="${VYR_FAKE_TOOL_STATE:-$0}"
echo $$ > "$tool.pid"
printf '%s\n' "$@" > "$tool.args"
pwd > "$tool.cwd"
env > "$tool.env"
mode=$(cat "$tool.mode" 2>/dev/null)
case "$mode" in
  ok) cat "$(cat "$tool.source")" > "$5" ;;
  short) head -c -1 "$(cat "$tool.source")" > "$5" ;;
  fail) exit 1 ;;
  crash) kill -SEGV $$ ;;
  hang) sleep 600 & echo $! > "$tool.child"; wait ;;
  endless) (while :; do head -c 65536 /dev/zero || exit; sleep 0.02; done > "$5.part") &
           echo $! > "$tool.child"; wait ;;
  preallocate) truncate -s 67108864 "$5.part"; sleep 600 & echo $! > "$tool.child"; wait ;;
  zsync) mkdir -p "$TMPDIR/appimage_extracted_0123"
         head -c 4194304 /dev/zero > "$TMPDIR/appimage_extracted_0123/tool"
         head -c $(($(stat -c %s "$(cat "$tool.source")") / 64 + 65536)) /dev/zero > "$5.zsync"
         cat "$(cat "$tool.source")" > "$5.part"; sleep 1
         mv "$5" "$5.zs-old"; mv "$5.part" "$5" ;;
  fill)  cat "$(cat "$tool.source")" > "$5.part"
         head -c $(($(cat "$tool.fill") - $(stat -c %s "$5") - $(stat -c %s "$5.part"))) /dev/zero > "$5.zsync"
         sleep 2
         mv "$5" "$5.zs-old"; mv "$5.part" "$5" ;;
esac
exit 0
)SH";
} // namespace

// Also removes ".mode" and ".source". Until setFakeToolMode runs, the tool therefore exits 0 and
// delivers nothing.
bool installFakeTool()
{
    const QString state = fakeToolState();
    for (const char *suffix : {".args", ".cwd", ".env", ".mode", ".source", ".pid", ".child", ".fill"})
        QFile::remove(state + QLatin1String(suffix));
    return ensureFakeTool();
}

// The script is left alone when its bytes already match and it is executable. QSaveFile writes a
// temporary file and renames it on commit. The owner gets full rights, while group and others may
// read and execute.
bool ensureFakeTool()
{
    const QString tool = updaterToolPath();
    if (readFile(tool) == script && QFileInfo(tool).isExecutable())
        return true;
    // Replaced in one step: another run may be executing the old copy.
    QDir().mkpath(QFileInfo(tool).absolutePath());
    QSaveFile f(tool);
    if (!f.open(QIODevice::WriteOnly) || f.write(script) != script.size())
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                     | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    return f.commit();
}

// Removes the previous run's records but keeps ".fill". Failures to write the mode or the source
// are ignored.
void setFakeToolMode(const QString &mode, const QString &source)
{
    const QString state = fakeToolState();
    for (const char *suffix : {".args", ".cwd", ".env", ".pid", ".child"})
        QFile::remove(state + QLatin1String(suffix));
    writeFile(state + QStringLiteral(".mode"), mode.toUtf8());
    writeFile(state + QStringLiteral(".source"), source.toUtf8());
}

// True only when the lock file exists and names this process's pid. A lock held by the helper
// process, or a leftover file from another pid, reads false.
bool holdsUpdateLock(const QString &appImage)
{
    qint64 pid = 0;
    QString host, app;
    return QLockFile(appImage + QStringLiteral(".vyr-update.lock")).getLockInfo(&pid, &host, &app)
           && pid == QCoreApplication::applicationPid();
}

// The cache location depends on the organization and application names set by the caller. Hidden
// folders are matched too.
QStringList downloadFolders()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QStringList found;
    for (const QString &name : QDir(cache).entryList({QStringLiteral("update-*")}, QDir::Dirs | QDir::Hidden))
        found << cache + u'/' + name;
    return found;
}

// Returns an empty string unless exactly one download folder exists. A QFile::remove on that empty
// path then fails, and the caller's QVERIFY catches it.
QString candidatePath()
{
    const QStringList folders = downloadFolders();
    return folders.size() == 1 ? folders.first() + QStringLiteral("/candidate.AppImage") : QString();
}

// Returns the rest of the first line that starts with the key and a space. For example, "status
// Update failed: x" with key "status" gives "Update failed: x". A missing key gives an empty
// string, the same as an empty value.
QString HelperResult::line(const QString &key) const
{
    const QList<QByteArray> lines = out.split('\n');
    for (const QByteArray &l : lines) {
        const QString s = QString::fromUtf8(l);
        if (s.startsWith(key + u' '))
            return s.mid(key.size() + 1);
    }
    return QString();
}

// Returns false when unshare is missing, is denied, fails, or takes longer than 10 seconds.
bool canUnshareMounts()
{
    QProcess p;
    p.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                                        QStringLiteral("true")});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Under unshare, the helper's mounts stay in its own namespace. After a timeout the helper is
// killed and reaped before its output is read. Exit code -1 marks a crash or a kill; any other
// value is the helper's own code.
HelperResult runHelper(const QStringList &arguments, bool privateMounts, int timeoutMs)
{
    QProcess p;
    const QString helper = QStringLiteral(UPDATE_HELPER);
    if (privateMounts)
        p.start(QStringLiteral("unshare"),
                QStringList{QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"), helper}
                    + arguments);
    else
        p.start(helper, arguments);
    HelperResult r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace UpdateTestKit
