/*
 * Builds a temporary asset folder with a complete set of game tables and stub asset files, and
 * loads it through the real DataManager. The constructor writes the defaults; a test may then
 * replace or remove single tables before it calls Load, which drops any earlier world and reads
 * the folder into a new one. References obtained from one Load should not be kept across the next.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/core/data_manager.h"
#include "game/core/language_ids.h"
#include "game/stageplay/item_drop_box.h"
#include "game/units/effect_catalogue.h"
#include "platform/engine/world.h"

namespace kunai::testing {

// A small, sound set of the eleven tables and the assets they name, written to a temp folder. Tests
// replace single tables, then load them into a fresh world.
class TableFixture {
  public:
    // The three bytes of the mark. SetTable adds them, while SetTableBytes does not, so a test can
    // write a table without them.
    static constexpr const char* kMark = "\xEF\xBB\xBF";

    TableFixture() {
        std::random_device seed;
        // The random number gives each fixture its own folder, as one test may hold two fixtures
        // at once and several test processes may run together.
        m_dir = std::filesystem::temp_directory_path() / ("kunai-tables-" + std::to_string(seed()));
        std::filesystem::create_directories(m_dir / "Table");
        for (const auto& [name, text] : DefaultTables())
            SetTable(name, text);
        // Covers each Prefab and Sprite path and each stage background named in the default
        // tables. A test whose table names a new path has to add the file itself with WriteFile.
        for (const char* asset :
             {"Prefab/Unit/Ninja_1", "Prefab/Unit/Ninja_2", "Prefab/Unit/Ninja_3", "Prefab/Unit/Enemy_1",
              "Prefab/Unit/Boss_1", "Prefab/Unit/Enemy_2", "Prefab/Stage/Stage_1", "Prefab/Stage/Stage_2",
              "Prefab/Stage/Stage_3", "UI/Icon/Up", "UI/Icon/Relic"})
            WriteFile(std::string(asset) + ".json", "{ \"look\": {} }");
        // Effect files are named by lists in the code, not by the tables, so their paths are
        // gathered from those lists.
        for (const std::string& effect : EffectPaths())
            WriteFile(effect + ".json", R"({ "look": { "kind": "hit", "color": "#FFFFFF", "size": 1 } })");
    }
    ~TableFixture() {
        // The world goes before the folder it was built on.
        m_world.reset();
        // With an error_code, a failed removal is dropped instead of thrown; an exception leaving
        // a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    // A copy would share the folder, and the first of the two to be destroyed would delete it
    // under the other.
    TableFixture(const TableFixture&) = delete;
    TableFixture& operator=(const TableFixture&) = delete;

    const std::filesystem::path& dir() const { return m_dir; }

    // Replaces table `name` ("Ninja") with UTF-8 text, written with the byte-order mark.
    void SetTable(const std::string& name, const std::string& text) { SetTableBytes(name, kMark + text); }
    // Writes the bytes exactly as given, replacing any earlier table of that name.
    void SetTableBytes(const std::string& name, const std::string& bytes) {
        WriteFile("Table/Table_" + name + ".csv", bytes);
    }
    // Removing a table that is not there is no error, as std::filesystem::remove then just returns
    // false.
    void RemoveTable(const std::string& name) {
        std::filesystem::remove(m_dir / ("Table/Table_" + name + ".csv"));
    }
    void WriteFile(const std::string& relative, const std::string& bytes) {
        const std::filesystem::path path = m_dir / relative;
        // Names such as Prefab/Unit/Ninja_1 contain folders, and an output stream does not create
        // those itself.
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps line ends and the mark unchanged on every platform. The temporary
        // stream is closed at the end of this statement, so the file is complete before a later
        // Load reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A fresh world on the fixture's folder with every table loaded; counts the completions.
    DataManager& Load() {
        // Destroys the old world before the new one is made, so two worlds of one fixture never
        // overlap.
        m_world.reset();
        WorldOptions options;
        options.assetDir = m_dir;
        m_world = std::make_unique<World>(std::move(options));
        // Set before the load starts, because the callback can run inside data.Load itself. A
        // completion reported twice would show as 2. tablesAtCompletion is not reset and keeps its
        // old value until a load completes.
        completions = 0;
        DataManager& data = *DataManager::instance();
        // The callback refers to this fixture and to data, so both have to live until the load has
        // completed.
        data.Load([this, &data] {
            ++completions;
            tablesAtCompletion = data.TableCount();
        });
        return data;
    }
    // Valid only after the first Load; until then there is no world to refer to.
    World& world() { return *m_world; }

    int completions = 0;
    int tablesAtCompletion = 0;  // tables read when the load reported completion

    // Keys are the bare table names that SetTable expects. The rows refer to each other: stage
    // waves name enemy levels 1 and 2, enemies and stage rewards name box ids 1 and 2, and stages
    // 1 to 3 each have a reward row. Tests also count on single numbers, such as the sword's 5 and
    // 10 pieces or the gold reward's price of 300, so a change here can break them.
    static std::map<std::string, std::string> DefaultTables() {
        return {
            {"Generic",
             "Data,Value\n"
             "PlayerUnitMaxCount,12\nMergeRange,1.5\nMeteorDamage,500\nFreeBoxTime,600\nAdsDiaCoolTime,300\n"
             "AdsGoldCoolTime,240\nAddBossAttackRangeNear,0.5\nAddBossAttackRangeLong,1\n"
             "BossSkillRunHpPercent,0.5\nBossSkillRunPercent,10\nBossSkillDamagePercent,1.5\n"
             "BossSkillRecoveryPercent,0.2\nBossSkillStayTime,3\nBossSkillRageAddDamagePercent,0.3\n"
             "BossSkillAccAddPercent,0.3\nBossSkillDefendAddPercent,0.5\nEnemyKillAttackUpTime,5\n"
             "BoxMaxCount,3\nAutoMergeMinTime,10\nAutoMergeStage,2\n"},
            {"Ninja",
             "Level,Name_KOR,Name_ENG,Prefab,Damage,HP,Speed,Critical,AttackTime,AttackRange,AttackType,"
             "ProjectileType,StunTime,HireCost,GetReward,AttackName\n"
             "1,닌자,Ninja,Prefab/Unit/Ninja_1,10,100,2,0.1,1,1.5,1,0,2,100,5,Attack01\n"
             "2,궁수,Archer,Prefab/Unit/Ninja_2,20,150,2,0.1,1.2,4,2,1,2,250,10,Attack02\n"
             "3,도사,Mage,Prefab/Unit/Ninja_3,40,200,2,0.2,1.5,5,3,0,2,600,20,Attack03\n"},
            {"Enemy",
             "Level,Boss,Name_KOR,Name_ENG,Prefab,HP,Speed,Damage,Critical,AttackTime,AttackRange,"
             "ProjectileType,Time,GoldMin,GoldMax,Diamond,DiamondProb,BoxId,BoxProb,AddBox,SkillType,"
             "SkillTargetType\n"
             "1,0,졸개,Grunt,Prefab/Unit/Enemy_1,50,1.5,5,0,1,1,0,0,10,20,1,5,1,10,0,0,0\n"
             "1,1,두목,Chief,Prefab/Unit/Boss_1,500,1,20,0.1,1.5,1.5,0,60,100,200,5,50,2,100,1,1,1\n"
             "2,0,졸개2,Grunt 2,Prefab/Unit/Enemy_2,80,1.5,8,0,1,1,0,0,15,30,1,5,1,10,0,0,0\n"},
            {"Upgrade",
             "Name_KOR,Name_ENG,Type,Level,Pricetype,Price,Amount,Value,Value2,Sprite,Unit,Upgrade\n"
             "씨앗,Seed,1,1,2,10,0,1,0,UI/Icon/Up,%,0\n"
             "씨앗,Seed,1,2,2,20,0,2,0,UI/Icon/Up,%,0\n"
             "인구,Population,3,1,1,50,0,12,0,UI/Icon/Up,,1\n"
             "인구,Population,3,2,1,100,0,14,0,UI/Icon/Up,,1\n"
             "인구,Population,3,3,1,200,0,16,0,UI/Icon/Up,,1\n"
             "골드,Gold,9,1,2,100,0,5,0,UI/Icon/Up,%,1\n"
             "골드,Gold,9,2,2,300,0,10,0,UI/Icon/Up,%,1\n"},
            {"Relic",
             "Name_KOR,Name_ENG,Type,Rarity,Level,Pricetype,Price,UpgradePiece,Value,Sprite,Unit,Desc_KOR,"
             "Desc_ENG\n"
             "검,Sword,1,1,1,2,100,0,5,UI/Icon/Relic,%,공격력,Attack\n"
             "검,Sword,1,1,2,2,200,5,10,UI/Icon/Relic,%,공격력,Attack\n"
             "검,Sword,1,1,3,2,400,10,15,UI/Icon/Relic,%,공격력,Attack\n"
             "활,Bow,2,2,1,1,10,0,5,UI/Icon/Relic,%,공격력,Attack\n"
             "활,Bow,2,2,2,1,20,4,10,UI/Icon/Relic,%,공격력,Attack\n"},
            {"Box",
             "Id,BoxType,GoldMin,GoldMax,DiaProb,DiaMin,DiaMax,Rarity_1_Prob,Rarity_1_Min,Rarity_1_Max,"
             "Rarity_2_Prob,Rarity_2_Min,Rarity_2_Max,Rarity_3_Prob,Rarity_3_Min,Rarity_3_Max,Desc\n"
             "1,1,10,20,50,1,2,100,1,2,0,0,0,0,0,0,0\n"
             "2,2,100,200,100,5,10,100,2,4,50,1,2,0,0,0,0\n"},
            {"RelicSlot", "slot,openStage,priceType,price\n1,1,1,0\n2,3,1,100\n"},
            {"Skill",
             "Skill,RunTime,CoolTime,OpenStage,Name_KOR,Name_ENG,Desc_KOR,Desc_ENG,GetReward\n"
             "1,10,60,1,분노,Rage,공격,Attack,10\n2,10,60,2,가속,Haste,속도,Speed,10\n"
             "3,0,90,3,운석,Meteor,피해,Damage,10\n"},
            {"Stage", StageTable()},
            {"Language",
             "ID,KOR,ENG,KOR_Font,ENG_Font\n"
             "48,웨이브,Wave,40,40\n49,보스,Boss,40,40\n50,도망,Escaped,40,40\n51,오프라인,Offline,30,30\n"
             "52,고용,Hire,30,30\n53,새 닌자,New ninja,30,30\n54,새 기술,New skill,30,30\n"
             "55,버리기,Discard,30,30\n56,인구,Limit,30,30\n57,자동,Auto,30,30\n59,알림,Come back,30,30\n" +
                 LabelRows()},
            {"StageReward",
             "StageNo,FreeBoxId,GoldMin,GoldMax,DiaProb,DiaMin,DiaMax,Rarity_1_Prob,Rarity_1_Min,Rarity_1_"
             "Max,"
             "Rarity_2_Prob,Rarity_2_Min,Rarity_2_Max,Rarity_3_Prob,Rarity_3_Min,Rarity_3_Max,ShopAdsFreeDia,"
             "ShopAdsFreeGold,SantaBoxId,SantaTime,SantaCoolTime\n"
             "1,1,10,20,50,1,2,100,1,1,0,0,0,0,0,0,10,100,1,8,120\n"
             "2,2,20,40,50,1,2,100,1,2,10,1,1,0,0,0,12,200,2,8,120\n"
             "3,2,30,60,50,2,3,100,2,3,20,1,2,0,0,0,15,300,2,8,120\n"},
        };
    }

    // The definitions of every effect the game plays.
    static std::vector<std::string> EffectPaths() {
        // A path that occurs twice does no harm: the constructor writes the same text over the
        // file again.
        std::vector<std::string> paths{Item_DropBox::kAppearEffect};
        for (const EffectData& effect : DefaultEffectList())
            paths.push_back(effect.templateName);
        for (const ProjectileData& projectile : DefaultProjectileList())
            paths.push_back(projectile.templateName);
        return paths;
    }

    // Stage 1 has two waves on background Stage_2, stages 2 and 3 one wave each (3 on Stage_3).
    static int LabelRowCount() {
        // The comparison adds 1 or 0 for each id. The condition must stay the same as in
        // LabelRows, or the count no longer matches the rows written.
        int count = 0;
        for (const int id : kUsedLanguageIds)
            count += id >= 1000;
        return count;
    }
    // One row for each fixed HUD label the code uses.
    static std::string LabelRows() {
        // Ids below 1000 get no row here; each needs its own line in the Language text, as 48 to
        // 57 and 59 have.
        std::string rows;
        for (const int id : kUsedLanguageIds)
            if (id >= 1000)
                rows += std::to_string(id) + ",라벨,Label,30,30\n";
        return rows;
    }
    static std::string StageTable() {
        // Builds 4 + 10 + 10 + 5 = 29 columns. All ten enemy levels come first, then the ten
        // counts in the same order, so a level and its count lie ten columns apart.
        std::string header = "Stage,Wave,Bg,Max";
        for (int i = 1; i <= 10; ++i)
            header += ",EnemyLevel" + std::to_string(i);
        for (int i = 1; i <= 10; ++i)
            header += ",EnemyLevel" + std::to_string(i) + "Count";
        header += ",EnemyBossLevel,WaveWaitTime,EnemyDelayTime,RewardType,RewardAmount\n";
        // Each row must fill those 29 columns. After Max, 5, come levels 1 and 2 with eight zeros,
        // then counts 3 and 2 with eight zeros, so the counts add up to Max. The boss level
        // follows: 0 in the first wave of stage 1, and 1 in the other waves.
        auto wave = [](int stage, int wave, const char* bg, int boss) {
            return std::to_string(stage) + "," + std::to_string(wave) + "," + bg +
                   ",5,1,2,0,0,0,0,0,0,0,0,3,2,0,0,0,0,0,0,0,0," + std::to_string(boss) + ",2,0.5,2,100\n";
        };
        // Stage 1 uses background Stage_2 and stage 2 uses Stage_1, so code that took the
        // background from the stage number would be noticed.
        return header + wave(1, 1, "Stage_2", 0) + wave(1, 2, "Stage_2", 1) + wave(2, 1, "Stage_1", 1) +
               wave(3, 1, "Stage_3", 1);
    }

  private:
    std::filesystem::path m_dir;
    std::unique_ptr<World> m_world;
};

}  // namespace kunai::testing
