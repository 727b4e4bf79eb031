/*
 * Drives a run from outside the game, either by a player's decisions until enough game time has
 * passed or by the events of a tape. In a replay each event is applied once the run stands at the
 * frame it was recorded at. Meanwhile the run's own recorder reports digests of the state, which
 * are held against those on the tape, and the first mismatch ends the playback.
 */
#include "app/autoplay/autoplay.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace kunai {

AutoplayOutcome PlayFor(Run& run, Player& player, double seconds) {
    AutoplayOutcome outcome;
    const auto began = std::chrono::steady_clock::now();
    // Both limits are checked between steps only, so a step of several frames can end past
    // `seconds`. A player has to advance the run or stop it, or this loop does not end.
    while (run.playedSeconds() < seconds && !run.stopped())
        player.Step(run);
    outcome.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    outcome.playedSeconds = run.playedSeconds();
    outcome.restarts =
        static_cast<int>(std::count_if(run.tape().events.begin(), run.tape().events.end(),
                                       [](const TapeEvent& e) { return e.verb == TapeVerb::Start; }));
    // If no game is up at the end, the stage numbers and the ninja count stay 0.
    if (run.game().started()) {
        const GameSnapshot state = run.game().Snapshot();
        outcome.stage = state.stage;
        outcome.openStage = state.openStage;
        outcome.ninjas = static_cast<int>(state.ninjas.size());
    }
    return outcome;
}

WallTicks AutoplayClockStart() {
    // 2027-01-01 is 20819 days after 1970-01-01.
    constexpr WallTicks kDays = 20819;
    // The bracket comes to 1,798,804,800 seconds, the last 43,200 of them for noon.
    return kUnixEpochTicks + (kDays * 86400 + 12 * 3600) * kTicksPerSecond;
}

namespace {

void Apply(Run& run, const TapeEvent& event) {
    Game& game = run.game();
    switch (event.verb) {
        case TapeVerb::Down:
            return run.Down({event.x, event.y});
        case TapeVerb::Move:
            return run.Move({event.x, event.y});
        case TapeVerb::Up:
            return run.Up({event.x, event.y});
        case TapeVerb::Key:
            return game.KeyDown(event.key);
        case TapeVerb::Back:
            game.Back();
            return;
        case TapeVerb::Pause:
            return game.SetPaused(true);
        case TapeVerb::Resume:
            return game.SetPaused(false);
        case TapeVerb::Clock:
            return run.ShiftClock(event.seconds);
        case TapeVerb::Scroll:
            game.ScrollList(event.x, event.y, event.offset);
            return;
        case TapeVerb::CloseVideo:
            game.CloseVideo();
            return;
        case TapeVerb::Quit:
            return run.Quit();
        case TapeVerb::Start:
            return run.Start(event.number);
        case TapeVerb::Tap:
            // This reaches the recorder alone; no press is made here.
            return run.recorder().Tapping(event.text);
        // These are notes of what the recording saw, not input. Replay gathers the digests before
        // it plays.
        case TapeVerb::Hash:
        case TapeVerb::Broken:
            return;
    }
}

}  // namespace

ReplayOutcome Replay(const Tape& tape, const std::filesystem::path& assetDir,
                     const std::filesystem::path& dataDir) {
    RunSettings settings;
    settings.start = tape.header;
    settings.assetDir = assetDir;
    settings.dataDir = dataDir;
    Run run(settings);
    ReplayOutcome outcome;
    outcome.startError = run.startError();
    // Keyed by frame for the lookup in the callback; if a frame has two digests, the later one
    // stands.
    std::map<long, std::uint64_t> recorded;
    for (const TapeEvent& event : tape.events)
        if (event.verb == TapeVerb::Hash)
            recorded[event.frame] = event.number;
    run.recorder().onHash = [&](long frame, std::uint64_t hash) {
        const auto it = recorded.find(frame);
        // Frames without a recorded digest are passed over, and after the first mismatch its
        // values are kept.
        if (it == recorded.end() || outcome.partedAt)
            return;
        if (it->second == hash) {
            ++outcome.hashesAgreed;
            return;
        }
        outcome.partedAt = frame;
        outcome.hash = hash;
        outcome.recordedHash = it->second;
    };
    const auto playTo = [&](long frame) {
        // A paused game plays no frames; the tape has none for it either.
        while (run.frame() < frame && !run.stopped() && !outcome.partedAt && !run.game().isPaused())
            run.Frame();
    };
    for (const TapeEvent& event : tape.events) {
        playTo(event.frame);
        // An event applied at another frame would act on a different state, so a run that fell
        // short ends the loop. A Resume still gets through after a Pause, since both carry the
        // same frame while the game stands still.
        if (run.stopped() || outcome.partedAt || run.frame() != event.frame)
            break;
        Apply(run, event);
    }
    // Plays the frames after the last event; a run that stopped or parted plays none.
    playTo(tape.endFrame);
    outcome.frames = run.frame();
    if (run.broken()) {
        outcome.broken = run.broken();
        outcome.brokenFrame = run.frame();
    }
    return outcome;
}

}  // namespace kunai
