/*
 * Checks the helpers that say where a finger can press a button, which buttons can be tapped at
 * present and by what path each is named. The fixture does not trust a returned point by its
 * coordinates but sends a press and release there and looks at which button recorded a click. The
 * listing has to agree with that, leaving out buttons that are covered, hidden, switched off or
 * out of view. The last tests fix the order of the list and the form of the paths, popups
 * included.
 */
#include "platform/engine/hud/tap_point.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

template <class T>
T& Box(Widget& parent, const char* name, Vector2 position, Vector2 size) {
    T& widget = parent.Add<T>(name);
    widget.position = position;
    widget.size = size;
    return widget;
}

// Sets the target flag explicitly, so that the image is sure to take the touches meant for
// whatever lies beneath it.
Image& Cover(Widget& parent, const char* name, Vector2 position, Vector2 size) {
    Image& image = Box<Image>(parent, name, position, size);
    image.raycastTarget = true;
    return image;
}

// A few buttons on a canvas, each counting its clicks, so that a tap point can be checked by tapping it.
class TapPointTest : public ::testing::Test {
  protected:
    Button& Counted(Widget& parent, const char* name, Vector2 position, Vector2 size) {
        Button& button = Box<Button>(parent, name, position, size);
        // The listener records the name of the button that was really clicked, so a tap that lands
        // on the wrong one shows up in the comparison.
        button.AddListener([this, &button] { clicked.push_back(button.name()); });
        return button;
    }
    // A finger down and up where TapPoint says; false when it says nowhere.
    bool TapWhereAFingerWould(Button& button) {
        // An empty result means that no point of the button can be reached, and then no pointer
        // event is sent.
        const std::optional<Vector2> at = TapPoint(hud, button);
        if (!at)
            return false;
        hud.PointerDown(*at);
        hud.PointerUp(*at);
        return true;
    }

    World world;
    Hud& hud = world.hud();
    std::vector<std::string> clicked;
};

TEST_F(TapPointTest, AButtonPartlyUnderACoverIsPressedWhereItShowsAndAHiddenOneNowhere) {
    struct Case {
        const char* what;
        Vector2 coverAt, coverSize;
        bool reachable;
    };
    // The button covers 100 to 200 on both axes. A cover at 140 to 160 takes its centre away, so
    // trying only the middle would fail. The cover of width 97 ends at 197 and leaves a strip 3
    // wide, which still has to be found.
    const Case cases[] = {
        {"nothing over it", {600, 600}, {10, 10}, true},
        {"its middle covered", {140, 140}, {20, 20}, true},
        {"all but a sliver at its right edge covered", {100, 100}, {97, 100}, true},
        {"all but its bottom-left corner covered", {110, 90}, {100, 120}, true},
        {"wholly covered", {90, 90}, {120, 120}, false},
    };
    Button& button = Counted(hud.canvas(), "ok", {100, 100}, {100, 100});
    // Added after the button, so it draws above it. Its place and size come from each case.
    Image& cover = Cover(hud.canvas(), "cover", {}, {});
    for (const Case& c : cases) {
        clicked.clear();
        cover.position = c.coverAt;
        cover.size = c.coverSize;
        EXPECT_EQ(TapWhereAFingerWould(button), c.reachable) << c.what;
        const std::vector<std::string> expected =
            c.reachable ? std::vector<std::string>{"ok"} : std::vector<std::string>{};
        EXPECT_EQ(clicked, expected) << c.what;
        // The list must give the same answer as the real tap: the button if some point is
        // reachable, nothing if not.
        EXPECT_EQ(TappableButtons(hud), expected) << c.what;
    }
}

TEST_F(TapPointTest, PicturesOnAButtonPassThePressAndNonTargetsLetItThrough) {
    Button& button = Counted(hud.canvas(), "hire", {0, 0}, {100, 100});
    // The button's own icon covers it wholly yet presses it; a decoration over it takes no touches.
    Cover(button, "icon", {0, 0}, {100, 100});
    Box<Image>(hud.canvas(), "sparkle", {0, 0}, {100, 100}).raycastTarget = false;
    EXPECT_TRUE(TapWhereAFingerWould(button));
    // Exactly one click on the button, although both the icon and the sparkle lie over all of it.
    EXPECT_EQ(clicked, std::vector<std::string>{"hire"});
    EXPECT_EQ(TappableButtons(hud), std::vector<std::string>{"hire"});
}

