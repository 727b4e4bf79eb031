#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "game/core/game_manager.h"
#include "game/game.h"
#include "game/stageplay/box_manager.h"
#include "platform/store/sqlite_preference_store.h"

namespace kunai {
namespace {

// A start of the game on a save holding `count` drop boxes on the stage being played, up to the frame
// that has put them all back on the field: the load is linear in the boxes.
void BM_StartWithDropBoxes(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    std::random_device seed;
    const auto folder =
        std::filesystem::temp_directory_path() / ("kunai-bench-boxes-" + std::to_string(seed()));
    {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(folder);
        if (!opened.store) {
            state.SkipWithError(opened.error.c_str());
            return;
        }
        std::string boxes;
        for (int key = 1; key <= count; ++key)
            boxes += std::to_string(key) + ":101:" + std::to_string(key % 7) + ".5:0:-" +
                     std::to_string(key % 11) + ".25&";
        opened.store->SetString("DropBox_1", boxes);
        opened.store->Flush();
    }
    for (auto _ : state) {
        GameOptions options;
        options.assetDir = KUNAI_ASSET_DIR;
        options.dataDir = folder;
        Game game(std::move(options));
        const auto loading = [] {
            return !GameManager::IsInstance() || GameManager::instance()->loadPhase() == LoadPhase::Loading ||
                   GameManager::instance()->loadPhase() == LoadPhase::Initialised;
        };
        while (loading())
            game.Tick(1.0f / 60);
        if (static_cast<int>(BoxManager::instance()->Boxes().size()) != count)
            state.SkipWithError("not every box came back");
        state.PauseTiming();
        game.Quit();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartWithDropBoxes)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace kunai
