/*
 * Tests combat between ninjas, enemies and bosses: attack rhythm, damage, choice of target,
 * projectiles, kill rewards, boss skills and buffs. SetUp adds sturdy or harmless units to the
 * tables so that a fight can last as long as a measurement needs. A test then calls Start(),
 * places units and ticks until something observable happens, such as lost hit points, a projectile
 * in the air or a new LastAttackTime. Loops over cases call Start() again, so references to units
 * from an earlier case must not be used afterwards.
 */
#include <gtest/gtest.h>

#include "game/core/game_manager.h"
#include "game/units/projectile.h"
#include "game/units/unit_manager.h"
#include "platform/engine/sequence.h"
#include "units/unit_fixture.h"

namespace kunai::testing_support {
namespace {

class AICombatTest : public UnitFixture {
  protected:
    // Runs before the test body, so the rows are in place when the test calls Start(); a test may
    // still replace a row before that.
    void SetUp() override {
        // A sturdy target that neither moves nor strikes back, and a melee ninja with a slow attack.
        enemyRows.push_back("3,0,Prefab/Unit/Enemy,100000,0,0,1,0.1,0,0");
        // A ranged enemy that shoots ninjas.
        enemyRows.push_back("4,0,Prefab/Unit/EnemyArcher,100000,0,10,1,6,0,0,1");
        ninjaRows[1] = "2,Prefab/Unit/Ninja,20,200,2,2,1,1,0,2,Attack01";
        // A ninja that neither moves nor hurts, for a boss to hit for a long time.
        ninjaRows.push_back("4,Prefab/Unit/Ninja,0,1000000000,0,1,1,1,0,2,Attack01");
    }

