// The terminal service's bytes to text: characters and line ends cut between
// notifications, invalid bytes.

#include "device/terminaldecoder.h"

#include <QStringDecoder>
#include <QTest>

class tst_TerminalDecoder : public QObject
{
    Q_OBJECT

private slots:
    void notifications_data();
    void notifications();
    void everyCut_data();
    void everyCut();
};

void tst_TerminalDecoder::notifications_data()
{
    QTest::addColumn<QList<QByteArray>>("bytes");
    QTest::addColumn<QStringList>("texts"); // what each notification gives

    using B = QList<QByteArray>;
    using S = QStringList;
    QTest::newRow("nothing") << B{""} << S{""};
    QTest::newRow("plain text") << B{"V=12.5"} << S{"V=12.5"};
    QTest::newRow("LF") << B{"a\nb\n"} << S{"a\nb\n"};
    QTest::newRow("CR alone") << B{"a\rb\r"} << S{"a\nb\n"};
    QTest::newRow("CR LF") << B{"a\r\nb\r\n"} << S{"a\nb\n"};
    QTest::newRow("CR LF cut between them") << B{"a\r", "\nb\n"} << S{"a\n", "b\n"};
    QTest::newRow("CR LF with nothing between") << B{"a\r", "", "\nb"} << S{"a\n", "", "b"};
    QTest::newRow("LF after LF") << B{"a\n", "\nb"} << S{"a\n", "\nb"};
    QTest::newRow("LF CR") << B{"a\n\rb"} << S{"a\n\nb"};
    QTest::newRow("CR CR LF") << B{"a\r\r\n"} << S{"a\n\n"};
    QTest::newRow("CR LF LF") << B{"\r\n\n"} << S{"\n\n"};
    QTest::newRow("empty lines") << B{"\n\n", "\r\r"} << S{"\n\n", "\n\n"};
    QTest::newRow("text between CR and LF") << B{"a\r", "b\n"} << S{"a\n", "b\n"};
    QTest::newRow("CR, then a cut character, then LF")
        << B{"a\r", "\xc3", "\xa9\n"} << S{"a\n", "", "\u00e9\n"};
    QTest::newRow("two-byte character cut") << B{"I=3\xc3", "\xa9\n"} << S{"I=3", "\u00e9\n"};
    QTest::newRow("three-byte character cut twice")
        << B{"\xe2", "\x82", "\xac"} << S{"", "", "\u20ac"};
    QTest::newRow("four-byte character in three")
        << B{"T \xf0\x9f", "\x94", "\x8b ok\r\n"} << S{"T ", "", "\U0001F50B ok\n"};
    QTest::newRow("NUL kept") << B{QByteArray("a\0b", 3)} << S{QString::fromUtf16(u"a\0b", 3)};
    QTest::newRow("invalid byte") << B{"a\xff" "b"} << S{"a\ufffdb"};
    QTest::newRow("lone continuation byte") << B{"\x80" "a"} << S{"\ufffd" "a"};
    QTest::newRow("character cut short in one notification") << B{"\xe2\x82" "AB"} << S{"\ufffd\ufffd" "AB"};
    // Cut short by the next notification: the bytes after it are all kept (Qt's own
    // decoder, keeping the start, would drop the first of them).
    QTest::newRow("character cut short by ASCII") << B{"\xe2\x82", "AB"} << S{"", "\ufffd\ufffd" "AB"};
    QTest::newRow("character cut short by CR LF") << B{"\xc3", "\r\n"} << S{"", "\ufffd\n"};
    QTest::newRow("character cut short by LF") << B{"\xc3", "\nb"} << S{"", "\ufffd\nb"};
    // A start whose second byte no character may have is shown at once: no later byte can
    // make it whole, and the device may send nothing more for a while.
    QTest::newRow("E0 with a second byte below A0") << B{"a\xe0\x80"} << S{"a\ufffd\ufffd"};
    QTest::newRow("ED with a second byte above 9F") << B{"a\xed\xa0"} << S{"a\ufffd\ufffd"};
    QTest::newRow("F0 with a second byte below 90") << B{"a\xf0\x8f"} << S{"a\ufffd\ufffd"};
    QTest::newRow("F4 with a second byte above 8F") << B{"a\xf4\x90\x80"} << S{"a\ufffd\ufffd\ufffd"};
    QTest::newRow("C0 and C1 start no character") << B{"a\xc0", "\xc1"} << S{"a\ufffd", "\ufffd"};
    QTest::newRow("F5 and above start no character") << B{"a\xf5", "\xff"} << S{"a\ufffd", "\ufffd"};
    // The same lead bytes with a second byte at the edge of their range wait for the rest.
    QTest::newRow("E0 A0 waits") << B{"a\xe0\xa0", "\x80"} << S{"a", "\u0800"};
    QTest::newRow("ED 9F waits") << B{"a\xed\x9f", "\xbf"} << S{"a", "\ud7ff"};
    QTest::newRow("F0 90 waits") << B{"a\xf0\x90", "\x80\x80"} << S{"a", "\U00010000"};
    QTest::newRow("F4 8F waits") << B{"a\xf4\x8f\xbf", "\xbf"} << S{"a", "\U0010FFFF"};
    QTest::newRow("byte order mark at the start is dropped") << B{"\xef\xbb\xbf" "a"} << S{"a"};
    QTest::newRow("byte order mark later is kept") << B{"a", "\xef\xbb\xbf"} << S{"a", QString(QChar(0xfeff))};
}

