#include <gtest/gtest.h>

#include <string>

#include "game/ads/ad_manager.h"
#include "game/screens/popup_open_box.h"
#include "platform/engine/hud/hud.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// Gold 10 and diamonds 2, every time.
constexpr const char* kFieldBox = "903,1,10,10,100,2,2,0,1,1,0,1,1,0,1,1,1400";

float Gold(const std::vector<RewardItem>& items) {
    float gold = 0;
    for (const RewardItem& item : items)
        gold += item.type == ItemType::Gold ? static_cast<float>(item.count) : 0;
    return gold;
}

class BoxDuringVideoTest : public StageFixture {
  protected:
    BoxDuringVideoTest() { ReplaceRows("Box", "90", {kFieldBox}); }

    // The player stands before the boss of `stage`, the highest open one.
    void EnterBossWave(int stage) {
        WipeSave();
        Start();
        user().SetOpenStage(stage);
        user().SetPlayStage(stage);
        user().SaveStageInfo(stage, static_cast<int>(DataManager::instance()->GetStageDatas(stage)->size()));
        user().SaveSkillNewLevel(static_cast<int>(SkillType::Meteor));
        Start();
        ASSERT_TRUE(TickUntil([] { return !UIManager::instance()->IsActivePopup(); }, 10));
    }
    // Either layout's button of the box popup, as a finger would press it.
    bool Press(const std::string& button) {
        Hud& hud = game->world().hud();
        const bool pressed =
            hud.Press("Popup_OpenBox/type_01/" + button) || hud.Press("Popup_OpenBox/type_02/" + button);
        Tick(2 * kStep);
        return pressed;
    }
    const Popup_OpenBox& box() const { return PopupAs<Popup_OpenBox>(UIPopup::OpenBox); }
};

// A box tapped on the field finishes opening while the boss box's video plays: the video pays the boss
// box, the field box follows it, and once that is taken the stage goes on as after any boss box.
TEST_F(BoxDuringVideoTest, ABoxOpenedWhileTheBossBoxVideoPlaysWaitsItsTurnAndTheStageGoesOn) {
    struct Case {
        const char* name;
        int stage;
        // Where the player is once both boxes are taken.
        int playsNext;
    };
    const Case cases[] = {
        {"an earlier stage moves on to the next", 1, 2},
        {"the last stage is played again", 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterBossWave(c.stage);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(TickUntil(
            [&] {
                KillOneOnField();
                return Shown(UIPopup::BossKill);
            },
            60));
        ASSERT_TRUE(game->world().hud().Press("Popup_BossKill/Open"));
        Tick(2 * kStep);
        const float bossGold = Gold(box().Items());
        ASSERT_GT(bossGold, 0);
        const float goldBefore = user().CurrentGold();
        ASSERT_TRUE(Press("AdsGet"));
        ASSERT_TRUE(AdManager::instance()->IsVideoPending());
        // What the game does when a field box has played its opening.
        UIManager::instance()->SetPopup(UIPopup::OpenBox, {903, 0, false});
        ASSERT_TRUE(TickUntil([] { return !AdManager::instance()->IsVideoPending(); }, 60));
        Tick(1);
        EXPECT_FLOAT_EQ(user().CurrentGold() - goldBefore, 3 * bossGold);
        ASSERT_TRUE(Shown(UIPopup::OpenBox)) << "the field box is lost";
        EXPECT_FLOAT_EQ(Gold(box().Items()), 10);
        ASSERT_TRUE(Press("Get"));
        EXPECT_FLOAT_EQ(user().CurrentGold() - goldBefore, 3 * bossGold + 10);
        EXPECT_TRUE(TickUntil(
            [&] {
                return gm().StageNo() == c.playsNext && gm().WaveNo() == 1 && units().Enemies().Count() > 0;
            },
            30))
            << "stage " << gm().StageNo() << ", wave " << gm().WaveNo();
    }
}

}  // namespace
}  // namespace kunai::testing_support
