/*
 * Follows a model file from its text to the events it raises: the model library parses and caches
 * it, an AnimationPlayer moves through a clip as the world's frame ticks, and a listener receives
 * each event as the clip time passes it. The fixture writes one model file, and MakePlayer joins
 * model, player and recorder. Many expected numbers come from two clips: Attack01, 0.8 long with
 * events at 0.35 and 0.6, and the looping Spin, 0.5 long with one at 0.25.
 */
#include "platform/engine/animation_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "support/log_capture.h"
#include "support/temp_assets.h"

namespace kunai {
namespace {

using testing_support::LogCapture;
using testing_support::TempAssets;

// AttackEnd stands before Attack although it is later, so the events have to be sorted on loading.
// The look has a member the model does not know and lacks others, and Die says nothing of looping,
// so that defaults come into play.
constexpr std::string_view kNinja = R"({
  "look": { "shape": "ninja", "body": "#3A7BD5", "badge": 3, "unknown": 1 },
  "clips": [
    { "name": "Idle", "length": 1.0, "loop": true },
    { "name": "Attack01", "length": 0.8, "loop": false,
      "events": [ { "name": "AttackEnd", "time": 0.6 }, { "name": "Attack", "time": 0.35 } ] },
    { "name": "Spin", "length": 0.5, "loop": true, "events": [ { "name": "Tick", "time": 0.25 } ] },
    { "name": "Die", "length": 1.2 }
  ]
})";

// Records the events raised, with the clip time at which each arrived.
struct Recorder : AnimationEventListener {
    // Must be set before the first event arrives, as the handler reads the clip time through it
    // without a check; MakePlayer sets it before installing the listener.
    AnimationPlayer* player = nullptr;
    std::vector<std::string> events;
    std::vector<float> times;
    void OnAnimationEvent(std::string_view name) override {
        events.emplace_back(name);
        times.push_back(player->time());
    }
};

class AnimationPlayerTest : public ::testing::Test {
  protected:
    // Runs after world has been built, yet the file is still found, since a model is read when its
    // path is first loaded.
    AnimationPlayerTest() { assets.Write("Prefab/Ninja/Ninja_1", kNinja); }

    AnimationPlayer& MakePlayer() {
        auto model = world.models().Load("Prefab/Ninja/Ninja_1");
        AnimationPlayer& player = world.scene().Create("model").AddComponent<AnimationPlayer>(model);
        recorder.player = &player;
        player.SetEventListener(&recorder);
        return player;
    }
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.frame().Tick(seconds, seconds);
    }

    // Declared before world, which takes its options from it. Members are destroyed in reverse
    // order, so the assets also outlive the world.
    TempAssets assets;
    World world{assets.Options()};
    Recorder recorder;
};

TEST_F(AnimationPlayerTest, LoadsClipsLookAndDefaultsAndCachesPerPath) {
    auto model = world.models().Load("Prefab/Ninja/Ninja_1");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->look.body, "#3A7BD5");
    EXPECT_EQ(model->look.badge, 3);
    EXPECT_EQ(model->look.cue, "melee");  // missing member keeps its default
    ASSERT_EQ(model->clips.size(), 4u);
    EXPECT_FALSE(model->FindClip("Die")->loop);
    EXPECT_EQ(model->FindClip("Attack01")->events.front().name, "Attack");  // sorted by time
    // The second load must return the very same model, not an equal one parsed again.
    EXPECT_EQ(world.models().Load("Prefab/Ninja/Ninja_1"), model);
}

