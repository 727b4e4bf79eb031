/*
 * Checks the scroll command on the world map's list, and what a script run does with a refused
 * line. The scroll tests run inside the test process and judge by the tappable buttons, the list's
 * offset and the game time spent. The script test starts the whole program and judges by its exit
 * code and output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/console_fixture.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"
#include "support/run_kunai.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

class ConsoleScrollTest : public testing_support::ConsoleFixture {
  protected:
    // Needs the exact path in the state's button list, which leaves out items scrolled out of
    // view.
    bool Tappable(const std::string& path) {
        const nlohmann::json buttons = State()["buttons"];
        return std::find(buttons.begin(), buttons.end(), path) != buttons.end();
    }
    float Offset() { return game->world().hud().Find<ListContainer>("Popup_World/stage")->scrollOffset(); }
    Console::Result Try(const std::string& line) { return console->Execute(line); }
};

TEST_F(ConsoleScrollTest, AStageFarDownTheMapComesIntoReachAsAFingersDragBringsIt) {
    Run("tap World");
    const std::string far = "Popup_World/stage/25/Stage";
    ASSERT_FALSE(Tappable(far));
    // Game time moves on only with frames, so the difference shows that the drag was played out; a
    // jump would leave it near zero.
    const double before = State()["gameTime"];
    Run("scroll Popup_World/stage 25");
    EXPECT_TRUE(Tappable(far));
    EXPECT_FALSE(Tappable("Popup_World/stage/0/Stage"));
    // A drag of a frame for every few dozen units, not a jump.
    EXPECT_GT(State()["gameTime"].get<double>() - before, 0.1);
    const float down = Offset();
    // An item in view already moves nothing; the first one brings the list back to its top.
    Run("scroll Popup_World/stage 25");
    // Exact equality is meant: a scroll to an item in view must not shift the list even slightly.
    EXPECT_EQ(Offset(), down);
    Run("scroll Popup_World/stage 0");
    EXPECT_EQ(Offset(), 0);
    EXPECT_TRUE(Tappable("Popup_World/stage/0/Stage"));
}

TEST_F(ConsoleScrollTest, AScrollWithNothingToDragIsRefusedWithTheReason) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The map has to be open so that item 99 is refused for its number and not for a hidden list.
    Run("tap World");
    for (const Case& c :
         {Case{"scroll Popup_Upgrade/itemList 0", "no shown list Popup_Upgrade/itemList"},
          Case{"scroll Popup_World/stage 99", "Popup_World/stage has no item 99"},
          Case{"scroll Popup_World/stage", "scroll needs a list path and an item number"},
          Case{"scroll Popup_World/stage x", "scroll needs a list path and an item number"}}) {
        const Console::Result result = Try(c.line);
        EXPECT_EQ(result.status, Console::Status::Error) << c.line;
        EXPECT_EQ(result.error, c.error) << c.line;
    }
}

TEST(KeepGoingTest, ARefusedLinePrintsOneLineAndTheScriptGoesOnOnlyWhenAskedTo) {
    testing_support::TempDir folder("keep-going");
    const std::filesystem::path script = folder / "moves.txt";
    std::ofstream(script) << "wait 1\ntap noSuchButton\nstate\nfly away\nstate\n";
    const std::string base =
        "--headless --script " + script.string() + " --data-dir " + (folder / "save").string();
    const auto states = [](const std::string& output) {
        std::size_t count = 0;
        for (std::size_t at = output.find("{\"gameTime\""); at != std::string::npos;
             at = output.find("{\"gameTime\"", at + 1))
            ++count;
        return count;
    };
    const testing_support::CommandResult stops = testing_support::RunKunai(base);
    EXPECT_EQ(stops.exitCode, 2);
    EXPECT_EQ(states(stops.output), 0u);
    // Both runs use this save folder; removing it lets the second start fresh as the first did.
    // The script lies beside it and stays.
    std::filesystem::remove_all(folder / "save");
    const testing_support::CommandResult goesOn = testing_support::RunKunai(base + " --keep-going");
    // Going on does not hide the refusals: the exit code is still 2, though both states are
    // printed.
    EXPECT_EQ(goesOn.exitCode, 2);
    EXPECT_EQ(states(goesOn.output), 2u);
    EXPECT_NE(goesOn.output.find("line 2: no shown button noSuchButton"), std::string::npos) << goesOn.output;
    EXPECT_NE(goesOn.output.find("line 4: unknown command: fly"), std::string::npos) << goesOn.output;
}

}  // namespace
}  // namespace kunai
