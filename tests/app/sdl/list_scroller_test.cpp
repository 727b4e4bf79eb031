/*
 * Sends presses, moves and wheel steps at canvas positions to a ListScroller and reads the result
 * from the list's scroll offset. The fixture's eight rows of 100 need 800 units in a list 400
 * tall, so there is something to scroll.
 */
#include "app/sdl/list_scroller.h"

#include <gtest/gtest.h>

namespace kunai {
namespace {

class ListScrollerTest : public ::testing::Test {
  protected:
    ListScrollerTest() {
        Widget& popup = hud.canvas().Add<Widget>("Popup_Upgrade");
        popup.size = {720, 1280};
        list = &popup.Add<ListContainer>("itemList");
        list->position = {100, 300};
        list->size = {500, 400};
        list->itemSize = {500, 100};
        for (int i = 0; i < 8; ++i) {
            auto item = std::make_unique<Widget>("Item");
            item->size = {500, 100};
            list->AddItem(std::move(item));
        }
    }

    Hud hud;
    // Points into the tree that `hud` owns.
    ListContainer* list = nullptr;
    ListScroller scroller;
};

TEST_F(ListScrollerTest, DragThatStartsOnAListScrollsItWithinItsRange) {
    scroller.PointerDown(hud, {300, 600});
    // Moving up from 600 to 450 scrolls by the distance, 150 towards the end.
    scroller.PointerMove(hud, {300, 450});
    EXPECT_FLOAT_EQ(list->scrollOffset(), 150);
    scroller.PointerMove(hud, {300, -2000});  // far past the end: clamped
    EXPECT_FLOAT_EQ(list->scrollOffset(), list->maxScrollOffset());
    scroller.PointerUp();
    scroller.PointerMove(hud, {300, 900});  // no drag after release
    EXPECT_FLOAT_EQ(list->scrollOffset(), list->maxScrollOffset());

    scroller.PointerDown(hud, {50, 600});  // beside the list
    // A downward move would lower the offset had the press caught the list, which starts at x 100.
    scroller.PointerMove(hud, {50, 900});
    EXPECT_FLOAT_EQ(list->scrollOffset(), list->maxScrollOffset());
}

TEST_F(ListScrollerTest, WheelScrollsTheListUnderThePointerAndAHiddenListIsLetGo) {
    scroller.Wheel(hud, {300, 500}, -2);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 2 * ListScroller::kWheelStep);
    // Five steps back from two would pass the start, so the offset stops at 0.
    scroller.Wheel(hud, {300, 500}, 5);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);

    scroller.PointerDown(hud, {300, 600});
    // The parent is hidden, not the list, so the list's own active flag would not reveal it.
    list->parent()->SetActive(false);  // the popup closes mid-drag
    scroller.PointerMove(hud, {300, 400});
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
    EXPECT_EQ(ListScroller::ListAt(hud, {300, 600}), nullptr);
}

}  // namespace
}  // namespace kunai