void tst_TerminalDecoder::notifications()
{
    QFETCH(QList<QByteArray>, bytes);
    QFETCH(QStringList, texts);

    TerminalDecoder decoder;
    QStringList got;
    for (const QByteArray &notification : bytes)
        got << decoder.decode(notification);
    QCOMPARE(got, texts);
}

void tst_TerminalDecoder::everyCut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("two-byte") << QByteArray("\xc5\x81\xc3\xb3" "d\xc5\xba") << QStringLiteral("Łódź");
    QTest::newRow("three-byte") << QByteArray("\xe2\x86\x92\xe2\x9c\x93") << QStringLiteral("→✓");
    QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x94\x8b\xf0\x9f\x9a\xa4") << QStringLiteral("🔋🚤");
    QTest::newRow("mixed with line ends")
        << QByteArray("V \xc2\xbd\r\n\xe2\x86\x92\r\xf0\x9f\x94\x8b\n") << QStringLiteral("V ½\n→\n🔋\n");
    // Characters cut short or invalid, next to line ends and to good characters.
    QTest::newRow("cut short before a line end") << QByteArray("a\xc3\nb\xe2\x82\r\nc") << QString();
    QTest::newRow("cut short before a character") << QByteArray("\xf0\x9f\xc3\xa9\xe2\xf0\x9f\x94\x8b") << QString();
    QTest::newRow("stray and invalid bytes") << QByteArray("\x80\xbf\xc0\xaf\xed\xa0\x80\xf8\x88\n\xff") << QString();
}

// Cut once and twice at every point, the bytes give the same text as in one notification.
void tst_TerminalDecoder::everyCut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    if (text.isNull()) // as Qt decodes the bytes in one piece, line ends made one LF
        text = QString(QStringDecoder(QStringDecoder::Utf8).decode(bytes)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QCOMPARE(TerminalDecoder().decode(bytes), text);
    for (qsizetype first = 0; first <= bytes.size(); ++first) {
        for (qsizetype second = first; second <= bytes.size(); ++second) {
            TerminalDecoder decoder;
            QString got = decoder.decode(bytes.left(first));
            got += decoder.decode(bytes.mid(first, second - first));
            got += decoder.decode(bytes.mid(second));
            QVERIFY2(got == text, qPrintable(QStringLiteral("cut at %1 and %2: \"%3\"")
                                                 .arg(first)
                                                 .arg(second)
                                                 .arg(got)));
        }
    }
}

QTEST_APPLESS_MAIN(tst_TerminalDecoder)
#include "tst_terminaldecoder.moc"
