#pragma once

#include <string>

#include "app/sdl/field_scene.h"

namespace kunai {

// A busy battle to look at and to measure: 30 ninjas of mixed levels and attack types, 10 enemies
// and a boss, projectiles, effects, drop boxes, the runner and a falling meteor, posed at `time`.
FieldScene DemoField(const std::string& theme, float time);

}  // namespace kunai
