/*
 * Plays the same scripted player on separate games and compares them through one hash per game
 * second. Two runs with an equal seed must agree at every second, and a run with another seed must
 * differ somewhere.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/console_player.h"
#include "app/headless/console.h"
#include "game/game.h"
#include "platform/services/device.h"
#include "support/temp_dir.h"

namespace kunai::testing_support {
namespace {

// Ten game minutes of a plain player on a fresh save folder and a still wall clock, and a hash of the
// whole state line every 60 frames.
std::vector<std::size_t> PlayAndHash(unsigned seed) {
    TempDir save("determinism");
    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    options.dataDir = save.path();
    options.seed = seed;
    // A fixed start time, the same for each run, keeps the real clock out of the state.
    options.device = std::make_unique<ManualDevice>(kUnixEpochTicks + 1000 * kTicksPerSecond);
    Game game(std::move(options));
    std::ostringstream out;
    Console console(game, out);
    // The player must get the same stream the console writes to, or State would have nothing to
    // parse.
    ConsolePlayer player(game, console, out);
    std::vector<std::size_t> hashes;
    for (int second = 0; second < 600; ++second) {
        console.Execute("frames 60");
        const nlohmann::json state = player.State();
        // Hashed before the cover check, so seconds under the cover count too and each run gives
        // 600 hashes.
        hashes.push_back(std::hash<std::string>{}(state.dump()));
        if (player.CoverUp())
            continue;
        player.AnswerNotices(state);
        for (const auto& box : state["boxes"])
            player.TapBox(box);
        player.Hire(4);
        player.MergeLowestPair(state["ninjas"]);
    }
    game.Quit();
    return hashes;
}

TEST(DeterminismTest, OneSeedPlaysTheSameGameFrameForFrameAndAnotherSeedAnother) {
    const std::vector<std::size_t> first = PlayAndHash(7);
    const std::vector<std::size_t> again = PlayAndHash(7);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t second = 0; second < first.size(); ++second)
        ASSERT_EQ(first[second], again[second]) << "the two games part at second " << second + 1;
    EXPECT_NE(first, PlayAndHash(8));
}

}  // namespace
}  // namespace kunai::testing_support
