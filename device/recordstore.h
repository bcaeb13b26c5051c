#pragma once

// How a value received from a characteristic becomes the stored copy of a record.
// Each function takes the received bytes as they came from the radio. A value
// shorter than its record is ignored (stored copy untouched, returns false);
// bytes beyond the record's size are never looked at.

#include "limiterrecords.h"

#include <QByteArrayView>

#include <optional>

namespace RecordStore {

bool storeDeviceInfo(s_DeviceInfoBle &stored, QByteArrayView received);
bool storeTelemetry(s_TelemetryBle &stored, QByteArrayView received);
bool storeCommonSettings(s_CommonSettBle &stored, QByteArrayView received);
bool storeMotorSettings(s_MotorSettBle &stored, QByteArrayView received);
bool storeMotorDriveSettings(s_MotorDriveSettBle &stored, QByteArrayView received);
bool storeLimitSettings(s_LimitSettBle &stored, QByteArrayView received);
bool storeTimingTableHalf(s_TimingTableBle &stored, QByteArrayView received);

// Notifications that are handed on rather than kept.
std::optional<s_LogSessionNum> readLogSessionNum(QByteArrayView received);
std::optional<s_LogReadStatus> readLogReadStatus(QByteArrayView received);

// The bytes of a record as they go out on the wire.
template<typename Record>
QByteArray toBytes(const Record &record)
{
    static_assert(RecordLayout::isWireRecord<Record>);
    return QByteArray(reinterpret_cast<const char *>(&record), sizeof(Record));
}

} // namespace RecordStore
