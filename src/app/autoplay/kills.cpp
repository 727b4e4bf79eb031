/*
 * Plays one autoplay run as a chain of child processes on the same save folder, each but the last
 * meant to be killed, to show that progress outlives a kill. The lives are planned from the seed;
 * then the parent copies the save, forks a child to play the life and waits for its message on a
 * pipe. On "killed" it sends the signal and hands the clock, totals and last words to the next
 * life. A failure or silence ends the run and keeps the save that life began on. The last life's
 * message fills the closing summary.
 */
#include "app/autoplay/kills.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

#include "app/autoplay/autoplay_main.h"
#include "app/autoplay/life.h"
#include "app/autoplay/save_folder.h"
#include "platform/engine/random.h"
#include "platform/services/wall_ticks.h"

namespace kunai {
namespace {

// Now and then a process is killed while its game still loads and brings the army back.
constexpr float kEarlyKillChance = 0.15f;
// The upper bound for an early kill: five game seconds, in frames.
constexpr int kEarlyKillFrames = 5 * Run::kFramesPerSecond;
// Between a kill and the next start the player is away a moment or for hours.
constexpr float kShortAwayChance = 0.6f;
// Bounds both ranges: a short absence lasts up to this, a long one from this to kLongAwaySeconds.
constexpr float kShortAwaySeconds = 300;
constexpr float kLongAwaySeconds = 3 * 3600;

// The lives of a run, all drawn from its seed: the kills spread over the run, each a little early or
// late, and now and then one that comes while the game loads.
std::vector<Life> PlanLives(const Options& options) {
    // The constant keeps this generator from starting on the same seed as the first life, which
    // gets the run's own. Every draw below moves the generator on, so adding or reordering one
    // changes the plan that a seed gives.
    Random random(options.seed ^ 0x6b696c6c73ull);
    const long total = std::lround(AutoplaySeconds(options) * Run::kFramesPerSecond);
    // The kills cut the run into one piece more than there are kills: 12000 frames with 3 kills
    // make pieces of 3000.
    const double piece = static_cast<double>(total) / (options.kills + 1);
    std::vector<Life> lives;
    long before = 0;
    for (int k = 0; k <= options.kills; ++k) {
        Life life;
        life.index = k;
        life.seed = k == 0 ? options.seed : static_cast<std::uint64_t>(random.Range(1, 1 << 30));
        if (k > 0)
            life.away = random.Value() < kShortAwayChance ? random.Range(0.0f, kShortAwaySeconds)
                                                          : random.Range(kShortAwaySeconds, kLongAwaySeconds);
        life.killed = k < options.kills;
        if (life.killed) {
            // The kill falls up to 0.4 of a piece off its even place. With pieces of 3000 the
            // first comes between frames 1800 and 4200 and the second between 4800 and 7200, so
            // neighbours cannot change places.
            const long at = std::lround((k + 1 + random.Range(-0.4f, 0.4f)) * piece);
            // The planned frame is counted from the start of the run, so the frames already given
            // out are taken off. A life gets at least one frame, even when the pieces are tiny.
            life.frames = std::max(1L, at - before);
            if (random.Value() < kEarlyKillChance)
                life.frames = std::min(life.frames, static_cast<long>(random.Range(1, kEarlyKillFrames)));
        } else {
            // The last life takes what remains; the floor of 0 matters when a very short run was
            // used up by the one-frame minimum above.
            life.frames = std::max(0L, total - before);
        }
        // Counts the frames really given, not the planned place. After an early kill the next life
        // is therefore longer, and the total still comes out.
        before += life.frames;
        lives.push_back(life);
    }
    return lives;
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Where a run with kills keeps the save a process began on, and what a failed process leaves.
std::filesystem::path WorkFolder(const Options& options) {
    // The process id keeps two runs with the same profile and seed apart. The autoplay option must
    // be set, since it is dereferenced here.
    return std::filesystem::temp_directory_path() /
           ("kunai-" + *options.autoplay + "-kills-seed" + std::to_string(options.seed) + "-" +
            std::to_string(getpid()));
}

// The parent's side: what the run has seen so far.
struct Chain {
    long frames = 0;
    int restarts = 0;
    std::size_t valuesChecked = 0;
    // How often each key was unflushed at a kill.
    std::map<std::string, int> unflushed;
    // The most earned and the most spent that the save did not hold yet at a kill.
    double earningsLost = 0;
    double spendingLost = 0;
};

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ignored;
    // The target is emptied first, so that no file of an earlier life's save stays in the copy.
    std::filesystem::remove_all(to, ignored);
    std::filesystem::create_directories(to, ignored);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, ignored);
}

}  // namespace

