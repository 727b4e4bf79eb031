#pragma once

#include <array>
#include <string>

namespace kunai {

// One text in one language.
struct LanguageInfo {
    std::string Text;
    int FontSize = 0;
};

// A row of the language table: the text of one id in both languages, indexed by LanguageType.
struct LanguageData {
    int ID = 0;
    std::array<LanguageInfo, 2> Data;
};

}  // namespace kunai
