/*
 * Checks that an automated run survives having its process killed, from the whole binary down to
 * the helpers that judge it. The first test runs the real program twice with the same seed and
 * compares the final digests. The next two take a known good state, spoil one thing in a copy and
 * match the text that CompareValues or CompareProgress gives back. The last sends a LastWords
 * record through WriteLastWords and ReadLastWords, since that text must carry a killed process's
 * state whole.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/autoplay/kept_progress.h"
#include "app/autoplay/last_words.h"
#include "support/run_kunai.h"

namespace kunai::testing_support {
namespace {

// Gives the text from the first occurrence of start up to, but not including, the next line break,
// or an empty string when start is absent. With no line break after it, find returns npos, the
// length becomes huge and substr stops at the end of the output.
std::string Line(const std::string& output, const std::string& start) {
    const std::size_t at = output.find(start);
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

TEST(KillsTest, AMonkeyKilledThreeTimesFindsItsSaveWholeAndTheSameSeedPlaysTheSameRun) {
    const std::string arguments = "--autoplay monkey --kills 3 --seconds 150 --seed 5";
    const CommandResult first = RunKunai(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("autoplay monkey, seed 5, 3 kills: "), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("every kill: the next process found all"), std::string::npos) << first.output;
    const CommandResult second = RunKunai(arguments);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::string digest = Line(first.output, "final state ");
    // Without this check, two outputs that both lack the line would give two empty strings and
    // pass as equal digests.
    EXPECT_FALSE(digest.empty()) << first.output;
    EXPECT_EQ(Line(second.output, "final state "), digest);
}

// Builds a new map on each call, so a case can spoil its copy while the expected side stays
// intact.
PreferenceStore::Values Saved() {
    return {{"GameData", std::string("AbC+/=")}, {"HireLevel", 3}, {"Ninja", std::string("1,2,2")}};
}

// What the process after a kill reports as lost: every value flushed before the kill, exactly.
TEST(KillsTest, EveryFlushedValueTheReopenedSaveLacksOrChangedIsReported) {
    struct Case {
        const char* what;
        std::function<void(PreferenceStore::Values&)> change;
        const char* report;  // empty: nothing lost
    };
    // Each case but the first makes one change, so the report holds one finding. Quotes tell a
    // text from a number: the stored text "3" is reported against the number 3 although both would
    // otherwise print alike.
    const Case cases[] = {
        {"the same save", [](PreferenceStore::Values&) {}, ""},
        {"a key gone", [](PreferenceStore::Values& v) { v.erase("Ninja"); }, "Ninja is missing"},
        {"a number changed", [](PreferenceStore::Values& v) { v["HireLevel"] = 2; },
         "HireLevel reads 2 instead of 3"},
        {"a text cut short", [](PreferenceStore::Values& v) { v["GameData"] = std::string("AbC"); },
         "GameData reads \"AbC\" instead of \"AbC+/=\""},
        {"a number saved as text", [](PreferenceStore::Values& v) { v["HireLevel"] = std::string("3"); },
         "HireLevel reads \"3\" instead of 3"},
        {"a key never saved", [](PreferenceStore::Values& v) { v["Stray"] = 1; },
         "Stray is there, which was not saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreferenceStore::Values found = Saved();
        c.change(found);
        // The whole report is compared, so a second finding or a stray line break would fail the
        // case too.
        EXPECT_EQ(CompareValues(Saved(), found), c.report);
    }
}

TEST(KillsTest, TheReopenedGameMustHoldTheProgressOfEveryKeyThatWasFlushed) {
    KeptProgress before;
    before.gold = 1234.5f;
    before.diamonds = 7;
    // Both stages start at 4 and a case lowers only the open one, which is why its report reads "3
    // and 4": the two are reported together.
    before.openStage = before.playStage = 4;
    before.hireLevel = 3;
    before.army = {1, 2, 2};
    // Each pair is a kind and its level. The case that sets upgrades[1].second to 4 therefore
    // lowers kind 12 from 5, and the report must name the kind, 12, and not the index, 1.
    before.upgrades = {{1, 1}, {12, 5}};
    before.relics = {{{2, 1, 3}}};
    struct Case {
        const char* what;
        std::function<void(KeptProgress&)> change;
        // Keys that had not been flushed when the process died. A loss of progress kept under such
        // a key is excused: with "GameData" here the short gold gives no report, and with "Ninja"
        // the short army gives none.
        std::set<std::string> unflushed;
        const char* report;
    };
    const Case cases[] = {
        {"all back", [](KeptProgress&) {}, {}, ""},
        {"gold short", [](KeptProgress& p) { p.gold = 1000; }, {}, "the gold reads 1000 instead of 1234.5"},
        {"gold short, the record not flushed", [](KeptProgress& p) { p.gold = 1000; }, {"GameData"}, ""},
        {"a stage back",
         [](KeptProgress& p) { p.openStage = 3; },
         {},
         "the open and play stages read 3 and 4"},
        {"a ninja lost",
         [](KeptProgress& p) { p.army.pop_back(); },
         {},
         "the army reads [1,2] instead of [1,2,2]"},
        {"a ninja lost, the army not flushed", [](KeptProgress& p) { p.army.pop_back(); }, {"Ninja"}, ""},
        {"an upgrade level lost",
         [](KeptProgress& p) { p.upgrades[1].second = 4; },
         {},
         "the upgrade of kind 12 reads level 4 instead of 5"},
        {"a relic piece lost", [](KeptProgress& p) { p.relics[0][2] = 2; }, {}, "the relics read"},
        {"the hire level lost",
         [](KeptProgress& p) { p.hireLevel = 1; },
         {},
         "the hire level reads 1 instead of 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from a full copy, so whatever the case leaves alone still agrees with before.
        KeptProgress now = before;
        c.change(now);
        const std::string report = CompareProgress(before, now, c.unflushed);
        // A search from position 0 only tests how the report starts, which lets a case give just
        // the beginning, such as "the relics read". An empty prefix would match any report, so the
        // cases that expect no loss need an exact comparison.
        if (std::string(c.report).empty())
            EXPECT_EQ(report, "");
        else
            EXPECT_EQ(report.rfind(c.report, 0), 0u) << report;
    }
}

TEST(KillsTest, TheLastWordsOfAKilledProcessReadBackWhole) {
    LastWords words;
    words.frames = 123456;
    // Too large and too fine for a double: near this size doubles lie 128 apart, so the odd last
    // digits survive only if the value stays an integer throughout.
    words.clock = 639344016000000123;
    words.restarts = 4;
    words.totals.seconds = 2057.5;
    words.totals.goldSpent = 1e9;
    words.totals.exhausted = 0x1234;
    // A text value with a line break, a blank and the end of a message in it.
    words.stored = {
        {"GameData", std::string("line one\nvalues 2\n i X 3")}, {"HireLevel", -7}, {"Empty", std::string()}};
    words.unflushed = {"GameData", "Ninja"};
    words.unflushedGold = 12.5;
    KeptProgress progress;
    // 0.1f has no exact binary form, so the text must carry enough digits to give back the same
    // float; the exact comparison of the gold below depends on that.
    progress.gold = 0.1f;
    progress.army = {3, 1};
    progress.relics = {{{5, 2, 9}}};
    words.progress = progress;
    const std::optional<LastWords> read = ReadLastWords(WriteLastWords(words));
    // Stops the test here when nothing was read, because the lines below dereference the optional.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frames, words.frames);
    EXPECT_EQ(read->clock, words.clock);
    EXPECT_EQ(read->restarts, 4);
    EXPECT_EQ(read->totals.Write(), words.totals.Write());
    EXPECT_EQ(read->stored, words.stored);
    EXPECT_EQ(read->unflushed, words.unflushed);
    EXPECT_EQ(read->unflushedGold, 12.5);
    ASSERT_TRUE(read->progress);
    EXPECT_EQ(read->progress->Write(), progress.Write());
    EXPECT_EQ(read->progress->gold, 0.1f);
    // The first 60 characters stand for a message broken off in the middle; the reader must return
    // nothing instead of a half-filled record.
    EXPECT_FALSE(ReadLastWords(WriteLastWords(words).substr(0, 60)));
}

}  // namespace
}  // namespace kunai::testing_support
