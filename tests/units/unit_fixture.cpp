#include "units/unit_fixture.h"

#include <sstream>

namespace kunai::testing_support {
namespace {

std::vector<std::string> Split(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream stream(row);
    for (std::string cell; std::getline(stream, cell, ',');)
        cells.push_back(cell);
    return cells;
}

constexpr const char* kNinjaModel = R"({"clips": [
  {"name": "Idle", "length": 1, "loop": true}, {"name": "Dash", "length": 0.6, "loop": true},
  {"name": "Attack01", "length": 0.8, "events": [{"name": "Attack", "time": 0.35}, {"name": "AttackEnd", "time": 0.6}]},
  {"name": "Fly Idle", "length": 1, "loop": true}, {"name": "Fly Defend", "length": 1, "loop": true},
  {"name": "Stunned", "length": 1, "loop": true}]})";
constexpr const char* kArcherModel = R"({"clips": [
  {"name": "Idle", "length": 1, "loop": true}, {"name": "Dash", "length": 0.6, "loop": true},
  {"name": "Shoot01", "length": 0.8, "events": [{"name": "ProjectileShoot", "time": 0.3}, {"name": "AttackEnd", "time": 0.6}]},
  {"name": "Stunned", "length": 1, "loop": true}]})";
constexpr const char* kEnemyModel = R"({"clips": [
  {"name": "Idle", "length": 1, "loop": true}, {"name": "Dash", "length": 0.6, "loop": true},
  {"name": "Attack", "length": 0.8, "events": [{"name": "Attack", "time": 0.3}, {"name": "AttackEnd", "time": 0.5}]},
  {"name": "Die", "length": 1.2}]})";
constexpr const char* kBossModel = R"({"settings": {"skill": "Skill01"}, "clips": [
  {"name": "Idle", "length": 1, "loop": true}, {"name": "Dash", "length": 0.6, "loop": true},
  {"name": "Attack", "length": 0.8, "events": [{"name": "Attack", "time": 0.3}, {"name": "AttackEnd", "time": 0.5}]},
  {"name": "Skill01", "length": 0.8, "events": [{"name": "Skill", "time": 0.3}, {"name": "SkillEnd", "time": 0.6}]},
  {"name": "Die", "length": 1.2}]})";
constexpr const char* kEnemyArcherModel = R"({"settings": {"attack": "Shoot01"}, "clips": [
  {"name": "Idle", "length": 1, "loop": true}, {"name": "Dash", "length": 0.6, "loop": true},
  {"name": "Shoot01", "length": 0.8, "events": [{"name": "ProjectileShoot", "time": 0.3}, {"name": "AttackEnd", "time": 0.6}]},
  {"name": "Die", "length": 1.2}]})";

}  // namespace

void UnitFixture::WriteTable(const std::string& name, const std::string& header,
                             const std::vector<std::string>& rows) {
    const std::filesystem::path file = assets->dir / "Table" / ("Table_" + name + ".csv");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "\xEF\xBB\xBF" << header << "\n";
    for (const std::string& row : rows)
        out << row << "\n";
}

void UnitFixture::WriteModels() {
    assets->Write("Prefab/Unit/Ninja", kNinjaModel);
    assets->Write("Prefab/Unit/Archer", kArcherModel);
    assets->Write("Prefab/Unit/Enemy", kEnemyModel);
    assets->Write("Prefab/Unit/Boss", kBossModel);
    assets->Write("Prefab/Unit/EnemyArcher", kEnemyArcherModel);
}

