#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include "game/save/user_data_manager.h"
#include "platform/engine/world.h"
#include "platform/store/sqlite_preference_store.h"

namespace kunai {
namespace {

// Times each call of `operation` and reports the median and the 99th percentile in microseconds.
template <class Operation>
void TimeEach(benchmark::State& state, Operation operation) {
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

// One Save() of the player record: JSON, encryption, Base64 and the set into the store.
void BM_SaveRecord(benchmark::State& state) {
    World world;
    UserDataManager& user = *UserDataManager::instance();
    user.Load([] {});
    user.AddGold(12345.678f);
    TimeEach(state, [&] { user.Save(); });
}
BENCHMARK(BM_SaveRecord);

// One flush of a changed integer key on the SQLite store (WAL, one transaction).
void BM_FlushChangedKey(benchmark::State& state) {
    std::random_device seed;
    const auto folder = std::filesystem::temp_directory_path() / ("kunai-bench-" + std::to_string(seed()));
    {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(folder);
        if (!opened.store) {
            state.SkipWithError(opened.error.c_str());
            return;
        }
        int level = 0;
        TimeEach(state, [&] {
            opened.store->SetInt("HireLevel", ++level);
            opened.store->Flush();
        });
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushChangedKey);

}  // namespace
}  // namespace kunai