int RunWithKills(const Options& options, const Profile& profile, std::ostream& out, std::ostream& err) {
    if (options.recordPath) {
        err << "kunai: --record takes the run of one process; with --kills the tape of a process that "
               "broke an invariant is kept"
            << std::endl;
        return 2;
    }
    SaveFolder save(options, std::string("autoplay-") + profile.name + "-kills");
    const std::filesystem::path work = WorkFolder(options);
    const std::filesystem::path startCopy = work / "start";
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
    const auto began = std::chrono::steady_clock::now();
    const std::vector<Life> lives = PlanLives(options);
    // Fixed for the whole run and passed to every life, while the clock below moves on from life
    // to life.
    const WallTicks runStart = AutoplaySettings(options, save.path()).start.clockStart;
    WallTicks clock = runStart;
    std::optional<LastWords> before;
    ProgressTotals totals;
    Chain chain;
    std::string finished;
    for (const Life& life : lives) {
        // The save this process begins on, kept in case it fails.
        CopyFolder(save.path(), startCopy);
        // The fields are filled by position. The clock starts where the previous life stopped plus
        // the time away, and the last words are empty for the first life.
        LifeStart start{life,     AddSeconds(clock, life.away),
                        runStart, before,
                        totals,   work / ("process-" + std::to_string(life.index + 1) + ".tape")};
        int pipeFds[2];
        // Whatever is still buffered at the fork would be copied into the child and could be
        // printed twice.
        out.flush();
        err.flush();
        std::cout.flush();
        std::cerr.flush();
        if (pipe(pipeFds) != 0) {
            err << "kunai: cannot make a pipe for the next process" << std::endl;
            return 1;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            err << "kunai: cannot start the next process" << std::endl;
            return 1;
        }
        if (pid == 0) {
            // The child only writes to the pipe, so it gives up the reading end.
            close(pipeFds[0]);
            const int code = PlayLife(options, profile, save.path(), start, pipeFds[1]);
            std::cout.flush();
            std::cerr.flush();
            // Ends the child without running the exit handlers and static destructors it inherited
            // from the parent. That also skips the flushing of streams, hence the two flushes
            // before it.
            _exit(code);
        }
        // The parent must close its writing end before it reads: a pipe reports its end only when
        // no writer is left, so a child that died silently would otherwise keep the parent
        // waiting.
        close(pipeFds[1]);
        const std::optional<Message> message = ReceiveMessage(pipeFds[0]);
        // SIGKILL cannot be caught, so the child gets no chance to flush or tidy up, and the next
        // life meets the save as it stood.
        if (message && message->kind == "killed")
            kill(pid, SIGKILL);
        close(pipeFds[0]);
        int status = 0;
        // Collects the child and how it ended. It also makes sure the child is gone before the
        // loop copies the save and starts the next one.
        waitpid(pid, &status, 0);
        const std::string which =
            "process " + std::to_string(life.index + 1) + " of " + std::to_string(lives.size());
        // Moves the start copy to a name of its own and prints how to play this life again. The
        // work folder is removed only at the end of a successful run, so what is kept here
        // survives the early returns.
        const auto keep = [&](const std::string& what) {
            const std::filesystem::path kept = work / ("process-" + std::to_string(life.index + 1) + ".save");
            std::error_code ignored;
            std::filesystem::remove_all(kept, ignored);
            std::filesystem::rename(startCopy, kept, ignored);
            err << "the save it began on: " << kept.string() << "; " << what << std::endl;
            err << "play it again on a copy of that save: " << options.program << " --autoplay "
                << profile.name << " --seed " << life.seed << " --seconds "
                << Fixed(static_cast<double>(life.frames) * Run::kStep, 2) << " --clock-offset "
                << Fixed(static_cast<double>(start.clockStart - AutoplayClockStart()) / kTicksPerSecond, 7)
                << " --data-dir COPY" << std::endl;
        };
        // The pipe ended with no usable message, so the status is all there is to report.
        if (!message) {
            err << "kunai: " << which << " ended without a word (status " << status << ")" << std::endl;
            keep("it died on its own");
            return 3;
        }
        // A search that may only match at position 0 is a test for the prefix.
        if (message->kind.rfind("failed-", 0) == 0) {
            err << "kunai: " << which << ": " << message->text << std::endl;
            if (message->kind == "failed-invariant")
                err << "replay it on a copy of that save: " << options.program << " --replay "
                    << start.tape.string() << " --data-dir COPY" << std::endl;
            keep(message->kind == "failed-reopen" ? "it is the save as the kill left it" : "it failed there");
            // Passes on the child's own exit code; 3 stands in when it was ended by a signal.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
        }
        if (message->kind == "killed") {
            const std::optional<LastWords> words = ReadLastWords(message->text);
            // All three must hold: the last words can be read, the child was ended by a signal,
            // and that signal was SIGKILL. A child that exited by itself after its message is
            // caught here.
            if (!words || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
                err << "kunai: " << which << " did not die as told (status " << status << ")" << std::endl;
                return 3;
            }
            chain.frames += words->frames;
            chain.restarts += words->restarts;
            chain.valuesChecked += words->stored.size();
            for (const std::string& key : words->unflushed)
                ++chain.unflushed[key];
            // The unflushed gold has a sign: 120 was earned, -50 was spent. Both maxima start at
            // 0, so 120 can raise only the first, and -50 raises only the second, to 50.
            chain.earningsLost = std::max(chain.earningsLost, words->unflushedGold);
            chain.spendingLost = std::max(chain.spendingLost, -words->unflushedGold);
            // These three carry over to the next life: where its clock goes on from, the totals so
            // far, and what it must find in the save.
            clock = words->clock;
            totals = words->totals;
            before = *words;
            continue;
        }
        // Any other kind of message is taken as the report of a life that played to its end.
        finished = message->text;
    }
    std::istringstream words(finished);
    long frames = 0;
    int restarts = 0, stage = 0, openStage = 0, ninjas = 0;
    std::string digest;
    // The order must match the one in which the last life writes its report. Its frames and
    // restarts are added below, as the loop added only those of killed lives.
    words >> frames >> restarts >> stage >> openStage >> ninjas >> digest;
    chain.frames += frames;
    chain.restarts += restarts;
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Taken from the frames the lives reported, not from the plan.
    const double played = static_cast<double>(chain.frames) * Run::kStep;
    out << "autoplay " << profile.name << ", seed " << options.seed << ", " << options.kills
        << " kills: " << Fixed(played, 0) << " game seconds in " << Fixed(real, 2) << " s, "
        << Fixed(real > 0 ? played / real : 0, 0) << "x real time; stage " << stage << " of open stage "
        << openStage << ", " << ninjas << " ninjas, " << chain.restarts << " restarts" << std::endl;
    // Every failure has returned by now, so reaching this line is what the sentence rests on.
    out << "every kill: the next process found all " << chain.valuesChecked
        << " values flushed before it and read back the wallet, stages, army, upgrades and relics"
        << std::endl;
    out << "unflushed at the kills:";
    if (chain.unflushed.empty())
        out << " nothing";
    for (const auto& [key, times] : chain.unflushed)
        out << ' ' << key << " (" << times << " of " << options.kills << ")";
    if (!chain.unflushed.empty())
        out << "; gold earned and lost by a kill, at most " << Fixed(chain.earningsLost, 0)
            << "; gold spent and given back by a kill, at most " << Fixed(chain.spendingLost, 0);
    out << std::endl;
    out << "final state " << digest << std::endl;
    out << "every invariant held in every process" << std::endl;
    // Nothing needs to be kept after a run without failures, so the start copy and the tapes go
    // with the folder.
    std::filesystem::remove_all(work, ignored);
    return 0;
}

}  // namespace kunai
