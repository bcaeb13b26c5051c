#pragma once

// How many samples a log stream's session may keep, worked out from what the target gave
// it (the start status, then the packets) and not from the session under test: the
// session must hold every whole sample offered up to the count the start status announces
// ((size - header) / sample size, rounded down), and never more. Where the stream leaves
// the count to the session (no start status, a sample too short for its own time stamp)
// only the upper bound holds.

#include "logs/logsession.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Fuzz {

class SampleBounds
{
public:
    // The start status's full size, as the session is given it; a size it must refuse
    // (more than a logger holds) leaves it without one.
    void start(uint64_t fullSize)
    {
        if (fullSize <= LogMaxSessionSize)
            m_fullSize = fullSize;
    }

    void packet(const QByteArray &bytes)
    {
        const auto len = uint64_t(bytes.size());
        uint64_t rest = len;
        if (m_received < uint64_t(LogHeaderSize)) {
            const uint64_t header = std::min(len, uint64_t(LogHeaderSize) - m_received);
            m_header.append(bytes.constData(), qsizetype(header));
            m_received += header;
            rest -= header;
            if (m_received > 0x12) // the sample size
                m_dotSize = uint8_t(m_header[0x12]);
        }
        // After the header, a packet counts only when it holds whole samples.
        if (rest > 0 && m_dotSize > 0 && rest % m_dotSize == 0) {
            m_offered += rest / m_dotSize;
            m_samples.append(bytes.constData() + (len - rest), qsizetype(rest));
        }
    }

    // The header bytes sent (all 1536 once complete).
    const QByteArray &header() const { return m_header; }
    uint8_t dotSize() const { return m_dotSize; }
    // The bytes of the i-th whole sample sent (i below atMost()).
    QByteArray sample(uint64_t i) const { return m_samples.mid(qsizetype(i * m_dotSize), m_dotSize); }

    uint64_t atMost() const
    {
        if (m_dotSize == 0)
            return 0;
        if (!m_fullSize || *m_fullSize < uint64_t(LogHeaderSize))
            return m_offered;
        return std::min(m_offered, (*m_fullSize - LogHeaderSize) / m_dotSize);
    }

    uint64_t atLeast() const
    {
        if (!m_fullSize || *m_fullSize < uint64_t(LogHeaderSize) || m_dotSize < LogCommonDataSize)
            return 0;
        return atMost();
    }

private:
    std::optional<uint64_t> m_fullSize;
    QByteArray m_header;
    QByteArray m_samples;
    uint64_t m_received = 0; // header bytes
    uint8_t m_dotSize = 0;
    uint64_t m_offered = 0; // whole samples in packets after the header
};

} // namespace Fuzz
