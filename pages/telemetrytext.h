#pragma once

// Number and time texts shared by the limiter and FSR telemetry pages.

#include <QString>

#include <cstdint>

namespace TelemetryText {

// Fixed-point text of a float widened to double.
inline QString fixed(float value, int decimals)
{
    return QString::number(double(value), 'f', decimals);
}

// Milliseconds since midnight as hh:mm:ss; a day or longer has no time of day and shows empty.
QString raceTime(uint32_t milliseconds);

} // namespace TelemetryText
