#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/ads/analytics_client.h"
#include "game/timers/time_manager.h"
#include "platform/engine/world.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_notification_center.h"

namespace kunai {
namespace {

std::filesystem::path BenchFolder() {
    const auto dir = std::filesystem::temp_directory_path() / "kunai-bench-services";
    std::filesystem::create_directories(dir);
    return dir;
}

// One "Reward" event: the client's check, the JSON line, the append and its flush.
void BM_AnalyticsEvent(benchmark::State& state) {
    const auto file = BenchFolder() / "analytics.jsonl";
    std::filesystem::remove(file);
    World world;
    world.scene().Create("Analytics").AddComponent<LocalAnalytics>(file);
    AnalyticsClient& client = *AnalyticsClient::instance();
    client.InitAnalytics();
    world.frame().Tick(0, 0);
    for (auto _ : state)
        client.LogEvent("Reward", std::nullopt, {{"RewardType", "AutoMergeAds"}});
    std::filesystem::remove(file);
}
BENCHMARK(BM_AnalyticsEvent);

// What every start spends on its reminders: three cancel-and-send pairs, each rewriting the file.
void BM_ScheduleThreeReminders(benchmark::State& state) {
    const auto file = BenchFolder() / "notifications.json";
    std::filesystem::remove(file);
    World world;
    world.scene().Create("Notifications").AddComponent<LocalNotificationCenter>(file);
    TimeManager& time = *TimeManager::instance();
    for (auto _ : state)
        for (const int id : {1, 3, 7})
            time.ScheduleLocalPush(id, 86'400 * id);
    std::filesystem::remove(file);
}
BENCHMARK(BM_ScheduleThreeReminders);

}  // namespace
}  // namespace kunai
