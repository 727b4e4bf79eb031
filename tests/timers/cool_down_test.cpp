/*
 * Checks the cool-down counters of the timers against the simulated clock: how they start from a
 * claim, fall once per second, and are corrected after a stay in the background. A claim stores an
 * end time and sets the counter, RunFor takes the countdown through its steps, and the HUD text
 * follows at those steps. Cool-down lengths come from table values that a test sets before Start.
 */
#include "game/core/function.h"
#include "timers/timer_fixture.h"

namespace kunai {
namespace {

using testing_support::TimerFixture;

class CoolDownTest : public TimerFixture {};

TEST_F(CoolDownTest, AClaimedFreeBoxCountsDownOncePerSecondToFree) {
    Start();
    time().SetTime();
    EXPECT_EQ(time().FreeBoxRemainTime(), 0);
    EXPECT_EQ(TextOf("freeBoxTime"), "Free");

    user().SaveFreeBoxTime(true);
    // Later checks count from this value, as the claim may read a second short of 600.
    const int claimed = time().FreeBoxRemainTime();
    EXPECT_GE(claimed, 599);
    EXPECT_LE(claimed, 600);
    // The display waits for the first step.
    EXPECT_EQ(TextOf("freeBoxTime"), "Free");

    RunFor(1);
    EXPECT_EQ(time().FreeBoxRemainTime(), claimed - 1);
    EXPECT_EQ(TextOf("freeBoxTime"), Function::RemainTimeString(claimed - 1));
    EXPECT_EQ(TextOf("freeBoxTime"), "09:59");

    // Together with the second above, claimed - 1 seconds have passed, which leaves one.
    RunFor(claimed - 2);
    EXPECT_EQ(TextOf("freeBoxTime"), "00:01");
    RunFor(1);
    EXPECT_EQ(time().FreeBoxRemainTime(), 0);
    EXPECT_EQ(TextOf("freeBoxTime"), "Free");
}

// The clock moves one second past the end of the 600 without any countdown step, so it is SetTime
// that works the counter out again from the stored end time.
TEST_F(CoolDownTest, AStoredEndTimeInThePastLeavesTheRewardAvailable) {
    Start();
    user().SaveFreeBoxTime(true);
    world->device().ShiftClock(601);
    time().SetTime();
    EXPECT_EQ(time().FreeBoxRemainTime(), 0);
    EXPECT_EQ(TextOf("freeBoxTime"), "Free");
}

// Only whole seconds come off, and the result stays at 0 or above: 10 - 2 = 8 for 2.7 seconds, and
// 80 - 100 gives 0. PauseTime keeps the fraction. A clock set back counts as no time away.
TEST_F(CoolDownTest, ABackgroundStayTakesItsWholeSecondsOffTheCounter) {
    struct Case {
        const char* name;
        int counter;
        double away;
        int expected;
    };
    const Case cases[] = {
        {"100 s from 250", 250, 100, 150}, {"100 s from 80", 80, 100, 0},
        {"2.7 s counts as 2", 10, 2.7, 8}, {"exactly the counter", 10, 10, 0},
        {"clock set back", 10, -50, 10},
    };
    for (const Case& c : cases) {
        generic["FreeBoxTime"] = std::to_string(c.counter);
        Start();
        user().SaveFreeBoxTime(true);
        StayAway(c.away);
        EXPECT_EQ(time().FreeBoxRemainTime(), c.expected) << c.name;
        EXPECT_EQ(time().PauseTime(), c.away > 0 ? c.away : 0) << c.name;
    }
}

TEST_F(CoolDownTest, ReturningCorrectsAllSixCountersAndTheCountdownsGoOnFromThere) {
    generic["FreeBoxTime"] = "250";
    generic["AdsDiaCoolTime"] = "80";
    generic["AdsGoldCoolTime"] = "130";
    generic["AutoMergeMinTime"] = "5";
    // Stage 1 gets box 401, a stay of 15 and a cool-down of 400 seconds, which the return brings
    // down to 300.
    stageRewardRows = {"1,401,15,400"};
    Start();
    user().SaveFreeBoxTime(true);
    user().SaveFreeAdsDiaCoolTime(true);
    user().SaveFreeAdsGoldCoolTime(true);
    time().AutoMergeStart();
    time().CoolTimeSanta();

    StayAway(100);
    EXPECT_EQ(time().FreeBoxRemainTime(), 150);
    EXPECT_EQ(time().FreeShopDiaRemainTime(), 0);
    EXPECT_EQ(time().FreeShopGoldRemainTime(), 30);
    EXPECT_EQ(time().AutoMergeRemainTime(), 200);
    EXPECT_EQ(time().SantaCoolTime(), 300);

    RunFor(1);
    EXPECT_EQ(time().FreeBoxRemainTime(), 149);
    EXPECT_EQ(TextOf("freeBoxTime"), "02:29");
    // A counter that the return has cleared stays at 0 and does not go negative.
    EXPECT_EQ(time().FreeShopDiaRemainTime(), 0);
    EXPECT_EQ(time().FreeShopGoldRemainTime(), 29);
    EXPECT_EQ(time().AutoMergeRemainTime(), 199);
    EXPECT_EQ(time().SantaCoolTime(), 299);
}

TEST_F(CoolDownTest, AReturnWithoutAGoingAwayMeasuresFromTheZeroDateAndClearsEveryCounter) {
    Start();
    user().SaveFreeBoxTime(true);
    user().SaveFreeAdsGoldCoolTime(true);
    time().AutoMergeStart();
    time().CoolTimeSanta();
    // With no pause before it, the time away runs from the zero date and is longer than any
    // counter here.
    time().OnApplicationPause(false);
    EXPECT_EQ(time().FreeBoxRemainTime(), 0);
    EXPECT_EQ(time().FreeShopGoldRemainTime(), 0);
    EXPECT_EQ(time().AutoMergeRemainTime(), 0);
    EXPECT_EQ(time().SantaCoolTime(), 0);

    // The zeroed countdown ends at its next step, which shows the box as free again.
    RunFor(1);
    EXPECT_EQ(TextOf("freeBoxTime"), "Free");
    EXPECT_FALSE(TimeManager::instance()->IsAutoMerge());
}

// Diamonds are claimed at second 0 for 5 seconds and gold at second 1 for 10. Both are cooling
// down at seconds 2 and 4, and at second 5 the diamonds are free while gold still waits.
TEST_F(CoolDownTest, TheShopMarkShowsWhileEitherFreeEntryIsAvailable) {
    generic["AdsDiaCoolTime"] = "5";
    generic["AdsGoldCoolTime"] = "10";
    Start();
    time().SetTime();
    EXPECT_TRUE(Shown("shopAlert"));
    user().SaveFreeAdsDiaCoolTime(true);
    RunFor(1);
    EXPECT_TRUE(Shown("shopAlert")) << "gold still free";
    user().SaveFreeAdsGoldCoolTime(true);
    RunFor(1);
    EXPECT_FALSE(Shown("shopAlert")) << "both cooling down";
    RunFor(2);
    EXPECT_FALSE(Shown("shopAlert"));
    RunFor(1);
    EXPECT_EQ(time().FreeShopDiaRemainTime(), 0);
    EXPECT_TRUE(Shown("shopAlert")) << "diamonds free again";
}

}  // namespace
}  // namespace kunai
