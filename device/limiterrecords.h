/*
 * Gives each record the device and the program exchange a plain struct, plus the connection status
 * enum, and then fixes every struct's size and nearly every named field's offset with compile-time
 * asserts, so a layout slip stops the build instead of silently misreading bytes at run time. The
 * records nest: the device-information record is three module-info blocks followed by its own
 * fields. Fields the program does not interpret are kept as byte or word arrays named unknownNN or
 * reservedNN, where NN is their offset, so a record read from the device can be written back whole
 * with those bytes intact. The meta-type declarations at the end let the connection status and two
 * log records be held in QVariant and passed through signals.
 */
#pragma once

// Byte images of the records the limiter and the FSR logger exchange over GATT.
// Every record is copied whole to and from the wire, so the struct layout is the
// wire layout: little-endian, naturally aligned, no packing. The asserts below
// keep a compiler or an edit from shifting a field.

#include <QMetaType>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// On a big-endian host every multi-byte field would come out byte-swapped, so the build stops
// there instead.
static_assert(std::endian::native == std::endian::little,
              "device records are copied byte for byte from little-endian wire data");

// One 100-byte block describing a software module. No padding is needed: date ends at 44, so the
// uint32 after it lands on 44, a multiple of 4, and the two 16-bit versions at 60 and 62 fill one
// 4-byte slot.
struct s_ModuleInfoBle
{
    uint32_t unknown0;
    char name[32];
    char date[8];
    uint32_t unknown44;
    char time[8];
    uint32_t unknown56;
    uint16_t hardwareVersion;
    uint16_t version;
    uint32_t unknown64;
    // Its 32 bytes still count toward the asserted size of 100; dropping it would move the
    // firmware block of s_DeviceInfoBle off offset 100.
    uint8_t notTaken[32]; // never taken from the wire
};

// 336 bytes: bootloader at 0, firmware at 100 and esc at 200 (3 x 100), then the record's own
// fields from 300. The four single bytes at 308-311 fill one slot, keeping calibrationDate at 312.
struct s_DeviceInfoBle
{
    s_ModuleInfoBle bootloader;
    s_ModuleInfoBle firmware;
    s_ModuleInfoBle esc;
    uint32_t unknown300;
    uint32_t unknown304;
    uint8_t unknown308;
    uint8_t passwordProtection;
    uint8_t authorized;
    uint8_t unknown311;
    char calibrationDate[8];
    uint32_t unknown320;
    char calibrationTime[8];
    uint32_t unknown332;
};

// 104 bytes of 4-byte fields, except the four single-byte flags at 72-75, which fill exactly one
// 4-byte slot so reserved0 stays at 76. The declared type decides how the bytes are read: rpm and
// sessionNumber are integers, while satellites is a float.
struct s_TelemetryBle
{
    uint32_t raceTime;
    float voltage;
    float current;
    float averageCurrent;
    float capacity;
    float energy;
    float temperature;
    float relativeEnergy;
    uint32_t rpm;
    float power;
    float powerAvg;
    float speed;
    float powerToSpeed;
    float satellites;
    float kv;
    float throttle;
    float timing;
    uint32_t sessionNumber;
    uint8_t race;
    uint8_t rampdown;
    uint8_t limitingEngaged;
    uint8_t limitingComplete;
    float reserved0;
    float reserved1;
    float reserved2;
    float reserved3;
    float reserved4;
    float reserved5;
    float reserved6;
};

