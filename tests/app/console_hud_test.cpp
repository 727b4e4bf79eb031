/*
 * Drives the game through console commands and reads the outcome from the JSON of the state
 * command: popups, ninjas, texts and the buttons in reach. Refused commands are sent straight to
 * console->Execute, because the tests need the status and error text it returns. Many checks
 * depend on how full the hire gauge is, so the number of hire taps before them matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/console_fixture.h"
#include "app/headless/console.h"
#include "game/hud/ui_manager.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

class ConsoleHudTest : public testing_support::ConsoleFixture {};

TEST_F(ConsoleHudTest, OpeningAPopupByNameNeedsADevelopmentRun) {
    EXPECT_EQ(console->Execute("popup Shop").error, "popup works only in a development run (--dev)");
    EXPECT_TRUE(State()["popups"].empty());
}

TEST_F(ConsoleHudTest, SevenTapsOnTheHireButtonHireOneNinja) {
    // Empty the gauge with a first hire; from there six taps are not enough and the seventh hires.
    while (State()["ninjas"].empty())
        Run("tap hireButton");
    const nlohmann::json before = State();
    // The count of seven holds only from an empty gauge; with charge left over, the sixth tap
    // could already hire.
    ASSERT_LT(before["hireGauge"].get<double>(), 0.01);
    for (int tap = 0; tap < 6; ++tap)
        Run("tap hireButton");
    EXPECT_EQ(State()["ninjas"].size(), 1u);
    Run("tap hireButton");
    const nlohmann::json after = State();
    ASSERT_EQ(after["ninjas"].size(), 2u);
    EXPECT_EQ(after["ninjas"][1]["lv"], 1);
    // The label's text begins with a space, so the expected string does too.
    EXPECT_EQ(after["texts"]["ninjaCount/ninjaCountText"],
              " 2/" + std::to_string(after["unitMax"].get<int>()));
    // A hire must leave the gold label as it was, so the two texts are compared whole.
    EXPECT_EQ(after["texts"]["getGoldAni/goldBaseText"], before["texts"]["getGoldAni/goldBaseText"]);
}

TEST_F(ConsoleHudTest, MergeOfTwoEqualNinjasKeepsTheTargetsIdOneLevelUp) {
    // Seven taps a hire, so fourteen give the two level 1 ninjas that the merge needs.
    for (int tap = 0; tap < 14; ++tap)
        Run("tap hireButton");
    Run("wait 1");
    const nlohmann::json hired = State()["ninjas"];
    ASSERT_EQ(hired.size(), 2u);
    const int a = hired[0]["id"], b = hired[1]["id"];
    Run("merge " + std::to_string(a) + " " + std::to_string(b));
    const nlohmann::json state = State();
    ASSERT_EQ(state["ninjas"].size(), 1u);
    // The second id of the command is the target: a is used up and b lives on at level 2.
    EXPECT_EQ(state["ninjas"][0]["id"], b);
    EXPECT_EQ(state["ninjas"][0]["lv"], 2);
    EXPECT_EQ(state["popups"], nlohmann::json::array({"NinjaNew"}));
}

TEST_F(ConsoleHudTest, TrashOpensTheDiscardNoticeAndTapsNameTheirProblems) {
    for (int tap = 0; tap < 7; ++tap)
        Run("tap hireButton");
    Run("wait 1");
    const int id = State()["ninjas"][0]["id"];
    Run("trash " + std::to_string(id));
    EXPECT_EQ(State()["popups"], nlohmann::json::array({"NinjaTrash"}));
    // The notice's dim covers the hire button now.
    const Console::Result covered = console->Execute("tap hireButton");
    EXPECT_EQ(covered.status, Console::Status::Error);
    // Only the word is looked for, so the rest of the message may change without breaking the
    // test.
    EXPECT_NE(covered.error.find("covered"), std::string::npos) << covered.error;
    EXPECT_EQ(console->Execute("tap noSuchButton").status, Console::Status::Error);
    // A merge takes two ids; with one it is refused, whatever ninjas are on the field.
    EXPECT_EQ(console->Execute("merge 1").status, Console::Status::Error);
}

TEST_F(ConsoleHudTest, StateListsTheButtonsATapWouldPressInDrawingOrder) {
    // Kept until the popup is closed again, when the list must come back the same, order included.
    const nlohmann::json hudButtons = State()["buttons"];
    for (const char* name : {"hireButton", "enhanceButton", "relicButton", "World", "Shop", "FreeBox"})
        EXPECT_NE(std::find(hudButtons.begin(), hudButtons.end(), name), hudButtons.end()) << name;

    // A popup's dim covers the HUD: only the popup's own controls, its close button drawn first, and of
    // its list only the items inside the list's rectangle.
    Run("tap enhanceButton");
    const nlohmann::json popupButtons = State()["buttons"];
    ASSERT_FALSE(popupButtons.empty());
    EXPECT_EQ(popupButtons[0], "Popup_Upgrade/buttonClose");
    std::size_t items = 0;
    for (const auto& path : popupButtons) {
        EXPECT_TRUE(path.get<std::string>().starts_with("Popup_Upgrade/")) << path;
        items += path.get<std::string>().starts_with("Popup_Upgrade/itemList/") ? 1 : 0;
    }
    EXPECT_GT(items, 0u);
    // childCount also counts the items scrolled out of the rectangle, so a strictly smaller number
    // shows that those are left out.
    EXPECT_LT(items, game->world().hud().Find("Popup_Upgrade/itemList")->childCount());
    // Every path listed is one a tap takes.
    Run("tap " + popupButtons.back().get<std::string>());
    // The close button goes last, since closing first would take the other path out of reach.
    Run("tap " + popupButtons[0].get<std::string>());
    EXPECT_EQ(State()["buttons"], hudButtons);

    // The discard question: its two answers, as drawn.
    for (int tap = 0; tap < 7; ++tap)
        Run("tap hireButton");
    Run("wait 1");
    Run("trash " + std::to_string(State()["ninjas"][0]["id"].get<int>()));
    // Comparing the whole array also proves that no HUD button is listed beneath the question.
    EXPECT_EQ(State()["buttons"], nlohmann::json::array({"Popup_NinjaTrash/Ok", "Popup_NinjaTrash/No"}));
}

TEST_F(ConsoleHudTest, DebugKeysNeedADevelopmentRun) {
    const std::string gold = State()["texts"]["getGoldAni/goldBaseText"];
    Run("key G");
    EXPECT_EQ(State()["texts"]["getGoldAni/goldBaseText"], gold);
    // The flag is set before SetUp runs again, which starts the game anew as a development run.
    // The gold string is a copy and stays valid across that.
    dev = true;
    SetUp();
    Run("key G");
    EXPECT_NE(State()["texts"]["getGoldAni/goldBaseText"], gold);
}

TEST_F(ConsoleHudTest, PopupTitlesAndButtonCaptionsComeFromTheLanguageTable) {
    // No popup is opened here: the captions must already be filled in on the hidden panels.
    Hud& hud = game->world().hud();
    EXPECT_EQ(hud.Find<Text>("Popup_Upgrade/title")->text, "Upgrades");
    EXPECT_EQ(hud.Find<Text>("Popup_BossKill/title")->text, "Boss Defeated");
    EXPECT_EQ(hud.Find<Text>("Popup_NinjaTrash/Ok/label")->text, "OK");
}

}  // namespace
}  // namespace kunai
