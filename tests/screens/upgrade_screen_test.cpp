/*
 * Tests the places that sell upgrades: the upgrade list, the population widget inside it, the
 * population popup and the hire-level popup. Most tests give gold, open a screen by its HUD
 * button, press a buy button and then compare the saved level, the balance and the texts. The
 * effect on the game is checked as well, such as the field cap, the boss time or a ninja's damage.
 * Prices and values come from the fixture's upgrade table, and a kind without a saved level counts
 * as level 1. Several screens sell the same population levels, so they must agree after a purchase
 * from any of them.
 */
#include "game/core/game_manager.h"
#include "game/screens/popup_hire_level_upgrade.h"
#include "game/screens/popup_upgrade.h"
#include "game/units/unit_manager.h"
#include "platform/engine/animation_player.h"
#include "screens/screens_fixture.h"

namespace kunai {
namespace {

using testing_support::ScreensFixture;

class UpgradeScreenTest : public ScreensFixture {
  protected:
    Popup_HireLevelUpgrade& hireLevel() {
        // The cast is unchecked and relies on the popup type registered under this id.
        return static_cast<Popup_HireLevelUpgrade&>(*ui().popup(UIPopup::HireLevelUp));
    }
    Popup_Upgrade& upgrades() { return static_cast<Popup_Upgrade&>(*ui().popup(UIPopup::Enhance)); }
    // The list item of `kind`.
    std::string ItemPath(UpgradeDef kind) {
        // The list is searched as it stands, so the tests open the upgrade popup before they ask
        // for a path.
        const auto& items = upgrades().itemList();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->itemType() == kind)
                return "Popup_Upgrade/itemList/" + std::to_string(i);
        // The failure is recorded here, and the empty path lets the test continue without indexing
        // past the list.
        ADD_FAILURE() << "kind not listed";
        return "";
    }
};

TEST_F(UpgradeScreenTest, ListsKindsInTableOrderLeavingOutSingleRowAndUpgradeZeroKinds) {
    Start();
    Tap("enhanceButton");
    std::vector<UpgradeDef> kinds;
    for (const auto& item : upgrades().itemList())
        kinds.push_back(item->itemType());
    // The order is that of first appearance in the table, not of the type numbers, which run 12,
    // 3, 13, 5, 1. Gold is missing because it has one row and nothing to sell, and Diamond because
    // its Upgrade column is 0.
    EXPECT_EQ(kinds, (std::vector<UpgradeDef>{UpgradeDef::NinjaAttackUp,
                                              UpgradeDef::NinjaPopulationMaxUpgrade, UpgradeDef::AddBossTime,
                                              UpgradeDef::NinjaRageUpgrade, UpgradeDef::NinjaSeedUpgrade}));
    // A second opening refreshes the same items.
    Tap("Popup_Upgrade/buttonClose");
    Tap("enhanceButton");
    EXPECT_EQ(upgrades().itemList().size(), kinds.size());
}

TEST_F(UpgradeScreenTest, WithoutASavedLevelAnItemOffersTheSecondRowAndShowsMaxAtTheTop) {
    Start();
    user().AddGold(1000);
    Tap("enhanceButton");
    const std::string item = ItemPath(UpgradeDef::NinjaAttackUp);
    // The left value is that of the current level 1 and the right one that of level 2, which is
    // the row on sale. The level and price shown also belong to level 2.
    EXPECT_EQ(TextAt(item + "/prevValue"), "0%");
    EXPECT_EQ(TextAt(item + "/nextValue"), "50%");
    EXPECT_EQ(TextAt(item + "/lv"), "Lv 2");
    EXPECT_TRUE(Shown(item + "/upgradeButton/upgradeGold"));
    EXPECT_EQ(TextAt(item + "/upgradeButton/upgradeGold/cost_Gold"), "100");

    Tap(item + "/upgradeButton");
    Tap(item + "/upgradeButton");
    EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::NinjaAttackUp), 3);
    // 1000 - 100 - 200: each press pays the price of the level it reaches.
    EXPECT_FLOAT_EQ(user().CurrentGold(), 700);
    EXPECT_EQ(TextAt(item + "/lv"), "Max");
    EXPECT_EQ(TextAt(item + "/nextValue"), "");
    EXPECT_EQ(TextAt(item + "/upgradeButton/upgradeGold/cost_Gold"), "");
    EXPECT_FALSE(hud().Find<Button>(item + "/upgradeButton")->interactable);
    EXPECT_FALSE(hud().Press(item + "/upgradeButton"));
}

