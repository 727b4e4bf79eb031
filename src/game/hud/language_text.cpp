/*
 * Looks up a text by id in the game's current language and returns a copy, so callers hold no
 * pointer into the table.
 */
#include "game/hud/language_text.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"

namespace kunai {

std::optional<std::string> LanguageText(int id) {
    const LanguageInfo* info =
        DataManager::instance()->GetLanguageWord(id, GameManager::instance()->languageType());
    if (!info)
        return std::nullopt;
    return info->Text;
}

}  // namespace kunai
