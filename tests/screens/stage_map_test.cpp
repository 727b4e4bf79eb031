/*
 * Checks the stage map: the state shown for each stage, its offline gold, moving between stages
 * and the one-time clear rewards. The tests set the open and play stages in the user data and open
 * the map again whenever they need it to show a change. The fixture supplies three stages, and
 * play begins at stage 1. A move is not immediate, so frames have to run before the new play stage
 * can be read.
 */
#include "game/core/function.h"
#include "game/core/game_manager.h"
#include "game/screens/popup_world.h"
#include "game/timers/time_manager.h"
#include "screens/screens_fixture.h"

namespace kunai {
namespace {

using testing_support::ScreensFixture;

class StageMapTest : public ScreensFixture {
  protected:
    Popup_World& map() { return static_cast<Popup_World&>(*ui().popup(UIPopup::World)); }
    // Stages count from 1 and the map's items from 0.
    std::string Item(int stage) { return "Popup_World/stage/" + std::to_string(stage - 1); }
    // Collects the types in list order, so one comparison covers all the stages.
    std::vector<StageType> Types() {
        std::vector<StageType> types;
        for (const auto& item : map().item_Stages())
            types.push_back(item->type());
        return types;
    }
};

TEST_F(StageMapTest, ItemTypesFollowTheOpenAndPlayStages) {
    Start();
    user().SetOpenStage(2);
    ui().World_OnClick();
    // Stage 1 is cleared and also being played, stage 2 is open but not entered, and stage 3 is
    // still locked.
    EXPECT_EQ(Types(), (std::vector<StageType>{StageType::ClearPlay, StageType::Open, StageType::Lock}));
    EXPECT_TRUE(Shown(Item(1) + "/Stage/battle"));
    EXPECT_FALSE(Shown(Item(1) + "/Stage/clear"));
    EXPECT_TRUE(Shown(Item(2) + "/Stage/newNotice"));
    EXPECT_TRUE(Shown(Item(3) + "/Stage/locked"));
    EXPECT_TRUE(Shown(Item(3) + "/RewardGet/rewardType_01"));

    // Changing the data does not replace the open step: the map is opened again before its items
    // are read.
    user().SetPlayStage(2);
    ui().World_OnClick();
    EXPECT_EQ(Types(), (std::vector<StageType>{StageType::Clear, StageType::Play, StageType::Lock}));
    EXPECT_TRUE(Shown(Item(1) + "/Stage/clear"));
    EXPECT_TRUE(Shown(Item(2) + "/Stage/battle"));
}

TEST_F(StageMapTest, TheOpenMapShowsTheOfflineGoldOfTheTwentySecondRefresh) {
    Start();
    TimeManager& time = *TimeManager::instance();
    time.SetTime();
    const WallTicks now = world->device().Now();
    // Sets stage 1's offline time ten minutes back, 600 s in clock ticks, so there is time to be
    // paid for.
    user().SaveOfflineTime(1, now - static_cast<WallTicks>(10 * 60 * kTicksPerSecond));
    ui().World_OnClick();
    EXPECT_FALSE(Shown(Item(1) + "/offlineGold")) << "nothing counted yet";
    // Just past the 20 s refresh.
    RunFor(20.1f);
    // Fatal on failure, because the first element is read below.
    ASSERT_FALSE(time.OfflineGolds().empty());
    EXPECT_TRUE(Shown(Item(1) + "/offlineGold"));
    // The expected text is made from the counted gold, so the test does not depend on the exact
    // amount.
    EXPECT_EQ(TextAt(Item(1) + "/offlineGold/offlineGoldCount"),
              Function::ConvertQuantity(time.OfflineGolds()[0]));
}

TEST_F(StageMapTest, TappingThePlayStageOrALockedOneDoesNothingAndAnyOtherMovesThere) {
    Start();
    user().SetOpenStage(2);
    ui().World_OnClick();
    // Tap() requires the press to be accepted, so it is the handler that ignores these two stages,
    // not a disabled button.
    Tap(Item(1) + "/Stage");
    Tap(Item(3) + "/Stage");
    EXPECT_TRUE(PopupShown(UIPopup::World));
    EXPECT_EQ(user().PlayStage(), 1);

    Tap(Item(2) + "/Stage");
    EXPECT_FALSE(PopupShown(UIPopup::World));
    // The move leaves the stage once the loading cover has closed, a second later.
    RunFor(1.05f);
    EXPECT_EQ(user().PlayStage(), 2);
    ui().World_OnClick();
    EXPECT_FALSE(Shown(Item(2) + "/Stage/newNotice")) << "entered once, no longer new";

    Tap(Item(1) + "/Stage");
    RunFor(1.05f);
    EXPECT_EQ(user().PlayStage(), 1);
    ui().World_OnClick();
    EXPECT_FALSE(Shown(Item(2) + "/Stage/newNotice")) << "moving back does not make it new again";
}

TEST_F(StageMapTest, ClearRewardsArePaidOnceAndABoxIsMarkedTakenAtOnce) {
    Start();
    // With stage 3 open, stages 1 and 2 count as won and stage 3 does not.
    user().SetOpenStage(3);
    ui().World_OnClick();
    EXPECT_EQ(TextAt(Item(1) + "/RewardGet/rewardCount"), "500");
    EXPECT_FALSE(Shown(Item(2) + "/RewardGet/rewardCount")) << "a box shows no amount";
    Tap(Item(3) + "/RewardGet");  // the open stage has not been won yet
    EXPECT_FALSE(user().IsRewardGet(3));

    Tap(Item(1) + "/RewardGet");  // stage 1 is being replayed: its reward is still there once
    // A taken reward leaves no button behind.
    EXPECT_FALSE(Shown(Item(1) + "/RewardGet"));
    EXPECT_FALSE(hud().Press(Item(1) + "/RewardGet"));
    EXPECT_FLOAT_EQ(user().CurrentGold(), 500);
    EXPECT_FALSE(Shown(Item(1) + "/RewardGet/rewardType_02"));

    Tap(Item(2) + "/RewardGet");
    EXPECT_TRUE(PopupShown(UIPopup::OpenBox));
    // Checked while the box popup is still open: the reward is recorded as taken when the box
    // opens, not when it closes.
    EXPECT_TRUE(user().IsRewardGet(2));
    ui().ClosePopup(UIPopup::OpenBox);
    ui().World_OnClick();
    EXPECT_FALSE(Shown(Item(2) + "/RewardGet/rewardType_02"));
}

}  // namespace
}  // namespace kunai
