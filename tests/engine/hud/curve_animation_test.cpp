/*
 * Drives a CurveAnimation through world frames and checks what it applies, when it completes and
 * how each play mode treats the end of a run. The fixture moves x from 0 to 10 on a linear curve,
 * so the applied x shows the progress directly. The last two tests evaluate AnimationCurve alone,
 * without any frames.
 */
#include "platform/engine/hud/curve_animation.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace kunai {
namespace {

class CurveAnimationTest : public ::testing::Test {
  protected:
    World world;
    // Starts at a value outside the animated range, so a result that was never applied stands out.
    Vector3 value{-1, -1, -1};
    int completions = 0;
    CurveAnimation animation;

    void SetUp() override {
        animation.start = {0, 0, 0};
        animation.end = {10, 0, 0};
        animation.curve = AnimationCurve::Linear();
        animation.apply = [this](Vector3 v) { value = v; };
        animation.completeAction = [this] { ++completions; };
    }
    // A step of 0.25 is exact in binary, so four steps add up to exactly 1, with no rounding to
    // shift the frame in which a run ends.
    void Tick(int frames, float step = 0.25f) {
        for (int i = 0; i < frames; ++i)
            world.frame().Tick(step, step);
    }
};

TEST_F(CurveAnimationTest, OnceCompletesEveryRunAndRestsShortOfTheEnd) {
    // The second run shows that Reset and Play start afresh and that the completion callback fires
    // again.
    for (int run = 1; run <= 2; ++run) {
        animation.Reset();
        animation.Play();
        Tick(3);
        EXPECT_FLOAT_EQ(value.x, 7.5f);
        Tick(1);  // reaches the end: callback and reset, nothing applied
        EXPECT_FLOAT_EQ(value.x, 7.5f);
        EXPECT_FALSE(animation.isPlaying());
        EXPECT_EQ(completions, run);
    }
}

TEST_F(CurveAnimationTest, LoopNeverCompletesAndPingPongTurnsRound) {
    animation.mode = PlayMode::Loop;
    animation.Play();
    // Forty steps of 0.25 are ten full runs, none of which reports completion.
    Tick(40);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(animation.isPlaying());

    animation.Reset();
    animation.mode = PlayMode::PingPong;
    animation.Play();
    // Four steps reach the end and turn the direction. The fifth goes back from 1 to 0.75, hence
    // 7.5.
    Tick(4);
    EXPECT_FALSE(animation.forward());
    Tick(1);
    EXPECT_FLOAT_EQ(value.x, 7.5f);  // on the way back
    EXPECT_EQ(completions, 0);
}

TEST_F(CurveAnimationTest, ScaleResetReturnsToStartAndSpeedScalesTime) {
    animation.resetAppliesStart = true;
    animation.speed = 2;
    animation.Play();
    // At double speed a step counts 0.5, giving x = 5. The second step reaches the end, where the
    // reset applies the start value in place of leaving 5 standing.
    Tick(1);
    EXPECT_FLOAT_EQ(value.x, 5);
    Tick(1);
    EXPECT_EQ(value, (Vector3{0, 0, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(CurveAnimationTest, DefaultCurveEasesInAndOut) {
    const AnimationCurve curve = AnimationCurve::EaseInOut();
    for (float t : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(curve.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-5f) << t;
    // Times outside the keys give the value of the nearest end key.
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
}

TEST_F(CurveAnimationTest, ACurveEasesBetweenTheTwoKeysAroundTheTime) {
    struct Case {
        AnimationCurve curve;
        float time;
        float value;
    };
    // Keys are time, value and two slopes, here flat. For rise at 2.5 the share of the segment is
    // 0.25, which eases to 3 * 0.0625 - 2 * 0.015625 = 0.15625, so the value is 10 + 10 * 0.15625
    // = 11.5625. For peak at 0.875 the share of the second segment is 0.75, easing to 0.84375 on
    // the way down from 1 to 0, which leaves 0.15625.
    const AnimationCurve rise({{2, 10, 0, 0}, {4, 20, 0, 0}});
    const AnimationCurve peak({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    for (const Case& c : {Case{rise, 3, 15}, Case{rise, 2.5f, 11.5625f}, Case{peak, 0.25f, 0.5f},
                          Case{peak, 0.5f, 1}, Case{peak, 0.75f, 0.5f}, Case{peak, 0.875f, 0.15625f}}) {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time), c.value);
    }
}

}  // namespace
}  // namespace kunai
