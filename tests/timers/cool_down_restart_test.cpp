#include <gtest/gtest.h>

#include "game/core/data_manager.h"
#include "game/game.h"
#include "game/save/user_data_manager.h"
#include "game/timers/time_manager.h"
#include "platform/services/wall_time.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::TempDir;

// A game on the shipped tables and the save in `dataDir`, with its wall clock at `now`, run past its
// game-load step.
std::unique_ptr<Game> StartAt(const std::filesystem::path& dataDir, WallTicks now) {
    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    options.dataDir = dataDir;
    options.device = std::make_unique<ManualDevice>(now);
    auto game = std::make_unique<Game>(std::move(options));
    for (int frame = 0; frame < 120; ++frame)
        game->Tick(1.0f / 60);
    return game;
}

TEST(CoolDownRestartTest, ARestartRecomputesTheCoolDownsFromTheirStoredEndTimes) {
    TempDir dir("cool-down-restart");
    const WallTicks claimedAt = WallTicksAt(2026, 12, 23, 10, 0);
    {
        std::unique_ptr<Game> game = StartAt(dir.path(), claimedAt);
        ASSERT_EQ(TimeManager::instance()->FreeShopGoldRemainTime(), 0);
        DataManager::instance()->GenericData().AdsGoldCoolTime = 3600;
        UserDataManager::instance()->SaveFreeAdsGoldCoolTime(true);
        UserDataManager::instance()->SaveFreeBoxTime(true);
        ASSERT_GT(TimeManager::instance()->FreeBoxRemainTime(), 0);
    }
    const int freeBoxTime = [&] {
        std::unique_ptr<Game> game = StartAt(dir.path(), claimedAt + 1800 * kTicksPerSecond);
        const TimeManager& time = *TimeManager::instance();
        EXPECT_NEAR(time.FreeShopGoldRemainTime(), 1800, 2);
        return static_cast<int>(DataManager::instance()->GenericData().FreeBoxTime);
    }();
    std::unique_ptr<Game> game = StartAt(dir.path(), claimedAt + (freeBoxTime + 100) * kTicksPerSecond);
    EXPECT_EQ(TimeManager::instance()->FreeBoxRemainTime(), 0);
}

}  // namespace
}  // namespace kunai
