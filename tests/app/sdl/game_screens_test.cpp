#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "sdl_fixture.h"

namespace kunai {
namespace {

namespace fs = std::filesystem;

// The game's own screens as the window draws them, shot by the binary from console scripts: a fresh
// start, a fight in stage 1 with several ninjas hired through the hire button, and the open upgrade
// popup, in English and in Korean. The pictures stay in the test's temporary folder for a look.
class GameScreensTest : public testing_support::OffscreenTest,
                        public ::testing::WithParamInterface<const char*> {
  protected:
    GameScreensTest() {
        dir = fs::temp_directory_path() / ("kunai_screens_" + std::to_string(::getpid()) + "_" + GetParam());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    bool korean() const { return std::string(GetParam()) == "ko"; }

    // Runs the script on a fresh save, then `after` game seconds, and loads the frame as RGBA.
    SDL_Surface* Shoot(const std::string& name, const std::string& script, float after) {
        const fs::path scriptFile = dir / (name + ".txt");
        std::ofstream(scriptFile) << script;
        const fs::path png = dir / (name + ".png");
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + KUNAI_BINARY +
                                    " --screenshot " + png.string() + " --after " + std::to_string(after) +
                                    " --script " + scriptFile.string() + " --lang " + GetParam() +
                                    " --data-dir " + (dir / ("save_" + name)).string() + " > " +
                                    (dir / (name + ".log")).string() + " 2>&1";
        return ShootAndLoad(command, png.string());
    }

    // Pixels of a region that differ between two pictures.
    static int Changed(SDL_Surface* a, SDL_Surface* b, int x0, int y0, int x1, int y1) {
        int changed = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                changed += At(a, x, y) != At(b, x, y);
        return changed;
    }

    fs::path dir;
};

TEST_P(GameScreensTest, StartFightAndUpgradePopupAreRealPictures) {
    SDL_Surface* start = Shoot("start", "wait 2\n", 0.5f);
    ASSERT_NE(start, nullptr);
    EXPECT_GT(Colours(start, 0, 0, 540, 960), 300u);     // not blank: the cover has lifted
    EXPECT_GT(Colours(start, 0, 0, 540, 110), 30u);      // counters with icons and figures
    EXPECT_GT(Colours(start, 0, 760, 540, 960), 40u);    // hire, upgrade and relic buttons
    EXPECT_GT(Colours(start, 440, 200, 540, 480), 30u);  // side buttons

    // Past the stage's opening (the loading cover, then the boss alert), the hire button is free.
    std::string hire = "wait 6\n";
    for (int i = 0; i < 40; ++i)
        hire += "tap hireButton\nwait 0.1\n";
    SDL_Surface* fight = Shoot("fight", hire, 2);
    ASSERT_NE(fight, nullptr);
    // The ninjas stand on the field, and the ninja count under the menu has moved on.
    EXPECT_GT(Changed(start, fight, 60, 300, 440, 700), 4000);
    EXPECT_GT(Changed(start, fight, 0, 570, 140, 610), 50);

    SDL_Surface* upgrade = Shoot("upgrade", "wait 6\ntap enhanceButton\n", 0.5f);
    ASSERT_NE(upgrade, nullptr);
    // The window's light cream at its left edge, rows with icons, names and prices.
    const Uint32 window = At(upgrade, 36, 500);
    EXPECT_GT(static_cast<int>(window >> 16), 0xE0);
    EXPECT_GT(static_cast<int>(window & 0xFF), 0xC0);
    EXPECT_GT(Colours(upgrade, 40, 260, 500, 860), 150u);
    // Row names differ by language; the Korean ones are drawn in Hangul glyphs, which the Latin
    // fallback font would leave out (the row would stay as blank as its card).
    const std::size_t names = Colours(upgrade, 140, 275, 340, 305);
    EXPECT_GT(names, korean() ? 12u : 8u);
    SDL_FreeSurface(start);
    SDL_FreeSurface(fight);
    SDL_FreeSurface(upgrade);
}

INSTANTIATE_TEST_SUITE_P(Languages, GameScreensTest, ::testing::Values("en", "ko"));

}  // namespace
}  // namespace kunai
