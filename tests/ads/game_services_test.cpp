/*
 * Starts a whole game on the shipped assets with a fresh data folder and checks that it brings up
 * analytics and ads by itself. The ad mode given in the options is then proved by its effect, with
 * a reward request made through AdManager.
 */
#include <gtest/gtest.h>

#include "build_settings.h"
#include "game/ads/ad_manager.h"
#include "game/game.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_analytics.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::TempDir;

TEST(GameServicesTest, TheGameStartBringsUpAnalyticsAndAdsWithTheBannerHiddenAndTheOptionsApplied) {
    TempDir dir("game-services");
    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    options.dataDir = dir.path();
    options.ads.mode = LocalAdSettings::Mode::Close;
    Game game(std::move(options));
    // These 240 ticks make 4 s, enough for the services to initialise and the first video to load.
    for (int i = 0; i < 4 * 60; ++i)
        game.Tick(1.0f / 60);

    Scene& scene = game.world().scene();
    const LocalAnalytics* analytics = scene.FindComponent<LocalAnalytics>();
    ASSERT_NE(analytics, nullptr);
    EXPECT_TRUE(analytics->IsInitialized());
    EXPECT_EQ(analytics->activations(), 1);
    EXPECT_EQ(analytics->path(), dir / "analytics.jsonl");

    LocalAdNetwork* network = scene.FindComponent<LocalAdNetwork>();
    ASSERT_NE(network, nullptr);
    EXPECT_FALSE(network->isBannerShowing());
    EXPECT_EQ(network->bannerColour(), (Rgba{0, 0, 0, 1}));
    EXPECT_TRUE(network->IsRewardedAdReady(build_settings::kRewardedAdUnitId)) << "preloaded";

    std::vector<int> results;
    AdManager::instance()->ShowRewardVideo(AdsType::OfflineAds, [&](int r) { results.push_back(r); });
    for (int i = 0; i < 10 * 60; ++i)
        game.Tick(1.0f / 60);
    // A single 0 rules out a full watch (1), a missing network (-1) and a second call.
    EXPECT_EQ(results, std::vector<int>{0}) << "the game's ad network closes videos early, as asked";
}

}  // namespace
}  // namespace kunai
