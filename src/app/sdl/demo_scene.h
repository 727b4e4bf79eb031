#pragma once

#include <string>

#include "app/sdl/field_scene.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

// A busy battle to look at and to measure: 30 ninjas of mixed levels and attack types, 10 enemies
// and a boss, projectiles, effects, drop boxes, the runner and a falling meteor, posed at `time`.
FieldScene DemoField(const std::string& theme, float time);

// A battlefield HUD in the game's layout (counters, wave panel, skills, hire gauge, bottom menu with
// alert dots) and, when `withPopup`, an upgrade popup with a scrolling list. `korean` picks the
// label language.
void BuildDemoHud(Hud& hud, bool korean, bool withPopup);
// Moves the parts of the demo HUD that change with time (gauge, cool-downs).
void UpdateDemoHud(Hud& hud, float time);

}  // namespace kunai