TEST_F(AnimationPlayerTest, MissingOrMalformedFilesAreLoggedAndReadAsNone) {
    // The clip lacks its length, which fails the whole file, unlike a missing look member, which
    // keeps its default.
    assets.Write("Prefab/Broken", R"({ "clips": [ { "name": "Idle" } ] })");
    assets.Write("Prefab/NotJson", "{ clips: ");
    assets.Write(
        "Prefab/LateEvent",
        R"({ "clips": [ { "name": "Die", "length": 1, "events": [ { "name": "Attack", "time": 2 } ] } ] })");
    LogCapture log;
    // An event at 2 in a clip of length 1 cannot be reached; that is logged, but the model still
    // loads.
    EXPECT_TRUE(world.models().Load("Prefab/LateEvent"));
    EXPECT_TRUE(log.Contains("never raised"));
    // Drops the message about the late event, so that the count of 3 below covers the failures
    // alone: four loads, with Prefab/Missing asked for twice but reported once.
    log.lines.clear();
    EXPECT_FALSE(world.models().Load("Prefab/Missing"));
    EXPECT_FALSE(world.models().Load("Prefab/Broken"));
    EXPECT_FALSE(world.models().Load("Prefab/NotJson"));
    EXPECT_FALSE(world.models().Load("Prefab/Missing"));
    ASSERT_EQ(log.lines.size(), 3u);  // a failure is reported once per path
    EXPECT_TRUE(log.Contains("Prefab/Missing.json"));
    EXPECT_TRUE(log.Contains("malformed"));
}

// A number the model's member cannot hold makes the file malformed rather than overflow it.
TEST_F(AnimationPlayerTest, NumbersBeyondTheirMembersMakeTheFileMalformed) {
    // The values lie past what the members can hold: 2147483648 is one above the largest 32-bit
    // int, and 1e39 exceeds the largest float, about 3.4e38. Negative values and numbers inside
    // clips, events and settings are covered too.
    for (const char* text :
         {R"({ "look": { "badge": 3e52 } })", R"({ "look": { "badge": 2147483648 } })",
          R"({ "look": { "size": 1e300 } })", R"({ "look": { "size": -1e39 } })",
          R"({ "clips": [ { "name": "Die", "length": 1e300 } ] })",
          R"({ "clips": [ { "name": "Die", "length": 1, "events": [ { "name": "A", "time": -1e300 } ] } ] })",
          R"({ "settings": { "skillEffectOnTime": 1e40 } })"}) {
        LogCapture log;
        EXPECT_FALSE(ModelLibrary::Parse(text, "Prefab/Huge", "huge.json")) << text;
        EXPECT_TRUE(log.Contains("out of range")) << text;
    }
    // The other side of the limit: the largest int and a size just under the largest float are
    // still accepted.
    EXPECT_TRUE(
        ModelLibrary::Parse(R"({ "look": { "badge": 2147483647, "size": 3.4e38 } })", "Prefab/Edge", "edge"));
}

TEST_F(AnimationPlayerTest, EventsArriveAtTheirMomentsInOrderOncePerPass) {
    AnimationPlayer& player = MakePlayer();
    ASSERT_TRUE(player.Play("Attack01"));
    // Three steps reach 0.3, still short of the event at 0.35.
    Step(0.1f, 3);
    EXPECT_TRUE(recorder.events.empty());
    Step(0.1f);  // 0.4 passes 0.35
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Attack"});
    // Ten more steps would reach 1.4, but the clip does not loop: it passes 0.6, stops at 0.8 and
    // raises nothing more while it is held there.
    Step(0.1f, 10);  // runs out at 0.8 and holds there
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Attack", "AttackEnd"}));
    EXPECT_TRUE(player.isFinished());
    EXPECT_FLOAT_EQ(player.normalizedTime(), 1.0f);
}

TEST_F(AnimationPlayerTest, OneLargeStepRaisesEverySkippedEventInOrder) {
    AnimationPlayer& player = MakePlayer();
    player.Play("Attack01");
    Step(5.0f);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Attack", "AttackEnd"}));

    recorder.events.clear();
    player.Play("Spin");
    Step(1.3f);  // passes 0.25, 0.75 and 1.25
    EXPECT_EQ(recorder.events.size(), 3u);
    // 1.3 less two loops of 0.5 leaves 0.3, so wrapping keeps the remainder instead of starting
    // again from 0.
    EXPECT_NEAR(player.time(), 0.3f, 1e-4f);
}

