#pragma once

#include <limits>
#include <vector>

#include "game/core/enums.h"
#include "game/units/enemy_object.h"
#include "game/units/ninja_object.h"
#include "game/units/relic_table.h"
#include "game/units/separation.h"
#include "game/units/unit_registry.h"
#include "platform/engine/singleton.h"

namespace kunai {

struct EnemyData;
struct NinjaData;
struct RelicData;
struct UpgradeData;
class SantaObject;

// The registry and factory of the units on the field: two registries (ninjas, enemies), the counts the
// wave flow and the HUD read, the distance queries targeting rests on, and the broadcasts of upgrades,
// relics and skills to the ninjas.
class UnitManager : public ManagerSingleton<UnitManager> {
  public:
    // Once a frame, after the units have moved: the bodies of each side are nudged apart and every
    // unit standing on the ground is kept where the HUD does not cover it.
    void Update() override;

    NinjaObject* CreateNinja(const NinjaData& ninjaData);
    EnemyObject* CreateEnemy(const EnemyData& enemyData);
    Vector3 GetRandomPosition();
    // A free point a walker at `from` reaches in a straight line without passing under a HUD control.
    Vector3 GetRandomPositionInReach(Vector3 from);
    void RemoveObject(AI* ai);
    void RemoveAllObject();
    void DieObject(AI* ai);
    void LoadNextEnemy();
    void SaveLocalData();

    // Nearest unit strictly nearer than `distance` (ties: the first in registry order).
    AI* GetNearOppositeAI(const AI* searcher, Vector3 pos, float distance) const;
    AI* GetNearAllyAI(const AI* searcher, Vector3 pos, float distance) const;
    AI* GetNearAI(Vector3 pos, bool enemy, float distance) const;
    // Every unit strictly nearer than `distance`, in registry order. A merge search of ninjas also
    // counts the down and untouchable ones (stunned, held, walking to a merge).
    std::vector<AI*> GetNearAllyAIAll(const AI* searcher, Vector3 pos, float distance, bool isMerge) const;
    std::vector<AI*> GetNearAllEnemy(const AI* searcher, Vector3 pos, float distance) const;
    std::vector<AI*> GetNearAllNinja(const AI* searcher, Vector3 pos, float distance) const;
    std::vector<AI*> GetNearAllEnemy(Vector3 pos, float distance) const;

    // Two ninjas may merge when they share a level that is not the highest of the ninja table.
    bool CanMerge(const AI* selectedAI, const AI* targetAI) const;

    void SetAttackSpeed_Upgrade(const UpgradeData& data);
    void SetAttackDamage_Upgrade(const UpgradeData& data);
    // A levelled relic's row, through its rule's setter, on the ninjas on the field the rule reaches.
    void SetNinjaRelic(const RelicRule& rule, const RelicData& data);
    void SetEnemyKillBuff(int id);
    void SetSkillRage(float useTime);
    void SetSkillAcc(float useTime);

    // The boss wave's time is up: every enemy leaves, the boss knocking down the ninjas near it.
    void BossRun();
    void SetBossRunStun(EnemyObject& boss);

    // Automatic merging: chooses one pair of equal ninjas when none is under way, forgets the pair,
    // or calls it off.
    void AutoMerge_Check();
    void AutoMergeClear() { autoNinjaList.clear(); }
    void AutoMergeStop();
    const std::vector<WeakRef<NinjaObject>>& AutoNinjaList() const { return autoNinjaList; }

    // The bonus runner: created when none is on the field, destroyed when one is.
    void CreateSanta();
    void RemoveSanta();
    kunai::SantaObject* SantaObject() const { return santaObject.Get(); }

    int CurrentAllyCount() const { return m_currentAllyCount; }
    int CurrentEnemyCount() const { return m_currentEnemyCount; }
    int CurrentEnemyLoadCount() const { return m_currentEnemyLoadCount; }
    void SetCurrentEnemyLoadCount(int count) { m_currentEnemyLoadCount = count; }
    int CurrentWaveEnemyTotalCount() const { return m_currentWaveEnemyTotalCount; }
    void SetCurrentWaveEnemyTotalCount(int count) { m_currentWaveEnemyTotalCount = count; }
    const UnitRegistry<NinjaObject>& Ninjas() const { return m_allyUnitDictionary; }
    const UnitRegistry<EnemyObject>& Enemies() const { return m_enemyUnitDictionary; }

  private:
    template <class T>
    static AI* Nearest(const UnitRegistry<T>& registry, const AI* searcher, Vector3 pos, float distance);
    template <class T>
    static std::vector<AI*> AllNear(const UnitRegistry<T>& registry, const AI* searcher, Vector3 pos,
                                    float distance, bool countDown);
    template <class T>
    void KeepApart(const UnitRegistry<T>& registry, float deltaSeconds);

    Separation m_separation;
    std::vector<AI*> m_spaced;
    std::vector<Vector3> m_spacedAt;
    std::vector<Vector3> m_spacedTo;
    int m_currentAllyID = 1;
    int m_currentEnemyID = 1;
    int m_currentAllyCount = 0;
    int m_currentEnemyCount = 0;
    int m_currentEnemyLoadCount = 0;
    int m_currentWaveEnemyTotalCount = 0;
    UnitRegistry<NinjaObject> m_allyUnitDictionary;
    UnitRegistry<EnemyObject> m_enemyUnitDictionary;
    std::vector<int> _ninja;
    std::vector<int> keys;
    std::vector<WeakRef<NinjaObject>> autoNinjaList;
    WeakRef<kunai::SantaObject> santaObject;
};

}  // namespace kunai
