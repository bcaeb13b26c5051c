// Bytes from the device's terminal service, notification by notification, into a fresh
// terminal page through its device, with the user's sends in between. Inputs may be long
// (the run allows 64 KiB): a device can send a line that never ends. One byte before each
// notification: its top bit sends a line from the page first, the rest is its length's
// high part (so one notification can carry up to 32 KiB). The same notifications also go
// through a TerminalDecoder of their own, checked against plain UTF-8 decoding of all the
// bytes at once.
#include "fuzzsupport.h"

#include "device/limiterdevice.h"
#include "device/terminaldecoder.h"
#include "pages/limiterterminal.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QPlainTextEdit>
#include <QStringDecoder>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const auto device = std::make_shared<LimiterDevice>(QBluetoothDeviceInfo(
        QBluetoothAddress(QStringLiteral("C0:FF:EE:00:00:02")), QStringLiteral("VyrLimiter"), 0));
    LimiterTerminal page;
    page.setDevice(device);
    const Fuzz::PostedEventsDelivered delivered;

    TerminalDecoder terminal;
    QString lines;
    QByteArray whole;
    int sends = 0;
    while (!in.atEnd()) {
        const uint8_t how = in.byte();
        if (how & 0x80) {
            page.sendData();
            ++sends;
        }
        const QByteArray piece = in.bytes(std::size_t(how & 0x7F) * 256 + in.byte());
        whole += piece;
        lines += terminal.decode(piece);
        emit device->terminalDataReceived(piece);
    }
    // Whatever the cuts, the terminal's decoder gives the text of all the bytes in one
    // piece, each line end (CR LF, CR or LF) as one LF.
    FUZZ_CHECK(lines == TerminalDecoder().decode(whole));
    FUZZ_CHECK(!lines.contains(QLatin1Char('\r')));
    // Stateless like the terminal's own decoder: a character the bytes leave unfinished
    // counts as replacement characters here, not as nothing (the page may show them so).
    const QString text = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless).decode(whole);

    // The console shows line ends as breaks only, and nothing the device did not send
    // besides the echo of each (empty) sent line.
    const auto *console = page.findChild<QPlainTextEdit *>();
    FUZZ_CHECK(console);
    const QString shown = console->toPlainText();
    FUZZ_CHECK(!shown.contains(QLatin1Char('\r')));
    const auto printable = [](const QString &s) {
        return s.size() - s.count(QLatin1Char('\n')) - s.count(QLatin1Char('\r'))
               - s.count(QChar(QChar::ParagraphSeparator)) - s.count(QChar(QChar::LineSeparator));
    };
    FUZZ_CHECK(printable(shown) <= printable(text) + 3 * sends);
    return 0;
}
