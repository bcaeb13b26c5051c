/*
 * Formats a race time as hh:mm:ss. Values of a day or more return an empty string before they are
 * converted to int.
 */
#include "telemetrytext.h"

#include <QTime>

namespace TelemetryText {

QString raceTime(uint32_t milliseconds)
{
    constexpr uint32_t day = 24u * 60u * 60u * 1000u;
    if (milliseconds >= day)
        return QString();
    return QTime::fromMSecsSinceStartOfDay(int(milliseconds)).toString(Qt::TextDate);
}

} // namespace TelemetryText
