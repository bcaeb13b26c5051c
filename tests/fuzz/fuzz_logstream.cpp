// A race-log stream as the log page feeds it: the start status's full size, then the
// notifications in order, into a fresh session. The first byte: bit 0 a start status
// follows; bits 1-4 all set, the race is written as it would be saved (file name, both
// entries) and its metadata read back; with bit 5 as well, it is saved to a scratch folder
// with its CSV and loaded again. Saving to disk costs a hundred times the parsing; the
// packed file's readers have a target of their own (logfile).
#include "fuzzsupport.h"
#include "samplebounds.h"

#include "logs/logfile.h"
#include "logs/logsession.h"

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
    Fuzz::SampleBounds bounds;
    if (flags & 1) {
        const uint32_t fullSize = in.value<uint32_t>();
        FUZZ_CHECK(session.setFullSessionSize(fullSize) == (fullSize <= LogMaxSessionSize));
        bounds.start(fullSize);
    }

    uint64_t fed = 0;
    while (!in.atEnd()) {
        const QByteArray packet = in.piece();
        fed += uint64_t(packet.size());
        bounds.packet(packet);
        session.addData(packet);
    }

    // What the session holds never outgrows what it was sent, and it keeps exactly the
    // whole samples sent up to the count the start status announces.
    FUZZ_CHECK(session.bytesReceived() <= fed);
    const uint64_t dotSize = session.header().parametersDesc.logDotSize;
    FUZZ_CHECK(uint64_t(session.dotCount()) * dotSize <= fed);
    FUZZ_CHECK(uint64_t(session.dotCount()) <= session.expectedDotCount());
    FUZZ_CHECK(uint64_t(session.dotCount()) <= bounds.atMost());
    FUZZ_CHECK(uint64_t(session.dotCount()) >= bounds.atLeast());

    for (qsizetype i = 0; i < session.dotCount(); ++i)
        FUZZ_CHECK(session.dot(i).values.size()
                   == std::size_t(session.header().parametersDesc.usableParameterCount()));
    if ((flags & 0x1E) != 0x1E)
        return 0;

    // The race as it would be saved: its file name and both entries, the metadata read back.
    session.setDeviceName(QStringLiteral("Fuzz/Boat"));
    session.setFileDeviceName(QStringLiteral("Fuzz/Boat"));
    const QString dir = Fuzz::scratchFolder() + QStringLiteral("/logs");
    (void)logFileBaseName(session, dir);
    (void)dataJson(session);
    try {
        const LogSession back = parseMetadata(metadataJson(session));
        FUZZ_CHECK(back.header().sessionNumber == session.header().sessionNumber);
    } catch (const LogFileError &) {
        // Non-finite coordinates are written as null, which the loader refuses.
    }
    if (!(flags & 0x20))
        return 0;

    // Written to disk, with the CSV beside it.
    const LogFileResult saved = saveToFile(session, dir);
    (void)exportCsv(session, dir);
    if (saved) {
        try {
            (void)loadMetadata(saved.filePath);
        } catch (const LogFileError &) {
        }
    }
    QDir(dir).removeRecursively();
    return 0;
}