// 112 bytes. The 28 unknown bytes at 32 put slowdownTime at 60; country is four chars at 64,
// regNumber at 68.
struct s_CommonSettBle
{
    char userName[32];
    uint8_t unknown32[28];
    uint8_t slowdownTime;
    uint8_t modeBits;
    uint8_t unknown62;
    uint8_t unknown63;
    char country[4];
    uint16_t regNumber;
    uint8_t limitSettingsSet;
    uint8_t unknown71;
    uint8_t unknown72;
    uint8_t telemetryFrequency;
    uint16_t loggerWriteFrequency;
    // Six 16-bit words span 76 to 88, which puts motorPoles at 88 and loggerMemoryBlocks at 90.
    uint16_t unknown76[6];
    uint16_t motorPoles;
    uint16_t loggerMemoryBlocks;
    // 92 + 20 = 112, the asserted size of the record.
    uint8_t unknown92[20];
};

// 40 bytes: five floats at 0-19, nine 16-bit fields at 20-37, and two unknown bytes that end the
// record at 40. qepInitOffset and phaseOffset are signed, unlike the words around them.
struct s_MotorSettBle
{
    float currStep;
    float voltStep;
    float timingFixedValue;
    float timingMaxBoost;
    float absMaxTiming;
    uint16_t currSteps;
    uint16_t voltSteps;
    uint16_t timingMode;
    uint16_t rpmToVolt;
    uint16_t poles;
    int16_t qepInitOffset;
    int16_t phaseOffset;
    uint16_t qepDirection;
    uint16_t rotateDirection;
    uint8_t unknown38[2];
};

// 68 bytes. The five positions at 0-16 come in the same order as the capture bytes 6-10 of
// s_FlagsWrBle and the position numbers 0-4 that captureFailed reports.
struct s_MotorDriveSettBle
{
    float fullThrottlePosition;
    float stopPosition;
    float failSafePosition;
    float maxTimingPosition;
    float minTimingPosition;
    uint32_t unknown20;
    float voltageCutoffThreshold;
    float maxRefDuty;
    float maxRefRpm;
    float maxRefDcCurr;
    float maxRefPhCurr;
    float maxRefDcPower;
    // Two uint32 cover 48 to 56, so the 16-bit fields run from 56 to 68.
    uint32_t unknown48[2];
    uint16_t unknown56;
    uint16_t motorDriveMode;
    uint16_t becVoltage;
    // The device sends the two flags at 62 and 64; the record keeps them there so
    // a read followed by a write hands back exactly what the device sent.
    uint16_t antiCarrot;
    uint16_t rescueFlash;
    uint16_t unknown66;
};

// One 68-byte layout serves both the six predefined and the eight user limit sets; name takes 32
// bytes, so energy starts at 32.
struct s_LimitSettBle
{
    char name[32];
    uint32_t energy; // J
    float startLimitCurrent;
    float raceTime;
    uint16_t rampMod;
    uint16_t rampDownTime;
    uint16_t limitTime;
    uint8_t resetByBattDisconn;
    uint8_t aecEnable;
    uint8_t aecMaxStartConsumption;
    uint8_t aecAdditionalTime;
    uint8_t aecMinDuty;
    // The single bytes from 50 to 54 plus these 9 end at 64, so the uint32 after them is aligned
    // and the record ends at 68.
    uint8_t reserved55[9];
    uint32_t reserved;
};

// One half of the 16 x 16 timing table: MOTOR_TIMING_TABLE1 rows 0-7, TABLE2 rows 8-15.
struct s_TimingTableBle
{
    // 8 rows x 16 cells x 2 bytes = 256 bytes per half. Row 10 of the full table, for example, is
    // cells[2] of the TABLE2 half.
    uint16_t cells[8][16];
};

// Command record: every command sets exactly one byte.
struct s_FlagsWrBle
{
    // All 11 bytes are uint8, so there is no padding and sizeof is 11. The asserted offsets are
    // the byte positions the commands occupy; the reserved bytes at 0, 3 and 5 carry no assert.
    uint8_t reserved0;
    // Resetting set 0 writes 1 here and set 13 writes 14, so a zero byte never names a set.
    uint8_t resetLimitSet; // set index + 1
    uint8_t resetCommon;
    uint8_t reserved3;
    uint8_t resetEsc;
    uint8_t reserved5;
    uint8_t captureFullThrottle;
    uint8_t captureStopPosition;
    uint8_t captureFailsafePosition;
    uint8_t captureMaxTimingPosition;
    uint8_t captureMinTimingPosition;
};

