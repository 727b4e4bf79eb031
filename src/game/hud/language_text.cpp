#include "game/hud/language_text.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"

namespace kunai {

std::optional<std::string> LanguageText(int id) {
    const LanguageInfo* word =
        DataManager::instance()->GetLanguageWord(id, GameManager::instance()->languageType());
    if (!word)
        return std::nullopt;
    return word->Text;
}

}  // namespace kunai
