/*
 * Exercises the HUD's manager through its own calls and through clicks on its buttons: popups, the
 * hire gauge, flying icons, hit point bars, damage numbers, the wave panel, the boss alert and the
 * loading cover. A test that needs other table rows or limits sets them on the fixture first and
 * then calls StartHud(). Time is moved by Tick and RunFor, so that a test can look just before and
 * just after a moment. Pooled icons and bars are followed by the counts of free and used ones, the
 * rest by the state of their widgets.
 */
#include "game/hud/ui_manager.h"

#include "game/hud/item_drop_item.h"
#include "game/screens/popup.h"
#include "hud/hud_fixture.h"
#include "platform/engine/hud/widget_anchor.h"
#include "platform/engine/visual_effect.h"

namespace kunai::testing_support {
namespace {

class UIManagerTest : public HudFixture {
  protected:
    Button& ButtonAt(const char* path) { return *hud().Find<Button>(path); }
    // The names come in the order of the popup table, not in the order of opening, and are those
    // of the panels: the popup of UIPopup::Enhance gives Popup_Upgrade.
    std::vector<std::string> OpenPopups() {
        std::vector<std::string> names;
        for (const Popup* popup : ui().uiPopup())
            if (popup->isShown())
                names.push_back(popup->panel().name());
        return names;
    }
};

// A popup that counts its initialisation hook and its fillings.
class CountingPopup : public Popup {
  public:
    using Popup::Popup;
    void OnCreate() override {
        popupType = UIPopup::Shop;
        ++initialised;
        Popup::OnCreate();
    }
    void OpenPopup(const PopupParameters& parameters) override {
        ++opened;
        lastParameters = parameters.size();
    }
    int initialised = 0;
    int opened = 0;
    std::size_t lastParameters = 0;
};

TEST_F(UIManagerTest, PopupTableFollowsTheIdsAndStartsHidden) {
    StartHud();
    for (int i = 0; i < kUIPopupCount; ++i) {
        const Popup* popup = ui().uiPopup()[i];
        EXPECT_FALSE(popup->isShown());
        EXPECT_FALSE(popup->panel().activeSelf());
    }
    EXPECT_FALSE(ui().IsActivePopup());
    ui().SetPopup(UIPopup::AutoMerge);
    EXPECT_EQ(ui().popup(UIPopup::AutoMerge)->PopupType(), UIPopup::AutoMerge);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"Popup_AutoMerge"});
}

TEST_F(UIManagerTest, OpeningAShownPopupRefillsItInPlace) {
    StartHud();
    Widget& panel = Widget_("Popup_Shop");
    SceneObject& object = world->scene().Create("custom", nullptr, false);
    auto& popup = object.AddComponent<CountingPopup>(panel);
    // Puts the counting popup in the slot of the shop, so that SetPopup reaches it by its id. The
    // table is handed out read-only, hence the cast, and this has to come before the first
    // opening.
    const_cast<std::vector<Popup*>&>(ui().uiPopup())[static_cast<int>(UIPopup::Shop)] = &popup;
    const std::size_t children = panel.parent()->childCount();
    ui().SetPopup(UIPopup::Shop, {std::int32_t{3}, true});
    ui().SetPopup(UIPopup::Shop);
    // Two openings and one set-up: the second call fills the same popup again, and its empty
    // parameters take the place of the first call's two. An equal number of siblings shows that no
    // second panel was made.
    EXPECT_EQ(popup.initialised, 1);
    EXPECT_EQ(popup.opened, 2);
    EXPECT_EQ(popup.lastParameters, 0u);
    EXPECT_EQ(panel.parent()->childCount(), children);
    // The close button runs the popup's own Close.
    ButtonAt("Popup_Shop/buttonClose").Click();
    EXPECT_FALSE(popup.isShown());
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(UIManagerTest, ClosingHidesOnlyItsOwnPanel) {
    StartHud();
    ui().SetPopup(UIPopup::Enhance);
    ui().SetPopup(UIPopup::NinjaTrash);
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"Popup_Upgrade", "Popup_NinjaTrash"}));
    ui().popup(UIPopup::Enhance)->Close();
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"Popup_NinjaTrash"});
    EXPECT_TRUE(ui().IsActivePopup());
    // A popup without a close button still closes through its own code.
    ui().ClosePopup(UIPopup::NinjaTrash);
    EXPECT_FALSE(ui().IsActivePopup());
}

