#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kunai {

// One member of a flat JSON object of numbers: a 32-bit integer or a 32-bit float.
struct FlatMember {
    std::string_view name;
    std::variant<std::int32_t, float> value;
};

// The members as one JSON object, in the given order; floats as the shortest text that reads back
// as the same float.
std::string WriteFlatRecord(std::span<const FlatMember> members);
// Fills each member from the object's member of that name, keeping each member's kind. False, with
// a short reason, when the text is no JSON object or a member is missing or not a number of its kind.
bool ReadFlatRecord(std::string_view json, std::span<FlatMember> members, std::string& reason);

}  // namespace kunai
