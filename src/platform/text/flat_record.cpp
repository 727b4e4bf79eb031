#include "platform/text/flat_record.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace kunai {
namespace {

// The double whose shortest text is the float's shortest text, so the JSON shows "0.1", not the
// float's exact binary value.
double ShortestAsDouble(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    double widened = 0;
    std::from_chars(text, result.ptr, widened);
    return widened;
}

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
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const FlatMember& member : members) {
        if (const std::int32_t* number = std::get_if<std::int32_t>(&member.value))
            object[std::string(member.name)] = *number;
        else
            object[std::string(member.name)] = ShortestAsDouble(std::get<float>(member.value));
    }
    return object.dump();
}

bool ReadFlatRecord(std::string_view json, std::span<FlatMember> members, std::string& reason) {
    const nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        reason = "not a JSON object";
        return false;
    }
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