TEST_F(UpgradeScreenTest, AFailedPaymentLeavesTheItemDisabledUntilTheNextRefresh) {
    Start();
    // Half of the 100 that level 2 costs.
    user().AddGold(50);
    Tap("enhanceButton");
    const std::string item = ItemPath(UpgradeDef::NinjaAttackUp);
    Tap(item + "/upgradeButton");
    EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::NinjaAttackUp), 1);
    // Tap() passes, so the press itself is still accepted; the item ignores it after the failed
    // payment.
    Tap(item + "/upgradeButton");
    EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::NinjaAttackUp), 1) << "disabled until refreshed";
    // Closing and opening the popup refreshes the item, so the next press tries to pay again.
    Tap("Popup_Upgrade/buttonClose");
    Tap("enhanceButton");
    Tap(item + "/upgradeButton");
    EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::NinjaAttackUp), 1) << "still too poor";
    // Gold that makes an upgrade affordable refreshes the shown list, and the item with it.
    user().AddGold(100);
    // The refresh comes with the next frame, so one has to run before the item accepts a purchase.
    // The balance is now 150.
    Tick();
    EXPECT_TRUE(Shown("enhanceButton/upgradeAlert"));
    Tap(item + "/upgradeButton");
    EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::NinjaAttackUp), 2);
}

TEST_F(UpgradeScreenTest, AVideoPricedLevelIsAppliedOnlyAfterAWatchedVideo) {
    Start();
    Tap("enhanceButton");
    const std::string item = ItemPath(UpgradeDef::AddBossTime);
    // Price type 3 shows the video button in place of a gold price.
    EXPECT_TRUE(Shown(item + "/upgradeButton/upgradeAds"));
    // No ad network here: the video is not shown and nothing is applied.
    Tap(item + "/upgradeButton");
    EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::AddBossTime), 1);
    EXPECT_FLOAT_EQ(GameManager::instance()->AddBossRunTime(), 0);

    user().AdsTest = 1;
    // Reopening refreshes the item after the failed attempt, before the video is tried again.
    Tap("Popup_Upgrade/buttonClose");
    Tap("enhanceButton");
    Tap(item + "/upgradeButton");
    EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::AddBossTime), 2);
    // The added time is the value of the level 2 row.
    EXPECT_FLOAT_EQ(GameManager::instance()->AddBossRunTime(), 5);
    EXPECT_EQ(TextAt(item + "/lv"), "Max");
}

TEST_F(UpgradeScreenTest, ThePopulationUpgradeRaisesTheFieldCapFromEveryScreenThatSellsIt) {
    Start();
    user().AddGold(1000);
    // A reference, so each check below reads the cap as it is at that moment.
    int& cap = data().GenericData().PlayUnitMaxCount;

    Tap("enhanceButton");
    Tap(ItemPath(UpgradeDef::NinjaPopulationMaxUpgrade) + "/upgradeButton");
    EXPECT_EQ(cap, 14);
    Tap("Popup_Upgrade/buttonClose");

    // Puts the saved level back to 1 so that the widget can sell the same step, priced 50, a
    // second time.
    user().SaveUpgradeLevel(UpgradeDef::NinjaPopulationMaxUpgrade, 1);
    Tap("enhanceButton");
    EXPECT_EQ(TextAt("Popup_Upgrade/Item_MaxInfo/upgradeButton/cost"), "50");
    Tap("Popup_Upgrade/Item_MaxInfo/upgradeButton");
    EXPECT_EQ(cap, 14);
    EXPECT_EQ(TextAt("Popup_Upgrade/Item_MaxInfo/upgradeButton/cost"), "80");
    Tap("Popup_Upgrade/buttonClose");

    // The third place that sells population. Level 2 is held by now, so it offers the step from 14
    // to 16.
    Tap("ninjaMaxCountAddButton");
    EXPECT_EQ(TextAt("Popup_NinjaMaxCountAdd/prevValue"), "14");
    EXPECT_EQ(TextAt("Popup_NinjaMaxCountAdd/nextValue"), "16");
    EXPECT_EQ(TextAt("Popup_NinjaMaxCountAdd/text_Desc"), "More ninjas");
    Tap("Popup_NinjaMaxCountAdd/upgradeButton");
    EXPECT_EQ(cap, 16);
    EXPECT_FALSE(PopupShown(UIPopup::NinjaMaxCountAdd)) << "the last level closes the popup";
    // Level 2 was bought twice, for 50 each time, and level 3 once for 80.
    EXPECT_FLOAT_EQ(user().CurrentGold(), 1000 - 50 - 50 - 80);
}