TEST_F(UIManagerTest, HudButtonsOpenTheirPopups) {
    upgradeRows = {"3,1,0,1", "3,2,0,1"};
    StartHud();
    struct Case {
        const char* button;
        UIPopup popup;
    };
    for (const Case& c :
         {Case{"enhanceButton", UIPopup::Enhance}, Case{"relicButton", UIPopup::Relic},
          Case{"hireLevelUpButton", UIPopup::HireLevelUp},
          Case{"ninjaMaxCountAddButton", UIPopup::NinjaMaxCountAdd}, Case{"Shop", UIPopup::Shop},
          Case{"World", UIPopup::World}, Case{"FreeBox", UIPopup::FreeBox},
          Case{"autoMergeBtn/AutoMerge", UIPopup::AutoMerge}}) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(hud().Press(c.button));
        EXPECT_TRUE(ui().IsShown(c.popup));
        ui().ClosePopup(c.popup);
    }
}

TEST_F(UIManagerTest, LimitButtonIsInertAtTheLastPopulationLevel) {
    upgradeRows = {"3,1,0,1", "3,2,0,1"};
    StartHud();
    // Two rows make level 2 the last one. Going back to level 1 further down leaves one to buy,
    // and the same button works again.
    BuyUpgrade(UpgradeDef::NinjaPopulationMaxUpgrade, 2);
    ButtonAt("ninjaMaxCountAddButton").Click();
    EXPECT_FALSE(ui().IsActivePopup());
    ui().SetNinjaAddMax();
    EXPECT_FALSE(Widget_("ninjaAddBtn").activeSelf());
    BuyUpgrade(UpgradeDef::NinjaPopulationMaxUpgrade, 1);
    ButtonAt("ninjaMaxCountAddButton").Click();
    EXPECT_TRUE(ui().IsShown(UIPopup::NinjaMaxCountAdd));
}

TEST_F(UIManagerTest, NewNinjaPaysTheWaitingRewardBeforeRefilling) {
    StartHud();
    UserDataManager& user = *UserDataManager::instance();
    const float reward =
        static_cast<float>(DataManager::instance()->GetNinjaData(user.NinjaNewLevel())->GetReward);
    const float diamonds = user.CurrentDiamond();
    ui().NewNinja();
    // The first call only sets the reward waiting and the second pays it: with 50 diamonds and a
    // reward of 5 the balance reads 50, then 55.
    EXPECT_FLOAT_EQ(user.CurrentDiamond(), diamonds);
    ui().NewNinja();
    EXPECT_FLOAT_EQ(user.CurrentDiamond(), diamonds + reward);
    EXPECT_TRUE(ui().IsShown(UIPopup::NinjaNew));
}

TEST_F(UIManagerTest, HireGaugeFillsInTwentySecondsAndHiresOnce) {
    StartHud();
    const float gold = UserDataManager::instance()->CurrentGold();
    RunFor(19.9f);
    EXPECT_EQ(units().CurrentAllyCount(), 0);
    // 19.9 of 20 seconds is 0.995 of the gauge. At 20.1 s it has hired and begun again, at about
    // 0.1 / 20 = 0.005. Gold stays as it was, so this hire is free.
    EXPECT_NEAR(ui().HireSlierValue(), 0.995f, 0.002f);
    RunFor(0.2f);
    EXPECT_EQ(units().CurrentAllyCount(), 1);
    EXPECT_LT(ui().HireSlierValue(), 0.01f);
    EXPECT_FLOAT_EQ(UserDataManager::instance()->CurrentGold(), gold);
}

TEST_F(UIManagerTest, SevenTapsHireOneNinja) {
    StartHud();
    for (int tap = 0; tap < 6; ++tap)
        ButtonAt("hireButton").Click();
    EXPECT_EQ(units().CurrentAllyCount(), 0);
    // Six taps make 0.9, so each adds 0.15. The seventh would bring 1.05: the gauge hires and goes
    // to 0, and the 0.05 over is not carried on.
    EXPECT_NEAR(ui().HireSlierValue(), 0.9f, 1e-5f);
    ButtonAt("hireButton").Click();
    EXPECT_EQ(units().CurrentAllyCount(), 1);
    EXPECT_EQ(ui().HireSlierValue(), 0);
    EXPECT_EQ(Widget_("hireNinjaImageSlider").kind(), WidgetKind::Image);
    EXPECT_EQ(hud().Find<Image>("hireNinjaImageSlider")->fillAmount(), 0);
}

