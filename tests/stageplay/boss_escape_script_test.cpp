/*
 * Drives a boss wave to its timeout through the headless console and reads the outcome back as
 * JSON. The first start gives a user whose saved wave can be set to 4, and the second start opens
 * on that wave. From there wait commands alternate with state queries.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless/console.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// Without a single ninja the stage-1 boss wave runs out: the boss flees and stage 1 starts over.
class BossEscapeScriptTest : public StageFixture {
  protected:
    // Clears the stream first so that only this command's reply is parsed; a command that prints
    // nothing gives a null value.
    nlohmann::json Run(Console& console, std::ostringstream& out, const std::string& line) {
        out.str({});
        EXPECT_EQ(console.Execute(line).status, Console::Status::Continue) << line;
        return out.str().empty() ? nlohmann::json{} : nlohmann::json::parse(out.str());
    }
};

TEST_F(BossEscapeScriptTest, TheBossWaveTimesOutAndTheStageRestartsAtWaveOne) {
    // No ninja can ever join: the field holds none.
    ReplaceRows("Generic", "PlayerUnitMaxCount", {"PlayerUnitMaxCount,0"});
    Start();
    user().SaveStageInfo(1, 4);
    Start();
    std::ostringstream out;
    Console console(*game, out);

    nlohmann::json state = Run(console, out, "wait 10");
    state = Run(console, out, "state");
    EXPECT_TRUE(state["ninjas"].empty());
    EXPECT_EQ(state["wave"], 4);
    EXPECT_TRUE(state["bossStage"].get<bool>());
    ASSERT_TRUE(state["timeLimit"].is_number());
    const double left = state["timeLimit"].get<double>();

    // Half a second past the limit is after the escape but inside the three-second pause; the
    // later wait of 3 brings it to 3.5 s, past the restart.
    Run(console, out, "wait " + std::to_string(left + 0.5));
    state = Run(console, out, "state");
    EXPECT_TRUE(state["timeLimit"].is_null());
    EXPECT_TRUE(state["enemies"].empty()) << "the boss has fled";
    EXPECT_EQ(state["wave"], 4) << "the restart waits three seconds";
    EXPECT_EQ(state["openStage"], 1);

    Run(console, out, "wait 3");
    state = Run(console, out, "state");
    EXPECT_EQ(state["stage"], 1);
    EXPECT_EQ(state["wave"], 1);
    EXPECT_FALSE(state["bossStage"].get<bool>());
    EXPECT_TRUE(state["bossBoxes"].empty());
}

}  // namespace
}  // namespace kunai::testing_support
