#include "terminaldecoder.h"

#include <algorithm>

namespace {

// How many bytes at the end begin a character that the next bytes may still complete.
// Anything before them, or a start that can no longer be valid, is decoded now: cut
// there, the text is the same as when the bytes come in one piece.
qsizetype openTail(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, size); ++back) {
        const auto lead = uchar(bytes[size - back]);
        if ((lead & 0xC0) == 0x80)
            continue; // a continuation byte: its lead byte is further back
        const qsizetype length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                 : lead >= 0xE0 && lead <= 0xEF ? 3
                                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                : 1;
        if (length <= back)
            return 0;
        if (back >= 2) { // some lead bytes allow only part of the range as second byte
            const auto second = uchar(bytes[size - back + 1]);
            const uchar low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
            const uchar high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
            if (second < low || second > high)
                return 0;
        }
        return back;
    }
    return 0;
}

} // namespace

QString TerminalDecoder::decode(QByteArrayView bytes)
{
    m_open.append(bytes);
    const qsizetype ready = m_open.size() - openTail(m_open);
    QString text = m_utf8.decode(QByteArrayView(m_open).first(ready));
    m_open.remove(0, ready);
    if (m_atStart && !text.isEmpty()) {
        m_atStart = false;
        if (text.front() == QChar::ByteOrderMark)
            text.remove(0, 1);
    }

    QChar *const chars = text.data();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = chars[i];
        if (c == u'\n' && m_afterCarriageReturn) {
            // The second half of a CR LF, maybe in the next notification.
            m_afterCarriageReturn = false;
            continue;
        }
        m_afterCarriageReturn = c == u'\r';
        chars[kept++] = m_afterCarriageReturn ? QChar(u'\n') : c;
    }
    text.truncate(kept);
    return text;
}
