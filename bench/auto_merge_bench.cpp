#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/support/temp_assets.h"
#include "../tests/support/unit_tables.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/units/unit_manager.h"
#include "platform/engine/log.h"

namespace kunai {
namespace {

// The worst pair search: a field of 30 ninjas of the highest level, none of which may pair, so every
// check walks all 30 × 30 combinations.
void BM_AutoMergeCheckWithNoPair(benchmark::State& state) {
    testing_support::TempAssets assets;
    testing_support::UnitTables tables;
    tables.WriteTo(assets.dir);
    auto world = std::make_unique<World>(assets.Options());
    Log::SetThreshold(LogLevel::Error);
    DataManager::instance()->Load([] {});
    GameManager::instance();
    UnitManager& units = *UnitManager::instance();
    for (int i = 0; i < 30; ++i)
        units.CreateNinja(*DataManager::instance()->GetNinjaData(3));
    for (auto _ : state) {
        units.AutoMerge_Check();
        benchmark::DoNotOptimize(units.AutoNinjaList().size());
    }
}
BENCHMARK(BM_AutoMergeCheckWithNoPair);

}  // namespace
}  // namespace kunai