// 12 bytes: the session number at 0, the clear byte at 8, and three reserved bytes that pad the
// record to a multiple of 4.
struct s_LogReadRequest
{
    uint32_t sessionNumber;
    uint32_t reserved4;
    uint8_t clearLogs;
    uint8_t reserved9[3];
};

// Two 32-bit session numbers, at 0 and 4.
struct s_LogSessionNum
{
    uint32_t first;
    uint32_t last;
};

// s_LogReadStatus::status: the read of a race started (fullSize given), is under way
// (speed given) or finished (crc32 given).
enum LogReadStatusCode : uint8_t {
    LogReadStarted = 1,
    LogReadProgress = 2,
    LogReadFinished = 3,
};

// 24 bytes: five uint32 at 0-19, the status byte at 20 and three unknown bytes up to 24.
struct s_LogReadStatus
{
    uint32_t sessionNumber;
    uint32_t unknown4;
    uint32_t fullSize;
    uint32_t speed;
    uint32_t crc32;
    uint8_t status; // a LogReadStatusCode
    uint8_t unknown21[3];
};

// Its size is LimiterDevice::MaxPasswordBytes: a password of exactly 32 UTF-8 bytes fits, and one
// of 33 is refused.
struct s_PasswordBle
{
    char password[32];
};

// The int32_t underlying type gives the enum a fixed 4-byte size, which the assert at the end of
// the file checks.
enum class LimiterConnectionStatus : int32_t {
    Disconnected = 0,
    Error = 1,
    Connected = 2,
    ServicesDiscovered = 3,
};

namespace RecordLayout {
// Trivially copyable allows the struct to be copied as raw bytes; standard layout makes offsetof
// well defined for the asserts below.
template<typename T>
constexpr bool isWireRecord = std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>;
} // namespace RecordLayout

// The message is built by stringizing, e.g. "s_LimitSettBle::energy must sit at wire offset 32";
// the macro is undefined again once the asserts are done.
#define VYR_ASSERT_OFFSET(T, field, off) \
    static_assert(offsetof(T, field) == (off), #T "::" #field " must sit at wire offset " #off)

static_assert(RecordLayout::isWireRecord<s_ModuleInfoBle>);
static_assert(sizeof(s_ModuleInfoBle) == 100);
VYR_ASSERT_OFFSET(s_ModuleInfoBle, name, 4);
VYR_ASSERT_OFFSET(s_ModuleInfoBle, date, 36);
VYR_ASSERT_OFFSET(s_ModuleInfoBle, unknown44, 44);
VYR_ASSERT_OFFSET(s_ModuleInfoBle, time, 48);
VYR_ASSERT_OFFSET(s_ModuleInfoBle, unknown56, 56);
VYR_ASSERT_OFFSET(s_ModuleInfoBle, hardwareVersion, 60);
VYR_ASSERT_OFFSET(s_ModuleInfoBle, version, 62);
VYR_ASSERT_OFFSET(s_ModuleInfoBle, unknown64, 64);
VYR_ASSERT_OFFSET(s_ModuleInfoBle, notTaken, 68);

static_assert(RecordLayout::isWireRecord<s_DeviceInfoBle>);
static_assert(sizeof(s_DeviceInfoBle) == 336);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, bootloader, 0);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, firmware, 100);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, esc, 200);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, unknown300, 300);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, unknown304, 304);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, unknown308, 308);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, passwordProtection, 309);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, authorized, 310);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, unknown311, 311);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, calibrationDate, 312);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, unknown320, 320);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, calibrationTime, 324);
VYR_ASSERT_OFFSET(s_DeviceInfoBle, unknown332, 332);

