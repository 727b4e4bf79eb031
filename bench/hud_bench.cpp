#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/hud/layout/hud_layout.h"
#include "platform/engine/hud/tween.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// The input asks every frame whether the pointer is over the HUD: a hit test of the whole layout.
void BM_HitTestFullLayout(benchmark::State& state) {
    World world;
    BuildHudLayout(world.hud());
    world.hud().Find("stageLoading")->SetActive(false);
    float x = 0;
    for (auto _ : state) {
        x = x >= 719 ? 0 : x + 7;
        benchmark::DoNotOptimize(world.hud().HitTest({x, 800}));
    }
}
BENCHMARK(BM_HitTestFullLayout);

// A frame of heavy combat: 300 damage numbers rising at once.
void BM_HudTickWithRisingNumbers(benchmark::State& state) {
    World world;
    std::vector<Vector2> positions(300);
    std::vector<std::unique_ptr<Tween<Vector2>>> tweens;
    for (Vector2& position : positions) {
        auto& tween = *tweens.emplace_back(std::make_unique<Tween<Vector2>>());
        tween.to = {0, 35};
        tween.duration = 1e9f;
        tween.apply = [&position](const Vector2& v) { position = v; };
        tween.Play();
    }
    for (auto _ : state)
        world.hud().Tick(1.0f / 60, 1.0f / 60);
}
BENCHMARK(BM_HudTickWithRisingNumbers);

}  // namespace
}  // namespace kunai
