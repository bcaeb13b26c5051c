/*
 * Reads single members of a parsed metadata object with checks, and turns every missing key, wrong
 * type or out-of-range value into a JsonFields::Error through fail(). member() is the shared
 * lookup that coordinate() and text() build on. partialRead() is the exception: it never throws,
 * and any unexpected shape simply reads as no mark.
 */
#include "jsonfields.h"

#include <cfloat>

using nlohmann::json;

namespace JsonFields {

void fail(const std::string &message)
{
    throw Error(message);
}

const json &member(const json &object, const char *key)
{
    // A non-object parent is reported under the key that was wanted, so the message names the
    // field being read rather than a JSON type error.
    if (!object.is_object())
        fail(std::string("not an object where \"") + key + "\" is expected");
    const auto it = object.find(key);
    if (it == object.end())
        fail(std::string("missing key \"") + key + "\"");
    return *it;
}

float coordinate(const json &object, const char *key)
{
    const json &v = member(object, key);
    if (v.is_null())
        return std::numeric_limits<float>::quiet_NaN();
    // Booleans are taken as numbers here, true as 1.0 and false as 0.0, as the integer fields do.
    if (v.is_boolean())
        return v.get<bool>() ? 1.0f : 0.0f;
    if (!v.is_number())
        fail(std::string("not a number: \"") + key + "\"");
    const double d = v.get<double>();
    // A finite double beyond float range, e.g. 1e39, is refused rather than cast, which would
    // otherwise turn it into a float infinity.
    if (std::isfinite(d) && std::fabs(d) > double(FLT_MAX))
        fail(std::string("value out of range for \"") + key + "\"");
    return float(d);
}

QString text(const json &object, const char *key)
{
    const json &v = member(object, key);
    if (!v.is_string())
        fail(std::string("not a text: \"") + key + "\"");
    const std::string &s = v.get_ref<const std::string &>();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::optional<LogPartialRead> partialRead(const json &metadata)
{
    if (!metadata.is_object())
        return std::nullopt;
    const auto mark = metadata.find("partialRead");
    if (mark == metadata.end() || !mark->is_object())
        return std::nullopt;
    const auto session = mark->find("session");
    const auto whole = mark->find("headerWhole");
    // The session must be a non-negative JSON integer that fits 32 bits. Both -1 and 4294967296
    // therefore give no mark, not an error, and a headerWhole that is not a boolean does the same.
    if (session == mark->end() || !session->is_number_unsigned()
        || session->get<uint64_t>() > std::numeric_limits<uint32_t>::max() || whole == mark->end()
        || !whole->is_boolean())
        return std::nullopt;
    return LogPartialRead{uint32_t(session->get<uint64_t>()), whole->get<bool>()};
}

} // namespace JsonFields
