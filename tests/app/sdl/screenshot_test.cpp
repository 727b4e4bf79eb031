#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/sdl/painter.h"
#include "app/sdl/text_renderer.h"
#include "sdl_fixture.h"

namespace kunai {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public testing_support::OffscreenTest {
  protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        dir = fs::temp_directory_path() / ("kunai_shot_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game binary with a clean environment for the display, and loads the PNG it wrote.
    SDL_Surface* Shoot(const std::string& arguments) {
        const fs::path png = dir / "shot.png";
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + KUNAI_BINARY +
                                    " --screenshot " + png.string() + " " + arguments + " > " +
                                    (dir / "out.txt").string() + " 2>&1";
        return ShootAndLoad(command, png.string());
    }

    fs::path dir;
};

TEST_F(ScreenshotTest, DemoBattleFrameIsDrawnWithItsHudAreas) {
    SDL_Surface* shot = Shoot("--after 1 --size 540x960 --demo forest --data-dir " + (dir / "data").string());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    EXPECT_GT(Colours(shot, 0, 0, 540, 960), 500u);     // the whole frame is busy
    EXPECT_GT(Colours(shot, 0, 0, 540, 110), 40u);      // top bar: counters with icons and text
    EXPECT_GT(Colours(shot, 0, 760, 540, 960), 40u);    // bottom panel: menu buttons, hire button, gauge
    EXPECT_GT(Colours(shot, 40, 300, 500, 700), 200u);  // the field with its figures
    // The bottom menu's dark purple backdrop shows between its buttons.
    const Uint32 panel = At(shot, 4, 955);
    EXPECT_LT(static_cast<int>(panel >> 16), 0x60);
    EXPECT_GT(static_cast<int>(panel & 0xFF), static_cast<int>((panel >> 8) & 0xFF) + 20);
    SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTest, WideSizeIsPillarboxed) {
    SDL_Surface* shot = Shoot("--size 1080x960 --demo night --data-dir " + (dir / "data").string());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(Colours(shot, 0, 0, 260, 960), 1u);  // the bar is one flat colour
    EXPECT_GT(Colours(shot, 270, 0, 810, 960), 300u);
    SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTest, UnusableSaveFolderShowsTheErrorScreen) {
    const fs::path blocker = dir / "file";
    std::ofstream(blocker) << "not a folder";
    SDL_Surface* shot = Shoot("--demo forest --data-dir " + (blocker / "save").string());
    ASSERT_NE(shot, nullptr);
    // The message panel sits where the field would be, and no HUD is drawn.
    EXPECT_GT(static_cast<int>(At(shot, 270, 300) >> 16), 0xE0);
    EXPECT_LT(Colours(shot, 0, 760, 540, 960), 40u);
    SDL_FreeSurface(shot);
    std::ifstream log(dir / "out.txt");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("save folder"), std::string::npos);
}

TEST_F(ScreenshotTest, KoreanTextDrawsHangulGlyphs) {
    Painter painter(target.renderer());
    painter.SetFit(CanvasFit::ForWindow(target.width(), target.height()));
    TextRenderer text(painter);
    const std::string korean = "스테이지 12 웨이브";
    ASSERT_TRUE(text.HasGlyphs(korean)) << "the font lacks Hangul: install fonts-nanum";
    EXPECT_FALSE(text.HasGlyphs("\xEF\xBF\xBF"));  // a non-character no font draws

    SDL_SetRenderDrawColor(target.renderer(), 10, 20, 30, 255);
    SDL_RenderClear(target.renderer());
    TextStyle style;
    style.size = 48;
    const float width = text.Draw(korean, {360, 640}, style);
    SDL_RenderPresent(target.renderer());
    EXPECT_GT(width, 200);
    int changed = 0;
    for (int y = 460; y < 500; ++y)
        for (int x = 0; x < 540; ++x)
            changed += target.Pixel(x, y) != 0x0A141EFFu;
    EXPECT_GT(changed, 1000);
}

}  // namespace
}  // namespace kunai
