#pragma once

#include <vector>

#include "game/core/enums.h"
#include "platform/engine/vector2.h"

namespace kunai {

// One reward of a box or an offline offer, as shown and as granted.
struct RewardItem {
    ItemType type = ItemType::none;
    int count = 0;
    RelicDef relic = RelicDef::None;
};

// A relic draw for a relic at its last level pays gold instead (50, 200 or 1000 per piece by
// rarity), since pieces for a finished relic would be lost.
RewardItem RelicReward(RelicDef relic, int rarity, int count);
// Pays every item `multiplier` times, with its flying icons, which start from the item's canvas point in
// `origins` (one per item).
void GrantRewards(const std::vector<RewardItem>& items, int multiplier, const std::vector<Vector2>& origins);

}  // namespace kunai