TEST_F(UIManagerTest, FullFieldKeepsTheGaugeFullAndTapsRestartTheAlert) {
    generic["PlayerUnitMaxCount"] = "2";
    upgradeRows = {"3,1,0,1", "3,2,0,1"};
    StartHud();
    Ninja(1, {0, 0, 0});
    Ninja(1, {1, 0, 0});
    // Two ninjas fill the field of 2, so the gauge stands full and waits; neither the tap nor five
    // seconds may hire a third.
    ui().SetHireNinjaAvailable(false);
    EXPECT_EQ(ui().HireSlierValue(), 1);
    EXPECT_TRUE(Widget_("hireMax").activeSelf());
    ButtonAt("hireButton").Click();
    EXPECT_EQ(units().CurrentAllyCount(), 2);
    EXPECT_TRUE(Widget_("hireMaxAlertAni").activeSelf());
    EXPECT_TRUE(Widget_("hireMaxAlertAni").animator().isPlaying("UI_HireMax_Alert_01"));
    RunFor(5);
    EXPECT_EQ(ui().HireSlierValue(), 1);
    EXPECT_EQ(units().CurrentAllyCount(), 2);

    // With every population level bought the alert stays quiet.
    BuyUpgrade(UpgradeDef::NinjaPopulationMaxUpgrade, 2);
    Widget_("hireMaxAlertAni").SetActive(false);
    ButtonAt("hireButton").Click();
    EXPECT_FALSE(Widget_("hireMaxAlertAni").activeSelf());
}

TEST_F(UIManagerTest, FlyingIconsOfABurstArriveOneAfterAnother) {
    StartHud();
    EXPECT_EQ(ui().freeDropItems(), static_cast<std::size_t>(UIManager::kDropItemPool));
    for (int index = 0; index < 10; ++index)
        ui().DropItem(ItemType::Gold, {100, 600, 0}, {120, 500, 0}, 5, index, true);
    EXPECT_EQ(ui().freeDropItems(), 10u);
    std::vector<Item_DropItem*> flying;
    for (SceneObject* object : world->scene().LiveObjects())
        if (auto* item = object->GetComponent<Item_DropItem>(); item && item->isShown())
            flying.push_back(item);
    ASSERT_EQ(flying.size(), 10u);
    // The last icon flies 1.18 + 1.27 = 2.45 s. After 2.05 s one of ten has landed, which makes 11
    // free; after 2.55 s all have, which makes 20.
    EXPECT_FLOAT_EQ(flying.back()->firstLegTime(), 1.18f);
    EXPECT_FLOAT_EQ(flying.back()->secondLegTime(), 1.27f);
    // The first icon lands after its two seconds, the last one later.
    RunFor(2.05f);
    EXPECT_EQ(ui().freeDropItems(), 11u);
    RunFor(0.5f);
    EXPECT_EQ(ui().freeDropItems(), 20u);
    // More than the pool holds makes further icons.
    for (int index = 0; index < 25; ++index)
        ui().DropItem(ItemType::Diamond, {0, 0, 0}, {0, 0, 0}, 1, 0, true);
    EXPECT_EQ(ui().freeDropItems(), 0u);
}

// A coin that reaches the gold counter sets off the pick-up sparkle pinned to the counter, once for a
// whole burst, for the sparkle's time; the diamond counter's stays still.
TEST_F(UIManagerTest, ArrivingCoinsSparkleAtTheirCounter) {
    StartHud();
    // Finds the sparkle by the widget its WidgetAnchor points at. Without a match the result is
    // null, which the ASSERT below catches.
    auto pinnedTo = [&](const char* path) -> VisualEffect* {
        for (SceneObject* object : world->scene().LiveObjects())
            if (const auto* anchor = object->GetComponent<WidgetAnchor>();
                anchor && anchor->anchor() == &Widget_(path))
                return object->GetComponent<VisualEffect>();
        return nullptr;
    };
    VisualEffect* gold = pinnedTo("getGoldAni/effectGold");
    VisualEffect* diamond = pinnedTo("getDiaAni/effectDIa");
    ASSERT_TRUE(gold && diamond);
    EXPECT_EQ(gold->look(), "Prefab/Effect/GetGold");
    EXPECT_EQ(diamond->look(), "Prefab/Effect/GetDia");
    for (int index = 0; index < 5; ++index)
        ui().DropItem(ItemType::Gold, {100, 600, 0}, {120, 500, 0}, 5, index, true);
    RunFor(1.9f);
    EXPECT_FALSE(gold->isPlaying());  // still in the air
    RunFor(0.2f);
    EXPECT_TRUE(gold->isPlaying());
    const float started = gold->elapsed();
    RunFor(0.1f);  // the burst's later icons land: the sparkle runs on
    // A sparkle started again by each landing would have its time set back; a growing one shows a
    // single run.
    EXPECT_GT(gold->elapsed(), started);
    EXPECT_FALSE(diamond->isPlaying());
    RunFor(1.0f);
    EXPECT_FALSE(gold->isPlaying());
}

