/*
 * Runs the same check in English and Korean: the words for a free offer and for a finished upgrade
 * must match the language table wherever the HUD writes them. The language is set before the
 * session starts, the free labels are read first, and then the upgrades are saved at their top
 * level to bring out the other word.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/language_ids.h"
#include "game/core/tables/upgrade_data.h"
#include "game/hud/language_text.h"
#include "game/hud/ui_text_manager.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// The words the HUD writes for a state ("Free", "Max") come from the language table in the display
// language, like every other label.
class LanguageLabelsTest : public StageFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    // A missing widget is reported with its path and gives an empty text, so the test goes on
    // instead of crashing.
    std::string TextAt(const std::string& path) {
        const Text* text = game->world().hud().Find<Text>(path);
        EXPECT_NE(text, nullptr) << path;
        return text ? text->text : std::string();
    }
};

TEST_P(LanguageLabelsTest, FreeAndMaxAreTheTablesWordsInTheDisplayLanguage) {
    language = GetParam();
    Start();
    ASSERT_TRUE(TickUntil([&] { return !UIManager::instance()->IsActivePopup(); }));
    const std::string free = *LanguageText(LanguageId::LabelFree);
    const std::string max = *LanguageText(LanguageId::LabelMax);
    // The literal words tie the table lookup to the chosen language; without them, a lookup stuck
    // in one language would still agree with the labels.
    EXPECT_EQ(free, language == std::string("ko") ? "무료" : "Free");

    EXPECT_EQ(TextAt("freeBoxTime"), free);
    ASSERT_TRUE(game->world().hud().Press("Shop"));
    EXPECT_EQ(TextAt("Popup_Shop/itemList/0/Buy/textCoolTime"), free);
    UIManager::instance()->ClosePopup(UIPopup::Shop);

    // Every hire level bought: the next-level button and the upgrade list's hire row are at the top.
    const auto* rows = DataManager::instance()->GetUpgradeItems(UpgradeDef::NinjaSeedUpgrade);
    ASSERT_NE(rows, nullptr);
    // The number of rows serves as the highest level, which holds while the levels count up from 1
    // without gaps.
    user().SaveHireLevel(static_cast<int>(rows->size()));
    user().SaveUpgradeLevel(
        UpgradeDef::NinjaAttackUp,
        static_cast<int>(DataManager::instance()->GetUpgradeItems(UpgradeDef::NinjaAttackUp)->size()));
    // The levels were written straight to the save, so the hire texts are refreshed by hand before
    // they are read.
    UITextManager::instance()->SetHireInfoText();
    EXPECT_EQ(TextAt("nextHireCostText"), max);
    ASSERT_TRUE(game->world().hud().Press("enhanceButton"));
    bool sawMax = false;
    // Indexes without a row give null and are passed over. The flag makes sure that at least one
    // row showed the word, as otherwise the loop would pass without checking anything.
    for (int i = 0; i < 20; ++i)
        if (const Text* lv =
                game->world().hud().Find<Text>("Popup_Upgrade/itemList/" + std::to_string(i) + "/lv");
            lv && lv->text == max) {
            sawMax = true;
            EXPECT_EQ(TextAt("Popup_Upgrade/itemList/" + std::to_string(i) + "/upgradeButton/maxLabel"), max);
        }
    EXPECT_TRUE(sawMax);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageLabelsTest, ::testing::Values("en", "ko"));

}  // namespace
}  // namespace kunai::testing_support
