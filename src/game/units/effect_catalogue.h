#pragma once

#include <vector>

#include "game/units/effect_data.h"
#include "game/units/projectile_data.h"

namespace kunai {

// The effect and projectile kinds the battlefield plays, with their looks and timings.
std::vector<EffectData> DefaultEffectList();
std::vector<ProjectileData> DefaultProjectileList();

}  // namespace kunai
