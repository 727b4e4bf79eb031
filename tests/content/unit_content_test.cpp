/*
 * Checks the shipped ninja and enemy tables for balance, and the models they name for the clips
 * and events their rows rely on. Tables and JSON definitions are read directly through
 * table_text.h and nothing is shared between tests. The model checks lean on two conventions of
 * those helpers: a missing file or clip is null, and a missing event has a negative time.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "table_text.h"

namespace kunai::testing {
namespace {

// Damage per second times hit points: 10 damage every 2 seconds with 100 HP gives 10 / 2 * 100 =
// 500.
double Worth(const TableRow& ninja) {
    return Num(ninja, "Damage") / Num(ninja, "AttackTime") * Num(ninja, "HP");
}

TEST(UnitContent, EachNinjaLevelIsWorthTwoOfTheLevelBelow) {
    const auto ninjas = ReadTable("Ninja");
    ASSERT_GE(ninjas.size(), 30u);
    std::set<int> types, arrows;
    std::set<std::string> prefabs;
    for (std::size_t i = 0; i < ninjas.size(); ++i) {
        const auto& row = ninjas[i];
        SCOPED_TRACE("ninja level " + row.at("Level"));
        // Also makes the row before this one the level below, which the ratio needs.
        EXPECT_EQ(Int(row, "Level"), static_cast<int>(i) + 1);
        if (i > 0) {
            // Both bounds are exclusive: after a level worth 500, the next must lie between 900
            // and 1150.
            const double ratio = Worth(row) / Worth(ninjas[i - 1]);
            EXPECT_GT(ratio, 1.8);
            EXPECT_LT(ratio, 2.3);
        }
        const int type = Int(row, "AttackType");
        types.insert(type);
        // Only attack type 2 names a projectile; the other types must leave the column at 0.
        if (type == 2) {
            arrows.insert(Int(row, "ProjectileType"));
        } else {
            EXPECT_EQ(Int(row, "ProjectileType"), 0);
        }
        prefabs.insert(row.at("Prefab"));
        EXPECT_GT(Num(row, "StunTime"), 0.0);
        EXPECT_GT(Num(row, "HireCost"), 0.0);
        EXPECT_FALSE(row.at("AttackName").empty());
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(arrows, (std::set<int>{1, 2, 3}));
    // A set drops duplicates, so equal sizes mean that no two levels share a model.
    EXPECT_EQ(prefabs.size(), ninjas.size());
}

// The attack cycle only goes on when the attack clip raises its hit and its end, and the row's attack
// time only matters when the end comes before it.
TEST(UnitContent, UnitModelsCarryTheClipsTheirRowsPlay) {
    for (const auto& row : ReadTable("Ninja")) {
        SCOPED_TRACE(row.at("Prefab"));
        const auto model = ReadDefinition(row.at("Prefab"));
        ASSERT_FALSE(model.is_null());
        for (const char* name : {"Idle", "Dash", "Fly Idle", "Fly Defend", "Stunned"})
            EXPECT_FALSE(FindClip(model, name).is_null()) << name;
        const auto attack = FindClip(model, row.at("AttackName"));
        ASSERT_FALSE(attack.is_null());
        const char* hit = Int(row, "AttackType") == 2 ? "ProjectileShoot" : "Attack";
        // A missing event reads as -1 and fails here. Together the three checks demand 0 < hit <
        // end < attack time, such as 0.3, 0.6 and 1.0.
        EXPECT_GT(EventTime(attack, hit), 0.0);
        EXPECT_GT(EventTime(attack, "AttackEnd"), EventTime(attack, hit));
        EXPECT_LT(EventTime(attack, "AttackEnd"), Num(row, "AttackTime"));
        EXPECT_EQ(model.at("look").at("badge"), Int(row, "Level"));
        // The portrait has the prefab's last path part as its name: Prefab/Unit/Ninja_2 needs
        // Image/UI/Character/Ninja_2.
        const std::string prefab = row.at("Prefab");
        EXPECT_FALSE(ReadDefinition("Image/UI/Character/" + prefab.substr(prefab.rfind('/') + 1)).is_null());
    }
    for (const auto& row : ReadTable("Enemy")) {
        SCOPED_TRACE(row.at("Prefab"));
        const auto model = ReadDefinition(row.at("Prefab"));
        ASSERT_FALSE(model.is_null());
        // An enemy's attack clip is named by its model, while a ninja's is named by its table row.
        const auto attack = FindClip(model, model.at("animator").at("attack").get<std::string>());
        ASSERT_FALSE(attack.is_null());
        const char* hit = Int(row, "ProjectileType") != 0 ? "ProjectileShoot" : "Attack";
        EXPECT_GT(EventTime(attack, hit), 0.0);
        EXPECT_LT(EventTime(attack, "AttackEnd"), Num(row, "AttackTime"));
        EXPECT_FALSE(FindClip(model, model.at("animator").at("walk").get<std::string>()).is_null());
        EXPECT_FALSE(FindClip(model, "Die").is_null());
    }
    const auto runner = ReadDefinition("Prefab/Santa");
    ASSERT_FALSE(runner.is_null());
    for (const char* name : {"Idle", "Dash", "Stunned"})
        EXPECT_FALSE(FindClip(runner, name).is_null()) << name;
    EXPECT_FALSE(ReadDefinition("Prefab/Effect/Meteor").is_null());
}

TEST(UnitContent, BossesOutgrowTheirStagesMinions) {
    std::map<int, double> minionHp, bossHp;
    // Picks the map by kind first, so a boss and a minion of the same level do not overwrite each
    // other.
    for (const auto& row : ReadTable("Enemy"))
        (Int(row, "Boss") == 1 ? bossHp : minionHp)[Int(row, "Level")] = Num(row, "HP");
    double previous = 0.0;
    // The map iterates by rising level, so each boss is compared with the one below it.
    for (const auto& [level, hp] : bossHp) {
        EXPECT_GT(hp, previous) << "boss " << level;
        // at() throws if no minion has the boss's level. A minion with 100 HP needs a boss above
        // 500.
        EXPECT_GT(hp, 5.0 * minionHp.at(level)) << "boss " << level;
        previous = hp;
    }
}

}  // namespace
}  // namespace kunai::testing
