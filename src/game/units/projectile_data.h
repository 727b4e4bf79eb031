#pragma once

#include <string>

#include "game/core/enums.h"

namespace kunai {

// Catalogue entry of a projectile kind: the look it is drawn with, its speed in units per second and how
// long it stays stuck in its target after the hit.
struct ProjectileData {
    ProjectileType projectileType = ProjectileType::None;
    std::string templateName;
    float speed = 10.0f;
    float remainTime = 0.3f;
};

}  // namespace kunai