// Flying icons cross the HUD under every popup, also one opened while they fly; the loading cover stays
// above them all.
TEST_F(UIManagerTest, FlyingIconsPassUnderEveryPopup) {
    StartHud();
    ui().DropItem(ItemType::Gold, {100, 600, 0}, {120, 500, 0}, 5, 0, false);
    const Widget& icons = Widget_("dropItemTransform");
    // Enhance comes a second time while it is still open, so raising it again must keep it between
    // the icons and the loading cover. A lower sibling index is drawn earlier and so lies
    // underneath.
    for (UIPopup id : {UIPopup::Enhance, UIPopup::Shop, UIPopup::Enhance}) {
        ui().SetPopup(id);
        const Widget& panel = ui().popup(id)->panel();
        EXPECT_LT(icons.siblingIndex(), panel.siblingIndex()) << UIPopupName(id);
        EXPECT_LT(panel.siblingIndex(), Widget_("stageLoading").siblingIndex());
    }
}

TEST_F(UIManagerTest, HitPointBarsFollowUnitsAndGoBackToThePool) {
    StartHud();
    std::vector<NinjaObject*> ninjas;
    for (int i = 0; i < 12; ++i)
        ninjas.push_back(&Ninja(1, {0, 0, 0}));
    for (NinjaObject* ninja : ninjas)
        ui().ShowHPGauge(ninja, 0.5f);
    EXPECT_EQ(ui().hpGaugesInUse(), 12u);
    EXPECT_EQ(ui().freeHpGauges(), 0u);
    // A second hit on the same unit reuses its bar.
    ui().ShowHPGauge(ninjas[0], 0.4f);
    EXPECT_EQ(ui().hpGaugesInUse(), 12u);
    // A unit that goes gives its bar back ahead of its time, leaving 11; the others run out within
    // 3.1 s. All 12 then lie in the pool, that of the removed unit included.
    units().RemoveObject(ninjas[1]);
    Tick(2);
    EXPECT_EQ(ui().hpGaugesInUse(), 11u);
    RunFor(3.1f);
    EXPECT_EQ(ui().hpGaugesInUse(), 0u);
    EXPECT_EQ(ui().freeHpGauges(), 12u);
}

TEST_F(UIManagerTest, DamageNumbersRiseInTheStyleOfTheHitSideAndGo) {
    StartHud();
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    ui().ShowDamageText(ninja.CurrentPosition(), true, 12345);
    Widget& number = Widget_("damageItemTransform").child(0);
    const Text* ninjaStyle = number.Find<Text>("text_Damage_Ninja");
    EXPECT_TRUE(ninjaStyle->activeSelf());
    // 12345 is 12.345 thousand, written with two decimals and the letter a for thousands.
    EXPECT_EQ(ninjaStyle->text, "-12.34a");
    EXPECT_FALSE(number.Find<Text>("text_Damage_Enemy")->activeSelf());
    const float startY = number.position.y;
    RunFor(0.3f);
    // The y of the HUD grows downwards here, so a rising number has a smaller one.
    EXPECT_LT(number.position.y, startY);
    RunFor(0.4f);
    // 0.7 s after the hit the number is gone, and `number` refers to a widget that must not be
    // used any more.
    EXPECT_EQ(Widget_("damageItemTransform").childCount(), 0u);
}

TEST_F(UIManagerTest, WavePanelShowsOneMarkerPerMinionWaveAndTheBoss) {
    StartHud();
    ui().InitWaveInfo(5, false);
    std::vector<bool> shown;
    for (int i = 0; i < 10; ++i)
        shown.push_back(Widget_(("stage/waveInfo/" + std::to_string(i)).c_str()).activeSelf());
    // Five waves: markers 0 to 3 for the four minion waves and the last, 9, for the boss, with 4
    // to 8 hidden. With true as the second argument none of the ten shows.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, false, false, false, false, true}));
    ui().InitWaveInfo(5, true);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Widget_(("stage/waveInfo/" + std::to_string(i)).c_str()).activeSelf());
}

TEST_F(UIManagerTest, BossAlertShowsOncePerRunForTheHighestOpenStage) {
    StartHud();
    ui().SetBossAlert();
    EXPECT_TRUE(ui().IsShown(UIPopup::BossAlert));
    ui().ClosePopup(UIPopup::BossAlert);
    ui().SetBossAlert();
    EXPECT_FALSE(ui().IsShown(UIPopup::BossAlert));
    EXPECT_EQ(UserDataManager::instance()->BossAlerts(), std::vector<int>{1});
}

TEST_F(UIManagerTest, StageLoadingCoverLiftsAfterItsWait) {
    StartHud();
    ui().SetStageLoading(true, 0);
    EXPECT_TRUE(Widget_("stageLoading").activeSelf());
    // The cover outlasts the 1 passed here: it is still up at 1.4 s and gone by 1.6 s.
    ui().SetStageLoading(false, 1);
    RunFor(1.4f);
    EXPECT_TRUE(Widget_("stageLoading").activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(Widget_("stageLoading").activeSelf());
}

}  // namespace
}  // namespace kunai::testing_support
