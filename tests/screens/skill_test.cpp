/*
 * Covers the skill buttons, the popup that announces a new skill, and the meteor shower. The
 * button tests set the open stage, call SetSkill() and then follow an item through locked, ready,
 * in use and cooling down by stepping frames. The impact tests skip the button and drop a single
 * meteor onto a ground slab of their own. Times and rewards come from the fixture's skill rows,
 * and the meteor's damage from the generic value plus the relic bonus.
 */
#include "game/core/game_manager.h"
#include "game/screens/item_skill.h"
#include "game/screens/meteor.h"
#include "game/units/effect.h"
#include "game/units/unit_manager.h"
#include "platform/engine/collider.h"
#include "platform/engine/falling_body.h"
#include "platform/engine/scene_object.h"
#include "screens/screens_fixture.h"

namespace kunai {
namespace {

using testing_support::ScreensFixture;

class SkillTest : public ScreensFixture {
  protected:
    // Skill types count from 1 and the list from 0, so rage, type 1, is item 0.
    Item_Skill& Skill(SkillType type) { return *ui().itemSkill()[static_cast<std::size_t>(type) - 1]; }
    // Within this class the name Button means this path helper and hides the widget type.
    std::string Button(SkillType type) { return "itemSkill/" + std::to_string(static_cast<int>(type) - 1); }
    // Falling meteors are children of this transform, so its child count is the number still in
    // the air.
    std::size_t MeteorsFalling() {
        return Skill(SkillType::Meteor).tr_meteor().transform().children().size();
    }
    bool MeteorEffectPlayed() {
        for (SceneObject* object : world->scene().LiveObjects())
            if (Effect* effect = object->GetComponent<Effect>();
                effect && effect->EffectType() == EffectType::Meteor && object->activeInHierarchy())
                return true;
        return false;
    }
    // A meteor let go at `position` with a ground slab under the field.
    SceneObject& DropMeteorAt(Vector3 position) {
        SceneObject& ground = world->scene().Create("Ground");
        // The tag tells the slab apart from other colliders: a meteor is expected to end on the
        // ground and not on an enemy that it touches on the way.
        ground.SetTag("Ground");
        ground.transform().SetPosition({0, -5, 0});
        ground.AddComponent<Collider>(ColliderShape::Box({100, 10, 100})).SetTrigger(true);
        SceneObject& meteor = world->scene().Create("Meteor");
        Collider& trigger = meteor.AddComponent<Collider>(ColliderShape::Sphere(0.6f));
        trigger.SetTrigger(true);
        // Adds the Meteor component and registers it for the trigger's events in one step; without
        // a listener the landing would go unnoticed.
        trigger.SetListener(&meteor.AddComponent<Meteor>());
        meteor.AddComponent<FallingBody>();
        meteor.transform().SetPosition(position);
        return meteor;
    }
};

TEST_F(SkillTest, ASkillStaysLockedBelowItsStageAndIsRecordedAsNewestOnlyWhenNewer) {
    Start();
    ui().SetSkill();
    EXPECT_EQ(Skill(SkillType::Rage).status(), SkillStatus::Lock);
    EXPECT_TRUE(Shown(Button(SkillType::Rage) + "/statusLock"));
    EXPECT_EQ(TextAt(Button(SkillType::Rage) + "/statusLock/text_LockStage"), "2");
    EXPECT_EQ(Skill(SkillType::Meteor).status(), SkillStatus::Ready);
    // The meteor is skill 3 and opens at stage 1. Rage becomes ready later but is skill 1, so the
    // recorded 3 stays.
    EXPECT_EQ(user().SkillNewLevel(), 3);

    user().SetOpenStage(2);
    ui().SetSkill();
    EXPECT_EQ(Skill(SkillType::Rage).status(), SkillStatus::Ready);
    EXPECT_TRUE(Shown(Button(SkillType::Rage) + "/statusReady"));
    EXPECT_EQ(user().SkillNewLevel(), 3) << "rage is older than the meteor";
}

TEST_F(SkillTest, TheNewSkillIsAnnouncedOnceThePopupsAreGoneAndPaysItsDiamonds) {
    Start();
    // Opened before SetSkill(), so the announcement has a popup to wait for.
    ui().SetPopup(UIPopup::Enhance);
    ui().SetSkill();
    RunFor(2);
    EXPECT_FALSE(PopupShown(UIPopup::SkillNew)) << "waits for the shown popup";
    Tap("Popup_Upgrade/buttonClose");
    Tick();
    ASSERT_TRUE(PopupShown(UIPopup::SkillNew));
    EXPECT_EQ(TextAt("Popup_SkillNew/text_Name"), "Meteor");
    EXPECT_EQ(TextAt("Popup_SkillNew/Reward/text_Reward"), "80");
    Tap("Popup_SkillNew/Reward");
    EXPECT_FLOAT_EQ(user().CurrentDiamond(), 80);
    EXPECT_FALSE(PopupShown(UIPopup::SkillNew));
}

TEST_F(SkillTest, RageRunsForTheUpgradesTruncatedValueCountingWholeSecondsUp) {
    Start();
    // Rage opens at stage 2, so this must come before SetSkill() for the button to be ready.
    user().SetOpenStage(2);
    user().SaveUpgradeLevel(UpgradeDef::NinjaRageUpgrade, 2);  // Value 12.7
    // Created before the skill is used, so the damage check covers a ninja that is already on the
    // field.
    NinjaObject& ninja = *UnitManager::instance()->CreateNinja(*data().GetNinjaData(1));
    const float damage = ninja.Damage();
    ui().SetSkill();
    Tap(Button(SkillType::Rage) + "/statusReady/Ready");
    EXPECT_EQ(Skill(SkillType::Rage).status(), SkillStatus::Use);
    EXPECT_FLOAT_EQ(Skill(SkillType::Rage).remainTime(), 12);
    EXPECT_GT(ninja.Damage(), damage);
    // 11.5 s are left, and the text rounds them up to 12.
    RunFor(0.5f);
    EXPECT_EQ(TextAt(Button(SkillType::Rage) + "/statusUse/text_UseTime"), "00:12");
    RunFor(6.5f);
    // The gauge is relative to the buff's 10 s: 5 s left fill half of it.
    EXPECT_NEAR(hud().Find<Image>(Button(SkillType::Rage) + "/statusUse/image_UseTime")->fillAmount(), 0.5f,
                0.01f);
    RunFor(4.8f);
    EXPECT_EQ(TextAt(Button(SkillType::Rage) + "/statusUse/text_UseTime"), "00:01") << "0.2 s left";
    // 12.3 s have passed since the tap, so the 12 s of rage are over and 0.3 s of the 60 s
    // cool-down have run.
    RunFor(0.5f);
    EXPECT_EQ(Skill(SkillType::Rage).status(), SkillStatus::CoolTime);
    EXPECT_FALSE(hud().Press(Button(SkillType::Rage) + "/statusReady/Ready"));
    RunFor(60.5f);
    EXPECT_EQ(Skill(SkillType::Rage).status(), SkillStatus::Ready);
}

TEST_F(SkillTest, AMeteorHurtsTheEnemiesNearItsImpactWithTheRelicBonusAndIgnoresOtherColliders) {
    Start();
    // One piece is enough for relic level 1, whose value is 50. The hit is then 100 * 1.5 = 150.
    user().SaveRelicPiece(RelicDef::MeteorSkillAttackUp, 1);  // +50 %
    EnemyObject& boss = *UnitManager::instance()->CreateEnemy(*data().GetEnemyData(2, true));
    boss.SetPosition({0, 0, 0});
    boss.LoadEnemy();
    RunFor(1);
    // Read after the boss has been loaded and has run for a second, so that only the meteor's hit
    // lies between the two readings.
    const float hp = boss.HP();
    SceneObject& meteor = DropMeteorAt({0.5f, 6, 0});
    // The id is taken now because the landing removes the object and leaves `meteor` dangling.
    // Looking up the id afterwards is still valid.
    const ObjectId id = meteor.id();
    RunFor(2);
    EXPECT_EQ(world->scene().Find(id), nullptr) << "removed on landing, not on the enemy it passed";
    EXPECT_FLOAT_EQ(boss.HP(), hp - 150);
    EXPECT_TRUE(MeteorEffectPlayed());
}

TEST_F(SkillTest, AMeteorFarFromEnemiesStillPlaysItsImpactAndIsRemoved) {
    Start();
    // No enemy is created here, so the impact must not depend on hitting one.
    const ObjectId id = DropMeteorAt({20, 6, 20}).id();
    RunFor(2);
    EXPECT_EQ(world->scene().Find(id), nullptr);
    EXPECT_TRUE(MeteorEffectPlayed());
}

TEST_F(SkillTest, MeteorsFallDuringTheUseAndAStageMoveRemovesThemAndStartsTheCoolDown) {
    Start();
    ui().SetSkill();
    Tap(Button(SkillType::Meteor) + "/statusReady/Ready");
    Tick();
    EXPECT_EQ(MeteorsFalling(), 1u);
    // With the frame before it this makes 22 frames, about 0.37 s, which is past the second drop
    // at 0.3 s and before a third.
    RunFor(0.35f);
    EXPECT_EQ(MeteorsFalling(), 2u) << "one every 0.3 s";
    // The move leaves the stage once the loading cover has closed, a second later.
    GameManager::instance()->StartStageMove(2);
    // About 1.4 s after the tap, the shower's run time of 1 s is over as well.
    RunFor(1.05f);
    EXPECT_EQ(MeteorsFalling(), 0u);
    Tick(2);
    // The shower ended during the move's second; the move must not cut the cool-down short.
    EXPECT_EQ(Skill(SkillType::Meteor).status(), SkillStatus::CoolTime);
    RunFor(1);
    EXPECT_EQ(MeteorsFalling(), 0u) << "the shower has ended";
}

}  // namespace
}  // namespace kunai
