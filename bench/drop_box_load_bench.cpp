#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "game/core/game_manager.h"
#include "game/game.h"
#include "game/stageplay/box_manager.h"
#include "platform/store/sqlite_preference_store.h"

namespace kunai {
namespace {

// A save folder holding `count` drop boxes on the stage being played; removed when it goes.
class BoxSave {
  public:
    explicit BoxSave(int count) {
        std::random_device seed;
        m_folder = std::filesystem::temp_directory_path() / ("kunai-bench-boxes-" + std::to_string(seed()));
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(m_folder);
        if (!opened.store) {
            m_error = opened.error;
            return;
        }
        std::string boxes;
        for (int key = 1; key <= count; ++key)
            boxes += std::to_string(key) + ":101:" + std::to_string(key % 7) + ".5:0:-" +
                     std::to_string(key % 11) + ".25&";
        opened.store->SetString("DropBox_1", boxes);
        opened.store->Flush();
    }
    ~BoxSave() { std::filesystem::remove_all(m_folder); }

    const std::string& error() const { return m_error; }

    // A game on the save, played to the frame that has put every box back on the field.
    std::unique_ptr<Game> Start() const {
        GameOptions options;
        options.assetDir = KUNAI_ASSET_DIR;
        options.dataDir = m_folder;
        auto game = std::make_unique<Game>(std::move(options));
        const auto loading = [] {
            return !GameManager::IsInstance() || GameManager::instance()->loadPhase() == LoadPhase::Loading ||
                   GameManager::instance()->loadPhase() == LoadPhase::Initialised;
        };
        while (loading())
            game->Tick(1.0f / 60);
        return game;
    }

  private:
    std::filesystem::path m_folder;
    std::string m_error;
};

// A start of the game on a save of `count` boxes, up to the frame that has put them all back on the
// field: the load is linear in the boxes.
void BM_StartWithDropBoxes(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const BoxSave save(count);
    if (!save.error().empty()) {
        state.SkipWithError(save.error().c_str());
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<Game> game = save.Start();
        if (static_cast<int>(BoxManager::instance()->Boxes().size()) != count)
            state.SkipWithError("not every box came back");
        state.PauseTiming();
        game->Quit();
        game.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_StartWithDropBoxes)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The close of a game holding `count` boxes on its field, from the quit to the last object gone: linear
// in the boxes too.
void BM_CloseWithDropBoxes(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const BoxSave save(count);
    if (!save.error().empty()) {
        state.SkipWithError(save.error().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Game> game = save.Start();
        state.ResumeTiming();
        game->Quit();
        game.reset();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_CloseWithDropBoxes)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace kunai
