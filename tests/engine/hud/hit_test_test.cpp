/*
 * Tests how the HUD finds the widget under a point and how it turns pointer events into button
 * clicks. The hit tests place overlapping squares and lists and ask which target is on top. The
 * pointer tests build on the same lookup: PointerDown picks a button to hold, PointerMove updates
 * its pressed state, and PointerUp clicks it only if the pointer is still over it. Several of them
 * change, free or rebind the button between these steps, where a stale reference would do harm.
 */
#include <gtest/gtest.h>

#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// The position is relative to the parent, so a child placed at {100, 100} in a parent at {0, 0}
// covers 100 to 200 on the canvas.
Image& Square(Widget& parent, const char* name, Vector2 position, float side) {
    Image& image = parent.Add<Image>(name);
    image.position = position;
    image.size = {side, side};
    return image;
}

class HitTestTest : public ::testing::Test {
  protected:
    World world;
    // Refers into world, so it has to be declared after it.
    Hud& hud = world.hud();
};

TEST_F(HitTestTest, TopmostTargetWinsChildrenOverParentsLaterOverEarlier) {
    Image& back = Square(hud.canvas(), "back", {0, 0}, 400);
    Image& child = Square(back, "child", {100, 100}, 100);
    Image& later = Square(hud.canvas(), "later", {150, 150}, 100);
    Image& trash = Square(hud.canvas(), "trash", {600, 0}, 100);
    trash.layer = "Trash";

    // On each axis back covers 0 to 400, child 100 to 200 and later 150 to 250, so 160 lies in all
    // three. The later sibling beats the whole subtree of the earlier one, child included.
    EXPECT_EQ(hud.HitTestAll({160, 160}), (std::vector<Widget*>{&later, &child, &back}));
    EXPECT_EQ(hud.HitTest({110, 110}), &child);
    EXPECT_EQ(hud.HitTest({300, 300}), &back);
    EXPECT_EQ(hud.HitTest({650, 50})->layer, "Trash");
    EXPECT_EQ(hud.HitTest({700, 700}), nullptr);

    // Raising the first panel puts it and its child above the later one.
    back.SetAsLastSibling();
    EXPECT_EQ(hud.HitTest({160, 160}), &child);

    // Widgets that are not targets, and inactive subtrees, are passed through.
    child.raycastTarget = false;
    EXPECT_EQ(hud.HitTest({160, 160}), &back);
    back.SetActive(false);
    EXPECT_EQ(hud.HitTest({160, 160}), &later);
    // Its position is left at the parent's corner, so at 100 by 100 it covers the same area as its
    // parent.
    Text& label = later.Add<Text>("label");
    label.size = {100, 100};
    EXPECT_EQ(hud.HitTest({160, 160}), &later);  // texts are not targets unless asked
}

TEST_F(HitTestTest, ListHidesItemsScrolledOutOfItsRectangle) {
    ListContainer& list = hud.canvas().Add<ListContainer>("itemList");
    list.position = {0, 100};
    list.size = {200, 200};
    list.itemSize = {200, 150};
    for (const char* name : {"a", "b", "c"})
        list.AddItem(std::make_unique<Image>(name));
    // Items are 150 high and the list starts at y 100, so a covers 100 to 250 and b would cover
    // 250 to 400.
    EXPECT_EQ(hud.HitTest({50, 120})->name(), "a");
    // Item b reaches down to 400 but the list ends at 300.
    EXPECT_EQ(hud.HitTest({50, 280})->name(), "b");
    // Inside b's own rectangle but below the list's edge at 300, so the clipping alone makes this
    // a miss.
    EXPECT_EQ(hud.HitTest({50, 350}), nullptr);
    // Scrolling by one item height moves b up to 100, where a was.
    list.SetScrollOffset(150);
    EXPECT_EQ(hud.HitTest({50, 120})->name(), "b");
}

class PointerTest : public HitTestTest {
  protected:
    // Initialised from the hud of the base class, which is complete before the members of a
    // derived class are built.
    Button& button = hud.canvas().Add<Button>("hireButton");
    Button& other = hud.canvas().Add<Button>("enhanceButton");
    int clicks = 0;

    void SetUp() override {
        button.size = {100, 100};
        other.position = {200, 0};
        other.size = {100, 100};
        button.AddListener([this] { ++clicks; });
        // The picture on the button passes presses on to it.
        Square(button, "hireNinjaImage", {10, 10}, 80);
    }
};

