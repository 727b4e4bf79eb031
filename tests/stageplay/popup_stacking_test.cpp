#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/hud/hud.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// Several popups can be shown at once: the one opened last draws above the others and takes the
// finger, whatever its place in the popup table.
class PopupStackingTest : public StageFixture {
  protected:
    Hud& hud() { return game->world().hud(); }
    Widget& Panel(UIPopup id) { return UIManager::instance()->popup(id)->panel(); }
    static Vector2 Centre(const Widget& widget) {
        const HudRect rect = widget.canvasRect();
        return rect.min + rect.size * 0.5f;
    }
    // A finger down on the middle of the widget and up again, as the window reports it.
    void TapAt(const std::string& path) {
        const Widget* widget = hud().Find(path);
        ASSERT_NE(widget, nullptr) << path;
        const Vector2 at = Centre(*widget);
        game->PointerDown(at.x, at.y);
        Tick(kStep);
        game->PointerUp(at.x, at.y);
        Tick(kStep);
    }
    // The next start plays `wave` of `play` with `open` the highest open stage; every skill was
    // announced long ago. Returns once the stage entry has shown all it had to show.
    void Enter(int open, int play, int wave) {
        WipeSave();
        Start();
        user().SetOpenStage(open);
        user().SetPlayStage(play);
        user().SaveStageInfo(play, wave);
        user().SaveSkillNewLevel(static_cast<int>(SkillType::Meteor));
        Start();
        ASSERT_TRUE(TickUntil([] { return !UIManager::instance()->IsActivePopup(); }, 10));
    }
    void WinTheBoss() {
        ASSERT_TRUE(TickUntil(
            [&] {
                KillOneOnField();
                return Shown(UIPopup::BossKill);
            },
            30));
    }
    // `id` draws above every other shown popup and a finger on its frame meets it first; with none,
    // no popup is shown.
    ::testing::AssertionResult OnTop(std::optional<UIPopup> id) {
        if (!id) {
            if (UIManager::instance()->IsActivePopup())
                return ::testing::AssertionFailure() << "a popup is still shown";
            return ::testing::AssertionSuccess();
        }
        Widget& panel = Panel(*id);
        if (!Shown(*id))
            return ::testing::AssertionFailure() << UIPopupName(*id) << " is not shown";
        for (int i = 0; i < kUIPopupCount; ++i) {
            const auto other = static_cast<UIPopup>(i);
            if (other != *id && Shown(other) && Panel(other).siblingIndex() > panel.siblingIndex())
                return ::testing::AssertionFailure()
                       << UIPopupName(other) << " draws above " << UIPopupName(*id);
        }
        const Widget* hit = hud().HitTest(Centre(*panel.Find("frame")));
        if (!hit || !hit->IsSelfOrDescendantOf(panel))
            return ::testing::AssertionFailure()
                   << "the finger meets " << (hit ? hit->name() : "nothing") << ", not " << UIPopupName(*id);
        return ::testing::AssertionSuccess();
    }
};

// Every popup that opens another, and the popups the game opens over the screen the player is looking
// at. Each step is a finger on a button of the popup on top and the popup on top afterwards; the last
// step is the newest popup taking the finger.
TEST_F(PopupStackingTest, TheNewestPopupDrawsAboveTheOthersAndTakesTheFinger) {
    struct Step {
        const char* tap;
        std::optional<UIPopup> top;
    };
    struct Case {
        const char* opening;
        std::function<void()> setup;
        UIPopup first;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        // Stage 5, the last of its band, pays a box.
        {"the stage map's reward box",
         [this] {
             Enter(6, 1, 1);
             TapAt("World");
         },
         UIPopup::World,
         {{"Popup_World/stage/4/RewardGet", UIPopup::OpenBox}, {"Popup_OpenBox/Get", UIPopup::World}}},
        {"the boss falls while the stage map is open, a box still queued",
         [this] {
             Enter(1, 1, 2);
             user().SaveBossBoxId(101);
             TapAt("World");
             WinTheBoss();
         },
         UIPopup::BossKill,
         {{"Popup_BossKill/Open", UIPopup::OpenBox},
          {"Popup_OpenBox/Get", UIPopup::BossKill},
          {"Popup_BossKill/Open", UIPopup::OpenBox}}},
        {"the boss falls while the shop is open",
         [this] {
             Enter(1, 1, 2);
             TapAt("Shop");
             WinTheBoss();
         },
         UIPopup::BossKill,
         {{"Popup_BossKill/Open", UIPopup::OpenBox}}},
        {"the free box's video",
         [this] {
             Enter(1, 1, 1);
             TapAt("FreeBox");
         },
         UIPopup::FreeBox,
         {{"Popup_FreeBox/Open", UIPopup::OpenBox}, {"Popup_OpenBox/Get", std::nullopt}}},
        {"the new skill's reward, a boss box queued",
         [this] {
             Enter(1, 1, 1);
             user().SaveBossBoxId(101);
             UIManager::instance()->NewSKill();
         },
         UIPopup::SkillNew,
         {{"Popup_SkillNew/Reward", UIPopup::BossKill}, {"Popup_BossKill/Open", UIPopup::OpenBox}}},
        {"the offline gold at the start, a boss box queued",
         [this] {
             Enter(1, 1, 1);
             user().SaveBossBoxId(101);
             Quit();
             StayAway(600);
             Start();
         },
         UIPopup::Offline,
         {{"Popup_Offline/Get", UIPopup::BossKill}, {"Popup_BossKill/Open", UIPopup::OpenBox}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        c.setup();
        ASSERT_FALSE(HasFatalFailure());
        if (!TickUntil([&] { return OnTop(c.first); }, 1)) {
            ADD_FAILURE() << OnTop(c.first).message();
            continue;
        }
        for (const Step& step : c.steps) {
            TapAt(step.tap);
            // A video plays before the free box opens.
            if (!TickUntil([&] { return OnTop(step.top); }, 30)) {
                ADD_FAILURE() << "after " << step.tap << ": " << OnTop(step.top).message();
                break;
            }
        }
    }
}

}  // namespace
}  // namespace kunai::testing_support
