#pragma once

// How much the process's resident memory grew at its peak while something ran:
//   PeakMemory peak;        // starts measuring
//   ... run the client ...
//   QVERIFY(peak.growth() < 16 << 20);
// The kernel's high-water mark is reset at the start (clear_refs), so an earlier, larger
// peak of the same process does not hide this one.
#include <QByteArray>
#include <QFile>

class PeakMemory
{
public:
    PeakMemory()
    {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        m_start = field("VmRSS:");
    }

    qint64 growth() const { return field("VmHWM:") - m_start; }

private:
    // A "VmXXX:   1234 kB" line of /proc/self/status, in bytes.
    static qint64 field(const QByteArray &name)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(name))
                return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return 0;
    }

    qint64 m_start = 0;
};