TEST_F(PointerTest, ClickFiresOnlyOnReleaseOverTheSameInteractableButton) {
    struct Case {
        const char* what;
        Vector2 down, up;
        bool interactable;
        int clicks;
    };
    // The button covers 0 to 100 and the other one 200 to 300 on x, so x = 150 is over neither. A
    // click needs both the press and the release on the same button.
    const Case cases[] = {
        {"tap on the picture", {50, 50}, {55, 55}, true, 1},
        {"released beside it", {50, 50}, {150, 50}, true, 0},
        {"released on another button", {50, 50}, {250, 50}, true, 0},
        {"went down elsewhere", {250, 50}, {50, 50}, true, 0},
        {"not interactable", {50, 50}, {50, 50}, false, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        button.interactable = c.interactable;
        hud.PointerDown(c.down);
        // Nothing may fire on the press itself, only on the release.
        EXPECT_FALSE(clicks) << c.what;
        hud.PointerUp(c.up);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_FALSE(button.pressed()) << c.what;
    }
}

TEST_F(PointerTest, PressedStateFollowsThePointerAndReturnCanStillClick) {
    hud.PointerDown({50, 50});
    EXPECT_TRUE(button.pressed());
    hud.PointerMove({150, 50});
    EXPECT_FALSE(button.pressed());
    // Leaving the button clears the pressed look but keeps the hold, so coming back shows it
    // pressed again.
    hud.PointerMove({60, 60});
    EXPECT_TRUE(button.pressed());
    // Switching the button off while held stops the click.
    button.interactable = false;
    hud.PointerUp({60, 60});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, DestroyingTheHeldButtonDropsThePress) {
    hud.PointerDown({50, 50});
    hud.Destroy(button);
    // A frame passes between destroying the button and letting go, and the release at the same
    // spot must then find nothing to click.
    world.frame().Tick(0.1f, 0.1f);
    hud.PointerUp({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(hud.Find("hireButton"), nullptr);
}

TEST_F(PointerTest, AHeldButtonFreedOutsideTheHudEndsAsACancelledPress) {
    // A list that rebuilds frees its items straight away, without telling the HUD.
    auto& list = hud.canvas().Add<ListContainer>("itemList");
    list.position = {0, 300};
    list.size = {300, 300};
    list.itemSize = {300, 100};
    auto& item = static_cast<Button&>(list.AddItem(std::make_unique<Button>("item")));
    item.AddListener([this] { ++clicks; });
    hud.PointerDown({50, 350});
    ASSERT_EQ(hud.pressedButton(), &item);

    // The returned owner is dropped at once, which frees the held button in the middle of the
    // press. The HUD has to forget it without a call to Destroy.
    list.DetachChild(item);  // freed here
    EXPECT_EQ(hud.pressedButton(), nullptr);
    // Same name and same place as the freed button, and the allocator may even reuse its address,
    // so a remembered raw pointer could mistake it for the held one.
    auto& rebuilt = static_cast<Button&>(list.AddItem(std::make_unique<Button>("item")));
    rebuilt.AddListener([this] { ++clicks; });
    hud.PointerMove({60, 360});
    EXPECT_FALSE(rebuilt.pressed()) << "the press does not pass to a new widget";
    hud.PointerUp({60, 360});
    EXPECT_EQ(clicks, 0);
    hud.Destroy(rebuilt);
}

TEST_F(PointerTest, PressByNameClicksOnlyShownInteractableButtons) {
    EXPECT_TRUE(hud.Press("hireButton"));
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    EXPECT_FALSE(hud.Press("hireButton"));
    // The picture is a target that passes presses to its button, yet pressing by its own name is
    // refused.
    EXPECT_FALSE(hud.Press("hireNinjaImage"));  // not a button
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ListenerMayRebindTheButtonWhileClicking) {
    button.RemoveAllListeners();
    button.AddListener([this] {
        // This removes the listener that is running, which goes on to use its captured this in the
        // lines below. Click therefore has to keep the callable alive until it returns.
        button.RemoveAllListeners();
        button.AddListener([this] { clicks += 10; });
        ++clicks;
    });
    button.Click();
    button.Click();
    // The first click adds 1 from the old listener and the second adds 10 from the new one. Were
    // the new listener also called during the first click, the sum would be 21.
    EXPECT_EQ(clicks, 11);
}

}  // namespace
}  // namespace kunai
