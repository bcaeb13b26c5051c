#pragma once

// Helpers for the settings-page tests: raw record bytes, byte diffs, form children
// by object name, and a catalogue that answers every text so a language change can
// be seen.

#include "tests/support/widgets/childwidget.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace PageTest {

template<typename Record>
Record filled(uint8_t byte)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    Record record;
    std::memset(&record, byte, sizeof record);
    return record;
}

// A record whose every byte differs from its neighbours: offset-dependent noise.
template<typename Record>
Record patterned(uint8_t seed)
{
    Record record;
    auto *bytes = reinterpret_cast<uint8_t *>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = uint8_t(seed + i * 37u);
    return record;
}

// The byte offsets at which two records differ.
template<typename Record>
QSet<int> differingBytes(const Record &a, const Record &b)
{
    QSet<int> offsets;
    const auto *x = reinterpret_cast<const uint8_t *>(&a);
    const auto *y = reinterpret_cast<const uint8_t *>(&b);
    for (std::size_t i = 0; i < sizeof(Record); ++i) {
        if (x[i] != y[i])
            offsets.insert(int(i));
    }
    return offsets;
}

inline QSet<int> byteRange(int first, int count)
{
    QSet<int> offsets;
    for (int i = 0; i < count; ++i)
        offsets.insert(first + i);
    return offsets;
}

using WidgetTest::child;

template<typename Float>
uint32_t bitsOf(Float value)
{
    static_assert(sizeof(Float) == 4);
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

inline float floatFromBits(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

// Answers every text with a marked form of it, so retranslated texts are visible.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!sourceText || !*sourceText)
            return QString();
        return QStringLiteral("[%1] %2").arg(QString::fromLatin1(context), QString::fromUtf8(sourceText));
    }
};

inline QString marked(const char *context, const QString &text)
{
    return QStringLiteral("[%1] %2").arg(QString::fromLatin1(context), text);
}

} // namespace PageTest
