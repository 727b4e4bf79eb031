/*
 * Times the battle on a small self-made world, once by the frame and once by the game hour. Both
 * benchmarks build a Battle, whose constructor writes its own unit tables, loads them, fills the
 * field and plays it in, and then they step it with Run. Managers are reached through their
 * instances, so the World a Battle owns has to exist before any of them is used.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/support/temp_assets.h"
#include "../tests/support/unit_tables.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/units/projectile.h"
#include "game/units/unit_manager.h"
#include "platform/engine/log.h"

namespace kunai {
namespace {

constexpr float kStep = 1.0f / 60;

// 30 ninjas (28 archers, 2 melee) around 10 enemies that neither die nor strike back, so the battle
// stays at full size: about 20 arrows in the air or stuck at any time, each hit playing its effect.
class Battle {
  public:
    Battle() {
        testing_support::UnitTables tables;
        tables.ninjaRows = {"1,Prefab/Unit/Ninja,10,100,2,0.3,1,1,0,2,Attack01",
                            "3,Prefab/Unit/Archer,30,300,2,0.3,4,2,1,2,Shoot01"};
        tables.enemyRows = {"1,0,Prefab/Unit/Enemy,1000000000,0,0,1,0.1,0,0"};
        // The tables have to be on disk before Load below reads them.
        tables.WriteTo(m_assets.dir);
        m_world = std::make_unique<World>(m_assets.Options());
        Log::SetThreshold(LogLevel::Error);
        DataManager::instance()->Load([] {});
        GameManager::instance();
        UnitManager& units = *UnitManager::instance();
        for (int i = 0; i < 10; ++i)
            units.CreateEnemy(*DataManager::instance()->GetEnemyData(1, false))->LoadEnemy();
        // Indices 0 to 27 take row 3, the archers, and 28 and 29 take row 1.
        for (int i = 0; i < 30; ++i)
            units.CreateNinja(*DataManager::instance()->GetNinjaData(i < 28 ? 3 : 1));
        // 600 steps are ten game seconds, so arrows are already flying when the caller starts to
        // measure.
        Run(10 * 60);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            m_world->frame().Tick(kStep, kStep);
    }

    int LiveProjectiles() const {
        int live = 0;
        for (SceneObject* object : m_world->scene().LiveObjects())
            if (auto* projectile = object->GetComponent<Projectile>();
                projectile && object->activeInHierarchy() && (projectile->Shoot() || projectile->HasHit()))
                ++live;
        return live;
    }

  private:
    // Declared before the world, so it is destroyed after it.
    testing_support::TempAssets m_assets;
    std::unique_ptr<World> m_world;
};

void BM_BattleFrame(benchmark::State& state) {
    Battle battle;
    for (auto _ : state)
        battle.Run(1);
    // Counted after the timed loop, so walking the scene's objects costs the measured frames
    // nothing.
    double live = 0;
    for (int i = 0; i < 600; ++i) {
        battle.Run(1);
        live += battle.LiveProjectiles();
    }
    state.counters["projectiles"] = live / 600;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

void BM_BattleGameHour(benchmark::State& state) {
    for (auto _ : state) {
        Battle battle;
        // 216,000 steps of 1/60 s make the hour; building the battle is timed with it.
        battle.Run(60 * 60 * 60);
    }
}
BENCHMARK(BM_BattleGameHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace kunai
