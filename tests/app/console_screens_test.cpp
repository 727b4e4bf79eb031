#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/console_fixture.h"
#include "game/save/user_data_manager.h"
#include "game/units/unit_manager.h"

namespace kunai {
namespace {

// The progression screens on the shipped content, in a development run (its keys fill the wallet and
// the relic pieces).
class ConsoleScreensTest : public testing_support::ConsoleFixture {
  protected:
    void SetUp() override {
        dev = true;
        ConsoleFixture::SetUp();
    }
    std::string Text(const std::string& path) {
        const nlohmann::json texts = State()["texts"];
        return texts.contains(path) ? texts[path].get<std::string>() : "";
    }
};

// A development run opens any popup by its id name, also those no flow of the game opens yet, and
// `back` closes it again; an unknown name is refused.
TEST_F(ConsoleScreensTest, PopupOpensAPopupByItsIdName) {
    for (const char* popup : {"RelicInfo", "RelicSlotAdd", "Shop"}) {
        Run(std::string("popup ") + popup);
        EXPECT_EQ(State()["popups"], nlohmann::json::array({popup})) << popup;
        Run("back");
        EXPECT_TRUE(State()["popups"].empty()) << popup;
    }
    EXPECT_EQ(console->Execute("popup Nothing").error, "no popup Nothing");
    EXPECT_EQ(console->Execute("popup").error, "popup needs a popup id name");
}

TEST_F(ConsoleScreensTest, WithEnoughGoldTheAttackUpgradeMakesTheFieldsNinjasHitHarder) {
    while (State()["ninjas"].empty())
        Run("tap hireButton");
    const NinjaObject* ninja = nullptr;
    UnitManager::instance()->Ninjas().ForEach([&](const NinjaObject& n) { ninja = &n; });
    ASSERT_NE(ninja, nullptr);
    const float before = ninja->Damage();

    Run("key g");
    Run("tap enhanceButton");
    EXPECT_EQ(State()["popups"], nlohmann::json::array({"Enhance"}));
    Run("tap Popup_Upgrade/itemList/0/upgradeButton");
    EXPECT_EQ(UserDataManager::instance()->GetUpgradeItemLevel(UpgradeDef::NinjaAttackUp), 2);
    EXPECT_GT(ninja->Damage(), before);
    Run("tap Popup_Upgrade/buttonClose");
    EXPECT_TRUE(State()["popups"].empty());
}

TEST_F(ConsoleScreensTest, RelicPiecesLevelARelicAfterItsOneSecondAnimation) {
    Run("key r");
    Run("key g");
    Run("tap relicButton");
    EXPECT_EQ(Text("Popup_Relic/frame/text_Level"), "Lv.1");
    Run("tap Popup_Relic/upgrade");
    Run("wait 1.1");
    EXPECT_EQ(UserDataManager::instance()->GetRelicInfo(RelicDef::NearAttackUp)->level, 2);
    EXPECT_EQ(Text("Popup_Relic/frame/text_Level"), "Lv.2");
}

TEST_F(ConsoleScreensTest, TheShopPaysFreeGoldForAWatchedVideoOnce) {
    UserDataManager::instance()->AdsTest = 1;  // every video pays at once
    const float gold = UserDataManager::instance()->CurrentGold();
    Run("tap Shop");
    Run("tap Popup_Shop/itemList/1/Buy");
    EXPECT_GT(UserDataManager::instance()->CurrentGold(), gold);
    const float paid = UserDataManager::instance()->CurrentGold() - gold;
    Run("tap Popup_Shop/itemList/1/Buy");
    EXPECT_FLOAT_EQ(UserDataManager::instance()->CurrentGold() - gold, paid);
}

}  // namespace
}  // namespace kunai
