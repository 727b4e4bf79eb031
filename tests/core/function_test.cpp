/*
 * Checks how Function turns amounts and seconds into texts, and how it answers upgrade,
 * random-position and projection questions from the current game state. The format tests are plain
 * lists of input and expected text. The others load the fixture's tables into a fresh world,
 * change the save through UserDataManager and then call Function. Those upgrade and position calls
 * are handed no world or save, so the tables have to be loaded before they are made.
 */
#include "game/core/function.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/data_manager.h"
#include "game/save/user_data_manager.h"
#include "game/stageplay/map_manager.h"
#include "platform/engine/camera.h"
#include "table_fixture.h"

namespace kunai {
namespace {

TEST(FunctionFormatTest, AmountsShowTwoTruncatedDecimalsAndALetterPerThreeDigits) {
    struct Case {
        double amount;
        const char* text;
    };
    // Digits are cut, not rounded: 12345 is 12.345 thousands and shows as 12.34a, and 999999 stays
    // 999.99a where rounding would give 1000a. Trailing zeros are dropped, so 1000 is 1a and
    // 2.5e18 is 2.5f. Negative amounts are cut toward zero, which makes -0.5 a plain 0 without a
    // minus sign.
    const std::vector<Case> cases{
        {0, "0"},
        {0.5, "0"},
        {999, "999"},
        {999.9, "999"},
        {1000, "1a"},
        {1150, "1.15a"},  // exact digits: 1.15 × 100 in binary floats would give 1.14
        {1999.99, "1.99a"},
        {12345, "12.34a"},
        {999999, "999.99a"},
        {1000000, "1b"},
        {1234567, "1.23b"},
        {1e12, "1d"},
        {999999999999999, "999.99d"},
        {1e15, "1e"},
        {2.5e18, "2.5f"},
        {18446744073709549568.0, "18.44f"},  // the last amount below 2^64, and 2^64 itself
        {18446744073709551616.0, "18.44f"},
        {1e78, "1z"},
        {4e81, "3999.99z"},  // past z the integer part widens
        {-1500, "-1.5a"},
        {-0.5, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Function::MoneyToStringNumber(c.amount), c.text) << "amount " << c.amount;
        // Both formatters are held to the same text, so a change that alters only one of them
        // fails here.
        EXPECT_EQ(Function::ConvertQuantity(c.amount), c.text);
    }
}

TEST(FunctionFormatTest, RemainingTimesShowAsClockTexts) {
    struct Case {
        int second;
        const char* text;
    };
    // Hours appear only above 3600 seconds: exactly one hour still reads 60:00, and 3601 switches
    // to 01:00:01. Zero and negative times give an empty text. Hours do not wrap at a day, so
    // 360000 / 3600 shows as 100:00:00.
    const std::vector<Case> cases{{-5, ""},
                                  {0, ""},
                                  {7, "00:07"},
                                  {59, "00:59"},
                                  {60, "01:00"},
                                  {61, "01:01"},
                                  {3599, "59:59"},
                                  {3600, "60:00"},
                                  {3601, "01:00:01"},
                                  {86399, "23:59:59"},
                                  {360000, "100:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(Function::RemainTimeString(c.second), c.text) << "seconds " << c.second;
}

class FunctionRulesTest : public ::testing::Test {
  protected:
    // The member order matters: data's initialiser runs fixture.Load(), and user is looked up
    // after that. Moving user above data would ask for the manager before this fixture has built
    // its world.
    testing::TableFixture fixture;
    const DataManager& data = fixture.Load();
    UserDataManager& user = *UserDataManager::instance();
};

TEST_F(FunctionRulesTest, RelicSlotTypesAndTheTopLevelCheck) {
    constexpr RelicDef sword = RelicDef::NearAttackUp;  // level 2 needs 5 pieces, level 3 needs 10
    // The pieces needed come from the row of the next level. At level 1 the sword is measured
    // against the 5 of level 2, so 4 pieces lack one and 5 are full. Level 3 has no row above it,
    // so even 99 pieces give Max.
    EXPECT_EQ(Function::GetRelicSlotType({sword, 1, 4, 0}), RelicSlotType::PieceLack);
    EXPECT_EQ(Function::GetRelicSlotType({sword, 1, 5, 0}), RelicSlotType::PieceFull);
    EXPECT_EQ(Function::GetRelicSlotType({sword, 3, 99, 0}), RelicSlotType::Max);

    EXPECT_FALSE(Function::IsMaxRelicType(sword));  // not owned
    user.SaveRelicPiece(sword, 5);
    user.SaveRelicUpgrade(sword);
    EXPECT_FALSE(Function::IsMaxRelicType(sword));  // level 2
    user.SaveRelicPiece(sword, 10);
    user.SaveRelicUpgrade(sword);
    ASSERT_EQ(user.GetRelicInfo(sword)->level, 3);
    EXPECT_FALSE(Function::IsMaxRelicType(sword));  // the top level is reported as Max, never as full
}

TEST_F(FunctionRulesTest, RelicUpgradeNeedsFullPiecesAndTheCurrentRowsPrice) {
    constexpr RelicDef bow = RelicDef::LongAttackUp;  // priced in diamonds: 10 at level 1; level 2 needs 4
    // 3 pieces are one short of the 4 needed, so the first check must fail although 100 diamonds
    // easily cover the price of 10.
    user.SaveRelicPiece(bow, 3);
    user.AddDiamond(100);
    EXPECT_FALSE(Function::IsRelicUpgradePossible());
    // Saved pieces add up: 3 + 1 reaches the 4 that level 2 asks for.
    user.SaveRelicPiece(bow, 1);
    EXPECT_TRUE(Function::IsRelicUpgradePossible());
    // Leaves 100 - 91 = 9 diamonds, one below the price of 10, while the pieces stay full; only
    // the price can turn the answer now.
    user.AddDiamond(-91);
    EXPECT_FALSE(Function::IsRelicUpgradePossible());
}

TEST_F(FunctionRulesTest, UpgradeCheckSkipsLockedKindsTopLevelsAndVideoPrices) {
    // Seed (gold, 20 for level 2) is marked not counted; population costs 100 diamonds for level 2;
    // gold reward costs 300 gold for level 2.
    user.AddGold(299);
    // 299 gold would pay the seed's 20, so false here proves that a kind with 0 in its Upgrade
    // column is passed over.
    EXPECT_FALSE(Function::IsUpgradePossible());
    user.AddGold(1);
    EXPECT_TRUE(Function::IsUpgradePossible());
    // Puts gold reward on its last row, so the 300 gold still in hand has nothing counted to buy.
    // The diamonds added next turn the answer back through the population row priced at 100.
    user.SaveUpgradeLevel(UpgradeDef::GoldRewardUpgrade, 2);
    EXPECT_FALSE(Function::IsUpgradePossible());
    user.AddDiamond(100);
    EXPECT_TRUE(Function::IsUpgradePossible());

    // A video-priced next level is never affordable with currency.
    testing::TableFixture video;
    // The rows are counted (Upgrade is 1) and cost 0, so price type 3 alone has to rule them out,
    // however much gold and diamonds the save holds.
    video.SetTable("Upgrade",
                   "Name_KOR,Name_ENG,Type,Level,Pricetype,Price,Amount,Value,Value2,Sprite,Unit,Upgrade\n"
                   "a,a,9,1,3,0,0,1,0,UI/Icon/Up,,1\na,a,9,2,3,0,0,1,0,UI/Icon/Up,,1\n");
    video.Load();
    // Looked up again because user was bound before this second fixture was loaded.
    UserDataManager::instance()->AddGold(1e6f);
    UserDataManager::instance()->AddDiamond(1e6f);
    EXPECT_FALSE(Function::IsUpgradePossible());
}

TEST_F(FunctionRulesTest, PopulationUpgradeIsAtItsTopAfterTheLastRow) {
    EXPECT_FALSE(Function::IsNinjaUpgradeMax());
    // Population has rows for levels 1 to 3: at level 2 a row remains above, at level 3 none does.
    user.SaveUpgradeLevel(UpgradeDef::NinjaPopulationMaxUpgrade, 2);
    EXPECT_FALSE(Function::IsNinjaUpgradeMax());
    user.SaveUpgradeLevel(UpgradeDef::NinjaPopulationMaxUpgrade, 3);
    EXPECT_TRUE(Function::IsNinjaUpgradeMax());
    EXPECT_EQ(Function::GetRelicEmptySlot(), 0);
}

TEST_F(FunctionRulesTest, RandomPositionsLieOnTheFieldAtDropHeightAndRepeatWithTheSeed) {
    const MapManager& map = *MapManager::instance();
    std::vector<Vector3> first;
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = Function::GetRandomPosition();
        EXPECT_GE(p.x, map.BoderMin_X());
        EXPECT_LE(p.x, map.BoderMax_X());
        EXPECT_GE(p.z, map.BoderMin_Z());
        EXPECT_LE(p.z, map.BoderMax_Z());
        EXPECT_EQ(p.y, 18);
        first.push_back(p);
    }
    // Loading again builds a fresh world whose random sequence starts over, so the next 200 calls
    // must give the same positions in the same order. The map reference belongs to the earlier
    // world and is not used past this point.
    fixture.Load();
    for (const Vector3& expected : first)
        EXPECT_EQ(Function::GetRandomPosition(), expected);
}

TEST_F(FunctionRulesTest, WorldPointsProjectThroughTheMainCameraOntoTheCanvas) {
    SceneObject& cameraObject = fixture.world().scene().Create("Main Camera");
    // The projection calls take no camera argument, so the scene needs a camera with this tag
    // before the first of them.
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>();
    // A canvas of 720 × 1280 centred on (360, 640) at scale 1. With that scale, the world-space
    // result is simply the canvas result shifted by (360, 640).
    const CanvasPlacement canvas{{720, 1280}, {360, 640, 0}, 1};

    // A point straight ahead of the camera lands on the canvas centre; raising it by the offset moves
    // it up the canvas.
    const Vector3 ahead{0, 0, 10};
    const Vector2 centre = Function::WorldToUISpace(canvas, ahead, 0);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    const Vector2 raised = Function::WorldToUISpace(canvas, ahead, 1);
    EXPECT_NEAR(raised.x, 0, 1e-3);
    EXPECT_GT(raised.y, 0);
    // The offset works as a raise of the point's y before projection: offset 1 equals a point one
    // unit higher, compared exactly.
    EXPECT_EQ(Function::WorldToUISpace(canvas, ahead + Vector3{0, 1, 0}, 0), raised);

    const Vector2 world = Function::WorldToUIWorldSpace(canvas, ahead, 1);
    EXPECT_NEAR(world.x, 360, 1e-3);
    EXPECT_NEAR(world.y, 640 + raised.y, 1e-3);
}

}  // namespace
}  // namespace kunai
