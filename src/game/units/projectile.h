#pragma once

#include "game/core/enums.h"
#include "game/units/projectile_data.h"
#include "game/units/weak_ref.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"

namespace kunai {

class AI;

// A missile flying to its target. It carries the shooter's damage at launch, follows the target while
// the target lives, and sticks in it for a while after the hit before going back to its pool.
class Projectile : public Behaviour {
  public:
    void Initialize(const ProjectileData& projectileData, AI* source, AI* target);
    void Update() override;

    kunai::ProjectileType ProjectileType() const { return projectileData.projectileType; }
    bool Shoot() const { return m_shoot; }
    bool HasHit() const { return m_hit; }
    float DamageCarried() const { return m_damage; }

  private:
    void Hit();
    void Release();

    WeakRef<AI> m_source;
    WeakRef<AI> m_target;
    bool m_shoot = false;
    bool m_hit = false;
    float m_damage = 0;
    float m_remainTime = 0;
    Vector3 m_endPos;
    ProjectileData projectileData;
};

}  // namespace kunai