static_assert(RecordLayout::isWireRecord<s_TelemetryBle>);
static_assert(sizeof(s_TelemetryBle) == 104);
VYR_ASSERT_OFFSET(s_TelemetryBle, raceTime, 0);
VYR_ASSERT_OFFSET(s_TelemetryBle, voltage, 4);
VYR_ASSERT_OFFSET(s_TelemetryBle, current, 8);
VYR_ASSERT_OFFSET(s_TelemetryBle, averageCurrent, 12);
VYR_ASSERT_OFFSET(s_TelemetryBle, capacity, 16);
VYR_ASSERT_OFFSET(s_TelemetryBle, energy, 20);
VYR_ASSERT_OFFSET(s_TelemetryBle, temperature, 24);
VYR_ASSERT_OFFSET(s_TelemetryBle, relativeEnergy, 28);
VYR_ASSERT_OFFSET(s_TelemetryBle, rpm, 32);
VYR_ASSERT_OFFSET(s_TelemetryBle, power, 36);
VYR_ASSERT_OFFSET(s_TelemetryBle, powerAvg, 40);
VYR_ASSERT_OFFSET(s_TelemetryBle, speed, 44);
VYR_ASSERT_OFFSET(s_TelemetryBle, powerToSpeed, 48);
VYR_ASSERT_OFFSET(s_TelemetryBle, satellites, 52);
VYR_ASSERT_OFFSET(s_TelemetryBle, kv, 56);
VYR_ASSERT_OFFSET(s_TelemetryBle, throttle, 60);
VYR_ASSERT_OFFSET(s_TelemetryBle, timing, 64);
VYR_ASSERT_OFFSET(s_TelemetryBle, sessionNumber, 68);
VYR_ASSERT_OFFSET(s_TelemetryBle, race, 72);
VYR_ASSERT_OFFSET(s_TelemetryBle, rampdown, 73);
VYR_ASSERT_OFFSET(s_TelemetryBle, limitingEngaged, 74);
VYR_ASSERT_OFFSET(s_TelemetryBle, limitingComplete, 75);
VYR_ASSERT_OFFSET(s_TelemetryBle, reserved0, 76);
VYR_ASSERT_OFFSET(s_TelemetryBle, reserved1, 80);
VYR_ASSERT_OFFSET(s_TelemetryBle, reserved2, 84);
VYR_ASSERT_OFFSET(s_TelemetryBle, reserved3, 88);
VYR_ASSERT_OFFSET(s_TelemetryBle, reserved4, 92);
VYR_ASSERT_OFFSET(s_TelemetryBle, reserved5, 96);
VYR_ASSERT_OFFSET(s_TelemetryBle, reserved6, 100);

static_assert(RecordLayout::isWireRecord<s_CommonSettBle>);
static_assert(sizeof(s_CommonSettBle) == 112);
VYR_ASSERT_OFFSET(s_CommonSettBle, userName, 0);
VYR_ASSERT_OFFSET(s_CommonSettBle, unknown32, 32);
VYR_ASSERT_OFFSET(s_CommonSettBle, slowdownTime, 60);
VYR_ASSERT_OFFSET(s_CommonSettBle, modeBits, 61);
VYR_ASSERT_OFFSET(s_CommonSettBle, unknown62, 62);
VYR_ASSERT_OFFSET(s_CommonSettBle, unknown63, 63);
VYR_ASSERT_OFFSET(s_CommonSettBle, country, 64);
VYR_ASSERT_OFFSET(s_CommonSettBle, regNumber, 68);
VYR_ASSERT_OFFSET(s_CommonSettBle, limitSettingsSet, 70);
VYR_ASSERT_OFFSET(s_CommonSettBle, unknown71, 71);
VYR_ASSERT_OFFSET(s_CommonSettBle, unknown72, 72);
VYR_ASSERT_OFFSET(s_CommonSettBle, telemetryFrequency, 73);
VYR_ASSERT_OFFSET(s_CommonSettBle, loggerWriteFrequency, 74);
VYR_ASSERT_OFFSET(s_CommonSettBle, unknown76, 76);
VYR_ASSERT_OFFSET(s_CommonSettBle, motorPoles, 88);
VYR_ASSERT_OFFSET(s_CommonSettBle, loggerMemoryBlocks, 90);
VYR_ASSERT_OFFSET(s_CommonSettBle, unknown92, 92);

