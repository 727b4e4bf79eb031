/*
 * Makes the disk refuse writes and checks that the preference store and a whole game keep the
 * newest state in memory, report the problem, and write everything once writing works again.
 * FailingVfs switches SQLite's writes between an error code and SQLITE_OK, while LogCapture and
 * StoredInt show what was reported and what reached the disk. A store or game is closed before the
 * next one opens the same folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/game.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "platform/store/memory_preference_store.h"
#include "platform/store/sqlite_preference_store.h"
#include "save_fixture.h"
#include "support/failing_vfs.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace kunai {
namespace {

using testing::kNoon;
using testing_support::FailingVfs;
using testing_support::LogCapture;
using testing_support::TempDir;

struct FailureCase {
    const char* name;
    int code;  // what every write of the disk answers
    SaveProblem problem;
    const char* words;
};

const FailureCase kFailures[] = {
    {"a full disk", SQLITE_FULL, SaveProblem::DiskFull, "progress cannot be saved: the disk is full"},
    {"a folder gone read-only", SQLITE_READONLY, SaveProblem::ReadOnly,
     "progress cannot be saved: the save folder is read-only"},
};

// Reads the flushed value back, not the pending one, so it can differ from GetInt while writes
// fail. Gives -1 when nothing can be read or the key is absent, a level that no test here stores.
std::int32_t StoredInt(const PreferenceStore& store, const char* key) {
    const std::optional<PreferenceStore::Values> stored = store.ReadStored();
    if (!stored || !stored->contains(key))
        return -1;
    return std::get<std::int32_t>(stored->at(key));
}

int Lines(const LogCapture& log, std::string_view text) {
    int count = 0;
    for (const std::string& line : log.lines)
        count += line.find(text) != std::string::npos;
    return count;
}

// While the disk refuses its writes every change stays in memory and each flush tries again, logged once;
// what was flushed before stays as it was; the first flush that goes through writes the newest state.
TEST(FullDiskTest, AFailedFlushKeepsEverythingAndTheNextOneWritesTheNewestState) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        FailingVfs vfs;
        TempDir dir("full-disk");
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(dir.path());
        ASSERT_TRUE(opened.store) << opened.error;
        PreferenceStore& store = *opened.store;
        // A first flush on a working disk leaves level 2 in the file, the old state that must
        // survive the failures below.
        store.SetInt("HireLevel", 2);
        ASSERT_TRUE(store.Flush());

        vfs.Fail(c.code);
        LogCapture log;
        store.SetInt("HireLevel", 3);
        store.SetString("RelicNew", "1&");
        store.Quarantine(QuarantinedValue::Of("Relic", "garbage", "a test", kNoon));
        // Fifty tries make the single log line meaningful, and the recovery message further down
        // quotes this count.
        for (int attempt = 0; attempt < 50; ++attempt)
            EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.problem(), c.problem);
        EXPECT_EQ(DescribeSaveProblem(store.problem()), c.words);
        EXPECT_EQ(Lines(log, "save flush failed"), 1) << "one line for the run of failures";
        EXPECT_EQ(Lines(log, c.words), 1);
        EXPECT_TRUE(store.HasPendingChanges());
        EXPECT_EQ(store.GetInt("HireLevel"), 3) << "the game plays on with its newest state";
        EXPECT_EQ(StoredInt(store, "HireLevel"), 2) << "what was flushed before stays";

        vfs.Fail(SQLITE_OK);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.problem(), SaveProblem::None);
        EXPECT_FALSE(store.HasPendingChanges());
        EXPECT_EQ(Lines(log, "the save is written again after 50 failed flushes"), 1);
        // Closes the first store, so the values read next come from the file and not from its
        // memory.
        opened.store.reset();

        SqlitePreferenceStore::OpenResult reopened = SqlitePreferenceStore::Open(dir.path());
        ASSERT_TRUE(reopened.store);
        EXPECT_EQ(reopened.store->GetInt("HireLevel"), 3);
        EXPECT_EQ(reopened.store->GetString("RelicNew"), "1&");
    }
}

// Runs at most 240 frames, four simulated seconds, and returns the game even if it has not reached
// Running by then, so a caller that depends on the phase must check it. The device is set to
// English, the language in which the notice is compared.
std::unique_ptr<Game> Start(const std::filesystem::path& folder) {
    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    options.dataDir = folder;
    options.device = std::make_unique<ManualDevice>(kNoon, "en");
    auto game = std::make_unique<Game>(std::move(options));
    for (int frame = 0; frame < 240 && game->Snapshot().loadPhase != LoadPhase::Running; ++frame)
        game->Tick(1.0f / 60);
    return game;
}

void Play(Game& game, double seconds) {
    // Frames of simulated time, so 2 seconds are 120 ticks with no real waiting.
    for (int frame = 0; frame < seconds * 60; ++frame)
        game.Tick(1.0f / 60);
}

// The player is told while progress cannot be saved, plays on, and finds the newest progress after the
// disk has room again.
TEST(FullDiskTest, ThePlayerSeesANoticeWhileTheSaveFailsAndLosesNothing) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        FailingVfs vfs;
        TempDir dir("full-disk-game");
        {
            std::unique_ptr<Game> game = Start(dir.path());
            ASSERT_EQ(game->Snapshot().loadPhase, LoadPhase::Running);
            const Widget* notice = game->world().hud().Find("saveNotice");
            const Text* text = game->world().hud().Find<Text>("saveNoticeText");
            ASSERT_TRUE(notice && text);
            EXPECT_FALSE(notice->activeSelf());

            vfs.Fail(c.code);
            UserDataManager::instance()->SaveHireLevel(4);
            UserDataManager::instance()->AddGold(1000);
            // No flush is called here: within these two seconds the game's own flushing has to
            // meet the failure.
            Play(*game, 2);
            EXPECT_TRUE(notice->activeSelf());
            // The log words start in lower case and the notice with a capital P; the rest is the
            // same.
            std::string shown = c.words;
            shown.front() = 'P';
            EXPECT_EQ(text->text, shown);

            vfs.Fail(SQLITE_OK);
            Play(*game, 2);
            EXPECT_FALSE(notice->activeSelf()) << "the next flush went through";
            EXPECT_EQ(StoredInt(game->world().store(), "HireLevel"), 4);
        }
        std::unique_ptr<Game> game = Start(dir.path());
        EXPECT_EQ(UserDataManager::instance()->NinjaHireLevel(), 4);
        // A new save starts with 100 gold, and 1,000 were added while the disk refused writes;
        // play may have earned more, hence at least 1,100.
        EXPECT_GE(UserDataManager::instance()->CurrentGold(), 1100);
    }
}

// A game closed while its disk is still full says that the changes since its last save are lost.
TEST(FullDiskTest, QuittingWhileTheSaveFailsSaysWhatIsLost) {
    FailingVfs vfs;
    TempDir dir("full-disk-quit");
    std::unique_ptr<Game> game = Start(dir.path());
    vfs.Fail(SQLITE_FULL);
    UserDataManager::instance()->SaveHireLevel(3);
    LogCapture log;
    // The disk is not restored before this call, so a last flush has no chance to go through.
    game->Quit();
    EXPECT_TRUE(
        log.Contains("progress cannot be saved: the disk is full: the changes since the last save end with "
                     "the game"));
}

// The in-memory store fails the same way for the game's own tests.
TEST(FullDiskTest, AnInMemoryStoreCanRefuseItsWritesToo) {
    MemoryPreferenceStore store;
    store.FailWrites(SaveProblem::DiskFull);
    store.SetInt("HireLevel", 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.flushed().empty());
    // The level is not set again, so the flush below can write 2 only if the refused one kept it
    // pending.
    store.FailWrites(SaveProblem::None);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(std::get<std::int32_t>(store.flushed().at("HireLevel")), 2);
}

}  // namespace
}  // namespace kunai
