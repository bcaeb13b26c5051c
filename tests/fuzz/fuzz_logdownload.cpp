// The log page's handling of the device's log notifications, without its widgets: a
// fresh LogDownloader per input takes a queue, then read statuses (24 bytes each), data
// packets (each a copy of its exact size), stall time-outs, lost links and Stop presses in
// the order the input gives. Finished races go to a check instead of the save thread.
#include "fuzzsupport.h"
#include "samplebounds.h"

#include "logs/logdownloader.h"

#include <QTimer>
#include <QTimerEvent>

#include <optional>
#include <utility>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    // The samples the read under way may keep, from its start status on; handed to the
    // check when the read ends.
    std::optional<Fuzz::SampleBounds> reading;
    std::optional<Fuzz::SampleBounds> ended;
    uint32_t givenSize = 0;
    LogDownloader downloader;
    uint64_t fed = 0;
    int requests = 0;
    QObject::connect(&downloader, &LogDownloader::readLog, [&](uint32_t) { ++requests; });
    QObject::connect(&downloader, &LogDownloader::readStarted, [&](uint32_t, uint64_t fullSize) {
        FUZZ_CHECK(fullSize == givenSize);
        reading.emplace();
        reading->start(givenSize);
    });
    QObject::connect(&downloader, &LogDownloader::readEnded, [&] {
        ended = std::exchange(reading, std::nullopt);
    });
    downloader.setSaveHandler([&](uint32_t, const LogSession &race, bool partial) {
        // A race never holds more than was sent, and only a read that did not complete
        // is saved as incomplete without its whole header.
        FUZZ_CHECK(race.bytesReceived() <= fed);
        FUZZ_CHECK(partial ? race.headerComplete() : race.bytesReceived() >= race.fullSessionSize());
        FUZZ_CHECK(race.fullSessionSize() <= LogMaxSessionSize);
        // Only a started read has a header to save, and it holds the samples its own start
        // status and packets allow.
        FUZZ_CHECK(ended.has_value());
        FUZZ_CHECK(uint64_t(race.dotCount()) <= ended->atMost());
        FUZZ_CHECK(uint64_t(race.dotCount()) >= ended->atLeast());
    });

    QList<uint32_t> queue;
    for (int n = in.byte() % 8; n > 0; --n)
        queue << in.value<uint8_t>();
    downloader.startQueue(queue);

    while (!in.atEnd()) {
        switch (in.byte() % 6) {
        case 0:
        case 1: {
            // A read status exactly as the device record carries it.
            const QByteArray raw = in.bytes(sizeof(s_LogReadStatus));
            if (raw.size() == qsizetype(sizeof(s_LogReadStatus))) {
                s_LogReadStatus status;
                std::memcpy(&status, raw.constData(), sizeof status);
                givenSize = status.fullSize;
                downloader.logStatus(status);
            }
            break;
        }
        case 2: {
            const QByteArray packet = in.piece();
            fed += uint64_t(packet.size());
            if (reading)
                reading->packet(packet);
            downloader.logDataReceived(packet);
            break;
        }
        case 3:
            // The stall timer runs out now.
            if (auto *timer = downloader.findChild<QTimer *>(); timer && timer->isActive()) {
                QTimerEvent event(timer->timerId());
                QCoreApplication::sendEvent(timer, &event);
            }
            break;
        case 4:
            downloader.connectionLost();
            break;
        case 5:
            downloader.stop();
            break;
        }
        // The queue only ever asks for the races it was given, one at a time.
        FUZZ_CHECK(requests <= queue.size());
        FUZZ_CHECK(!downloader.isReading() || downloader.isQueueRunning());
    }
    downloader.keepWhatArrived();
    FUZZ_CHECK(!downloader.isQueueRunning());
    return 0;
}
