/*
 * Runs the save on real SQLite files: values go in through the game's objects or straight through
 * the store, everything is closed, and the same folder is opened again to see what stayed on disk.
 * A store holds its folder alone, so one world has to be gone before the next is opened. Where the
 * database's inner tables matter, they are read with plain sqlite3 calls. The last test forks
 * children that write until they are killed, and compares their reports with the file they leave.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "game/game.h"
#include "platform/store/sqlite_preference_store.h"
#include "save_fixture.h"

namespace kunai {
namespace {

using testing::kNoon;

// Picks a path without creating it and deletes whatever has appeared there at the end. Tests
// declare it before their worlds and stores, so it is destroyed after them and nothing is still
// open when the folder goes.
class TempFolder {
  public:
    TempFolder() {
        std::random_device seed;
        m_path = std::filesystem::temp_directory_path() / ("kunai-save-" + std::to_string(seed()));
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

// A world on the SQLite save in `folder`, its clock at `now`.
std::unique_ptr<World> OpenWorld(const std::filesystem::path& folder, WallTicks now = kNoon) {
    SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(folder);
    // ASSERT_TRUE needs a function returning void, so a failed open is recorded here and null
    // handed back; callers test the world before using it.
    EXPECT_TRUE(opened.store) << opened.error;
    if (!opened.store)
        return nullptr;
    WorldOptions options = testing::ShippedTables();
    options.device = std::make_unique<ManualDevice>(now);
    options.store = std::move(opened.store);
    auto world = std::make_unique<World>(std::move(options));
    testing::LoadTables();
    return world;
}

// Reads from the store of the world opened last, so OpenWorld has to come first and each new world
// needs its own call.
UserDataManager& LoadUser() {
    UserDataManager& user = *UserDataManager::instance();
    user.Load([] {});
    return user;
}

TEST(SqliteSaveTest, EveryKeySurvivesAQuitAndAReopen) {
    TempFolder folder;  // not created yet: opening makes it
    // The clock starts at kNoon and is moved 90 seconds on before the times are saved. The second
    // world starts at kNoon again, so a time equal to this one can only have come from the save.
    const WallTicks later = kNoon + 90 * kTicksPerSecond;
    {
        std::unique_ptr<World> world = OpenWorld(folder.path() / "nested");
        ASSERT_TRUE(world);
        UserDataManager& user = LoadUser();
        // A new save holds 100 gold, hence the 123.5 expected below. This changes only the record;
        // the flush of a later key write takes it to disk.
        user.AddGold(23.5f);
        user.AddDiamond(4);
        user.SetOpenStage(3);
        // Comes before the boxes and SaveNewStageNo: drop boxes and boss boxes are stored under
        // the play stage's key, and SaveNewStageNo stores the play stage itself, here 2.
        user.SetPlayStage(2);
        user.SaveUpgradeLevel(static_cast<UpgradeDef>(3), 2);
        user.SaveStageInfo(2, 4);
        user.SaveNinja({1, 3, 3});
        user.SaveRelicPiece(static_cast<RelicDef>(5), 6);
        user.SaveRelicEquip(static_cast<RelicDef>(5), 1);
        user.AddRelicNew(static_cast<RelicDef>(5));
        user.SaveRewardGetStage(1);
        user.AddDropBox(1, 102, {1.23456f, 0, -4.5f});
        user.SaveBossBoxId(104);
        user.SaveHireLevel(3);
        user.SaveNinjaNewLevel(4);
        user.SaveSkillNewLevel(2);
        user.SaveOpenRelicSlot(1);
        user.SaveNewStageNo();
        user.SaveTutorial(TutorialType::Completed);
        world->device().ShiftClock(90);
        // With false no cool-down is added, so all three times are the shifted clock itself.
        // Shifting after these calls would leave them at kNoon.
        user.SaveFreeBoxTime(false);
        user.SaveFreeAdsDiaCoolTime(false);
        user.SaveFreeAdsGoldCoolTime(false);
        world->Quit();
    }
    std::unique_ptr<World> world = OpenWorld(folder.path() / "nested");
    ASSERT_TRUE(world);
    const UserDataManager& user = LoadUser();
    EXPECT_EQ(user.CurrentGold(), 123.5f);
    EXPECT_EQ(user.CurrentDiamond(), 4);
    EXPECT_EQ(user.OpenStage(), 3);
    EXPECT_EQ(user.PlayStage(), 2);
    EXPECT_EQ(user.GetUpgradeItemLevel(static_cast<UpgradeDef>(3)), 2);
    EXPECT_EQ(user.GetWaveNo(2), 4);
    EXPECT_EQ(user.GetNinja(0), (std::vector<int>{1, 3, 3}));
    ASSERT_TRUE(user.GetRelicInfo(static_cast<RelicDef>(5)));
    EXPECT_EQ(user.GetRelicInfo(static_cast<RelicDef>(5))->piece, 6);
    EXPECT_EQ(user.GetRelicInfo(static_cast<RelicDef>(5))->equipSlot, 1);
    EXPECT_FALSE(user.IsNewRelic(static_cast<RelicDef>(5)));
    EXPECT_TRUE(user.IsRewardGet(1));
    ASSERT_EQ(user.GetDropBoxLastKey(), 1);
    EXPECT_EQ(*user.GetDropBoxData(1)->Find(102), Vector3(1.234f, 0, -4.5f));
    EXPECT_EQ(user.BossBoxIds(), std::vector<int>{104});
    EXPECT_EQ(user.NinjaHireLevel(), 3);
    EXPECT_EQ(user.NinjaNewLevel(), 4);
    EXPECT_EQ(user.SkillNewLevel(), 2);
    EXPECT_EQ(user.OpenRelicSlotLastIndex(), 1);
    EXPECT_EQ(user.NewStageNo(), 2);
    EXPECT_EQ(user.Tutorial(), TutorialType::Completed);
    EXPECT_EQ(user.FreeBoxOpenTime(), later);
    EXPECT_EQ(user.FreeShopDiaTime(), later);
    EXPECT_EQ(user.FreeShopGoldTime(), later);
    // The leave time of the stage being played when the game closed.
    EXPECT_EQ(world->store().GetString("OfflineTime_2"), std::to_string(later));
}

// The refusal is checked at three levels while `first` holds the folder: the store, a Game in this
// process, and the built program in a process of its own.
TEST(SqliteSaveTest, ASecondGameOnTheSameFolderIsRefused) {
    TempFolder folder;
    SqlitePreferenceStore::OpenResult first = SqlitePreferenceStore::Open(folder.path());
    ASSERT_TRUE(first.store) << first.error;

    SqlitePreferenceStore::OpenResult second = SqlitePreferenceStore::Open(folder.path());
    EXPECT_FALSE(second.store);
    EXPECT_NE(second.error.find("in use by another running game"), std::string::npos) << second.error;

    GameOptions options;
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    options.dataDir = folder.path();
    Game game(std::move(options));
    EXPECT_FALSE(game.started());
    EXPECT_EQ(game.startError(), second.error);

    const std::string command =
        std::string(KUNAI_BINARY) + " --headless --seconds 1 --data-dir " + folder.path().string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    // Reads to the end before pclose, so the program cannot stall on a full pipe while the test
    // waits for it to exit.
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), read);
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 1);
    EXPECT_NE(output.find("kunai: the save folder " + folder.path().string() + " is in use"),
              std::string::npos)
        << output;

    first.store.reset();
    EXPECT_TRUE(SqlitePreferenceStore::Open(folder.path()).store);
}

TEST(SqliteSaveTest, AnUnreadableRecordIsKeptOnDiskBeforeItIsReplaced) {
    TempFolder folder;
    {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(folder.path());
        ASSERT_TRUE(opened.store);
        opened.store->SetString("GameData", "garbage");
        ASSERT_TRUE(opened.store->Flush());
    }
    {
        std::unique_ptr<World> world = OpenWorld(folder.path());
        ASSERT_TRUE(world);
        EXPECT_EQ(LoadUser().CurrentGold(), 100);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / SqlitePreferenceStore::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, value, time FROM quarantine;", -1, &select, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)), "GameData");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)), "garbage");
    EXPECT_EQ(sqlite3_column_int64(select, 2), kNoon);
    EXPECT_EQ(sqlite3_step(select), SQLITE_DONE);
    sqlite3_finalize(select);
    sqlite3_close(db);
}

// A bad value of ten megabytes is kept as an excerpt, once: three starts leave the save no bigger than
// the first did.
TEST(SqliteSaveTest, AHugeBadValueIsKeptOnceAsAnExcerpt) {
    TempFolder folder;
    {
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(folder.path());
        ASSERT_TRUE(opened.store);
        opened.store->SetString("Relic", std::string(10 << 20, '1'));
        ASSERT_TRUE(opened.store->Flush());
    }
    std::vector<std::uintmax_t> sizes;
    // Each round is a whole run, and the world is destroyed before the file is measured. The first
    // size already includes the kept excerpt, which makes it the baseline for the later starts.
    for (int start = 0; start < 3; ++start) {
        std::unique_ptr<World> world = OpenWorld(folder.path());
        ASSERT_TRUE(world);
        EXPECT_TRUE(LoadUser().Relic().empty());
        world->Quit();
        world.reset();
        sizes.push_back(std::filesystem::file_size(folder.path() / SqlitePreferenceStore::kFileName));
    }
    EXPECT_LE(sizes[2], sizes[0]);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / SqlitePreferenceStore::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT length(value), length FROM quarantine;", -1, &select, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    EXPECT_LE(sqlite3_column_int64(select, 0), static_cast<sqlite3_int64>(QuarantinedValue::kExcerptBytes));
    EXPECT_EQ(sqlite3_column_int64(select, 1), 10 << 20);
    EXPECT_EQ(sqlite3_step(select), SQLITE_DONE) << "kept more than once";
    sqlite3_finalize(select);
    sqlite3_close(db);
}

// A save whose quarantine table predates the excerpts gains their columns and keeps its old rows.
TEST(SqliteSaveTest, AnOlderQuarantineTableGainsTheDigestColumns) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / SqlitePreferenceStore::kFileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE quarantine(id INTEGER PRIMARY KEY, key TEXT NOT NULL, value TEXT NOT NULL,"
                     " reason TEXT NOT NULL, time INTEGER NOT NULL);"
                     "INSERT INTO quarantine(key, value, reason, time) VALUES('Relic', 'x', 'old', 1);"
                     "INSERT INTO quarantine(key, value, reason, time) VALUES('Relic', 'y', 'old', 2);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    {
        std::unique_ptr<World> world = OpenWorld(folder.path());
        ASSERT_TRUE(world);
        // No user data is loaded in this world, so the bad value stays in place until the next
        // start reads it and quarantines it.
        world->store().SetString("Relic", "bad");
        world->store().Flush();
    }
    {
        std::unique_ptr<World> world = OpenWorld(folder.path());
        ASSERT_TRUE(world);
        EXPECT_TRUE(LoadUser().Relic().empty());
    }
    ASSERT_EQ(sqlite3_open((folder.path() / SqlitePreferenceStore::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value, length, hash FROM quarantine ORDER BY id;", -1, &select,
                                 nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(select) == SQLITE_ROW)
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 0))) + " " +
                       std::to_string(sqlite3_column_int64(select, 1)) + " " +
                       std::to_string(sqlite3_column_bytes(select, 2)));
    sqlite3_finalize(select);
    sqlite3_close(db);
    // Rows from before the columns existed show length -1 and no hash. The new one has its 3
    // characters and a 64-byte hash, and comes last by id.
    EXPECT_EQ(rows, (std::vector<std::string>{"x -1 0", "y -1 0", "bad 3 64"}));
}

// What the child had on disk after a flush returned.
struct Flushed {
    // The struct crosses the pipe as raw bytes, which works because both ends are the same program
    // after a fork and it holds no pointers.
    int relicPieces;
    float gold;
};

constexpr RelicDef kCountedRelic = RelicDef::NearAttackUp;

int RelicPieces(const UserDataManager& user) {
    const RelicInfo* relic = user.GetRelicInfo(kCountedRelic);
    return relic ? relic->piece : 0;
}

// The child: earns gold every step (record, unflushed), writes a key every few steps (flushed), and
// reports each flushed state on `report` until it is killed.
[[noreturn]] void EarnUntilKilled(const std::filesystem::path& folder, int report) {
    std::unique_ptr<World> world = OpenWorld(folder);
    // _exit skips destructors and exit handlers, so the child neither runs the parent's test
    // cleanup nor deletes the shared folder. The codes 3 and 4 turn up in the parent's message.
    if (!world)
        _exit(3);
    UserDataManager& user = LoadUser();
    for (int step = 1;; ++step) {
        user.AddGold(1);
        world->frame().Tick(1.0f / 60, 1.0f / 60);
        if (step % 5 == 0) {
            // Flushes the gold earned so far along with the piece: on a new save, step 5 reports 1
            // piece and 105 gold. The state is taken after the save returns, so a report never
            // runs ahead of the disk.
            user.SaveRelicPiece(kCountedRelic, 1);
            const Flushed state{RelicPieces(user), user.CurrentGold()};
            if (write(report, &state, sizeof state) != sizeof state)
                _exit(4);
        }
    }
}

TEST(SqliteSaveTest, AKilledGameKeepsEverythingItFlushed) {
    TempFolder folder;
    std::mt19937 chance(20261223);
    std::uniform_int_distribution<int> lifeMs(5, 60);
    // Starts as a new save and is kept across trials: all children share the folder, and each goes
    // on from what the one before left.
    Flushed last{0, 100};
    for (int trial = 0; trial < 24; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        // No world is open in the parent here, since the last trial's ended with its loop pass.
        // The child thus inherits no SQLite connection and finds the folder free.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            EarnUntilKilled(folder.path(), pipeEnds[1]);
        }
        // The parent's copy of the write end must be closed, or the draining loop below would wait
        // forever instead of seeing the end of the pipe.
        close(pipeEnds[1]);
        // The kill falls at a random moment of the earning, however long the start took (a sanitizer
        // build on a busy machine takes longer than the longest life).
        Flushed state;
        if (read(pipeEnds[0], &state, sizeof state) == sizeof state)
            last = state;
        std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs(chance)));
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped its hold on the folder is gone, and the status tells a kill
        // from an early exit.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with " << WEXITSTATUS(status);
        while (read(pipeEnds[0], &state, sizeof state) == sizeof state)
            last = state;
        close(pipeEnds[0]);

        std::unique_ptr<World> world = OpenWorld(folder.path());
        ASSERT_TRUE(world);
        const UserDataManager& user = LoadUser();
        // At least, not exactly: the kill may fall between a flush and its report, so the disk can
        // be ahead of `last`.
        EXPECT_GE(RelicPieces(user), last.relicPieces);
        EXPECT_GE(user.CurrentGold(), last.gold);
        // Gold and the relic pieces were flushed together: the record is never older than the key.
        EXPECT_GE(user.CurrentGold(), 100 + 5 * RelicPieces(user));
    }
    EXPECT_GT(last.relicPieces, 0) << "no child lived long enough to flush";
}

}  // namespace
}  // namespace kunai
