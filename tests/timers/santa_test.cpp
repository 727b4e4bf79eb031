/*
 * Follows the runner through its cycle of cool-down, stay and next cool-down, on a clock of fixed
 * frames. CoolTimeSanta starts the schedule from the reward row of the current stage; after that
 * the runner appears and leaves by itself as frames pass, unless CatchSanta or RemoveSanta ends
 * its stay early. A catch restarts the cool-down, while a removal stops the schedule until
 * CoolTimeSanta is called again. The last test watches the runner's own walk instead of its
 * timing.
 */
#include "game/screens/popup.h"
#include "game/units/santa_object.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/physics.h"
#include "timers/timer_fixture.h"

namespace kunai {
namespace {

using testing_support::TimerFixture;

class SantaTest : public TimerFixture {
  protected:
    // Null whenever no runner is on the field, which is how the tests tell its coming and going.
    SantaObject* santa() { return units().SantaObject(); }
    bool BoxShown() { return UIManager::instance()->popup(UIPopup::OpenBox)->isShown(); }
};

TEST_F(SantaTest, TheRunnerComesAfterItsCoolDownAndLeavesAfterItsStay) {
    // The last two fields are the stay, 15 s, and the cool-down, 150 s.
    stageRewardRows = {"1,401,15,150"};
    Start();
    time().CoolTimeSanta();
    RunFor(149);
    EXPECT_EQ(santa(), nullptr);
    RunFor(1);
    ASSERT_NE(santa(), nullptr);
    EXPECT_EQ(time().SantaRemainTime(), 15);
    RunFor(14);
    EXPECT_NE(santa(), nullptr);
    RunFor(1);
    EXPECT_EQ(santa(), nullptr);
    // Leaving starts the next cool-down at its full length without another call.
    EXPECT_EQ(time().SantaCoolTime(), 150);
}

TEST_F(SantaTest, ZeroCoolDownAndZeroStayEachLastOneSecond) {
    stageRewardRows = {"1,401,0,0"};
    Start();
    time().CoolTimeSanta();
    EXPECT_EQ(santa(), nullptr);
    // A zero in the row still takes a second: the runner comes after 1 s, is gone after 2 s and is
    // back after 3 s.
    RunFor(1);
    ASSERT_NE(santa(), nullptr);
    RunFor(1);
    EXPECT_EQ(santa(), nullptr);
    RunFor(1);
    EXPECT_NE(santa(), nullptr);
}

TEST_F(SantaTest, ACatchWithAWatchedVideoOpensTheRunnerBoxOnceAndRestartsTheCoolDown) {
    stageRewardRows = {"1,401,15,150"};
    Start();
    // With this set, a catch counts as a video watched to its end, so the reward follows at once.
    user().AdsTest = 1;
    time().CoolTimeSanta();
    RunFor(150);
    ASSERT_NE(santa(), nullptr);

    time().CatchSanta();
    EXPECT_EQ(santa(), nullptr);
    EXPECT_TRUE(BoxShown());
    UIManager::instance()->ClosePopup(UIPopup::OpenBox);
    // A second tap in the same frame neither opens another box nor stops the new cool-down.
    time().CatchSanta();
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(time().SantaCoolTime(), 150);
    RunFor(150);
    EXPECT_NE(santa(), nullptr);
}

TEST_F(SantaTest, AVideoWithoutARewardGivesNoBoxButTheCoolDownRestarts) {
    stageRewardRows = {"1,401,15,5"};
    Start();
    // Without a network no video can earn the reward. The cast needs the world to run on a
    // ManualDevice.
    static_cast<ManualDevice&>(world->device()).SetNetworkReachable(false);
    time().CoolTimeSanta();
    RunFor(5);
    ASSERT_NE(santa(), nullptr);
    time().CatchSanta();
    EXPECT_EQ(santa(), nullptr);
    EXPECT_FALSE(BoxShown());
    RunFor(5);
    EXPECT_NE(santa(), nullptr);
}

TEST_F(SantaTest, AStageMoveRemovesTheRunnerAndTheNewStageBringsItsOwnSchedule) {
    stageRewardRows = {"1,401,15,5", "2,402,20,30"};
    Start();
    time().CoolTimeSanta();
    RunFor(5);
    ASSERT_NE(santa(), nullptr);

    time().RemoveSanta();
    EXPECT_EQ(santa(), nullptr);
    // Twelve cool-downs of 5 s would fit in this minute, so a schedule still running would have
    // brought a runner.
    RunFor(60);
    EXPECT_EQ(santa(), nullptr) << "the schedule stays stopped";

    user().SetPlayStage(2);
    time().CoolTimeSanta();
    EXPECT_EQ(time().SantaCoolTime(), 30);
    RunFor(30);
    ASSERT_NE(santa(), nullptr);
    EXPECT_EQ(time().SantaRemainTime(), 20);
}

TEST_F(SantaTest, AStageWithoutARewardRowGetsNoRunner) {
    stageRewardRows = {"2,402,15,5"};
    Start();
    time().CoolTimeSanta();
    // Asking for the runner directly must also do nothing when stage 1 has no row.
    time().LoadSanta();
    RunFor(30);
    EXPECT_EQ(santa(), nullptr);
}

TEST_F(SantaTest, TheRunnerWandersFromPointToPointPausingUpToThreeSeconds) {
    // The stay of 600 s outlasts the two minutes watched below, so santa() does not turn null
    // inside the loop.
    stageRewardRows = {"1,401,600,0"};
    Start();
    time().CoolTimeSanta();
    RunFor(1);
    ASSERT_NE(santa(), nullptr);
    // A tap finds the runner by a ray on its own layer.
    const Vector3 above = santa()->CurrentPosition() + Vector3{0, 10, 0};
    // The ray starts 10 above the runner and is 20 long, so it passes right through its position.
    EXPECT_TRUE(world->physics().Raycast(above, {0, -1, 0}, 20, SantaObject::kLayer));
    EXPECT_FALSE(world->physics().Raycast(above, {0, -1, 0}, 20, "Player"));

    const Vector3 start = santa()->CurrentPosition();
    int walks = 0;
    int longestIdle = 0;
    int idle = 0;
    CharacterState last = santa()->CurrentState();
    for (int frame = 0; frame < 60 * 120; ++frame) {
        Tick();
        const CharacterState state = santa()->CurrentState();
        // Counts frames in a row spent in Idle; any other state sets it back to 0.
        idle = state == CharacterState::Idle ? idle + 1 : 0;
        longestIdle = std::max(longestIdle, idle);
        if (state == CharacterState::Walk && last != CharacterState::Walk) {
            ++walks;
            EXPECT_EQ(santa()->animator()->currentClipName(), "Dash");
        }
        last = state;
    }
    EXPECT_GE(walks, 3);
    EXPECT_GT(Vector3::Distance(start, santa()->CurrentPosition()), 0.0f);
    // Three seconds are 180 frames, and one more is allowed for the frame in which the state
    // changes.
    EXPECT_LE(longestIdle, 3 * 60 + 1);
}

}  // namespace
}  // namespace kunai
