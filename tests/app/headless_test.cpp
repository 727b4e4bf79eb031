/*
 * Runs the game through its command line and checks the exit code and the printed text, and drives
 * one Console directly on a Game in the same process. Runs that must not affect each other get
 * temporary save folders of their own. The reminder test instead keeps one folder across its runs,
 * because what it counts has to survive from one start to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/console.h"
#include "support/run_kunai.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::CommandResult;
using testing_support::RunKunai;

using testing_support::TempDir;

TEST(HeadlessTest, ATimedRunPrintsTheFinalStateAndTwoRunsOfOneSeedAgree) {
    // Each run gets a fresh save folder, so neither starts from what the other saved.
    const TempDir firstDir("timed"), secondDir("timed");
    // Both runs share these arguments and differ only in the folder, so the comparison of whole
    // outputs at the end would also fail if the folder's path got into the printed state.
    const std::string args = "--headless --seconds 4 --seed 9 --lang ko --data-dir ";
    const CommandResult first = RunKunai(args + firstDir.path().string());
    const CommandResult second = RunKunai(args + secondDir.path().string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The whole output is parsed as one JSON document, so a stray line printed before or after the
    // state fails the test too.
    const auto state = nlohmann::json::parse(first.output);
    // The game clock starts when the game manager loads, in the first frame.
    EXPECT_NEAR(state["gameTime"].get<double>(), 4.0 - 1.0 / 60, 1e-3);
    EXPECT_EQ(state["languageType"], "Ko");
    EXPECT_EQ(state["playStage"], 1);
    EXPECT_EQ(state["loadPhase"], "Running");
    EXPECT_EQ(first.output, second.output);
}

TEST(HeadlessTest, BadOptionsAndCommandsNameTheCulpritAndExitWithTwo) {
    const CommandResult option = RunKunai("--headless --bogus");
    EXPECT_EQ(option.exitCode, 2);
    EXPECT_NE(option.output.find("--bogus"), std::string::npos);

    const TempDir scriptDir("script");
    const std::string dir = scriptDir.path().string();
    // The first command is valid, so the error has to come from the second line and name its verb.
    std::ofstream(dir + "/bad.txt") << "wait 1\njump 3\n";
    const CommandResult command = RunKunai("--headless --data-dir " + dir + " --script " + dir + "/bad.txt");
    EXPECT_EQ(command.exitCode, 2);
    EXPECT_NE(command.output.find("jump"), std::string::npos) << command.output;
}

TEST(HeadlessTest, HelpListsTheOptions) {
    const CommandResult help = RunKunai("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--seconds", "--script", "--seed", "--data-dir", "--lang",
                               "--ads", "--ad-fill", "--offline", "--reminders", "--clock-offset"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

TEST(ConsoleTest, ScriptCommandsAdvanceTheGameAndPrintState) {
    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    Game game(std::move(options));
    std::ostringstream out;
    Console console(game, out);
    // 30 frames of 1/60 s and a wait of 0.5 s make 1.0 s; less the first frame, the clock reads
    // about 0.983.
    EXPECT_EQ(console.Execute("frames 30").status, Console::Status::Continue);
    EXPECT_EQ(console.Execute("wait 0.5  # half a second").status, Console::Status::Continue);
    EXPECT_EQ(console.Execute("").status, Console::Status::Continue);
    // The stream is parsed as a whole below, so the commands before this one must print nothing.
    EXPECT_EQ(console.Execute("state").status, Console::Status::Continue);
    EXPECT_NEAR(nlohmann::json::parse(out.str())["gameTime"].get<double>(), 1.0 - 1.0 / 60, 1e-3)
        << out.str();
    EXPECT_EQ(console.Execute("wait soon").status, Console::Status::Error);
    EXPECT_EQ(console.Execute("frames").status, Console::Status::Error);
    EXPECT_EQ(console.Execute("quit").status, Console::Status::Quit);
}

TEST(HeadlessTest, RemindersListsThePendingRemindersOfTheSaveFolderAndTwoStartsLeaveThree) {
    const TempDir remindersDir("reminders");
    const std::string dir = remindersDir.path().string();
    EXPECT_EQ(RunKunai("--reminders --data-dir " + dir).output, "");
    // The second start finds the reminders of the first; three ids at the end, not six, show that
    // they were replaced rather than added to.
    for (int start = 0; start < 2; ++start)
        ASSERT_EQ(RunKunai("--headless --seconds 0.1 --data-dir " + dir).exitCode, 0);
    const CommandResult reminders = RunKunai("--reminders --data-dir " + dir);
    EXPECT_EQ(reminders.exitCode, 0);
    std::istringstream lines(reminders.output);
    std::vector<std::string> ids;
    for (std::string line; std::getline(lines, line);) {
        // The id is the text before the first space of the line.
        ids.push_back(line.substr(0, line.find(' ')));
        // The delay is whole seconds, rounded up from the moment it was reckoned: the reminder falls
        // due at noon or within the second after it, never before.
        EXPECT_TRUE(line.find("T12:00:00") != std::string::npos ||
                    line.find("T12:00:01") != std::string::npos)
            << line;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "3", "7"})) << reminders.output;
}

}  // namespace
}  // namespace kunai
