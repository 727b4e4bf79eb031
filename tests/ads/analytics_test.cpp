#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/ad_test_fixture.h"
#include "game/ads/analytics_client.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/log.h"
#include "platform/services/local_analytics.h"
#include "platform/services/wall_time.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::TempDir;

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsTest : public ::testing::Test {
  protected:
    TempDir dir{"analytics"};
    std::filesystem::path file = dir / "events.jsonl";

    LocalAnalytics& Install(World& world) {
        return world.scene().Create("Analytics").AddComponent<LocalAnalytics>(file);
    }
};

TEST_F(AnalyticsTest, EventsBeforeInitialisationAreDroppedAndLaterOnesAppendAsJsonLines) {
    for (int start = 1; start <= 2; ++start) {
        World world;
        static_cast<ManualDevice&>(world.device()).SetNow(WallTicksAt(2026, 12, 23, 9, 5, 7));
        LocalAnalytics& sdk = Install(world);
        AnalyticsClient& client = *AnalyticsClient::instance();
        client.LogEvent("TooEarly", std::nullopt, {});
        client.InitAnalytics();
        client.LogEvent("StillTooEarly", std::nullopt, {});
        world.frame().Tick(0.016f, 0.016f);
        ASSERT_TRUE(sdk.IsInitialized());
        EXPECT_EQ(sdk.activations(), 1);
        client.LogEvent("ClearStage", std::nullopt, {{"StageNo", std::to_string(start)}});
    }
    const std::vector<nlohmann::json> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u) << "the second start appends to the first one's events";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i]["name"], "ClearStage");
        EXPECT_EQ(lines[i]["parameters"], (nlohmann::json{{"StageNo", std::to_string(i + 1)}}));
        EXPECT_EQ(lines[i]["time"], "2026-12-23T09:05:07");
        EXPECT_FALSE(lines[i].contains("valueToSum"));
    }
}

TEST_F(AnalyticsTest, AnSdkThatCannotOpenItsFileStaysUninitialisedAndDropsEvents) {
    World world;
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    LocalAnalytics& sdk =
        world.scene().Create("Analytics").AddComponent<LocalAnalytics>(dir / "blocker" / "e.jsonl");
    const LogLevel threshold = Log::Threshold();
    Log::SetThreshold(LogLevel::Debug);
    {
        testing_support::LogCapture log;
        AnalyticsClient::instance()->InitAnalytics();
        world.frame().Tick(0.016f, 0.016f);
        AnalyticsClient::instance()->LogEvent("Reward", std::nullopt, {{"RewardType", "OfflineAds"}});
        EXPECT_TRUE(log.Contains("analytics: the analytics SDK failed to initialise"));
    }
    Log::SetThreshold(threshold);
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_EQ(sdk.activations(), 0);
}

TEST_F(AnalyticsTest, ARewardEventFollowsOnlyAVideoWatchedToItsReward) {
    struct Case {
        const char* name;
        LocalAdSettings::Mode mode;
        bool adsTest;
        bool online;
        int result;
        bool event;
    };
    using Mode = LocalAdSettings::Mode;
    const Case cases[] = {
        {"watched", Mode::Watch, false, true, 1, true},
        {"closed early", Mode::Close, false, true, 0, false},
        {"display failed", Mode::Fail, false, true, 0, false},
        {"ad test mode", Mode::Watch, true, true, 1, false},
        {"no network", Mode::Watch, false, false, -1, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        AdWorld ads(LocalAdSettings{.mode = c.mode});
        Install(ads.world);
        AnalyticsClient::instance()->InitAnalytics();
        ads.Tick(1);
        UserDataManager::instance()->AdsTest = c.adsTest ? 1 : 0;
        ads.device().SetNetworkReachable(c.online);

        std::vector<int> results;
        std::size_t eventsWhenCalled = 99;
        AdManager::instance()->ShowRewardVideo(AdsType::AutoMergeAds, [&](int result) {
            results.push_back(result);
            eventsWhenCalled = ReadLines(file).size();
        });
        ads.Tick(20);

        EXPECT_EQ(results, std::vector<int>{c.result}) << c.name;
        EXPECT_EQ(eventsWhenCalled, 0u) << c.name << ": the event follows the caller's callback";
        const std::vector<nlohmann::json> lines = ReadLines(file);
        ASSERT_EQ(lines.size(), c.event ? 1u : 0u) << c.name;
        if (c.event) {
            EXPECT_EQ(lines[0]["name"], "Reward");
            EXPECT_EQ(lines[0]["parameters"], (nlohmann::json{{"RewardType", "AutoMergeAds"}}));
        }
    }
}

}  // namespace
}  // namespace kunai
