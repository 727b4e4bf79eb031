/*
 * Feeds hand-made SDL mouse and finger events through one PointerInput and checks the single
 * pointer that comes out, in canvas units. Which events pass depends on what came before, so each
 * test uses its own Recorder and the order of its feeds is part of the case.
 */
#include "app/sdl/pointer_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace kunai {
namespace {

// The canvas is 720 by 1280: 960 / 1280 gives 0.75, the picture is 720 * 0.75 = 540 wide, and half
// of the remaining 540 is the bar.
constexpr int kWidth = 1080, kHeight = 960;  // 270 px bars left and right, 0.75 px per canvas unit

// `which` tells a real mouse, 0 here, from the clicks SDL makes out of touches, which carry
// SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, not pixels, which is why Translate is
// also handed the window's size.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

struct Recorder {
    PointerInput input;
    std::vector<PointerEvent> events;
    // Events that translate to nothing are dropped, so the size of `events` shows how many were
    // accepted.
    void Feed(const SDL_Event& event) {
        if (auto pointer = input.Translate(event, CanvasFit::ForWindow(kWidth, kHeight), kWidth, kHeight))
            events.push_back(*pointer);
    }
};

TEST(PointerInputTest, MouseDragIsOneFingerInCanvasUnits) {
    Recorder r;
    r.Feed(MouseMotion(300, 300));  // hovering is no finger
    r.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 0));
    // (540 - 270) / 0.75 = 360 and 480 / 0.75 = 640, the middle of the canvas.
    r.Feed(MouseMotion(540, 480));
    r.Feed(MouseButton(SDL_MOUSEBUTTONUP, 810, 960));
    // The button is up again, so this counts as hovering and adds no fourth event.
    r.Feed(MouseMotion(600, 600));
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.events[0].kind, PointerEvent::Kind::Down);
    EXPECT_FLOAT_EQ(r.events[0].canvas.x, 0);
    EXPECT_FLOAT_EQ(r.events[0].canvas.y, 0);
    EXPECT_EQ(r.events[1].kind, PointerEvent::Kind::Move);
    EXPECT_FLOAT_EQ(r.events[1].canvas.x, 360);
    EXPECT_FLOAT_EQ(r.events[1].canvas.y, 640);
    EXPECT_EQ(r.events[2].kind, PointerEvent::Kind::Up);
    EXPECT_FLOAT_EQ(r.events[2].canvas.x, 720);
    EXPECT_FLOAT_EQ(r.events[2].canvas.y, 1280);
}

TEST(PointerInputTest, ATapCountsOnceThoughSdlAlsoReportsItAsAMouseClick) {
    Recorder r;
    r.Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    r.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 540, 480, SDL_TOUCH_MOUSEID));
    // 0.75 of 960 is pixel 720, which is 960 on the canvas.
    r.Feed(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.75f));
    r.Feed(MouseMotion(540, 720, SDL_TOUCH_MOUSEID));
    r.Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.75f));
    r.Feed(MouseButton(SDL_MOUSEBUTTONUP, 540, 720, SDL_TOUCH_MOUSEID));
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.events[0].kind, PointerEvent::Kind::Down);
    EXPECT_FLOAT_EQ(r.events[0].canvas.x, 360);
    EXPECT_FLOAT_EQ(r.events[0].canvas.y, 640);
    EXPECT_EQ(r.events[1].kind, PointerEvent::Kind::Move);
    EXPECT_FLOAT_EQ(r.events[1].canvas.y, 960);
    EXPECT_EQ(r.events[2].kind, PointerEvent::Kind::Up);
}

TEST(PointerInputTest, OnlyTheFirstFingerAndTheLeftButtonAreThePointer) {
    Recorder r;
    r.Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    r.Feed(Finger(SDL_FINGERDOWN, 2, 0.2f, 0.2f));  // a second finger is ignored
    r.Feed(Finger(SDL_FINGERMOTION, 2, 0.3f, 0.3f));
    r.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));  // a real mouse while a finger is down
    // Lifting the second finger must not end the first one's press. Its release would have come
    // out at x 72, since 0.3 * 1080 = 324 and (324 - 270) / 0.75 = 72; the 360 checked below
    // belongs to finger 1.
    r.Feed(Finger(SDL_FINGERUP, 2, 0.3f, 0.3f));
    r.Feed(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    r.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    // The right button started no press, so this release has nothing to end.
    r.Feed(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));  // no press to release
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(r.events[1].kind, PointerEvent::Kind::Up);
    EXPECT_FLOAT_EQ(r.events[1].canvas.x, 360);
}

}  // namespace
}  // namespace kunai
