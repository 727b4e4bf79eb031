#include "game/timers/time_manager.h"
#include "platform/engine/hud/button.h"
#include "screens/screens_fixture.h"

namespace kunai {
namespace {

using testing_support::ScreensFixture;

// The free box's Open button takes taps only while the box is due: during the cool-down it shows the
// time left and is greyed, and the second the cool-down ends it is live again on the open popup.
TEST_F(ScreensFixture, TheFreeBoxOpensOnlyOnceItsCoolDownHasRunOut) {
    Start();
    user().AdsTest = 1;
    const std::string open = "Popup_FreeBox/Open";
    ui().FreeBox_OnClick();
    ASSERT_TRUE(hud().Find<Button>(open)->interactable);
    Tap(open);
    ASSERT_TRUE(PopupShown(UIPopup::OpenBox));
    ui().popup(UIPopup::OpenBox)->Close();
    ASSERT_EQ(TimeManager::instance()->FreeBoxRemainTime(), 1800);

    ui().FreeBox_OnClick();
    EXPECT_EQ(TextAt("Popup_FreeBox/textTime"), "30:00");
    EXPECT_FALSE(hud().Find<Button>(open)->interactable);
    EXPECT_FALSE(hud().Press(open));

    TimeManager& time = *TimeManager::instance();
    time.OnApplicationPause(true);
    world->device().ShiftClock(1800);
    time.OnApplicationPause(false);
    RunFor(1.05f);
    EXPECT_EQ(TextAt("Popup_FreeBox/textTime"), "00:00");
    EXPECT_TRUE(hud().Find<Button>(open)->interactable);
    Tap(open);
    EXPECT_TRUE(PopupShown(UIPopup::OpenBox));
}

}  // namespace
}  // namespace kunai
