/*
 * Plays one game process of a run with kills, from the check of the save it is given to the
 * message that says how it ended. The order matters: the stored values are compared before a game
 * opens the save, the progress once the game has loaded, and then the player takes over. Control
 * leaves in one of two ways: Die, called from the frame hook at the kill frame, sends the last
 * words and waits for the signal, while End or Fail sends the outcome and hands back the exit
 * code. The optional report goes along through all of it and continues the totals of the processes
 * before.
 */
#include "app/autoplay/life.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/autoplay_main.h"
#include "app/autoplay/state_hash.h"
#include "game/core/game_manager.h"
#include "game/save/user_data_codec.h"
#include "game/save/user_data_manager.h"
#include "platform/store/sqlite_preference_store.h"
#include "platform/text/float_chars.h"

namespace kunai {
namespace {

// Frames a reopened game may take to load before its progress is read.
constexpr long kLoadFrames = 10 * Run::kFramesPerSecond;

int CountStarts(const Tape& tape) {
    return static_cast<int>(std::count_if(tape.events.begin(), tape.events.end(),
                                          [](const TapeEvent& e) { return e.verb == TapeVerb::Start; }));
}

// Plays one life: checks the save the kill before it left, then plays until its own kill or the end.
class LifePlayer {
  public:
    LifePlayer(const Options& options, const Profile& profile, const std::filesystem::path& save,
               LifeStart start, int fd)
        : m_options(options), m_profile(profile), m_save(save), m_start(std::move(start)), m_fd(fd) {}

    // Gives 0 for a finished life, 1 when a game did not start with no kill before it, and 3 for a
    // lost save or a broken invariant. Each way out has sent its message through Fail or End
    // first.
    int Play() {
        if (m_start.before)
            if (std::string lost = CheckStored(); !lost.empty())
                return Fail("reopen", lost, 3);
        RunSettings settings = AutoplaySettings(m_options, m_save);
        settings.start.seed = m_start.life.seed;
        settings.start.clockStart = m_start.clockStart;
        // Asked before the Run is made, while the folder is still as this process found it.
        settings.start.usedSave = !std::filesystem::is_empty(m_save);
        // The index counts from 0 and the texts from 1: index 2 is process 3, which comes after
        // kill 2 and, if killed, ends in kill 3.
        settings.start.source = "autoplay " + std::string(m_profile.name) + ", process " +
                                std::to_string(m_start.life.index + 1) + " of a run with kills";
        Run run(settings);
        if (!run.startError().empty())
            // A save still held by the killed game is the kills' failure; a first start's is the run's.
            return Fail("start", AfterKill() + "the game did not start: " + run.startError(),
                        m_start.before ? 3 : 1);
        // Starts from the totals handed over, so the rows of this process go on where the last
        // one's stopped.
        if (m_options.reportPath) {
            m_report.emplace(*m_options.reportPath, m_profile.name, m_options.seed, m_start.runStart,
                             m_start.totals);
        }
        // Set before CheckProgress runs its frames, so that the report sees the load too and a
        // kill drawn for a loading frame still happens there.
        run.afterFrame = [&](Game&, long frame) {
            if (m_report)
                m_report->Frame(run);
            if (m_start.life.killed && frame == m_start.life.frames)
                Die(run);
        };
        if (m_start.before)
            if (std::string lost = CheckProgress(run); !lost.empty())
                return Fail("reopen", lost, 3);
        const std::unique_ptr<Player> player = m_profile.make(PlayerSeed(m_start.life.seed));
        // The frames are turned into game seconds here. For the last life this is the whole play,
        // and the loop below is skipped.
        PlayFor(run, *player, static_cast<double>(m_start.life.frames) * Run::kStep);
        // A killed life plays on until its kill, which does not return.
        while (m_start.life.killed && !run.stopped())
            player->Step(run);
        return End(run);
    }

  private:
    std::string AfterKill() const {
        return m_start.before ? "after kill " + std::to_string(m_start.life.index) + ", " : std::string();
    }

    // Before any game opens it, the save holds exactly what the killed game had flushed.
    std::string CheckStored() const {
        // The store is local to this check, so it is gone before the Run opens the same folder.
        SqlitePreferenceStore::OpenResult opened = SqlitePreferenceStore::Open(m_save);
        if (!opened.store)
            return AfterKill() + "the save does not open: " + opened.error;
        const std::optional<PreferenceStore::Values> stored = opened.store->ReadStored();
        if (!stored)
            return AfterKill() + "the save cannot be read";
        if (std::string difference = CompareValues(m_start.before->stored, *stored); !difference.empty())
            return AfterKill() + "the save lost what was flushed: " + difference;
        return {};
    }

