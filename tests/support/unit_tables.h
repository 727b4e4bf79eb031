/*
 * Holds a small set of balance values as editable short rows and turns them into the CSV tables
 * and JSON unit models of an asset folder. A test changes the public fields first and then calls
 * WriteTo, which reads them as they are at that moment. Each short row is split into cells and set
 * among fixed filler values, so that it lines up with the header of its full table. Prefab cells
 * in the rows name models that are written to the same folder, and attack names in the ninja rows
 * name clips inside those models. A change to a column, a path or a clip name therefore has to be
 * made on both sides.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kunai::testing_support {

// Small balance tables and unit models for battles on a fixture asset folder: rows in short forms that
// WriteTo expands into the eleven tables' columns.
struct UnitTables {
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
    // StageNo,SantaBoxId,SantaTime,SantaCoolTime
    std::vector<std::string> stageRewardRows;

    // Writes every table and model below `dir`, making folders as needed. Files of the same names
    // are replaced, so a second call after a change to the rows leaves the new values. The cells
    // are read by index with no length check, so each short row must have every cell listed above
    // its field; only the last one of an enemy row may be left out.
    void WriteTo(const std::filesystem::path& dir) const {
        std::vector<std::string> genericRows;
        // The map gives the rows sorted by name, with one row for each name: setting an existing
        // key replaces its value and cannot add a second row.
        for (const auto& [name, value] : generic)
            genericRows.push_back(name + "," + value);
        Write(dir, "Generic", "Data,Value", genericRows);

        // The fillers are the two names, Critical 0, HireCost 100 and GetReward 0. The first
        // default row becomes "1,n,n,Prefab/Unit/Ninja,10,100,2,0,1,1,1,0,2,100,0,Attack01",
        // sixteen cells for sixteen columns.
        std::vector<std::string> ninjas;
        for (const std::string& row : ninjaRows) {
            const auto c = Split(row);
            ninjas.push_back(c[0] + ",n,n," + c[1] + "," + c[2] + "," + c[3] + "," + c[4] + ",0," + c[5] +
                             "," + c[6] + "," + c[7] + "," + c[8] + "," + c[9] + ",100,0," + c[10]);
        }
        Write(dir, "Ninja",
              "Level,Name_KOR,Name_ENG,Prefab,Damage,HP,Speed,Critical,AttackTime,AttackRange,AttackType,"
              "ProjectileType,StunTime,HireCost,GetReward,AttackName",
              ninjas);

        // The order changes here: the skill cells c[8] and c[9] go to the very end, while the
        // optional c[10] moves forward to ProjectileType, which is 0 for a row of ten cells. The
        // default boss row becomes
        // "2,1,e,e,Prefab/Unit/Boss,500,1,20,0,1,1.5,0,60,1,2,0,0,0,0,0,1,1".
        std::vector<std::string> enemies;
        for (const std::string& row : enemyRows) {
            const auto c = Split(row);
            enemies.push_back(c[0] + "," + c[1] + ",e,e," + c[2] + "," + c[3] + "," + c[4] + "," + c[5] +
                              ",0," + c[6] + "," + c[7] + "," + (c.size() > 10 ? c[10] : "0") +
                              ",60,1,2,0,0,0,0,0," + c[8] + "," + c[9]);
        }
        Write(dir, "Enemy",
              "Level,Boss,Name_KOR,Name_ENG,Prefab,HP,Speed,Damage,Critical,AttackTime,AttackRange,"
              "ProjectileType,Time,GoldMin,GoldMax,Diamond,DiamondProb,BoxId,BoxProb,AddBox,SkillType,"
              "SkillTargetType",
              enemies);

        // Unit is the last short cell and is read as c[3], so a row without a unit must still end
        // in its comma: "5,1,10," has four cells, "5,1,10" only three.
        std::vector<std::string> upgrades;
        for (const std::string& row : upgradeRows) {
            const auto c = Split(row);
            upgrades.push_back("u,u," + c[0] + "," + c[1] + ",1,1,0," + c[2] + ",0,s," + c[3] + ",1");
        }
        Write(dir, "Upgrade",
              "Name_KOR,Name_ENG,Type,Level,Pricetype,Price,Amount,Value,Value2,Sprite,Unit,Upgrade",
              upgrades);

        // Only type, level and value vary; rarity, prices and pieces are all 1, and the Unit
        // column holds a percent sign.
        std::vector<std::string> relics;
        for (const std::string& row : relicRows) {
            const auto c = Split(row);
            relics.push_back("r,r," + c[0] + ",1," + c[1] + ",1,1,1," + c[2] + ",s,%,d,d");
        }
        Write(dir, "Relic",
              "Name_KOR,Name_ENG,Type,Rarity,Level,Pricetype,Price,UpgradePiece,Value,Sprite,Unit,Desc_KOR,"
              "Desc_ENG",
              relics);
        // The zeros fill everything between StageNo and SantaBoxId, so a stage made here carries
        // only its Santa values. "1,401,15,400" puts box 401, time 15 and cool-down 400 into the
        // last three columns of stage 1.
        std::vector<std::string> rewards;
        for (const std::string& row : stageRewardRows) {
            const auto c = Split(row);
            rewards.push_back(c[0] + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0," + c[1] + "," + c[2] + "," + c[3]);
        }
        Write(
            dir, "StageReward",
            "StageNo,FreeBoxId,GoldMin,GoldMax,DiaProb,DiaMin,DiaMax,Rarity_1_Prob,Rarity_1_Min,Rarity_1_Max,"
            "Rarity_2_Prob,Rarity_2_Min,Rarity_2_Max,Rarity_3_Prob,Rarity_3_Min,Rarity_3_Max,ShopAdsFreeDia,"
            "ShopAdsFreeGold,SantaBoxId,SantaTime,SantaCoolTime",
            rewards);
        // These five complete the eleven tables with a lone Id header and no rows.
        for (const char* name : {"Box", "RelicSlot", "Skill", "Stage", "Language"})
            Write(dir, name, "Id", {});
        // The keys are asset paths with slashes, so "Prefab/Unit/Ninja" lands in
        // Prefab/Unit/Ninja.json under `dir`, the same text as the Prefab cell of the rows.
        for (const auto& [path, text] : Models()) {
            const std::filesystem::path file = dir / (path + ".json");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << text;
        }
    }

  private:
    // Cuts at every comma and knows no quotes, so a cell cannot hold a comma itself. Empty cells
    // in the middle are kept: "1,,3" gives three cells, the second one empty. An empty row gives
    // no cells at all.
    static std::vector<std::string> Split(const std::string& row) {
        std::vector<std::string> cells;
        std::stringstream stream(row);
        for (std::string cell; std::getline(stream, cell, ',');)
            cells.push_back(cell);
        // A row ending in a comma ends in an empty cell, which getline leaves out.
        if (!row.empty() && row.back() == ',')
            cells.emplace_back();
        return cells;
    }
    // Names the file Table/Table_<name>.csv under `dir`. The rows go out as given, so their cells
    // must already match the header.
    static void Write(const std::filesystem::path& dir, const std::string& name, const std::string& header,
                      const std::vector<std::string>& rows) {
        const std::filesystem::path file = dir / "Table" / ("Table_" + name + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        // The three bytes are the UTF-8 byte order mark, and binary mode keeps each line end a
        // single "\n" on every platform.
        out << "\xEF\xBB\xBF" << header << "\n";
        for (const std::string& row : rows)
            out << row << "\n";
    }
    // Gives the models by asset path. Event times are seconds into their clip and lie within its
    // length: the ninja strikes at 0.35 and ends the attack at 0.6 of 0.8 seconds. Moving one
    // shifts the moment of the hit in every battle that uses the model.
    static std::map<std::string, std::string> Models() {
        constexpr const char* kNinjaModel = R"({"clips": [
          {"name": "Idle", "length": 1, "loop": true}, {"name": "Dash", "length": 0.6, "loop": true},
          {"name": "Attack01", "length": 0.8, "events": [{"name": "Attack", "time": 0.35}, {"name": "AttackEnd", "time": 0.6}]},
          {"name": "Fly Idle", "length": 1, "loop": true}, {"name": "Fly Defend", "length": 1, "loop": true},
          {"name": "Stunned", "length": 1, "loop": true}]})";
        // Has the Shoot01 clip that the level 3 row names as its AttackName, and fires a
        // ProjectileShoot event where the melee models have Attack.
        constexpr const char* kArcherModel = R"({"clips": [
          {"name": "Idle", "length": 1, "loop": true}, {"name": "Dash", "length": 0.6, "loop": true},
          {"name": "Shoot01", "length": 0.8, "events": [{"name": "ProjectileShoot", "time": 0.3}, {"name": "AttackEnd", "time": 0.6}]},
          {"name": "Stunned", "length": 1, "loop": true}]})";
        constexpr const char* kEnemyModel = R"({"clips": [
          {"name": "Idle", "length": 1, "loop": true}, {"name": "Dash", "length": 0.6, "loop": true},
          {"name": "Attack", "length": 0.8, "events": [{"name": "Attack", "time": 0.3}, {"name": "AttackEnd", "time": 0.5}]},
          {"name": "Die", "length": 1.2}]})";
        // The `skill` setting names the clip to use, so it has to match a clip in the list below
        // it; that clip carries Skill and SkillEnd events of its own.
        constexpr const char* kBossModel = R"({"settings": {"skill": "Skill01"}, "clips": [
          {"name": "Idle", "length": 1, "loop": true}, {"name": "Dash", "length": 0.6, "loop": true},
          {"name": "Attack", "length": 0.8, "events": [{"name": "Attack", "time": 0.3}, {"name": "AttackEnd", "time": 0.5}]},
          {"name": "Skill01", "length": 0.8, "events": [{"name": "Skill", "time": 0.3}, {"name": "SkillEnd", "time": 0.6}]},
          {"name": "Die", "length": 1.2}]})";
        // No default row uses this model. A test that wants a shooting enemy adds an enemy row
        // with this prefab, giving the projectile type as the eleventh cell. Enemy rows have no
        // attack name column, so the clip is named in the model's settings.
        constexpr const char* kEnemyArcherModel = R"({"settings": {"attack": "Shoot01"}, "clips": [
          {"name": "Idle", "length": 1, "loop": true}, {"name": "Dash", "length": 0.6, "loop": true},
          {"name": "Shoot01", "length": 0.8, "events": [{"name": "ProjectileShoot", "time": 0.3}, {"name": "AttackEnd", "time": 0.6}]},
          {"name": "Die", "length": 1.2}]})";
        return {{"Prefab/Unit/Ninja", kNinjaModel},
                {"Prefab/Unit/Archer", kArcherModel},
                {"Prefab/Unit/Enemy", kEnemyModel},
                {"Prefab/Unit/Boss", kBossModel},
                {"Prefab/Unit/EnemyArcher", kEnemyArcherModel}};
    }
};

}  // namespace kunai::testing_support
