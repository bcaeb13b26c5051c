// The log page's handling of the device's log notifications, without its widgets: a
// fresh LogDownloader per input takes a queue, then read statuses (24 bytes each, passed
// at their exact size), data packets, stall time-outs, lost links and Stop presses in the
// order the input gives. Finished races go to a check instead of the save thread.
#include "fuzzsupport.h"

#include "logs/logdownloader.h"

#include <QTimer>
#include <QTimerEvent>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    LogDownloader downloader;
    uint64_t fed = 0;
    int requests = 0;
    QObject::connect(&downloader, &LogDownloader::readLog, [&](uint32_t) { ++requests; });
    downloader.setSaveHandler([&](uint32_t, const LogSession &race, bool partial) {
        // A race never holds more than was sent, and only a read that did not complete
        // is saved as incomplete without its whole header.
        FUZZ_CHECK(race.bytesReceived() <= fed);
        FUZZ_CHECK(partial ? race.headerComplete() : race.bytesReceived() >= race.fullSessionSize());
        FUZZ_CHECK(race.fullSessionSize() <= LogMaxSessionSize);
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
            const std::size_t n = std::min(in.remaining(), sizeof(s_LogReadStatus));
            const QByteArray raw = QByteArray::fromRawData(reinterpret_cast<const char *>(data + (size - in.remaining())),
                                                           qsizetype(n));
            (void)in.bytes(n);
            if (raw.size() == qsizetype(sizeof(s_LogReadStatus))) {
                s_LogReadStatus status;
                std::memcpy(&status, raw.constData(), sizeof status);
                downloader.logStatus(status);
            }
            break;
        }
        case 2: {
            const std::size_t n = std::min<std::size_t>(in.byte(), in.remaining());
            const QByteArray packet = QByteArray::fromRawData(
                reinterpret_cast<const char *>(data + (size - in.remaining())), qsizetype(n));
            (void)in.bytes(n);
            fed += uint64_t(packet.size());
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