TEST_F(UpgradeScreenTest, EveryViewOfThePopulationLadderSellsTheSameNextLevelAfterAPurchaseFromAny) {
    const std::string widget = "Popup_Upgrade/Item_MaxInfo/upgradeButton";
    struct Case {
        const char* name;
        bool firstFromWidget;
        bool secondFromWidget;
    };
    // The four cases are all the ways to buy two levels from two views, so each view is checked
    // both after its own purchase and after one made in the other.
    for (const Case& c : {Case{"row, then widget", false, true}, Case{"widget, then row", true, false},
                          Case{"row twice", false, false}, Case{"widget twice", true, true}}) {
        // Adds the name of the case to any failure inside the loop.
        SCOPED_TRACE(c.name);
        // Each round builds a new world, so it starts again at level 1 with no gold. The exact
        // balances below depend on that.
        Start();
        user().AddGold(1000);
        Tap("enhanceButton");
        // Stays valid for the whole round, since a purchase does not reorder the list.
        const std::string row = ItemPath(UpgradeDef::NinjaPopulationMaxUpgrade);
        Tap(c.firstFromWidget ? widget : row + "/upgradeButton");
        EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::NinjaPopulationMaxUpgrade), 2);
        EXPECT_FLOAT_EQ(user().CurrentGold(), 950);
        // Both views offer level 3 at its own price, and the field's count shows the new cap.
        EXPECT_EQ(TextAt(row + "/lv"), "Lv 3");
        EXPECT_EQ(TextAt(row + "/upgradeButton/upgradeGold/cost_Gold"), "80");
        // The popup is not reopened after the purchase, so the view that was not pressed must have
        // been refreshed by it.
        EXPECT_EQ(TextAt("Popup_Upgrade/Item_MaxInfo/nextValue"), "16");
        EXPECT_EQ(TextAt(widget + "/cost"), "80");
        EXPECT_EQ(TextAt("ninjaCount/ninjaCountText"), " 0/14");

        Tap(c.secondFromWidget ? widget : row + "/upgradeButton");
        EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::NinjaPopulationMaxUpgrade), 3);
        // 950 - 80, the price of level 3 from either view.
        EXPECT_FLOAT_EQ(user().CurrentGold(), 870);
        EXPECT_EQ(data().GenericData().PlayUnitMaxCount, 16);
        EXPECT_EQ(TextAt(row + "/lv"), "Max");
        EXPECT_FALSE(Shown("Popup_Upgrade/Item_MaxInfo")) << "nothing left to sell";
        EXPECT_EQ(TextAt("ninjaCount/ninjaCountText"), " 0/16");
    }
}

