#pragma once

#include "platform/engine/hud/hud.h"

namespace kunai {

// Sample values for the game's own HUD layout, so that the demo battle shows every part of it
// populated: counters, wave panel and markers, hire button and gauge, alert dots. Only texts the
// game left empty are filled, and the loading cover is lifted.
void FillSampleHud(Hud& hud, bool korean);
// Fills the upgrade popup's list with sample rows made from its item template.
void FillSampleUpgradeList(Hud& hud, bool korean);
// Moves the part that changes with time: the hire gauge.
void AnimateSampleHud(Hud& hud, float time);

}  // namespace kunai
