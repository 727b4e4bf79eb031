/*
 * Checks what a failed autoplay or replay leaves behind: its exit code, its message and its tape.
 * The first test breaks a run in this process through the afterFrame hook, passes the outcome to
 * ReportAutoplay and reads the tape back. The second runs the binary, once with an unknown profile
 * and once on a recording altered after it was made. The expected codes are 3 for a broken
 * invariant, 2 for a refused command and 4 for a replay that parts from its tape.
 */
#include <fstream>
#include <sstream>

#include "app/autoplay/autoplay_main.h"
#include "autoplay/autoplay_fixture.h"
#include "game/save/user_data_manager.h"
#include "support/run_kunai.h"

namespace kunai::testing_support {
namespace {

TEST(FailureReportTest, ABrokenRunNamesItsInvariantWritesItsTapeAndPrintsTheCommandsThatReplayIt) {
    TempDir folder("failure-report");
    Options options;
    options.autoplay = "idle";
    options.seed = 9;
    // Must reach past the break at game second 30, or the run would end unbroken.
    options.seconds = 40;
    options.program = "kunai";
    options.assetDir = std::filesystem::path(KUNAI_SOURCE_DIR) / "assets";
    options.recordPath = (folder / "broken.tape").string();
    std::filesystem::create_directories(folder / "save");
    // The kunai:: prefix is needed because inside a test body plain Run finds the member function
    // of testing::Test.
    kunai::Run run(AutoplaySettings(options, folder / "save"));
    run.afterFrame = [](Game&, long frame) {
        // At 60 frames a second this is frame 1800, game second 30.00. The report names the same
        // frame, so the hook has to run before that frame's check.
        if (frame == 30 * 60)
            UserDataManager::instance()->AddGold(-1e9f);
    };
    const std::unique_ptr<Player> player = FindProfile("idle")->make(1);
    const AutoplayOutcome outcome = PlayFor(run, *player, AutoplaySeconds(options));
    std::ostringstream out, err;
    EXPECT_EQ(ReportAutoplay(options, run, outcome, out, err), 3);
    EXPECT_NE(err.str().find("invariant wallet broken at frame 1800 (game second 30.00)"), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("replay it: kunai --replay " + *options.recordPath), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("or play it again: kunai --autoplay idle --seed 9 --seconds 40"),
              std::string::npos)
        << err.str();
    std::ifstream file(*options.recordPath);
    std::string error;
    const std::optional<Tape> tape = ReadTape(file, error);
    ASSERT_TRUE(tape) << error;
    EXPECT_EQ(tape->endFrame, 1800);
    EXPECT_EQ(tape->header.seed, 9u);
}

TEST(FailureReportTest, TheBinaryRefusesAnUnknownProfileAndATapeThatPartsFromItsGame) {
    const CommandResult unknown = RunKunai("--autoplay sleepy --seconds 1");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("no autoplay profile sleepy; there are: active casual idle session monkey"),
              std::string::npos)
        << unknown.output;

    TempDir folder("parting-tape");
    const std::string tape = (folder / "run.tape").string();
    ASSERT_EQ(RunKunai("--autoplay active --seconds 30 --record " + tape).exitCode, 0);
    std::ifstream in(tape);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    // The digest after second 20 no longer matches.
    std::string changed = text.str();
    const std::size_t at = changed.find("1200 hash ");
    ASSERT_NE(at, std::string::npos);
    // "1200 hash " is 10 characters long, so this is the first character of the digest at second
    // 20 (20 * 60 = 1200). A '0' becomes '1' and anything else becomes '0', so it is sure to
    // change while the line keeps its length.
    changed[at + 10] = changed[at + 10] == '0' ? '1' : '0';
    // Replaces the whole tape and closes it within the statement, before the replay opens it.
    std::ofstream(tape) << changed;
    const CommandResult parted = RunKunai("--replay " + tape);
    EXPECT_EQ(parted.exitCode, 4) << parted.output;
    EXPECT_NE(parted.output.find("the replay parts from the recording at frame 1200"), std::string::npos)
        << parted.output;
}

}  // namespace
}  // namespace kunai::testing_support
