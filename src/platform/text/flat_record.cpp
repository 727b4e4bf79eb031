/*
 * Turns a list of named numbers into a compact JSON object and back. Writing formats the numbers
 * itself, so that floats get their shortest form, and leaves only the names to the JSON library.
 * Reading parses the whole text first, then looks up each member by name; the kind the caller's
 * variant already holds decides which range check applies.
 */
#include "platform/text/flat_record.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/text/float_chars.h"

namespace kunai {
namespace {

// JSON has no infinities or NaN: a float that overflowed is kept at the largest finite value, so the
// record still reads back.
float Finite(float value) {
    if (std::isnan(value))
        return 0;
    if (std::isinf(value))
        return std::copysign(std::numeric_limits<float>::max(), value);
    return value;
}

// The parser keeps whole numbers without a minus sign as unsigned, so these are compared unsigned
// first: 2^63 read as signed would turn negative and slip under the upper limit. A number written
// 3.0 counts as a float and is refused.
bool FitsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer())
        return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::string WriteFlatRecord(std::span<const FlatMember> members) {
    std::string json = "{";
    char number[32];
    for (const FlatMember& member : members) {
        if (json.size() > 1)
            json += ',';
        json += nlohmann::json(std::string(member.name)).dump();
        json += ':';
        const auto written =
            std::holds_alternative<std::int32_t>(member.value)
                ? std::to_chars(number, number + sizeof number, std::get<std::int32_t>(member.value))
                : FloatToChars(number, number + sizeof number, Finite(std::get<float>(member.value)));
        json.append(number, written.ptr);
    }
    json += '}';
    return json;
}

bool ReadFlatRecord(std::string_view json, std::span<FlatMember> members, std::string& reason) {
    // With exceptions off, malformed text comes back as a discarded value instead of throwing.
    const nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    // Members are filled as they pass, so after a failure those before it already hold new values.
    for (FlatMember& member : members) {
        const auto it = object.find(member.name);
        if (it == object.end() || !it->is_number()) {
            reason = "member " + std::string(member.name) + " is missing or not a number";
            return false;
        }
        if (std::holds_alternative<std::int32_t>(member.value)) {
            if (!FitsInt32(*it)) {
                reason = "member " + std::string(member.name) + " is not a 32-bit integer";
                return false;
            }
            member.value = static_cast<std::int32_t>(it->get<std::int64_t>());
        } else {
            // A whole number is accepted too, since the float 3 is written as 3.
            const double value = it->get<double>();
            if (!std::isfinite(static_cast<float>(value))) {
                reason = "member " + std::string(member.name) + " is out of the float range";
                return false;
            }
            member.value = static_cast<float>(value);
        }
    }
    return true;
}

}  // namespace kunai
