#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/stageplay/item_drop_box.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// Stage 1: twelve slimes, three at a time, then a king slime with a 3-second countdown. Stage 2 keeps
// its shipped rows: six goblin archers (level 2), three at a time.
class StageMoveTest : public StageFixture {
  protected:
    StageMoveTest() {
        ReplaceRows("Stage", "1,", TwoWaveStage(3, 12));
        ReplaceRows(
            "Enemy", "1,1,",
            {"1,1,King,King,Prefab/Boss/Boss_01,883,1.4,51.1,0,1.5,1.6,0,3,48,72,5,100,101,50,201,0,0"});
    }
    // A run on stage 1 at `wave` with stage 2 open (stage 1 then shows no boss alert).
    void PlayStageOne(int wave) {
        WipeSave();
        Start();
        user().SetOpenStage(2);
        user().SaveStageInfo(1, wave);
        Start();
    }
    Widget& Find(const std::string& path) { return *game->world().hud().Find(path); }
    bool CoverShown() { return Find("stageLoading").activeSelf(); }
    std::string EnemyCountText() { return static_cast<Text&>(Find("stage/waveEnemyCountText")).text; }
    // Loaded enemies that can be hit (they are untouchable while they appear).
    int Standing() {
        int count = 0;
        units().Enemies().ForEach(
            [&](EnemyObject& enemy) { count += enemy.Waiting() || enemy.Die() ? 0 : 1; });
        return count;
    }
    int OnField() {
        int count = 0;
        units().Enemies().ForEach([&](EnemyObject& enemy) { count += enemy.Waiting() ? 0 : 1; });
        return count;
    }
    bool BossStanding() {
        bool standing = false;
        units().Enemies().ForEach([&](EnemyObject& e) { standing |= e.Boss() && !e.Die(); });
        return standing;
    }
    bool bossSeen = false;
    bool AnyBannerShown() {
        for (const char* banner : {"waveBanner", "bossStartBanner", "bossRunBanner"})
            if (Find(banner).activeSelf())
                return true;
        return false;
    }
};

