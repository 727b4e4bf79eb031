#pragma once

#include <string>

#include "game/core/tables/localized_text.h"

namespace kunai {

// A row of the relic table. The rows of one kind stand in level order, level 1 first.
struct RelicData {
    LocalizedText Name;
    int Type = 0;    // RelicDef
    int Rarity = 0;  // 1, 2 or 3; matches the rarity groups of boxes
    int Level = 0;
    int Pricetype = 0;  // 1 diamonds, 2 gold
    int Price = 0;
    int Piece = 0;  // pieces needed to reach this level (column "UpgradePiece")
    float Value = 0;
    std::string Sprite;
    std::string Unit;
    LocalizedText Desc;
};

// A row of the relic-slot table (its columns are written in lower case at the start).
struct RelicSlotData {
    int Slot = 0;
    int OpenStage = 0;
    int Pricetype = 0;
    int Price = 0;
};

}  // namespace kunai
