/*
 * Runs the auto merge spell from its start to its end and checks the countdown, the pairing of
 * ninjas and the HUD widgets together. A test changes table values first, starts the game, places
 * ninjas, and then starts the spell or calls the pairing check directly. Simulated time moves on
 * through RunFor, while StayAway stands for a stay in the background. The expected numbers follow
 * from the spell's length, ten minutes unless a test sets another.
 */
#include "game/hud/ui_text_manager.h"
#include "timers/timer_fixture.h"

namespace kunai {
namespace {

using testing_support::TimerFixture;

class AutoMergeTest : public TimerFixture {
  protected:
    // Starts the game and then saves the tutorial step that the feature waits for. With an earlier
    // step saved the spell only counts down, as the test of the unavailable feature shows.
    void StartAvailable() {
        Start();
        user().SaveTutorial(TutorialType::NinjaMerge);
    }
    // Puts a ninja of `level` on the field at `pos`. The level needs a row in the ninja table,
    // since the looked-up data is dereferenced unchecked. The reference is good only while the
    // unit exists, so take its ID before a merge.
    NinjaObject& Ninja(int level, Vector3 pos) {
        NinjaObject& ninja = *units().CreateNinja(*DataManager::instance()->GetNinjaData(level));
        ninja.SetPosition(pos);
        return ninja;
    }
    // Compares the objects themselves and their order: Paired(a, b) does not hold for a list of b
    // and a.
    bool Paired(const NinjaObject& a, const NinjaObject& b) {
        const auto& list = units().AutoNinjaList();
        return list.size() == 2 && list[0].Get() == &a && list[1].Get() == &b;
    }
    UIManager& ui() { return *UIManager::instance(); }
};

TEST_F(AutoMergeTest, TheButtonKeepsItsLabelForTheFirstSecondThenCountsDownToTheEnd) {
    StartAvailable();
    UITextManager::instance()->SetAutoMergeTime();
    time().AutoMergeStart();
    EXPECT_TRUE(TimeManager::instance()->IsAutoMerge());
    EXPECT_TRUE(Shown("autoMergeBtn"));
    EXPECT_TRUE(Shown("autoMergeAlert"));
    RunFor(0.5);
    EXPECT_TRUE(Shown("autoMergeText"));
    EXPECT_FALSE(Shown("autoMergeTimeText"));

    // The first whole second is now over: 600 - 1 = 599 seconds, shown as 09:59.
    RunFor(0.5);
    EXPECT_FALSE(Shown("autoMergeText"));
    EXPECT_EQ(TextOf("autoMergeTimeText"), "09:59");

    // 1 + 598 = 599 seconds have passed, so one is left and the spell is still on; the next second
    // ends it.
    RunFor(598);
    EXPECT_EQ(TextOf("autoMergeTimeText"), "00:01");
    EXPECT_TRUE(TimeManager::instance()->IsAutoMerge());
    RunFor(1);
    EXPECT_FALSE(TimeManager::instance()->IsAutoMerge());
    EXPECT_EQ(time().AutoMergeRemainTime(), 0);
    EXPECT_TRUE(Shown("autoMergeBtn"));
    EXPECT_FALSE(Shown("autoMergeAlert"));
    EXPECT_TRUE(Shown("autoMergeText"));
    EXPECT_FALSE(Shown("autoMergeTimeText"));
}

// A third of ten seconds is about 3.33, so nothing is hired at 3.2 seconds and one ninja is there
// at 3.4. The gauge has then just begun again, hence the value below 0.1.
TEST_F(AutoMergeTest, DuringASpellTheHireGaugeHiresEveryThirdOfTenSecondsAndIgnoresTaps) {
    StartAvailable();
    ui().Load([] {});
    time().AutoMergeStart();
    for (int tap = 0; tap < 7; ++tap)
        EXPECT_TRUE(hud().Press("hireButton"));
    EXPECT_EQ(ui().HireSlierValue(), 0) << "taps do nothing";
    RunFor(3.2);
    EXPECT_EQ(units().CurrentAllyCount(), 0);
    RunFor(0.2);
    EXPECT_EQ(units().CurrentAllyCount(), 1);
    EXPECT_LT(ui().HireSlierValue(), 0.1f);
}

// The third ninja stands closer to the first (about 3.6) than the second does (4), so the result
// shows that creation order decides and not distance.
TEST_F(AutoMergeTest, TheFirstEqualPairInRegistryOrderWalksTogetherAndTheThirdWaits) {
    StartAvailable();
    NinjaObject& n1 = Ninja(2, {-2, 0, 0});
    NinjaObject& n2 = Ninja(2, {2, 0, 0});
    NinjaObject& n3 = Ninja(2, {0, 0, 3});
    time().AutoMergeStart();

    // No time has run yet: the pair is made within AutoMergeStart itself.
    ASSERT_TRUE(Paired(n1, n2));
    EXPECT_EQ(n1.MergeTarget(), &n2);
    EXPECT_EQ(n2.MergeTarget(), &n1);
    EXPECT_EQ(n1.CurrentState(), CharacterState::Merge);
    EXPECT_EQ(n2.CurrentState(), CharacterState::Merge);
    EXPECT_EQ(n3.MergeTarget(), nullptr);
    EXPECT_NE(n3.CurrentState(), CharacterState::Merge);

    // A second check while the pair walks changes nothing.
    RunFor(0.5);
    units().AutoMerge_Check();
    EXPECT_TRUE(Paired(n1, n2));

    // The pair meets and merges into one ninja of the next level, which frees the list for the next
    // check; the third one is still waiting.
    const int id1 = n1.ID(), id2 = n2.ID(), id3 = n3.ID();
    RunFor(3);
    const NinjaObject* left1 = units().Ninjas().Find(id1);
    const NinjaObject* left2 = units().Ninjas().Find(id2);
    // Either of the two may be the one that stays, so this asks for exactly one to be found.
    ASSERT_NE(left1 == nullptr, left2 == nullptr);
    EXPECT_EQ((left1 ? left1 : left2)->LV(), 3);
    EXPECT_EQ(units().Ninjas().Find(id3)->LV(), 2);
    EXPECT_TRUE(units().AutoNinjaList().empty());
}

// Level 3 is the last row of the ninja table, so there is nothing to merge into. The level 1 pair
// is found although the two level 3 ninjas come before it. No spell runs here; the check pairs
// without one.
TEST_F(AutoMergeTest, TwoNinjasOfTheHighestLevelAreNotPaired) {
    StartAvailable();
    Ninja(3, {-2, 0, 0});
    Ninja(3, {2, 0, 0});
    units().AutoMerge_Check();
    EXPECT_TRUE(units().AutoNinjaList().empty());

    NinjaObject& low1 = Ninja(1, {0, 0, 2});
    NinjaObject& low2 = Ninja(1, {0, 0, -2});
    units().AutoMerge_Check();
    EXPECT_TRUE(Paired(low1, low2));
}

TEST_F(AutoMergeTest, CallingOffThePairReturnsBothToIdleAndSkipsARemovedOne) {
    StartAvailable();
    NinjaObject& n1 = Ninja(1, {-2, 0, 0});
    NinjaObject& n2 = Ninja(1, {2, 0, 0});
    units().AutoMerge_Check();
    ASSERT_TRUE(Paired(n1, n2));
    // The second ninja leaves while it is still in the pair list, so from here on only the first
    // may be looked at.
    units().RemoveObject(&n2);
    units().AutoMergeStop();
    EXPECT_TRUE(units().AutoNinjaList().empty());
    EXPECT_EQ(n1.MergeTarget(), nullptr);
    EXPECT_FALSE(n1.Untouchable());
    EXPECT_EQ(n1.CurrentState(), CharacterState::Idle);
}

TEST_F(AutoMergeTest, WhereTheFeatureIsNotAvailableASpellOnlyCountsDown) {
    struct Case {
        const char* name;
        const char* firstStage;
        TutorialType tutorial;
    };
    const Case cases[] = {
        {"stage below the first one", "2", TutorialType::NinjaMerge},
        {"tutorial before its merge step", "1", TutorialType::CreateNinja},
    };
    // Each case breaks one condition and keeps the other. Two equal ninjas stand ready, so an
    // empty list comes from the missing feature and not from a missing partner. The countdown
    // still goes from 600 to 597.
    for (const Case& c : cases) {
        generic["AutoMergeStage"] = c.firstStage;
        Start();
        user().SaveTutorial(c.tutorial);
        NinjaObject& a = Ninja(1, {-2, 0, 0});
        Ninja(1, {2, 0, 0});
        time().AutoMergeStart();
        EXPECT_FALSE(Shown("autoMergeBtn")) << c.name;
        RunFor(3);
        EXPECT_EQ(time().AutoMergeRemainTime(), 597) << c.name;
        EXPECT_TRUE(units().AutoNinjaList().empty()) << c.name;
        EXPECT_EQ(a.MergeTarget(), nullptr) << c.name;
    }
}

// The spell has 299 of its 300 seconds left when 600 pass away from the game. The counter stops at
// 0, but the spell stays on until the next one-second step notices it.
TEST_F(AutoMergeTest, ATenMinuteStayAwayEndsAFiveMinuteSpellAtTheFirstStepAfterTheReturn) {
    generic["AutoMergeMinTime"] = "5";
    StartAvailable();
    time().AutoMergeStart();
    RunFor(1);
    StayAway(600);
    EXPECT_EQ(time().AutoMergeRemainTime(), 0);
    EXPECT_TRUE(TimeManager::instance()->IsAutoMerge());
    RunFor(1);
    EXPECT_FALSE(TimeManager::instance()->IsAutoMerge());
    EXPECT_FALSE(Shown("autoMergeAlert"));
}

// The reward arrives within the button press, so the spell is on with its full 600 seconds before
// any time runs.
TEST_F(AutoMergeTest, TheButtonOffersAVideoAndAWatchedOneStartsTheSpell) {
    StartAvailable();
    user().AdsTest = 1;
    ASSERT_TRUE(hud().Press("AutoMerge"));
    ASSERT_TRUE(Shown("Popup_AutoMerge"));
    EXPECT_EQ(TextOf("Popup_AutoMerge/autoTimeText"), "10 Min");

    ASSERT_TRUE(hud().Press("Popup_AutoMerge/Auto"));
    EXPECT_TRUE(TimeManager::instance()->IsAutoMerge());
    EXPECT_EQ(time().AutoMergeRemainTime(), 600);
    EXPECT_FALSE(Shown("Popup_AutoMerge"));

    // During a spell the button does nothing.
    hud().Press("AutoMerge");
    EXPECT_FALSE(Shown("Popup_AutoMerge"));
}

TEST_F(AutoMergeTest, AVideoWithoutARewardClosesThePopupAndStartsNothing) {
    StartAvailable();
    // Without a network the video gives no reward. The cast relies on the fixture's world running
    // on a ManualDevice.
    static_cast<ManualDevice&>(world->device()).SetNetworkReachable(false);
    ASSERT_TRUE(hud().Press("AutoMerge"));
    ASSERT_TRUE(hud().Press("Popup_AutoMerge/Auto"));
    EXPECT_FALSE(TimeManager::instance()->IsAutoMerge());
    EXPECT_EQ(time().AutoMergeRemainTime(), 0);
    EXPECT_FALSE(Shown("Popup_AutoMerge"));
}

}  // namespace
}  // namespace kunai
