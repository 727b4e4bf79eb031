#include <benchmark/benchmark.h>

#include <chrono>

#include "../tests/support/temp_dir.h"
#include "app/autoplay/autoplay.h"
#include "app/autoplay/player.h"
#include "app/autoplay/run.h"
#include "game/core/game_manager.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/log.h"

namespace kunai {
namespace {

// Ten game minutes of the autoplay on a field at its highest limit, every invariant checked after each
// frame. The counter is the speed as a multiple of real time.
void BM_AutoplayFullField(benchmark::State& state, const char* profile) {
    Log::SetThreshold(LogLevel::Error);
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::TempDir save("bench-autoplay");
        RunSettings settings;
        settings.start.clockStart = AutoplayClockStart();
        settings.assetDir = KUNAI_ASSET_DIR;
        settings.dataDir = save.path();
        Run run(settings);
        run.Frames(60);
        // The highest field limit, bought before; the game reads it when it starts again.
        UserDataManager::instance()->SaveUpgradeLevel(UpgradeDef::NinjaPopulationMaxUpgrade, 9);
        run.Restart(2);
        const std::unique_ptr<Player> player = FindProfile(profile)->make(1);
        PlayFor(run, *player, 120);
        state.ResumeTiming();
        const AutoplayOutcome outcome = PlayFor(run, *player, 120 + 600);
        state.counters["ninjas"] = outcome.ninjas;
        state.counters["x_real_time"] = (outcome.playedSeconds - 120) / outcome.realSeconds;
        if (run.stopped())
            state.SkipWithError("an invariant broke");
    }
}
BENCHMARK_CAPTURE(BM_AutoplayFullField, idle, "idle")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayFullField, active, "active")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace kunai
