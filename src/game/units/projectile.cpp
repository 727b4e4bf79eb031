/*
 * Flies a pooled missile from shooter to target, then keeps it stuck there for a while. Initialize
 * resets the state of the last flight and fixes the damage. Update has two phases, flying while
 * m_shoot is set and sticking while m_hit is set. Hit leads from one to the other, or straight to
 * Release when there is nothing to strike.
 */
#include "game/units/projectile.h"

#include "game/units/ai.h"
#include "game/units/effect_manager.h"
#include "game/units/facing.h"
#include "game/units/hit_damage.h"

namespace kunai {
void Projectile::Initialize(const ProjectileData& data, AI* source, AI* target) {
    projectileData = data;
    m_source = source;
    // Focus and the critical chance are settled once at launch; the hit later deals this stored
    // number.
    m_damage = source->Ninja() ? NinjaHitDamage(source->Damage(), *target) : source->Damage();
    m_target = target;
    m_endPos = target->CurrentPosition();
    m_remainTime = 0;
    m_hit = false;
    // A reused projectile may still be a child of the unit it last struck.
    transform().SetParent(nullptr);
    transform().SetPosition(source->CurrentPosition());
    FaceToward(transform(), source->CurrentPosition(), m_endPos);
    m_shoot = true;
    sceneObject().SetActive(true);
}

void Projectile::Update() {
    const float frameTime = World::current().clock().deltaTime;
    if (m_shoot) {
        AI* target = m_target.Get();
        if (!target || target->Die()) {
            // With the target gone or dead, Hit deals no damage and returns the projectile to its
            // pool.
            Hit();
            return;
        }
        m_endPos = target->CurrentPosition();
        const Vector3 position = transform().position();
        const Vector3 next = Vector3::MoveTowards(position, m_endPos, projectileData.speed * frameTime);
        transform().SetPosition(next);
        FaceToward(transform(), position, m_endPos);
        if (Vector3::Distance(m_endPos, next) <= 0.2f) {
            m_shoot = false;
            Hit();
        }
    } else if (m_hit) {
        // Counting starts the frame after the hit. With 0.3 to wait and frames of 0.125 seconds,
        // the third frame releases it.
        m_remainTime += frameTime;
        if (m_remainTime >= projectileData.remainTime) {
            m_hit = false;
            Release();
        }
    }
}

void Projectile::Hit() {
    m_shoot = false;
    AI* target = m_target.Get();
    // A target in the Fly state is missed: no effect, no damage.
    if (!target || target->Die() || target->CurrentState() == CharacterState::Fly) {
        Release();
        return;
    }
    EffectManager::instance()->CreateEffect(&target->sceneObject(), EffectType::Hit, true, 0);
    target->TakeDamage(m_source.Get(), m_damage);
    // Stuck in the target, it moves with it; its world place stays where it hit.
    const Vector3 position = transform().position();
    transform().SetParent(&target->transform());
    transform().SetPosition(position);
    m_hit = true;
}

void Projectile::Release() {
    EffectManager::instance()->ReleaseProjectile(this);
}

}  // namespace kunai