    // Once loaded, the game holds the progress the killed one had flushed.
    std::string CheckProgress(Run& run) {
        const auto loading = [] {
            return !GameManager::IsInstance() || GameManager::instance()->loadPhase() == LoadPhase::Loading;
        };
        while (!run.stopped() && run.frame() < kLoadFrames && loading())
            run.Frame();
        // A run that stopped while loading is no lost save: Play goes on to End, which looks for a
        // broken invariant or a failed start.
        if (run.stopped())
            return {};
        if (loading())
            return AfterKill() + "the game did not load in " +
                   std::to_string(kLoadFrames / Run::kFramesPerSecond) + " seconds";
        if (m_report)
            m_report->Note(run, "reopen", std::to_string(m_start.life.index));
        // The killed game was still loading and left no progress to compare; its stored values
        // were checked before the start.
        if (!m_start.before->progress)
            return {};
        // The unflushed keys go along because the kill took their newest values, so the game
        // cannot be held to them.
        const std::string difference =
            CompareProgress(*m_start.before->progress, KeptProgress::OfGame(), m_start.before->unflushed);
        return difference.empty() ? std::string() : AfterKill() + difference;
    }

    // Gathers the last words from the live game at the kill frame and sends them. It must not
    // return: the frame loop would play on past the state just described.
    [[noreturn]] void Die(Run& run) {
        if (m_report)
            m_report->Note(run, "kill", std::to_string(m_start.life.index + 1));
        LastWords words;
        words.frames = run.frame();
        words.clock = run.now();
        words.restarts = CountStarts(run.tape());
        if (m_report)
            words.totals = m_report->totals();
        PreferenceStore& store = run.game().world().store();
        // Read back from the store rather than taken from its values in memory: the difference
        // between the two is what the kill will take.
        const std::optional<PreferenceStore::Values> stored = store.ReadStored();
        if (!stored) {
            // There is no caller to hand the code to, so the process ends here with it, running no
            // destructors or exit handlers.
            Fail("kill", "the save could not be read back before the kill", 3);
            _exit(3);
        }
        words.stored = *stored;
        words.unflushed = Unflushed(store.values(), *stored);
        // While the game loads, the progress stays empty and is written as "none", and both wallet
        // differences stay 0.
        if (GameManager::IsInstance() && GameManager::instance()->loadPhase() != LoadPhase::Loading) {
            words.progress = KeptProgress::OfGame();
            const auto record = stored->find("GameData");
            UserData saved;
            std::string reason;
            if (record != stored->end() && std::holds_alternative<std::string>(record->second) &&
                DecodeUserData(std::get<std::string>(record->second), UserDataManager::key, saved, reason)) {
                // With 500 gold in the game and 420 in the saved record this is 80; with 300 in
                // the game it is -120. Without a record that decodes, both differences stay 0.
                words.unflushedGold = words.progress->gold - saved.currentGold;
                words.unflushedDiamonds = words.progress->diamonds - saved.currentDiamond;
            }
        }
        SendMessage(m_fd, {"killed", WriteLastWords(words)});
        // Waits, with its save open, for the signal.
        while (true)
            pause();
    }

    // A broken invariant is looked for first, then a game that did not start; what is left counts
    // as finished.
    int End(Run& run) {
        if (run.broken()) {
            const BrokenInvariant& broken = *run.broken();
            WriteTapeFile(run.tape(), m_start.tape.string(), std::cerr);
            return Fail("invariant",
                        "invariant " + broken.name + " broken at frame " + std::to_string(run.frame()) +
                            " of process " + std::to_string(m_start.life.index + 1) + " (game second " +
                            FixedDecimals(static_cast<double>(run.frame()) * Run::kStep, 2) +
                            "): " + broken.message,
                        3);
        }
        if (!run.game().started())
            return Fail("start", run.game().startError(), 1);
        if (m_report)
            m_report->Note(run, "end");
        const GameSnapshot state = run.game().Snapshot({.texts = false, .buttons = false});
        std::ostringstream text;
        // Six words parted by spaces, whose order the receiver relies on. They are taken before
        // Quit, while there is still a game to read.
        text << run.frame() << ' ' << CountStarts(run.tape()) << ' ' << state.stage << ' ' << state.openStage
             << ' ' << state.ninjas.size() << ' ' << HashText(StateHash(run.game()));
        run.Quit();
        SendMessage(m_fd, {"finished", text.str()});
        return 0;
    }

    // Sends the failure and gives the code back, so a caller can report and return in one
    // statement. "reopen" goes out as "failed-reopen", with a hyphen because the kind of a message
    // must be one word.
    int Fail(const char* kind, const std::string& message, int code) {
        SendMessage(m_fd, {std::string("failed-") + kind, message});
        return code;
    }

    // Held by reference: the options and the profile must outlive the player, which PlayLife keeps
    // for a single call.
    const Options& m_options;
    const Profile& m_profile;
    std::filesystem::path m_save;
    LifeStart m_start;
    int m_fd;
    // Empty without a report path, so each use asks first; the totals in the last words then stay
    // at their defaults.
    std::optional<ProgressReport> m_report;
};

}  // namespace

int PlayLife(const Options& options, const Profile& profile, const std::filesystem::path& save,
             LifeStart start, int fd) {
    return LifePlayer(options, profile, save, std::move(start), fd).Play();
}

}  // namespace kunai
