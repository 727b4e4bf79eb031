#pragma once

#include <array>
#include <string>

namespace kunai {

// A name or description in both languages, indexed by LanguageType (0 Korean, 1 English).
using LocalizedText = std::array<std::string, 2>;

}  // namespace kunai
