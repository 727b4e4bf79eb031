#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kunai {

// Standard Base64 with "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);
// None when the text is not canonical padded Base64 (wrong length, a foreign character, stray padding).
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace kunai
