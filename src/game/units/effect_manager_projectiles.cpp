/*
 * Launches projectiles and takes them back, reusing the pooled object and the Projectile component
 * an earlier launch left on it.
 */
#include "game/units/ai.h"
#include "game/units/effect_manager.h"
#include "game/units/projectile.h"

namespace kunai {

void EffectManager::CreateProjectile(ProjectileType projectileType, AI* source, AI* target) {
    SceneObject* object = TakeProjectileObject(projectileType);
    if (!object)
        return;
    auto* projectile = object->GetComponent<Projectile>();
    if (!projectile)
        projectile = &object->AddComponent<Projectile>();
    // The entry can be dereferenced unchecked: TakeProjectileObject gave an object, which it does
    // only for a kind with an entry.
    projectile->Initialize(*GetProjectileData(projectileType), source, target);
}

void EffectManager::ReleaseProjectile(Projectile* projectile) {
    ReleaseProjectileObject(projectile->sceneObject(), projectile->ProjectileType());
}

}  // namespace kunai
