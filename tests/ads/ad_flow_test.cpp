/*
 * Requests reward videos from AdManager against the local ad network in simulated time, and checks
 * what the caller's callback receives, when, and how many loads the network starts. Ticking before
 * a request sets how far the preload has come, so the same request can meet an unready SDK, a
 * running load or a ready video. The answers seen here are 1 for a video watched to its reward, 0
 * for one closed early or given up on, and -1 without network. Several tests go on ticking after
 * the answer, so that a second answer or a stray load would show.
 */
#include <gtest/gtest.h>

#include "ads/ad_test_fixture.h"
#include "game/save/user_data_manager.h"

namespace kunai {
namespace {

constexpr double kFrame = 1.0 / 60;

class AdFlowTest : public ::testing::Test, protected AdWorld {};

TEST_F(AdFlowTest, ALoadedVideoIsShownAtOnceAndPaysAboutFiftyMillisecondsAfterClosing) {
    Tick(1);
    ASSERT_TRUE(VideoReady());
    std::vector<Answer> answers;
    Request(answers);
    EXPECT_TRUE(network->IsVideoShowing());
    EXPECT_NEAR(network->VideoSecondsLeft(), network->settings().videoSeconds, 1e-6);

    // The last pass of the loop leaves this at the frame whose tick closed the video, and the
    // delay below is measured from there.
    double closedAt = 0;
    while (network->IsVideoShowing()) {
        Tick(kFrame);
        closedAt = now();
    }
    EXPECT_TRUE(answers.empty()) << "the result arrives after closing, never with it";
    Tick(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, 1);
    // At 60 frames a second 0.05 s is three frames, and the upper bound grants two more, so an
    // answer three to five frames after closing passes. The 1e-6 absorbs rounding in the summed
    // frame times.
    EXPECT_GE(answers[0].realTime - closedAt, 0.05 - 1e-6);
    EXPECT_LE(answers[0].realTime - closedAt, 0.05 + 2 * kFrame);
}

TEST_F(AdFlowTest, ClosingBeforeTheRewardGivesZeroAndTheNextVideoIsRequested) {
    Tick(1);
    std::vector<Answer> answers;
    Request(answers);
    Tick(1);
    const int loadsBefore = network->loadsStarted();
    network->CloseVideo();
    // No tick runs between closing and this check, so the next load has to start within CloseVideo
    // itself.
    EXPECT_EQ(network->loadsStarted(), loadsBefore + 1);
    TickUntilAnswered(answers);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, 0);
    Tick(1);
    EXPECT_TRUE(VideoReady());
    EXPECT_EQ(answers.size(), 1u);
}

TEST(AdReplaceTest, TwoRequestsInQuickSuccessionAnswerOnlyTheSecond) {
    struct Case {
        const char* name;
        double settleSeconds;  // 0: asked before the ad SDK is even ready
    };
    // The settle times come to 0, 2 and 60 ticks.
    for (const Case& c : {Case{"before the SDK is ready", 0}, Case{"while the preload runs", 2 * kFrame},
                          Case{"with a video ready", 1}}) {
        AdWorld ads;
        ads.Tick(c.settleSeconds);
        int firstCalls = 0;
        std::vector<int> second;
        AdManager::instance()->ShowRewardVideo(AdsType::ShopGoldAds, [&](int) { ++firstCalls; });
        AdManager::instance()->ShowRewardVideo(AdsType::ShopGoldAds, [&](int r) { second.push_back(r); });
        EXPECT_TRUE(AdManager::instance()->IsVideoPending()) << c.name;
        // RequestRewardVideo refuses while a request is pending, where ShowRewardVideo replaces
        // it. Its callback adds to firstCalls too, so the zero expected below covers both the
        // replaced and the refused request.
        EXPECT_FALSE(
            AdManager::instance()->RequestRewardVideo(AdsType::ShopDiaAds, [&](int) { ++firstCalls; }))
            << c.name << ": the game's controls do not replace a request";
        ads.Tick(20);
        EXPECT_FALSE(AdManager::instance()->IsVideoPending())
            << c.name << ": the replaced one does not count";
        EXPECT_EQ(firstCalls, 0) << c.name;
        EXPECT_EQ(second, std::vector<int>{1}) << c.name;
        EXPECT_FALSE(ads.network->IsVideoShowing()) << c.name;
    }
}

TEST(AdFailureTest, FailuresAreRetriedThreeTimesAndThenTheRequestGetsZero) {
    struct Case {
        const char* name;
        LocalAdSettings settings;
        double settleSeconds;
        int loads;  // loads the request starts
        double earliest, latest;
    };
    // Taken from the default settings, so the time bounds follow a change of the load time. With
    // 0.5 s, no fill is answered after 9 + 4 * 0.5 = 11 s and display failures after 3 * 0.5 = 1.5
    // s.
    const double load = LocalAdSettings{}.loadSeconds;
    const Case cases[] = {
        // The preload has given up after its own four loads; each failed load waits 3 s to retry.
        {"no fill", {.fillRate = 0}, 20, 4, 9 + 4 * load, 9 + 4 * load + 10 * kFrame},
        // A video is ready; each display failure reloads at once and shows the reload on arrival.
        {"display failures", {.mode = LocalAdSettings::Mode::Fail}, 1, 3, 3 * load, 3 * load + 10 * kFrame},
    };
    for (const Case& c : cases) {
        AdWorld ads(c.settings);
        ads.Tick(c.settleSeconds);
        const int loadsBefore = ads.network->loadsStarted();
        std::vector<AdWorld::Answer> answers;
        const double requestedAt = ads.now();
        ads.Request(answers);
        ads.TickUntilAnswered(answers);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0].result, 0) << c.name;
        EXPECT_GE(answers[0].realTime - requestedAt, c.earliest) << c.name;
        EXPECT_LE(answers[0].realTime - requestedAt, c.latest) << c.name;
        ads.Tick(20);
        EXPECT_EQ(ads.network->loadsStarted() - loadsBefore, c.loads) << c.name << ": none after giving up";
        EXPECT_EQ(answers.size(), 1u) << c.name;
    }
}

TEST_F(AdFlowTest, WithoutNetworkTheResultIsMinusOneAtOnceAndNoVideoIsAsked) {
    Tick(1);
    device().SetNetworkReachable(false);
    const int loadsBefore = network->loadsStarted();
    std::vector<Answer> answers;
    Request(answers);
    // Nothing has ticked since the request, so the answer must come from inside the call.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, -1);
    Tick(10);
    EXPECT_FALSE(network->IsVideoShowing());
    EXPECT_EQ(network->loadsStarted(), loadsBefore);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdFlowTest, TheAdTestModePaysAtOnceWithoutAVideo) {
    Tick(1);
    UserDataManager::instance()->AdsTest = 1;
    std::vector<Answer> answers;
    Request(answers);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, 1);
    EXPECT_FALSE(network->IsVideoShowing());
    EXPECT_TRUE(VideoReady());
}

TEST_F(AdFlowTest, APreloadWithoutNetworkFailsAndItsRetryThreeSecondsLaterLoads) {
    device().SetNetworkReachable(false);
    Tick(1);
    EXPECT_FALSE(VideoReady());
    device().SetNetworkReachable(true);
    // This check falls 4 s after the start and the next one at 4.5 s. With a 3 s wait and a 0.5 s
    // load, both hold only if the preload failed between about 0.5 s and 1 s.
    Tick(3);
    EXPECT_FALSE(VideoReady()) << "the retry waits 3 s after the failure, then loads for 0.5 s";
    Tick(0.5);
    EXPECT_TRUE(VideoReady());
}

}  // namespace
}  // namespace kunai
