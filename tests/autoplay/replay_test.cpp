/*
 * Checks that a recorded tape of inputs, played back from the same starting save, brings the game
 * to the same states. The tape carries state digests among its inputs, and a replay compares its
 * own digest at those points and notes the first frame where they part. Two tests work in process
 * through AutoplayRun and Replay, one with an untouched tape and one with a tampered copy. The
 * other two drive the binary with --record and --replay, where the save folder has to match the
 * one the tape began on.
 */
#include <algorithm>
#include <fstream>

#include "autoplay/autoplay_fixture.h"
#include "support/run_kunai.h"

namespace kunai::testing_support {
namespace {

long Count(const Tape& tape, TapeVerb verb) {
    return std::count_if(tape.events.begin(), tape.events.end(),
                         [&](const TapeEvent& e) { return e.verb == verb; });
}

// A recorded run, played back on a fresh save folder.
ReplayOutcome ReplayOnFreshSave(const Tape& tape) {
    // Each call gets its own folder, so no replay starts from what an earlier one saved. The
    // folder object lives until Replay has returned.
    TempDir fresh("replay");
    return Replay(tape, std::filesystem::path(KUNAI_SOURCE_DIR) / "assets", fresh.path());
}

TEST(ReplayTest, ARecordedRunPlayedBackReachesTheSameStateEverySixtyFrames) {
    struct Case {
        const char* profile;
        std::uint64_t seed;
        double seconds;
    };
    // The monkey's run has restarts, stays in the background and wall-clock jumps in it.
    for (const Case& c : {Case{"active", 4, 240}, Case{"monkey", 3, 360}}) {
        SCOPED_TRACE(c.profile);
        AutoplayRun autoplay(c.profile, c.seed);
        autoplay.Play(c.profile, c.seconds, c.seed);
        ASSERT_FALSE(autoplay.run->stopped());
        // A reference into the run, so autoplay has to outlive its use.
        const Tape& tape = autoplay.run->tape();
        // Makes sure the seed really produced restarts and clock changes; otherwise the harder
        // half of the test would prove nothing.
        if (std::string(c.profile) == "monkey") {
            EXPECT_GT(Count(tape, TapeVerb::Start), 0);
            EXPECT_GT(Count(tape, TapeVerb::Clock), 0);
        }
        const ReplayOutcome replay = ReplayOnFreshSave(tape);
        EXPECT_TRUE(replay.startError.empty()) << replay.startError;
        // The optional is dereferenced only when the expectation fails, which is just when it
        // holds a frame.
        EXPECT_FALSE(replay.partedAt) << "parted at frame " << *replay.partedAt;
        EXPECT_FALSE(replay.broken);
        EXPECT_EQ(replay.frames, tape.endFrame);
        EXPECT_EQ(replay.hashesAgreed, Count(tape, TapeVerb::Hash));
        // Zero agreed digests would match a tape without any, so this sets a floor: 240 seconds
        // need at least 239.
        EXPECT_GE(replay.hashesAgreed, static_cast<long>(c.seconds) - 1);
    }
}

TEST(ReplayTest, AReplayWhoseInputsDifferPartsFromTheRecordingWhereTheyDo) {
    AutoplayRun autoplay("tampered", 4);
    autoplay.Play("active", 120, 4);
    // A copy, so the edits below leave the run's own tape alone.
    Tape tape = autoplay.run->tape();
    // The first tap on the hire button lands beside it.
    const auto hire = std::find_if(tape.events.begin(), tape.events.end(), [](const TapeEvent& e) {
        return e.verb == TapeVerb::Tap && e.text == "hireButton";
    });
    ASSERT_NE(hire, tape.events.end());
    const long frame = hire->frame;
    // Moves the press and release that follow the named tap, in its frame or the next. The Tap
    // event itself stays unchanged, and the loop can stop at the first later frame because events
    // are in frame order.
    for (auto e = hire; e != tape.events.end() && e->frame <= frame + 1; ++e)
        if (e->verb == TapeVerb::Down || e->verb == TapeVerb::Up)
            e->x = 20;
    const ReplayOutcome replay = ReplayOnFreshSave(tape);
    ASSERT_TRUE(replay.partedAt);
    EXPECT_GT(*replay.partedAt, frame);
    // Digests are sixty frames apart and the release may come one frame after the press. A press
    // at 119 with a release at 120, just after a digest, may first show at 180, which is 61 frames
    // on.
    EXPECT_LE(*replay.partedAt, frame + 61);
    EXPECT_NE(replay.hash, replay.recordedHash);
}

TEST(ReplayTest, TheBinaryRecordsAScriptAndItsReplayAgrees) {
    TempDir folder("script-tape");
    const std::filesystem::path script = folder / "moves.txt";
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the binary reads it.
    std::ofstream(script) << "wait 6\ntap hireButton\ntap hireButton\npause 5000\ntap World\nscroll "
                             "Popup_World/stage 12\ntap Popup_World/buttonClose\nwait 20\nquit\n";
    const std::string tape = (folder / "moves.tape").string();
    const CommandResult recorded = RunKunai("--headless --script " + script.string() + " --data-dir " +
                                            (folder / "save").string() + " --record " + tape);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const CommandResult replayed = RunKunai("--replay " + tape);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("state digests agree"), std::string::npos) << replayed.output;
}

TEST(ReplayTest, ATapeBegunOnAUsedSaveReplaysOnlyOnACopyOfThatSave) {
    TempDir folder("used-save-tape");
    const std::string save = (folder / "save").string();
    const std::string copy = (folder / "copy").string();
    const std::string tape = (folder / "run.tape").string();
    ASSERT_EQ(RunKunai("--autoplay active --seconds 60 --data-dir " + save).exitCode, 0);
    // The copy must be taken between the two runs: it holds the save as the tape finds it, while
    // the recorded run goes on to change the original.
    std::filesystem::copy(save, copy, std::filesystem::copy_options::recursive);
    ASSERT_EQ(RunKunai("--autoplay casual --seconds 60 --data-dir " + save + " --record " + tape).exitCode,
              0);
    const CommandResult fresh = RunKunai("--replay " + tape);
    // Without a data folder the replay would start from a different state, so it is refused with
    // its own exit code and not played until it parts.
    EXPECT_EQ(fresh.exitCode, 2);
    EXPECT_NE(fresh.output.find("began on a used save"), std::string::npos) << fresh.output;
    const CommandResult onCopy = RunKunai("--replay " + tape + " --data-dir " + copy);
    EXPECT_EQ(onCopy.exitCode, 0) << onCopy.output;
    // Sixty seconds of play give sixty digests, one per second.
    EXPECT_NE(onCopy.output.find("60 state digests agree"), std::string::npos) << onCopy.output;
}

}  // namespace
}  // namespace kunai::testing_support
