/*
 * Loads whole sets of tables through DataManager and checks the typed rows, the choice between
 * duplicate rows, the error texts and the completion count. A test first changes the fixture's
 * tables, then calls Load and queries the DataManager it returns, so changes must come before the
 * load. Tables a test leaves alone keep their default content, which loads without errors. A
 * broken or missing table does not stop the load: it still completes once, and the problem is
 * found in Errors().
 */
#include "game/core/data_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "table_fixture.h"

namespace kunai {
namespace {

using testing::TableFixture;

class DataManagerTest : public ::testing::Test {
  protected:
    // gtest creates a new object of this class for each test, so table edits and the completion
    // count start afresh.
    TableFixture fixture;
};

TEST_F(DataManagerTest, LoadsEveryTableIntoItsTypedFieldsAndReportsOnce) {
    const DataManager& data = fixture.Load();
    EXPECT_EQ(fixture.completions, 1);
    // The number of tables at the moment of completion, so reporting before the last table is in
    // would show here.
    EXPECT_EQ(fixture.tablesAtCompletion, 11);
    // gtest evaluates the streamed part only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(data.Errors().empty()) << data.Errors().front();

    const Generic& generic = data.GenericData();
    EXPECT_EQ(generic.PlayUnitMaxCount, 12);
    EXPECT_FLOAT_EQ(generic.MergeRange, 1.5f);
    EXPECT_EQ(generic.AutoMergeStage, 2);

    const NinjaData* archer = data.GetNinjaData(2);
    ASSERT_TRUE(archer);
    // Index 0 is the Korean name and index 1 the English one.
    EXPECT_EQ(archer->Name[0], "궁수");
    EXPECT_EQ(archer->Name[1], "Archer");
    EXPECT_EQ(archer->Prefab, "Prefab/Unit/Ninja_2");
    EXPECT_FLOAT_EQ(archer->Attacktime, 1.2f);
    EXPECT_EQ(archer->AttackType, 2);
    EXPECT_FLOAT_EQ(archer->stunTime, 2);
    EXPECT_EQ(archer->AttackName, "Attack02");

    // The flag asks for the boss: a level alone does not identify an enemy, since both kinds can
    // have level 1.
    const EnemyData* chief = data.GetEnemyData(1, true);
    ASSERT_TRUE(chief);
    EXPECT_EQ(chief->BossTime, 60);
    EXPECT_EQ(chief->AddBoxId, 1);
    EXPECT_EQ(chief->SkillTargetType, 1);
    EXPECT_EQ(chief->HireCost, 0);

    const StageData* wave = data.GetStageData(1, 2);
    ASSERT_TRUE(wave);
    // All ten slots are kept, unused ones as 0, so index i is slot i + 1 in both lists and a level
    // pairs with its count by index.
    EXPECT_EQ(wave->EnemyLevels, (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(wave->EnemyLevelCount, (std::vector<int>{3, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(wave->EnemyBossLevel, 1);
    EXPECT_FLOAT_EQ(wave->EnemyDelayTime, 0.5f);

    ASSERT_TRUE(data.GetRelicSlotData(2));
    EXPECT_EQ(data.GetRelicSlotData(2)->OpenStage, 3);
    ASSERT_TRUE(data.GetStageRewardData(3));
    EXPECT_FLOAT_EQ(data.GetStageRewardData(3)->SantaCoolTime, 120);
    ASSERT_TRUE(data.GetLanguageWord(53, LanguageType::Ko));
    EXPECT_EQ(data.GetLanguageWord(53, LanguageType::Ko)->Text, "새 닌자");
    EXPECT_EQ(data.GetLanguageWord(53, LanguageType::En)->FontSize, 30);
}

TEST_F(DataManagerTest, GroupingKeepsTheFirstOrTheLastRowAsEachTableSays) {
    // Level 2 comes before level 1 and is then repeated, so this one table shows both which
    // duplicate wins and the order of the keys.
    fixture.SetTable(
        "Ninja",
        "Level,Name_KOR,Name_ENG,Prefab,Damage,HP,Speed,Critical,AttackTime,AttackRange,AttackType,"
        "ProjectileType,StunTime,HireCost,GetReward,AttackName\n"
        "2,b,first,p,1,1,1,0,1,1,1,0,1,1,1,a\n"
        "1,a,one,p,1,1,1,0,1,1,1,0,1,1,1,a\n"
        "2,b,second,p,1,1,1,0,1,1,1,0,1,1,1,a\n");
    // Two rows share id 7 and differ only in BoxType, 1 and then 2; the first must win.
    fixture.SetTable(
        "Box",
        "Id,BoxType,GoldMin,GoldMax,DiaProb,DiaMin,DiaMax,Rarity_1_Prob,Rarity_1_Min,Rarity_1_Max,"
        "Rarity_2_Prob,Rarity_2_Min,Rarity_2_Max,Rarity_3_Prob,Rarity_3_Min,Rarity_3_Max,Desc\n"
        "7,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n7,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
    // The extra rows follow the defaults, so MergeRange appears twice and the later 2.5 replaces
    // 1.5. A name that no field takes is skipped without an error, even though its value is not a
    // number.
    std::string generic = TableFixture::DefaultTables()["Generic"];
    generic += "MergeRange,2.5\nUnknownValue,x\n";
    fixture.SetTable("Generic", generic);
    // This adds a later minion row of level 1. For enemies the last row wins, but only within its
    // kind, so the boss of level 1 must stay Chief.
    std::string enemy = TableFixture::DefaultTables()["Enemy"];
    enemy += "1,0,x,Later,Prefab/Unit/Enemy_1,50,1,5,0,1,1,0,0,10,20,1,5,1,10,0,0,0\n";
    fixture.SetTable("Enemy", enemy);
    const DataManager& data = fixture.Load();
    ASSERT_TRUE(data.Errors().empty()) << data.Errors().front();

    EXPECT_FLOAT_EQ(data.GenericData().MergeRange, 2.5f);
    EXPECT_EQ(data.GetNinjaData(2)->Name[1], "first");
    // Keys iterate in the order they first appear.
    std::vector<int> levels;
    for (const auto& [level, row] : data.NinjaList())
        levels.push_back(level);
    EXPECT_EQ(levels, (std::vector<int>{2, 1}));
    EXPECT_EQ(data.GetBoxDatas(7)->BoxType, 1);
    EXPECT_EQ(data.GetEnemyData(1, false)->Name[1], "Later");
    EXPECT_EQ(data.GetEnemyData(1, true)->Name[1], "Chief");
}

TEST_F(DataManagerTest, BrokenTablesAreReportedWithFileLineColumnAndCellAndLeftEmpty) {
    struct Case {
        const char* table;
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"RelicSlot", "slot,openStage,priceType\n1,1,1\n2,3,1\n",
         "Table/Table_RelicSlot.csv line 2, column \"price\": the header has no such column"},
        {"RelicSlot", "slot,openStage,priceType,price\n1,1,1,0\n2,3,1\n",
         "Table/Table_RelicSlot.csv line 3, column \"price\": the row has no cell"},
        {"RelicSlot", "slot,openStage,priceType,price\n1,1,1,0\n2,three,1,100\n",
         "Table/Table_RelicSlot.csv line 3, column \"openStage\": \"three\" is not an integer"},
        {"RelicSlot", "slot,openStage,priceType,price\n1.5,1,1,0\n",
         "Table/Table_RelicSlot.csv line 2, column \"slot\": \"1.5\" is not an integer"},
        {"Generic", "Data,Value\nMergeRange,wide\n",
         "Table/Table_Generic.csv line 2, column \"Value\": \"wide\" is not a number"},
        // A number is quoted as the file writes it, not as it reads back.
        {"RelicSlot", "slot,openStage,priceType,price\n99999999999,1,1,0\n",
         "Table/Table_RelicSlot.csv line 2, column \"slot\": \"99999999999\" is not an integer"},
        // A repeated column is quoted from its last cell, cleaned of its quotes.
        {"RelicSlot", "slot,openStage,priceType,price,slot\n1,1,1,0,\"2.5\"\n",
         "Table/Table_RelicSlot.csv line 2, column \"slot\": \"2.5\" is not an integer"},
        // A huge cell is quoted in part, with its length.
        {"RelicSlot", "slot,openStage,priceType,price\n1," + std::string(10 << 20, 'x') + ",1,0\n",
         "Table/Table_RelicSlot.csv line 2, column \"openStage\": \"" + std::string(80, 'x') +
             "…\" (10485760 bytes) is not an integer"},
        // An asset path that would open a file outside the asset folder names its cell.
        {"Ninja",
         "Level,Name_KOR,Name_ENG,Prefab,Damage,HP,Speed,Critical,AttackTime,AttackRange,AttackType,"
         "ProjectileType,StunTime,HireCost,GetReward,AttackName\n"
         "1,닌자,Ninja,../../x,10,100,2,0.1,1,1.5,1,0,2,100,5,Attack01\n",
         "Table/Table_Ninja.csv line 2, column \"Prefab\": \"../../x\" leaves the asset folder: an asset "
         "path "
         "is relative, without \"..\""},
        {"Upgrade",
         "Name_KOR,Name_ENG,Type,Level,Pricetype,Price,Amount,Value,Value2,Sprite,Unit,Upgrade\n"
         "씨앗,Seed,1,1,2,10,0,1,0,/etc/passwd,%,0\n",
         "Table/Table_Upgrade.csv line 2, column \"Sprite\": \"/etc/passwd\" leaves the asset folder: an "
         "asset "
         "path is relative, without \"..\""},
        {"RelicSlot", "slot,openStage,priceType,price\n1,1,1,0\n\n2,3,1,100\n",
         "Table/Table_RelicSlot.csv line 3: a blank line, or one whose first cell is empty, ends the table "
         "here, "
         "and the 1 row with cells from here on would not be read"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps an earlier broken table from adding its error to this
        // one.
        TableFixture broken;
        broken.SetTable(c.table, c.text);
        const DataManager& data = broken.Load();
        EXPECT_EQ(broken.completions, 1);
        // Comparing the whole list checks the exact text and also that a single fault yields a
        // single error.
        EXPECT_EQ(data.Errors(), std::vector<std::string>{c.expected});
    }
    TableFixture broken;
    // The table without the price column has two rows; neither is kept, so callers do not meet
    // half-filled entries.
    broken.SetTable("RelicSlot", cases[0].text);
    EXPECT_TRUE(broken.Load().RelicSlotList().empty());
}

TEST_F(DataManagerTest, MissingAndHeaderOnlyTablesStillCompleteTheLoad) {
    fixture.RemoveTable("Skill");
    // The header lacks most box columns, yet this is no error: columns are missed only when a row
    // is there to be read.
    fixture.SetTable("Box", "Id,BoxType\n");
    // Silences the message that a missing file logs. The previous sink is put back before the
    // checks, so later output is not lost.
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    const DataManager& data = fixture.Load();
    Log::SetSink(previous);
    EXPECT_EQ(fixture.completions, 1);
    EXPECT_EQ(data.Errors(), std::vector<std::string>{"no file Table/Table_Skill"});
    // One less than the usual 11: the missing table is not counted, but the one with only a header
    // is.
    EXPECT_EQ(data.TableCount(), 10);
    EXPECT_TRUE(data.BoxList().empty());
    EXPECT_TRUE(data.SkillList().empty());
}

}  // namespace
}  // namespace kunai
