#pragma once

// Conversions shared by the settings pages between record fields and form controls.
// Record values come from the radio: any bit pattern must be shown and saved
// without undefined behaviour.

#include <QString>

#include <cstddef>

class QComboBox;

namespace RecordFields {

// A zero-padded UTF-8 field: the bytes up to the first zero, never more than size.
QString readText(const char *field, std::size_t size);

// The text's UTF-8 copied into the field, followed by zero bytes. A text longer
// than the field is cut at the last whole character that fits (no terminator when
// it fills the field): a cut inside a character would leave invalid UTF-8 on the device.
void writeText(char *field, std::size_t size, const QString &text);

// A float from the record made fit for a spin box of [min, max]: values outside
// are taken to the nearest end, NaN to the lower end.
double bounded(double value, double min, double max);

// The whole-number part of value within [min, max]; NaN gives min. Never converts
// a value that does not fit an int.
int truncatedInRange(double value, int min, int max);

// Selects item index; an index that fits no item selects none.
void selectIndex(QComboBox *box, int index);

} // namespace RecordFields