    // Returns the first projectile that is active and under way, or null. One that has landed is
    // switched off and so does not count.
    Projectile* FlyingProjectile() {
        for (SceneObject* object : world->scene().LiveObjects())
            if (auto* projectile = object->GetComponent<Projectile>();
                projectile && object->activeInHierarchy() && projectile->Shoot())
                return projectile;
        return nullptr;
    }
};

TEST_F(AICombatTest, AttackCadenceFollowsTheAttackTimeAndItsBonuses) {
    enum class Bonus { None, MergeSpeed, AccSkill };
    struct Case {
        Bonus bonus;
        int hitsInSixSeconds;
    };
    // Attack time 2 s; the merge bonus halves it; the acceleration skill lets the ninja strike at every
    // end of its 0.6 s attack pass.
    const Case cases[] = {{Bonus::None, 3}, {Bonus::MergeSpeed, 6}, {Bonus::AccSkill, 10}};
    // The relic is owned in all three cases, yet the unmerged ninja must keep its 2 s: the bonus
    // belongs to the merge, not to the relic alone.
    relicRows = {"12,1,30"};
    for (const Case& c : cases) {
        Start();
        OwnRelic(RelicDef::MergeAttackSpeedUp, 1);
        EnemyObject& target = Enemy(3, false, {0.5f, 0, 0});
        NinjaObject& ninja = Ninja(2, {0, 0, 0});
        // Sets the same ninja up again with the last argument true, which makes it count as
        // freshly merged.
        if (c.bonus == Bonus::MergeSpeed)
            ninja.Initialize(ninja.ID(), *data().GetNinjaData(2), {0, 0, 0}, 2, true);
        if (c.bonus == Bonus::AccSkill)
            ninja.SetSkillAccUp(100);
        // Waits for the first hit, so that the approach and the wind-up do not count towards the
        // six seconds.
        for (int i = 0; i < 120 && target.HP() == 100000; ++i)
            Tick();
        const float afterFirst = target.HP();
        ASSERT_LT(afterFirst, 100000);
        RunFor(6);
        // A hit takes 20, so the lost hit points divided by 20 give the number of hits: 6 s / 2 s
        // = 3, 6 s / 1 s = 6 and 6 s / 0.6 s = 10. One hit more or less may fall on the edge of
        // the window.
        EXPECT_NEAR((afterFirst - target.HP()) / 20, c.hitsInSixSeconds, 1) << static_cast<int>(c.bonus);
    }
}

TEST_F(AICombatTest, DefenceLowersAttackHitsButNotProjectiles) {
    Start();
    EnemyObject& target = Enemy(3, false, {0.5f, 0, 0});
    target.SetSkillDefense(0.3f);
    Ninja(1, {0, 0, 0});
    for (int i = 0; i < 120 && target.HP() == 100000; ++i)
        Tick();
    // An attack of 10 loses 30 percent to the defence and takes 7.
    EXPECT_FLOAT_EQ(100000 - target.HP(), 7);

    Start();
    EnemyObject& shotAt = Enemy(3, false, {3, 0, 0});
    shotAt.SetSkillDefense(0.3f);
    Ninja(3, {0, 0, 0});
    for (int i = 0; i < 240 && shotAt.HP() == 100000; ++i)
        Tick();
    // The arrow takes its full 30; with the defence applied it would be 21.
    EXPECT_FLOAT_EQ(100000 - shotAt.HP(), 30);
}

TEST_F(AICombatTest, OnlyAUnitWithoutALiveTargetTurnsOnItsAttacker) {
    Start();
    EnemyObject& enemy = Enemy(3, false, {2, 0, 0});
    NinjaObject& first = Ninja(1, {2, 0, 0.05f});
    NinjaObject& second = Ninja(1, {2, 0, -0.05f});
    // Both ninjas are held at first so that neither strikes before its turn. They stand 0.05 from
    // the enemy, inside its range of 0.1.
    first.SetState(CharacterState::Fly);
    second.SetState(CharacterState::Fly);

    // Busy walking: a hit does not turn it.
    enemy.MoveAtPosition(Vector3{2, 0, 4});
    first.SetState(CharacterState::Idle);
    enemy.TakeDamage(&first, 1);
    EXPECT_EQ(enemy.CurrentAttackTarget(), nullptr);
    // Idle: it fights back.
    enemy.SetState(CharacterState::Idle);
    enemy.TakeDamage(&first, 1);
    EXPECT_EQ(enemy.CurrentAttackTarget(), &first);
    // Already fighting a live unit: another attacker does not pull it away.
    second.SetState(CharacterState::Idle);
    // A real attack this time, not a direct TakeDamage, and the enemy must still keep its first
    // target.
    second.Attack(&enemy);
    EXPECT_EQ(enemy.CurrentAttackTarget(), &first);
}

TEST_F(AICombatTest, ProjectileWhoseTargetIsGoneOrHeldDoesNoDamageAndGoesBackAtOnce) {
    enum class Fate { Removed, Killed, PickedUp };
    for (const Fate fate : {Fate::Removed, Fate::Killed, Fate::PickedUp}) {
        Start();
        EnemyObject& archer = Enemy(4, false, {5, 0, 0});
        // At 5.5 away the ninja is within the archer's range of 6 but far from reaching the archer
        // itself.
        NinjaObject& ninja = Ninja(1, {-0.5f, 0, 0});
        Projectile* projectile = nullptr;
        for (int i = 0; i < 240 && !projectile; ++i) {
            Tick();
            projectile = FlyingProjectile();
        }
        ASSERT_NE(projectile, nullptr);
        // The arrow is still in the air, so any later loss would come from it.
        ASSERT_EQ(ninja.HP(), 100);
        if (fate == Fate::Removed)
            units().RemoveObject(&ninja);
        // The stun leaves the ninja at 0 hit points but on the field, unlike the removal above.
        if (fate == Fate::Killed)
            ninja.TakeStun();
        if (fate == Fate::PickedUp) {
            // Held just before it lands: the arrow reaches it and does nothing.
            while (Vector3::Distance(projectile->transform().position(), ninja.CurrentPosition()) > 0.5f)
                Tick();
            ninja.SetState(CharacterState::Fly);
            archer.SetState(CharacterState::Fly);  // no second arrow
            // A held target is still followed, so the arrow gets up to 30 frames to arrive; for a
            // target that is gone a single frame must do.
            for (int i = 0; i < 30 && projectile->Shoot(); ++i)
                Tick();
            EXPECT_EQ(ninja.HP(), 100);
        } else {
            Tick();
        }
        // The projectile is switched off, not destroyed, which is why the pointer can still be
        // asked.
        EXPECT_FALSE(projectile->sceneObject().activeSelf());
        EXPECT_FALSE(projectile->HasHit());
    }
}

TEST_F(AICombatTest, KillByProjectileBuffsTheShooterOnlyWhileItIsOnTheField) {
    relicRows = {"16,1,50"};
    for (const bool shooterStays : {true, false}) {
        Start();
        OwnRelic(RelicDef::KillAttackUp, 1);
        EnemyObject& enemy = Enemy(1, false, {3, 0, 0});
        // Leaves 20 of the enemy's 50 hit points, so that one arrow of 30 kills it.
        enemy.TakeDamage(nullptr, 30);
        NinjaObject& archer = Ninja(3, {0, 0, 0});
        Projectile* projectile = nullptr;
        for (int i = 0; i < 240 && !projectile; ++i) {
            Tick();
            projectile = FlyingProjectile();
        }
        ASSERT_NE(projectile, nullptr);
        // The shooter goes while its arrow is in flight; the arrow must still land and the kill
        // must still count, without touching the ninja that is gone.
        if (!shooterStays)
            units().RemoveObject(&archer);
        for (int i = 0; i < 60 && !enemy.Die(); ++i)
            Tick();
        EXPECT_EQ(enemy.HP(), 0);
        EXPECT_EQ(GameManager::instance()->EnemyDieCount(), 1);
        if (shooterStays) {
            // The relic gives 50 percent of the attack of 30. After a removal archer must not be
            // read, hence the condition.
            EXPECT_FLOAT_EQ(archer.KillAttackUp(), 15);
        }
    }
}

// A ninja that goes down lies at 0 hit points until it stands up: a kill credited to it meanwhile, by
// the blast of its fall or by an arrow it loosed just before, heals nothing.
TEST_F(AICombatTest, AKillCreditedToADownNinjaDoesNotHealIt) {
    relicRows = {"14,1,100", "15,1,10"};
    struct Case {
        const char* kill;
        int ninjaLevel;
        Vector3 enemyAt;
        bool arrowInFlight;
    };
    for (const Case& c : {Case{"the blast of its fall", 1, {1, 0, 0}, false},
                          Case{"an arrow loosed before the fall", 3, {3, 0, 0}, true}}) {
        SCOPED_TRACE(c.kill);
        Start();
        OwnRelic(RelicDef::StunNearDamage, 1);
        OwnRelic(RelicDef::KillRecoveryHp, 1);
        EnemyObject& enemy = Enemy(1, false, c.enemyAt);
        // Leaves the enemy 5 hit points, few enough for either the blast or the arrow to kill it.
        enemy.TakeDamage(nullptr, 45);
        NinjaObject& ninja = Ninja(c.ninjaLevel, {0, 0, 0});
        // In the blast case the condition fails at once and no frame passes before the fall.
        for (int i = 0; i < 240 && c.arrowInFlight && !FlyingProjectile(); ++i)
            Tick();
        ASSERT_EQ(FlyingProjectile() != nullptr, c.arrowInFlight);
        ninja.TakeStun();
        for (int i = 0; i < 60 && !enemy.Die(); ++i)
            Tick();
        ASSERT_EQ(enemy.HP(), 0);
        EXPECT_EQ(ninja.HP(), 0);
        EXPECT_TRUE(ninja.Die()) << "it still lies stunned and cannot be hit";
        // Part of the stun may already have passed while the enemy died, so a full StunTime from
        // here is long enough. No enemy is left to hurt the ninja after it stands up.
        RunFor(ninja.StunTime());
        EXPECT_FLOAT_EQ(ninja.HP(), ninja.MaxHP()) << "it stands up at full health";
    }
}

TEST_F(AICombatTest, BossStartsItsSkillAtAboutOneAttackInN) {
    // A buff would hold back further skills while it runs and so lower the share measured here.
    enemyRows[1] = "2,1,Prefab/Unit/Enemy,500,1,20,1,1.5,4,1";  // the Attack skill sets no buff
    Start(11);
    EnemyObject& boss = Enemy(2, true, {1, 0, 0});
    // 200 of 500 hit points are left.
    boss.TakeDamage(nullptr, 300);  // below half its hit points
    Ninja(4, {0, 0, 0});
    int skills = 0, attacks = 0;
    float last = boss.LastAttackTime();
    for (int frame = 0; frame < 60 * 600; ++frame) {
        Tick();
        // LastAttackTime changes when the boss starts an attack or a skill, so an unchanged value
        // means no new decision in this frame.
        if (boss.LastAttackTime() == last)
            continue;
        // The state in that same frame tells which of the two it chose, and the matching counter
        // goes up.
        last = boss.LastAttackTime();
        (boss.CurrentState() == CharacterState::Skill ? skills : attacks)++;
    }
    const int decisions = skills + attacks;
    ASSERT_GT(decisions, 300);
    // 1 in 4; the bound holds for many more draws than this with a fixed seed.
    EXPECT_NEAR(static_cast<double>(skills) / decisions, 0.25, 0.07);
}

// The time runs out during a frame, as the boss countdown ends it: a moment before the boss's own
// steps of that frame.
Sequence TimeRunsOut(double seconds) {
    // Waits in game time, which moves with the ticked frames, so the caller can choose the frame
    // in which the boss flees.
    co_await WaitGame(seconds);
    UnitManager::instance()->BossRun();
}

TEST_F(AICombatTest, ABossThatFleesInTheMiddleOfItsFightStaysOnItsWayOutUntilItIsGone) {
    enemyRows[1] = "2,1,Prefab/Unit/Enemy,500,1,20,1,1.5,4,1";
    // At different moments of the boss's attack and of its cool-down after it.
    for (const int framesAfterAttack : {0, 1, 5, 20, 45, 80}) {
        SCOPED_TRACE(framesAfterAttack);
        Start();
        EnemyObject& boss = Enemy(2, true, {1, 0, 0});
        Ninja(2, {0, 0, 0});
        const float before = boss.LastAttackTime();
        for (int frame = 0; frame < 600 && boss.LastAttackTime() == before; ++frame)
            Tick();
        ASSERT_NE(boss.LastAttackTime(), before);
        // The id is kept because the boss may be gone by the end; the loop below looks it up
        // before it touches the reference.
        const int id = boss.ID();
        // For 5 frames after the attack the wait is 6 steps less 0.0001 s, which ends in the sixth
        // tick; without the small cut, rounding could push it into the seventh. The sequence
        // starts under the GameManager's object, not the boss's.
        world->scheduler().Start(GameManager::instance()->sceneObject().id(),
                                 TimeRunsOut((framesAfterAttack + 1) * kStep - 1e-4));
        for (int frame = 0; frame <= framesAfterAttack; ++frame)
            Tick();
        // A fleeing boss no longer counts as a current enemy, though it can still be found by its
        // id until it has left.
        ASSERT_EQ(units().CurrentEnemyCount(), 0);
        for (int frame = 0; frame < 10 && units().Enemies().Find(id); ++frame) {
            // An attack or cool-down already under way must not put the boss back into Idle, Walk
            // or Attack once it flees.
            EXPECT_EQ(boss.CurrentState(), CharacterState::BossRun) << "frame " << frame;
            EXPECT_TRUE(boss.Untouchable()) << "frame " << frame;
            Tick();
        }
        EXPECT_FALSE(units().Enemies().Find(id));
    }
}

TEST_F(AICombatTest, SelfBuffBlocksTheNextSkillUntilItEnds) {
    Start(3);
    EnemyObject& boss = Enemy(2, true, {1, 0, 0});  // Rage on itself, 5 s
    boss.TakeDamage(nullptr, 300);
    Ninja(4, {0, 0, 0});
    std::vector<float> skillStarts;
    bool wasSkill = false;
    bool buffSeen = false;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        Tick();
        const bool isSkill = boss.CurrentState() == CharacterState::Skill;
        // Notes the start of a skill, not each frame it lasts, so the gaps below are from cast to
        // cast.
        if (isSkill && !wasSkill)
            skillStarts.push_back(GameManager::instance()->GameTime());
        wasSkill = isSkill;
        if (boss.UseSkill()) {
            buffSeen = true;
            EXPECT_FLOAT_EQ(boss.SkillRageAttackUp(), 10);
        }
    }
    EXPECT_TRUE(buffSeen);
    // At least two casts are needed, or the loop over the gaps would check nothing.
    ASSERT_GE(skillStarts.size(), 2u);
    for (std::size_t i = 1; i < skillStarts.size(); ++i)
        EXPECT_GE(skillStarts[i] - skillStarts[i - 1], 5.0f);
}

TEST_F(AICombatTest, BuffReceivedAgainRunsFromTheSecondCast) {
    Start();
    EnemyObject& minion = Enemy(1, false, {0, 0, 0});
    minion.SetSkill(SkillType::Rage, 5);
    RunFor(3);
    minion.SetSkill(SkillType::Rage, 5);
    // Seven seconds after the first cast, which alone would have ended at 5 s; the second, made at
    // 3 s, lasts until 8 s.
    RunFor(4);
    EXPECT_FLOAT_EQ(minion.SkillRageAttackUp(), 2.5f);
    EXPECT_TRUE(minion.UseSkill());
    // Now at 8.1 s, just past the end of the second cast. The end of the first must not have cut
    // the buff short, nor may the bonus outlive the flag.
    RunFor(1.1f);
    EXPECT_EQ(minion.SkillRageAttackUp(), 0);
    EXPECT_FALSE(minion.UseSkill());
}

}  // namespace
}  // namespace kunai::testing_support

