/*
 * Measures how closely units stand in a fight and fails when bodies would cover each other. For
 * each army size the test starts on a wiped save, creates that many ninjas and, once a second for
 * thirty seconds, measures the living units of both sides. The mean distance to the nearest ally
 * must be at least one body width and the closest pair at least three quarters of one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <vector>

#include "game/core/data_manager.h"
#include "game/hud/drawn_body.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// The width of a drawn body of size 1 in world units: what must stay visible of every unit.
constexpr float kBodyDiameter = 2 * drawn_figure::kBodyHalfWidth * drawn_figure::kFigureHeight;

struct Spacing {
    float meanNearest = 0;
    float closest = std::numeric_limits<float>::max();
};

// Distances are taken on the ground, ignoring height. Units at x = 0, 1 and 3 have nearest
// distances 1, 1 and 2, so the mean is 4/3 and the closest 1. With fewer than two units both
// values are the largest float, so the checks pass and the running minimum stays as it was.
Spacing Measure(const std::vector<Vector3>& at) {
    Spacing spacing;
    if (at.size() < 2)
        return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float sum = 0;
    for (std::size_t i = 0; i < at.size(); ++i) {
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t j = 0; j < at.size(); ++j)
            if (i != j)
                nearest = std::min(nearest, std::hypot(at[i].x - at[j].x, at[i].z - at[j].z));
        sum += nearest;
        spacing.closest = std::min(spacing.closest, nearest);
    }
    spacing.meanNearest = sum / static_cast<float>(at.size());
    return spacing;
}

class CrowdTest : public StageFixture {
  protected:
    template <class T>
    static std::vector<Vector3> Fighting(const UnitRegistry<T>& registry) {
        std::vector<Vector3> at;
        registry.ForEach([&](const T& unit) {
            if (!unit.Die())
                at.push_back(unit.CurrentPosition());
        });
        return at;
    }
};

TEST_F(CrowdTest, AnArmyFightingAWaveKeepsEveryBodyInSight) {
    Start();
    int limit = 0;
    for (const auto& [kind, rows] : DataManager::instance()->UpgradeList())
        if (kind == UpgradeDef::NinjaPopulationMaxUpgrade)
            limit = static_cast<int>(rows.back().Value);
    std::vector<int> sizes{12, 20, limit};
    std::sort(sizes.begin(), sizes.end());
    // unique drops only equal neighbours, hence the sort before it: a limit of 20 leaves 12 and
    // 20, not 20 twice.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

    for (const int size : sizes) {
        SCOPED_TRACE(size);
        Spacing worst;
        // The default of 0 would win every min below, so this starts at the top, as closest
        // already does.
        worst.meanNearest = std::numeric_limits<float>::max();
        WipeSave();
        Start();
        const NinjaData& novice = *DataManager::instance()->GetNinjaData(1);
        for (int i = 0; i < size; ++i)
            units().CreateNinja(novice);
        for (int second = 1; second <= 30; ++second) {
            Tick(1);
            for (const auto& [side, at] : {std::pair{"ninjas", Fighting(units().Ninjas())},
                                           std::pair{"enemies", Fighting(units().Enemies())}}) {
                const Spacing spacing = Measure(at);
                worst.meanNearest = std::min(worst.meanNearest, spacing.meanNearest);
                worst.closest = std::min(worst.closest, spacing.closest);
                // Expectations rather than assertions, so a crowded second does not stop the run
                // and the summary is still printed.
                EXPECT_GE(spacing.meanNearest, kBodyDiameter) << side << " at second " << second;
                EXPECT_GE(spacing.closest, 0.75f * kBodyDiameter) << side << " at second " << second;
            }
        }
        std::cout << size << " ninjas: over 30 s, the smallest mean distance to the nearest ally was "
                  << worst.meanNearest << " and the closest pair " << worst.closest << " (body "
                  << kBodyDiameter << ")\n";
    }
}

}  // namespace
}  // namespace kunai::testing_support
