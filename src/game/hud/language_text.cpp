#include "game/hud/language_text.h"

namespace kunai {

// The language table is not loaded by this build yet, so every text reads as missing and callers keep
// their defaults.
std::optional<std::string> LanguageText(int) {
    return std::nullopt;
}

}  // namespace kunai
