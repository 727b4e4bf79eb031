#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vector3.h"

namespace kunai {

class Physics;

// Moves its object under gravity from a pushed start velocity. With a solid collider on the same object
// it comes to rest on the first solid collider it meets and tells that collider's listener (OnLanded);
// with a trigger collider it passes through everything, reporting what it enters.
class FallingBody : public Component {
  public:
    // A push changes the velocity at once (a mass-free impulse).
    void Push(Vector3 velocityChange) { m_velocity += velocityChange; }
    Vector3 velocity() const { return m_velocity; }
    void SetVelocity(Vector3 velocity) { m_velocity = velocity; }
    Vector3 gravity() const { return m_gravity; }
    void SetGravity(Vector3 gravity) { m_gravity = gravity; }
    bool isResting() const { return m_resting; }
    void SetResting(bool resting) { m_resting = resting; }

    void OnCreate() override;
    void OnDestroyed() override;

  private:
    Vector3 m_velocity;
    Vector3 m_gravity{0, -9.81f, 0};
    bool m_resting = false;
    Physics* m_physics = nullptr;
};

}  // namespace kunai
