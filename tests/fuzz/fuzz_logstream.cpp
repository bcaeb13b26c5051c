// A race-log stream as the log page feeds it: the start status's full size, then the
// notifications in order. Inputs whose first byte has bits 1-4 set also save, on every
// 32nd such input only (the first one always, so a saved reproducer saves): saving costs
// a hundred times the parsing. Saving writes the race (packed log file and CSV) into a
// temporary folder and reads its metadata back, at most once per input.
#include "fuzzsupport.h"

#include "logfile.h"
#include "logsession.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const uint8_t flags = in.byte();
    LogSession session;
    if (flags & 1)
        session.setFullSessionSize(in.value<uint32_t>());

    uint64_t fed = 0;
    while (!in.atEnd()) {
        const QByteArray packet = in.piece();
        fed += uint64_t(packet.size());
        session.addData(packet);
    }

    // What the session holds never outgrows what it was sent.
    FUZZ_CHECK(session.bytesReceived() <= fed);
    const uint64_t dotSize = session.header().parametersDesc.logDotSize;
    FUZZ_CHECK(uint64_t(session.dotCount()) * dotSize <= fed);
    FUZZ_CHECK(uint64_t(session.dotCount()) <= session.expectedDotCount());

    static unsigned saveCandidates = 0;
    const bool save = (flags & 0x1E) == 0x1E && saveCandidates++ % 32 == 0;
    if (!save) {
        for (qsizetype i = 0; i < session.dotCount(); ++i)
            FUZZ_CHECK(session.dot(i).values.size()
                       == std::size_t(session.header().parametersDesc.usableParameterCount()));
        return 0;
    }

    session.setDeviceName(QStringLiteral("Fuzz/Boat"));
    session.setFileDeviceName(QStringLiteral("Fuzz/Boat"));
    const QString dir = Fuzz::scratchFolder() + QStringLiteral("/logs");
    const LogFileResult saved = saveToFile(session, dir);
    (void)exportCsv(session, dir);
    if (saved) {
        try {
            (void)loadMetadata(saved.filePath);
        } catch (const LogFileError &) {
            // Non-finite coordinates are written as null, which the loader refuses.
        }
    }
    QDir(dir).removeRecursively();
    return 0;
}
