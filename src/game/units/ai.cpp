/*
 * Drives a unit through its states: searching while idle, walking to a point or an opponent,
 * merging, and leaving the field. SetState stops the old sequences where a state requires it, and
 * the walk methods start new ones, which choose the next state themselves. Each sequence returns
 * right after handing over, so that one behaviour moves the unit at a time. Opponents and random
 * positions come from UnitManager, and merges are requested from GameManager.
 */
#include "game/units/ai.h"

#include "game/core/data_manager.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/units/facing.h"
#include "game/units/unit_manager.h"

namespace kunai {

float AI::Now() {
    return GameManager::instance()->GameTime();
}

float AI::FrameTime() {
    return World::current().clock().deltaTime;
}

float AI::Speed() const {
    return m_ninja ? m_speed + m_MoveSppedUp : m_speed;
}

// The rage bonus counts for every unit, the other bonuses for ninjas alone.
float AI::Damage() const {
    if (!m_ninja)
        return m_damage + m_skillRageAttackUp;
    return m_damage + m_attackDamageAdd + m_AttackUp + m_KillAttackUp + m_MergeAttackUp + m_skillRageAttackUp;
}

bool AI::Boss() const {
    return m_objectData && m_objectData->Boss == 1;
}

// Speed bonuses are subtracted, as a shorter time means faster attacks. Any non-zero merge bonus
// then halves the rest, whatever its size: 2.0 less 0.5 is 1.5, halved to 0.75.
float AI::AttackTime() const {
    if (!m_ninja)
        return m_attacktime - m_skillAttackSppedUp;
    float time = m_attacktime - m_attackSpeedAdd - m_AttackSpeedUp - m_skillAttackSppedUp;
    if (m_MergeAttackSpeedUp != 0)
        time *= 0.5f;
    return time;
}

float AI::AttackRangeAgainst(const AI& target) const {
    float range = m_attackRange;
    if (target.Boss()) {
        const Generic& generic = DataManager::instance()->GenericData();
        range += m_attackType == kunai::AttackType::Near ? generic.AddBossAttackRangeNear
                                                         : generic.AddBossAttackRangeLong;
    }
    return range;
}

bool AI::InRange(const AI& target) const {
    return DistanceCheck(target.m_currentPosition, AttackRangeAgainst(target));
}

void AI::CopyRow(int id, const kunai::ObjectData& objectData) {
    m_id = id;
    m_lv = objectData.Level;
    m_hp = objectData.HP;
    m_maxHp = objectData.HP;
    m_speed = objectData.Speed;
    m_damage = objectData.Damage;
    m_critical = objectData.Critical;
    m_attacktime = objectData.Attacktime;
    m_attackRange = objectData.AttackRange;
    m_projectileType = static_cast<ProjectileType>(objectData.ProjectileType);
    // The row is kept by pointer, not copied, so it must outlive the unit's use of it.
    m_objectData = &objectData;
    m_attackType = static_cast<kunai::AttackType>(objectData.AttackType);
    // A boss takes its skill from the boss enemy row of its level; without that row the skill
    // fields keep their earlier values.
    if (objectData.Boss == 1) {
        if (const EnemyData* bossRow = DataManager::instance()->GetEnemyData(objectData.Level, true)) {
            m_skillType = static_cast<SkillType>(bossRow->SkillType);
            m_skillTargetType = static_cast<SkillTargetType>(bossRow->SkillTargetType);
        }
    }
}

// The state is stored first and its motion set last. Walk has no case of its own: the caller
// resets the sequences before this call and starts the walk after it.
void AI::SetState(CharacterState characterState) {
    m_currentState = characterState;
    switch (characterState) {
        case CharacterState::Idle:
            // A unit without health still gets the idle state and motion, but no new search, and
            // it stays untouchable if it was.
            if (m_hp > 0) {
                m_untouchable = false;
                m_currentAttackTarget = {};
                ResetSequences();
                // The random wait keeps units that turn idle together from all wandering off at
                // the same moment.
                const float waitTime = World::current().random().Range(0.0f, 3.0f);
                m_waitSequence = StartSequence(WaitSearch(waitTime, [this] { Wander(); }));
            }
            break;
        case CharacterState::Die:
            // Comes before DieProcess because the reset also stops m_dieSequence; afterwards it
            // would cut off a sequence begun there.
            ResetSequences();
            DieProcess();
            UnitManager::instance()->DieObject(this);
            break;
        case CharacterState::Fly:
            if (m_hp > 0 && !m_untouchable) {
                m_untouchable = true;
                ResetSequences();
            }
            break;
        case CharacterState::BossRun: {
            // Out of the fight from this moment: a hit still in flight finds it untouchable, and no
            // step of its walk or of its attack's cool-down brings it back.
            ResetSequences();
            m_untouchable = true;
            m_currentAttackTarget = {};
            // Nothing keeps this handle: the removal cannot be stopped.
            Delay(0.01f, [this] { UnitManager::instance()->RemoveObject(this); });
            break;
        }
        case CharacterState::Merge:
            m_untouchable = true;
            m_currentAttackTarget = {};
            ResetSequences();
            MoveAtMergeTaget(m_mergeTarget.Get());
            break;
        default:
            break;
    }
    SetStateMotion(characterState);
}

void AI::SetStateMotion(CharacterState) {}

void AI::SetSkill(SkillType, float) {}

void AI::BooSkillEffect(bool) {}

void AI::SetPosition(Vector3 pos) {
    m_currentPosition = pos;
    transform().SetPosition(pos);
}

bool AI::DistanceCheck(Vector3 targetPosition, float range) const {
    return Vector3::Distance(m_currentPosition, targetPosition) <= range;
}

// The caller gets the only handle. ResetSequences does not stop a delay unless its handle is kept
// in one of the three members it covers.
SequenceHandle AI::Delay(float waitTime, std::function<void()> action) {
    return StartSequence(DelaySequence(waitTime, std::move(action)));
}

Sequence AI::DelaySequence(float waitTime, std::function<void()> action) {
    co_await WaitGame(waitTime);
    action();
}

void AI::ResetSequences() {
    m_moveSequence.Stop();
    m_waitSequence.Stop();
    m_dieSequence.Stop();
}

AI* AI::NearestOpponent() {
    return UnitManager::instance()->GetNearOppositeAI(this, m_currentPosition,
                                                      std::numeric_limits<float>::max());
}

Sequence AI::WaitSearch(float waitTime, std::function<void()> action) {
    const float t0 = Now();
    // Set back by one interval, so the first search is due as soon as the clock moves on.
    float lastSearch = Now() - SEARCH_TIME;
    // The frame wait sits in the loop header so that "continue" passes through it too; a dead unit
    // would otherwise spin without ever yielding.
    for (;; co_await NextFrame()) {
        if (Die())
            continue;
        const float now = Now();
        if (now - lastSearch > SEARCH_TIME) {
            lastSearch = now;
            if (AI* opponent = NearestOpponent()) {
                // A unit that can move heads for the opponent at any distance. One with no speed
                // attacks only what is in range, and otherwise keeps searching.
                if (Speed() > 0) {
                    MoveAtPosition(opponent);
                    co_return;
                }
                if (InRange(*opponent)) {
                    Attack(opponent);
                    co_return;
                }
            }
        }
        // Units without speed never take this way out, so they go on looking for a target.
        if (Speed() > 0 && now - t0 > waitTime) {
            action();
            co_return;
        }
    }
}

void AI::Wander() {
    AI* opponent = NearestOpponent();
    if (Alive(opponent))
        MoveAtPosition(opponent);
    else
        MoveAtPosition(UnitManager::instance()->GetRandomPosition());
}

void AI::StepToward(Vector3 point) {
    // The step is speed times frame time, 0.06 units at speed 3 and 0.02 s, and MoveTowards stops
    // at the point instead of overshooting it.
    SetPosition(Vector3::MoveTowards(m_currentPosition, point, Speed() * FrameTime()));
    FaceToward(transform(), m_currentPosition, point);
}

void AI::MoveAtPosition(Vector3 pos) {
    if (Die())
        return;
    ResetSequences();
    SetState(CharacterState::Walk);
    m_moveSequence = StartSequence(WalkToPoint(pos));
}

Sequence AI::WalkToPoint(Vector3 pos) {
    // Counted from the start of the walk, so the first new search comes one full interval later.
    float lastSearch = Now();
    for (;;) {
        co_await NextFrame();
        StepToward(pos);
        // Within one unit counts as arrived, and idling starts the next search.
        if (DistanceCheck(pos, 1.0f)) {
            SetState(CharacterState::Idle);
            co_return;
        }
        if (Now() - lastSearch >= SEARCH_TIME) {
            lastSearch = Now();
            if (AI* opponent = NearestOpponent()) {
                MoveAtPosition(opponent);
                co_return;
            }
        }
    }
}

void AI::MoveAtPosition(AI* target) {
    if (Die())
        return;
    ResetSequences();
    if (!target) {
        SetState(CharacterState::Idle);
        return;
    }
    SetState(CharacterState::Walk);
    m_moveSequence = StartSequence(WalkToUnit(target));
}

// The target is held weakly and fetched again after every frame wait, since it may be gone by
// then.
Sequence AI::WalkToUnit(WeakRef<AI> targetRef) {
    float lastSearch = Now();
    for (;;) {
        co_await NextFrame();
        AI* target = targetRef.Get();
        if (!Alive(target)) {
            AI* opponent = NearestOpponent();
            // If the search still returns the same unit that is no longer alive, the walk ends in
            // idle instead of starting towards it again.
            if (opponent && opponent != target)
                MoveAtPosition(opponent);
            else
                SetState(CharacterState::Idle);
            co_return;
        }
        StepToward(target->m_currentPosition);
        if (InRange(*target)) {
            Attack(target);
            co_return;
        }
        if (Now() - lastSearch >= SEARCH_TIME) {
            lastSearch = Now();
            AI* opponent = NearestOpponent();
            // An unchanged nearest opponent keeps the current walk going; only a different one
            // restarts it.
            if (opponent && opponent != target) {
                MoveAtPosition(opponent);
                co_return;
            }
        }
    }
}

void AI::AutoMerge(AI* target, bool selectTarget) {
    // Both fields are set before the state change, because its Merge case starts the walk from
    // them at once.
    m_mergeTarget = target;
    m_autoMergeSelectTarget = selectTarget;
    SetState(CharacterState::Merge);
}

void AI::MoveAtMergeTaget(AI* target) {
    if (!target)
        return;
    World::current().events().Post(MergeWalkStarted{this});
    SetStateMotion(CharacterState::Merge);
    m_moveSequence = StartSequence(MergeWalk());
}

Sequence AI::MergeWalk() {
    // Remembers where the partner last stood, which gives the step below a point to aim at in the
    // frame the partner disappears.
    Vector3 partnerPosition = m_mergeTarget ? m_mergeTarget->m_currentPosition : m_currentPosition;
    for (;;) {
        co_await NextFrame();
        AI* partner = m_mergeTarget.Get();
        if (partner)
            partnerPosition = partner->m_currentPosition;
        StepToward(partnerPosition);
        // With the partner gone there is nothing to merge with; Idle also makes a unit with health
        // touchable again.
        if (!partner) {
            World::current().events().Post(MergeWalksEnded{});
            SetState(CharacterState::Idle);
            co_return;
        }
        if (DistanceCheck(partnerPosition, 0.2f)) {
            // Only a unit with this flag requests the merge, so setting it on one of a pair gives
            // one request. The other just ends its walk and waits in the Merge state.
            if (m_autoMergeSelectTarget) {
                World::current().events().Post(MergeWalksEnded{});
                GameManager::instance()->NinjaMerge(this, partner);
            }
            co_return;
        }
    }
}

void AI::AutoMergeStop() {
    ResetSequences();
    // Cleared here as well, because the Idle case does so only for a unit with health left.
    m_untouchable = false;
    m_currentAttackTarget = {};
    m_mergeTarget = {};
    m_autoMergeSelectTarget = false;
    SetState(CharacterState::Idle);
}

}  // namespace kunai
