#include "app/sdl/game_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/tape.h"
#include "app/sdl/video_screen.h"
#include "core/table_fixture.h"
#include "platform/services/local_ad_network.h"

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

// With a fixed clock the wall clock reads the autoplay's moment plus the offset, and moves with the frames
// played and the shifts asked for, not with the machine's time; without one the offset still counts.
TEST_F(GameSessionTest, AFixedClockMovesOnlyWithTheFramesAndShifts) {
    options.fixedClock = true;
    options.clockOffset = 90;
    GameSession session(options);
    ASSERT_TRUE(session.running()) << session.error();
    const Device& device = session.game()->world().device();
    const WallTicks start = AutoplayClockStart() + 90 * kTicksPerSecond;
    EXPECT_EQ(device.Now(), start);
    for (int frame = 0; frame < 120; ++frame)
        session.game()->Tick(1 / 60.0f, 1 / 60.0f);
    session.game()->ShiftClock(30);
    EXPECT_NEAR(static_cast<double>(device.Now() - start) / kTicksPerSecond, 32, 1e-3);

    options.fixedClock = false;
    options.dataDir = dir / "other";
    GameSession real(options);
    ASSERT_TRUE(real.running()) << real.error();
    const double ahead = static_cast<double>(real.game()->world().device().Now() - MakeSystemDevice()->Now());
    EXPECT_NEAR(ahead / kTicksPerSecond, 90, 5);
}

// Plays one rewarded video through the session: the window's taps go to the video, not the game.
class VideoSessionTest : public GameSessionTest {
  protected:
    void StartVideo(GameSession& session) {
        Run(session, 0.5f);  // the game's ad manager takes the network's handlers on its first frames
        ads = session.game()->world().scene().FindComponent<LocalAdNetwork>();
        ASSERT_NE(ads, nullptr);
        AdMediation::RewardedHandlers handlers;
        handlers.rewardReceived = [this](const std::string&) { ++rewards; };
        ads->SetRewardedHandlers(std::move(handlers));
        ads->LoadRewardedAd("video");
        Run(session, 1);
        ASSERT_TRUE(ads->IsRewardedAdReady("video"));
        ads->ShowRewardedAd("video");
        Run(session, 0.5f);
        ASSERT_TRUE(ads->IsVideoShowing());
    }
    static void Run(GameSession& session, float seconds) {
        for (float t = 0; t < seconds; t += 0.1f)
            session.Tick(0.1f, 0.1f);
    }

    LocalAdNetwork* ads = nullptr;
    int rewards = 0;
    static constexpr SDL_FPoint kClose{VideoScreen::kCloseButton.x + 30, VideoScreen::kCloseButton.y + 30};
};

TEST_F(VideoSessionTest, ClosingBeforeTheEndGivesNoReward) {
    options.ads.videoSeconds = 5;
    GameSession session(options);
    ASSERT_NO_FATAL_FAILURE(StartVideo(session));
    const FrameContent content = session.Content();
    ASSERT_TRUE(content.videoSecondsLeft);
    EXPECT_NEAR(*content.videoSecondsLeft, 4.5, 0.15);
    // Touches elsewhere, and the press of the close button, are taken without closing.
    EXPECT_TRUE(session.VideoPointer(PointerEvent::Kind::Up, {360, 640}));
    EXPECT_TRUE(session.VideoPointer(PointerEvent::Kind::Down, kClose));
    EXPECT_TRUE(ads->IsVideoShowing());
    EXPECT_TRUE(session.VideoPointer(PointerEvent::Kind::Up, kClose));
    EXPECT_FALSE(ads->IsVideoShowing());
    Run(session, 6);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(session.Content().videoSecondsLeft);
    EXPECT_FALSE(session.VideoPointer(PointerEvent::Kind::Up, kClose));  // the game has its taps back
}

TEST_F(VideoSessionTest, WatchingToTheEndRewardsOnce) {
    options.ads.videoSeconds = 2;
    GameSession session(options);
    ASSERT_NO_FATAL_FAILURE(StartVideo(session));
    Run(session, 2);
    EXPECT_FALSE(ads->IsVideoShowing());
    EXPECT_EQ(rewards, 1);
}

// A window run with --record plays whole 1/60 s steps whatever its frames took, moves its clock by the
// time spent away, and leaves a tape that replays to the same state on a fresh save folder: drawing
// every frame, as the window does, changes nothing the game sees (its field was once framed by a
// camera of the window's own, made before the game's, which moved every drag and drawn body).
TEST_F(GameSessionTest, ARecordedWindowRunPlaysWholeStepsAndItsTapeReplaysToTheSameState) {
    options.recordPath = (dir / "window.tape").string();
    options.seed = 5;
    const float frames[] = {0.013f, 0.021f, 0.034f, 0.016f, 0.017f, 0.05f};
    double played = 0;
    {
        GameSession session(options);
        ASSERT_TRUE(session.running());
        for (int i = 0; i < 1200; ++i) {
            const float delta = frames[i % std::size(frames)];
            session.Advance(delta);
            (void)session.Content();
            played += delta;
            if (i % 150 == 149) {
                // A press and a drag on the field where the army stands, and a short trip away.
                Game& game = *session.game();
                game.PointerDown(360, 700);
                game.PointerMove(380, 720);
                game.PointerUp(380, 720);
                session.SetPaused(true);
                session.SetPaused(false);
            }
        }
    }
    std::ifstream in(*options.recordPath);
    std::string error;
    const std::optional<Tape> tape = ReadTape(in, error);
    ASSERT_TRUE(tape) << error;
    EXPECT_EQ(tape->header.source, "window");
    EXPECT_NEAR(tape->endFrame, played * 60, 1);
    int pauses = 0, clocks = 0, downs = 0;
    for (const TapeEvent& event : tape->events) {
        pauses += event.verb == TapeVerb::Pause;
        clocks += event.verb == TapeVerb::Clock;
        downs += event.verb == TapeVerb::Down;
    }
    EXPECT_EQ(pauses, 8);
    EXPECT_EQ(clocks, 8);
    EXPECT_EQ(downs, 8);

    const ReplayOutcome replay = Replay(*tape, options.assetDir, dir / "replay");
    EXPECT_TRUE(replay.startError.empty()) << replay.startError;
    EXPECT_FALSE(replay.partedAt) << "parted at frame " << *replay.partedAt;
    EXPECT_GE(replay.hashesAgreed, 20);
}

}  // namespace
}  // namespace kunai
