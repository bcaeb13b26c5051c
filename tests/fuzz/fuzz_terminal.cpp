// Bytes from the device's terminal service, notification by notification. Each is turned
// into the page's text. Inputs whose first byte is 0xFF also go through a page and its
// console, on every 32nd such input only (the first one always, so a saved reproducer
// takes that way): laying the text out costs a thousand times the decoding.
#include "fuzzsupport.h"

#include "limiterdevice.h"
#include "limiterterminal.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>

#include <memory>

namespace {
std::shared_ptr<LimiterDevice> device;
LimiterTerminal *page = nullptr;
int pageInputs = 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(true);
    device = std::make_shared<LimiterDevice>(QBluetoothDeviceInfo(
        QBluetoothAddress(QStringLiteral("C0:FF:EE:00:00:02")), QStringLiteral("VyrLimiter"), 0));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    static unsigned pageCandidates = 0;
    const bool throughPage = in.byte() == 0xFF && pageCandidates++ % 32 == 0;
    // The console keeps every line: a fresh page now and then keeps inputs comparable.
    if (throughPage && (!page || ++pageInputs % 16 == 0)) {
        delete page;
        page = new LimiterTerminal;
        page->setDevice(device);
    }
    while (!in.atEnd()) {
        const QByteArray piece = in.piece();
        const QString text = LimiterTerminal::receivedText(piece);
        // Every byte shows as something: decoding loses nothing silently.
        FUZZ_CHECK(piece.isEmpty() == text.isEmpty());
        if (throughPage)
            emit device->terminalDataReceived(piece);
    }
    return 0;
}
