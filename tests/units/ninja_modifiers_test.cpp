/*
 * Checks with exact numbers how upgrades, relics, merges, kills and player skills change a ninja's
 * damage, attack time, hit points and stun. A test sets its table rows, calls Start, buys or owns
 * what it needs, creates units and lets time pass with RunFor. A bonus can be there when a ninja
 * is set up or be applied later to those on the field, and several tests compare the two because
 * the results can differ.
 */
#include <gtest/gtest.h>

#include "game/core/game_manager.h"
#include "game/units/effect.h"
#include "game/units/effect_manager.h"
#include "game/units/relic_manager.h"
#include "platform/engine/animation_player.h"
#include "units/unit_fixture.h"

namespace kunai::testing_support {
namespace {

class NinjaModifiersTest : public UnitFixture {
  protected:
    // Raises an owned relic one level and applies it, as the relic screens do.
    void LevelRelic(RelicDef relic) {
        // The level has to be stored first, because the call below names only the relic and not a
        // level.
        OwnRelic(relic, UserDataManager::instance()->GetRelicInfo(relic)->level + 1);
        RelicManager::instance()->SetCurrentRelicData(relic);
    }
    NinjaObject& Merged(int level) {
        // Hires a ninja one level lower and sets the same object up again with the data of the
        // wanted level, as a merge does; the final true marks it as one.
        NinjaObject& ninja = Ninja(level - 1, {0, 0, 0});
        ninja.Initialize(ninja.ID(), *data().GetNinjaData(level), {0, 0, 0}, 2, true);
        return ninja;
    }
};

TEST_F(NinjaModifiersTest, AttackDamageUpgradeReachesNinjasHiredMergedOrOnTheField) {
    // The fields are kind, level, value and unit: the upgrade is worth 0 % at level 1 and 50 % at
    // level 2.
    upgradeRows = {"12,1,0,%", "12,2,50,%"};
    Start();
    NinjaObject& before = Ninja(1, {0, 0, 0});
    EXPECT_EQ(before.Damage(), 10);
    BuyUpgrade(UpgradeDef::NinjaAttackUp, 2);
    // This brings the bought level to the ninja made earlier, 10 * 1.5 = 15. Those made afterwards
    // have it from the start, the merged one with 20 * 1.5 = 30.
    units().SetAttackDamage_Upgrade(*data().GetUpgradeItemCurrentLevel(UpgradeDef::NinjaAttackUp));
    EXPECT_FLOAT_EQ(before.Damage(), 15);
    EXPECT_FLOAT_EQ(Ninja(1, {0, 0, 0}).Damage(), 15);
    EXPECT_FLOAT_EQ(Merged(2).Damage(), 30);
}

TEST_F(NinjaModifiersTest, StunTimeRelicShortensEveryStunByItsShareOfTheRowTime) {
    relicRows = {"13,1,25", "13,2,50"};
    Start();
    NinjaObject& unstunned = Ninja(1, {0, 0, 0});
    unstunned.TakeStun();
    EXPECT_FLOAT_EQ(unstunned.StunTime(), 2);  // without the relic: the row's time
    OwnRelic(RelicDef::StunTimeDec, 1);
    NinjaObject& onField = Ninja(1, {0, 0, 0});
    // onField was set up with a 25 % cut and now gets 50 %. The cut is taken from the row's 2 s,
    // which gives 1 s; taken from the already shortened 1.5 s it would give 0.75 s.
    LevelRelic(RelicDef::StunTimeDec);
    NinjaObject& later = Ninja(1, {0, 0, 0});
    for (NinjaObject* ninja : {&onField, &later}) {
        ninja->TakeStun();
        EXPECT_FLOAT_EQ(ninja->StunTime(), 1);
        EXPECT_FLOAT_EQ(ninja->StunEffectDuration(), 1);
        EXPECT_TRUE(ninja->StunEffectShown());
    }
    // Just past the shortened stun and well short of the row's 2 s, so a stun of full length would
    // still show its effect.
    RunFor(1.05f);
    EXPECT_EQ(later.HP(), 100);
    EXPECT_FALSE(later.StunEffectShown());
}

TEST_F(NinjaModifiersTest, SkillRelicsStrengthenTheirSkills) {
    relicRows = {"17,1,50", "18,1,50"};
    Start();
    NinjaObject& plain = Ninja(1, {0, 0, 0});
    plain.SetSkillRageAttackUp(5);
    EXPECT_FLOAT_EQ(plain.Damage(), 20);
    // Rage alone adds the base damage once more, 10 + 10 = 20. The 50 % relic enlarges that added
    // part and not the total: 10 + 15 = 25.
    OwnRelic(RelicDef::RageSkillAttackUp, 1);
    OwnRelic(RelicDef::AccSkillAttackSpeedUp, 1);
    NinjaObject& boosted = Ninja(1, {0, 0, 0});
    boosted.SetSkillRageAttackUp(5);
    boosted.SetSkillAccUp(5);
    EXPECT_FLOAT_EQ(boosted.Damage(), 25);
    EXPECT_FLOAT_EQ(boosted.animator()->speed(), 1.5f);
    // Both skills were given five seconds, so damage, animation speed and attack time are back at
    // their base values.
    RunFor(5.05f);
    EXPECT_FLOAT_EQ(boosted.Damage(), 10);
    EXPECT_FLOAT_EQ(boosted.animator()->speed(), 1);
    EXPECT_FLOAT_EQ(boosted.AttackTime(), 1);
}

TEST_F(NinjaModifiersTest, HitPointRelicGrowsFieldNinjasAgainAndHiresOnce) {
    relicRows = {"7,1,10", "7,2,20", "7,3,50"};
    Start();
    OwnRelic(RelicDef::NearHpUp, 2);
    NinjaObject& melee = Ninja(1, {0, 0, 0});
    NinjaObject& archer = Ninja(3, {0, 0, 0});
    EXPECT_FLOAT_EQ(melee.MaxHP(), 120);
    // Levelling grows the maximum the ninja already has, 120 * 1.5 = 180, and fills its hit points
    // to match. A ninja hired afterwards gets the 50 % once on its base of 100, so 150. The archer
    // is not a melee ninja and keeps its 300.
    LevelRelic(RelicDef::NearHpUp);
    EXPECT_FLOAT_EQ(melee.MaxHP(), 180);
    EXPECT_FLOAT_EQ(melee.HP(), 180);
    EXPECT_FLOAT_EQ(archer.MaxHP(), 300);
    EXPECT_FLOAT_EQ(Ninja(1, {0, 0, 0}).MaxHP(), 150);
}

TEST_F(NinjaModifiersTest, AttackRelicReachesOnlyItsAttackType) {
    relicRows = {"2,1,10", "2,2,40"};
    Start();
    OwnRelic(RelicDef::LongAttackUp, 1);
    NinjaObject& melee = Ninja(1, {0, 0, 0});
    NinjaObject& archer = Ninja(3, {0, 0, 0});
    EXPECT_FLOAT_EQ(archer.Damage(), 33);
    // Unlike the hit point relic, the new level replaces the old one: 30 * 1.1 = 33 becomes 30 *
    // 1.4 = 42, not 33 * 1.4.
    LevelRelic(RelicDef::LongAttackUp);
    EXPECT_FLOAT_EQ(archer.Damage(), 42);
    EXPECT_FLOAT_EQ(melee.Damage(), 10);
}

TEST_F(NinjaModifiersTest, AttackSpeedUpgradeTakesAPercentageOrSeconds) {
    struct Case {
        const char* unit;
        float value;
        float attackTime;
    };
    // From a base attack time of 1 s, 10 % gives 0.9 and 0.2 s gives 0.8. A unit that is neither
    // of the two leaves the time unchanged.
    for (const Case& c : {Case{"%", 10, 0.9f}, Case{"s", 0.2f, 0.8f}, Case{"x", 5, 1}}) {
        upgradeRows = {"8,1,0,%", "8,2," + std::to_string(c.value) + "," + c.unit};
        Start();
        BuyUpgrade(UpgradeDef::NinjaAttackSpeedUpgrade, 2);
        EXPECT_FLOAT_EQ(Ninja(1, {0, 0, 0}).AttackTime(), c.attackTime) << c.unit;
    }
}

TEST_F(NinjaModifiersTest, GameWideValuesCutTheirFractions) {
    upgradeRows = {"3,1,0,n", "3,2,12.7,n", "9,1,0,%", "9,2,7.9,%", "13,1,0,s", "13,2,15.5,s"};
    relicRows = {"19,1,10", "21,1,3.6"};
    Start();
    BuyUpgrade(UpgradeDef::NinjaPopulationMaxUpgrade, 2);
    BuyUpgrade(UpgradeDef::GoldRewardUpgrade, 2);
    BuyUpgrade(UpgradeDef::AddBossTime, 2);
    OwnRelic(RelicDef::HireCostDec, 1);
    OwnRelic(RelicDef::GoldRewardUp, 1);
    GameManager& game = *GameManager::instance();
    // Both calls take in the levels held at that moment, so they come after all the buying.
    game.SetCurrentUpgradeData();
    game.SetCurrentRelicData();
    // Fractions are cut and not rounded: 12.7 gives 12, 7.9 gives 7 and 3.6 gives 3. The boss time
    // is a float and keeps its 15.5.
    EXPECT_EQ(data().GenericData().PlayUnitMaxCount, 12);
    EXPECT_EQ(game.BonusGold(), 7);
    EXPECT_FLOAT_EQ(game.AddBossRunTime(), 15.5f);
    EXPECT_EQ(game.RelicAddGold(), 3);
    EXPECT_FLOAT_EQ(game.HireCostDec(), 10);  // 10 % of the hire cost 100
}

TEST_F(NinjaModifiersTest, MergeBonusesComeOnlyWithAMerge) {
    // The 4 is how long the bonus lasts in seconds, not its size, which is why both bonuses are
    // gone after 4.05 s.
    relicRows = {"11,1,4", "12,1,4"};
    Start();
    OwnRelic(RelicDef::MergeAttackUp, 1);
    OwnRelic(RelicDef::MergeAttackSpeedUp, 1);
    NinjaObject& hired = Ninja(2, {0, 0, 0});
    EXPECT_EQ(hired.MergeAttackUp(), 0);
    NinjaObject& merged = Merged(2);
    EXPECT_FLOAT_EQ(merged.MergeAttackUp(), 10);
    EXPECT_FLOAT_EQ(merged.AttackTime(), 0.5f);
    // A merge also notes the level reached in the user data.
    EXPECT_EQ(UserDataManager::instance()->NinjaNewLevel(), 2);
    RunFor(4.05f);
    EXPECT_EQ(merged.MergeAttackUp(), 0);
    EXPECT_EQ(merged.MergeAttackSpeedUp(), 0);
}

TEST_F(NinjaModifiersTest, KillBonusesHealAndTheFirstKillsTimerEndsTheDamageBonus) {
    relicRows = {"15,1,10", "16,1,50"};
    Start();
    OwnRelic(RelicDef::KillRecoveryHp, 1);
    OwnRelic(RelicDef::KillAttackUp, 1);
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    // The damage leaves room to heal: 10 % of the maximum of 100 takes the ninja from 50 to 60.
    ninja.TakeDamage(nullptr, 50);
    units().SetEnemyKillBuff(ninja.ID());
    EXPECT_FLOAT_EQ(ninja.HP(), 60);
    EXPECT_FLOAT_EQ(ninja.KillAttackUp(), 5);
    RunFor(2);
    // A bonus worked out from the already raised damage would be 50 % of 15, or 7.5, instead of 5.
    units().SetEnemyKillBuff(ninja.ID());
    EXPECT_FLOAT_EQ(ninja.KillAttackUp(), 5);  // computed without the earlier bonus
    // The second kill is only 1.05 s old here, but the first is 3.05 s old, and its timer ends the
    // bonus: a further kill does not prolong it.
    RunFor(1.05f);
    EXPECT_EQ(ninja.KillAttackUp(), 0);
}

TEST_F(NinjaModifiersTest, FallingNinjaWithTheStunRelicHurtsEnemiesNearIt) {
    relicRows = {"14,1,100"};
    enemyRows.push_back("3,0,Prefab/Unit/Enemy,100,0,0,1,0.1,0,0");
    Start();
    OwnRelic(RelicDef::StunNearDamage, 1);
    // The two enemies stand just inside and just outside the reach, which lies between 1.9 and
    // 2.1. The relic's 100 % deals the ninja's full damage of 10.
    EnemyObject& close = Enemy(3, false, {1.9f, 0, 0});
    EnemyObject& away = Enemy(3, false, {2.1f, 0, 0});
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    ninja.TakeStun();
    EXPECT_FLOAT_EQ(close.HP(), 90);
    EXPECT_EQ(away.HP(), 100);
}

TEST_F(NinjaModifiersTest, PlayerSkillsReachOnlyTheNinjasOnTheField) {
    Start();
    NinjaObject& onField = Ninja(1, {0, 0, 0});
    units().SetSkillRage(5);
    units().SetSkillAcc(5);
    // Made while both skills are running, yet it keeps its base damage and attack time, since the
    // skills were given only to the ninjas present at the call.
    NinjaObject& later = Ninja(1, {0, 0, 0});
    EXPECT_FLOAT_EQ(onField.Damage(), 20);
    EXPECT_LE(onField.AttackTime(), 0);
    EXPECT_FLOAT_EQ(later.Damage(), 10);
    EXPECT_FLOAT_EQ(later.AttackTime(), 1);
}

TEST_F(NinjaModifiersTest, RemovingAnExpiredVisualLeavesThePooledOneAlone) {
    Start();
    NinjaObject& first = Ninja(1, {0, 0, 0});
    first.SetSkillRageAttackUp(1);
    RunFor(1.05f);  // the visual has gone back to its pool
    // The second ninja is given the pooled visual that the first one used, so the first must no
    // longer act on it when it removes its own.
    NinjaObject& second = Ninja(1, {0, 0, 0});
    second.SetSkillRageAttackUp(5);
    Effect* reused = nullptr;
    // An attached effect is a child of its ninja, so the one in use is found among the children.
    for (Transform* child : second.transform().children())
        if (auto* effect = child->sceneObject().GetComponent<Effect>();
            effect && effect->EffectType() == EffectType::RageSkill)
            reused = effect;
    ASSERT_NE(reused, nullptr);
    first.RemoveEffect(EffectType::Remove);
    EXPECT_TRUE(reused->sceneObject().activeSelf());
    EXPECT_EQ(reused->transform().parent(), &second.transform());
    second.RemoveEffect(EffectType::Remove);
    EXPECT_FALSE(reused->sceneObject().activeSelf());
}

}  // namespace
}  // namespace kunai::testing_support
