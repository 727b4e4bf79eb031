/*
 * Measures the cost of a frame tick with 10,000 suspended coroutines, first with waits that stay
 * asleep, then with waits that each tick wakes. The world and its sequences are built ahead of the
 * timed loop, so their cost is left out.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

class Owner : public Behaviour {};

// At 1/60 a tick, 1e9 is 6e10 ticks away, beyond any benchmark run.
Sequence LongWait() {
    co_await WaitGame(1e9);
}

Sequence FrameLoop() {
    for (;;)
        co_await NextFrame();
}

// A frame in which 10,000 sequences wait and none is due.
void BM_FrameWithNothingDue(benchmark::State& state) {
    World world;
    Owner& owner = world.scene().Create("owner").AddComponent<Owner>();
    for (int i = 0; i < 10000; ++i)
        owner.StartSequence(LongWait());
    for (auto _ : state)
        world.frame().Tick(1.0f / 60, 1.0f / 60);
}
BENCHMARK(BM_FrameWithNothingDue);

// A frame that resumes 10,000 one-frame waits.
void BM_FrameResumingTenThousand(benchmark::State& state) {
    World world;
    Owner& owner = world.scene().Create("owner").AddComponent<Owner>();
    for (int i = 0; i < 10000; ++i)
        owner.StartSequence(FrameLoop());
    for (auto _ : state)
        world.frame().Tick(1.0f / 60, 1.0f / 60);
}
BENCHMARK(BM_FrameResumingTenThousand)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kunai
