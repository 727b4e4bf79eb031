/*
 * Gives the console and the command line parser numbers that are out of range or no numbers, and
 * names that are far too long, and checks that each is refused with a message that helps. The
 * console tests run on a full game, so they can also show that a refused line changed neither the
 * clock nor the game time. Values on the bounds go through Run, which fails on any status but
 * Continue.
 */
#include <gtest/gtest.h>

#include "app/console_fixture.h"
#include "app/options.h"

namespace kunai {
namespace {

using testing_support::ConsoleFixture;

class ConsoleBoundsTest : public ConsoleFixture {};

// Times that are no number, or beyond what --help names, are refused with the bounds; the clock and the
// game do not move.
TEST_F(ConsoleBoundsTest, TimesBeyondTheirBoundsAreRefusedAndNothingMoves) {
    struct Case {
        const char* line;
        const char* bound;
    };
    // NaN compares false with every number, so a test for below the minimum or above the maximum
    // would let it through. The line "frames 1e3" would be 1000 and in range, but a frame count
    // has to be written as a whole number.
    const Case refused[] = {
        {"clock nan", "from -3155760000 to 3155760000 seconds"},
        {"clock inf", "from -3155760000 to 3155760000 seconds"},
        {"clock -inf", "from -3155760000 to 3155760000 seconds"},
        {"clock 1e308", "from -3155760000 to 3155760000 seconds"},
        {"clock 9.2e11", "from -3155760000 to 3155760000 seconds"},
        {"clock -3155760001", "from -3155760000 to 3155760000 seconds"},
        {"pause 9.2e11", "from 0 to 3155760000 seconds"},
        {"pause nan", "from 0 to 3155760000 seconds"},
        {"pause -1", "from 0 to 3155760000 seconds"},
        {"wait inf", "from 0 to 1000000 seconds"},
        {"wait 1000001", "from 0 to 1000000 seconds"},
        {"wait nan", "from 0 to 1000000 seconds"},
        {"frames 60000001", "from 0 to 60000000 frames"},
        {"frames 1e3", "from 0 to 60000000 frames"},
        {"press nan 10", "from -1000000 to 1000000 each"},
        {"move 10 inf", "from -1000000 to 1000000 each"},
    };
    // Both times are read once before the loop and compared after it, so a single refused line
    // that moved either one is enough to fail.
    const WallTicks clock = game->world().device().Now();
    const double gameTime = State()["gameTime"];
    for (const Case& c : refused) {
        const Console::Result result = console->Execute(c.line);
        EXPECT_EQ(result.status, Console::Status::Error) << c.line;
        EXPECT_NE(result.error.find(c.bound), std::string::npos) << c.line << ": " << result.error;
    }
    EXPECT_EQ(game->world().device().Now(), clock);
    EXPECT_EQ(State()["gameTime"], gameTime);
    // The bounds themselves are taken, and --help names them.
    Run("clock 3155760000");
    Run("clock -3155760000");
    Run("pause 0");
    for (const char* bound : {"3155760000", "1000000", "60000000"})
        EXPECT_NE(UsageText().find(bound), std::string::npos) << bound;
}

// A huge name or command is quoted in part: the message says how long it was instead of echoing it.
TEST_F(ConsoleBoundsTest, AHugeNameIsQuotedInPart) {
    // 10 << 20 is 10485760, the length expected in the message. It counts the name alone: the line
    // "tap " plus the name is four bytes longer.
    const std::string huge(10 << 20, 'w');
    for (const std::string& line : {"tap " + huge, "scroll " + huge + " 1", huge}) {
        const Console::Result result = console->Execute(line);
        EXPECT_EQ(result.status, Console::Status::Error);
        EXPECT_LT(result.error.size(), 200u);
        EXPECT_NE(result.error.find("(10485760 bytes)"), std::string::npos) << result.error.substr(0, 200);
    }
}

TEST(CommandLineBoundsTest, OptionTimesBeyondTheirBoundsAreRefused) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--clock-offset", "nan"},
                                                      {"--clock-offset", "1e308"},
                                                      {"--seconds", "inf"},
                                                      {"--seconds", "2e6"},
                                                      {"--after", "nan"},
                                                      {"--ad-fill", "nan"}}) {
        const ParseResult parsed = ParseOptions(arguments);
        EXPECT_FALSE(parsed.options) << arguments[0] << " " << arguments[1];
        EXPECT_NE(parsed.error.find(arguments[0]), std::string::npos) << parsed.error;
    }
    // The value begins with a dash and must still be read as the option's value, not as another
    // option.
    EXPECT_TRUE(ParseOptions({"--clock-offset", "-3155760000"}).options);
}

}  // namespace
}  // namespace kunai
