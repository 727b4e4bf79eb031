/*
 * Cross-checks the shipped stage, enemy, box, relic and reward tables against one another and
 * against the asset definitions they name. Each test reads the files afresh through the helpers of
 * table_text.h, so the tests share no state and can run in any order. The id checks first gather
 * the known ids into sets and then look up every reference; the stage checks first group the wave
 * rows by stage number. Int and Num throw on a missing column or on text that does not start with
 * a number, which gtest reports as a failure of the running test.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "table_text.h"

namespace kunai::testing {
namespace {

// Must match the numbered EnemyLevel columns of the stage table: Int reads with at(), so a slot
// without a column throws instead of counting as empty.
constexpr int kSlots = 10;

// A slot counts only when both its level and its count are set; level 3 with count 0 is an empty
// slot.
bool HasMinions(const TableRow& row) {
    for (int i = 1; i <= kSlots; ++i)
        if (Int(row, "EnemyLevel" + std::to_string(i)) != 0 &&
            Int(row, "EnemyLevel" + std::to_string(i) + "Count") > 0)
            return true;
    return false;
}

// The map orders stages by number while each vector keeps its rows in file order. A group is
// created by its first row, so none is empty and front() and back() are valid on each.
std::map<int, std::vector<TableRow>> StagesByNumber() {
    std::map<int, std::vector<TableRow>> stages;
    for (const auto& row : ReadTable("Stage"))
        stages[Int(row, "Stage")].push_back(row);
    return stages;
}

TEST(StageContent, WavesRunOneToNWithTheBossLastAndGrowWithTheStage) {
    const auto stages = StagesByNumber();
    ASSERT_GE(stages.size(), 100u);
    int previousMinionWaves = 0;
    for (const auto& [stage, rows] : stages) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // Comparing the wave with the position catches a gap, a duplicate and a row out of order
        // alike.
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(Int(rows[i], "Wave"), static_cast<int>(i) + 1);
        // The bound leaves out the last row, which is checked as the boss wave below.
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            EXPECT_EQ(Int(rows[i], "EnemyBossLevel"), 0);
            EXPECT_TRUE(HasMinions(rows[i]));
            EXPECT_GT(Int(rows[i], "Max"), 0);
        }
        EXPECT_GT(Int(rows.back(), "EnemyBossLevel"), 0);
        EXPECT_FALSE(HasMinions(rows.back()));
        const int minionWaves = static_cast<int>(rows.size()) - 1;
        // Equal counts pass, so neighbouring stages may have the same number of waves; only a drop
        // fails.
        EXPECT_GE(minionWaves, previousMinionWaves);
        previousMinionWaves = minionWaves;
    }
    EXPECT_EQ(stages.at(1).size(), 4u);             // three minion waves and the boss
    EXPECT_EQ(stages.rbegin()->second.size(), 9u);  // the last stage: eight minion waves and the boss
}

TEST(StageContent, EveryEnemyLevelAndBoxNamedResolves) {
    std::set<int> minions, bosses, boxes;
    // Bosses and minions are numbered separately, so a level found only among the bosses must not
    // satisfy a minion slot.
    for (const auto& row : ReadTable("Enemy"))
        (Int(row, "Boss") == 1 ? bosses : minions).insert(Int(row, "Level"));
    for (const auto& row : ReadTable("Box"))
        boxes.insert(Int(row, "Id"));

    for (const auto& row : ReadTable("Stage")) {
        SCOPED_TRACE("stage " + row.at("Stage") + " wave " + row.at("Wave"));
        for (int i = 1; i <= kSlots; ++i) {
            const int level = Int(row, "EnemyLevel" + std::to_string(i));
            if (level != 0) {
                EXPECT_TRUE(minions.count(level)) << "minion level " << level;
            }
        }
        if (const int boss = Int(row, "EnemyBossLevel"); boss != 0) {
            EXPECT_TRUE(bosses.count(boss)) << "boss level " << boss;
        }
        // For reward type 3 the amount column holds a box id, not a quantity.
        if (Int(row, "RewardType") == 3) {
            EXPECT_TRUE(boxes.count(Int(row, "RewardAmount")));
        }
    }
    for (const auto& row : ReadTable("Enemy")) {
        EXPECT_TRUE(boxes.count(Int(row, "BoxId"))) << row.at("Name_ENG");
        if (Int(row, "Boss") == 1) {
            EXPECT_TRUE(boxes.count(Int(row, "AddBox"))) << row.at("Name_ENG");
            EXPECT_GT(Int(row, "Time"), 0);
        }
        EXPECT_LE(Num(row, "GoldMin"), Num(row, "GoldMax"));
    }
    for (const auto& row : ReadTable("StageReward")) {
        EXPECT_TRUE(boxes.count(Int(row, "FreeBoxId")));
        EXPECT_TRUE(boxes.count(Int(row, "SantaBoxId")));
    }
    EXPECT_EQ(ReadTable("StageReward").size(), StagesByNumber().size());
}

TEST(StageContent, BoxRaritiesAlwaysHaveARelicToGive) {
    std::set<int> rarities;
    // Only level 1 rows count: a rarity seen only on a relic's higher levels does not satisfy a
    // box.
    for (const auto& row : ReadTable("Relic"))
        if (Int(row, "Level") == 1)
            rarities.insert(Int(row, "Rarity"));
    for (const auto& row : ReadTable("Box"))
        for (int k = 1; k <= 3; ++k) {
            const std::string prefix = "Rarity_" + std::to_string(k) + "_";
            // A rarity with probability 0 needs no relic, but its range is still checked below.
            if (Int(row, prefix + "Prob") > 0) {
                EXPECT_TRUE(rarities.count(k)) << "box " << row.at("Id");
            }
            EXPECT_LE(Int(row, prefix + "Min"), Int(row, prefix + "Max"));
        }
}

TEST(StageContent, BackgroundsResolveWithAtLeastFiveThemes) {
    std::set<std::string> themes;
    for (const auto& [stage, rows] : StagesByNumber()) {
        const auto background = ReadDefinition("Prefab/Stage/" + rows.front().at("Bg"));
        // Stops here because at() on a null definition would throw before the missing path was
        // reported.
        ASSERT_FALSE(background.is_null()) << rows.front().at("Bg");
        themes.insert(background.at("look").at("theme").get<std::string>());
    }
    EXPECT_GE(themes.size(), 5u);
    EXPECT_FALSE(ReadDefinition("Prefab/Stage/Stage_1").is_null());  // the fallback background
}

TEST(StageContent, BossesUseEveryDamagingSkillTargetAndTheirModelsCastIt) {
    std::set<int> kinds, targets;
    for (const auto& row : ReadTable("Enemy")) {
        if (Int(row, "Boss") != 1)
            continue;
        // Skill 0 marks a boss without a skill; it is skipped before it can enter the set of
        // kinds.
        const int skill = Int(row, "SkillType");
        if (skill == 0)
            continue;
        kinds.insert(skill);
        targets.insert(Int(row, "SkillTargetType"));
        const auto model = ReadDefinition(row.at("Prefab"));
        ASSERT_FALSE(model.is_null()) << row.at("Prefab");
        const auto clip = FindClip(model, model.at("settings").at("skill").get<std::string>());
        ASSERT_FALSE(clip.is_null()) << row.at("Prefab");
        // EventTime gives -1 for a missing event, so this also proves that the event exists, and
        // the next check then fails if the end is missing.
        EXPECT_GT(EventTime(clip, "Skill"), 0.0);
        EXPECT_GT(EventTime(clip, "SkillEnd"), EventTime(clip, "Skill"));
    }
    // The sets must match exactly, so a new skill kind or target in the table fails here until it
    // is added.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 4, 5, 6}));  // rage, acceleration, attack, defend, recovery
    EXPECT_EQ(targets, (std::set<int>{1, 2, 3}));      // one, range, all
}

}  // namespace
}  // namespace kunai::testing
