/*
 * Converts between raw record fields and form controls. Text fields are zero-padded UTF-8. Floats
 * are clamped before they reach a spin box. A combo box index that fits no item clears the
 * selection.
 */
#include "recordfields.h"

#include <QByteArray>
#include <QComboBox>

#include <cmath>
#include <cstring>

namespace RecordFields {

QString readText(const char *field, std::size_t size)
{
    // The search never reads past size bytes. A field with no zero byte yields all size bytes.
    const auto *end = static_cast<const char *>(std::memchr(field, 0, size));
    const qsizetype length = end ? end - field : qsizetype(size);
    return QString::fromUtf8(field, length);
}

void writeText(char *field, std::size_t size, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    std::size_t length = std::size_t(utf8.size());
    if (length > size) {
        length = size;
        // Back off over continuation bytes to the start of the character that did not fit.
        while (length > 0 && (static_cast<unsigned char>(utf8[qsizetype(length)]) & 0xC0) == 0x80)
            --length;
    }
    // Zeroing the whole field first pads it after the copied bytes.
    std::memset(field, 0, size);
    std::memcpy(field, utf8.constData(), length);
}

double bounded(double value, double min, double max)
{
    // NaN fails both comparisons below, so it has to be caught first.
    if (std::isnan(value))
        return min;
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

int truncatedInRange(double value, int min, int max)
{
    return int(std::trunc(bounded(value, min, max)));
}

void selectIndex(QComboBox *box, int index)
{
    // An index of -1 clears the selection.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

} // namespace RecordFields
