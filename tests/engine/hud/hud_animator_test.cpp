/*
 * Tests the clip player that animates widget properties, and the mapping between world points and
 * the canvas. Clips are registered on the Hud by name, a widget's animator plays them, and each
 * world tick advances them and writes the value into the widget. The fixture's two clips cover a
 * run that ends and a loop. The projection test is separate and needs a main camera in the scene
 * before any point can be mapped.
 */
#include "platform/engine/hud/hud_animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/behaviour.h"
#include "platform/engine/camera.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

class Owner : public Behaviour {};

class HudAnimatorTest : public ::testing::Test {
  protected:
    World world;
    Hud& hud = world.hud();
    Widget& cover = hud.canvas().Add<Widget>("stageLoading");

    void SetUp() override {
        // Open fades alpha from 1 to 0 in 0.5 s and stops. Pulse takes 1 s, scales up to 2 and
        // back to 1, and repeats. Values between keys run in a straight line, which the expected
        // numbers below rely on.
        hud.AddClip({"Open", 0.5f, false, {{HudProperty::Alpha, {{0, 1}, {0.5f, 0}}}}});
        hud.AddClip({"Pulse", 1, true, {{HudProperty::Scale, {{0, 1}, {0.5f, 2}, {1, 1}}}}});
    }
    void Tick(int frames, float step = 0.1f) {
        for (int i = 0; i < frames; ++i)
            world.frame().Tick(step, step);
    }
};

// A coroutine's body goes on after the call returns, so everything it points to has to live until
// it has finished. In the test these are locals and a widget that last through all ticks.
Sequence OpenThenMark(Widget* cover, bool* playingAtEnd, bool* done) {
    cover->animator().Play("Open");
    // The length is read after Play, since it is that of the clip being played.
    co_await WaitGame(cover->animator().length());
    *playingAtEnd = cover->animator().isPlaying();
    *done = true;
}

TEST_F(HudAnimatorTest, SequenceWaitingTheClipLengthFindsItFinished) {
    Owner& owner = world.scene().Create("owner").AddComponent<Owner>();
    bool playingAtEnd = true, done = false;
    owner.StartSequence(OpenThenMark(&cover, &playingAtEnd, &done));
    EXPECT_FLOAT_EQ(cover.animator().length(), 0.5f);
    // Already playing before any tick, so StartSequence runs the body up to its first wait at
    // once.
    EXPECT_TRUE(cover.animator().isPlaying("Open"));
    // Four steps make 0.4 s, short of the 0.5 s clip. On the fifth the wait ends, and the sequence
    // must see the clip stopped in that same frame, so the animator has to advance before the
    // sequence resumes.
    Tick(4);
    EXPECT_FALSE(done);
    EXPECT_GT(cover.alpha, 0);
    Tick(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(playingAtEnd);
    EXPECT_EQ(cover.alpha, 0);
}

TEST_F(HudAnimatorTest, BackwardPlayTurnsRoundFromWhereItIs) {
    HudAnimator& animator = cover.animator();
    animator.Play("Open");
    // At 0.2 s alpha is 1 - 0.2 / 0.5 = 0.6. Playing backward goes on from there, so one step
    // leads to 0.1 s and 0.8, and three more pass the start, where it stops at 1.
    Tick(2);
    EXPECT_NEAR(cover.alpha, 0.6f, 1e-5f);
    animator.Play("Open", -1);
    Tick(1);
    EXPECT_NEAR(cover.alpha, 0.8f, 1e-5f);
    Tick(3);
    EXPECT_EQ(cover.alpha, 1);
    EXPECT_FALSE(animator.isPlaying());
    // Once stopped, a backward play starts from the last frame.
    animator.Play("Open", -1);
    // No tick has run since Play, so the starting value is applied by Play itself.
    EXPECT_EQ(cover.alpha, 0);
}

TEST_F(HudAnimatorTest, LoopRunsOnRealTimeAndPausesWhileHidden) {
    HudAnimator& animator = cover.animator();
    animator.timeKind = HudTime::Real;
    animator.Play("Pulse");
    // The game step is 0 and only real time passes, as in a paused game. At 0.25 s Pulse is
    // halfway between scale 1 and 2.
    world.frame().Tick(0, 0.25f);
    EXPECT_FLOAT_EQ(cover.scale.x, 1.5f);
    cover.SetActive(false);
    // While the widget is inactive its clip time stands still, and it goes on from 0.25 s once
    // shown again.
    world.frame().Tick(0, 0.25f);
    EXPECT_FLOAT_EQ(animator.time(), 0.25f);
    cover.SetActive(true);
    Tick(12, 0.25f);
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_FLOAT_EQ(animator.time(), 0.25f);  // 3.25 s into a 1 s loop
}

TEST_F(HudAnimatorTest, UnknownClipIsRefused) {
    EXPECT_FALSE(cover.animator().Play("Nope"));
    EXPECT_FALSE(cover.animator().isPlaying());
    EXPECT_EQ(cover.animator().length(), 0);
}

TEST(HudProjectionTest, WorldPointsLandOnTheCanvasThroughTheMainCamera) {
    World world;
    Hud& hud = world.hud();
    EXPECT_FALSE(hud.WorldToCanvas({0, 0, 0}).has_value());  // no camera yet

    SceneObject& object = world.scene().Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetLocalPosition({0, 0, -10});
    object.AddComponent<Camera>();

    const std::optional<Vector2> centre = hud.WorldToCanvas({0, 0, 0});
    ASSERT_TRUE(centre.has_value());
    // The world origin lies straight ahead of the camera and lands in the middle of a canvas 720
    // wide and 1280 high.
    EXPECT_NEAR(centre->x, 360, 1e-3f);
    EXPECT_NEAR(centre->y, 640, 1e-3f);
    // Raised above the unit: higher on the screen is a smaller canvas y; to the right a larger x.
    const Vector2 above = *hud.WorldToCanvas({0, 0, 0}, 1);
    EXPECT_NEAR(above.x, 360, 1e-3f);
    EXPECT_LT(above.y, 640);
    EXPECT_GT(hud.WorldToCanvas({1, 0, 0})->x, 360);
    // The top edge of the view is canvas y 0.
    const float halfHeight = 10 * std::tan(20 * 3.14159265f / 180);
    EXPECT_NEAR(hud.WorldToCanvas({0, halfHeight, 0})->y, 0, 1e-2f);
    EXPECT_FALSE(hud.WorldToCanvas({0, 0, -20}).has_value());  // behind the camera

    // Back from the canvas: the ray through a projected point passes through the world point.
    const Vector3 unit{2, 1, 3};
    const Vector2 viewport = hud.CanvasToViewport(*hud.WorldToCanvas(unit));
    const Ray ray = Camera::main()->ViewportPointToRay(viewport.x, viewport.y);
    // The dot product with this unit vector is 1 only if the ray points straight at the world
    // point.
    const Vector3 toUnit = (unit - ray.origin).Normalized();
    EXPECT_NEAR(Vector3::Dot(toUnit, ray.direction), 1, 1e-5f);
}

}  // namespace
}  // namespace kunai
