#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/hud/hud.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// Stage 1 as one minion and its boss; stage 2 opens the rage skill, the first one of the game.
class NewSkillNoticeTest : public StageFixture {
  protected:
    NewSkillNoticeTest() { ReplaceRows("Stage", "1,", TwoWaveStage(1, 1)); }

    Hud& hud() { return game->world().hud(); }
    bool CoverShown() { return hud().Find("stageLoading")->activeSelf(); }
    // A run on the boss wave of stage 1, the highest open stage, whose boss alert was seen.
    void PlayTheFrontierBoss() {
        WipeSave();
        Start();
        user().SaveStageInfo(1, 2);
        Start();
        ASSERT_EQ(user().SkillNewLevel(), 0) << "no skill opens on stage 1";
    }
    // Stage 1's boss falls: its box is queued and stage 2 opens.
    void WinStageOne() {
        ASSERT_TRUE(TickUntil(
            [&] {
                KillOneOnField();
                return Shown(UIPopup::BossKill);
            },
            30));
    }
    // Runs the stage entry, answering its popups as a player does, until the new skill is announced,
    // and tells what was shown then and on the way.
    struct Moment {
        bool announced = false;
        bool cover = false;
        bool otherPopup = false;
        bool alertSeen = false;
        bool offlineSeen = false;
        int stage = 0;
    };
    Moment WaitForTheNotice() {
        Moment moment;
        TickUntil(
            [&] {
                moment.alertSeen |= Shown(UIPopup::BossAlert);
                moment.offlineSeen |= Shown(UIPopup::Offline);
                if (Shown(UIPopup::SkillNew))
                    return true;
                if (Shown(UIPopup::BossKill))
                    hud().Press("Popup_BossKill/Open");
                else if (Shown(UIPopup::OpenBox))
                    hud().Press("Popup_OpenBox/Get");
                else if (Shown(UIPopup::Offline))
                    hud().Press("Popup_Offline/Get");
                return false;
            },
            30);
        moment.announced = Shown(UIPopup::SkillNew);
        moment.cover = CoverShown();
        for (int id = 0; id < kUIPopupCount; ++id)
            moment.otherPopup |=
                static_cast<UIPopup>(id) != UIPopup::SkillNew && Shown(static_cast<UIPopup>(id));
        moment.stage = gm().StageNo();
        return moment;
    }
};

// The new skill is announced only once the stage it opens on has been entered: after the loading cover,
// the offline gold and the boss alert, never under one of them.
TEST_F(NewSkillNoticeTest, TheNewSkillWaitsForTheWholeStageEntry) {
    struct Case {
        const char* arrival;
        std::function<void()> leave;
        bool offlineGold;
    };
    const Case cases[] = {
        {"the boss box is taken and the next stage entered", [] {}, false},
        {"the next stage was left long ago and pays its offline gold first",
         [this] {
             user().SaveOfflineTime(2, device().Now() - static_cast<WallTicks>(600 * kTicksPerSecond));
         },
         true},
        {"the game is restarted while the boss box waits", [this] { Start(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrival);
        PlayTheFrontierBoss();
        WinStageOne();
        c.leave();
        const Moment moment = WaitForTheNotice();
        ASSERT_TRUE(moment.announced);
        EXPECT_FALSE(moment.cover);
        EXPECT_FALSE(moment.otherPopup);
        EXPECT_TRUE(moment.alertSeen) << "the boss alert of stage 2 came first";
        EXPECT_EQ(moment.offlineSeen, c.offlineGold);
        EXPECT_EQ(moment.stage, 2);
        const float diamonds = user().CurrentDiamond();
        ASSERT_TRUE(hud().Press("Popup_SkillNew/Reward"));
        EXPECT_FLOAT_EQ(user().CurrentDiamond() - diamonds, 30);
    }
}

}  // namespace
}  // namespace kunai::testing_support
