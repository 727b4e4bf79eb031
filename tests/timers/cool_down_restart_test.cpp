#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/core/data_manager.h"
#include "game/game.h"
#include "game/save/user_data_manager.h"
#include "game/timers/time_manager.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "platform/services/wall_time.h"
#include "platform/store/preference_store.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::TempDir;

// A game on the shipped tables (or those in `assets`) and the save in `dataDir`, with its wall clock at
// `now`, run past its game-load step.
std::unique_ptr<Game> StartAt(const std::filesystem::path& dataDir, WallTicks now,
                              std::filesystem::path assets = std::filesystem::path(KUNAI_SOURCE_DIR) /
                                                             "assets") {
    GameOptions options;
    options.assetDir = std::move(assets);
    options.dataDir = dataDir;
    options.device = std::make_unique<ManualDevice>(now);
    auto game = std::make_unique<Game>(std::move(options));
    for (int frame = 0; frame < 120; ++frame)
        game->Tick(1.0f / 60);
    return game;
}

// The shipped content with the free-gold cool-down at an hour.
std::filesystem::path HourOfFreeGold(const TempDir& dir) {
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::copy(std::filesystem::path(KUNAI_SOURCE_DIR) / "assets", assets,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path generic = assets / "Table" / "Table_Generic.csv";
    std::ifstream in(generic, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::size_t at = text.find("AdsGoldCoolTime,");
    text.replace(at, text.find('\n', at) - at, "AdsGoldCoolTime,3600");
    std::ofstream(generic, std::ios::binary) << text;
    return assets;
}

TEST(CoolDownRestartTest, ARestartRecomputesTheCoolDownsFromTheirStoredEndTimes) {
    TempDir dir("cool-down-restart");
    const std::filesystem::path assets = HourOfFreeGold(dir);
    const std::filesystem::path save = dir / "save";
    const WallTicks claimedAt = WallTicksAt(2026, 12, 23, 10, 0);
    {
        std::unique_ptr<Game> game = StartAt(save, claimedAt, assets);
        ASSERT_EQ(TimeManager::instance()->FreeShopGoldRemainTime(), 0);
        ASSERT_EQ(DataManager::instance()->GenericData().AdsGoldCoolTime, 3600);
        UserDataManager::instance()->SaveFreeAdsGoldCoolTime(true);
        UserDataManager::instance()->SaveFreeBoxTime(true);
        ASSERT_GT(TimeManager::instance()->FreeBoxRemainTime(), 0);
    }
    const int freeBoxTime = [&] {
        std::unique_ptr<Game> game = StartAt(save, claimedAt + 1800 * kTicksPerSecond, assets);
        const TimeManager& time = *TimeManager::instance();
        EXPECT_NEAR(time.FreeShopGoldRemainTime(), 1800, 2);
        return static_cast<int>(DataManager::instance()->GenericData().FreeBoxTime);
    }();
    std::unique_ptr<Game> game = StartAt(save, claimedAt + (freeBoxTime + 100) * kTicksPerSecond, assets);
    EXPECT_EQ(TimeManager::instance()->FreeBoxRemainTime(), 0);
}

// A clock set back since the end times were written makes each cool-down read at most its own length,
// never the time the clock was set back by.
TEST(CoolDownRestartTest, AClockSetBackReadsAtMostEachCoolDown) {
    struct Case {
        const char* name;
        double secondsBack;
    };
    for (const Case& c : {Case{"one hour", 3600}, Case{"thirty years", 30 * kSecondsPerYear}}) {
        SCOPED_TRACE(c.name);
        TempDir dir("cool-down-clock-back");
        const WallTicks firstStart = WallTicksAt(2026, 12, 23, 10, 0);
        // The first start writes the three end times as its own now: every reward is free.
        StartAt(dir.path(), firstStart).reset();
        std::unique_ptr<Game> game = StartAt(dir.path(), AddSeconds(firstStart, -c.secondsBack));
        const Generic& generic = DataManager::instance()->GenericData();
        const TimeManager& time = *TimeManager::instance();
        EXPECT_LE(time.FreeBoxRemainTime(), generic.FreeBoxTime);
        EXPECT_LE(time.FreeShopDiaRemainTime(), generic.AdsDiaCoolTime);
        EXPECT_LE(time.FreeShopGoldRemainTime(), generic.AdsGoldCoolTime);
        EXPECT_GT(time.FreeBoxRemainTime(), 0);
        for (int frame = 0; frame < 61; ++frame)
            game->Tick(1.0f / 60);
        const Text* shown = game->world().hud().Find<Text>("freeBoxTime");
        ASSERT_TRUE(shown);
        EXPECT_LE(shown->text, "10:00");
        EXPECT_EQ(shown->text.size(), 5u) << shown->text;
    }
}

// A clock carried to the end of its dates writes a leave time there; the next start, with the clock
// back, sets it aside instead of counting ten thousand years of offline minutes.
TEST(CoolDownRestartTest, ALeaveTimeAtTheEndOfTheDatesIsSetAsideAtTheNextStart) {
    TempDir dir("clock-at-the-end");
    const WallTicks noon = WallTicksAt(2026, 12, 23, 12, 0);
    {
        std::unique_ptr<Game> game = StartAt(dir.path(), noon);
        game->ShiftClock(9.2e11);
        EXPECT_EQ(game->world().device().Now(), kTicksEnd - 1);
    }
    std::unique_ptr<Game> game = StartAt(dir.path(), noon);
    EXPECT_EQ(game->world().store().GetString("OfflineTime_1"), "0");
    EXPECT_EQ(game->Snapshot().freeBoxRemainTime, 0);
}

}  // namespace
}  // namespace kunai