// Whatever the stage being left was doing, nothing of it reaches the stage the player arrives on: no
// enemy, no wave, no countdown, no restart, no banner.
TEST_F(StageMoveTest, AMoveEndsEverySequenceOfTheStageBeingLeft) {
    struct Case {
        const char* moment;
        int wave;
        std::function<bool()> reached;
    };
    const Case cases[] = {
        {"the wave announces itself", 1, [this] { return !CoverShown(); }},
        {"the wave brings its enemies in", 1, [this] { return OnField() == 1; }},
        {"a kill waits to bring the next one", 1, [this] { return OnField() == 3 && KillOneOnField(); }},
        {"the boss countdown runs", 2, [this] { return gm().TimeLimitLeft() == 2.0f; }},
        {"the stage waits to start again after the boss fled", 2,
         [this] {
             bossSeen |= BossStanding();
             return bossSeen && !BossStanding();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        PlayStageOne(c.wave);
        bossSeen = false;
        ASSERT_TRUE(TickUntil([&] { return c.reached(); }, 30));
        const int remembered = user().GetWaveNo(1);
        gm().StartStageMove(2);
        EXPECT_FALSE(AnyBannerShown());
        EXPECT_FALSE(gm().TimeLimitLeft().has_value());
        ASSERT_TRUE(TickUntil([&] { return user().PlayStage() == 2; }, 2));
        EXPECT_EQ(user().GetWaveNo(1), remembered) << "stage 1 stays where it was left";
        EXPECT_EQ(gm().StageNo(), 2);
        EXPECT_EQ(gm().WaveNo(), 1);
        // Until the boss alert of the newly entered stage has started its waves, the field stays empty.
        ASSERT_TRUE(TickUntil(
            [&] {
                EXPECT_EQ(units().CurrentEnemyCount(), 0);
                EXPECT_EQ(units().Enemies().Count(), 0u);
                EXPECT_FALSE(AnyBannerShown());
                return Shown(UIPopup::BossAlert);
            },
            5));
        ASSERT_TRUE(TickUntil([&] { return OnField() == 3; }, 10));
        EXPECT_EQ(units().CurrentEnemyCount(), 6);
        EXPECT_EQ(units().CurrentWaveEnemyTotalCount(), 6);
        EXPECT_EQ(EnemyCountText(), "6/6");
        units().Enemies().ForEach([&](EnemyObject& enemy) { EXPECT_EQ(enemy.LV(), 2); });
        EXPECT_EQ(user().PlayStage(), 2);
        EXPECT_EQ(gm().WaveNo(), 1);
        EXPECT_FALSE(gm().TimeLimitLeft().has_value());
    }
}

// The cover is down and the stage is being left: a kill is paid, but the old stage takes no step on.
TEST_F(StageMoveTest, AKillUnderTheClosingCoverPaysButDoesNotAdvanceTheStageBeingLeft) {
    struct Case {
        const char* kill;
        int minions;  // in the first wave, one at a time
        int wave;
    };
    for (const Case& c : {Case{"the last enemy of a wave", 1, 1}, Case{"one of several", 3, 1},
                          Case{"the boss of the open stage", 1, 2}}) {
        SCOPED_TRACE(c.kill);
        ReplaceRows("Stage", "1,", TwoWaveStage(1, c.minions));
        WipeSave();
        Start();
        user().SaveStageInfo(1, c.wave);
        user().SetOpenStage(1);
        Start();
        ASSERT_TRUE(TickUntil([&] { return Standing() == 1; }, 30));
        const int openBefore = user().OpenStage();
        gm().StartStageMove(2);
        Tick(0.5);
        const float gold = user().CurrentGold();
        ASSERT_TRUE(KillOneOnField());
        EXPECT_GT(user().CurrentGold(), gold);
        Tick(0.1);
        EXPECT_EQ(gm().WaveNo(), c.wave);
        EXPECT_EQ(user().GetWaveNo(1), c.wave);
        EXPECT_EQ(user().OpenStage(), openBefore);
        EXPECT_TRUE(user().BossBoxIds().empty());
        EXPECT_FALSE(Shown(UIPopup::BossKill));
        EXPECT_EQ(Standing(), 0) << "no enemy is brought in after the kill";
        ASSERT_TRUE(TickUntil([&] { return user().PlayStage() == 2; }, 1));
        EXPECT_EQ(gm().WaveNo(), 1);
    }
}

// The cover is already down: a second request only changes where the move lands, and the stage
// between is never entered.
TEST_F(StageMoveTest, ASecondMoveDuringAMoveLandsOnTheLaterStageOnce) {
    PlayStageOne(1);
    user().SetOpenStage(3);
    constexpr WallTicks kLeftLongAgo = 12345;
    user().SaveOfflineTime(2, kLeftLongAgo);
    const double started = gm().GameTime();
    gm().StartStageMove(2);
    Tick(0.5);
    gm().StartStageMove(3);
    ASSERT_TRUE(TickUntil([&] { return user().PlayStage() != 1; }, 2));
    EXPECT_NEAR(gm().GameTime() - started, 1.0, 0.02) << "the wait is not started again";
    EXPECT_EQ(user().PlayStage(), 3);
    EXPECT_EQ(user().NewStageNo(), 3);
    EXPECT_EQ(user().GetOfflineTime(2), kLeftLongAgo) << "stage 2 was never left";
    EXPECT_GT(user().GetOfflineTime(1), 0);
    Tick(1.1);
    EXPECT_TRUE(CoverShown());

    // A move while the cover of the last one still lifts: the lift ends with the stage it belonged to.
    gm().StartStageMove(1);
    ASSERT_TRUE(TickUntil(
        [&] {
            EXPECT_TRUE(CoverShown());
            EXPECT_FALSE(Shown(UIPopup::BossAlert));
            return user().PlayStage() == 1;
        },
        2));
    // Stage 1 is no frontier: its entry starts the waves at once, once the cover has lifted.
    ASSERT_TRUE(TickUntil([&] { return !CoverShown(); }, 3));
    EXPECT_FALSE(Shown(UIPopup::BossAlert)) << "stage 3's alert never comes";
    ASSERT_TRUE(TickUntil([&] { return OnField() > 0; }, 5));
    units().Enemies().ForEach([&](EnemyObject& enemy) { EXPECT_EQ(enemy.LV(), 1); });
}

// A box the player tapped just before leaving stays closed and saved with its stage.
TEST_F(StageMoveTest, ABoxStillOpeningWhenAMoveStartsStaysOnItsStage) {
    PlayStageOne(1);
    BoxManager::instance()->DropBox({0, 0, 0}, 101);
    Item_DropBox& box = *BoxManager::instance()->Boxes().front();
    const int key = box.key();
    box.Open();
    Tick(0.3);
    gm().StartStageMove(2);
    Tick(1.5);
    EXPECT_FALSE(Shown(UIPopup::OpenBox));
    gm().StartStageMove(1);
    Tick(1.1);
    EXPECT_NE(BoxManager::instance()->FindBox(key), nullptr);
}

}  // namespace
}  // namespace kunai::testing_support
