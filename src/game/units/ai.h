#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "game/core/enums.h"
#include "game/units/weak_ref.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"

namespace kunai {

struct ObjectData;

// The common base of every fighting unit: its stats, the state machine, the search for the nearest
// opponent, movement, and the attack cycle driven by the animation events of its clips.
class AI : public Behaviour {
  public:
    static constexpr float SEARCH_TIME = 1.0f;

    float Speed() const;
    float Damage() const;
    // Down (no hit points) or untouchable: cannot be found, targeted, damaged or stunned.
    bool Die() const { return m_hp <= 0 || m_untouchable; }
    bool Boss() const;

    int ID() const { return m_id; }
    int LV() const { return m_lv; }
    float HP() const { return m_hp; }
    float MaxHP() const { return m_maxHp; }
    kunai::AttackType AttackType() const { return m_attackType; }
    bool Ninja() const { return m_ninja; }
    bool Untouchable() const { return m_untouchable; }
    AI* CurrentAttackTarget() const { return m_currentAttackTarget.Get(); }
    Vector3 CurrentPosition() const { return m_currentPosition; }
    const kunai::ObjectData* ObjectData() const { return m_objectData; }
    AI* MergeTarget() const { return m_mergeTarget.Get(); }
    CharacterState CurrentState() const { return m_currentState; }
    void SetCurrentState(CharacterState state) { m_currentState = state; }
    SkillType skillType() const { return m_skillType; }
    SkillTargetType skillTargetType() const { return m_skillTargetType; }

    // The attack time after every bonus; may be 0 or negative.
    float AttackTime() const;
    // The attack range against this target, with the bonus for a boss target.
    float AttackRangeAgainst(const AI& target) const;
    bool InRange(const AI& target) const;

    float AddAttackSpeed() const { return m_attackSpeedAdd; }
    void SetAddAttackSpeed(float value) { m_attackSpeedAdd = value; }
    float AddAttackDamage() const { return m_attackDamageAdd; }
    void SetAddAttackDamage(float value) { m_attackDamageAdd = value; }
    float AttackUp() const { return m_AttackUp; }
    float AttackSpeedUp() const { return m_AttackSpeedUp; }
    float MoveSppedUp() const { return m_MoveSppedUp; }
    float KillAttackUp() const { return m_KillAttackUp; }
    float MergeAttackUp() const { return m_MergeAttackUp; }
    float MergeAttackSpeedUp() const { return m_MergeAttackSpeedUp; }
    float SkillRageAttackUp() const { return m_skillRageAttackUp; }
    float SkillAttackSppedUp() const { return m_skillAttackSppedUp; }
    float SkillDefense() const { return m_skillDefense; }
    void SetSkillDefense(float value) { m_skillDefense = value; }
    bool UseSkill() const { return m_useSkill; }
    float LastAttackTime() const { return m_lastAttackTime; }

    virtual void MoveAtPosition(Vector3 pos);
    virtual void MoveAtMergeTaget(AI* target);
    virtual void MoveAtPosition(AI* target);
    virtual void Attack(AI* target);
    virtual void SetStateMotion(CharacterState characterState);
    virtual void DieProcess() {}
    virtual void SetSkill(SkillType skillType, float useTime);
    virtual void BooSkillEffect(bool active);
    virtual void SetSkills() {}
    virtual void LoadEnemy() {}

    void SetState(CharacterState characterState);
    void SetPosition(Vector3 pos);
    void AutoMerge(AI* target, bool selectTarget);
    void AutoMergeStop();
    bool DistanceCheck(Vector3 targetPosition, float range) const;
    SequenceHandle Delay(float waitTime, std::function<void()> action);
    void ResetSequences();

    void TakeDamage(AI* hitter, float damage);
    void TakeStun();
    void AnimatorReceive(AnimatorEvent animatorEvent);
    void AnimatorReceiveEffect(bool) {}

    // A drop aimed at this unit could not merge: the window shakes it for a moment.
    void RefuseDrop() { m_refusedDropAt = Now(); }
    // Seconds since the last refused drop; very large when there was none.
    float SinceRefusedDrop() const { return Now() - m_refusedDropAt; }

  protected:
    // The row copy of the common initialisation.
    void CopyRow(int id, const kunai::ObjectData& objectData);
    static float Now();
    static float FrameTime();

    bool m_ninja = false;
    int m_id = 0;
    int m_lv = 0;
    float m_hp = 0;
    float m_maxHp = 0;
    float m_speed = 0;
    float m_damage = 0;
    float m_critical = 0;
    float m_attacktime = 0;
    float m_attackRange = 0;
    bool m_untouchable = false;
    ProjectileType m_projectileType = ProjectileType::None;
    kunai::AttackType m_attackType = kunai::AttackType::None;
    const kunai::ObjectData* m_objectData = nullptr;
    SkillType m_skillType = SkillType::None;
    SkillTargetType m_skillTargetType = SkillTargetType::None;
    float m_attackSpeedAdd = 0;
    float m_attackDamageAdd = 0;
    float m_AttackUp = 0;
    float m_AttackSpeedUp = 0;
    float m_MoveSppedUp = 0;
    float m_KillAttackUp = 0;
    float m_MergeAttackUp = 0;
    float m_MergeAttackSpeedUp = 0;
    float m_skillRageAttackUp = 0;
    float m_skillAttackSppedUp = 0;
    float m_skillDefense = 0;
    bool m_useSkill = false;
    float m_lastAttackTime = std::numeric_limits<float>::lowest();
    CharacterState m_currentState = CharacterState::Idle;
    SequenceHandle m_moveSequence;
    SequenceHandle m_waitSequence;
    SequenceHandle m_dieSequence;
    WeakRef<AI> m_currentAttackTarget;
    Vector3 m_currentPosition;
    WeakRef<AI> m_mergeTarget;
    bool m_autoMergeSelectTarget = false;

  private:
    float m_refusedDropAt = std::numeric_limits<float>::lowest();

    Sequence WaitSearch(float waitTime, std::function<void()> action);
    Sequence WalkToPoint(Vector3 pos);
    Sequence WalkToUnit(WeakRef<AI> target);
    Sequence MergeWalk();
    Sequence DelaySequence(float waitTime, std::function<void()> action);
    void Wander();
    void StepToward(Vector3 point);
    AI* NearestOpponent();
    void ReCheck();
    void Continue();
    void ApplyBossSkill();
    // Alive and not down: present and Die() false.
    static bool Alive(const AI* unit) { return unit && !unit->Die(); }
};

}  // namespace kunai
