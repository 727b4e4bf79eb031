/*
 * Runs the built kunai binary as a child process on fixture content and checks its exit code and
 * what it prints. A fixture begins as a sound set of tables, a test breaks part of it, and
 * RunKunai collects the output of the run. The data check and a headless game are both expected to
 * name the problem and exit with 1.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../core/table_fixture.h"

namespace kunai {
namespace {

struct CheckRun {
    int exitCode = 0;
    std::string output;
};

CheckRun RunKunai(const std::string& arguments) {
    // The command goes through a shell, so the arguments must hold no spaces or special characters
    // beyond those meant to separate them. Joining stderr to stdout catches a problem whichever
    // stream it is printed on.
    const std::string command = std::string(KUNAI_BINARY) + " " + arguments + " 2>&1";
    CheckRun run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    // The output is read to its end before pclose, which waits for the child; closing the pipe
    // sooner could cut off a run that is still writing.
    while (fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    // pclose returns a wait status, not the exit code itself: on Linux an exit with 1 arrives as
    // 256.
    run.exitCode = WEXITSTATUS(pclose(pipe));
    return run;
}

CheckRun CheckData(const std::filesystem::path& assets) {
    return RunKunai("--check-data --assets " + assets.string());
}

TEST(CheckDataTest, SoundTablesPassWithOneSummaryLine) {
    testing::TableFixture fixture;
    const CheckRun run = CheckData(fixture.dir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The whole output is compared, so one extra line fails the test. The fixture counts its label
    // rows itself while 63 stands for the other rows, so adding a row to another default table
    // changes that number.
    EXPECT_EQ(run.output, "tables 11, rows " + std::to_string(63 + testing::TableFixture::LabelRowCount()) +
                              ", errors 0\n");
}

TEST(CheckDataTest, BrokenReferencesAndDataErrorsFailNamingTheProblem) {
    struct Case {
        const char* table;
        std::string text;
        std::string expected;
    };
    std::string stage = testing::TableFixture::StageTable();
    // Only the first match is replaced. If the text is no longer in the fixture, find returns npos
    // and replace throws, so a changed fixture cannot silently leave the table sound. The same
    // holds for the edits below.
    stage.replace(stage.find("Stage_3"), 7, "Stage_9");
    std::string boxes = testing::TableFixture::DefaultTables()["Box"];
    boxes += "3,1,0,0,0,0,0,0,0,0,0,0,0,40,1,1,0\n";
    std::string enemies = testing::TableFixture::DefaultTables()["Enemy"];
    enemies.replace(enemies.find(",1,10,0,0,0\n"), 12, ",8,10,0,0,0\n");
    std::string rewards = testing::TableFixture::DefaultTables()["StageReward"];
    // The leading newline ties the match to the start of a row, so a row beginning with 12,2 is
    // not hit. The length 11 counts that newline.
    rewards.replace(rewards.find("\n2,2,20,40,"), 11, "\n2,2,-0.5,-0.7,");
    const std::vector<Case> cases{
        {"Stage", stage, "stage 3 background names asset Prefab/Stage/Stage_9, which has no file"},
        {"Box", boxes, "Table/Table_Box.csv: box 3 gives relics of rarity 3, and no relic has it"},
        {"Enemy", enemies, "Table/Table_Enemy.csv: enemy level 1 names box 8, which has no row"},
        {"StageReward", rewards,
         "Table/Table_StageReward.csv: stage 2 pays -0.5 to -0.7 offline gold a minute, not a range from 0 "
         "up"},
        {"Language", "ID,KOR,ENG,KOR_Font,ENG_Font\n48,a,b,1,1\n",
         "Table/Table_Language.csv: text 49 has no row"},
        {"Generic", "Data,Value\nPlayerUnitMaxCount,12\n",
         "Table/Table_Generic.csv: no row holds the value BoxMaxCount"},
        {"Skill", "Skill,RunTime\n1,x\n",
         "Table/Table_Skill.csv line 2, column \"RunTime\": \"x\" is not an integer"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the faults apart, so the exit code of 1 comes from
        // this table alone.
        testing::TableFixture fixture;
        fixture.SetTable(c.table, c.text);
        const CheckRun run = CheckData(fixture.dir());
        EXPECT_EQ(run.exitCode, 1) << c.table;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

// Every effect says how it looks in its definition: one without a look, or with a look the view cannot
// draw, is a problem named with the effect (and the model naming it, for a boss's skill effect).
TEST(CheckDataTest, AnEffectWithoutALookIsReported) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // A colour name such as "gold" is reported as no colour at all; the accepted form here is like
    // #FFD246. In the last case the effect has no file, so the message starts with the boss that
    // names it.
    const Case cases[] = {
        {"Prefab/Effect/Hit.json", R"({ "clips": [] })",
         "effect Prefab/Effect/Hit: the definition has no look"},
        {"Prefab/Effect/GetGold.json", R"({ "look": { "color": "#FFD246", "size": 1 } })",
         "effect Prefab/Effect/GetGold: the look has no kind"},
        {"Prefab/Projectile/Arrow_Red.json",
         R"({ "look": { "kind": "sparkle", "color": "#FF0000", "size": 1 } })",
         "effect Prefab/Projectile/Arrow_Red: the look's kind \"sparkle\" is no effect kind"},
        {"Prefab/Effect/BoxAppear.json", R"({ "look": { "kind": "spawn", "color": "gold", "size": 1 } })",
         "effect Prefab/Effect/BoxAppear: the look has no colour"},
        {"Prefab/Unit/Boss_1.json", R"({ "look": {}, "settings": { "skillEffect": "Prefab/Effect/Gone" } })",
         "Prefab/Unit/Boss_1 names effect Prefab/Effect/Gone: no definition file"},
    };
    for (const Case& c : cases) {
        testing::TableFixture fixture;
        fixture.WriteFile(c.file, c.text);
        const CheckRun run = CheckData(fixture.dir());
        EXPECT_EQ(run.exitCode, 1) << c.file;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

TEST(CheckDataTest, AHeadlessGameOnBrokenDataPrintsTheProblemsAndExitsWithOne) {
    testing::TableFixture fixture;
    // Two tables are broken at once and both must be named, so loading may not stop at the first
    // problem.
    fixture.RemoveTable("Skill");
    fixture.SetTable("RelicSlot", "slot,openStage,priceType,price\n1,x,1,0\n");
    // The save goes inside the fixture's folder, which keeps the run away from any real save.
    const std::string dataDir = (fixture.dir() / "save").string();
    const CheckRun run =
        RunKunai("--headless --seconds 2 --assets " + fixture.dir().string() + " --data-dir " + dataDir);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("no file Table/Table_Skill"), std::string::npos) << run.output;
    EXPECT_NE(
        run.output.find("Table/Table_RelicSlot.csv line 2, column \"openStage\": \"x\" is not an integer"),
        std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("loadPhase"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace kunai
