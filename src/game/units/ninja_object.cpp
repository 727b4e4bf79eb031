/*
 * Runs the player's unit through set-up, timed bonuses and stun. Initialize lays upgrades and
 * relics over the base values. Merges, skills and kills then start bonuses, each a field with a
 * timer that clears it, often with a visual held by a weak reference because the effect pool may
 * reuse it. Going down starts a stun timer instead of a removal, and StandUp ends it with full hit
 * points.
 */
#include "game/units/ninja_object.h"

#include <algorithm>

#include "game/core/data_manager.h"
#include "game/core/game_events.h"
#include "game/save/user_data_manager.h"
#include "game/units/effect.h"
#include "game/units/effect_manager.h"
#include "game/units/modifier_rules.h"
#include "game/units/unit_manager.h"
#include "platform/engine/animation_player.h"

namespace kunai {
void NinjaObject::Initialize(int id, const kunai::ObjectData& objectData, Vector3 pos, float dir,
                             bool merge) {
    if (!m_model) {
        EffectManager::instance()->CreateEffect(&sceneObject(), EffectType::PlayerCreate, true, 0);
        sceneObject().SetLayer("Player");
        // Falling meteors land on whatever carries this tag, down ninjas included.
        sceneObject().SetTag("Player");
    }
    // SetStateMotion and DieProcess use this object without checking it, so it has to exist before
    // any state is set.
    if (!m_stunEffect)
        m_stunEffect = &World::current().scene().Create("StunEffect", &transform(), false);
    UnitObject::Initialize(id, objectData, pos, dir, merge);
    m_ninja = true;
    // Has to be set before SetCurrentRelicData, which asks IsMerge to decide whether the merge
    // relics start.
    isMerge = merge;
    UserDataManager& user = *UserDataManager::instance();
    // Only a merge can raise the record: with 4 saved, merging to level 5 saves 5 and posts the
    // event, while a ninja placed at level 5 without a merge does neither.
    if (isMerge && user.NinjaNewLevel() < objectData.Level) {
        user.SaveNinjaNewLevel(objectData.Level);
        World::current().events().Post(NinjaLevelReached{objectData.Level});
    }
    // Comes after UnitObject::Initialize because the setters take their percentages from the
    // unit's base values and its data row.
    SetCurrentUpgradeData();
    SetCurrentRelicData();
}

// The value replaces what the field holds, so taking the same bonus again does not pile it up.
void NinjaObject::StartBonus(float* field, float value, float seconds) {
    *field = value;
    Delay(seconds, [field] { *field = 0; });
}

// The old visual goes first, so that two of the same bonus do not play on this ninja at once. The
// new one gets the bonus's own length.
void NinjaObject::ShowBonusEffect(WeakRef<Effect>& slot, EffectType effectType, float seconds) {
    ReleaseIfAttached(slot);
    slot = EffectManager::instance()->CreateEffect(&sceneObject(), effectType, true, seconds);
}

// The row's value is a length in seconds here, not a percent: 5 gives half the base damage on top
// for 5 seconds.
void NinjaObject::SetMergeAttackUp(const RelicData& data) {
    ShowBonusEffect(effect_MergeAttackUp, EffectType::MergeAttackUp, data.Value);
    StartBonus(&m_MergeAttackUp, m_damage * 0.5f, data.Value);
}

void NinjaObject::SetMergeAttackSpeedUp(const RelicData& data) {
    ShowBonusEffect(effect_MergeAcckUp, EffectType::MergeAccUp, data.Value);
    StartBonus(&m_MergeAttackSpeedUp, 1, data.Value);
}

void NinjaObject::SetSkillRageAttackUp(float useTime) {
    ShowBonusEffect(effect_SkillRage, EffectType::RageSkill, useTime);
    // The rage relic adds its percentage of the base damage on top of the doubling.
    float bonus = m_damage;
    // With a base damage of 40 and a relic value of 25 the bonus is 40 + 10 = 50.
    if (const RelicData* relic =
            DataManager::instance()->GetRelicDataCurrentLevel(RelicDef::RageSkillAttackUp))
        bonus += PercentOf(relic->Value, m_damage);
    StartBonus(&m_skillRageAttackUp, bonus, useTime);
}

void NinjaObject::SetSkillAccUp(float useTime) {
    ShowBonusEffect(effect_SkillAcc, EffectType::AccSkill, useTime);
    StartBonus(&m_skillAttackSppedUp, m_attacktime, useTime);
    // The acceleration relic plays the clips faster while the skill lasts, so the ninja swings more
    // often than the skill's every-clip pace alone.
    if (const RelicData* relic =
            DataManager::instance()->GetRelicDataCurrentLevel(RelicDef::AccSkillAttackSpeedUp)) {
        // A relic value of 30 plays the clips at 1.3 times their speed until the delay below sets
        // it back to 1.
        if (m_animator)
            m_animator->SetSpeed(1 + relic->Value * 0.01f);
        Delay(useTime, [this] {
            if (m_animator)
                m_animator->SetSpeed(1);
        });
    }
}

// A stunned ninja lies at 0 hit points until it stands up: a kill it made as it fell heals nothing.
void NinjaObject::SetEnemyKillRecoveryHp() {
    if (Die())
        return;
    const RelicData* relic = DataManager::instance()->GetRelicDataCurrentLevel(RelicDef::KillRecoveryHp);
    if (!relic)
        return;
    // Capped at the maximum: 190 of 200 with a value of 10 would reach 210 and stops at 200, so
    // the event below carries 1.
    m_hp = std::min(m_hp + PercentOf(relic->Value, m_maxHp), m_maxHp);
    World::current().events().Post(UnitHealthChanged{this, m_hp / m_maxHp});
    EffectManager::instance()->CreateEffect(&sceneObject(), EffectType::EnemyKillHeal, true, 0);
}

void NinjaObject::SetEnemyKillAttackUp() {
    const float seconds = DataManager::instance()->GenericData().EnemyKillAttackUpTime;
    if (const RelicData* relic = DataManager::instance()->GetRelicDataCurrentLevel(RelicDef::KillAttackUp)) {
        // Cleared before Damage() is read, so that a bonus left from an earlier kill cannot feed
        // into the new one.
        m_KillAttackUp = 0;
        m_KillAttackUp = PercentOf(relic->Value, Damage());
        EffectManager::instance()->CreateEffect(&sceneObject(), EffectType::EnemyKillAttackUp, true, seconds);
    }
    Delay(seconds, [this] { m_KillAttackUp = 0; });
}

void NinjaObject::ReleaseIfAttached(const WeakRef<Effect>& effect) {
    // A visual that went back to the pool may now play elsewhere: only one still on this ninja goes.
    Effect* visual = effect.Get();
    if (visual && visual->transform().parent() == &transform() && visual->sceneObject().activeSelf())
        EffectManager::instance()->ReleaseEffect(visual);
}

// Takes away visuals only; the bonus values stay until their own timers clear them. Remove stands
// for all four visuals, and a kind without a slot here does nothing.
void NinjaObject::RemoveEffect(EffectType effectType) {
    switch (effectType) {
        case EffectType::RageSkill:
            ReleaseIfAttached(effect_SkillRage);
            break;
        case EffectType::AccSkill:
            ReleaseIfAttached(effect_SkillAcc);
            break;
        case EffectType::MergeAttackUp:
            ReleaseIfAttached(effect_MergeAttackUp);
            break;
        case EffectType::MergeAccUp:
            ReleaseIfAttached(effect_MergeAcckUp);
            break;
        case EffectType::Remove:
            ReleaseIfAttached(effect_SkillRage);
            ReleaseIfAttached(effect_SkillAcc);
            ReleaseIfAttached(effect_MergeAttackUp);
            ReleaseIfAttached(effect_MergeAcckUp);
            break;
        default:
            break;
    }
}

// Nothing here removes the ninja. A row's stun time of 5 with a reduction of 1 gives 4 seconds,
// used both for the timer that calls StandUp and for the length of the particles.
void NinjaObject::DieProcess() {
    m_stunEffect->SetActive(false);
    m_stunTime = static_cast<const NinjaData*>(m_objectData)->stunTime - m_StunTimeDec;
    m_stunEffectDuration = m_stunTime;
    m_waitSequence = Delay(m_stunTime, [this] { StandUp(); });
    SetStunDamage();
}

// Without the relic a fall harms nobody. With it, a value of 50 deals half of Damage() to each
// enemy found near. The effect is not attached, so it stays where the ninja fell.
void NinjaObject::SetStunDamage() {
    const RelicData* relic = DataManager::instance()->GetRelicDataCurrentLevel(RelicDef::StunNearDamage);
    if (!relic)
        return;
    const float damage = PercentOf(relic->Value, Damage());
    for (AI* enemy : UnitManager::instance()->GetNearAllEnemy(this, m_currentPosition, 2.0f))
        enemy->TakeDamage(this, damage);
    EffectManager::instance()->CreateEffect(&sceneObject(), EffectType::StunRangeDamage, false, 0);
}

void NinjaObject::StandUp() {
    // Hit points come back before the state changes, because SetStateMotion hides the stun
    // particles only once Die() is false.
    m_hp = m_maxHp;
    SetState(CharacterState::Idle);
    // Undoes the "Die" layer that SetStateMotion set when the ninja went down.
    sceneObject().SetLayer("Player");
}

bool NinjaObject::StunEffectShown() const {
    return m_stunEffect && m_stunEffect->activeSelf();
}

void NinjaObject::SetStateMotion(CharacterState characterState) {
    UnitObject::SetStateMotion(characterState);
    if (characterState == CharacterState::Die) {
        sceneObject().SetLayer("Die");
        PlayClip("Stunned");
        m_stunEffect->SetActive(true);
    } else if (!Die()) {
        // Skipped while the ninja is still down, so another state's motion does not hide the
        // particles during the stun.
        m_stunEffect->SetActive(false);
    }
}

}  // namespace kunai
