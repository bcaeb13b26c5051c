/*
 * Builds synthetic races and replays them as a device's log notifications. readLogNumber answers
 * with the range given to setRange. readLog queues send for sessions stored by setRace, and send
 * emits a start status, then the race in device-sized packets with a progress status after every
 * eighth, then an end status carrying the stream's CRC. Every reply goes through a zero-delay
 * timer, so none arrives before control returns to the event loop.
 */
#include "fakelogdevice.h"

#include "logtestbuilder.h"
#include "logs/logsession.h"

#include <QTimer>

// Samples sit 100 ms apart to match the 10 Hz logger rate; sample 3, for example, has time 300,
// float 16.37 and byte 3. An incomplete race keeps its `dots` samples and changes only the
// header's count.
FakeLogDevice::Race FakeLogDevice::makeRace(uint32_t session, int dots, bool incomplete)
{
    LogTest::HeaderBuilder h;
    h.sessionNumber(session)
        .dotsCount(incomplete ? LogIncompleteDotsCount : uint32_t(dots))
        .parameter("Voltage", 1)
        .parameter("Throttle", 9)
        .dateTime(QDate(2024, 5, 17), QTime(10, 15, 30))
        .position(55.5f, 37.25f)
        .versions(0x1203, 0x0105, 0x0102, 0x0204)
        .user("Pilot")
        .registration("RU", 42)
        .settingsSet("Mini Exp/Mono/Hydro 21Wh", 1)
        .motorPoles(4)
        .loggerFreqHz(10);
    Race race;
    race.header = h.bytes();
    for (int i = 0; i < dots; ++i)
        race.samples.append(LogTest::sample(uint32_t(i * 100), uint8_t(session),
                                            {16.4f - 0.01f * float(i), uint8_t(i % 101)},
                                            h.dotSize()));
    return race;
}

QByteArray FakeLogDevice::stream(const Race &race)
{
    QByteArray all = race.header;
    for (const QByteArray &s : race.samples)
        all += s;
    return all;
}

void FakeLogDevice::setRange(uint32_t first, uint32_t last)
{
    m_range.first = first;
    m_range.last = last;
}

void FakeLogDevice::setRace(uint32_t session, const Race &race)
{
    m_races.insert(session, race);
}

void FakeLogDevice::readLogNumber()
{
    ++numberRequests;
    const s_LogSessionNum range = m_range;
    // Copying the range now means a later setRange does not alter this pending answer.
    QTimer::singleShot(0, this, [this, range] { emit logSessionNumberReceived(range); });
}

void FakeLogDevice::readLog(uint32_t session)
{
    logRequests.append(session);
    // Every request is recorded, but a session never given to setRace gets no reply at all.
    if (m_races.contains(session))
        QTimer::singleShot(0, this, [this, session] { send(session); });
}

void FakeLogDevice::send(uint32_t session)
{
    const Race race = m_races.value(session);
    const QByteArray all = stream(race);
    s_LogReadStatus status{};
    status.sessionNumber = session;
    status.fullSize = uint32_t(all.size());
    status.speed = 120000;
    status.status = 1;
    emit logReadStatusReceived(status);

    const QList<QByteArray> packets = LogTest::devicePackets(race.header, race.samples);
    for (int i = 0; i < packets.size(); ++i) {
        // A stall of N sends packets 0 to N-1 after the start status, then nothing more.
        if (i == m_stallAfter)
            return;
        emit logDataReceived(packets.at(i));
        if (i % 8 == 7) {
            s_LogReadStatus progress = status;
            progress.status = 2;
            emit logReadStatusReceived(progress);
        }
    }
    // A stall at or beyond the packet count sends every packet but still withholds the end status.
    if (m_stallAfter >= packets.size())
        return;
    status.status = 3;
    // Without an override the CRC is crc32Update over the whole header-plus-samples stream,
    // starting from 0.
    status.crc32 = m_crcOverride.value(session, crc32Update(all.constData(), std::size_t(all.size()), 0));
    emit logReadStatusReceived(status);
}
