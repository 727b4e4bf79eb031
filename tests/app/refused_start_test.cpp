/*
 * Damages a copy of the shipped tables, then runs the binary on it and checks that the game
 * refuses to start and leaves the save folder alone. Each case edits one table's text in memory
 * and writes it back to the copy. The first test compares the words of --check-data with those of
 * a real start; the second plays a good game first, then compares the save folder's bytes before
 * and after a failed start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_kunai.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing_support::RunKunai;
using testing_support::TempDir;

// Reads in binary mode, so the bytes come back unchanged; a file that cannot be opened gives an
// empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shipped content in a folder of its own, one table changed by `edit`.
std::filesystem::path EditedAssets(const TempDir& dir, const std::string& table,
                                   const std::function<void(std::string&)>& edit) {
    const std::filesystem::path assets = dir / "assets";
    // The copy does not overwrite, so it throws if the files are already there: call this once per
    // temporary folder.
    std::filesystem::copy(std::filesystem::path(KUNAI_SOURCE_DIR) / "assets", assets,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path file = assets / "Table" / ("Table_" + table + ".csv");
    std::string text = ReadFile(file);
    edit(text);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game reads it.
    std::ofstream(file, std::ios::binary) << text;
    return assets;
}

// The text from the start of line `number` (1-based) on.
std::size_t LineStart(const std::string& text, int number) {
    // The line must exist: after the last newline, find returns npos, and adding 1 wraps round to
    // 0, the top of the text.
    std::size_t at = 0;
    for (int line = 1; line < number; ++line)
        at = text.find('\n', at) + 1;
    return at;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    // Keys are paths relative to the folder and the map keeps them sorted, so two snapshots
    // compare equal whatever order the directory is walked in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).string()] = ReadFile(entry.path());
    return files;
}

// One way to damage a table, with a fragment that the report of --check-data must contain.
struct BrokenCase {
    const char* name;
    const char* table;
    std::function<void(std::string&)> edit;
    std::string expected;
};

const std::vector<BrokenCase>& BrokenCases() {
    static const std::vector<BrokenCase> cases = {
        {"a blank line cuts the ninjas at level 15", "Ninja",
         [](std::string& text) { text.insert(LineStart(text, 17), 1, '\n'); },
         "Table/Table_Ninja.csv line 17: a blank line, or one whose first cell is empty, ends the table "
         "here, and the "},
        {"the ninjas end at level 15", "Ninja", [](std::string& text) { text.erase(LineStart(text, 17)); },
         "Table/Table_Ninja.csv: has 15 levels, and the hire levels of the upgrade table reach level "},
        {"a wave asks for 5000 enemies", "Stage",
         [](std::string& text) {
             const std::size_t row = LineStart(text, 2);
             // The first count column of stage 1 wave 1 holds 6.
             std::size_t at = row;
             // Skipping 14 commas lands on the 15th cell; the replacement then runs up to the next
             // comma, so the other columns keep their places.
             for (int comma = 0; comma < 14; ++comma)
                 at = text.find(',', at) + 1;
             text.replace(at, text.find(',', at) - at, "5000");
         },
         "Table/Table_Stage.csv: stage 1 wave 1 asks for more than 200 enemies, the most a wave may bring"},
        {"a skill opens past the last stage", "Skill",
         [](std::string& text) {
             const std::size_t row = LineStart(text, 2);
             std::size_t at = row;
             // Three commas lead to the fourth cell of the first data row.
             for (int comma = 0; comma < 3; ++comma)
                 at = text.find(',', at) + 1;
             text.replace(at, text.find(',', at) - at, "999");
         },
         "opens at stage 999, and the stage table has "},
    };
    return cases;
}

// Whatever --check-data reports keeps the game from starting, by the same words, and the save folder
// it was given is not even made.
TEST(RefusedStartTest, TheGameRefusesToStartOnWhateverTheDataCheckReports) {
    for (const BrokenCase& c : BrokenCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir("refused-start");
        const std::filesystem::path assets = EditedAssets(dir, c.table, c.edit);
        const auto check = RunKunai("--check-data --assets " + assets.string());
        EXPECT_EQ(check.exitCode, 1);
        EXPECT_NE(check.output.find(c.expected), std::string::npos) << check.output;

        const std::filesystem::path save = dir / "save";
        const auto game =
            RunKunai("--headless --seconds 2 --assets " + assets.string() + " --data-dir " + save.string());
        EXPECT_EQ(game.exitCode, 1);
        std::istringstream problems(check.output);
        for (std::string line; std::getline(problems, line);) {
            // Lines starting with "tables " are not problems, so the game need not repeat them.
            if (line.rfind("tables ", 0) == 0)
                continue;
            EXPECT_NE(game.output.find(line), std::string::npos) << line << "\n" << game.output;
        }
        // loadPhase is a key of the state that a headless run prints at its end; its absence shows
        // that no state was printed.
        EXPECT_EQ(game.output.find("loadPhase"), std::string::npos) << game.output;
        EXPECT_FALSE(std::filesystem::exists(save));
    }
}

// A played save folder, then a start on tables that do not check or do not even load: the leave time
// is not stamped anew, the reminders are not rewritten, nothing is added.
TEST(RefusedStartTest, AStartThatFailsLeavesTheSaveFolderAsItFoundIt) {
    const BrokenCase& unchecked = BrokenCases().front();
    // The first round has tables that load but fail the check, the second has a table file
    // missing, so the start fails at a different point.
    for (const bool loads : {true, false}) {
        SCOPED_TRACE(loads ? unchecked.name : "the ninja table is missing");
        TempDir dir("untouched-save");
        const std::filesystem::path save = dir / "save";
        const std::string shipped = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
        ASSERT_EQ(
            RunKunai("--headless --seconds 5 --assets " + shipped + " --data-dir " + save.string()).exitCode,
            0);
        const std::map<std::string, std::string> before = Contents(save);
        // Without these two files the comparison at the end would prove little, so the test stops
        // here if the first run did not write them.
        ASSERT_TRUE(before.contains("save.db"));
        ASSERT_TRUE(before.contains("notifications.json"));

        const std::filesystem::path assets = EditedAssets(dir, unchecked.table, unchecked.edit);
        if (!loads)
            std::filesystem::remove(assets / "Table" / "Table_Ninja.csv");
        const auto game =
            RunKunai("--headless --seconds 5 --assets " + assets.string() + " --data-dir " + save.string());
        EXPECT_EQ(game.exitCode, 1);
        EXPECT_NE(game.output.find(loads ? "line 17" : "the game data did not load"), std::string::npos)
            << game.output;
        // Compared inside EXPECT_TRUE, so a mismatch does not print the raw bytes of the save
        // files.
        EXPECT_TRUE(Contents(save) == before);
    }
}

}  // namespace
}  // namespace kunai