namespace kunai::testing_support {
namespace {

TEST_F(AICombatTest, BossSkillReachesItsTargets) {
    struct Case {
        int skill;
        int target;
        float nearNinjaHp;  // ninja 1 from the boss, inside its range of 1.5
        float farNinjaHp;   // ninja 3 away
        bool minionBuffed;  // minion 1 away
        bool bossBuffed;
    };
    // Boss damage 20, skill damage factor 2.
    const Case cases[] = {
        {4, 2, 60, 100, false, false}, {4, 3, 60, 60, false, false},  {1, 1, 100, 100, false, true},
        {1, 2, 100, 100, true, false}, {5, 3, 100, 100, true, false}, {3, 3, 100, 100, false, false},
    };
    for (const Case& c : cases) {
        enemyRows[1] =
            "2,1,Prefab/Unit/Boss,500,0,20,1,1.5," + std::to_string(c.skill) + "," + std::to_string(c.target);
        Start();
        EnemyObject& boss = Enemy(2, true, {0, 0, 0}, false);
        EnemyObject& minion = Enemy(3, false, {0, 0, 1}, false);
        RunFor(1.05f);
        NinjaObject& nearNinja = Ninja(1, {1, 0, 0});
        NinjaObject& farNinja = Ninja(1, {-3, 0, 0});
        // Sends the animation event directly instead of waiting for the boss to choose its skill.
        // No frame passes between placing the ninjas and the checks, so the skill alone can have
        // changed their hit points.
        boss.AnimatorReceive(AnimatorEvent::Skill);
        EXPECT_FLOAT_EQ(nearNinja.HP(), c.nearNinjaHp) << c.skill << "/" << c.target;
        EXPECT_FLOAT_EQ(farNinja.HP(), c.farNinjaHp) << c.skill << "/" << c.target;
        EXPECT_EQ(minion.UseSkill(), c.minionBuffed) << c.skill << "/" << c.target;
        EXPECT_EQ(boss.UseSkill(), c.bossBuffed) << c.skill << "/" << c.target;
    }
}

TEST_F(AICombatTest, RecoverySkillHealsUpToTheMaximum) {
    enemyRows[1] = "2,1,Prefab/Unit/Boss,500,0,20,1,1.5,6,1";
    Start();
    EnemyObject& boss = Enemy(2, true, {0, 0, 0});
    // Leaves 200 of 500 hit points, which gives the first cast room to show its full amount.
    boss.TakeDamage(nullptr, 300);
    boss.AnimatorReceive(AnimatorEvent::Skill);
    // One cast gives 125, a quarter of the maximum of 500.
    EXPECT_FLOAT_EQ(boss.HP(), 325);
    boss.AnimatorReceive(AnimatorEvent::Skill);
    boss.AnimatorReceive(AnimatorEvent::Skill);
    // The second cast brings 450 and the third would bring 575, which is cut to 500.
    EXPECT_FLOAT_EQ(boss.HP(), 500);
}

}  // namespace
}  // namespace kunai::testing_support
