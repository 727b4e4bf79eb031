/*
 * Runs a unit's fight, from the decision to strike to the loss of health. Attack decides between
 * waiting out the cool-down, casting a boss skill, swinging and walking closer. The animation
 * events then come back through AnimatorReceive, which lands the hit or applies the skill and,
 * when the clip ends, enters Attack again. TakeDamage closes the circle, since an idle unit that
 * survives a hit attacks its hitter. The steps share the current target, the state and the time of
 * the last attack.
 */
#include <algorithm>
#include <limits>

#include "game/core/data_manager.h"
#include "game/core/game_events.h"
#include "game/core/play_events.h"
#include "game/units/ai.h"
#include "game/units/effect_manager.h"
#include "game/units/facing.h"
#include "game/units/hit_damage.h"
#include "game/units/unit_manager.h"
#include "game/units/unit_object.h"
#include "platform/engine/animation_player.h"

namespace kunai {

void AI::Attack(AI* target) {
    if (Die())
        return;
    // Set before the target is asked to strike back: the target's own Attack then finds this unit
    // already fighting a live opponent and does not call back, so the mutual call ends after one
    // round.
    m_currentAttackTarget = target;
    if (target) {
        FaceToward(transform(), m_currentPosition, target->m_currentPosition);
        // A target that already fights a live unit keeps its target.
        if (!Alive(target->m_currentAttackTarget.Get()))
            target->Attack(this);
    }
    ResetSequences();
    const float now = Now();
    // With the last attack at 10.0 and an attack time of 1.5, a call at 11.0 has 0.5 left and
    // waits, while one at 11.5 goes on. The initial lowest value of m_lastAttackTime lets a first
    // attack through at once.
    if (m_lastAttackTime + AttackTime() - now > 0) {
        // Checked again next frame; this wait starts every frame of the cool-down, so it is a plain call.
        m_waitSequence =
            CallAfter(FrameTime(), {[](void* self) { static_cast<AI*>(self)->ReCheck(); }, this});
        return;
    }
    // Read again through the weak reference; a call made with a null target also ends up idle
    // here.
    target = m_currentAttackTarget.Get();
    if (!Alive(target)) {
        SetState(CharacterState::Idle);
        return;
    }
    if (InRange(*target)) {
        const Generic& generic = DataManager::instance()->GenericData();
        // The health limit is a share of the maximum: 0.3 of 1000 means below 300. The random draw
        // stands last, so it is made only when the other conditions hold.
        if (!m_ninja && m_skillType != SkillType::None && m_hp < m_maxHp * generic.BossSkillRunHpPercent &&
            !m_useSkill && World::current().random().Range(0, generic.BossSkillRunPercent) == 0) {
            BooSkillEffect(true);
            SetState(CharacterState::Skill);
            // Dated one second ahead to lengthen the cool-down after a skill: cast at 20.0 with an
            // attack time of 1.5, the next attack comes no sooner than 22.5.
            m_lastAttackTime = now + 1.0f;
            return;
        }
        SetState(CharacterState::Attack);
        m_lastAttackTime = now;
        return;
    }
    if (Speed() > 0)
        MoveAtPosition(target);
    else
        SetState(CharacterState::Idle);
}

// Repeats the wait frame by frame: in range it calls Attack, which schedules the next check while
// the cool-down lasts. A target that dies or moves off is thus noticed during the wait.
void AI::ReCheck() {
    AI* target = m_currentAttackTarget.Get();
    if (!Alive(target)) {
        SetState(CharacterState::Idle);
        return;
    }
    if (InRange(*target)) {
        SetStateMotion(CharacterState::Idle);
        Attack(target);
    } else if (Speed() > 0) {
        MoveAtPosition(target);
    } else {
        SetState(CharacterState::Idle);
    }
}

void AI::Continue() {
    if (AI* target = m_currentAttackTarget.Get(); Alive(target))
        Attack(target);
    else
        SetState(CharacterState::Idle);
}

void AI::AnimatorReceive(AnimatorEvent animatorEvent) {
    // A fleeing enemy is on its way out: a late attack event must not send it back to idle.
    if (Die() || m_currentState == CharacterState::BossRun)
        return;
    AI* target = m_currentAttackTarget.Get();
    switch (animatorEvent) {
        case AnimatorEvent::Attack:
            // Tested at the moment of impact, because the target may have died or left the range
            // since the swing began.
            if (Alive(target) && InRange(*target)) {
                EffectManager::instance()->CreateEffect(&target->sceneObject(), EffectType::Hit, true, 0);
                float damage = m_ninja ? NinjaHitDamage(Damage(), *target) : Damage();
                // The defence is the share of damage taken off: 40 damage against 0.25 leaves 30.
                if (target->m_skillDefense > 0)
                    damage = damage - target->m_skillDefense * damage;
                target->TakeDamage(this, damage);
            }
            break;
        case AnimatorEvent::ProjectileShoot:
            if (m_projectileType != ProjectileType::None && Alive(target) && InRange(*target))
                EffectManager::instance()->CreateProjectile(m_projectileType, this, target);
            break;
        case AnimatorEvent::AttackEnd:
            Continue();
            break;
        case AnimatorEvent::Skill:
            ApplyBossSkill();
            break;
        case AnimatorEvent::SkillEnd:
            BooSkillEffect(false);
            Continue();
            break;
    }
}

// The target type One means the caster itself for the buffs and for recovery, but the current
// target for an attack skill. Recovery does nothing for other target types.
void AI::ApplyBossSkill() {
    const Generic& generic = DataManager::instance()->GenericData();
    const float stay = generic.BossSkillStayTime;
    const float unlimited = std::numeric_limits<float>::max();
    UnitManager& units = *UnitManager::instance();
    const float reach = m_skillTargetType == SkillTargetType::Range ? m_attackRange : unlimited;
    switch (m_skillType) {
        case SkillType::Rage:
        case SkillType::Acc:
        case SkillType::Defend:
            if (m_skillTargetType == SkillTargetType::One) {
                SetSkill(m_skillType, stay);
            } else if (m_skillTargetType == SkillTargetType::Range ||
                       m_skillTargetType == SkillTargetType::All) {
                for (AI* enemy : units.GetNearAllEnemy(this, m_currentPosition, reach))
                    enemy->SetSkill(m_skillType, stay);
            }
            break;
        case SkillType::Attack: {
            const float damage = Damage() * generic.BossSkillDamagePercent;
            if (m_skillTargetType == SkillTargetType::One) {
                AI* target = m_currentAttackTarget.Get();
                if (Alive(target) && DistanceCheck(target->m_currentPosition, m_attackRange)) {
                    EffectManager::instance()->CreateEffect(&target->sceneObject(), EffectType::Hit, true, 0);
                    target->TakeDamage(this, damage);
                }
            } else if (m_skillTargetType == SkillTargetType::Range ||
                       m_skillTargetType == SkillTargetType::All) {
                for (AI* ninja : units.GetNearAllNinja(this, m_currentPosition, reach)) {
                    EffectManager::instance()->CreateEffect(&ninja->sceneObject(), EffectType::Hit, true, 0);
                    ninja->TakeDamage(this, damage);
                }
            }
            break;
        }
        case SkillType::Recovery:
            if (m_skillTargetType == SkillTargetType::One) {
                // Capped at the maximum: 950 of 1000 plus a share of 0.1 gives 1000, not 1050.
                m_hp = std::min(m_hp + m_maxHp * generic.BossSkillRecoveryPercent, m_maxHp);
                World::current().events().Post(UnitHealthChanged{this, m_hp / m_maxHp});
                EffectManager::instance()->CreateEffect(&sceneObject(), EffectType::EnemyKillHeal, true, 0);
            }
            break;
        default:
            break;
    }
}

void AI::TakeDamage(AI* hitter, float damage) {
    if (Die())
        return;
    // Clamped to exactly 0, which the equality tests below depend on: 5 health minus 8 damage
    // gives 0, not -3.
    m_hp = std::max(m_hp - damage, 0.0f);
    EventQueue& events = World::current().events();
    events.Post(UnitHealthChanged{this, m_hp / m_maxHp});
    events.Post(UnitDamaged{m_ninja, damage, m_currentPosition});
    // What the hitter holds is its model's look: the sound of the hit follows it.
    if (const auto* unit = dynamic_cast<const UnitObject*>(hitter); unit && unit->animator())
        events.Post(HitLanded{unit->animator()->model().look.cue});
    // A null hitter can still kill, but then there is no kill buff and nobody to strike back at.
    if (hitter) {
        if (m_hp == 0) {
            SetState(CharacterState::Die);
            if (hitter->m_ninja)
                UnitManager::instance()->SetEnemyKillBuff(hitter->m_id);
        } else if (m_currentState == CharacterState::Idle && Alive(hitter)) {
            Attack(hitter);
        }
    } else if (m_hp == 0) {
        SetState(CharacterState::Die);
    }
}

void AI::TakeStun() {
    if (Die())
        return;
    // Kept so that the damage event can report all the health lost, for example 120 for a unit
    // that had 120 left.
    const float oldHp = m_hp;
    m_hp = 0;
    EventQueue& events = World::current().events();
    events.Post(UnitHealthChanged{this, 0});
    events.Post(UnitDamaged{m_ninja, oldHp, m_currentPosition});
    SetState(CharacterState::Die);
}

}  // namespace kunai
