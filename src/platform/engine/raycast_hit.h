#pragma once

#include "platform/engine/vector3.h"

namespace kunai {

class Collider;
class SceneObject;

// The nearest collider a ray met: the collider, its object, where and how far along the ray.
struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Vector3 point;
    float distance = 0;
};

}  // namespace kunai
