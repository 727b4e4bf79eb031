/*
 * Checks that a save exported to a text file can be imported elsewhere, and that a refused import
 * changes nothing. One game is played and exported per suite, and the tests work on fresh folders
 * or copies inside their own scratch directory. Some steps run the kunai program as a separate
 * process, others call ExportSave and ImportSave directly. Two saves count as equal when their
 * exports are the same bytes, which relies on equal values being written identically.
 */
#include "app/save_transfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/save/save_file.h"
#include "platform/crypto/sha256.h"
#include "platform/store/sqlite_preference_store.h"
#include "support/file_bytes.h"
#include "support/run_kunai.h"
#include "support/temp_dir.h"

namespace kunai::testing_support {
namespace {

// Binary mode writes the text byte for byte, so a spoilt file differs from the good one only where
// the case meant it to.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The state a game starts on from the save of `folder`, once its load is over.
nlohmann::json StartState(const std::filesystem::path& folder, const std::filesystem::path& script) {
    const CommandResult run =
        RunKunai("--headless --seed 1 --data-dir " + folder.string() + " --script " + script.string());
    // EXPECT rather than ASSERT, because a fatal assertion can only return from a void function.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The output may hold other lines too, so only those starting with a brace are parsed and the
    // last one wins. Without such a line the result stays null.
    std::istringstream lines(run.output);
    nlohmann::json last;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{"))
            last = nlohmann::json::parse(line);
    return last;
}

// A save played by the autoplay for a few game minutes: gold, stages, an army, relics, upgrades, boxes
// and cool-downs to carry.
class SaveTransferTest : public ::testing::Test {
  protected:
    // Runs once per suite, not per test, because playing 240 seconds is the costly part. Tests
    // must therefore treat the played folder and the exported file as read-only.
    static void SetUpTestSuite() {
        played = std::make_unique<TempDir>("transfer-played");
        const CommandResult run = RunKunai("--autoplay active --seed 2 --seconds 240 --data-dir " +
                                           (played->path() / "save").string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        exported = played->path() / "save.txt";
        const CommandResult out = RunKunai("--data-dir " + (played->path() / "save").string() +
                                           " --export-save " + exported.string());
        ASSERT_EQ(out.exitCode, 0) << out.output;
    }
    // The pointer is static and would otherwise live until the process ends.
    static void TearDownTestSuite() { played.reset(); }

    // A copy of the played save, to import into or to leave alone.
    std::filesystem::path CopyOfPlayed() {
        // The name is fixed, so a test can call this once; a second copy would meet files that
        // already exist and throw.
        const std::filesystem::path copy = scratch / "copy";
        std::filesystem::copy(played->path() / "save", copy, std::filesystem::copy_options::recursive);
        return copy;
    }

    static inline std::unique_ptr<TempDir> played;
    static inline std::filesystem::path exported;
    // Each test gets a new fixture object and with it a new scratch directory, unlike the static
    // members above.
    TempDir scratch{"transfer"};
};

TEST_F(SaveTransferTest, AnExportImportedOnAFreshFolderStartsTheSameGame) {
    const std::filesystem::path fresh = scratch / "fresh";
    const CommandResult imported =
        RunKunai("--data-dir " + fresh.string() + " --import-save " + exported.string());
    ASSERT_EQ(imported.exitCode, 0) << imported.output;

    const std::filesystem::path script = scratch / "state.txt";
    WriteText(script, "wait 3\nstate\n");
    const nlohmann::json there = StartState(fresh, script);
    const nlohmann::json here = StartState(CopyOfPlayed(), script);
    // Null means the run printed no state line, and the lookups below need an object.
    ASSERT_FALSE(here.is_null());
    // Two empty balances would also be equal, so this makes sure there is something to carry over.
    EXPECT_GT(here["gold"].get<double>() + here["diamond"].get<double>(), 0);
    for (const char* field : {"gold", "diamond", "openStage", "playStage", "stage", "hireLevel", "relics",
                              "upgrades", "bossBoxes", "boxes", "isAutoMerge"})
        EXPECT_EQ(there[field], here[field]) << field;
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(there["ninjas"].size(), here["ninjas"].size());
    EXPECT_GT(here["ninjas"].size(), 0u);
    for (std::size_t i = 0; i < here["ninjas"].size(); ++i)
        EXPECT_EQ(there["ninjas"][i]["lv"], here["ninjas"][i]["lv"]) << "ninja " << i;
    // The cool-downs run on the wall clock: the two starts are a moment apart.
    for (const char* field :
         {"freeBoxRemainTime", "freeShopDiaRemainTime", "freeShopGoldRemainTime", "autoMergeRemainTime"})
        EXPECT_NEAR(there[field].get<double>(), here[field].get<double>(), 5) << field;
}

TEST_F(SaveTransferTest, AGoodImportKeepsTheReplacedSaveAsABackup) {
    const std::filesystem::path folder = scratch / "other";
    // Gives the folder a save of its own, different from the exported one, so that the backup and
    // the import can be told apart.
    ASSERT_EQ(RunKunai("--headless --seconds 5 --data-dir " + folder.string()).exitCode, 0);
    const std::filesystem::path before = scratch / "before.txt";
    // Must come before the import, which replaces the save this export is compared with.
    ASSERT_TRUE(ExportSave(folder, before).ok);
    ASSERT_TRUE(ImportSave(folder, exported, KUNAI_SOURCE_DIR "/assets").ok);
    // The backup is the save as it was; the save is the file's.
    const std::filesystem::path restored = scratch / "restored";
    std::filesystem::create_directories(restored);
    // The backup is put under the store's own file name so that ExportSave can open the folder
    // like any save.
    std::filesystem::copy_file(folder / kSaveBackupName, restored / SqlitePreferenceStore::kFileName);
    const std::filesystem::path backup = scratch / "backup.txt";
    ASSERT_TRUE(ExportSave(restored, backup).ok);
    EXPECT_EQ(FileBytes(backup), FileBytes(before));
    const std::filesystem::path after = scratch / "after.txt";
    ASSERT_TRUE(ExportSave(folder, after).ok);
    EXPECT_EQ(FileBytes(after), FileBytes(exported));
}

// A file that fails a check leaves the save as it was, with a message that names the problem.
struct BadFile {
    // Also becomes the end of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Takes the bytes of a good export and returns the spoilt file. A plain function pointer is
    // enough because the lambdas in the table capture nothing.
    std::string (*spoil)(const std::string& good);
    // A part of the program's output that must appear when the file is refused.
    const char* message;
};

// GoogleTest finds this by its argument type; without it a failing case would be shown as raw
// bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

// Goes through the real reader and writer, so the result carries a matching checksum and only the
// value itself can be refused. The input must be a readable export, since the values are
// dereferenced unchecked.
std::string WithValue(const std::string& good, const std::string& key, PreferenceValue value) {
    PreferenceStore::Values values = *save_file::Read(good).values;
    values.insert_or_assign(key, std::move(value));
    return save_file::Write(values);
}

const BadFile kBadFiles[] = {
    {"OneChangedByte",
     [](const std::string& good) {
         std::string bad = good;
         // GameData has 8 letters and a tab follows it, so 20 characters on is the twelfth
         // character of the value.
         const std::size_t at = bad.find("GameData") + 20;
         // Swapping A for B, and anything else for A, guarantees that the byte really changes.
         bad[at] = bad[at] == 'A' ? 'B' : 'A';
         return bad;
     },
     "checksum does not match"},
    {"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }, "cut short"},
    {"OtherFormatVersion",
     [](const std::string& good) { return "kunai-save 2" + good.substr(good.find('\n')); },
     "format version 2"},
    {"ValueTheGameCannotRead",
     [](const std::string& good) { return WithValue(good, "GameData", std::string("not a saved game")); },
     "GameData does not read as the game reads it"},
    {"SettingOutOfRange", [](const std::string& good) { return WithValue(good, "SettingMusicVolume", 900); },
     "SettingMusicVolume does not read as the game reads it"},
    {"NotANumber",
     [](const std::string& good) {
         // A whole line of its own kind, under a checksum that matches it.
         std::string body = good.substr(0, good.rfind("sha256\t"));
         body += "i\tHireLevel\tmany\n";
         // The old checksum line was cut off and a new one is computed over the longer body;
         // otherwise the checksum would be refused before the number was looked at.
         return body + "sha256\t" + Sha256Hex(body) + "\n";
     },
     "the value of HireLevel is no 32-bit whole number"},
    {"NotASaveFile", [](const std::string&) { return std::string("hello\n"); }, "not a Kunai save file"},
};

// Forms a suite of its own, so the inherited suite setup plays and exports a game again for it.
class BadFileTest : public SaveTransferTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, LeavesTheSaveUntouchedAndSaysWhy) {
    const BadFile& c = GetParam();
    const std::filesystem::path folder = CopyOfPlayed();
    const std::filesystem::path bad = scratch / "bad.txt";
    // The good bytes are read afresh for each case, so one case's damage cannot reach the next.
    WriteText(bad, c.spoil(FileBytes(exported)));
    const CommandResult run = RunKunai("--data-dir " + folder.string() + " --import-save " + bad.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the save is unchanged"), std::string::npos) << run.output;
    // A backup would mean that the import had begun to replace the save before refusing the file.
    EXPECT_FALSE(std::filesystem::exists(folder / kSaveBackupName));
    const std::filesystem::path after = scratch / "after.txt";
    ASSERT_TRUE(ExportSave(folder, after).ok);
    // The folder is a copy of the save that was exported, so an untouched one exports to the same
    // bytes.
    EXPECT_EQ(FileBytes(after), FileBytes(exported));
}

// Names each test after its case, for example one ending in Truncated, instead of after its index.
INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTransferTest, AGameRunningOnTheFolderRefusesAnImportFromAnotherProcess) {
    const std::filesystem::path folder = CopyOfPlayed();
    {
        // Stands in for a running game: the store stays open until the end of this block, while
        // the import runs in another process.
        SqlitePreferenceStore::OpenResult running = SqlitePreferenceStore::Open(folder);
        ASSERT_TRUE(running.store) << running.error;
        const CommandResult run =
            RunKunai("--data-dir " + folder.string() + " --import-save " + exported.string());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("in use by another running game"), std::string::npos) << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / kSaveBackupName));
}

TEST(SaveFile, EveryKindOfValueComesBackAsItWas) {
    // Tabs separate the fields and newlines end the records, so both must be escaped in keys and
    // values. The backslash followed by a letter t must not come back as a tab. The smallest int
    // is written as a subtraction because 2147483648 does not fit an int literal.
    const PreferenceStore::Values values = {{"Plain", std::string("text")},
                                            {"Escapes", std::string("a\tb\nc\rd\\e \\t")},
                                            {"Empty", std::string()},
                                            {"Number", -2147483647 - 1},
                                            {"Key\twith\ttabs", 7}};
    const save_file::ReadResult read = save_file::Read(save_file::Write(values));
    ASSERT_TRUE(read.values) << read.problem;
    EXPECT_EQ(*read.values, values);
}

}  // namespace
}  // namespace kunai::testing_support
