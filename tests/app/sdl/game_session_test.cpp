#include "app/sdl/game_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/table_fixture.h"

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

TEST_F(GameSessionTest, BrokenTablesBecomeTheErrorScreen) {
    testing::TableFixture fixture;
    fixture.SetTable("RelicSlot", "slot,openStage,priceType,price\n1,x,1,0\n");
    options.assetDir = fixture.dir();
    GameSession session(options);
    for (int frame = 0; frame < 10 && session.running(); ++frame)
        session.Tick(1 / 60.0f, 1 / 60.0f);
    EXPECT_FALSE(session.running());
    const FrameContent content = session.Content();
    EXPECT_NE(content.error.find("Table/Table_RelicSlot.csv line 2"), std::string::npos) << content.error;
    EXPECT_EQ(content.hud, nullptr);
}

TEST_F(GameSessionTest, ShippedDataStartsAndDrawsTheField) {
    GameSession session(options);
    for (int frame = 0; frame < 90; ++frame)
        session.Tick(1 / 60.0f, 1 / 60.0f);
    ASSERT_TRUE(session.running()) << session.error();
    const FrameContent content = session.Content();
    EXPECT_TRUE(content.error.empty());
    EXPECT_NE(content.camera, nullptr);
    EXPECT_NE(content.hud, nullptr);
}

}  // namespace
}  // namespace kunai
