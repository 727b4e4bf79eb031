/*
 * Fights whole battles frame by frame until no enemy is left, then reports the kills, the frames
 * taken and where the ninjas stand. One test checks the counts after a win, the other fights one
 * seed twice and expects equal results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/game_manager.h"
#include "units/unit_fixture.h"

namespace kunai::testing_support {
namespace {

class BattleTest : public UnitFixture {
  protected:
    struct Outcome {
        int kills = 0;
        int framesToWin = 0;
        std::vector<float> ninjaX;
    };

    // Five ninjas against eight enemies brought in at most two at a time, the next one as soon as a
    // place is free (the wave flow's part).
    Outcome Fight(std::uint64_t seed) {
        // The repeat test calls Fight twice on one fixture, so each fight begins with a new start
        // from its seed.
        Start(seed);
        GameManager::instance()->SetWaveMax(2);
        for (int i = 0; i < 8; ++i)
            units().CreateEnemy(*data().GetEnemyData(1, false));
        for (const int level : {1, 1, 2, 2, 3})
            units().CreateNinja(*data().GetNinjaData(level));
        Outcome outcome;
        // The cap of 7200 frames ends a fight that is not won. framesToWin is then 7200, which the
        // first test rejects.
        for (int frame = 0; frame < 60 * 120 && units().Enemies().Count() > 0; ++frame) {
            while (units().CurrentEnemyLoadCount() < GameManager::instance()->WaveMax() &&
                   units().CurrentEnemyCount() > units().CurrentEnemyLoadCount()) {
                const int before = units().CurrentEnemyLoadCount();
                units().LoadNextEnemy();
                // A load that brings nobody in leaves the count as it was; without this break the
                // inner loop would never end.
                if (units().CurrentEnemyLoadCount() == before)
                    break;
            }
            Tick();
            outcome.framesToWin = frame + 1;
        }
        outcome.kills = GameManager::instance()->EnemyDieCount();
        units().Ninjas().ForEach(
            [&](NinjaObject& ninja) { outcome.ninjaX.push_back(ninja.CurrentPosition().x); });
        return outcome;
    }
};

TEST_F(BattleTest, NinjasBeatAWaveLoadedOneByOneAndEveryKillIsReported) {
    const Outcome outcome = Fight(5);
    EXPECT_EQ(outcome.kills, 8);
    EXPECT_EQ(units().CurrentEnemyCount(), 0);
    EXPECT_EQ(units().Enemies().Count(), 0u);
    EXPECT_EQ(units().CurrentAllyCount(), 5);
    EXPECT_LT(outcome.framesToWin, 60 * 120);
}

TEST_F(BattleTest, TheSameSeedFightsTheSameBattle) {
    const Outcome first = Fight(9);
    const Outcome second = Fight(9);
    EXPECT_EQ(first.framesToWin, second.framesToWin);
    // The positions are compared exactly, with no tolerance, so even a tiny drift between the two
    // runs fails.
    EXPECT_EQ(first.ninjaX, second.ninjaX);
}

}  // namespace
}  // namespace kunai::testing_support
