#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/collision_listener.h"

namespace kunai {

// A falling meteor of the meteor skill. When the ground, a ninja or a box enters its trigger volume it
// plays its impact, hurts the enemies near the impact and is removed; other colliders are ignored.
class Meteor : public Behaviour, public CollisionListener {
  public:
    static constexpr float kImpactRadius = 2.0f;

    void OnTriggerEnter(Collider& other) override;
    // The damage of one impact: the generic meteor damage raised by the meteor relic when owned.
    static float Damage();

  private:
    bool m_landed = false;
};

}  // namespace kunai