TEST_F(AnimationPlayerTest, LoopingClipRaisesItsEventEveryLoop) {
    AnimationPlayer& player = MakePlayer();
    player.Play("Spin");
    // The event falls at 0.25, 0.75, 1.25 and 1.75. The last is well before 2.0 and the next would
    // be at 2.25, so rounding over forty small steps cannot change the count.
    Step(0.05f, 40);  // two seconds: four loops of 0.5
    EXPECT_EQ(recorder.events.size(), 4u);
    EXPECT_FALSE(player.isFinished());
}

TEST_F(AnimationPlayerTest, SpeedMultiplierScalesPlaybackAndClipsWithoutEventsRaiseNothing) {
    AnimationPlayer& player = MakePlayer();
    player.SetSpeed(2.0f);
    player.Play("Attack01");
    // 0.2 seconds at double speed move the clip to 0.4, which passes 0.35 and is half of 0.8.
    Step(0.1f, 2);  // clip time 0.4
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Attack"});
    EXPECT_NEAR(player.normalizedTime(), 0.5f, 1e-5f);

    recorder.events.clear();
    player.SetSpeed(1.0f);
    player.Play("Idle");
    Step(0.1f, 50);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(AnimationPlayerTest, PlayingAgainRestartsAndAListenerMayRestartFromAnEvent) {
    AnimationPlayer& player = MakePlayer();
    // A unit whose attack time has run out attacks again at every end event.
    struct Restarter : AnimationEventListener {
        AnimationPlayer* player;
        int ends = 0;
        void OnAnimationEvent(std::string_view name) override {
            // Restarts the clip at the first and second end event and lets the third pass run out.
            if (name == "AttackEnd" && ++ends < 3)
                player->Play("Attack01");
        }
    } restarter;
    restarter.player = &player;
    player.SetEventListener(&restarter);
    player.Play("Attack01");
    Step(3.0f);  // one step: the end event restarts the clip, the rest of this step is dropped
    EXPECT_EQ(restarter.ends, 1);
    EXPECT_EQ(player.time(), 0.0f);
    // The first 0.7 passes 0.6, raises the second end and restarts at 0. The second 0.7 raises the
    // third end without a restart and leaves the clip at 0.7. The third carries it past 0.8, so it
    // finishes.
    Step(0.7f, 3);
    EXPECT_EQ(restarter.ends, 3);
    EXPECT_TRUE(player.isFinished());
}

TEST_F(AnimationPlayerTest, MissingClipIsLoggedAndKeepsTheCurrentClip) {
    AnimationPlayer& player = MakePlayer();
    player.Play("Idle");
    Step(0.2f);
    LogCapture log;
    // Attack is an event in this model, not a clip; the clip is Attack01, so the name has to match
    // in full.
    EXPECT_FALSE(player.Play("Attack"));
    EXPECT_TRUE(log.Contains("\"Attack\""));
    EXPECT_EQ(player.currentClipName(), "Idle");
    EXPECT_NEAR(player.time(), 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(player.ClipLength("Die"), 1.2f);
    // A negative length marks a clip that does not exist, so callers must check the sign before
    // using it as a duration.
    EXPECT_LT(player.ClipLength("Attack"), 0.0f);
}

TEST_F(AnimationPlayerTest, PlaysOnScaledGameTime) {
    AnimationPlayer& player = MakePlayer();
    player.Play("Attack01");
    world.frame().Tick(0.0f, 1.0f);  // paused game: real time passes, the clip does not
    EXPECT_EQ(player.time(), 0.0f);
    // The first argument is scaled game time, the second real time. They differ here, so a player
    // running on real time would stand at 0.1 instead of 0.3, or at 1.1 with the paused frame
    // added.
    world.frame().Tick(0.3f, 0.1f);
    EXPECT_NEAR(player.time(), 0.3f, 1e-6f);
}

}  // namespace
}  // namespace kunai
