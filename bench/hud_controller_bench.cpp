#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/input_manager.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/units/ninja_object.h"
#include "game/units/unit_manager.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// A world on the shipped tables with the HUD loaded and a full field of level-1 ninjas.
struct LoadedHud {
    LoadedHud() {
        WorldOptions options;
        options.assetDir = KUNAI_ASSET_DIR;
        world = std::make_unique<World>(std::move(options));
        DataManager::instance()->Load([] {});
        GameManager::instance();
        InputManager::instance()->Load([] {});
        UIManager::instance()->Load([] {});
        world->hud().Find("stageLoading")->SetActive(false);
        const NinjaData& row = *DataManager::instance()->GetNinjaData(1);
        while (UnitManager::instance()->CurrentAllyCount() <
               DataManager::instance()->GenericData().PlayUnitMaxCount)
            UnitManager::instance()->CreateNinja(row);
    }
    std::unique_ptr<World> world;
};

// Every frame with a finger down: the HUD hit test, the world rays and the drag along the ground.
void BM_PressAndDragOverAFullField(benchmark::State& state) {
    LoadedHud game;
    TouchInput& touches = game.world->touchInput();
    const NinjaObject* first = nullptr;
    UnitManager::instance()->Ninjas().ForEach(
        [&](const NinjaObject& ninja) { first = first ? first : &ninja; });
    const Vector2 at = *game.world->hud().WorldToCanvas(first->CurrentPosition(), 1.0f);
    touches.Down(0, at);
    game.world->frame().Tick(1.0f / 60, 1.0f / 60);
    if (!InputManager::instance()->SelectedAI())
        state.SkipWithError("the press picked no ninja up");
    float x = 200;
    for (auto _ : state) {
        x = x >= 520 ? 200 : x + 3;
        touches.Move(0, {x, 700});
        game.world->frame().Tick(1.0f / 60, 1.0f / 60);
    }
}
BENCHMARK(BM_PressAndDragOverAFullField);

// A kill pays: the counters are redrawn with both number formats and the hire panel re-read.
void BM_RefreshAllTexts(benchmark::State& state) {
    LoadedHud game;
    for (auto _ : state)
        UITextManager::instance()->RefreshAll();
}
BENCHMARK(BM_RefreshAllTexts);

// A burst of ten coins taken from the pool and flown home.
void BM_CoinBurstFromThePool(benchmark::State& state) {
    LoadedHud game;
    for (auto _ : state) {
        for (int index = 0; index < 10; ++index)
            UIManager::instance()->DropItem(ItemType::Gold, {300, 700, 0}, {320, 600, 0}, 1, index, true);
        for (int frame = 0; frame < 160; ++frame)
            game.world->frame().Tick(1.0f / 60, 1.0f / 60);
    }
}
BENCHMARK(BM_CoinBurstFromThePool)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kunai
