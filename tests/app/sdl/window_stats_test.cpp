#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/run_kunai.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::RunKunai;
using testing_support::TempDir;

// A short window run on SDL's dummy display, through the game binary that hands it to the window:
// the frame statistics come as one line with numbers that hang together. What they are is the
// benchmarks' business.
TEST(WindowStatsTest, AWindowRunForSomeSecondsPrintsItsFrameStatsOnExit) {
    const TempDir save("window-stats");
    const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
    const testing_support::CommandResult run =
        RunKunai("--seconds 1 --frame-stats --data-dir " + save.path().string() + " --lang en", env);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t at = run.output.find("frame stats: ");
    ASSERT_NE(at, std::string::npos) << run.output;
    int frames = 0;
    double p50 = 0, p99 = 0, max = 0, cores = 0, seconds = 0;
    ASSERT_EQ(
        std::sscanf(run.output.c_str() + at,
                    "frame stats: %d frames, CPU per frame p50 %lf ms, p99 %lf ms, max %lf ms; %lf cores "
                    "over %lf s",
                    &frames, &p50, &p99, &max, &cores, &seconds),
        6)
        << run.output;
    EXPECT_GT(frames, 0);
    EXPECT_GT(p50, 0);
    EXPECT_LE(p50, p99);
    EXPECT_LE(p99, max);
    EXPECT_GT(cores, 0);
    EXPECT_GE(seconds, 1);
    // The frames cannot have used more CPU than the whole run did.
    EXPECT_LE(p50 * 1e-3 * frames, cores * seconds * 1.01);
    EXPECT_EQ(run.output.find("frame stats: ", at + 1), std::string::npos) << "one line";
}

// Without the option nothing is printed; a script runs before the first frame, and a refused command
// ends the run with 2 before the window plays.
TEST(WindowStatsTest, AWindowRunsItsScriptFirstAndPrintsNoStatsUnasked) {
    const TempDir save("window-script");
    const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
    {
        std::FILE* script = std::fopen((save / "good.txt").c_str(), "w");
        ASSERT_NE(script, nullptr);
        std::fputs("wait 1\nstate\n", script);
        std::fclose(script);
        script = std::fopen((save / "bad.txt").c_str(), "w");
        ASSERT_NE(script, nullptr);
        std::fputs("tap noSuchButton\n", script);
        std::fclose(script);
    }
    const std::string common = "--seconds 0.2 --data-dir " + (save / "data").string() + " --script ";
    const testing_support::CommandResult good = RunKunai(common + (save / "good.txt").string(), env);
    ASSERT_EQ(good.exitCode, 0) << good.output;
    EXPECT_NE(good.output.find("\"ninjas\""), std::string::npos) << good.output;
    EXPECT_EQ(good.output.find("frame stats"), std::string::npos) << good.output;
    const testing_support::CommandResult bad = RunKunai(common + (save / "bad.txt").string(), env);
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
}

}  // namespace
}  // namespace kunai
