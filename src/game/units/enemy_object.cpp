/*
 * Takes an enemy from hidden set-up through its entry, boss buffs and removal. Initialize leaves
 * it waiting and untouchable, and LoadEnemy brings it into play. LoadEnemy and DieProcess form a
 * pair around the unit manager's load count, one adding and the other subtracting. The timed steps
 * are delays held in handles, so each buff kind can be restarted on its own.
 */
#include "game/units/enemy_object.h"

#include "game/core/data_manager.h"
#include "game/core/game_events.h"
#include "game/units/effect_manager.h"
#include "game/units/unit_manager.h"

namespace kunai {

void EnemyObject::Initialize(int id, const kunai::ObjectData& objectData, Vector3 pos, float dir,
                             bool isMerge) {
    m_ninja = false;
    UnitObject::Initialize(id, objectData, pos, dir, isMerge);
    // Both flags hold until LoadEnemy: waiting ends as soon as it is called, untouchable a second
    // later, when the model is shown.
    m_untouchable = true;
    m_waiting = true;
    if (m_model)
        m_model->SetActive(false);
    if (Boss())
        BooSkillEffect(false);
}

// The enemy counts as loaded at once, but stays hidden and untouchable for a second while the
// crate effect plays.
void EnemyObject::LoadEnemy() {
    m_waiting = false;
    UnitManager& units = *UnitManager::instance();
    units.SetCurrentEnemyLoadCount(units.CurrentEnemyLoadCount() + 1);
    EffectManager::instance()->CreateEffect(&sceneObject(), EffectType::EnemyCrate, true, 0);
    m_appearSequence = Delay(1.0f, [this] {
        m_untouchable = false;
        if (m_model)
            m_model->SetActive(true);
    });
}

void EnemyObject::DieProcess() {
    UnitManager& units = *UnitManager::instance();
    units.SetCurrentEnemyLoadCount(units.CurrentEnemyLoadCount() - 1);
    BooSkillEffect(false);
    // Without a "Die" clip the removal comes at the next frame.
    const float clipLength = ClipLength("Die");
    // A clip of 1.5 seconds gives 1.3, so the enemy is removed just before its clip ends.
    const float removalTime = (clipLength >= 0 ? clipLength : 0) - 0.2f;
    m_waitSequence = Delay(0.7f, [this] {
        World::current().events().Post(UnitGone{sceneObject().id()});
        EffectManager::instance()->CreateEffect(&sceneObject(), EffectType::EnemyDie, false, 0);
    });
    m_dieSequence = Delay(removalTime, [this] { UnitManager::instance()->RemoveObject(this); });
}

void EnemyObject::SetStateMotion(CharacterState characterState) {
    UnitObject::SetStateMotion(characterState);
    if (characterState == CharacterState::Die)
        PlayClip("Die");
}

// The generic values are multiplied in as they are, not as hundredths: damage 40 with a value of
// 0.5 adds 20. The defend value is stored directly.
void EnemyObject::SetSkill(SkillType skillType, float useTime) {
    const Generic& generic = DataManager::instance()->GenericData();
    float* field = nullptr;
    SequenceHandle* timer = nullptr;
    switch (skillType) {
        case SkillType::Rage:
            m_skillRageAttackUp = m_damage * generic.BossSkillRageAddDamagePercent;
            field = &m_skillRageAttackUp;
            timer = &m_rageSequence;
            break;
        case SkillType::Acc:
            m_skillAttackSppedUp = m_attacktime * generic.BossSkillAccAddPercent;
            field = &m_skillAttackSppedUp;
            timer = &m_accSequence;
            break;
        case SkillType::Defend:
            m_skillDefense = generic.BossSkillDefendAddPercent;
            field = &m_skillDefense;
            timer = &m_defendSequence;
            break;
        default:
            return;
    }
    m_useSkill = true;
    // The earlier timer of the same kind would otherwise end the renewed buff too soon.
    timer->Stop();
    *timer = Delay(useTime, [this, field] { EndBuff(field); });
}

void EnemyObject::EndBuff(float* field) {
    *field = 0;
    m_useSkill = false;
    if (SceneObject* skillObject = SkillEffectObject(); skillObject && SkillEffectTime() == EffectTime::Loop)
        skillObject->SetActive(false);
}

// Switching off hides a Once effect here; a Loop effect is hidden by EndBuff instead.
void EnemyObject::BooSkillEffect(bool active) {
    SceneObject* skillObject = SkillEffectObject();
    if (!skillObject)
        return;
    if (active)
        m_skillEffectSequence = StartSequence(ShowSkillObjectAfter(SkillEffectActiveOnTime()));
    else if (SkillEffectTime() == EffectTime::Once)
        skillObject->SetActive(false);
}

Sequence EnemyObject::ShowSkillObjectAfter(float seconds) {
    co_await WaitGame(seconds);
    // Looked up again after the wait, so no pointer is held across it.
    if (SceneObject* skillObject = SkillEffectObject())
        skillObject->SetActive(true);
}

}  // namespace kunai
