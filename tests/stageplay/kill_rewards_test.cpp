/*
 * Kills minions whose gold, diamond and box chances are fixed by the test, and checks what reaches
 * the wallet, the save and the field. Further tests hire, merge and restore ninjas through the
 * stage manager and read the result both from the units on the field and from the saved list. Rows
 * are replaced before Start, which the running session then uses, and a second Start within a test
 * stands for the player coming back. Delayed effects, such as a box opening or a stage move, need
 * a Tick before they are checked.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless/console.h"
#include "game/core/tables/upgrade_data.h"
#include "game/stageplay/item_drop_box.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/asset_instance.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/visual_effect.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// The level-1 minion with fixed gold and the given diamond and box chances.
std::string Minion(int gold, int diamondProb, int boxProb) {
    // The same amount fills two neighbouring gold fields, so the payout has no spread. The tests
    // pass 0 or 100 as the chances, which takes the luck out of a drop.
    const std::string g = std::to_string(gold);
    return "1,0,Slime,Slime,Prefab/Enemy/Enemy_01,158,1.8,14.6,0,1.2,1,0,0," + g + "," + g + ",1," +
           std::to_string(diamondProb) + ",101," + std::to_string(boxProb) + ",0,0,0";
}

class KillRewardsTest : public StageFixture {
  protected:
    void KillOne() {
        ASSERT_TRUE(TickUntil([&] { return KillOneOnField(); }));
    }
    // The model of a box's look and its appearing effect, among the box's children.
    static const AnimationPlayer* LookOf(const Item_DropBox& box) {
        for (const Transform* child : box.transform().children())
            if (const auto* player = child->sceneObject().GetComponent<AnimationPlayer>())
                return player;
        return nullptr;
    }
    // Only an active child counts, so an effect that has played out and been switched off gives
    // null, the same as a box that has none. The test of the box's look relies on this.
    static const VisualEffect* AppearEffectOf(const Item_DropBox& box) {
        for (const Transform* child : box.transform().children())
            if (const auto* effect = child->sceneObject().GetComponent<VisualEffect>();
                effect && child->sceneObject().activeSelf())
                return effect;
        return nullptr;
    }
    // The keys keep the order of the manager's list, where the newest box stands last. The limit
    // test reads the latest key from the back.
    std::vector<int> BoxKeys() {
        std::vector<int> keys;
        for (const Item_DropBox* box : BoxManager::instance()->Boxes())
            keys.push_back(box->key());
        return keys;
    }
};

TEST_F(KillRewardsTest, KillGoldAddsTheBonusRoundedHalfToEven) {
    struct Case {
        int gold;
        float paid;
    };
    // 25 % of 10 is 2.5, a tie that goes to the even 2, so the kill pays 12 where rounding up
    // would pay 13. 25 % of 15 is 3.75 and rounds to 4, so it pays 19 where cutting off would pay
    // 18.
    for (const Case c : {Case{10, 12}, Case{15, 19}}) {
        WipeSave();
        ReplaceRows("Enemy", "1,0,", {Minion(c.gold, 0, 0)});
        Start();
        UpgradeData bonus;
        bonus.Value = 25;
        gm().SetBonusGold(bonus);
        const float before = user().CurrentGold();
        KillOne();
        EXPECT_FLOAT_EQ(user().CurrentGold() - before, c.paid) << "gold " << c.gold;
    }
}

TEST_F(KillRewardsTest, DiamondChanceZeroNeverPaysAndHundredAlwaysPays) {
    for (const int prob : {0, 100}) {
        // The save is wiped for both chances, so the diamonds can be compared as a total: three
        // kills at one diamond make 3.
        WipeSave();
        ReplaceRows("Enemy", "1,0,", {Minion(10, prob, 0)});
        Start();
        for (int i = 0; i < 3; ++i)
            KillOne();
        EXPECT_FLOAT_EQ(user().CurrentDiamond(), prob == 0 ? 0.0f : 3.0f);
    }
}

TEST_F(KillRewardsTest, BoxesStopAtTheLimitTakeFreshKeysAndComeBackRenumbered) {
    ReplaceRows("Enemy", "1,0,", {Minion(10, 0, 100)});
    // The first wave is made large because the test needs one kill more than the box limit, and
    // another after a box was opened.
    ReplaceRows("Stage", "1,", TwoWaveStage(3, 20));
    Start();
    const int limit = DataManager::instance()->GenericData().BoxMaxCount;
    // With at least four boxes, key 2 lies between others, so opening it leaves a gap in the
    // middle and not at the end.
    ASSERT_GE(limit, 4);
    // A box is due on every kill here, so the kill past the limit shows that the extra box is
    // dropped neither on the field nor in the save.
    for (int i = 0; i < limit + 1; ++i)
        KillOne();
    EXPECT_EQ(static_cast<int>(user().DropBoxs().size()), limit);
    EXPECT_EQ(static_cast<int>(BoxKeys().size()), limit);

    // Open key 2: the others keep their keys and the next drop takes a fresh one.
    BoxManager::instance()->FindBox(2)->Open();
    // Opening takes a moment: the popup is up and the box gone from field and save after this
    // wait.
    Tick(0.8);
    EXPECT_TRUE(Shown(UIPopup::OpenBox));
    EXPECT_EQ(BoxManager::instance()->FindBox(2), nullptr);
    EXPECT_EQ(user().GetDropBoxData(2), nullptr);
    UIManager::instance()->popup(UIPopup::OpenBox)->Close();
    KillOne();
    std::vector<int> keys = BoxKeys();
    // A freed key is not handed out again. With a limit of 4 the keys are now 1, 3, 4, 5, and the
    // restart below turns them into 1, 2, 3, 4.
    EXPECT_EQ(keys.back(), limit + 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), 2), 0);

    Start();
    std::vector<int> expected;
    for (int key = 1; key <= limit; ++key)
        expected.push_back(key);
    EXPECT_EQ(BoxKeys(), expected);
    EXPECT_EQ(BoxManager::instance()->LastKey(), limit);
}

TEST_F(KillRewardsTest, BoxesLeftOnAStageAreBackWhenThePlayerReturns) {
    ReplaceRows("Enemy", "1,0,", {Minion(10, 0, 100)});
    Start();
    user().SetOpenStage(2);
    KillOne();
    KillOne();
    ASSERT_EQ(BoxManager::instance()->Boxes().size(), 2u);

    gm().StartStageMove(2);
    // The move is not immediate, so the stage number and the boxes are read after 1.1 seconds.
    Tick(1.1);
    EXPECT_EQ(gm().StageNo(), 2);
    EXPECT_TRUE(BoxManager::instance()->Boxes().empty());
    gm().StartStageMove(1);
    Tick(1.1);
    EXPECT_EQ(gm().StageNo(), 1);
    EXPECT_EQ(BoxManager::instance()->Boxes().size(), 2u);
}

TEST_F(KillRewardsTest, TheBoxCommandTapsTheBoxThroughTheTouchInput) {
    ReplaceRows("Enemy", "1,0,", {Minion(10, 0, 100)});
    Start();
    KillOne();
    ASSERT_NE(BoxManager::instance()->FindBox(1), nullptr);
    std::ostringstream out;
    Console console(*game, out);
    EXPECT_EQ(console.Execute("box 1").status, Console::Status::Continue);
    // No box has key 7, so the command reports an error. The accepted tap on box 1 shows its
    // effect only after the time that runs below.
    EXPECT_EQ(console.Execute("box 7").status, Console::Status::Error);
    Tick(0.8);
    EXPECT_TRUE(Shown(UIPopup::OpenBox));
    EXPECT_EQ(BoxManager::instance()->FindBox(1), nullptr);
    EXPECT_TRUE(user().DropBoxs().empty());
}

TEST_F(KillRewardsTest, HiringTakesNoGoldAndStopsAtTheArmyLimit) {
    Start();
    const float gold = user().CurrentGold();
    const int limit = DataManager::instance()->GenericData().PlayUnitMaxCount;
    // The two calls past the limit must add nothing, neither to the field nor to the saved army.
    for (int i = 0; i < limit + 2; ++i)
        gm().CreateNinja();
    EXPECT_EQ(units().CurrentAllyCount(), limit);
    EXPECT_EQ(static_cast<int>(user().GetNinja(0).size()), limit);
    EXPECT_FLOAT_EQ(user().CurrentGold(), gold);
}

TEST_F(KillRewardsTest, MergingEqualNinjasLeavesOneOfTheNextLevelInTheTargetsPlace) {
    Start();
    gm().CreateNinja();
    gm().CreateNinja();
    std::vector<NinjaObject*> ninjas;
    units().Ninjas().ForEach([&](NinjaObject& n) { ninjas.push_back(&n); });
    ASSERT_EQ(ninjas.size(), 2u);
    // Id and place are noted before the merge, as the old pointers should not be relied on after
    // it. The result is looked up by the id of the second argument, the target.
    const int targetId = ninjas[1]->ID();
    const Vector3 targetAt = ninjas[1]->CurrentPosition();
    EXPECT_TRUE(gm().NinjaMerge(ninjas[0], ninjas[1]));
    ASSERT_EQ(units().CurrentAllyCount(), 1);
    NinjaObject* merged = units().Ninjas().Find(targetId);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->LV(), 2);
    EXPECT_FLOAT_EQ(merged->CurrentPosition().x, targetAt.x);
    EXPECT_EQ(user().GetNinja(0), std::vector<int>{2});

    gm().CreateNinja();
    NinjaObject* other = nullptr;
    // Picks the ninja that is not the merged one. It is level 1 against level 2, so the merge is
    // refused and both stay.
    units().Ninjas().ForEach([&](NinjaObject& n) { other = n.ID() != targetId ? &n : other; });
    EXPECT_FALSE(gm().NinjaMerge(other, merged));
    EXPECT_EQ(units().CurrentAllyCount(), 2);
}

TEST_F(KillRewardsTest, TheSavedArmyComesBackInFullATenthOfASecondApart) {
    Start();
    user().SaveNinja({2, 2, 5});
    Launch();
    std::vector<double> arrivals;
    ASSERT_TRUE(TickUntil(
        [&] {
            // One arrival is noted per check, with the game time at which the count was first seen
            // to grow. The gaps are therefore exact to about a step, which the tolerance of 0.02
            // allows for.
            if (units().CurrentAllyCount() > static_cast<int>(arrivals.size()))
                arrivals.push_back(gm().GameTime());
            return arrivals.size() == 3;
        },
        5));
    EXPECT_NEAR(arrivals[1] - arrivals[0], 0.1, 0.02);
    EXPECT_NEAR(arrivals[2] - arrivals[1], 0.1, 0.02);
    std::vector<int> levels;
    units().Ninjas().ForEach([&](NinjaObject& n) { levels.push_back(n.LV()); });
    EXPECT_EQ(levels, (std::vector<int>{2, 2, 5}));
    EXPECT_EQ(user().GetNinja(0), (std::vector<int>{2, 2, 5}));
}

TEST_F(KillRewardsTest, ADroppedBoxShowsItsTypesLookDropsInAndOpensWithItsClip) {
    ReplaceRows("Enemy", "1,0,", {Minion(10, 0, 100)});
    Start();
    KillOne();
    Item_DropBox* box = BoxManager::instance()->FindBox(1);
    ASSERT_NE(box, nullptr);
    const AnimationPlayer* look = LookOf(*box);
    ASSERT_NE(look, nullptr);
    const auto* asset = look->sceneObject().GetComponent<AssetInstance>();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->assetPath(), Item_DropBox::LookPath(box->boxType()));
    EXPECT_EQ(look->model().look.shape, "box");
    // A fresh drop lands with its appearing clip and effect, then idles.
    EXPECT_EQ(look->currentClipName(), "Appear");
    ASSERT_NE(AppearEffectOf(*box), nullptr);
    EXPECT_EQ(AppearEffectOf(*box)->look(), Item_DropBox::kAppearEffect);
    Tick(1);
    EXPECT_EQ(look->currentClipName(), "Idle");
    EXPECT_EQ(AppearEffectOf(*box), nullptr);

    // A box restored at start is simply there.
    Start();
    // The restart replaces the session, so the box and its look are fetched again and the earlier
    // pointers are not used.
    box = BoxManager::instance()->FindBox(1);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(LookOf(*box), nullptr);
    EXPECT_EQ(LookOf(*box)->currentClipName(), "Idle");
    EXPECT_EQ(AppearEffectOf(*box), nullptr);

    ASSERT_TRUE(TickUntil([&] { return !UIManager::instance()->IsActivePopup(); }));
    box->Open();
    // Clip names are compared exactly, and this one is in lower case, unlike "Appear" and "Idle".
    EXPECT_EQ(LookOf(*box)->currentClipName(), "open");
}

}  // namespace
}  // namespace kunai::testing_support
