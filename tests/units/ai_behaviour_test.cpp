/*
 * Tests how units decide what to do from frame to frame: when they wait, walk, attack, change
 * target or give up. The tests set table rows first, since Start() builds the world from them,
 * then place units by hand and step frames while reading state, position and hit points. Most
 * units act by themselves once placed; SetState, MoveAtPosition and AutoMerge push one into a
 * state that its own search would not choose.
 */
#include <gtest/gtest.h>

#include "units/unit_fixture.h"

namespace kunai::testing_support {
namespace {

class AIBehaviourTest : public UnitFixture {};

TEST_F(AIBehaviourTest, UnitWithoutSpeedWaitsAndAttacksOnceTheOpponentIsInRange) {
    // The fifth field is the speed, here 0, and the seventh the range, here 1.
    ninjaRows[0] = "1,Prefab/Unit/Ninja,10,100,0,1,1,1,0,2,Attack01";
    enemyRows[0] = "1,0,Prefab/Unit/Enemy,50,0,5,1,0.1,0,0";
    Start();
    EnemyObject& enemy = Enemy(1, false, {3, 0, 0});
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    // The enemy stands 3 away, beyond the range of 1, so a ninja that cannot walk has nothing to
    // do.
    RunFor(3);
    EXPECT_EQ(ninja.CurrentState(), CharacterState::Idle);
    EXPECT_EQ(ninja.CurrentPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(enemy.HP(), 50);

    // Now 0.8 away, within the ninja's range but beyond the enemy's own 0.1.
    enemy.SetPosition({0.8f, 0, 0});
    RunFor(1.5f);
    EXPECT_LT(enemy.HP(), 50);
    EXPECT_EQ(ninja.CurrentPosition(), Vector3(0, 0, 0));
}

TEST_F(AIBehaviourTest, MobileUnitInRangeWalksForOneFrameThenAttacks) {
    enemyRows[0] = "1,0,Prefab/Unit/Enemy,50,0,5,1,0.1,0,0";
    Start();
    Enemy(1, false, {0.5f, 0, 0});
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    EXPECT_EQ(ninja.CurrentState(), CharacterState::Idle);
    // The first frame finds the target and sets out even though it is already in range; the range
    // is checked in the next one, which starts the attack.
    Tick();
    EXPECT_EQ(ninja.CurrentState(), CharacterState::Walk);
    Tick();
    EXPECT_EQ(ninja.CurrentState(), CharacterState::Attack);
}

TEST_F(AIBehaviourTest, RangeAgainstABossGrowsByAttackType) {
    // The rows differ in the eighth field, the attack type: 1 is melee.
    ninjaRows = {"1,Prefab/Unit/Ninja,10,100,0,1,1,1,0,2,Attack01",
                 "2,Prefab/Unit/Ninja,10,100,0,1,1,2,0,2,Attack01",
                 "3,Prefab/Unit/Ninja,10,100,0,1,1,3,0,2,Attack01"};
    Start();
    EnemyObject& minion = Enemy(1, false, {0, 0, 0}, false);
    EnemyObject& boss = Enemy(2, true, {0, 0, 0}, false);
    struct Case {
        int level;
        float distance;
        bool boss;
        bool inRange;
    };
    // Range 1; a boss adds 0.5 for melee and 2 for every other type.
    const Case cases[] = {
        {1, 1.5f, true, true}, {1, 1.6f, true, false}, {2, 3.0f, true, true},   {2, 3.1f, true, false},
        {3, 3.0f, true, true}, {1, 1.0f, false, true}, {1, 1.1f, false, false}, {2, 1.1f, false, false},
    };
    for (const Case& c : cases) {
        NinjaObject& ninja = Ninja(c.level, {0, 0, 0});
        EnemyObject& target = c.boss ? boss : minion;
        target.SetPosition({c.distance, 0, 0});
        EXPECT_EQ(ninja.InRange(target), c.inRange) << "level " << c.level << " at " << c.distance;
        // Taken away so that the ninjas of earlier cases do not pile up on the field.
        units().RemoveObject(&ninja);
    }
}

TEST_F(AIBehaviourTest, WalkingUnitTakesOverANearerOpponentAtMostOncePerSecond) {
    ninjaRows[0] = "1,Prefab/Unit/Ninja,10,100,1,1,1,1,0,2,Attack01";
    enemyRows[0] = "1,0,Prefab/Unit/Enemy,50,0,5,1,0.1,0,0";
    Start();
    Enemy(1, false, {8, 0, 0});
    EnemyObject& nearer = Enemy(1, false, {-20, 0, 0});
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    Tick();  // the first search starts the walk
    ASSERT_EQ(ninja.CurrentState(), CharacterState::Walk);
    Tick(6);
    // At about 1 away it is now much nearer than the first target, almost 8 away, so only the wait
    // of a second holds the ninja back.
    nearer.SetPosition({-1, 0, 0});
    // Still heading for the first target until one second after the walk began.
    float lastX = ninja.CurrentPosition().x;
    int framesTowardFirst = 0;
    for (int i = 0; i < 70; ++i) {
        Tick();
        // The first target lies at positive x and the nearer one at negative x, so a growing x
        // means the old course.
        if (ninja.CurrentPosition().x > lastX)
            ++framesTowardFirst;
        lastX = ninja.CurrentPosition().x;
    }
    // Six of the 60 frames of that second had passed before the loop, which leaves about 54.
    EXPECT_GE(framesTowardFirst, 50);
    EXPECT_LE(framesTowardFirst, 55);
}

TEST_F(AIBehaviourTest, WanderPointIsReachedWithinOneAndMergePartnerWithinPointTwo) {
    Start();
    NinjaObject& walker = Ninja(1, {0, 0, 0});
    walker.MoveAtPosition(Vector3{3, 0, 0});
    // The limit of 200 frames ends the loop even if the walker never arrives.
    for (int i = 0; i < 200 && walker.CurrentState() != CharacterState::Idle; ++i)
        Tick();
    EXPECT_EQ(walker.CurrentState(), CharacterState::Idle);
    // It stops 1 short of the point at x = 3, so near 2, give or take a couple of steps.
    EXPECT_NEAR(walker.CurrentPosition().x, 2.0f, 2 * kStep * 2);

    NinjaObject& merger = Ninja(1, {0, 0, 2});
    NinjaObject& partner = Ninja(1, {0, 0, 4});
    partner.SetState(CharacterState::Fly);  // keeps it in place
    merger.AutoMerge(&partner, false);
    // A unit on its way to merge cannot be hit or picked as a target for touch until the merge
    // walk ends.
    EXPECT_TRUE(merger.Untouchable());
    RunFor(3);
    EXPECT_EQ(merger.CurrentState(), CharacterState::Merge);
    const float gap = Vector3::Distance(merger.CurrentPosition(), partner.CurrentPosition());
    EXPECT_LE(gap, 0.2f + 1e-5f);
    // The lower bound shows that it stops in the first frames within 0.2 and does not walk on into
    // the partner.
    EXPECT_GT(gap, 0.2f - 2 * kStep * 2);

    // The partner leaving ends the walk in Idle.
    merger.AutoMerge(&partner, false);
    units().RemoveObject(&partner);
    Tick();
    EXPECT_EQ(merger.CurrentState(), CharacterState::Idle);
    // An aborted merge must release the unit, or it would stay out of reach for the rest of the
    // game.
    EXPECT_FALSE(merger.Untouchable());
}

TEST_F(AIBehaviourTest, IdleAtZeroHitPointsChangesOnlyTheState) {
    Start();
    EnemyObject& enemy = Enemy(1, false, {0.5f, 0, 0});
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    // The stun takes the hit points to 0, which is the case under test.
    ninja.TakeStun();
    ASSERT_EQ(ninja.HP(), 0);
    ninja.SetState(CharacterState::Idle);
    EXPECT_EQ(ninja.CurrentState(), CharacterState::Idle);
    // An ordinary idle unit would look for the enemy 0.5 away and strike. Half the stun is a time
    // in which the ninja must do neither, as it has not stood up yet.
    RunFor(1);  // the stun lasts 2 s
    EXPECT_EQ(ninja.CurrentPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(enemy.HP(), 50);
}

TEST_F(AIBehaviourTest, HeldUnitIsUntouchableAndFlyOnAnUntouchableUnitChangesOnlyTheState) {
    Start();
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    ninja.SetState(CharacterState::Fly);
    EXPECT_TRUE(ninja.Untouchable());
    // Damage without an attacker is allowed; here it is dropped because the unit is held.
    ninja.TakeDamage(nullptr, 50);
    EXPECT_EQ(ninja.HP(), 100);
    // The second call meets a unit that is already untouchable and must leave it in Fly, from
    // which Idle still releases it.
    ninja.SetState(CharacterState::Fly);
    EXPECT_EQ(ninja.CurrentState(), CharacterState::Fly);
    ninja.SetState(CharacterState::Idle);
    EXPECT_FALSE(ninja.Untouchable());
}

TEST_F(AIBehaviourTest, WalkerWhoseTargetLeavesTurnsToTheNextOpponentOrIdles) {
    enemyRows[0] = "1,0,Prefab/Unit/Enemy,50,0,5,1,0.1,0,0";
    Start();
    EnemyObject& first = Enemy(1, false, {4, 0, 0});
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    Tick(3);
    ASSERT_EQ(ninja.CurrentState(), CharacterState::Walk);
    units().RemoveObject(&first);
    // With no other enemy on the field the search finds nothing, and one frame is enough to drop
    // from Walk to Idle.
    Tick();
    EXPECT_EQ(ninja.CurrentState(), CharacterState::Idle);
}

}  // namespace
}  // namespace kunai::testing_support
