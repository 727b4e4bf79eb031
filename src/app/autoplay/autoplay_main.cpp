/*
 * Carries out the two commands that play without a person: a profile playing the game, and a tape
 * being played back. Each chooses a save folder, hands the playing to PlayFor or Replay, and turns
 * the outcome into printed lines and an exit code. An autoplay run that breaks an invariant tries
 * to leave a tape, which the replay command takes up. The start settings, the player's seed and
 * the final report are functions of their own, so other ways of running a profile can share them.
 */
#include "app/autoplay/autoplay_main.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/kills.h"
#include "app/autoplay/progress_report.h"
#include "app/autoplay/save_folder.h"
#include "app/autoplay/state_hash.h"
#include "app/headless/runner.h"
#include "platform/engine/log.h"
#include "platform/services/wall_ticks.h"

namespace kunai {
namespace {

constexpr double kDefaultSeconds = 600;

std::string Fixed(double value, int decimals) {
    // A longer text is cut at 63 characters rather than written past the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Seconds(long frame) {
    return Fixed(static_cast<double>(frame) * Run::kStep, 2);
}

// Where the tape of a failed run goes when no --record was given.
std::string FailureTapePath(const Options& options) {
    // A profile `x` with seed 7 gives kunai-x-seed7.tape, so a later failure of the same pair
    // overwrites the earlier tape.
    return (std::filesystem::temp_directory_path() /
            ("kunai-" + *options.autoplay + "-seed" + std::to_string(options.seed) + ".tape"))
        .string();
}

std::string ReplayCommand(const Options& options, const std::string& tape) {
    return options.program + " --replay " + tape;
}

// Seed and length are written out even when they were defaults; the other options appear only
// where they depart from a plain run, as in `--ads close --offline`. A new option that changes the
// course of the game needs a line here too, or the printed command plays a different run.
std::string AutoplayCommand(const Options& options, double seconds) {
    std::ostringstream command;
    command << options.program << " --autoplay " << *options.autoplay << " --seed " << options.seed
            << " --seconds " << seconds;
    if (options.ads.mode != LocalAdSettings::Mode::Watch)
        command << " --ads " << (options.ads.mode == LocalAdSettings::Mode::Close ? "close" : "fail");
    if (options.ads.fillRate != 1)
        command << " --ad-fill " << options.ads.fillRate;
    if (options.offline)
        command << " --offline";
    if (!options.language.empty())
        command << " --lang " << options.language;
    if (options.clockOffset != 0)
        command << " --clock-offset " << options.clockOffset;
    if (options.dev)
        command << " --dev";
    return command.str();
}

}  // namespace

bool WriteTapeFile(const Tape& tape, const std::string& path, std::ostream& err) {
    std::ofstream file(path);
    file << WriteTape(tape);
    // Closing first flushes the buffer, so the check below also catches a failure of the last
    // write. A file that never opened is caught there as well.
    file.close();
    if (!file) {
        err << "kunai: cannot write the tape " << path << std::endl;
        return false;
    }
    return true;
}

int RunAutoplay(const Options& options, std::ostream& out, std::ostream& err) {
    // The game's notes on every box and merge would bury what the run reports.
    Log::SetThreshold(LogLevel::Warning);
    // An unknown name ends the command before a save folder or a run is made.
    const Profile* profile = FindProfile(*options.autoplay);
    if (!profile) {
        err << "kunai: no autoplay profile " << *options.autoplay << "; there are:";
        for (const Profile& known : Profiles())
            err << " " << known.name;
        err << std::endl;
        return 2;
    }
    if (options.kills > 0)
        return RunWithKills(options, *profile, out, err);
    SaveFolder save(options, std::string("autoplay-") + profile->name);
    const bool usedSave = !save.fresh();
    if (options.recordPath && usedSave)
        err << "kunai: " << save.path().string()
            << " holds a save already; the tape replays the run only on a copy of it" << std::endl;
    RunSettings settings = AutoplaySettings(options, save.path());
    // Travels in the tape's header, where RunReplay reads it to demand a used save or a fresh one.
    settings.start.usedSave = usedSave;
    Run run(settings);
    if (!run.startError().empty())
        return ReportStartFailure(run.game(), err);
    std::optional<ProgressReport> report;
    if (options.reportPath) {
        report.emplace(*options.reportPath, profile->name, options.seed, settings.start.clockStart);
        if (!report->ok()) {
            err << "kunai: cannot write the report " << *options.reportPath << std::endl;
            return 2;
        }
        run.afterFrame = [&](Game&, long) { report->Frame(run); };
    }
    const std::unique_ptr<Player> player = profile->make(PlayerSeed(options.seed));
    const AutoplayOutcome outcome = PlayFor(run, *player, AutoplaySeconds(options));
    // Noted ahead of Quit, so that the entry reads the state the play ended in.
    if (report)
        report->Note(run, "end");
    // A run with a broken invariant is left as it stands for the report.
    if (run.game().started() && !run.broken())
        run.Quit();
    return ReportAutoplay(options, run, outcome, out, err);
}

std::uint64_t PlayerSeed(std::uint64_t seed) {
    // The player's own chance is its own, apart from the game's.
    return seed * 0x9e3779b97f4a7c15ull + 1;
}

RunSettings AutoplaySettings(const Options& options, const std::filesystem::path& dataDir) {
    RunSettings settings;
    settings.start.seed = options.seed;
    // The clock starts from a fixed moment, not the machine's time, so that equal options give an
    // equal start. An offset of 3600 starts the run at 13:00 instead of 12:00.
    settings.start.clockStart = AddSeconds(AutoplayClockStart(), options.clockOffset);
    settings.start.language = options.language.empty() ? "en" : options.language;
    settings.start.network = !options.offline;
    settings.start.ads = options.ads;
    settings.start.dev = options.dev;
    settings.start.source = "autoplay " + *options.autoplay;
    settings.assetDir = options.assetDir;
    settings.dataDir = dataDir;
    return settings;
}

double AutoplaySeconds(const Options& options) {
    // A given 0 is kept, since only a missing value takes the default.
    return options.seconds.value_or(kDefaultSeconds);
}

int ReportAutoplay(const Options& options, Run& run, const AutoplayOutcome& outcome, std::ostream& out,
                   std::ostream& err) {
    // 600 game seconds in 1.5 real ones print as 400x; a run with no measured time prints 0
    // instead of dividing by zero.
    const double speed = outcome.realSeconds > 0 ? outcome.playedSeconds / outcome.realSeconds : 0;
    out << "autoplay " << *options.autoplay << ", seed " << options.seed << ": "
        << Fixed(outcome.playedSeconds, 0) << " game seconds in " << Fixed(outcome.realSeconds, 2) << " s, "
        << Fixed(speed, 0) << "x real time; stage " << outcome.stage << " of open stage " << outcome.openStage
        << ", " << outcome.ninjas << " ninjas, " << outcome.restarts << " restarts" << std::endl;
    // The requested tape is written for a good run as well as a broken one. False means either
    // that none was asked for or that the write failed.
    const bool recorded = options.recordPath && WriteTapeFile(run.tape(), *options.recordPath, err);
    if (!run.broken()) {
        out << "every invariant held (" << run.invariantNames().size() << " checked every frame)"
            << std::endl;
        // A good run still fails with 2 when its requested tape could not be written.
        return options.recordPath && !recorded ? 2 : 0;
    }
    const BrokenInvariant& broken = *run.broken();
    err << "invariant " << broken.name << " broken at frame " << run.frame() << " (game second "
        << Seconds(run.frame()) << "): " << broken.message << std::endl;
    // A failure should leave a tape even when none was asked for or the requested path could not
    // be written, so the temporary folder stands in.
    const std::string tape = recorded ? *options.recordPath : FailureTapePath(options);
    // The replay command is printed only if a tape was really written. The autoplay command after
    // it needs none, and the exit code is 3 either way.
    if (recorded || WriteTapeFile(run.tape(), tape, err))
        err << "replay it: " << ReplayCommand(options, tape) << std::endl;
    err << "or play it again: " << AutoplayCommand(options, AutoplaySeconds(options)) << std::endl;
    return 3;
}

int RunReplay(const Options& options, std::ostream& out, std::ostream& err) {
    Log::SetThreshold(LogLevel::Warning);
    std::ifstream file(*options.replayPath);
    if (!file) {
        err << "kunai: cannot read the tape " << *options.replayPath << std::endl;
        return 2;
    }
    std::string error;
    const std::optional<Tape> tape = ReadTape(file, error);
    if (!tape) {
        err << "kunai: " << *options.replayPath << ", " << error << std::endl;
        return 2;
    }
    SaveFolder save(options, "replay");
    // The tape holds the input but not the save it began on, so the user has to name a folder, and
    // that folder must hold a save. The next check is the reverse: a tape begun on an empty folder
    // is refused on one with a save.
    if (tape->header.usedSave && (!options.dataDirGiven || save.fresh())) {
        err << "kunai: the run on this tape began on a used save; replay it with --data-dir on a copy of "
               "that save"
            << std::endl;
        return 2;
    }
    if (!tape->header.usedSave && !save.fresh()) {
        err << "kunai: a replay needs a fresh save folder; " << save.path().string() << " is not empty"
            << std::endl;
        return 2;
    }
    const ReplayOutcome outcome = Replay(*tape, options.assetDir, save.path());
    // A run that did not start has no frames to compare, so this comes before the summary.
    if (!outcome.startError.empty()) {
        err << "kunai: " << outcome.startError << std::endl;
        return 1;
    }
    out << "replay of " << (tape->header.source.empty() ? "a run" : tape->header.source) << ", seed "
        << tape->header.seed << ": " << outcome.frames << " of " << tape->endFrame << " frames, "
        << outcome.hashesAgreed << " state digests agree" << std::endl;
    // Looked at before the mismatch, so an outcome that holds both exits with 3, not 4.
    if (outcome.broken) {
        err << "invariant " << outcome.broken->name << " broken at frame " << outcome.brokenFrame
            << " (game second " << Seconds(outcome.brokenFrame) << "): " << outcome.broken->message
            << std::endl;
        return 3;
    }
    if (outcome.partedAt) {
        err << "the replay parts from the recording at frame " << *outcome.partedAt << ": state "
            << HashText(outcome.hash) << " where the recording has " << HashText(outcome.recordedHash)
            << std::endl;
        return 4;
    }
    return 0;
}

}  // namespace kunai
