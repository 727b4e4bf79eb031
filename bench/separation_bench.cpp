#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "game/units/separation.h"

namespace kunai {
namespace {

// One frame of spacing for a crowd of `range(0)` bodies packed the way an army gathers round its
// target: on a patch whose area grows with the count, so each body has a few neighbours in reach.
void BM_SeparationStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float side = Separation::kSpacing * std::sqrt(static_cast<float>(count));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(-side / 2, side / 2);
    std::vector<Vector3> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back({along(random), 0, along(random)});
    Separation separation;
    for (auto _ : state) {
        const std::vector<Vector3>& push = separation.Step(positions, 1.0f / 60);
        benchmark::DoNotOptimize(push.data());
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_SeparationStep)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kunai
