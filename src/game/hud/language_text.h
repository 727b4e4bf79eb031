#pragma once

#include <optional>
#include <string>

namespace kunai {

// Text `id` of the language table in the display language, or none when the table has no such row.
std::optional<std::string> LanguageText(int id);

}  // namespace kunai
