#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/collision_listener.h"
#include "platform/engine/component.h"
#include "platform/engine/vector3.h"

namespace kunai {

class Physics;

// The measures a collider is built with.
struct ColliderShape {
    enum class Kind { Capsule, Box };
    Kind kind = Kind::Capsule;
    float radius = 0.5f;
    float height = 2.0f;
    Vector3 size{1, 1, 1};
    Vector3 center;

    static ColliderShape Capsule(float radius, float height, Vector3 center = {}) {
        return {Kind::Capsule, radius, height, {}, center};
    }
    static ColliderShape Sphere(float radius, Vector3 center = {}) {
        return Capsule(radius, 2 * radius, center);
    }
    static ColliderShape Box(Vector3 size, Vector3 center = {}) { return {Kind::Box, 0, 0, size, center}; }
};

// A collision shape on its object's physics layer, tested by ray casts and trigger contacts: an upright
// capsule (a sphere when its height is at most twice its radius) or an axis-aligned box. Shapes follow
// the object's world position and ignore its rotation and scale. A trigger lets bodies pass and reports
// the colliders that enter it to its listener; a solid collider stops falling bodies.
class Collider : public Component {
  public:
    explicit Collider(ColliderShape shape) : m_shape(shape) {}

    const ColliderShape& shape() const { return m_shape; }
    float radius() const { return m_shape.radius; }
    void SetRadius(float radius) { m_shape.radius = radius; }

    bool isTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger) { m_trigger = trigger; }
    CollisionListener* listener() const { return m_listener; }
    void SetListener(CollisionListener* listener) { m_listener = listener; }

    // Takes part in ray casts and contacts only while its object is active.
    bool isLive() const;
    Vector3 worldCenter() const;
    std::uint64_t serial() const { return m_serial; }

    // Distance along the unit direction to where the ray enters the shape, or none when it misses or
    // starts inside.
    std::optional<float> RayDistance(Vector3 origin, Vector3 direction) const;
    bool Overlaps(const Collider& other) const;

    void OnCreate() override;
    void OnDestroyed() override;

  private:
    ColliderShape m_shape;
    bool m_trigger = false;
    CollisionListener* m_listener = nullptr;
    Physics* m_physics = nullptr;
    std::uint64_t m_serial = 0;
};

}  // namespace kunai
