#pragma once

// How far the heap in use grew at its peak while something ran:
//   PeakMemory peak;        // starts measuring
//   ... run the client (in the event loop: QTRY_*, QSignalSpy::wait) ...
//   QVERIFY(peak.growth() < 16 << 20);
// The allocator's count of bytes in use is sampled every millisecond of the event loop.
// Resident memory would be the wrong measure under AddressSanitizer: its quarantine keeps
// every freed block for a while, so any churn (of the test server in the same process,
// of widgets painting) shows up as growth although nothing is kept.
#include <QElapsedTimer>
#include <QTimer>

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime (GCC installs no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

class PeakMemory
{
public:
    PeakMemory()
        : m_start(inUse())
        , m_peak(m_start)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sample(); });
        m_timer.start(1);
    }

    qint64 growth()
    {
        sample();
        return m_peak - m_start;
    }

    static qint64 inUse()
    {
#if defined(__SANITIZE_ADDRESS__)
        return qint64(__sanitizer_get_current_allocated_bytes());
#else
        const struct mallinfo2 info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
#endif
    }

private:
    void sample() { m_peak = qMax(m_peak, inUse()); }

    qint64 m_start;
    qint64 m_peak;
    QTimer m_timer;
};