TEST_F(UpgradeScreenTest, APopulationLevelBoughtWithAFullHireGaugeHiresAtOnce) {
    Start();
    user().AddGold(100);
    ui().Load([] {});                           // a loaded HUD fills its hire gauge by itself
    data().GenericData().PlayUnitMaxCount = 0;  // the field is full: the gauge fills and waits
    RunFor(30);
    // These two checks make sure the starting point is right: the gauge is full and no ninja has
    // been hired. Without them the hire below could come from somewhere else.
    ASSERT_GE(ui().HireSlierValue(), 1);
    ASSERT_EQ(UnitManager::instance()->CurrentAllyCount(), 0);
    Tap("ninjaMaxCountAddButton");
    Tap("Popup_NinjaMaxCountAdd/upgradeButton");
    // No frame runs between the press and this check, so the hire has to happen within the
    // purchase itself. Level 2 raises the cap from 0 to 14, which makes room for it.
    EXPECT_EQ(UnitManager::instance()->CurrentAllyCount(), 1);
    EXPECT_TRUE(PopupShown(UIPopup::NinjaMaxCountAdd)) << "refilled for the next level";
    EXPECT_EQ(TextAt("Popup_NinjaMaxCountAdd/prevValue"), "14");
}

TEST_F(UpgradeScreenTest, PopulationScreensIgnoreAPurchaseTheBalanceDoesNotCover) {
    // No gold is added, so the price of 50 cannot be paid. The popup stays open and the level does
    // not move.
    Start();
    Tap("ninjaMaxCountAddButton");
    Tap("Popup_NinjaMaxCountAdd/upgradeButton");
    EXPECT_EQ(user().GetUpgradeItemLevel(UpgradeDef::NinjaPopulationMaxUpgrade), 1);
    EXPECT_TRUE(PopupShown(UIPopup::NinjaMaxCountAdd));
}

TEST_F(UpgradeScreenTest, TheHireLevelPopupSellsTheNextLevelAndShowsNoButtonWithoutANextRow) {
    Start();
    user().AddGold(100);
    Tap("hireLevelUpButton");
    EXPECT_EQ(TextAt("Popup_HireLevelUpgrade/text_Level"), "Lv.2");
    EXPECT_EQ(TextAt("Popup_HireLevelUpgrade/buy/text_Price"), "30");
    // Level 2 has price type 2, gold, so the video button stays hidden.
    EXPECT_FALSE(Shown("Popup_HireLevelUpgrade/AdsBuy"));
    const SceneObject* preview = hireLevel().preview();
    // Fatal on failure, because the preview is dereferenced below.
    ASSERT_NE(preview, nullptr) << "the level-2 ninja is shown";
    EXPECT_EQ(preview->layer(), "UI");
    const AnimationPlayer* player = preview->GetComponent<AnimationPlayer>();
    ASSERT_NE(player, nullptr);
    // The preview plays the attack clip of the ninja of level 2, the level being sold.
    EXPECT_EQ(player->currentClipName(), data().GetNinjaData(2)->AttackName);
    Tap("Popup_HireLevelUpgrade/buy");
    EXPECT_EQ(user().NinjaHireLevel(), 2);
    EXPECT_FLOAT_EQ(user().CurrentGold(), 70);
    EXPECT_FALSE(PopupShown(UIPopup::HireLevelUp));

    // Level 2 is the last row of the hire kind, so the popup has no ninja to preview and neither
    // way to pay.
    Tap("hireLevelUpButton");
    EXPECT_EQ(hireLevel().preview(), nullptr);
    EXPECT_FALSE(Shown("Popup_HireLevelUpgrade/buy"));
    EXPECT_FALSE(Shown("Popup_HireLevelUpgrade/AdsBuy"));
}

TEST_F(UpgradeScreenTest, BuyingAttackMakesTheNinjasOnTheFieldHitHarder) {
    Start();
    user().AddGold(100);
    // Created before the purchase, because the upgrade has to reach ninjas that are already on the
    // field.
    NinjaObject& ninja = *UnitManager::instance()->CreateNinja(*data().GetNinjaData(1));
    const float before = ninja.Damage();
    Tap("enhanceButton");
    Tap(ItemPath(UpgradeDef::NinjaAttackUp) + "/upgradeButton");
    // Level 2 has the value 50, and +50 % makes the factor 1.5.
    EXPECT_FLOAT_EQ(ninja.Damage(), before * 1.5f);
}

}  // namespace
}  // namespace kunai
