#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/sdl/frame_renderer.h"
#include "app/sdl/game_session.h"
#include "app/sdl/sample_hud.h"
#include "game/core/data_manager.h"
#include "game/hud/ui_manager.h"
#include "game/units/unit_manager.h"
#include "sdl_fixture.h"

namespace kunai {
namespace {

namespace fs = std::filesystem;

// The game's own screens drawn offscreen as the window draws them: a fresh start, a fight in stage 1
// with several ninjas, and the open upgrade popup, in English and in Korean. Texts the game has not
// set yet carry sample values. Each picture is kept in the test's temporary folder for a look.
class GameScreensTest : public testing_support::OffscreenTest,
                        public ::testing::WithParamInterface<const char*> {
  protected:
    GameScreensTest() {
        dir = fs::temp_directory_path() / ("kunai_screens_" + std::to_string(::getpid()) + "_" + GetParam());
        fs::create_directories(dir);
        options.dataDir = dir / "save";
        options.assetDir = KUNAI_SOURCE_DIR "/assets";
        options.language = GetParam();
    }
    ~GameScreensTest() override { fs::remove_all(dir / "save"); }

    bool korean() const { return std::string(GetParam()) == "ko"; }

    void Run(GameSession& session, float seconds) {
        for (float t = 0; t < seconds; t += 1 / 30.0f)
            session.Tick(1 / 30.0f, 1 / 30.0f);
        FillSampleHud(session.game()->world().hud(), korean());
    }

    void Shoot(GameSession& session, FrameRenderer& renderer, const std::string& name) {
        renderer.Render(session.Content(), target.width(), target.height());
        SDL_RenderPresent(target.renderer());
        EXPECT_EQ(target.SavePng((dir / (name + ".png")).string()), "");
    }

    // How many different colours a region holds: flat fills have one or two, drawn content many.
    std::size_t Colours(int x0, int y0, int x1, int y1) const {
        std::set<Uint32> seen;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                seen.insert(target.Pixel(x, y));
        return seen.size();
    }

    // Pixels of a region close to white: lettering on a coloured ribbon.
    int LightPixels(int x0, int y0, int x1, int y1) const {
        int light = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Uint32 p = target.Pixel(x, y);
                light += (p >> 24) > 0xE8 && ((p >> 16) & 0xFF) > 0xE8 && ((p >> 8) & 0xFF) > 0xE8;
            }
        return light;
    }

    fs::path dir;
    Options options;
};

TEST_P(GameScreensTest, StartFightAndUpgradePopupAreRealPictures) {
    GameSession session(options);
    ASSERT_TRUE(session.running()) << session.error();
    FrameRenderer renderer(target.renderer(), options.assetDir);
    renderer.SetDirectTarget(target.surface());

    Run(session, 1);
    Shoot(session, renderer, "start");
    EXPECT_GT(Colours(0, 0, 540, 960), 300u);     // not blank
    EXPECT_GT(Colours(0, 0, 540, 110), 40u);      // counters with icons and figures
    EXPECT_GT(Colours(0, 760, 540, 960), 40u);    // hire, upgrade and relic buttons
    EXPECT_GT(Colours(440, 200, 540, 480), 30u);  // side buttons
    const std::size_t emptyField = Colours(60, 330, 440, 700);

    ASSERT_TRUE(UnitManager::IsInstance() && DataManager::IsInstance());
    for (int level : {1, 1, 2, 2, 3, 4}) {
        const NinjaData* data = DataManager::instance()->GetNinjaData(level);
        ASSERT_NE(data, nullptr) << level;
        EXPECT_NE(UnitManager::instance()->CreateNinja(*data), nullptr);
    }
    Run(session, 3);
    Shoot(session, renderer, "fight");
    EXPECT_GE(UnitManager::instance()->CurrentAllyCount(), 6);
    EXPECT_GT(Colours(60, 330, 440, 700), emptyField + 40);  // the ninjas stand on the field

    ASSERT_TRUE(UIManager::IsInstance());
    UIManager::instance()->SetPopup(UIPopup::Enhance);
    FillSampleUpgradeList(session.game()->world().hud(), korean());
    Run(session, 0.2f);
    Shoot(session, renderer, "upgrade");
    // The window's light cream in its middle, rows with icons and prices, the title on its ribbon.
    const Uint32 window = target.Pixel(40, 500);
    EXPECT_GT(static_cast<int>(window >> 24), 0xE0);
    EXPECT_GT(Colours(40, 260, 500, 860), 150u);
    EXPECT_GT(LightPixels(180, 95, 360, 140), 150);
    if (korean()) {
        // The title and the row names are Hangul: the font has the glyphs and they were drawn.
        EXPECT_TRUE(renderer.text().HasGlyphs("강화"));
        EXPECT_GT(Colours(140, 280, 340, 310), 8u);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameScreensTest, ::testing::Values("en", "ko"));

}  // namespace
}  // namespace kunai
