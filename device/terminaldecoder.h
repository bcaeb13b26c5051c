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
    // bytes that are not UTF-8 become U+FFFD.
    QString decode(QByteArrayView bytes);

private:
    QStringDecoder m_utf8{QStringDecoder::Utf8};
    bool m_afterCarriageReturn = false; // an LF that comes next ends no second line
};
