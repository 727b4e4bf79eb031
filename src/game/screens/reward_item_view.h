#pragma once

#include <functional>
#include <vector>

#include "game/screens/reward_item.h"
#include "platform/engine/hud/widget.h"

namespace kunai {

// Shows the rewards of the box and offline popups as copies of the layout's "openItem" template: with
// no relic, every item in the one-row layout; with a relic, gold and diamonds in the first row of the
// two-row layout and the relics in the second.
void ShowRewardItems(Widget& panel, const std::vector<RewardItem>& items, bool relicLayout);
// The canvas point of each item's picture as ShowRewardItems shows it, where its flying icons start.
std::vector<Vector2> RewardItemPoints(Widget& panel, const std::vector<RewardItem>& items, bool relicLayout);
// Binds the take and the video buttons of both reward layouts.
void BindRewardButtons(Widget& panel, std::function<void()> onGet, std::function<void()> onAdsGet);

}  // namespace kunai
