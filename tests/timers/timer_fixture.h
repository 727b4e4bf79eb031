#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/timers/time_manager.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "support/temp_assets.h"
#include "support/unit_tables.h"

namespace kunai::testing_support {

// A game world on small fixture tables with the HUD built, a wall clock that only moves when told, and
// frames of 1/60 s. Tests adjust the table values before Start().
class TimerFixture : public ::testing::Test, protected UnitTables {
  protected:
    static constexpr float kStep = 1.0f / 60;

    TimerFixture() {
        generic["FreeBoxTime"] = "600";
        generic["AdsDiaCoolTime"] = "600";
        generic["AdsGoldCoolTime"] = "3600";
        generic["AutoMergeMinTime"] = "10";
        generic["AutoMergeStage"] = "1";
        stageRewardRows = {"1,401,15,150"};
    }

    void Start() {
        world.reset();
        assets = std::make_unique<TempAssets>();
        WriteTo(assets->dir);
        assets->Write("Prefab/Santa", R"({"clips": [{"name": "Idle", "length": 1, "loop": true},
            {"name": "Dash", "length": 0.5, "loop": true}, {"name": "Stunned", "length": 1, "loop": true}]})");
        world = std::make_unique<World>(assets->Options());
        DataManager::instance()->Load([] {});
        ASSERT_TRUE(DataManager::instance()->Errors().empty()) << DataManager::instance()->Errors().front();
        GameManager::instance();
        UIManager::instance();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->frame().Tick(kStep, kStep);
    }
    void RunFor(double seconds) { Tick(static_cast<int>(seconds * 60 + 0.5)); }
    // Goes to the background, lets the wall clock move on by `seconds`, and comes back.
    void StayAway(double seconds) {
        time().OnApplicationPause(true);
        world->device().ShiftClock(seconds);
        time().OnApplicationPause(false);
    }

    TimeManager& time() { return *TimeManager::instance(); }
    UserDataManager& user() { return *UserDataManager::instance(); }
    UnitManager& units() { return *UnitManager::instance(); }
    Hud& hud() { return world->hud(); }
    std::string TextOf(const char* path) { return hud().Find<Text>(path)->text; }
    bool Shown(const char* path) { return hud().Find(path)->activeSelf(); }

    std::unique_ptr<TempAssets> assets;
    std::unique_ptr<World> world;
};

}  // namespace kunai::testing_support
