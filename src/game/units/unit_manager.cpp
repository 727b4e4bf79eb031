/*
 * Holds the ninjas and the enemies in two registries keyed by ID, and creates, spaces, searches
 * and removes them there. Each frame the two sides are spread out separately; searches walk one
 * registry and choose it by the searcher's type. The counts follow different rules: a ninja is
 * counted until it is removed, an enemy until it leaves the wave by dying or fleeing, though it
 * may stay registered after that. Upgrades, relics and skills are passed on to the ninjas
 * registered at the time of the call.
 */
#include "game/units/unit_manager.h"

#include "game/core/data_manager.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/save/user_data_manager.h"
#include "game/stageplay/map_manager.h"
#include "game/units/effect_manager.h"

namespace kunai {

// One call per side, so a ninja and an enemy never push each other and can close in to fight.
void UnitManager::Update() {
    const float delta = World::current().clock().deltaTime;
    KeepApart(m_allyUnitDictionary, delta);
    KeepApart(m_enemyUnitDictionary, delta);
}

// Gathers the units, asks for their pushes, lets the field adjust the targets, then moves the
// units. The m_spaced lists run in parallel, one index per unit, and are shared by both sides, so
// one call must end before the next begins.
template <class T>
void UnitManager::KeepApart(const UnitRegistry<T>& registry, float deltaSeconds) {
    // Units in the fight only: not the held, the merging, the hidden, the down or the fleeing.
    m_spaced.clear();
    m_spacedAt.clear();
    registry.ForEach([&](T& unit) {
        if (!unit.Die() && unit.CurrentState() != CharacterState::BossRun) {
            m_spaced.push_back(&unit);
            m_spacedAt.push_back(unit.CurrentPosition());
        }
    });
    // Nobody to space: the field is not asked (its answers do not depend on being asked).
    if (m_spaced.empty())
        return;
    // Refers to the separation's own buffer, which the next Step overwrites. Two units 0.25 apart
    // fall 0.5 short of the 0.75 spacing, so each is due 0.25, but a frame of 0.02 seconds caps
    // the push at 0.06.
    const std::vector<Vector3>& push = m_separation.Step(m_spacedAt, deltaSeconds);
    m_spacedTo.resize(m_spaced.size());
    for (std::size_t i = 0; i < m_spaced.size(); ++i)
        m_spacedTo[i] = m_spacedAt[i] + push[i];
    // Before the write-back, so that units get the targets as the field leaves them; those whose
    // spot is unchanged are not touched.
    MapManager::instance()->field().KeepFree(m_spacedTo);
    for (std::size_t i = 0; i < m_spaced.size(); ++i)
        if (!(m_spacedTo[i] == m_spacedAt[i]))
            m_spaced[i]->SetPosition(m_spacedTo[i]);
}

Vector3 UnitManager::GetRandomPosition() {
    return MapManager::instance()->field().RandomFree(World::current().random());
}

Vector3 UnitManager::GetRandomPositionInReach(Vector3 from) {
    return MapManager::instance()->field().RandomFreeInReach(World::current().random(), from);
}

NinjaObject* UnitManager::CreateNinja(const NinjaData& ninjaData) {
    auto& ninja = World::current().scene().Create("Ninja").AddComponent<NinjaObject>();
    // Position and direction are drawn in separate statements to fix the order of the random
    // draws; as arguments of one call their order would be unspecified.
    const Vector3 position = GetRandomPosition();
    const float dir = World::current().random().Range(0.0f, 360.0f);
    ninja.Initialize(m_currentAllyID, ninjaData, position, dir, false);
    // Registered only once initialized, so no walk over the registry meets a half-built ninja.
    m_allyUnitDictionary.Add(m_currentAllyID, &ninja);
    ++m_currentAllyID;
    ++m_currentAllyCount;
    World::current().events().Post(NinjaCountChanged{});
    return &ninja;
}

EnemyObject* UnitManager::CreateEnemy(const EnemyData& enemyData) {
    auto& enemy = World::current().scene().Create("Enemy").AddComponent<EnemyObject>();
    const Vector3 position = GetRandomPosition();
    const float dir = World::current().random().Range(0.0f, 360.0f);
    enemy.Initialize(m_currentEnemyID, enemyData, position, dir, false);
    m_enemyUnitDictionary.Add(m_currentEnemyID, &enemy);
    ++m_currentEnemyID;
    ++m_currentEnemyCount;
    return &enemy;
}

void UnitManager::RemoveObject(AI* ai) {
    if (!ai)
        return;
    // The enemy count is left alone here: it falls when the enemy leaves the wave, and lowering it
    // again would count that enemy twice.
    if (dynamic_cast<EnemyObject*>(ai)) {
        m_enemyUnitDictionary.Remove(ai->ID());
    } else if (dynamic_cast<NinjaObject*>(ai)) {
        m_allyUnitDictionary.Remove(ai->ID());
        --m_currentAllyCount;
        World::current().events().Post(NinjaCountChanged{});
    }
    // Last, since the ID is read from the unit and the registry must no longer point to it when it
    // is destroyed.
    World::current().scene().Destroy(ai->sceneObject());
}

// Clears the enemies only; the ninjas stay. The objects are listed first because the registry is
// emptied before any is destroyed.
void UnitManager::RemoveAllObject() {
    std::vector<SceneObject*> objects;
    m_enemyUnitDictionary.ForEach([&](EnemyObject& enemy) { objects.push_back(&enemy.sceneObject()); });
    m_enemyUnitDictionary.Clear();
    m_currentEnemyCount = 0;
    // IDs can start over because no registered enemy holds one any more.
    m_currentEnemyID = 1;
    for (SceneObject* object : objects)
        World::current().scene().Destroy(*object);
}

// Null and ninjas fail the cast. LeaveWave guards the count here and in BossRun, so that an enemy
// which fled and then dies is not taken off twice.
void UnitManager::DieObject(AI* ai) {
    auto* enemy = dynamic_cast<EnemyObject*>(ai);
    if (!enemy || !enemy->LeaveWave())
        return;
    --m_currentEnemyCount;
    GameManager::instance()->EnemyDie(ai);
    World::current().events().Post(WaveEnemyCountChanged{m_currentEnemyCount, m_currentWaveEnemyTotalCount});
}

// Wakes one waiting enemy at random, unless the wave's limit is reached or none waits.
void UnitManager::LoadNextEnemy() {
    keys.clear();
    if (m_currentEnemyLoadCount >= GameManager::instance()->WaveMax())
        return;
    m_enemyUnitDictionary.ForEach([&](EnemyObject& enemy) {
        if (enemy.Waiting())
            keys.push_back(enemy.ID());
    });
    if (keys.empty())
        return;
    // The upper bound has to be exclusive: with three waiting, the index is 0, 1 or 2. An empty
    // list has returned already, as it has no index to draw.
    const int index = World::current().random().Range(0, static_cast<int>(keys.size()));
    m_enemyUnitDictionary.Find(keys[index])->LoadEnemy();
}

// Only levels are kept, one entry per ninja: two ninjas of level 3 give two 3s.
void UnitManager::SaveLocalData() {
    _ninja.clear();
    m_allyUnitDictionary.ForEach([&](NinjaObject& ninja) { _ninja.push_back(ninja.LV()); });
    UserDataManager::instance()->SaveNinja(_ninja);
}

template <class T>
AI* UnitManager::Nearest(const UnitRegistry<T>& registry, const AI* searcher, Vector3 pos, float distance) {
    AI* best = nullptr;
    float limit = distance;
    // The limit shrinks to each closer unit. With distance 5 and units at 4, 2 and 2, the second
    // is returned: the comparison is strict, so a tie keeps the first met and a unit at exactly 5
    // is not found.
    registry.ForEach([&](T& unit) {
        if (&unit == searcher || unit.Die() || unit.CurrentState() == CharacterState::Fly)
            return;
        const float d = Vector3::Distance(pos, unit.CurrentPosition());
        if (d < limit) {
            best = &unit;
            limit = d;
        }
    });
    return best;
}

// Results come in registry order, not by distance. Unlike Nearest, this includes units in the Fly
// state, and those that are down when countDown is set.
template <class T>
std::vector<AI*> UnitManager::AllNear(const UnitRegistry<T>& registry, const AI* searcher, Vector3 pos,
                                      float distance, bool countDown) {
    std::vector<AI*> found;
    registry.ForEach([&](T& unit) {
        if (&unit == searcher || (!countDown && unit.Die()))
            return;
        if (Vector3::Distance(pos, unit.CurrentPosition()) < distance)
            found.push_back(&unit);
    });
    return found;
}

// A null searcher fails both casts and finds nobody.
AI* UnitManager::GetNearOppositeAI(const AI* searcher, Vector3 pos, float distance) const {
    if (dynamic_cast<const NinjaObject*>(searcher))
        return Nearest(m_enemyUnitDictionary, searcher, pos, distance);
    if (dynamic_cast<const EnemyObject*>(searcher))
        return Nearest(m_allyUnitDictionary, searcher, pos, distance);
    return nullptr;
}

AI* UnitManager::GetNearAllyAI(const AI* searcher, Vector3 pos, float distance) const {
    if (dynamic_cast<const NinjaObject*>(searcher))
        return Nearest(m_allyUnitDictionary, searcher, pos, distance);
    if (dynamic_cast<const EnemyObject*>(searcher))
        return Nearest(m_enemyUnitDictionary, searcher, pos, distance);
    return nullptr;
}

AI* UnitManager::GetNearAI(Vector3 pos, bool enemy, float distance) const {
    return enemy ? Nearest(m_enemyUnitDictionary, nullptr, pos, distance)
                 : Nearest(m_allyUnitDictionary, nullptr, pos, distance);
}

std::vector<AI*> UnitManager::GetNearAllyAIAll(const AI* searcher, Vector3 pos, float distance,
                                               bool isMerge) const {
    // Only ninjas can ask for units that are down, through isMerge; enemies never get them.
    if (dynamic_cast<const NinjaObject*>(searcher))
        return AllNear(m_allyUnitDictionary, searcher, pos, distance, isMerge);
    if (dynamic_cast<const EnemyObject*>(searcher))
        return AllNear(m_enemyUnitDictionary, searcher, pos, distance, false);
    return {};
}

std::vector<AI*> UnitManager::GetNearAllEnemy(const AI* searcher, Vector3 pos, float distance) const {
    return AllNear(m_enemyUnitDictionary, searcher, pos, distance, false);
}

std::vector<AI*> UnitManager::GetNearAllNinja(const AI* searcher, Vector3 pos, float distance) const {
    return AllNear(m_allyUnitDictionary, searcher, pos, distance, false);
}

std::vector<AI*> UnitManager::GetNearAllEnemy(Vector3 pos, float distance) const {
    return AllNear(m_enemyUnitDictionary, nullptr, pos, distance, false);
}

bool UnitManager::CanMerge(const AI* selectedAI, const AI* targetAI) const {
    if (!dynamic_cast<const NinjaObject*>(selectedAI) || !dynamic_cast<const NinjaObject*>(targetAI))
        return false;
    // The next level must have a row: two ninjas of level 4 merge only if level 5 exists, so the
    // top level cannot merge.
    return selectedAI->LV() == targetAI->LV() && DataManager::instance()->GetNinjaData(targetAI->LV() + 1);
}

void UnitManager::SetAttackSpeed_Upgrade(const UpgradeData& data) {
    m_allyUnitDictionary.ForEach([&](NinjaObject& ninja) { ninja.SetNinjaAttackSpeed(data); });
}

void UnitManager::SetAttackDamage_Upgrade(const UpgradeData& data) {
    m_allyUnitDictionary.ForEach([&](NinjaObject& ninja) { ninja.SetNinjaAttackDamage(data); });
}

// The scope test has to come before the call, since game-wide and at-use rules carry a null ninja
// setter.
void UnitManager::SetNinjaRelic(const RelicRule& rule, const RelicData& data) {
    m_allyUnitDictionary.ForEach([&](NinjaObject& ninja) {
        if (ActsOnFieldNinja(rule, ninja))
            (ninja.*rule.ninja)(data);
    });
}

// The killer is looked up by ID and may have left the registry by now; then nothing is buffed.
void UnitManager::SetEnemyKillBuff(int id) {
    NinjaObject* ninja = m_allyUnitDictionary.Find(id);
    if (!ninja)
        return;
    ninja->SetEnemyKillRecoveryHp();
    ninja->SetEnemyKillAttackUp();
}

void UnitManager::SetSkillRage(float useTime) {
    m_allyUnitDictionary.ForEach([&](NinjaObject& ninja) { ninja.SetSkillRageAttackUp(useTime); });
}

void UnitManager::SetSkillAcc(float useTime) {
    m_allyUnitDictionary.ForEach([&](NinjaObject& ninja) { ninja.SetSkillAccUp(useTime); });
}

// Sends every registered enemy fleeing, with each boss stunning the ninjas first. They stay
// registered but lose their place in the count, and one event after the loop reports the final
// number.
void UnitManager::BossRun() {
    m_enemyUnitDictionary.ForEach([&](EnemyObject& enemy) {
        if (enemy.Boss())
            SetBossRunStun(enemy);
        enemy.SetState(CharacterState::BossRun);
        // An enemy already down was counted off when it died.
        if (enemy.LeaveWave())
            --m_currentEnemyCount;
    });
    // The fled are off the wave's count at once; the stage starts over only seconds later.
    World::current().events().Post(WaveEnemyCountChanged{m_currentEnemyCount, m_currentWaveEnemyTotalCount});
}

void UnitManager::SetBossRunStun(EnemyObject& boss) {
    EffectManager::instance()->CreateEffect(&boss.sceneObject(), EffectType::BossRunStun, false, 0);
    // The list is complete before the first stun, and ninjas that are down or 100 units or more
    // away are left out. The boss is passed as searcher but matches no ninja.
    for (AI* ninja : AllNear(m_allyUnitDictionary, &boss, boss.CurrentPosition(), 100.0f, false))
        ninja->TakeStun();
}

}  // namespace kunai
