#include "game/hud/popup_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/console_fixture.h"
#include "game/core/language_ids.h"
#include "game/hud/layout/popup_layout.h"
#include "game/hud/ui_manager.h"
#include "game/screens/panel_popup.h"
#include "platform/engine/scene_object.h"

namespace kunai {
namespace {

Popup& MakeTrialPopup(UIPopup id, SceneObject& object, Widget& panel) {
    return object.AddComponent<PanelPopup>(panel, id);
}

// A popup the game does not have: a frame with a title and a close button, shown and hidden by a
// plain panel controller.
PopupRow TrialRow(std::string_view name, std::string_view panelName) {
    return {.name = name,
            .panelName = panelName,
            .titleId = LanguageId::NinjaNew,
            .layout = {360, 560, true, popup_layout::FrameOnly},
            .make = MakeTrialPopup};
}

TEST(PopupTableTest, NamesComeFromTheRowsAndAnIdWithoutOneHasNone) {
    EXPECT_EQ(UIPopupName(UIPopup::NinjaTrash), "NinjaTrash");
    EXPECT_EQ(PopupClassName(UIPopup::HireLevelUp), "Popup_HireLevelUpgrade");
    for (const auto id : {static_cast<UIPopup>(kUIPopupCount), static_cast<UIPopup>(-1)}) {
        EXPECT_EQ(FindPopupRow(id), nullptr);
        EXPECT_TRUE(UIPopupName(id).empty());
        EXPECT_TRUE(PopupClassName(id).empty());
    }
}

TEST(PopupTableTest, ExtraRowsTakeTheNextIdsAndLeaveNothingBehind) {
    {
        const ExtraPopupRow first(TrialRow("First", "Popup_First"));
        const ExtraPopupRow second(TrialRow("Second", "Popup_Second"));
        EXPECT_EQ(first.id(), static_cast<UIPopup>(kUIPopupCount));
        EXPECT_EQ(second.id(), static_cast<UIPopup>(kUIPopupCount + 1));
        EXPECT_EQ(PopupRowCount(), static_cast<std::size_t>(kUIPopupCount + 2));
        EXPECT_EQ(FindPopupRow(second.id())->id, second.id());
        EXPECT_EQ(UIPopupName(first.id()), "First");
        EXPECT_EQ(PopupClassName(second.id()), "Popup_Second");
    }
    EXPECT_EQ(PopupRowCount(), static_cast<std::size_t>(kUIPopupCount));
    EXPECT_EQ(FindPopupRow(static_cast<UIPopup>(kUIPopupCount)), nullptr);
}

// The whole game on the shipped content with one popup more, added by its row alone.
class ExtraPopupTest : public testing_support::ConsoleFixture {
  protected:
    bool TrialShown() {
        const nlohmann::json popups = State()["popups"];
        return std::find(popups.begin(), popups.end(), "Trial") != popups.end();
    }
    void OpenTrial() { UIManager::instance()->SetPopup(trial.id()); }

    // Made before the game starts, so that the HUD builds and binds it with the game's own popups.
    ExtraPopupRow trial{TrialRow("Trial", "Popup_Trial")};
};

TEST_F(ExtraPopupTest, OpensWithItsTitleAndClosesByItsButtonAndByTheBackKey) {
    ASSERT_FALSE(TrialShown());
    OpenTrial();
    const nlohmann::json state = State();
    EXPECT_TRUE(TrialShown());
    EXPECT_EQ(state["texts"]["Popup_Trial/frame/title"], "A new ninja has joined you!");
    EXPECT_EQ(state["buttons"], nlohmann::json::array({"Popup_Trial/buttonClose"}));

    Run("tap Popup_Trial/buttonClose");
    EXPECT_FALSE(TrialShown());

    OpenTrial();
    ASSERT_TRUE(TrialShown());
    Run("back");
    EXPECT_FALSE(TrialShown());
    EXPECT_FALSE(UIManager::instance()->IsActivePopup());
}

}  // namespace
}  // namespace kunai
