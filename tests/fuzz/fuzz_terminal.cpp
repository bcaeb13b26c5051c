// Bytes from the device's terminal service, notification by notification, as the terminal
// page receives them through its device. Laying the text out in the console costs far more
// than the page's own work, so only every 8th input goes through a page (the first one
// always, so a saved reproducer takes that way); every input checks that the decoding the
// page relies on gives the same text whatever the cuts between notifications.
#include "fuzzsupport.h"

#include "limiterdevice.h"
#include "limiterterminal.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QStringDecoder>

#include <memory>

namespace {
std::shared_ptr<LimiterDevice> device;
LimiterTerminal *page = nullptr;
unsigned inputs = 0;
unsigned pageInputs = 0;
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
    const bool throughPage = inputs++ % 8 == 0;
    // The console keeps every line: a fresh page now and then keeps inputs comparable.
    if (throughPage && (!page || ++pageInputs % 16 == 0)) {
        delete page;
        page = new LimiterTerminal;
        page->setDevice(device);
    }
    Fuzz::Input in(data, size);
    QStringDecoder pieces(QStringDecoder::Utf8);
    QString text;
    QByteArray whole;
    while (!in.atEnd()) {
        const QByteArray piece = in.piece();
        whole += piece;
        text += pieces.decode(piece);
        if (throughPage)
            emit device->terminalDataReceived(piece);
    }
    text += pieces.decode(QByteArray()); // nothing is held back at the end
    FUZZ_CHECK(text == QStringDecoder(QStringDecoder::Utf8).decode(whole) || pieces.hasError());
    return 0;
}
