// The kill soak: trials of a game playing on one save folder, each killed with SIGKILL at a random
// moment of wall-clock time (during a start, a frame, a commit; every other one, its writes slowed, just
// as a commit begins), then the save checked: SQLite finds
// it whole, it holds exactly the last commit the game had made or the one it was making, and the next
// start reads it without setting anything aside.
//   kunai_kill_soak TRIALS [--seed S] [--max-ms M]
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/headless/console.h"
#include "commit_watch.h"
#include "game/game.h"
#include "platform/crypto/sha256.h"
#include "platform/engine/log.h"
#include "platform/store/sqlite_preference_store.h"

namespace kunai::soak {
namespace {

// What the game tells the soak at each commit: 'w' when its first frame is about to be written, 'm' when
// its closing frame is, 'c' once that is written, with the digest of every value the save holds after it.
struct Record {
    char kind;
    char digest[65];
};

std::string Digest(const PreferenceStore::Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += key;
        text += '\0';
        if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) {
            text += 'i';
            text += std::to_string(*number);
        } else {
            text += 't';
            text += std::get<std::string>(value);
        }
        text += '\0';
    }
    return Sha256Hex(text);
}

// One random input of a player, through the console as a script would give it.
std::string NextCommand(Game& game, std::mt19937_64& chance) {
    const auto pick = [&](int below) {
        return static_cast<int>(chance() % static_cast<std::uint64_t>(below));
    };
    static const char* const kTaps[] = {"hireButton", "hireButton",    "hireButton",  "Shop",        "World",
                                        "FreeBox",    "enhanceButton", "relicButton", "autoMergeBtn"};
    const int roll = pick(100);
    if (roll < 35)
        return std::string("tap ") + kTaps[pick(std::size(kTaps))];
    if (roll < 50)
        return "wait " + std::to_string(0.1 + pick(15) / 10.0);
    if (roll < 60)
        return "frames " + std::to_string(1 + pick(30));
    if (roll < 75) {
        const GameSnapshot state = game.Snapshot({.texts = false, .buttons = false});
        for (std::size_t i = 0; i < state.ninjas.size(); ++i)
            for (std::size_t j = i + 1; j < state.ninjas.size(); ++j)
                if (state.ninjas[i].lv == state.ninjas[j].lv)
                    return "merge " + std::to_string(state.ninjas[i].id) + " " +
                           std::to_string(state.ninjas[j].id);
        return "tap hireButton";
    }
    if (roll < 80)
        return "pause " + std::to_string(1 + pick(120));
    if (roll < 83)
        return "clock " + std::to_string(60 + pick(7200));
    if (roll < 93)
        return "back";
    return "key D";
}

// A stretched game writes its commits slowly, a few hundred microseconds a write, as a slow disk would:
// the kills aimed at its commits then land among their writes.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, int report, std::uint64_t seed,
                                  bool stretched) {
    Log::SetSink([](LogLevel, std::string_view) {});
    const PreferenceStore* store = nullptr;
    const auto send = [&](char kind) {
        Record record{kind, {}};
        const std::string digest = Digest(store ? store->values() : PreferenceStore::Values{});
        std::memcpy(record.digest, digest.c_str(), sizeof record.digest);
        if (write(report, &record, sizeof record) != sizeof record)
            _exit(4);
    };
    std::mt19937_64 slowness(seed);
    WatchCommits({[&] { send('w'); }, [&] { send('m'); }, [&] { send('c'); },
                  [&] {
                      if (stretched)
                          std::this_thread::sleep_for(std::chrono::microseconds(slowness() % 500));
                  }});
    GameOptions options;
    options.assetDir = KUNAI_ASSET_DIR;
    options.dataDir = folder;
    options.seed = seed;
    options.device = MakeSystemDevice("en");
    options.dev = true;
    Game game(std::move(options));
    if (!game.started())
        _exit(3);
    store = &game.world().store();
    std::ostringstream out;
    Console console(game, out);
    std::mt19937_64 chance(seed);
    for (;;) {
        console.Execute(NextCommand(game, chance));
        out.str("");
    }
}

