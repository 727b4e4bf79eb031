#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/core/game.h"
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
        game.reset();
        std::filesystem::remove_all(dir);
    }

    Hud& hud() { return game->world().hud(); }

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
    game->PointerUp(160, 1060);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameFacadeTest, BackKeyClosesOnlyTheTopmostOpenPopup) {
    Widget& lower = hud().canvas().Add<Widget>("Popup_Relic");
    Widget& upper = hud().canvas().Add<Widget>("Popup_Upgrade");
    Button& close = upper.Add<Button>("buttonClose");
    close.size = {60, 60};
    bool closedByButton = false;
    close.AddListener([&] {
        closedByButton = true;
        upper.SetActive(false);
    });
    hud().canvas().Add<Widget>("TopPanel");  // not a popup, though drawn last

    EXPECT_TRUE(game->CloseTopPopup());
    EXPECT_TRUE(closedByButton);
    EXPECT_FALSE(upper.activeSelf());
    EXPECT_TRUE(lower.activeSelf());

    EXPECT_TRUE(game->CloseTopPopup());  // no close button: hidden directly
    EXPECT_FALSE(lower.activeSelf());
    EXPECT_FALSE(game->CloseTopPopup());
}

TEST_F(GameFacadeTest, EntriesAfterQuitDoNothing) {
    game->Quit();
    EXPECT_FALSE(game->started());
    game->Tick(1);
    game->PointerDown(1, 1);
    EXPECT_FALSE(game->CloseTopPopup());
}

}  // namespace
}  // namespace kunai
