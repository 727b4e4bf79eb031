/*
 * Plays the game binary headless through console scripts and checks the JSON states it prints.
 * Each test runs two processes in turn on one save folder, so what the second knows of the first
 * must have come through that folder. Every `state` line in a script gives one entry from States,
 * in script order, which is what the indexes below rely on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_kunai.h"
#include "support/script_states.h"
#include "support/temp_dir.h"

namespace kunai::testing_support {
namespace {

// Keeps the order in which the state lists the ninjas, so comparing two results checks their order
// as well as their levels. The state must have a "ninjas" key, because indexing a const json by a
// missing key is undefined.
std::vector<int> Levels(const nlohmann::json& state) {
    std::vector<int> levels;
    for (const auto& ninja : state["ninjas"])
        levels.push_back(ninja["lv"].get<int>());
    return levels;
}

// Each line ends in a newline, so the result can be streamed between other script commands.
std::string Hires(int taps) {
    std::string lines;
    for (int i = 0; i < taps; ++i)
        lines += "tap hireButton\n";
    return lines;
}

// A first start played through the console only: hire, merge, clear stage 1 and its boss, open the
// boss box, arrive on stage 2; then a second process on the same save folder.
TEST(StagePlayScriptTest, AFreshGameReachesStageTwoAndARestartFindsItAsItWas) {
    TempDir save("stage-play-script");
    const std::string first = save / "first.txt";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the game opens it. The NinjaNew popup has to be answered on the way, since the first
    // state expects BossKill to be the only popup.
    std::ofstream(first) << "wait 6\n"
                         << Hires(28) << "merge 1 2\nwait 1\ntap Popup_NinjaNew/Reward\n"
                         << Hires(28) << "wait 170\nstate\n"
                         << "tap Popup_BossKill/Open\ntap Popup_OpenBox/Get\nwait 3\nstate\nquit\n";
    const CommandResult played =
        RunKunai("--headless --seed 1 --data-dir " + save.path().string() + " --script " + first);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const std::vector<nlohmann::json> states = States(played.output);
    ASSERT_EQ(states.size(), 2u) << played.output;

    const nlohmann::json& cleared = states[0];
    // Taken while the BossKill popup is still open: stage 2 is already unlocked, but box 201 has
    // yet to be opened.
    EXPECT_EQ(cleared["openStage"], 2);
    EXPECT_EQ(cleared["bossBoxes"], nlohmann::json::array({201}));
    EXPECT_EQ(cleared["popups"], nlohmann::json::array({"BossKill"}));
    const std::vector<int> army = Levels(cleared);
    EXPECT_NE(std::find(army.begin(), army.end(), 2), army.end()) << "the merged ninja";

    // Taken after Open and Get, so the box is gone from the list and its gold is in the wallet.
    const nlohmann::json& arrived = states[1];
    EXPECT_EQ(arrived["stage"], 2);
    EXPECT_EQ(arrived["playStage"], 2);
    EXPECT_EQ(arrived["wave"], 1);
    EXPECT_TRUE(arrived["bossBoxes"].empty());
    EXPECT_GT(arrived["gold"].get<double>(), cleared["gold"].get<double>()) << "the boss box paid";

    const std::string second = save / "second.txt";
    // There is no `quit` here, so the run must also end with code 0 when its script runs out.
    std::ofstream(second) << "wait 3\nstate\n";
    // The seed differs from the first run's on purpose of the comparison: gold, stage, army and
    // boxes have to come from the save, not from chance.
    const CommandResult again =
        RunKunai("--headless --seed 2 --data-dir " + save.path().string() + " --script " + second);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::vector<nlohmann::json> restarted = States(again.output);
    ASSERT_EQ(restarted.size(), 1u) << again.output;
    EXPECT_EQ(restarted[0]["gold"], arrived["gold"]);
    EXPECT_EQ(restarted[0]["openStage"], 2);
    EXPECT_EQ(restarted[0]["stage"], 2);
    EXPECT_EQ(Levels(restarted[0]), Levels(arrived));
    EXPECT_EQ(restarted[0]["boxes"], arrived["boxes"]);
}

// The leave time is stamped at quit; a second run two hours later is offered the offline earnings.
TEST(StagePlayScriptTest, AClockOffsetAcrossTwoRunsBringsTheOfflineOffer) {
    TempDir save("offline-script");
    const std::string quick = save / "quick.txt";
    std::ofstream(quick) << "wait 5\nquit\n";
    ASSERT_EQ(RunKunai("--headless --data-dir " + save.path().string() + " --script " + quick).exitCode, 0);

    const std::string back = save / "back.txt";
    // The two `state` lines stand on either side of the tap, so the rise in gold between them is
    // what the offer paid.
    std::ofstream(back) << "wait 2.5\nstate\ntap Popup_Offline/Get\nstate\n";
    // The offset moves the game's clock by 7200 seconds, so the two hours pass without waiting.
    const CommandResult later =
        RunKunai("--headless --clock-offset 7200 --data-dir " + save.path().string() + " --script " + back);
    ASSERT_EQ(later.exitCode, 0) << later.output;
    const std::vector<nlohmann::json> states = States(later.output);
    ASSERT_EQ(states.size(), 2u) << later.output;
    EXPECT_EQ(states[0]["popups"], nlohmann::json::array({"Offline"}));
    EXPECT_GT(states[1]["gold"].get<double>(), states[0]["gold"].get<double>());
    // The whole array is compared: the offer must be gone, and the boss alert must be the only
    // popup open.
    EXPECT_EQ(states[1]["popups"], nlohmann::json::array({"BossAlert"}));
}

}  // namespace
}  // namespace kunai::testing_support