std::string Integrity(const std::filesystem::path& folder) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open((folder / SqlitePreferenceStore::kFileName).c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

int QuarantineRows(const std::filesystem::path& folder) {
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open((folder / SqlitePreferenceStore::kFileName).c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM quarantine;", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            rows = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

struct Totals {
    int trials = 0;
    int beforeStart = 0;     // killed before the game made its first commit
    int midTransaction = 0;  // killed after a commit's first frame was written and before its last
    int midCommit = 0;       // of those, killed while the closing frame was being written
    int midCommitKept = 0;   // of those, the save holds the commit
    long commits = 0;
    int kills = 0;              // trials the SIGKILL ended, not the game itself
    int integrityFailures = 0;  // saves SQLite did not find whole
    int lostValues = 0;         // saves holding neither the last commit nor the one in flight
    int setAside = 0;           // starts after a kill that set a value aside
    int failures = 0;
};

}  // namespace

int Soak(int trials, std::uint64_t seed, int maxMs) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kunai-kill-soak-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::mt19937_64 chance(seed);
    std::uniform_int_distribution<int> lifeMs(1, maxMs);
    std::string previous = Digest({});
    int quarantined = 0;
    Totals totals;
    const auto fail = [&](int trial, const std::string& what) {
        ++totals.failures;
        std::cerr << "trial " << trial << ": " << what << std::endl;
    };
    for (int trial = 1; trial <= trials; ++trial) {
        int ends[2];
        if (pipe(ends) != 0)
            return 2;
        const pid_t child = fork();
        if (child < 0)
            return 2;
        if (child == 0) {
            close(ends[0]);
            PlayUntilKilled(folder, ends[1], seed + static_cast<std::uint64_t>(trial), trial % 2 == 0);
        }
        close(ends[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs(chance)));
        // Every other game is stretched and its kill aimed: it falls the moment the game reports that a
        // commit begins, so that it lands among the commit's writes.
        std::vector<Record> records;
        if (trial % 2 == 0) {
            pollfd ready{ends[0], POLLIN, 0};
            for (Record record;
                 poll(&ready, 1, 1000) > 0 && read(ends[0], &record, sizeof record) == sizeof record;) {
                records.push_back(record);
                if (record.kind == 'w')
                    break;
            }
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (Record record; read(ends[0], &record, sizeof record) == sizeof record;)
            records.push_back(record);
        close(ends[0]);
        ++totals.trials;
        if (!WIFSIGNALED(status)) {
            fail(trial, "the game ended on its own with " + std::to_string(WEXITSTATUS(status)));
            continue;
        }
        ++totals.kills;

        // The last commit written, and the one in flight when the kill came, if any.
        std::string committed = previous;
        std::string inFlight;
        bool open = false;
        for (const Record& record : records) {
            if (record.kind == 'c') {
                committed = record.digest;
                inFlight.clear();
                open = false;
                ++totals.commits;
            } else if (record.kind == 'm') {
                inFlight = record.digest;
            } else {
                open = true;
            }
        }
        totals.midTransaction += open;
        totals.beforeStart += records.empty();

        if (const std::string integrity = Integrity(folder); integrity != "ok") {
            ++totals.integrityFailures;
            fail(trial, "the save is not whole: " + integrity);
        }
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(folder);
        if (!opened.store) {
            fail(trial, "the save does not open: " + opened.error);
            continue;
        }
        const std::optional<PreferenceStore::Values> stored = opened.store->ReadStored();
        opened.store.reset();
        const std::string found = stored ? Digest(*stored) : std::string();
        if (!inFlight.empty()) {
            ++totals.midCommit;
            totals.midCommitKept += found == inFlight;
        }
        if (found != committed && found != inFlight) {
            ++totals.lostValues;
            fail(trial,
                 "the save holds neither the last commit nor the one in flight: a flushed value is lost");
        }
        previous = found;
        // What the last start set aside shows as a row at this one: a kill must leave no value unreadable.
        if (const int rows = QuarantineRows(folder); rows != quarantined) {
            ++totals.setAside;
            fail(trial, "a value was set aside after a kill");
            quarantined = rows;
        }
    }
    std::cout << "kill soak: " << totals.trials << " trials, " << totals.kills << " killed within " << maxMs
              << " ms of the start; " << totals.commits << " commits; " << totals.beforeStart
              << " killed before the first commit; " << totals.midTransaction
              << " killed inside a commit's writes, " << totals.midCommit << " of them on its closing frame ("
              << totals.midCommitKept << " kept it, " << totals.midCommit - totals.midCommitKept
              << " rolled back); " << totals.integrityFailures << " integrity failures, " << totals.lostValues
              << " with a flushed value lost, " << totals.setAside << " with a value set aside; "
              << totals.failures << " failures" << std::endl;
    std::filesystem::remove_all(folder);
    return totals.failures == 0 ? 0 : 1;
}

}  // namespace kunai::soak

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: kunai_kill_soak TRIALS [--seed S] [--max-ms M]" << std::endl;
        return 2;
    }
    int trials = std::atoi(argv[1]);
    std::uint64_t seed = 20261225;
    int maxMs = 500;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (name == "--max-ms")
            maxMs = std::atoi(argv[i + 1]);
    }
    if (trials < 1 || maxMs < 1) {
        std::cerr << "kunai_kill_soak: TRIALS and --max-ms must be positive" << std::endl;
        return 2;
    }
    return kunai::soak::Soak(trials, seed, maxMs);
}
