#include "app/sdl/game_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log.h"

namespace kunai {
namespace {

namespace fs = std::filesystem;

class GameSessionTest : public ::testing::Test {
  protected:
    GameSessionTest() {
        dir = fs::temp_directory_path() / ("kunai_session_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        options.dataDir = dir / "save";
        options.assetDir = KUNAI_SOURCE_DIR "/assets";
    }
    ~GameSessionTest() override { fs::remove_all(dir); }

    fs::path dir;
    Options options;
};

TEST_F(GameSessionTest, SaveFolderIsCreatedOrItsFaultNamed) {
    EXPECT_EQ(CheckSaveFolder(dir / "a" / "b"), "");
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
    EXPECT_TRUE(fs::is_empty(dir / "a" / "b"));  // the write probe is gone again
    std::ofstream(dir / "plain") << "x";
    EXPECT_NE(CheckSaveFolder(dir / "plain" / "save").find("cannot be created"), std::string::npos);
}

TEST_F(GameSessionTest, UnusableSaveFolderStartsNoGame) {
    std::ofstream(dir / "plain") << "x";
    options.dataDir = dir / "plain" / "save";
    GameSession session(options);
    EXPECT_EQ(session.game(), nullptr);
    EXPECT_FALSE(session.running());
    EXPECT_NE(session.Content().error.find(options.dataDir.string()), std::string::npos);
}

TEST_F(GameSessionTest, AnErrorLoggedWhileLoadingBecomesTheErrorScreen) {
    GameSession session(options);
    ASSERT_TRUE(session.running());
    session.Tick(1 / 60.0f, 1 / 60.0f);
    ASSERT_EQ(session.game()->Snapshot().loadPhase, LoadPhase::Loading);
    EXPECT_TRUE(session.Content().error.empty());
    Log::Error("Table_Stage.csv row 4, column Wave: not a number");
    session.Tick(1 / 60.0f, 1 / 60.0f);
    EXPECT_FALSE(session.running());
    EXPECT_EQ(session.Content().error, "Table_Stage.csv row 4, column Wave: not a number");
}

}  // namespace
}  // namespace kunai
