/*
 * Checks the unit registry through its queries: who counts as nearest, which slot a new ninja
 * takes, when enemies enter, die and leave, and which ninjas may merge. Each test calls Start for
 * its own world, places units, then reads the result from the manager, the game counters or the
 * units. Time moves only through Tick and RunFor, so a check right after a call sees its immediate
 * effect. Creating an enemy that appears also runs a second of play for the units already placed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/game_manager.h"
#include "units/unit_fixture.h"

namespace kunai::testing_support {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::max();

class UnitManagerTest : public UnitFixture {
  protected:
    // Ninjas that stay where they are put: held, then set down without an opponent to walk to.
    NinjaObject& Still(Vector3 pos) {
        NinjaObject& ninja = Ninja(1, pos);
        ninja.SetState(CharacterState::Fly);
        ninja.SetState(CharacterState::Idle);
        return ninja;
    }
};

TEST_F(UnitManagerTest, NearestQueriesBreakTiesByRegistryOrderAndExcludeTheExactDistance) {
    Start();
    NinjaObject& searcher = Still({0, 0, 0});
    // This ninja and the next both lie exactly 2 from the origin, so only their order in the
    // registry can separate them.
    NinjaObject& first = Still({2, 0, 0});
    NinjaObject& second = Still({0, 0, 2});
    EXPECT_EQ(units().GetNearAllyAI(&searcher, {0, 0, 0}, kUnlimited), &first);
    // No unit is left out of this search, so the searcher itself wins at distance 0.
    EXPECT_EQ(units().GetNearAI({0, 0, 0}, false, 2.5f), &searcher);
    // The limit is strict: 2.0 leaves out units at exactly 2, while 2.0001 below lets both in.
    EXPECT_EQ(units().GetNearAllyAI(&searcher, {0, 0, 0}, 2.0f), nullptr);
    EXPECT_EQ(units().GetNearAllNinja(nullptr, {0, 0, 0}, 2.0f).size(), 1u);
    EXPECT_EQ(units().GetNearAllNinja(nullptr, {0, 0, 0}, 2.0001f),
              (std::vector<AI*>{&searcher, &first, &second}));
    // Neither a ninja nor an enemy: nothing.
    EXPECT_EQ(units().GetNearOppositeAI(nullptr, {0, 0, 0}, kUnlimited), nullptr);
    EXPECT_TRUE(units().GetNearAllyAIAll(nullptr, {0, 0, 0}, kUnlimited, true).empty());
}

TEST_F(UnitManagerTest, NewNinjaTakesTheMostRecentlyVacatedSlot) {
    Start();
    NinjaObject& a = Still({0, 0, 0});
    NinjaObject& b = Still({1, 0, 0});
    NinjaObject& c = Still({0, 0, 1});
    // Levels 2 and 3 tell the slots apart in the saved list; Initialize changes the level in place
    // and is handed the same ID again.
    a.Initialize(a.ID(), *data().GetNinjaData(2), {0, 0, 0}, 0, false);
    c.Initialize(c.ID(), *data().GetNinjaData(3), {0, 0, 1}, 0, false);
    units().RemoveObject(&b);
    NinjaObject& d = Still({1, 0, 0});
    // The slot is reused but the ID is not: three were handed out, so the fourth ninja gets 4.
    EXPECT_EQ(d.ID(), 4);
    EXPECT_EQ(units().CurrentAllyCount(), 3);
    units().SaveLocalData();
    // The list follows the slots: a, then d in b's old place, then c. Creation order would give 2,
    // 3, 1.
    EXPECT_EQ(UserDataManager::instance()->GetNinja(0), (std::vector<int>{2, 1, 3}));
    // d now stands before c: with both at distance 1 from the origin, d wins the tie.
    EXPECT_EQ(units().GetNearAllyAI(&a, {0, 0, 0}, kUnlimited), &d);
}

TEST_F(UnitManagerTest, MergeSearchAlsoFindsStunnedHeldAndMergingNinjas) {
    Start();
    NinjaObject& searcher = Still({0, 0, 0});
    NinjaObject& stunned = Still({0.5f, 0, 0});
    NinjaObject& held = Still({0, 0, 0.5f});
    NinjaObject& merging = Still({-0.5f, 0, 0});
    stunned.TakeStun();
    held.SetState(CharacterState::Fly);
    merging.AutoMerge(&searcher, false);
    // The last argument widens the search to ninjas that are stunned, held or merging. Without it
    // all three are passed over, so below even an unlimited range finds nobody.
    EXPECT_EQ(units().GetNearAllyAIAll(&searcher, {0, 0, 0}, 1, true),
              (std::vector<AI*>{&stunned, &held, &merging}));
    EXPECT_TRUE(units().GetNearAllyAIAll(&searcher, {0, 0, 0}, 1, false).empty());
    EXPECT_EQ(units().GetNearAllyAI(&searcher, {0, 0, 0}, kUnlimited), nullptr);
}

TEST_F(UnitManagerTest, EnemyIdsRestartAfterRemoveAllAndNinjaIdsKeepRising) {
    Start();
    Ninja(1, {0, 0, 0});
    units().CreateEnemy(*data().GetEnemyData(1, false));
    units().CreateEnemy(*data().GetEnemyData(1, false));
    EXPECT_EQ(units().CurrentEnemyCount(), 2);
    units().RemoveAllObject();
    EXPECT_EQ(units().CurrentEnemyCount(), 0);
    // IDs 1 and 2 were used before the removal, so a 1 here shows that the enemy counter
    // restarted.
    EXPECT_EQ(units().CreateEnemy(*data().GetEnemyData(1, false))->ID(), 1);
    EXPECT_EQ(Ninja(1, {0, 0, 0}).ID(), 2);
}

TEST_F(UnitManagerTest, LoadingBringsWaitingEnemiesInOnceEachUpToTheWaveLimit) {
    Start();
    GameManager::instance()->SetWaveMax(2);
    // Three enemies compete for two places, so one is still waiting after the third load call.
    for (int i = 0; i < 3; ++i)
        units().CreateEnemy(*data().GetEnemyData(1, false));
    units().LoadNextEnemy();
    units().LoadNextEnemy();
    units().LoadNextEnemy();  // the limit is reached
    EXPECT_EQ(units().CurrentEnemyLoadCount(), 2);
    int waiting = 0;
    units().Enemies().ForEach([&](EnemyObject& enemy) { waiting += enemy.Waiting(); });
    EXPECT_EQ(waiting, 1);
    // Waiting and appearing enemies are untouchable: no search finds them, no hit lands.
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    EXPECT_EQ(units().GetNearOppositeAI(&ninja, {0, 0, 0}, kUnlimited), nullptr);
    // This runs 63 frames, just past the one second an enemy takes to appear.
    RunFor(1.05f);
    EXPECT_NE(units().GetNearOppositeAI(&ninja, {0, 0, 0}, kUnlimited), nullptr);
}

TEST_F(UnitManagerTest, EnemyGoesDownReportsOnceAndLeavesAfterItsDeathClip) {
    Start();
    GameManager::instance()->SetWaveMax(5);
    EnemyObject& enemy = Enemy(1, false, {0, 0, 0});
    ASSERT_EQ(units().CurrentEnemyLoadCount(), 1);
    enemy.TakeDamage(nullptr, 1000);
    // The kill is reported and both counts fall with no frame run, while the object stays in the
    // registry until its removal time.
    EXPECT_EQ(GameManager::instance()->EnemyDieCount(), 1);
    EXPECT_EQ(units().CurrentEnemyCount(), 0);
    EXPECT_EQ(units().CurrentEnemyLoadCount(), 0);
    enemy.TakeDamage(nullptr, 1000);  // already down: ignored
    EXPECT_EQ(GameManager::instance()->EnemyDieCount(), 1);
    RunFor(0.95f);  // the "Die" clip is 1.2 s: removal after 1.0 s
    EXPECT_EQ(units().Enemies().Count(), 1u);
    // 57 frames have run since the hit; 6 more make 1.05 s, just past the removal.
    RunFor(0.1f);
    EXPECT_EQ(units().Enemies().Count(), 0u);
}

TEST_F(UnitManagerTest, BossRunKnocksDownNinjasWithinOneHundredAndPaysNothing) {
    Start();
    EnemyObject& boss = Enemy(2, true, {0, 0, 0});
    Enemy(1, false, {1, 0, 0});
    units().CreateEnemy(*data().GetEnemyData(1, false));  // never appeared
    Enemy(1, false, {2, 0, 0}).TakeStun();                // down, not yet removed
    // Four enemies were created, but the stunned one no longer counts.
    ASSERT_EQ(units().CurrentEnemyCount(), 3);
    // Read only now, because the boss may have moved during the seconds that the later Enemy calls
    // ran.
    const Vector3 at = boss.CurrentPosition();
    // The two ninjas stand half a unit either side of the limit of 100. Still runs no frame, so
    // these distances hold when the boss run starts.
    NinjaObject& near = Still(at + Vector3{99.5f, 0, 0});
    NinjaObject& far = Still(at + Vector3{0, 0, 100.5f});
    units().BossRun();
    EXPECT_EQ(near.HP(), 0);
    EXPECT_EQ(near.CurrentState(), CharacterState::Die);
    EXPECT_EQ(far.HP(), 100);
    EXPECT_EQ(units().CurrentEnemyCount(), 0);
    EXPECT_EQ(boss.CurrentState(), CharacterState::BossRun);
    EXPECT_EQ(GameManager::instance()->EnemyDieCount(), 1);
    // The boss's state is read before this frame, since afterwards the registry is empty and the
    // reference is no longer used.
    Tick();
    EXPECT_EQ(units().Enemies().Count(), 0u);
    EXPECT_EQ(GameManager::instance()->EnemyDieCount(), 1);  // the boss run itself pays nothing
    RunFor(2.05f);                                           // the stun time
    EXPECT_EQ(near.HP(), 100);
    EXPECT_NE(near.CurrentState(), CharacterState::Die);
}

TEST_F(UnitManagerTest, OnlyNinjasOfOneLevelBelowTheHighestMayMerge) {
    Start();
    // Both ninjas stand at the same point, so only their levels differ between the checks below.
    NinjaObject& a = Still({0, 0, 0});
    NinjaObject& b = Still({0, 0, 0});
    EXPECT_TRUE(units().CanMerge(&a, &b));
    b.Initialize(b.ID(), *data().GetNinjaData(2), {0, 0, 0}, 0, false);
    EXPECT_FALSE(units().CanMerge(&a, &b));
    a.Initialize(a.ID(), *data().GetNinjaData(3), {0, 0, 0}, 0, false);
    b.Initialize(b.ID(), *data().GetNinjaData(3), {0, 0, 0}, 0, false);
    EXPECT_FALSE(units().CanMerge(&a, &b));  // 3 is the highest level of the table
    // The merge itself refuses the pair too, not just the question asked beforehand.
    EXPECT_FALSE(GameManager::instance()->NinjaMerge(&a, &b));
}

}  // namespace
}  // namespace kunai::testing_support
