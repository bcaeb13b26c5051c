// A race-log stream as the log page feeds it: the start status's full size, then the
// notifications in order, into a fresh session. The first byte: bit 0 a start status
// follows; bits 1-4 all set, the race is written as it would be saved (file name, both
// entries) and its metadata read back; with bit 5 as well, it is saved to a scratch folder
// with its CSV and loaded again. Saving to disk costs a hundred times the parsing; the
// packed file's readers have a target of their own (logfile). What the session keeps is
// checked against the input: as many samples as the start status and the whole-sample
// packets allow, each holding what its own bytes say by the header's descriptors.
#include "fuzzsupport.h"
#include "samplebounds.h"

#include "logs/logfile.h"
#include "logs/logsession.h"

#include <QDir>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

template <typename T>
T rawAt(const QByteArray &bytes, std::size_t at)
{
    T v;
    std::memcpy(&v, bytes.constData() + at, sizeof v);
    return v;
}

// One sample decoded from its own bytes by the descriptor table, apart from the parser:
// exponent e scales by 10^(e - 5), a single-precision factor; 64-bit raws are scaled in
// double precision; type 8 keeps the low byte of the scaled value; a value that does not
// fit in the sample, or a type without meaning, is the integer 0.
LogDot reference(const QByteArray &header, const QByteArray &bytes)
{
    static constexpr double Powers[16] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1, 1e1, 1e2,
                                          1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9, 1e10};
    LogDot dot;
    dot.common.time_ms = rawAt<uint32_t>(bytes, 0);
    dot.common.sessionNumber = uint8_t(bytes[4]);
    const int count = std::min(int(uint8_t(header[0x10])), LogMaxParameters);
    std::size_t at = 5;
    for (int i = 0; i < count; ++i) {
        const auto descriptor = uint8_t(header[0x14 + i]);
        const float scale = float(Powers[descriptor >> 4]);
        static constexpr std::size_t Widths[16] = {0, 4, 8, 8, 4, 4, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0};
        const std::size_t width = Widths[descriptor & 0x0F];
        if (width == 0 || at + width > std::size_t(bytes.size())) {
            dot.values.emplace_back(int32_t(0));
        } else {
            switch (descriptor & 0x0F) {
            case 1: dot.values.emplace_back(rawAt<float>(bytes, at) * scale); break;
            case 2: dot.values.emplace_back(float(double(rawAt<uint64_t>(bytes, at)) * double(scale))); break;
            case 3: dot.values.emplace_back(float(double(rawAt<int64_t>(bytes, at)) * double(scale))); break;
            case 4: dot.values.emplace_back(float(rawAt<uint32_t>(bytes, at)) * scale); break;
            case 5: dot.values.emplace_back(float(rawAt<int32_t>(bytes, at)) * scale); break;
            case 6: dot.values.emplace_back(float(rawAt<uint16_t>(bytes, at)) * scale); break;
            case 7: dot.values.emplace_back(float(rawAt<int16_t>(bytes, at)) * scale); break;
            case 8: dot.values.emplace_back(uint8_t(int64_t(float(rawAt<uint8_t>(bytes, at)) * scale) % 256)); break;
            case 9: dot.values.emplace_back(float(rawAt<uint8_t>(bytes, at)) * scale); break;
            case 10: dot.values.emplace_back(rawAt<char>(bytes, at)); break;
            }
        }
        at += width;
    }
    return dot;
}

bool same(const LogValue &a, const LogValue &b)
{
    if (a.index() != b.index())
        return false;
    if (const float *x = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(std::get<float>(b))
               || (std::isnan(*x) && std::isnan(std::get<float>(b)));
    return a == b;
}

} // namespace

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

    // Each sample kept holds what its own bytes say.
    for (qsizetype i = 0; i < session.dotCount(); ++i) {
        const LogDot got = session.dot(i);
        const LogDot want = reference(bounds.header(), bounds.sample(uint64_t(i)));
        FUZZ_CHECK(got.common.time_ms == want.common.time_ms);
        FUZZ_CHECK(got.common.sessionNumber == want.common.sessionNumber);
        FUZZ_CHECK(got.values.size() == want.values.size());
        for (std::size_t v = 0; v < want.values.size(); ++v)
            FUZZ_CHECK(same(got.values[v], want.values[v]));
    }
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
