#pragma once

#include "logsession.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

// Checked reading of the JSON members of a packed log file's metadata. Everything in a
// file is outside input: every number is range-checked before it is converted.
namespace JsonFields {

// The most metadata.json may inflate to, in both programs: a real one is about 1 KiB. A
// larger entry is refused before anything is parsed, and its reading stops at the cap.
constexpr qint64 MetadataMaxSize = 64 * 1024;

struct Error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string &message);

const nlohmann::json &member(const nlohmann::json &object, const char *key);

// Integer fields take any JSON number or boolean. Values must fit the field, read as
// either its unsigned or its signed type (a u32 written as -1 by a signed reader is
// 0xFFFFFFFF); floats are truncated toward zero first.
template <typename T>
T integer(const nlohmann::json &v, const char *key)
{
    static_assert(std::is_unsigned_v<T> && sizeof(T) <= 4);
    using S = std::make_signed_t<T>;
    constexpr int64_t lowest = std::numeric_limits<S>::min();
    constexpr uint64_t highest = std::numeric_limits<T>::max();

    if (v.is_boolean())
        return v.template get<bool>() ? T(1) : T(0);
    if (v.is_number_unsigned()) {
        const uint64_t u = v.template get<uint64_t>();
        if (u > highest)
            fail(std::string("value out of range for \"") + key + "\"");
        return T(u);
    }
    int64_t s = 0;
    if (v.is_number_integer()) {
        s = v.template get<int64_t>();
    } else if (v.is_number_float()) {
        const double d = std::trunc(v.template get<double>());
        // Compared in double before any conversion: 1e20 must not reach an integer cast.
        if (!std::isfinite(d) || d < double(lowest) || d > double(highest))
            fail(std::string("value out of range for \"") + key + "\"");
        s = int64_t(d);
    } else {
        fail(std::string("not a number: \"") + key + "\"");
    }
    if (s < lowest || (s > 0 && uint64_t(s) > highest))
        fail(std::string("value out of range for \"") + key + "\"");
    return T(s);
}

template <typename T>
T integerMember(const nlohmann::json &object, const char *key)
{
    return integer<T>(member(object, key), key);
}

// Coordinates: null (how a non-finite value is written) reads as unknown (NaN).
float coordinate(const nlohmann::json &object, const char *key);

QString text(const nlohmann::json &object, const char *key);

// VyrTune's mark of what arrived of a failed read ("partialRead" in metadata.json). Only
// what VyrTune writes counts as a mark: anything else reads as no mark, and the file as it
// would without one.
std::optional<LogPartialRead> partialRead(const nlohmann::json &metadata);

} // namespace JsonFields