void UnitFixture::Start(std::uint64_t seed) {
    world.reset();
    assets = std::make_unique<TempAssets>();
    std::vector<std::string> genericRows;
    for (const auto& [name, value] : generic)
        genericRows.push_back(name + "," + value);
    WriteTable("Generic", "Data,Value", genericRows);

    std::vector<std::string> ninjas;
    for (const std::string& row : ninjaRows) {
        const auto c = Split(row);
        ninjas.push_back(c[0] + ",n,n," + c[1] + "," + c[2] + "," + c[3] + "," + c[4] + ",0," + c[5] + "," +
                         c[6] + "," + c[7] + "," + c[8] + "," + c[9] + ",100,0," + c[10]);
    }
    WriteTable("Ninja",
               "Level,Name_KOR,Name_ENG,Prefab,Damage,HP,Speed,Critical,AttackTime,AttackRange,AttackType,"
               "ProjectileType,StunTime,HireCost,GetReward,AttackName",
               ninjas);

    std::vector<std::string> enemies;
    for (const std::string& row : enemyRows) {
        const auto c = Split(row);
        enemies.push_back(c[0] + "," + c[1] + ",e,e," + c[2] + "," + c[3] + "," + c[4] + "," + c[5] + ",0," +
                          c[6] + "," + c[7] + "," + (c.size() > 10 ? c[10] : "0") + ",60,1,2,0,0,0,0,0," + c[8] + "," + c[9]);
    }
    WriteTable("Enemy",
               "Level,Boss,Name_KOR,Name_ENG,Prefab,HP,Speed,Damage,Critical,AttackTime,AttackRange,"
               "ProjectileType,Time,GoldMin,GoldMax,Diamond,DiamondProb,BoxId,BoxProb,AddBox,SkillType,"
               "SkillTargetType",
               enemies);

    std::vector<std::string> upgrades;
    for (const std::string& row : upgradeRows) {
        const auto c = Split(row);
        upgrades.push_back("u,u," + c[0] + "," + c[1] + ",1,1,0," + c[2] + ",0,s," + c[3] + ",1");
    }
    WriteTable("Upgrade",
               "Name_KOR,Name_ENG,Type,Level,Pricetype,Price,Amount,Value,Value2,Sprite,Unit,Upgrade",
               upgrades);

    std::vector<std::string> relics;
    for (const std::string& row : relicRows) {
        const auto c = Split(row);
        relics.push_back("r,r," + c[0] + ",1," + c[1] + ",1,1,1," + c[2] + ",s,%,d,d");
    }
    WriteTable("Relic",
               "Name_KOR,Name_ENG,Type,Rarity,Level,Pricetype,Price,UpgradePiece,Value,Sprite,Unit,Desc_KOR,"
               "Desc_ENG",
               relics);
    for (const char* name : {"Box", "RelicSlot", "Skill", "Stage", "Language", "StageReward"})
        WriteTable(name, "Id", {});
    WriteModels();

    WorldOptions options = assets->Options();
    options.seed = seed;
    world = std::make_unique<World>(std::move(options));
    data().Load([] {});
    ASSERT_TRUE(data().Errors().empty()) << data().Errors().front();
    MapManager::instance()->SetBorders({-5, 0, -5}, {5, 0, 5});
    GameManager::instance();
}

NinjaObject& UnitFixture::Ninja(int level, Vector3 pos) {
    NinjaObject& ninja = *units().CreateNinja(*data().GetNinjaData(level));
    ninja.SetPosition(pos);
    return ninja;
}

EnemyObject& UnitFixture::Enemy(int level, bool boss, Vector3 pos, bool appear) {
    EnemyObject& enemy = *units().CreateEnemy(*data().GetEnemyData(level, boss));
    enemy.SetPosition(pos);
    enemy.LoadEnemy();
    if (appear)
        RunFor(1.0f);
    return enemy;
}

void UnitFixture::OwnRelic(RelicDef relic, int level) {
    UserDataManager& user = *UserDataManager::instance();
    if (!user.GetRelicInfo(relic))
        user.SaveRelicPiece(relic, 0);
    while (user.GetRelicInfo(relic)->level < level)
        user.SaveRelicUpgrade(relic);
}

void UnitFixture::BuyUpgrade(UpgradeDef upgrade, int level) {
    UserDataManager::instance()->SaveUpgradeLevel(upgrade, level);
}

}  // namespace kunai::testing_support