TEST_F(TapPointTest, HiddenSwitchedOffOffScreenAndScrolledAwayButtonsAreNotListed) {
    Counted(hud.canvas(), "shown", {0, 0}, {100, 100});
    Counted(hud.canvas(), "hidden", {0, 200}, {100, 100}).SetActive(false);
    Counted(hud.canvas(), "off", {0, 400}, {100, 100}).interactable = false;
    // Ends at x = -200, wholly to the left of the canvas.
    Counted(hud.canvas(), "beyond", {-300, 0}, {100, 100});
    auto& list = Box<ListContainer>(hud.canvas(), "list", {300, 0}, {100, 100});
    // Each item is as high as the list, so exactly one of the two is in view at a time.
    list.itemSize = {100, 100};
    for (const char* name : {"first", "second"})
        list.AddItem(std::make_unique<Button>(name));
    // List items appear in the path by their index, not by their names "first" and "second".
    EXPECT_EQ(TappableButtons(hud), (std::vector<std::string>{"shown", "list/0"}));
    // One item height further, the first is scrolled out and the second fills the list.
    list.SetScrollOffset(100);
    EXPECT_EQ(TappableButtons(hud), (std::vector<std::string>{"shown", "list/1"}));
}

TEST_F(TapPointTest, ButtonsAreListedInDrawingOrder) {
    Widget& bar = Box<Widget>(hud.canvas(), "bar", {0, 0}, {720, 100});
    Button& menu = Counted(bar, "menu", {0, 0}, {100, 100});
    // Covers only the top right corner of menu, from 60 to 100 across and 0 to 40 down, so both
    // stay tappable.
    Counted(menu, "badge", {60, 0}, {40, 40});
    Counted(bar, "shop", {200, 0}, {100, 100});
    Counted(hud.canvas(), "hire", {0, 300}, {100, 100});
    // A parent comes before its children and an earlier sibling, with its whole subtree, before a
    // later one.
    EXPECT_EQ(TappableButtons(hud),
              (std::vector<std::string>{"bar/menu", "bar/menu/badge", "bar/shop", "hire"}));
    // Raised above its later sibling, the bar draws last.
    bar.SetAsLastSibling();
    EXPECT_EQ(TappableButtons(hud),
              (std::vector<std::string>{"hire", "bar/menu", "bar/menu/badge", "bar/shop"}));
}

TEST_F(TapPointTest, PathsLeaveOutPopupFramesAndFindTheShownOfTwoEqualNames) {
    Counted(hud.canvas(), "hireButton", {0, 1180}, {100, 100});
    // As large as the canvas, so the dim picture in it covers the hire button at the bottom.
    Widget& panel = Box<Widget>(hud.canvas(), "Popup_Box", {0, 0}, {720, 1280});
    Cover(panel, "dim", {0, 0}, {720, 1280});
    Image& frame = Cover(panel, "frame", {40, 300}, {640, 600});
    // Both types hold a button named Get at the same place, and showing one type at a time decides
    // which of them is listed.
    Widget& one = Box<Widget>(frame, "type_01", {0, 0}, {640, 600});
    Widget& two = Box<Widget>(frame, "type_02", {0, 0}, {640, 600});
    Counted(one, "Get", {40, 400}, {260, 90});
    Button& secondGet = Counted(two, "Get", {40, 400}, {260, 90});
    two.SetActive(false);
    Counted(frame, "closeBtn", {560, 10}, {64, 64});

    // Under the popup's dim, the HUD's button is out of reach.
    EXPECT_EQ(TappableButtons(hud),
              (std::vector<std::string>{"Popup_Box/type_01/Get", "Popup_Box/closeBtn"}));
    // The path is given for a hidden button as well, and it omits the frame between the popup and
    // the type.
    EXPECT_EQ(WidgetPath(hud, secondGet), "Popup_Box/type_02/Get");
    two.SetActive(true);
    one.SetActive(false);
    EXPECT_EQ(TappableButtons(hud),
              (std::vector<std::string>{"Popup_Box/type_02/Get", "Popup_Box/closeBtn"}));

    // The frame's name stays in where leaving it out would find another widget.
    Widget& other = Box<Widget>(hud.canvas(), "Popup_Other", {0, 0}, {100, 100});
    // With the frame left out, the path of the framed button would be "Popup_Other/Ok", which
    // already belongs to this one.
    Counted(other, "Ok", {0, 0}, {10, 10});
    Widget& otherFrame = Box<Widget>(other, "frame", {0, 0}, {100, 100});
    Button& framed = Counted(otherFrame, "Ok", {50, 50}, {10, 10});
    EXPECT_EQ(WidgetPath(hud, framed), "Popup_Other/frame/Ok");
}

}  // namespace
}  // namespace kunai