static_assert(RecordLayout::isWireRecord<s_MotorSettBle>);
static_assert(sizeof(s_MotorSettBle) == 40);
VYR_ASSERT_OFFSET(s_MotorSettBle, currStep, 0);
VYR_ASSERT_OFFSET(s_MotorSettBle, voltStep, 4);
VYR_ASSERT_OFFSET(s_MotorSettBle, timingFixedValue, 8);
VYR_ASSERT_OFFSET(s_MotorSettBle, timingMaxBoost, 12);
VYR_ASSERT_OFFSET(s_MotorSettBle, absMaxTiming, 16);
VYR_ASSERT_OFFSET(s_MotorSettBle, currSteps, 20);
VYR_ASSERT_OFFSET(s_MotorSettBle, voltSteps, 22);
VYR_ASSERT_OFFSET(s_MotorSettBle, timingMode, 24);
VYR_ASSERT_OFFSET(s_MotorSettBle, rpmToVolt, 26);
VYR_ASSERT_OFFSET(s_MotorSettBle, poles, 28);
VYR_ASSERT_OFFSET(s_MotorSettBle, qepInitOffset, 30);
VYR_ASSERT_OFFSET(s_MotorSettBle, phaseOffset, 32);
VYR_ASSERT_OFFSET(s_MotorSettBle, qepDirection, 34);
VYR_ASSERT_OFFSET(s_MotorSettBle, rotateDirection, 36);
VYR_ASSERT_OFFSET(s_MotorSettBle, unknown38, 38);

static_assert(RecordLayout::isWireRecord<s_MotorDriveSettBle>);
static_assert(sizeof(s_MotorDriveSettBle) == 68);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, fullThrottlePosition, 0);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, stopPosition, 4);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, failSafePosition, 8);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, maxTimingPosition, 12);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, minTimingPosition, 16);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, unknown20, 20);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, voltageCutoffThreshold, 24);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, maxRefDuty, 28);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, maxRefRpm, 32);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, maxRefDcCurr, 36);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, maxRefPhCurr, 40);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, maxRefDcPower, 44);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, unknown48, 48);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, unknown56, 56);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, motorDriveMode, 58);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, becVoltage, 60);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, antiCarrot, 62);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, rescueFlash, 64);
VYR_ASSERT_OFFSET(s_MotorDriveSettBle, unknown66, 66);

static_assert(RecordLayout::isWireRecord<s_LimitSettBle>);
static_assert(sizeof(s_LimitSettBle) == 68);
VYR_ASSERT_OFFSET(s_LimitSettBle, name, 0);
VYR_ASSERT_OFFSET(s_LimitSettBle, energy, 32);
VYR_ASSERT_OFFSET(s_LimitSettBle, startLimitCurrent, 36);
VYR_ASSERT_OFFSET(s_LimitSettBle, raceTime, 40);
VYR_ASSERT_OFFSET(s_LimitSettBle, rampMod, 44);
VYR_ASSERT_OFFSET(s_LimitSettBle, rampDownTime, 46);
VYR_ASSERT_OFFSET(s_LimitSettBle, limitTime, 48);
VYR_ASSERT_OFFSET(s_LimitSettBle, resetByBattDisconn, 50);
VYR_ASSERT_OFFSET(s_LimitSettBle, aecEnable, 51);
VYR_ASSERT_OFFSET(s_LimitSettBle, aecMaxStartConsumption, 52);
VYR_ASSERT_OFFSET(s_LimitSettBle, aecAdditionalTime, 53);
VYR_ASSERT_OFFSET(s_LimitSettBle, aecMinDuty, 54);
VYR_ASSERT_OFFSET(s_LimitSettBle, reserved55, 55);
VYR_ASSERT_OFFSET(s_LimitSettBle, reserved, 64);

