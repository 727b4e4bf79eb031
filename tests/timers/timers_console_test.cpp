/*
 * Tests the cool-down timers through the console commands and through separate runs of the
 * program. The first test drives a Console on a game in this process and compares snapshots around
 * a pause. The second claims the free box in this process, then runs the program twice on the same
 * data directory with the clock set forward, and reads the JSON state line that its script prints.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless/console.h"
#include "game/game.h"
#include "game/save/user_data_manager.h"
#include "support/run_kunai.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::RunKunai;
using testing_support::TempDir;

std::filesystem::path ShippedAssets() {
    return std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
}

// The last state line a script run printed.
nlohmann::json LastState(const std::string& output) {
    std::istringstream lines(output);
    // Stays a null value if no line starts with a brace; otherwise a later state line replaces an
    // earlier one.
    nlohmann::json state;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{')
            state = nlohmann::json::parse(line);
    return state;
}

TEST(TimersConsoleTest, PauseTakesTheTimeAwayOffTheRunningCoolDowns) {
    GameOptions options;
    options.assetDir = ShippedAssets();
    Game game(std::move(options));
    std::ostringstream out;
    Console console(game, out);
    ASSERT_EQ(console.Execute("wait 2").status, Console::Status::Continue);
    UserDataManager::instance()->SaveFreeBoxTime(true);
    const int claimed = game.Snapshot().freeBoxRemainTime;
    // More than 100 s must be left, or the subtraction below could not come out exactly.
    ASSERT_GT(claimed, 100);
    EXPECT_EQ(console.Execute("pause 100").status, Console::Status::Continue);
    EXPECT_EQ(game.Snapshot().freeBoxRemainTime, claimed - 100);
    EXPECT_EQ(console.Execute("pause").status, Console::Status::Error);
    EXPECT_EQ(console.Execute("pause -3").status, Console::Status::Error);
}

TEST(TimersConsoleTest, AClaimedFreeBoxIsFreeAgainInALaterRunWhoseClockIsPastItsCoolDown) {
    TempDir dir("free-box-runs");
    int coolDown = 0;
    {
        GameOptions options;
        options.assetDir = ShippedAssets();
        options.dataDir = dir.path();
        // The claim is stamped with real time, as the later runs add their offset to the real
        // clock.
        options.device = MakeSystemDevice();
        Game game(std::move(options));
        for (int frame = 0; frame < 120; ++frame)
            game.Tick(1.0f / 60);
        UserDataManager::instance()->SaveFreeBoxTime(true);
        coolDown = game.Snapshot().freeBoxRemainTime;
        ASSERT_GT(coolDown, 60);
    }
    const std::filesystem::path script = dir.path() / "state.txt";
    // The stream is a temporary, closed at the end of this statement, so the script is complete
    // before a run reads it.
    std::ofstream(script) << "wait 2\nstate\n";
    const std::string run = "--headless --data-dir " + dir.path().string() + " --script " + script.string();

    // Half the cool-down, at least 30 s, is still left here, which leaves room for the seconds the
    // run itself takes.
    const nlohmann::json early =
        LastState(RunKunai(run + " --clock-offset " + std::to_string(coolDown / 2)).output);
    EXPECT_GT(early["freeBoxRemainTime"].get<int>(), 0);
    EXPECT_LT(early["freeBoxRemainTime"].get<int>(), coolDown);
    const nlohmann::json later =
        LastState(RunKunai(run + " --clock-offset " + std::to_string(coolDown + 100)).output);
    EXPECT_EQ(later["freeBoxRemainTime"], 0) << later.dump();
}

}  // namespace
}  // namespace kunai
