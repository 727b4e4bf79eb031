#pragma once

#include "platform/engine/transform.h"

namespace kunai {

// Turns an object about the vertical axis to face from `from` toward `to`; no turn when `to` is straight
// above or below. Facing is visual only.
inline void FaceToward(Transform& transform, Vector3 from, Vector3 to) {
    const Vector3 delta = to - from;
    if (delta.x != 0 || delta.z != 0)
        transform.FaceAlong(delta);
}

}  // namespace kunai