// Only the size is checked: the record has a single array field, which necessarily starts at 0.
static_assert(RecordLayout::isWireRecord<s_TimingTableBle>);
static_assert(sizeof(s_TimingTableBle) == 256);

static_assert(RecordLayout::isWireRecord<s_FlagsWrBle>);
static_assert(sizeof(s_FlagsWrBle) == 11);
VYR_ASSERT_OFFSET(s_FlagsWrBle, resetLimitSet, 1);
VYR_ASSERT_OFFSET(s_FlagsWrBle, resetCommon, 2);
VYR_ASSERT_OFFSET(s_FlagsWrBle, resetEsc, 4);
VYR_ASSERT_OFFSET(s_FlagsWrBle, captureFullThrottle, 6);
VYR_ASSERT_OFFSET(s_FlagsWrBle, captureStopPosition, 7);
VYR_ASSERT_OFFSET(s_FlagsWrBle, captureFailsafePosition, 8);
VYR_ASSERT_OFFSET(s_FlagsWrBle, captureMaxTimingPosition, 9);
VYR_ASSERT_OFFSET(s_FlagsWrBle, captureMinTimingPosition, 10);

static_assert(RecordLayout::isWireRecord<s_LogReadRequest>);
static_assert(sizeof(s_LogReadRequest) == 12);
VYR_ASSERT_OFFSET(s_LogReadRequest, sessionNumber, 0);
VYR_ASSERT_OFFSET(s_LogReadRequest, reserved4, 4);
VYR_ASSERT_OFFSET(s_LogReadRequest, clearLogs, 8);
VYR_ASSERT_OFFSET(s_LogReadRequest, reserved9, 9);

static_assert(RecordLayout::isWireRecord<s_LogSessionNum>);
static_assert(sizeof(s_LogSessionNum) == 8);
VYR_ASSERT_OFFSET(s_LogSessionNum, first, 0);
VYR_ASSERT_OFFSET(s_LogSessionNum, last, 4);

static_assert(RecordLayout::isWireRecord<s_LogReadStatus>);
static_assert(sizeof(s_LogReadStatus) == 24);
VYR_ASSERT_OFFSET(s_LogReadStatus, sessionNumber, 0);
VYR_ASSERT_OFFSET(s_LogReadStatus, unknown4, 4);
VYR_ASSERT_OFFSET(s_LogReadStatus, fullSize, 8);
VYR_ASSERT_OFFSET(s_LogReadStatus, speed, 12);
VYR_ASSERT_OFFSET(s_LogReadStatus, crc32, 16);
VYR_ASSERT_OFFSET(s_LogReadStatus, status, 20);
VYR_ASSERT_OFFSET(s_LogReadStatus, unknown21, 21);

// Only the size is checked: the single char array starts at 0.
static_assert(RecordLayout::isWireRecord<s_PasswordBle>);
static_assert(sizeof(s_PasswordBle) == 32);

static_assert(sizeof(LimiterConnectionStatus) == 4);

#undef VYR_ASSERT_OFFSET

// These declarations allow QVariant storage; registerDeviceMetaTypes does the run-time
// registration that queued signal connections need.
Q_DECLARE_METATYPE(LimiterConnectionStatus)
Q_DECLARE_METATYPE(s_LogSessionNum)
Q_DECLARE_METATYPE(s_LogReadStatus)

// Registers the device link's types (signal arguments, LimiterDevice) with the
// meta-type system; safe to call repeatedly.
void registerDeviceMetaTypes();
