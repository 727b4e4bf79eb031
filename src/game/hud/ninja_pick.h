#pragma once

#include <vector>

#include "platform/engine/vector2.h"

namespace kunai {

class AI;

// A fingertip is about 7 mm across; on a phone held upright the canvas's 720 units span some 68 mm,
// so a finger that just misses a body by half a fingertip (36 canvas units) still takes it.
inline constexpr float kFingertipTolerance = 36;

// The ninjas drawn under a canvas point: those whose body holds the point, front-most first; when
// none does, those within a fingertip of it, nearest first. Ninjas standing come before ninjas
// lying down, and `except` (the one being held) is left out.
std::vector<AI*> NinjasUnderFinger(Vector2 point, const AI* except);

}  // namespace kunai
