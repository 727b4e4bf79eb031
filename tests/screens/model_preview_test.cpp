/*
 * Drives a running stage until a popup with a model in it is up, then checks the scene object that
 * popup shows. The boss alert, the new ninja popup and the discard question all pass their preview
 * to one shared check of its anchor, layer, prefab and current clip. The expected prefabs are read
 * from the data tables, so the cases follow the tables and not fixed asset paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/tables/stage_data.h"
#include "game/core/tables/unit_data.h"
#include "game/screens/popup_boss_alert.h"
#include "game/screens/popup_ninja_new.h"
#include "game/screens/popup_ninja_trash.h"
#include "game/units/ninja_object.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/asset_instance.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/widget_anchor.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

class ModelPreviewTest : public StageFixture {
  protected:
    Hud& hud() { return game->world().hud(); }
    // A snapshot of the ninjas at the moment of the call. The pointers are not owned here, and a
    // merge changes the set, so take a new snapshot after one.
    std::vector<NinjaObject*> Ninjas() {
        std::vector<NinjaObject*> ninjas;
        units().Ninjas().ForEach([&](NinjaObject& ninja) { ninjas.push_back(&ninja); });
        return ninjas;
    }
    // The result of each press is ignored: a press that hires nobody is just tried again until two
    // allies stand.
    void HireTwo() {
        ASSERT_TRUE(TickUntil([&] {
            hud().Press("hireButton");
            return units().CurrentAllyCount() >= 2;
        }));
    }
    // The preview stands on the popup's anchor, in the HUD's render layer, made from `prefab` and
    // playing `clip`.
    void ExpectPreview(const SceneObject* preview, const std::string& anchorPath, const std::string& prefab,
                       const std::string& clip) {
        // The null checks are fatal because the lines after them dereference. A fatal assertion
        // leaves only this helper, so the calling case still runs on.
        ASSERT_NE(preview, nullptr) << anchorPath;
        EXPECT_TRUE(preview->activeInHierarchy());
        EXPECT_EQ(preview->layer(), "UI");
        const auto* anchor = preview->GetComponent<WidgetAnchor>();
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(anchor->anchor(), hud().Find(anchorPath));
        ASSERT_NE(preview->GetComponent<AssetInstance>(), nullptr);
        EXPECT_EQ(preview->GetComponent<AssetInstance>()->assetPath(), prefab);
        ASSERT_NE(preview->GetComponent<AnimationPlayer>(), nullptr);
        EXPECT_EQ(preview->GetComponent<AnimationPlayer>()->currentClipName(), clip);
    }
};

TEST_F(ModelPreviewTest, TheBossAlertShowsTheBossIdlingAndTheClearRewardByItsIcon) {
    Start();
    bool sawBox = false, sawCurrency = false;
    for (int stage = 1; stage <= 6; ++stage) {
        const StageData* boss = DataManager::instance()->GetBossStageData(stage);
        ASSERT_NE(boss, nullptr);
        user().SetOpenStage(stage);
        // Start already leads to the alert of stage 1; the later stages have to be entered by a
        // move.
        if (stage > 1)
            gm().StartStageMove(stage);
        ASSERT_TRUE(TickUntil([&] { return Shown(UIPopup::BossAlert); }, 10)) << stage;
        auto& alert = PopupAs<Popup_BossAlert>(UIPopup::BossAlert);
        const EnemyData* enemy = DataManager::instance()->GetEnemyData(boss->EnemyBossLevel, true);
        ASSERT_NE(enemy, nullptr);
        ExpectPreview(alert.preview(), "Popup_BossAlert/tr_Boss", enemy->Prefab, "Idle");
        const auto type = static_cast<RewardType>(boss->RewardType);
        const auto* icon = hud().Find<Image>("Popup_BossAlert/image_RewardType");
        const auto* amount = hud().Find<Text>("Popup_BossAlert/text_Reward");
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(amount, nullptr);
        // Box and Gold have their own icons; a reward of any other type is expected to show the
        // diamond.
        EXPECT_EQ(icon->sprite, type == RewardType::Box    ? "Image/UI/icon_box"
                                : type == RewardType::Gold ? "Image/UI/icon_gold"
                                                           : "Image/UI/icon_diamond")
            << stage;
        // A box is shown by its icon alone: its amount is the box's id.
        EXPECT_EQ(amount->activeSelf(), type != RewardType::Box) << stage;
        (type == RewardType::Box ? sawBox : sawCurrency) = true;
        // The alert has to be gone before the next round, or that round's wait would be met at
        // once by the old alert.
        ASSERT_TRUE(TickUntil([&] { return !Shown(UIPopup::BossAlert); }, 10));
        EXPECT_FALSE(alert.preview() && alert.preview()->activeInHierarchy()) << "hidden with the popup";
    }
    // Guards the loop itself: without both kinds among the six stages, one side of the amount
    // check would never have run.
    EXPECT_TRUE(sawBox && sawCurrency) << "the shipped stages give boxes and currencies";
}

TEST_F(ModelPreviewTest, TheNewNinjaAndTheDiscardQuestionShowTheirNinja) {
    Start();
    ASSERT_TRUE(TickUntil([&] { return !UIManager::instance()->IsActivePopup(); }));
    HireTwo();
    std::vector<NinjaObject*> two = Ninjas();
    // Two hired ninjas may not be ready to merge at once, so the case ticks until the pair is
    // accepted.
    ASSERT_TRUE(TickUntil([&] { return units().CanMerge(two[0], two[1]); }));
    ASSERT_TRUE(gm().NinjaMerge(two[0], two[1]));
    ASSERT_TRUE(TickUntil([&] { return Shown(UIPopup::NinjaNew); }, 1));
    // Merging the two hired ninjas gives one of level 2, so that row supplies the prefab, the
    // attack clip and the reward.
    const NinjaData* level2 = DataManager::instance()->GetNinjaData(2);
    ExpectPreview(PopupAs<Popup_NinjaNew>(UIPopup::NinjaNew).preview(), "Popup_NinjaNew/tr_Ninja",
                  level2->Prefab, level2->AttackName);
    EXPECT_EQ(hud().Find<Text>("Popup_NinjaNew/Reward/text_Reward")->text, std::to_string(level2->GetReward));
    ASSERT_TRUE(hud().Press("Popup_NinjaNew/Reward"));

    // Taken anew after the merge. The same level 2 prefab is expected as before, but idling
    // instead of attacking.
    NinjaObject* ninja = Ninjas().front();
    UIManager::instance()->SetPopup(UIPopup::NinjaTrash, {static_cast<AI*>(ninja)});
    ExpectPreview(PopupAs<Popup_NinjaTrash>(UIPopup::NinjaTrash).preview(), "Popup_NinjaTrash/tr_Ninja",
                  level2->Prefab, "Idle");
}

}  // namespace
}  // namespace kunai::testing_support
