/*
 * Supplies the helpers every fuzz target shares: one application object per process on the
 * offscreen platform with all log output dropped, a scratch folder made on first use and removed
 * at exit, delivery of posted events when an input ends, and writing an input out as a file.
 * initQt must run before a target creates any Qt objects.
 */
#include "fuzzsupport.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLoggingCategory>

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

// The application object keeps referring to argc and argv while it lives, so they must outlast it.
int argc = 1;
char programName[] = "fuzz";
char *argv[] = {programName, nullptr};

} // namespace

namespace Fuzz {

void initQt(bool widgets)
{
    // A later call changes nothing, not even the message handler or the filter rules.
    if (QCoreApplication::instance())
        return;
    qInstallMessageHandler(dropMessage);
    // Disabled categories skip even the formatting of their lines.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    // The platform is chosen when the application is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process ends; libFuzzer exits without returning here.
    if (widgets)
        new QApplication(argc, argv);
    else
        new QCoreApplication(argc, argv);
}

QString scratchFolder()
{
    // Under the folder the fuzz script names (memory-backed there), else the system's.
    static QTemporaryDir *dir = nullptr;
    if (!dir) {
        const QString base = qEnvironmentVariable("VYR_FUZZ_SCRATCH");
        dir = base.isEmpty() ? new QTemporaryDir : new QTemporaryDir(base + QStringLiteral("/scratch-XXXXXX"));
        if (!dir->isValid()) {
            std::fprintf(stderr, "no scratch folder: %s\n", qPrintable(dir->errorString()));
            std::abort();
        }
        // Deleting the QTemporaryDir removes the folder and everything written in it.
        std::atexit([] { delete dir; });
    }
    return dir->path();
}

PostedEventsDelivered::~PostedEventsDelivered()
{
    QCoreApplication::sendPostedEvents();
    // The call above, given no event type, skips deferred deletes, so they need this call; running
    // it second also deletes objects that the queued slots scheduled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void writeFile(const QString &path, const uint8_t *data, std::size_t size)
{
    QFile file(path);
    // A failure to open or a short write aborts the run like a finding, instead of handing a
    // truncated file to the reader.
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
}

} // namespace Fuzz
