/*
 * Turns a received characteristic value into a stored record by copying bytes to the same offsets
 * in the record. Each store function first checks the value against the record's size. Some copy
 * the whole record in one piece; the others copy only listed byte ranges, into a cleared record
 * or, for device info, over the existing copy. The read functions fill a fresh record and return
 * it, or nothing for a short value.
 */
#include "recordstore.h"

#include <QDebug>

#include <cstring>
#include <initializer_list>
#include <utility>

namespace RecordStore {
namespace {

using Range = std::pair<qsizetype, qsizetype>; // inclusive wire byte range

bool longEnough(QByteArrayView received, qsizetype size, const char *what)
{
    if (received.size() >= size)
        return true;
    qDebug() << "Ignoring" << what << "of" << received.size() << "bytes, expected" << size;
    return false;
}

// Wire bytes a..b go to the same offsets of the record.
template<typename Record>
void copyRanges(Record &record, QByteArrayView received, std::initializer_list<Range> ranges)
{
    // Wire offsets and record offsets are the same, and ranges are inclusive: {60, 61} copies two
    // bytes.
    auto *dst = reinterpret_cast<char *>(&record);
    for (const auto &[from, to] : ranges) {
        // The assert runs only in debug builds; in release, callers rely on longEnough having run
        // first and on their ranges lying inside the record.
        Q_ASSERT(from <= to && to < qsizetype(sizeof(Record)) && to < received.size());
        std::memcpy(dst + from, received.data() + from, size_t(to - from + 1));
    }
}

template<typename Record>
bool storeWhole(Record &stored, QByteArrayView received, const char *what)
{
    if (!longEnough(received, sizeof(Record), what))
        return false;
    // Every byte of the record comes from the value; bytes past sizeof(Record) are skipped.
    std::memcpy(&stored, received.data(), sizeof(Record));
    return true;
}

} // namespace

bool storeDeviceInfo(s_DeviceInfoBle &stored, QByteArrayView received)
{
    if (!longEnough(received, sizeof(s_DeviceInfoBle), "device information"))
        return false;
    // Not cleared first: bytes 68-99 of each module block are never taken.
    for (qsizetype block : {0, 100, 200}) {
        copyRanges(stored, received,
                   {{block + 0, block + 3},
                    {block + 4, block + 35},
                    {block + 36, block + 43},
                    {block + 44, block + 47},
                    {block + 48, block + 55},
                    {block + 56, block + 59},
                    {block + 60, block + 61},
                    {block + 62, block + 63},
                    {block + 64, block + 67}});
    }
    copyRanges(stored, received, {{300, 335}});
    return true;
}

bool storeTelemetry(s_TelemetryBle &stored, QByteArrayView received)
{
    return storeWhole(stored, received, "telemetry");
}

bool storeCommonSettings(s_CommonSettBle &stored, QByteArrayView received)
{
    if (!longEnough(received, sizeof(s_CommonSettBle), "common settings"))
        return false;
    // Cleared first, so bytes 32-59, byte 63 and any bytes past 91 read as zero instead of keeping
    // earlier values.
    stored = s_CommonSettBle{};
    copyRanges(stored, received,
               {{0, 31}, {60, 60}, {61, 61}, {62, 62}, {64, 67}, {68, 69}, {70, 70}, {71, 71},
                {72, 72}, {73, 73}, {74, 91}});
    return true;
}

bool storeMotorSettings(s_MotorSettBle &stored, QByteArrayView received)
{
    if (!longEnough(received, sizeof(s_MotorSettBle), "motor settings"))
        return false;
    stored = s_MotorSettBle{};
    // Only bytes 0-37 come from the value.
    copyRanges(stored, received, {{0, 37}});
    return true;
}

bool storeMotorDriveSettings(s_MotorDriveSettBle &stored, QByteArrayView received)
{
    if (!longEnough(received, sizeof(s_MotorDriveSettBle), "motor drive settings"))
        return false;
    stored = s_MotorDriveSettBle{};
    // Fourteen 32-bit words, the u16 at 56, 58 and 60, and the flags where the
    // device sends them (62 anti-carrot, 64 rescue flash); 66-67 stay zero.
    copyRanges(stored, received, {{0, 55}, {56, 57}, {58, 59}, {60, 61}, {62, 63}, {64, 65}});
    return true;
}

bool storeLimitSettings(s_LimitSettBle &stored, QByteArrayView received)
{
    if (!longEnough(received, sizeof(s_LimitSettBle), "limit settings"))
        return false;
    // Filled in a zeroed local and assigned to stored only at the end.
    s_LimitSettBle record{};
    const char *name = received.data();
    // The name is copied up to its first zero byte, or the whole field if there is none: for "AB"
    // followed by a zero, two bytes are copied and the rest of the field stays zero.
    const void *zero = std::memchr(name, 0, sizeof(record.name));
    const size_t nameLength = zero ? size_t(static_cast<const char *>(zero) - name) : sizeof(record.name);
    std::memcpy(record.name, name, nameLength);
    // Bytes 32-54 follow; anything after 54 stays zero.
    copyRanges(record, received, {{32, 54}});
    stored = record;
    return true;
}

bool storeTimingTableHalf(s_TimingTableBle &stored, QByteArrayView received)
{
    return storeWhole(stored, received, "timing table");
}

std::optional<s_LogSessionNum> readLogSessionNum(QByteArrayView received)
{
    s_LogSessionNum record{};
    if (!storeWhole(record, received, "log session number"))
        return std::nullopt;
    return record;
}

std::optional<s_LogReadStatus> readLogReadStatus(QByteArrayView received)
{
    s_LogReadStatus record{};
    if (!storeWhole(record, received, "log read status"))
        return std::nullopt;
    return record;
}

} // namespace RecordStore
