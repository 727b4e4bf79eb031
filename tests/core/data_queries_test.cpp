/*
 * Checks the lookups of DataManager, both those that depend on the tables alone and those that
 * also follow the player's saved progress. The latter save a level, a relic or a stage through
 * UserDataManager and query again to see the answer move. Most lookups return a pointer that is
 * null when nothing matches, and comparing two pointers shows that two queries reach the same row.
 */
#include <gtest/gtest.h>

#include "game/core/data_manager.h"
#include "game/save/user_data_manager.h"
#include "table_fixture.h"

namespace kunai {
namespace {

class DataQueriesTest : public ::testing::Test {
  protected:
    testing::TableFixture fixture;
    // Members are initialised in the order they are declared: the fixture must come first because
    // Load is called on it here, and the tables are loaded before the user data is fetched.
    const DataManager& data = fixture.Load();
    // Refers to the shared instance, so what a test saves here is what the queries of DataManager
    // read.
    UserDataManager& user = *UserDataManager::instance();
};

TEST_F(DataQueriesTest, LevelQueriesCountPositionsOfAKind) {
    // This upgrade has three rows. Levels are positions counted from 1, so both 0 and 4 find
    // nothing.
    constexpr UpgradeDef population = UpgradeDef::NinjaPopulationMaxUpgrade;
    ASSERT_TRUE(data.GetUpgradeItem(population, 1));
    EXPECT_EQ(data.GetUpgradeItem(population, 1)->Price, 50);
    EXPECT_EQ(data.GetUpgradeItem(population, 3)->Price, 200);
    EXPECT_FALSE(data.GetUpgradeItem(population, 4));
    EXPECT_FALSE(data.GetUpgradeItem(population, 0));
    EXPECT_FALSE(data.GetUpgradeItem(UpgradeDef::AddBossTime, 1));
    EXPECT_FALSE(data.GetUpgradeItems(UpgradeDef::AddBossTime));
    EXPECT_EQ(data.GetUpgradeItems(population)->back().Level, 3);

    EXPECT_EQ(data.GetUpgradeItemCurrentLevel(population), data.GetUpgradeItem(population, 1));
    user.SaveUpgradeLevel(population, 3);
    EXPECT_EQ(data.GetUpgradeItemCurrentLevel(population), data.GetUpgradeItem(population, 3));
    // One past the last row gives null; the level is not held at 3.
    user.SaveUpgradeLevel(population, 4);
    EXPECT_FALSE(data.GetUpgradeItemCurrentLevel(population));
}

TEST_F(DataQueriesTest, RelicQueriesFollowLevelsOwnershipAndRarity) {
    constexpr RelicDef sword = RelicDef::NearAttackUp;  // three rows
    EXPECT_EQ(data.GetRelicNextItem(sword, 2), data.GetRelicItem(sword, 3));
    EXPECT_FALSE(data.GetRelicNextItem(sword, 3));
    // Level 0 stands before the first row, so the next item is level 1.
    EXPECT_EQ(data.GetRelicNextItem(sword, 0), data.GetRelicItem(sword, 1));

    EXPECT_FALSE(data.GetRelicDataCurrentLevel(sword));
    // Saving pieces is what makes the relic owned, and it starts at level 1.
    user.SaveRelicPiece(sword, 5);
    EXPECT_EQ(data.GetRelicDataCurrentLevel(sword), data.GetRelicItem(sword, 1));
    user.SaveRelicUpgrade(sword);
    EXPECT_EQ(data.GetRelicDataCurrentLevel(sword), data.GetRelicItem(sword, 2));
    // None of the 5 saved pieces is left after the upgrade.
    EXPECT_EQ(user.GetRelicInfo(sword)->piece, 0);

    const std::vector<const RelicData*> rare = data.GetRelicRarityDatas(2);
    ASSERT_EQ(rare.size(), 1u);
    EXPECT_EQ(rare[0], data.GetRelicItem(RelicDef::LongAttackUp, 1));
    EXPECT_TRUE(data.GetRelicRarityDatas(3).empty());
}

TEST_F(DataQueriesTest, UnitStageAndTextQueriesAnswerNothingWhenNothingMatches) {
    EXPECT_TRUE(data.GetEnemyData(2, false));
    // Level 2 exists as a minion only, so the same level asked for as a boss finds nothing.
    EXPECT_FALSE(data.GetEnemyData(2, true));
    EXPECT_FALSE(data.GetEnemyData(5, false));
    EXPECT_FALSE(data.GetNinjaData(4));

    EXPECT_FLOAT_EQ(data.GetNinjaHireCost(), 100);
    user.SaveHireLevel(3);
    EXPECT_FLOAT_EQ(data.GetNinjaHireCost(), 600);
    // A hire level past the end of the table costs 0, as this query returns a number and has no
    // null to give.
    user.SaveHireLevel(9);
    EXPECT_EQ(data.GetNinjaHireCost(), 0);

    EXPECT_EQ(data.GetStageDatas(1)->size(), 2u);
    // The boss wave of stage 1 is its second and last row.
    EXPECT_EQ(data.GetBossStageData(1), data.GetStageData(1, 2));
    EXPECT_FALSE(data.GetStageData(1, 3));
    EXPECT_FALSE(data.GetStageDatas(9));
    EXPECT_FALSE(data.GetBossStageData(9));

    // Stage 0 means the stage being played: 1 at the start, and 3 once it is set below.
    EXPECT_EQ(data.GetStageRewardData(0)->StageNo, 1);
    user.SetPlayStage(3);
    EXPECT_EQ(data.GetStageRewardData(0), data.GetStageRewardData(3));
    EXPECT_FALSE(data.GetStageRewardData(4));

    EXPECT_EQ(data.GetSkillData(SkillType::Meteor)->CoolTime, 90);
    EXPECT_FALSE(data.GetSkillData(SkillType::Defend));
    EXPECT_FALSE(data.GetRelicSlotData(3));
    EXPECT_FALSE(data.GetBoxDatas(3));
    EXPECT_FALSE(data.GetLanguageWord(999, LanguageType::En));
}

}  // namespace
}  // namespace kunai
