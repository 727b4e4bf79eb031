/*
 * Checks what a returning player is offered for time away: whether the offer appears, how much
 * gold it holds, and what each way of answering it pays. Most cases go through a real leave and
 * return, then compare the popup's items or the wallet with the ten gold a minute set for stage 1.
 * The stored leave time links the cases: an answered or refused offer must leave it at 0, or the
 * same absence could be offered again.
 */
#include <gtest/gtest.h>

#include "game/screens/popup_offline.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/widget.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// Stage 1 earns 10 gold a minute, never diamonds or relics.
constexpr const char* kPlainReward = "1,301,10,10,0,1,2,0,1,1,0,1,1,0,1,1,20,96,401,15,150";

class OfflineTest : public StageFixture {
  protected:
    OfflineTest() { ReplaceRows("StageReward", "1,", {kPlainReward}); }
    Popup_Offline& offline() { return PopupAs<Popup_Offline>(UIPopup::Offline); }
    // Plays a first start, leaves, and comes back `seconds` later up to the return check.
    void ComeBackAfter(double seconds) {
        Start();
        Quit();
        StayAway(seconds);
        Start();
        Tick(0.5);
    }
};

TEST_F(OfflineTest, ShortAbsencesOfferNothingAndGoOnToTheStage) {
    ComeBackAfter(45);
    EXPECT_FALSE(Shown(UIPopup::Offline));
    EXPECT_TRUE(Shown(UIPopup::BossAlert));
    EXPECT_EQ(TimeManager::instance()->OfflineGolds(), std::vector<int>{0});
}

TEST_F(OfflineTest, ALongAbsenceIsCappedAndTheEstimateCountsAnHourAtMost) {
    // 13 hours are 780 minutes, capped at 720, so the offer is 720 * 10 = 7200 gold. The estimate
    // stops at 60 minutes, hence 600.
    ComeBackAfter(13 * 3600);
    ASSERT_TRUE(Shown(UIPopup::Offline));
    EXPECT_EQ(offline().OfflineTime(), 720);
    ASSERT_EQ(offline().Items().size(), 1u);
    EXPECT_EQ(offline().Items()[0].count, 7200);
    EXPECT_EQ(TimeManager::instance()->OfflineGolds(), std::vector<int>{600});
    // No relic draw: everything sits in the one-row layout.
    EXPECT_TRUE(UIManager::instance()->popup(UIPopup::Offline)->panel().Find("type_01")->activeSelf());
    EXPECT_FALSE(UIManager::instance()->popup(UIPopup::Offline)->panel().Find("type_02")->activeSelf());
}

TEST_F(OfflineTest, AClaimClearsTheLeaveTimeSoTheNextReturnOffersNothing) {
    ComeBackAfter(2 * 3600);
    // Read after the return, so the difference holds the claim alone: 120 minutes * 10 = 1200.
    const float gold = user().CurrentGold();
    offline().Get_OnClick();
    EXPECT_FLOAT_EQ(user().CurrentGold() - gold, 1200);
    EXPECT_FALSE(Shown(UIPopup::Offline));
    EXPECT_TRUE(Shown(UIPopup::BossAlert));
    EXPECT_EQ(user().GetOfflineTime(1), 0);

    // A cleared leave time offers nothing, however long the wait.
    device().ShiftClock(3 * 3600);
    gm().GetOfflineMoney();
    EXPECT_FALSE(Shown(UIPopup::Offline));
    TimeManager::instance()->CheckOfflineGold();
    EXPECT_EQ(TimeManager::instance()->OfflineGolds(), std::vector<int>{0});
}

TEST_F(OfflineTest, AWatchedVideoTriplesTheOfferAndAClosedOneForfeitsIt) {
    for (const auto& [mode, paid] :
         {std::pair{LocalAdSettings::Mode::Watch, 1800.0f}, std::pair{LocalAdSettings::Mode::Close, 0.0f}}) {
        // Each mode needs a fresh save, or the second pass would start with the first one's gold
        // and progress.
        WipeSave();
        ads.mode = mode;
        ComeBackAfter(3600);
        ASSERT_TRUE(Shown(UIPopup::Offline));
        const float gold = user().CurrentGold();
        offline().AdsGet_OnClick();
        // The video answers over later frames, so the popup is still open right after the click.
        // An hour is worth 600, tripled to 1800 when watched.
        ASSERT_TRUE(TickUntil([&] { return !Shown(UIPopup::Offline); }, 30));
        EXPECT_FLOAT_EQ(user().CurrentGold() - gold, paid);
        EXPECT_EQ(user().GetOfflineTime(1), 0);
    }
}

TEST_F(OfflineTest, MinutesBelowTheMinimumResetTheLeaveTimeAndOfferNothing) {
    Start();
    // The first start's own popups must be gone before the offer is requested by hand.
    ASSERT_TRUE(TickUntil([&] { return !UIManager::instance()->IsActivePopup(); }));
    // The argument is in minutes, so this is half a minute away.
    UIManager::instance()->SetPopup(UIPopup::Offline, {0.5});
    EXPECT_FALSE(Shown(UIPopup::Offline));
    EXPECT_EQ(user().GetOfflineTime(1), 0);
}

}  // namespace
}  // namespace kunai::testing_support
