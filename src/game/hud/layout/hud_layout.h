#pragma once

#include <vector>

#include "game/core/enums.h"
#include "platform/engine/hud/hud_rect.h"

namespace kunai {

class Hud;

// Builds the battlefield HUD on the Hud's canvas: counters, wave panel, banners, hire button and
// gauge, the side and bottom buttons, skill buttons, trash can, hints, loading cover, the widget
// templates, and one hidden panel per row of the popup table, in id order. Also registers the named
// clips the HUD plays. The names are the ones docs/hud.md lists; the game looks its widgets up by them.
void BuildHudLayout(Hud& hud);
// Builds the layout unless the canvas already holds it: the HUD's controllers each make sure of it,
// whichever of them is created first.
void EnsureHudLayout(Hud& hud);

// The canvas rectangles of the controls that stand over the battlefield — the side buttons, the skill
// buttons, the top counters and wave panel, the bottom panel with its buttons — whether shown now or
// not, so the ground under them stays free of units and boxes.
std::vector<HudRect> FieldCoveringControls(Hud& hud);

// The parts, built in drawing order.
void BuildBattlefieldLayers(Hud& hud);
void BuildTopBar(Hud& hud);
void BuildBottomBar(Hud& hud);
void BuildPopups(Hud& hud);
void BuildCovers(Hud& hud);
void AddHudClips(Hud& hud);

}  // namespace kunai
