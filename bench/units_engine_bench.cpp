/*
 * Times a frame tick together with twenty ray casts in a world filled with animated models and
 * capsule colliders. Models and trigger volumes report to one shared counter, which keeps the
 * callback work tiny. The hit and event totals go to DoNotOptimize after the loop, so the compiler
 * cannot drop the counting.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/animation_player.h"
#include "platform/engine/collider.h"
#include "platform/engine/model_library.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

constexpr std::string_view kFighter = R"({ "clips": [
  { "name": "Attack01", "length": 0.8, "loop": true,
    "events": [ { "name": "Attack", "time": 0.35 }, { "name": "AttackEnd", "time": 0.6 } ] } ] })";

struct Counter : AnimationEventListener, CollisionListener {
    std::size_t events = 0;
    void OnAnimationEvent(std::string_view) override { ++events; }
    void OnTriggerEnter(Collider&) override { ++events; }
};

// One frame of a busy battlefield: 100 models attacking (two events a pass), 50 capsules of which 10 are
// trigger volumes that listen, and 20 taps' worth of ray casts on the unit layer.
void BM_FrameWithModelsCollidersAndRays(benchmark::State& state) {
    World world;
    Counter counter;
    const auto model = ModelLibrary::Parse(kFighter, "Prefab/Bench", "bench");
    for (int i = 0; i < 100; ++i) {
        SceneObject& object = world.scene().Create("model");
        auto& player = object.AddComponent<AnimationPlayer>(model);
        player.SetEventListener(&counter);
        player.Play("Attack01");
        // The offsets run from 0 to 0.792, just short of the 0.8 clip length, so they cover one
        // pass.
        player.Advance(0.008f * static_cast<float>(i));  // spread the event moments over the frames
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject& object = world.scene().Create("unit");
        // Ten columns by five rows: unit 27 stands at x 2, z 4.
        object.transform().SetPosition({static_cast<float>(i % 10) - 5, 0, static_cast<float>(i / 10) * 2});
        // Ten units land on "Die", which leaves 40 on the layer the rays ask for.
        object.SetLayer(i % 5 == 0 ? "Die" : "Player");
        auto& collider = object.AddComponent<Collider>(ColliderShape::Capsule(0.4f, 2, {0, 1, 0}));
        if (i % 5 == 0) {
            collider.SetTrigger(true);
            collider.SetListener(&counter);
        }
    }
    std::size_t hits = 0;
    for (auto _ : state) {
        world.frame().Tick(1.0f / 60, 1.0f / 60);
        for (int ray = 0; ray < 20; ++ray) {
            // A ray falls as fast as it moves forward, so from height 12 at z -8 it reaches the
            // ground at z 4, in the third row.
            const Vector3 origin{static_cast<float>(ray % 10) - 5, 12, -8};
            hits += world.physics().Raycast(origin, {0, -1, 1}, 100, "Player").has_value();
        }
    }
    benchmark::DoNotOptimize(hits);
    benchmark::DoNotOptimize(counter.events);
}
BENCHMARK(BM_FrameWithModelsCollidersAndRays)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kunai
