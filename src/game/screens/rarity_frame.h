#pragma once

#include <string>

namespace kunai {

// The frame image of a relic of rarity 1 to 3 (`raritySprite[Rarity − 1]`); none outside that range.
std::string RarityFrame(int rarity);

}  // namespace kunai
