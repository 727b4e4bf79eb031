#include <algorithm>
#include <vector>

#include "game/hud/item_drop_item.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/list_container.h"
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

// The icons of the rewards taken start from the pictures of their items in the box popup, not from a
// corner of the screen.
TEST_F(ScreensFixture, TakenRewardsFlyOutOfTheirItems) {
    Start();
    user().AdsTest = 1;
    ui().FreeBox_OnClick();
    Tap("Popup_FreeBox/Open");
    ASSERT_TRUE(PopupShown(UIPopup::OpenBox));
    std::vector<HudRect> views;
    for (const char* path : {"Popup_OpenBox/tr_01_01", "Popup_OpenBox/tr_02_01", "Popup_OpenBox/tr_02_02"}) {
        auto* list = hud().Find<ListContainer>(path);
        for (std::size_t i = 0; list && list->activeInHierarchy() && i < list->itemCount(); ++i)
            views.push_back(list->item(i).canvasRect());
    }
    ASSERT_FALSE(views.empty());
    Tap("Popup_OpenBox/Get");
    Tick();
    int flying = 0;
    for (SceneObject* object : world->scene().LiveObjects()) {
        const auto* item = object->GetComponent<Item_DropItem>();
        if (!item || !item->isShown())
            continue;
        ++flying;
        const Vector2 at = item->widget().canvasRect().min + item->widget().canvasRect().size * 0.5f;
        const bool inAView = std::any_of(views.begin(), views.end(), [&](const HudRect& view) {
            return at.x >= view.min.x - 10 && at.x <= view.min.x + view.size.x + 10 &&
                   at.y >= view.min.y - 10 && at.y <= view.min.y + view.size.y + 10;
        });
        EXPECT_TRUE(inAView) << at.x << ", " << at.y;
    }
    EXPECT_GT(flying, 0);
}

}  // namespace
}  // namespace kunai
