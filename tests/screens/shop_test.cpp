/*
 * Checks the shop's free entries, which are paid for by watching a video. Each test opens the shop
 * through the UI, presses an entry's Buy button and compares the balance and the cool-down text.
 * The amounts come from the stage-reward row of the play stage, and the cool-downs from the
 * generic values set by the fixture. Tests that need a watched video set AdsTest to 1.
 */
#include "game/screens/popup_shop.h"
#include "game/screens/shop_manager.h"
#include "game/timers/time_manager.h"
#include "screens/screens_fixture.h"

namespace kunai {
namespace {

using testing_support::ScreensFixture;

class ShopTest : public ScreensFixture {
  protected:
    // The cast is unchecked, so it relies on the popup registered under this id being a
    // Popup_Shop.
    Popup_Shop& shop() { return static_cast<Popup_Shop&>(*ui().popup(UIPopup::Shop)); }
    // The catalogue's diamond entry is item 0 and its gold entry item 1.
    static constexpr const char* kDia = "Popup_Shop/itemList/0";
    static constexpr const char* kGold = "Popup_Shop/itemList/1";
};

TEST_F(ShopTest, AmountsFollowThePlayStageAndAPaidEntryCoolsWhileTheOtherStaysFree) {
    Start();
    user().AdsTest = 1;
    // Stage 2 pays 18 + 2 * 2 = 22 diamonds and 60 + 40 * 2 = 140 gold.
    user().SetPlayStage(2);
    ui().Shop_OnClick();
    EXPECT_EQ(TextAt(std::string(kDia) + "/textDesc"), "22");
    EXPECT_EQ(TextAt(std::string(kGold) + "/textDesc"), "140");
    EXPECT_EQ(TextAt(std::string(kDia) + "/textName"), "Free Diamonds");

    Tap(std::string(kDia) + "/Buy");
    EXPECT_FLOAT_EQ(user().CurrentDiamond(), 22);
    EXPECT_EQ(TimeManager::instance()->FreeShopDiaRemainTime(), 600);
    EXPECT_EQ(TextAt(std::string(kDia) + "/Buy/textCoolTime"), "10:00");
    EXPECT_EQ(TextAt(std::string(kGold) + "/Buy/textCoolTime"), "Free");

    // Cooling down: the entry takes no tap, and the other one does.
    EXPECT_FALSE(hud().Find<Button>(std::string(kDia) + "/Buy")->interactable);
    // Uses Press() directly because a refusal is expected here, which Tap() would report as a
    // failure.
    EXPECT_FALSE(hud().Press(std::string(kDia) + "/Buy"));
    EXPECT_FLOAT_EQ(user().CurrentDiamond(), 22);
    Tap(std::string(kGold) + "/Buy");
    EXPECT_FLOAT_EQ(user().CurrentGold(), 140);
}

TEST_F(ShopTest, TheShownShopCountsDownEverySecondAndOffersAnEntryAgainWhenItsCoolDownEnds) {
    Start();
    user().AdsTest = 1;
    ui().Shop_OnClick();
    const std::string coolTime = std::string(kGold) + "/Buy/textCoolTime";
    Tap(std::string(kGold) + "/Buy");
    EXPECT_EQ(TextAt(coolTime), "05:00");
    RunFor(2.05f);
    EXPECT_EQ(TextAt(coolTime), "04:58");
    EXPECT_FALSE(hud().Find<Button>(std::string(kGold) + "/Buy")->interactable);
    // Back from 400 s in the background: the next step ends the cool-down on the open shop.
    TimeManager& time = *TimeManager::instance();
    // The pause is reported before the clock moves and the return after it, so the 400 s count as
    // time away. That is more than the roughly 298 s left.
    time.OnApplicationPause(true);
    world->device().ShiftClock(400);
    time.OnApplicationPause(false);
    RunFor(1.05f);
    EXPECT_EQ(TextAt(coolTime), "Free");
    EXPECT_TRUE(hud().Find<Button>(std::string(kGold) + "/Buy")->interactable);
    Tap(std::string(kGold) + "/Buy");
    // Two purchases at stage 1, 100 gold each.
    EXPECT_FLOAT_EQ(user().CurrentGold(), 200);
}

// AdsTest is left unset, so no video counts as watched.
TEST_F(ShopTest, AVideoNotWatchedPaysNothingAndLeavesTheEntryFree) {
    Start();
    ui().Shop_OnClick();
    Tap(std::string(kGold) + "/Buy");
    EXPECT_FLOAT_EQ(user().CurrentGold(), 0);
    EXPECT_EQ(TextAt(std::string(kGold) + "/Buy/textCoolTime"), "Free");
}

TEST_F(ShopTest, EntriesNotForSaleAreLeftOutAndBothProductsArePaidForOneVideo) {
    Start();
    user().AdsTest = 1;
    // Both product amounts are 0, yet the purchase pays 20 diamonds and 100 gold: the quantities
    // come from the row of stage 1.
    ShopInfo both{0,  ShopType::Dia, "", {{ItemType::Diamond, 0}, {ItemType::Gold, 0}}, {"둘", "Both"},
                  {}, true};
    // The last field, false, keeps this entry out of the list.
    ShopInfo hidden{1, ShopType::Gold, "", {{ItemType::Gold, 0}}, {"숨김", "Hidden"}, {}, false};
    ShopManager::instance()->SetShopProductInfos({both, hidden});
    ui().Shop_OnClick();
    ASSERT_EQ(shop().itemList().size(), 1u);
    EXPECT_EQ(shop().itemList()[0]->info().ProductName[1], "Both");
    Tap(std::string(kDia) + "/Buy");
    EXPECT_FLOAT_EQ(user().CurrentDiamond(), 20);
    EXPECT_FLOAT_EQ(user().CurrentGold(), 100);
}

}  // namespace
}  // namespace kunai
