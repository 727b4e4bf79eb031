#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/user_data_manager.h"
#include "game/stageplay/map_manager.h"
#include "game/units/unit_manager.h"
#include "support/temp_assets.h"

namespace kunai::testing_support {

// A battlefield with small fixture tables and models written to a temp asset folder, a fixed seed and a
// clock stepped at 60 frames per second. Tests adjust the table rows before Start().
class UnitFixture : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 60;

    // Generic table values by name.
    std::map<std::string, std::string> generic{
        {"PlayerUnitMaxCount", "20"},      {"MergeRange", "1"},
        {"AddBossAttackRangeNear", "0.5"}, {"AddBossAttackRangeLong", "2"},
        {"BossSkillRunHpPercent", "0.5"},  {"BossSkillRunPercent", "4"},
        {"BossSkillDamagePercent", "2"},   {"BossSkillRecoveryPercent", "0.25"},
        {"BossSkillStayTime", "5"},        {"BossSkillRageAddDamagePercent", "0.5"},
        {"BossSkillAccAddPercent", "0.5"}, {"BossSkillDefendAddPercent", "0.3"},
        {"EnemyKillAttackUpTime", "3"},
    };
    // Level,Prefab,Damage,HP,Speed,AttackTime,AttackRange,AttackType,ProjectileType,StunTime,AttackName
    std::vector<std::string> ninjaRows{
        "1,Prefab/Unit/Ninja,10,100,2,1,1,1,0,2,Attack01",
        "2,Prefab/Unit/Ninja,20,200,2,1,1,1,0,2,Attack01",
        "3,Prefab/Unit/Archer,30,300,2,1,4,2,1,2,Shoot01",
    };
    // Level,Boss,Prefab,HP,Speed,Damage,AttackTime,AttackRange,SkillType,SkillTargetType[,ProjectileType]
    std::vector<std::string> enemyRows{
        "1,0,Prefab/Unit/Enemy,50,1,5,1,1,0,0",
        "2,1,Prefab/Unit/Boss,500,1,20,1,1.5,1,1",
    };
    // Type,Level,Value,Unit
    std::vector<std::string> upgradeRows;
    // Type,Level,Value
    std::vector<std::string> relicRows;

    std::unique_ptr<TempAssets> assets;
    std::unique_ptr<World> world;

    void Start(std::uint64_t seed = 7);
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->frame().Tick(kStep, kStep);
    }
    void RunFor(float seconds) { Tick(static_cast<int>(seconds * 60 + 0.5f)); }

    UnitManager& units() { return *UnitManager::instance(); }
    DataManager& data() { return *DataManager::instance(); }

    // A ninja of `level` placed at `pos`.
    NinjaObject& Ninja(int level, Vector3 pos);
    // An enemy placed at `pos`, brought into play and (with `appear`) visible after its one second.
    EnemyObject& Enemy(int level, bool boss, Vector3 pos, bool appear = true);
    void OwnRelic(RelicDef relic, int level);
    void BuyUpgrade(UpgradeDef upgrade, int level);

  private:
    void WriteTable(const std::string& name, const std::string& header, const std::vector<std::string>& rows);
    void WriteModels();
};

}  // namespace kunai::testing_support
