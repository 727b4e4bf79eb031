#include "platform/engine/hud/tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/world.h"

namespace kunai {
namespace {

// Steps of 0.3 s over a 1 s tween, so no frame lands exactly on an end.
constexpr float kStep = 0.3f;

class TweenTest : public ::testing::Test {
  protected:
    World world;
    Vector2 value{-1, -1};
    int completions = 0;

    void Tick(int frames) {
        for (int i = 0; i < frames; ++i)
            world.frame().Tick(kStep, kStep);
    }
    template <class T>
    void Bind(Tween<T>& tween, T from, T to, T* out) {
        tween.from = from;
        tween.to = to;
        tween.apply = [out](const T& v) { *out = v; };
        tween.completeAction = [this] { ++completions; };
    }
};

TEST_F(TweenTest, BackwardPlayStartsAtTheEndAndEndsExactlyAtTheStart) {
    Tween<Vector2> tween;
    Bind(tween, Vector2{10, 20}, Vector2{10, 55}, &value);
    tween.PlayBackward();
    EXPECT_EQ(value, (Vector2{10, 55}));
    Tick(3);
    EXPECT_TRUE(tween.enabled());
    EXPECT_GT(value.y, 20);
    Tick(1);
    EXPECT_EQ(value, (Vector2{10, 20}));
    EXPECT_FALSE(tween.enabled());
    EXPECT_EQ(completions, 1);
    Tick(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, (Vector2{10, 20}));
}

TEST_F(TweenTest, PlayModesAfterTheEnd) {
    struct Case {
        PlayMode mode;
        // Value at the end of each of eight frames (0.3 s each over a 1 s tween from 0 to 1).
        std::vector<float> trace;
        bool enabledAfter;
    };
    const Case cases[] = {
        {PlayMode::Once, {0.3f, 0.6f, 0.9f, 1, 1, 1, 1, 1}, false},
        // A loop snaps to the end and at once starts over from the start.
        {PlayMode::Loop, {0.3f, 0.6f, 0.9f, 0, 0.3f, 0.6f, 0.9f, 0}, true},
        {PlayMode::PingPong, {0.3f, 0.6f, 0.9f, 1, 0.7f, 0.4f, 0.1f, 0}, true},
    };
    for (const Case& c : cases) {
        float x = -1;
        completions = 0;
        Tween<float> tween;
        Bind(tween, 0.0f, 1.0f, &x);
        tween.mode = c.mode;
        tween.Play();
        EXPECT_EQ(x, 0);
        for (float expected : c.trace) {
            Tick(1);
            EXPECT_NEAR(x, expected, 1e-5f) << static_cast<int>(c.mode);
        }
        EXPECT_EQ(tween.enabled(), c.enabledAfter);
        // The callback is cleared by its first call, whatever the mode.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, PingPongColourAlternatesForever) {
    Color colour;
    Tween<Color> tween;
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    Bind(tween, red, blue, &colour);
    tween.mode = PlayMode::PingPong;
    tween.Play();
    std::vector<Color> ends;
    for (int i = 0; i < 40; ++i) {
        Tick(1);
        if (colour == red || colour == blue)
            ends.push_back(colour);
    }
    // Every end is reached exactly, alternating: blue first.
    ASSERT_GE(ends.size(), 8u);
    for (std::size_t i = 0; i < ends.size(); ++i)
        EXPECT_EQ(ends[i], i % 2 == 0 ? blue : red) << i;
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FadeOnlyStopsAndScaleWaitsForItsFirstPlay) {
    float alpha = -1;
    Tween<float> fade;
    Bind(fade, 0.0f, 1.0f, &alpha);
    fade.snapsAtEnd = false;
    fade.appliesOnPlay = false;
    fade.Play();
    EXPECT_EQ(alpha, -1);  // the first frame sets it
    Tick(4);
    EXPECT_FALSE(fade.enabled());
    EXPECT_EQ(alpha, 1);  // the curve holds its last key; nothing snapped or called
    EXPECT_EQ(completions, 0);

    Tween<Vector2> scale;
    Bind(scale, Vector2{1, 1}, Vector2{2, 2}, &value);
    scale.waitsForFirstPlay = true;
    scale.PlayBackward();
    EXPECT_EQ(value, (Vector2{2, 2}));
    Tick(10);
    EXPECT_EQ(value, (Vector2{2, 2}));
    EXPECT_EQ(completions, 0);
    scale.Play();
    Tick(4);
    EXPECT_EQ(value, (Vector2{2, 2}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbackMayRestartTheTween) {
    float x = 0;
    Tween<float> tween;
    Bind(tween, 0.0f, 1.0f, &x);
    tween.completeAction = [&] {
        ++completions;
        tween.PlayBackward();
    };
    tween.Play();
    Tick(4);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.enabled());
    EXPECT_TRUE(tween.reverse());
    Tick(4);
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(tween.enabled());
}

TEST_F(TweenTest, OvershootingCurveIsHeldBetweenTheEnds) {
    // Steep out of the start: the curve itself goes above 1 on the way.
    const AnimationCurve overshoot({{0, 0, 0, 4}, {1, 1, 0, 0}});
    EXPECT_GT(overshoot.Evaluate(0.6f), 1);
    float x = 0, highest = 0;
    Tween<float> tween;
    Bind(tween, 10.0f, 20.0f, &x);
    tween.curve = overshoot;
    tween.apply = [&](const float& v) {
        x = v;
        highest = std::max(highest, v);
    };
    tween.Play();
    Tick(4);
    EXPECT_EQ(highest, 20);
    EXPECT_EQ(x, 20);
}

TEST_F(TweenTest, RealTimeTweenIgnoresTheGameSpeed) {
    float x = 0;
    Tween<float> tween;
    Bind(tween, 0.0f, 1.0f, &x);
    tween.timeKind = HudTime::Real;
    tween.Play();
    world.frame().Tick(0, 0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

}  // namespace
}  // namespace kunai
