/*
 * Exercises the HUD widget tree through a popup that the fixture builds afresh for each test: path
 * lookup, list layout, visibility, shown hooks, canvas geometry and cloning. The fixture's
 * references all point into one tree reached from the world, so a change made through one of them
 * shows in what the others report. The layout tests work in plain numbers taken from the sizes
 * given in SetUp. Gauge values are checked apart from the tree, on an image and a slider that
 * stand alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// A popup with a close button and a list of three items, each holding a buy button.
class WidgetTreeTest : public ::testing::Test {
  protected:
    World world;
    // Members are initialised in the order they are declared and each reference is taken from one
    // above it, so the world must stay first and the popup must come before its children.
    Hud& hud = world.hud();
    Widget& popup = hud.canvas().Add<Widget>("Popup_Upgrade");
    Button& close = popup.Add<Button>("buttonClose");
    ListContainer& list = popup.Add<ListContainer>("itemList");

    void SetUp() override {
        popup.size = {600, 900};
        list.position = {0, 100};
        list.size = {600, 500};
        list.itemSize = {600, 200};
        list.spacing = 10;
        for (int i = 0; i < 3; ++i) {
            auto item = std::make_unique<Widget>("Item_Upgrade");
            item->Add<Button>("upgradeButton").size = {100, 50};
            // The list takes ownership here, so the button is added and sized while the local
            // pointer still holds the item.
            list.AddItem(std::move(item));
        }
    }
};

TEST_F(WidgetTreeTest, PathsFindNamesAndListItemsByIndex) {
    EXPECT_EQ(hud.Find("Popup_Upgrade/buttonClose"), &close);
    EXPECT_EQ(hud.Find("buttonClose"), &close);  // a name is found at any depth
    // The number in the path is a place in the list counted from 0, so 2 is the last of the three
    // items; the button is child 0 because it is the item's only child.
    EXPECT_EQ(hud.Find<Button>("Popup_Upgrade/itemList/2/upgradeButton"), &list.item(2).child(0));
    EXPECT_EQ(hud.Find("Popup_Upgrade/itemList/0"), &list.item(0));

    // In turn: one past the last item, a negative place, a place that is not a number, an empty
    // name between two slashes, and a name nobody has.
    for (const char* missing : {"Popup_Upgrade/itemList/3/upgradeButton", "Popup_Upgrade/itemList/-1",
                                "Popup_Upgrade/itemList/x", "Popup_Upgrade//buttonClose", "nothing"})
        EXPECT_EQ(hud.Find(missing), nullptr) << missing;
    EXPECT_EQ(hud.Find<Text>("Popup_Upgrade/buttonClose"), nullptr);  // the wrong kind reads as none
}

TEST_F(WidgetTreeTest, ListPlacesItemsAndClampsScroll) {
    // Item 1 starts one item and one gap down: 200 + 10 = 210, measured from the list's own
    // corner.
    EXPECT_EQ(list.item(1).position, (Vector2{0, 210}));
    // Three items of 200 with 10 between make 620 units of content in a 500-unit view.
    list.SetScrollOffset(1000);
    // The furthest scroll is content less view, 620 - 500 = 120, so 1000 is cut to that and item 0
    // moves up to -120.
    EXPECT_FLOAT_EQ(list.scrollOffset(), 120);
    EXPECT_EQ(list.item(0).position, (Vector2{0, -120}));
    hud.Destroy(list.item(2));
    EXPECT_EQ(list.itemCount(), 2u);
    // Two items need 200 + 10 + 200 = 410 of the 500 units, so removing the third pulls the offset
    // back from 120 to 0 without another scroll call.
    EXPECT_FLOAT_EQ(list.scrollOffset(), 0);  // everything fits again
    list.SetScrollOffset(-5);
    EXPECT_FLOAT_EQ(list.scrollOffset(), 0);
}

TEST_F(WidgetTreeTest, InactiveParentHidesChildren) {
    EXPECT_TRUE(close.activeInHierarchy());
    popup.SetActive(false);
    EXPECT_TRUE(close.activeSelf());
    EXPECT_FALSE(close.activeInHierarchy());
    // Pressing follows the whole chain, not the button's own flag, which is still on here.
    EXPECT_FALSE(hud.Press("Popup_Upgrade/buttonClose"));
}

TEST_F(WidgetTreeTest, ShownHookRunsWhenAWidgetComesIntoView) {
    int popupShown = 0, closeShown = 0, itemShown = 0;
    popup.onShown = [&] { ++popupShown; };
    close.onShown = [&] { ++closeShown; };
    popup.SetActive(false);
    close.SetActive(false);
    popup.SetActive(true);  // the close button stays hidden by its own flag
    EXPECT_EQ(popupShown, 1);
    EXPECT_EQ(closeShown, 0);
    popup.SetActive(false);
    close.SetActive(true);  // still hidden under the popup
    EXPECT_EQ(closeShown, 0);
    // Both flags are on by now, so this one call brings the popup and its button into view and
    // each hook runs once.
    popup.SetActive(true);
    popup.SetActive(true);     // no change, no call
    popup.SetAsLastSibling();  // brought to the front, shown all along
    EXPECT_EQ(popupShown, 2);
    EXPECT_EQ(closeShown, 1);

    auto item = std::make_unique<Widget>("Item_Upgrade");
    // The hook is set before the item joins the list, because joining a visible list is itself
    // what brings the item into view.
    item->onShown = [&] { ++itemShown; };
    list.AddItem(std::move(item));
    EXPECT_EQ(itemShown, 1);
    EXPECT_EQ(list.item(3).Clone()->onShown, nullptr);
}

TEST_F(WidgetTreeTest, CanvasRectFollowsParentsPivotAndPose) {
    popup.position = {100, 200};
    close.position = {50, 60};
    close.size = {40, 20};
    EXPECT_EQ(close.canvasRect(), (HudRect{{150, 260}, {40, 20}}));

    close.pivot = {0.5f, 0.5f};
    // A centred pivot moves the corner back by half the size: 150 - 20 = 130 and 260 - 10 = 250.
    EXPECT_EQ(close.canvasRect(), (HudRect{{130, 250}, {40, 20}}));

    // Doubling the popup doubles the child and the distance to it; the offset moves it as well.
    popup.scale = {2, 2};
    popup.offset = {10, 0};
    // Across: 100 + 10 of offset, plus 50 doubled, less half of the doubled width 80, gives 170.
    // Down: 200 + 120 - 20 = 300.
    EXPECT_EQ(close.canvasRect(), (HudRect{{110 + 100 - 40, 200 + 120 - 20}, {80, 40}}));

    popup.alpha = 0.5f;
    close.alpha = 0.5f;
    EXPECT_FLOAT_EQ(close.canvasAlpha(), 0.25f);
}

TEST_F(WidgetTreeTest, CloneCopiesTheSubtreeButNotListeners) {
    int clicks = 0;
    Button& button = *list.item(0).Find<Button>("upgradeButton");
    button.AddListener([&] { ++clicks; });
    button.interactable = false;
    // The copy belongs to this pointer and is not part of the HUD, so its button is looked up from
    // the copy itself.
    const std::unique_ptr<Widget> copy = list.item(0).Clone();
    Button* copied = copy->Find<Button>("upgradeButton");
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &button);
    EXPECT_EQ(copied->size, button.size);
    EXPECT_FALSE(copied->interactable);
    EXPECT_EQ(copied->listenerCount(), 0u);
}

TEST(ImageTest, FillAndSliderValuesStayInRange) {
    Image image("gauge");
    Slider slider("bar");
    // The last row matters because comparisons with NaN are false, so a plain clamp would hand NaN
    // back; it has to read as 0.
    for (const auto& [in, out] : std::vector<std::pair<float, float>>{
             {-0.5f, 0}, {0.25f, 0.25f}, {1.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}}) {
        image.SetFillAmount(in);
        slider.SetValue(in);
        EXPECT_FLOAT_EQ(image.fillAmount(), out);
        EXPECT_FLOAT_EQ(slider.value(), out);
    }
}

}  // namespace
}  // namespace kunai
