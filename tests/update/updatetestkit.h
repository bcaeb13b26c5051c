#pragma once

#include "update/updatemetadata.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class QCheckBox;
class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// The update dialog as a user meets it: its widgets, found by object name below the
// program window.
struct UpdateDialog
{
    QDialog *dialog = nullptr;
    QLabel *status = nullptr;
    QProgressBar *progress = nullptr;
    QCheckBox *automaticCheck = nullptr;
    QCheckBox *automaticDownload = nullptr;
    QLabel *hint = nullptr;
    QPushButton *check = nullptr;
    QPushButton *download = nullptr;
    QPushButton *install = nullptr;
    QPushButton *later = nullptr;
};

// Null members when the window has no such dialog.
UpdateDialog findUpdateDialog(QWidget *window);
// Buttons as a compact text: "check download install", 1 for enabled.
QString buttonStates(const UpdateDialog *d);

// What the update tests share: a key pair made at test time, signing in the
// release format, and the fake updater tool beside the test program.
namespace UpdateTestKit {

struct KeyPair
{
    QByteArray privatePem;
    QByteArray publicPem;
};

enum class Padding { Pss, Pkcs1 };

KeyPair generateKeyPair(int bits = 3072);
QByteArray sign(const QByteArray &payload, const QByteArray &privatePem, Padding padding = Padding::Pss,
                int saltLength = 32);
// Signature line (Base64), a line feed, then the payload.
QByteArray metadataFile(const QByteArray &payload, const QByteArray &privatePem);
QByteArray metadataFile(const QJsonObject &fields, const QByteArray &privatePem);
// A complete, valid payload for the given image bytes.
QJsonObject metadataFields(const QString &app, qint64 build, const QByteArray &image, qint64 expires,
                           const QString &version = QStringLiteral("26.3"));
QString sha256Hex(const QByteArray &bytes);

bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false);
QByteArray readFile(const QString &path);

// The updater tool's place as the controller sees it from this test program.
QString updaterToolPath();
// Writes the fake tool: it logs its process id, arguments, working folder and environment
// to <state>.pid/.args/.cwd/.env and behaves as <state>.mode says ("ok" copies the file named in
// <state>.source over the candidate; "fail", "crash", "hang", "short"; "endless" and
// "preallocate" write past any size; "zsync" leaves what the real tool may: its own unpacked
// files under TMPDIR, the control file, the new file beside the candidate and the old one
// kept as ".zs-old"); "fill" does the same, with a control file that brings the download
// folder to exactly the number of bytes in <state>.fill for two seconds).
bool installFakeTool();
// Only makes sure the tool exists (for a helper process that shares its parent's state).
bool ensureFakeTool();
// Where this run's fake tool keeps its files (inside the run's private TMPDIR).
QString fakeToolState();
void setFakeToolMode(const QString &mode, const QString &source = QString());


// True while this process holds the update lock beside the AppImage: an operation runs.
bool holdsUpdateLock(const QString &appImage);
// The controller's download folders under the cache ("update-XXXXXX"), full paths.
QStringList downloadFolders();
// The candidate in the one download folder; empty when there is none or more than one.
QString candidatePath();

} // namespace UpdateTestKit

namespace UpdateTestKit {

struct HelperResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    // The value of the first output line that starts with key + " ".
    QString line(const QString &key) const;
};

// True when this machine lets us make a private mount namespace.
bool canUnshareMounts();
// Runs the helper program, optionally inside "unshare -m --propagation private".
HelperResult runHelper(const QStringList &arguments, bool privateMounts, int timeoutMs = 60000);

} // namespace UpdateTestKit
