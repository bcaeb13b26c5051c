#pragma once

// Text of the device's terminal service. Its bytes arrive in notifications of a few
// bytes, cut anywhere: a character may span two of them, and so may the CR LF that ends
// a line.

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

class TerminalDecoder
{
public:
    // The text of the next notification, each line end (CR, LF or CR LF) given as one
    // '\n'. The first bytes of a character cut by the notification wait for the rest;
    // bytes that are not UTF-8 become U+FFFD. However the bytes are cut, the text is
    // that of all of them decoded at once.
    QString decode(QByteArrayView bytes);

private:
    // Qt's decoder, left holding the start of a character, drops the byte after it when
    // the character proves invalid (even a line end). So each call gets only bytes that
    // end where a character ends, and the start of a cut one waits here.
    QByteArray m_open;
    QStringDecoder m_utf8{QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    bool m_atStart = true; // a byte order mark is dropped only here
    bool m_afterCarriageReturn = false; // an LF that comes next ends no second line
};
