/*
 * Checks the start-up at two levels: LoadingManager's countdown of load steps in a bare World, and
 * the timed phases of a complete Game. Each step of a phase receives a callback to call when it is
 * done; every call lowers the count of outstanding steps, and at zero the phase's follow-up
 * function runs, here moving the load phase on. Time passes only through Tick, so the tests decide
 * in which frame a delayed step or a wait ends.
 */
#include "game/core/loading_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/game.h"

namespace kunai {
namespace {

class Waiter : public Behaviour {};

class LoadingManagerTest : public ::testing::Test {
  protected:
    World world;
    // Kept hidden so that its own start step does not begin the real start-up.
    LoadingManager& loading =
        world.scene().Create("LoadingManager", nullptr, false).AddComponent<LoadingManager>();
    // Carries the sequences of the delayed steps, on an object created without the hidden flag
    // that the manager's object gets.
    Waiter& waiter = world.scene().Create("waiter").AddComponent<Waiter>();
    int completions = 0;

    // Takes the callback by value, so the suspended coroutine owns its copy. A reference to the
    // caller's function would dangle by the time the next frame resumes it.
    static Sequence CompleteNextFrame(std::function<void()> done) {
        co_await NextFrame();
        done();
    }
    LoadingManager::LoadOperation Synchronous() {
        return [](std::function<void()> done) { done(); };
    }
    LoadingManager::LoadOperation LaterFrame() {
        return
            [this](std::function<void()> done) { waiter.StartSequence(CompleteNextFrame(std::move(done))); };
    }
    void Count() { ++completions; }
};

TEST_F(LoadingManagerTest, APhaseMovesOnAtZeroWhetherStepsCompleteAtOnceOrLater) {
    std::vector<LoadingManager::LoadOperation> operations{Synchronous(), LaterFrame(), Synchronous(),
                                                          LaterFrame()};
    // The count must start at all 5 steps before any of them runs: 5 less three synchronous
    // completions leaves 2. If it grew as steps were started, the first synchronous step would
    // bring it back to 0 and end the phase early.
    operations.push_back([&](std::function<void()> done) {
        done();
        // Counted down by the synchronous steps only, so far.
        EXPECT_EQ(loading.loadCount(), 2);
    });
    loading.RunPhase(operations, &LoadingManager::LoadComplete);
    EXPECT_EQ(loading.loadCount(), 2);
    EXPECT_EQ(GameManager::instance()->loadPhase(), LoadPhase::Loading);
    // One frame completes both delayed steps, taking the count from 2 to 0, which triggers
    // LoadComplete.
    world.frame().Tick(0.01f, 0.01f);
    EXPECT_EQ(loading.loadCount(), 0);
    EXPECT_EQ(GameManager::instance()->loadPhase(), LoadPhase::Initialised);
}

TEST_F(LoadingManagerTest, AStepThatNeverCompletesHoldsTheStartUp) {
    // The second step drops its callback, so the count goes from 2 to 1 and stays there; ten
    // further frames do not move the phase on.
    loading.RunPhase({Synchronous(), [](std::function<void()>) {}}, &LoadingManager::LoadComplete);
    for (int i = 0; i < 10; ++i)
        world.frame().Tick(0.1f, 0.1f);
    EXPECT_EQ(loading.loadCount(), 1);
    EXPECT_EQ(GameManager::instance()->loadPhase(), LoadPhase::Loading);
}

class GameStartTest : public ::testing::Test {
  protected:
    static GameOptions OptionsWith(std::string language) {
        GameOptions options;
        options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
        options.device = std::make_unique<ManualDevice>(kUnixEpochTicks, std::move(language));
        return options;
    }
    static void Run(Game& game, int frames) {
        for (int i = 0; i < frames; ++i)
            game.Tick(1.0f / 60);
    }
};

TEST_F(GameStartTest, InitGameRunsOnceInTheFirstFrameThenLoadGameWaitsOneAndTwoSeconds) {
    Game game(OptionsWith("en"));
    EXPECT_EQ(game.Snapshot().loadPhase, LoadPhase::Loading);
    // Frame 1 initialises, frame 61 restores (60 frames, one second, later) and frame 181 runs
    // (120 frames, two seconds, later). Each change is checked one frame before it is due and
    // again on its frame, so a shift of a single frame fails.
    Run(game, 1);
    EXPECT_EQ(game.Snapshot().loadPhase, LoadPhase::Initialised);
    Run(game, 59);
    EXPECT_EQ(game.Snapshot().loadPhase, LoadPhase::Initialised);
    Run(game, 1);
    EXPECT_EQ(game.Snapshot().loadPhase, LoadPhase::Restored);
    Run(game, 119);
    EXPECT_EQ(game.Snapshot().loadPhase, LoadPhase::Restored);
    Run(game, 1);
    EXPECT_EQ(game.Snapshot().loadPhase, LoadPhase::Running);
    EXPECT_TRUE(game.world().device().keepScreenOn());
}

TEST_F(GameStartTest, TheLanguageFollowsTheDevice) {
    struct Case {
        const char* system;
        LanguageType expected;
    };
    // Only ko selects Korean here; fr, a system language with no case of its own, falls back to
    // English.
    for (const Case& c :
         {Case{"ko", LanguageType::Ko}, Case{"en", LanguageType::En}, Case{"fr", LanguageType::En}}) {
        Game game(OptionsWith(c.system));
        Run(game, 1);
        EXPECT_EQ(game.Snapshot().languageType, c.expected) << c.system;
    }
}

}  // namespace
}  // namespace kunai
