#pragma once

#include <string>

#include "game/core/tables/localized_text.h"

namespace kunai {

// A row of the upgrade table. The rows of one kind stand in level order, level 1 first.
struct UpgradeData {
    LocalizedText Name;
    int Type = 0;  // UpgradeDef
    int Level = 0;
    int Pricetype = 0;  // 1 diamonds, 2 gold, 3 a rewarded video
    int Price = 0;
    int Amount = 0;
    float Value = 0;
    float Value2 = 0;
    std::string Sprite;  // asset path of the icon
    std::string Unit;    // text shown after the value
    int Upgrade = 0;     // 0 in a kind's first row: the kind never counts as an affordable upgrade
};

}  // namespace kunai
