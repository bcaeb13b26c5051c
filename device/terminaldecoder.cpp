#include "terminaldecoder.h"

QString TerminalDecoder::decode(QByteArrayView bytes)
{
    QString text = m_utf8.decode(bytes);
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
