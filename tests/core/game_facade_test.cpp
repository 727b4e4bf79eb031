/*
 * Drives a complete Game through its public entries (ticks, pause, pointer, back key and quit) and
 * checks what they do to the world beneath. Each test starts a game on the source tree's assets
 * with a temporary data folder, which the destructor deletes. hud() and UIManager are used only
 * while the game is running.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/game.h"
#include "game/hud/ui_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {
namespace {

class GameFacadeTest : public ::testing::Test {
  protected:
    GameFacadeTest() {
        GameOptions options;
        options.assetDir = KUNAI_SOURCE_DIR "/assets";
        options.dataDir = dir;
        game = std::make_unique<Game>(std::move(options));
    }
    ~GameFacadeTest() override {
        // The game has to go before its data folder is deleted. Left to the member's own
        // destruction, it would still be alive during the removal, since members are destroyed
        // after this body.
        game.reset();
        std::filesystem::remove_all(dir);
    }

    Hud& hud() { return game->world().hud(); }

    // The process id keeps test processes running side by side in separate folders. Tests within
    // one process reuse the name, after the destructor has emptied it.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kunai_facade_" + std::to_string(::getpid()));
    std::unique_ptr<Game> game;
};

TEST_F(GameFacadeTest, PausedTicksMoveNoTime) {
    game->Tick(0.5f);
    const double before = game->Snapshot().gameTime;
    game->SetPaused(true);
    game->Tick(10);
    EXPECT_EQ(game->Snapshot().gameTime, before);
    game->SetPaused(false);
    game->Tick(0.5f);
    EXPECT_GT(game->Snapshot().gameTime, before);
}

TEST_F(GameFacadeTest, PointerClicksAButtonInCanvasUnits) {
    Button& button = hud().canvas().Add<Button>("btn_Hire");
    button.position = {100, 1000};
    button.size = {200, 100};
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    game->PointerDown(150, 1050);
    EXPECT_TRUE(button.pressed());
    game->PointerMove(500, 500);  // dragged off: no longer pressed
    EXPECT_FALSE(button.pressed());
    game->PointerMove(160, 1060);
    // Moving back over the button presses it again, so this release completes exactly one click
    // despite the drag outside.
    game->PointerUp(160, 1060);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameFacadeTest, BackKeyClosesOnlyTheTopmostOpenPopup) {
    // Past the loading cover and the first start's boss alert.
    for (int frame = 0; frame < 6 * 60; ++frame)
        game->Tick(1.0f / 60);
    UIManager& ui = *UIManager::instance();
    // A popup still open from the start-up would take one of the Back calls below, so the count of
    // closings relies on none being open here.
    ASSERT_FALSE(ui.IsActivePopup());
    ui.SetPopup(UIPopup::Enhance);
    ui.SetPopup(UIPopup::Shop);  // drawn above: a higher id, and opened later

    EXPECT_TRUE(game->Back());
    EXPECT_FALSE(ui.IsShown(UIPopup::Shop));
    EXPECT_TRUE(ui.IsShown(UIPopup::Enhance));
    EXPECT_TRUE(game->Back());
    EXPECT_FALSE(ui.IsActivePopup());
    // Back returns true only when it closed a popup, and none is left.
    EXPECT_FALSE(game->Back());
}

TEST_F(GameFacadeTest, EntriesAfterQuitDoNothing) {
    game->Quit();
    EXPECT_FALSE(game->started());
    game->Tick(1);
    game->PointerDown(1, 1);
    EXPECT_FALSE(game->Back());
}

}  // namespace
}  // namespace kunai
