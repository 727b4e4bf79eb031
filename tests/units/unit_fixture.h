#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/user_data_manager.h"
#include "game/stageplay/map_manager.h"
#include "game/units/unit_manager.h"
#include "support/temp_assets.h"
#include "support/unit_tables.h"

namespace kunai::testing_support {

// A battlefield with small fixture tables and models written to a temp asset folder, a fixed seed and a
// clock stepped at 60 frames per second. Tests adjust the table rows before Start().
class UnitFixture : public ::testing::Test, protected UnitTables {
  protected:
    static constexpr float kStep = 1.0f / 60;

    std::unique_ptr<TempAssets> assets;
    std::unique_ptr<World> world;

    void Start(std::uint64_t seed = 7);
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->frame().Tick(kStep, kStep);
    }
    void RunFor(float seconds) { Tick(static_cast<int>(seconds * 60 + 0.5f)); }

    UnitManager& units() { return *UnitManager::instance(); }
    DataManager& data() { return *DataManager::instance(); }

    // A ninja of `level` placed at `pos`.
    NinjaObject& Ninja(int level, Vector3 pos);
    // An enemy placed at `pos`, brought into play and (with `appear`) visible after its one second.
    EnemyObject& Enemy(int level, bool boss, Vector3 pos, bool appear = true);
    void OwnRelic(RelicDef relic, int level);
    void BuyUpgrade(UpgradeDef upgrade, int level);
};

}  // namespace kunai::testing_support
