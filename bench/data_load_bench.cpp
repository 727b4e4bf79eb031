#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game/core/csv/csv_reader.h"
#include "game/core/data_manager.h"
#include "platform/engine/world.h"
#include "platform/text/file_bytes.h"

namespace kunai {
namespace {

// All eleven shipped tables: read, decode, parse and fill, in a fresh world each time.
void BM_LoadAllTables(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        WorldOptions options;
        options.assetDir = KUNAI_ASSET_DIR;
        World world(std::move(options));
        DataManager& data = *DataManager::instance();
        data.Load([] {});
        if (!data.Errors().empty())
            state.SkipWithError(data.Errors().front().c_str());
        rows = data.RowCount();
        benchmark::DoNotOptimize(data);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The line and field split, clean-up and conversion alone, over the shipped tables' text.
void BM_ParseTableText(benchmark::State& state) {
    std::string text;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KUNAI_ASSET_DIR) / "Table")) {
        const std::string bytes = ReadFileBytes(entry.path()).value_or("");
        // Each file's rows under one shared header would change the meaning; parse each as it stands.
        text += bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
        text += '\x1F';
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\x1F', start);
            benchmark::DoNotOptimize(CSVReader::ParseData(std::string_view(text).substr(start, end - start)));
            start = end + 1;
        }
        bytes += text.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ParseTableText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kunai
