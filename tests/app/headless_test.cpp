#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/headless/console.h"
#include "app/headless/options.h"

namespace kunai {
namespace {

struct CommandResult {
    int exitCode;
    std::string output;
};

CommandResult RunKunai(const std::string& arguments) {
    const std::string command = std::string(KUNAI_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), read);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

std::string TempDir(const std::string& name) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("kunai-test-" + name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

TEST(HeadlessTest, ATimedRunPrintsTheFinalStateAndTwoRunsOfOneSeedAgree) {
    const std::string args = "--headless --seconds 4 --seed 9 --lang ko --data-dir " + TempDir("timed");
    const CommandResult first = RunKunai(args);
    const CommandResult second = RunKunai(args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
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

    const std::string dir = TempDir("script");
    std::ofstream(dir + "/bad.txt") << "wait 1\njump 3\n";
    const CommandResult command = RunKunai("--headless --data-dir " + dir + " --script " + dir + "/bad.txt");
    EXPECT_EQ(command.exitCode, 2);
    EXPECT_NE(command.output.find("jump"), std::string::npos) << command.output;
}

TEST(HeadlessTest, HelpListsTheOptions) {
    const CommandResult help = RunKunai("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--seconds", "--script", "--seed", "--data-dir", "--lang"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

TEST(ConsoleTest, ScriptCommandsAdvanceTheGameAndPrintState) {
    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    Game game(std::move(options));
    std::ostringstream out;
    Console console(game, out);
    EXPECT_EQ(console.Execute("frames 30").status, Console::Status::Continue);
    EXPECT_EQ(console.Execute("wait 0.5  # half a second").status, Console::Status::Continue);
    EXPECT_EQ(console.Execute("").status, Console::Status::Continue);
    EXPECT_EQ(console.Execute("state").status, Console::Status::Continue);
    EXPECT_NEAR(nlohmann::json::parse(out.str())["gameTime"].get<double>(), 1.0 - 1.0 / 60, 1e-3)
        << out.str();
    EXPECT_EQ(console.Execute("wait soon").status, Console::Status::Error);
    EXPECT_EQ(console.Execute("frames").status, Console::Status::Error);
    EXPECT_EQ(console.Execute("quit").status, Console::Status::Quit);
}

TEST(OptionsTest, TheSaveFolderDefaultsToTheUsersDataFolder) {
    const ParseResult parsed = ParseOptions({"--headless"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->dataDir, DefaultDataDir());
    EXPECT_EQ(DefaultDataDir().filename(), "kunai");
    EXPECT_FALSE(ParseOptions({"--lang", "fr"}).options);
    EXPECT_FALSE(ParseOptions({"--seconds"}).options);
}

}  // namespace
}  // namespace kunai
