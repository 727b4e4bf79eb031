#pragma once

#include <vector>

#include "game/units/effect_data.h"
#include "game/units/projectile_data.h"
#include "platform/engine/instance_pool.h"
#include "platform/engine/sequence.h"
#include "platform/engine/singleton.h"

namespace kunai {

class AI;
class Effect;
class Projectile;

// Plays visual effects by kind and keeps the pools of effects and projectiles. Pools live under this
// manager's object; an instance attached to a unit that is destroyed goes with the unit.
class EffectManager : public ManagerSingleton<EffectManager> {
  public:
    // Instances of one kind that may be out at once before the oldest is reused.
    static constexpr std::size_t kEffectsPerKind = 32;
    static constexpr std::size_t kProjectilesPerKind = 48;

    EffectManager();

    // The first catalogue entry of the kind, or none.
    EffectData* GetEffectData(EffectType effectType);
    const ProjectileData* GetProjectileData(ProjectileType projectileType) const;

    // Plays an effect of the kind on `parent`: attached it moves with the parent, otherwise it stays
    // where it started. A `duration` above 0 becomes the kind's duration from now on. None, with a logged
    // error, for a kind without an entry; without a parent the effect goes straight back to its pool.
    Effect* CreateEffect(SceneObject* parent, EffectType effectType, bool attach, float duration);
    void ReleaseEffect(Effect* effect);

    // A hidden projectile object of the kind, from its pool or built from the catalogue entry, for the
    // caller to arm and show; none, with a logged error, for a kind without an entry.
    SceneObject* TakeProjectileObject(ProjectileType projectileType);
    void ReleaseProjectileObject(SceneObject& projectile, ProjectileType projectileType);

    // Launches a projectile of the kind from `source` at `target`; nothing, with a logged error, for a
    // kind without an entry.
    void CreateProjectile(ProjectileType projectileType, AI* source, AI* target);
    void ReleaseProjectile(Projectile* projectile);

    // The timer of an effect's play: after `seconds` of game time the effect returns to its pool. The
    // manager owns it, so it runs on while the effect's parent is hidden.
    SequenceHandle StartReleaseTimer(Effect& effect, float seconds);

    std::vector<EffectData> m_effectList;
    std::vector<ProjectileData> m_projectileList;

  private:
    SceneObject& BuildEffect(const EffectData& data, SceneObject* parent);

    InstancePool m_effectDictionary{kEffectsPerKind};
    InstancePool m_projectileDictionary{kProjectilesPerKind};
};

}  // namespace kunai
