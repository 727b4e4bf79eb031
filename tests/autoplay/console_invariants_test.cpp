/*
 * Lets ConsolePlayer play the shipped game for up to 300 rounds of 60 frames while the invariants
 * are checked on every tick. CheckingObserver attaches itself to the game as its input observer,
 * so the checks run inside the `frames 60` command and not just between rounds. Between batches
 * the player acts on the state it has just read, and the loop ends once a break is stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/autoplay/invariants.h"
#include "app/console_player.h"
#include "app/headless/console.h"
#include "game/game.h"
#include "platform/services/device.h"
#include "support/temp_dir.h"

namespace kunai::testing_support {
namespace {

// Checks every invariant after each frame of a game that something else drives, through the same
// observer a recorder uses; remembers the first that broke.
class CheckingObserver : public InputObserver {
  public:
    // The game keeps a pointer to this object until the destructor clears it, so the observer must
    // be destroyed before the game. Declaring it after the game, as the test does, ensures that.
    explicit CheckingObserver(Game& game) : m_game(game) { game.SetInputObserver(this); }
    ~CheckingObserver() override { m_game.SetInputObserver(nullptr); }

    void Ticked(float, float) override {
        if (!broken)
            broken = m_checker.Check(m_game);
    }
    void Pointer(PointerPhase, float, float) override {}
    void Key(char) override {}
    void Back() override {}
    void Paused(bool) override {}
    void ClockShifted(double) override {}
    void Scrolled(float, float, float) override {}
    void VideoClosed() override {}
    void Tapping(const std::string&) override {}
    void Quitting() override {}

    std::optional<BrokenInvariant> broken;

  private:
    Game& m_game;
    InvariantChecker m_checker;
};

TEST(ConsoleInvariantsTest, TheConsolePlayersGameKeepsEveryInvariantInEveryFrame) {
    TempDir save("console-invariants");
    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    options.dataDir = save.path();
    // Starts from a fixed time, so the run does not depend on the machine's clock.
    options.device = std::make_unique<ManualDevice>(kUnixEpochTicks + 1000 * kTicksPerSecond);
    Game game(std::move(options));
    std::ostringstream out;
    Console console(game, out);
    ConsolePlayer player(game, console, out);
    CheckingObserver checking(game);
    for (int second = 0; second < 300 && !checking.broken; ++second) {
        console.Execute("frames 60");
        // A snapshot from before this round's actions: ninjas hired below are not in the list
        // given to MergeLowestPair and wait for the next round.
        const nlohmann::json state = player.State();
        // A covered round takes no action but still counts towards the 300.
        if (player.CoverUp())
            continue;
        player.AnswerNotices(state);
        for (const auto& box : state["boxes"])
            player.TapBox(box);
        player.Hire(4);
        player.MergeLowestPair(state["ninjas"]);
    }
    // The streamed text is evaluated only when the expectation fails, which is when `broken` holds
    // a value.
    EXPECT_FALSE(checking.broken) << checking.broken->name << ": " << checking.broken->message;
    game.Quit();
}

}  // namespace
}  // namespace kunai::testing_support
