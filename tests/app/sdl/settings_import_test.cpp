/*
 * Plays a GameSession through its HUD to check that the settings popup can export a save and
 * import it again. Each test starts the session on the fixture's temporary folder, ticks it past
 * the start and presses widgets by path. The results are read from the wallet singleton, the files
 * in the folder and the popup's text. One test returns to an exported save; the other offers a
 * file with a wrong checksum and expects the running game to stay.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/save_transfer.h"
#include "app/sdl/game_session.h"
#include "game/save/save_file.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/hud/hud.h"
#include "support/temp_dir.h"

namespace kunai::testing_support {
namespace {

// The window's game with the settings popup's export and import, as a player taps them.
class SettingsImportTest : public ::testing::Test {
  protected:
    SettingsImportTest() {
        // Has to be set before a test body builds its session, so that SDL picks its dummy audio
        // driver and needs no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.dataDir = folder / "save";
        options.assetDir = KUNAI_SOURCE_DIR "/assets";
        options.dev = true;
    }
    ~SettingsImportTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // Steps game time at 60 ticks a second without waiting in real time: 0.1 seconds is 6 ticks.
    static void Play(GameSession& session, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame)
            session.Tick(1.0f / 60, 1.0f / 60);
    }
    // A failed press returns from Tap alone, not from the calling test. The ticks afterwards let
    // the game act on the press.
    static void Tap(GameSession& session, const std::string& path) {
        ASSERT_TRUE(session.game()->world().hud().Press(path)) << path;
        Play(session, 0.1);
    }
    static float Gold() { return UserDataManager::instance()->CurrentGold(); }
    std::filesystem::path SaveFile() const { return options.dataDir / save_file::kFileName; }

    TempDir folder{"settings-import"};
    Options options;
};

TEST_F(SettingsImportTest, TheExportedSaveComesBackWhenImportedFromTheSettings) {
    GameSession session(options);
    ASSERT_TRUE(session.running()) << session.error();
    Play(session, 6);
    Tap(session, "settingsButton");
    Tap(session, "Popup_Settings/exportSave");
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    const float exportedGold = Gold();

    // Gold found after the export is lost by going back to it.
    session.game()->KeyDown('g');
    Play(session, 0.1);
    ASSERT_GT(Gold(), exportedGold);
    // A new game may be made where the old one was freed: its clock, begun again, tells them apart.
    const auto framesBefore = session.game()->world().clock().frameCount;
    Tap(session, "Popup_Settings/importSave");
    ASSERT_TRUE(session.running()) << session.error();
    // The session was ticked 378 times before the import (360 + 6 + 6 + 6), while a new game has
    // had at most the six ticks that end Tap.
    EXPECT_LT(session.game()->world().clock().frameCount, framesBefore) << "the game did not start again";
    // The equality below also needs the game to earn nothing in these three seconds.
    Play(session, 3);
    EXPECT_FLOAT_EQ(Gold(), exportedGold);
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / kSaveBackupName));
}

TEST_F(SettingsImportTest, ABadFileIsRefusedInThePopupAndTheGamePlaysOn) {
    GameSession session(options);
    ASSERT_TRUE(session.running()) << session.error();
    Play(session, 6);
    // A SHA-256 digest has 64 hex digits, so "00" cannot match whatever the lines above it hold.
    std::ofstream(SaveFile(), std::ios::binary) << "kunai-save 1\ns\tGameData\tbroken\nsha256\t00\n";
    Tap(session, "settingsButton");
    Game* before = session.game();
    Tap(session, "Popup_Settings/importSave");
    EXPECT_EQ(session.game(), before);
    const Text* message = session.game()->world().hud().Find<Text>("Popup_Settings/transferText");
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->text.find("Import failed: the checksum does not match"), std::string::npos)
        << message->text;
    // A successful import leaves a backup, so its absence shows that the refusal came before that
    // step.
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / kSaveBackupName));
}

}  // namespace
}  // namespace kunai::testing_support
