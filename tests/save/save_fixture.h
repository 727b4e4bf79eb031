#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/data_manager.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/store/memory_preference_store.h"

namespace kunai::testing {

// 2026-12-23 12:00 local time as ticks since 0001-01-01.
inline constexpr WallTicks kNoon = 639'336'240'000'000'000;

// A world's options on the shipped tables, which give every saved value its range.
inline WorldOptions ShippedTables() {
    WorldOptions options;
    options.assetDir = KUNAI_SOURCE_DIR "/assets";
    return options;
}

// Loads the tables of the current world, as the start does before the save.
inline void LoadTables() {
    DataManager::instance()->Load([] {});
}

// A fresh world on an in-memory store that already holds `stored`, on the shipped tables, its clock at
// kNoon, and the warnings logged while it runs.
class SaveFixture {
  public:
    explicit SaveFixture(PreferenceStore::Values stored = {}, PreferenceStore::ForeignValues foreign = {}) {
        auto memory = std::make_unique<MemoryPreferenceStore>(std::move(stored), std::move(foreign));
        store = memory.get();
        WorldOptions options = ShippedTables();
        options.device = std::make_unique<ManualDevice>(kNoon);
        options.store = std::move(memory);
        world = std::make_unique<World>(std::move(options));
        LoadTables();
        m_previousSink = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning)
                warnings.emplace_back(text);
        });
    }
    ~SaveFixture() { Log::SetSink(m_previousSink); }

    // Loads the save; false when the load did not report completion exactly once.
    UserDataManager& Load() {
        UserDataManager& user = *UserDataManager::instance();
        user.Load([this] { ++completions; });
        return user;
    }
    std::string Flushed(const std::string& key) const {
        const auto it = store->flushed().find(key);
        return it == store->flushed().end() ? "<absent>" : std::get<std::string>(it->second);
    }

    MemoryPreferenceStore* store = nullptr;
    std::unique_ptr<World> world;
    std::vector<std::string> warnings;
    int completions = 0;

  private:
    Log::Sink m_previousSink;
};

}  // namespace kunai::testing
