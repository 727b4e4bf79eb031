/*
 * Checks the shipped progression tables against rules that the game's code takes for granted. Rows
 * are read as text cells by column name; GroupBy sorts them into one ladder per kind, and the
 * tests walk each ladder in table order. Other checks tie tables to each other, to the sprite
 * definitions and to the list of texts in the docs folder. A table edit that leaves a gap in the
 * levels, drops a tuning name or forgets a translation therefore fails here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "table_text.h"

namespace kunai::testing {
namespace {

// Groups rows by the whole number in one column. Rows keep their table order within a group, which
// the level checks rely on, and they are copied, so the result outlives a temporary table passed
// in.
template <class Key>
std::map<Key, std::vector<TableRow>> GroupBy(const std::vector<TableRow>& rows, const std::string& column) {
    std::map<Key, std::vector<TableRow>> groups;
    for (const auto& row : rows)
        groups[Int(row, column)].push_back(row);
    return groups;
}

TEST(ProgressionContent, UpgradeLaddersListOnlyTheKindsTheGameReads) {
    const auto ladders = GroupBy<int>(ReadTable("Upgrade"), "Type");
    // Stops the test on a wrong count, before the lookups of single kinds further down.
    ASSERT_EQ(ladders.size(), 13u);
    // Sold in the upgrade list: every kind but the hire level, which has its own popup.
    const std::set<int> listed{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (const auto& [type, rows] : ladders) {
        SCOPED_TRACE("upgrade kind " + std::to_string(type));
        // Only the first row of a ladder is checked for this flag: 0 for kind 1 and 1 for kinds 2
        // to 13.
        EXPECT_EQ(Int(rows.front(), "Upgrade"), listed.count(type) ? 1 : 0);
        EXPECT_GT(rows.size(), 1u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Levels must run 1, 2, 3 in table order, so a gap, a repeat or a swapped pair fails
            // at the row where it begins.
            EXPECT_EQ(Int(rows[i], "Level"), static_cast<int>(i) + 1);
            EXPECT_TRUE(Int(rows[i], "Pricetype") >= 1 && Int(rows[i], "Pricetype") <= 3);
            EXPECT_FALSE(ReadDefinition(rows[i].at("Sprite")).is_null());
        }
    }
    // Hiring needs a ninja row for every hire level the ladder sells.
    EXPECT_LE(ladders.at(1).size(), ReadTable("Ninja").size());
    // The population ladder starts where the field's own limit is.
    EXPECT_EQ(ladders.at(3).front().at("Value"), [] {
        for (const auto& row : ReadTable("Generic"))
            if (row.at("Data") == "PlayerUnitMaxCount")
                return row.at("Value");
        // Reached when the table has no such row; the empty text then fails the comparison with a
        // filled cell.
        return std::string();
    }());
}

TEST(ProgressionContent, RelicsComeInThreeRaritiesWithFiveOrMoreLevels) {
    const auto ladders = GroupBy<int>(ReadTable("Relic"), "Type");
    ASSERT_EQ(ladders.size(), 22u);
    std::set<int> rarities;
    for (const auto& [type, rows] : ladders) {
        SCOPED_TRACE("relic kind " + std::to_string(type));
        EXPECT_GE(rows.size(), 5u);
        // Taking the first row is enough because the loop below holds the other rows of the ladder
        // to the same rarity.
        rarities.insert(Int(rows.front(), "Rarity"));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Int(rows[i], "Level"), static_cast<int>(i) + 1);
            EXPECT_EQ(rows[i].at("Rarity"), rows.front().at("Rarity"));
            EXPECT_TRUE(Int(rows[i], "Pricetype") == 1 || Int(rows[i], "Pricetype") == 2);
            // A level that needed no pieces would be free to reach, so zero is refused as well as
            // a negative number.
            EXPECT_GT(Int(rows[i], "UpgradePiece"), 0);
            EXPECT_FALSE(ReadDefinition(rows[i].at("Sprite")).is_null());
        }
    }
    // Set equality works both ways: each of the three rarities must be in use, and no fourth may
    // appear.
    EXPECT_EQ(rarities, (std::set<int>{1, 2, 3}));
    EXPECT_FALSE(ReadTable("RelicSlot").empty());
}

TEST(ProgressionContent, GenericHoldsEveryTuningValueAndSkillsOpenInTurn) {
    std::set<std::string> names;
    for (const auto& row : ReadTable("Generic"))
        names.insert(row.at("Data"));
    // Only missing names fail. The table may hold more rows than are listed here.
    for (const char* name : {"PlayerUnitMaxCount",     "MergeRange",
                             "MeteorDamage",           "FreeBoxTime",
                             "AdsDiaCoolTime",         "AdsGoldCoolTime",
                             "AddBossAttackRangeNear", "AddBossAttackRangeLong",
                             "BossSkillRunHpPercent",  "BossSkillRunPercent",
                             "BossSkillDamagePercent", "BossSkillRecoveryPercent",
                             "BossSkillStayTime",      "BossSkillRageAddDamagePercent",
                             "BossSkillAccAddPercent", "BossSkillDefendAddPercent",
                             "EnemyKillAttackUpTime",  "BoxMaxCount",
                             "AutoMergeMinTime",       "AutoMergeStage"})
        EXPECT_TRUE(names.count(name)) << name;

    // The newest-skill record only moves up, so the skills must open in the order of their values.
    const auto skills = ReadTable("Skill");
    ASSERT_EQ(skills.size(), 3u);
    for (std::size_t i = 0; i < skills.size(); ++i) {
        EXPECT_EQ(Int(skills[i], "Skill"), static_cast<int>(i) + 1);
        if (i > 0) {
            // Strictly greater, so two skills may not open at the same stage. With stages 10, 10
            // and 30 the second skill would fail.
            EXPECT_GT(Int(skills[i], "OpenStage"), Int(skills[i - 1], "OpenStage"));
        }
    }
}

TEST(ProgressionContent, EveryTextIdInUseHasBothLanguages) {
    std::map<int, TableRow> texts;
    // emplace leaves an existing entry in place and returns false, which is how a repeated id
    // shows up.
    for (const auto& row : ReadTable("Language"))
        EXPECT_TRUE(texts.emplace(Int(row, "ID"), row).second) << "duplicate text " << row.at("ID");

    // Starts with ids written out here; the box descriptions and the documented ids are added
    // below, and the whole set is checked at the end.
    std::set<int> used{48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 59};
    for (const auto& row : ReadTable("Box"))
        used.insert(Int(row, "Desc"));
    // Every id the text list documents for our screens.
    std::ifstream doc(std::filesystem::path(KUNAI_SOURCE_DIR) / "docs" / "texts.md");
    // Matches table rows whose first cell is just a number, such as "| 1000 |" at the start of a
    // line, and captures the number. Headings and prose are passed over.
    const std::regex idRow(R"(^\| (\d+) \|)");
    std::smatch match;
    int documented = 0;
    for (std::string line; std::getline(doc, line);)
        if (std::regex_search(line, match, idRow)) {
            used.insert(std::stoi(match[1]));
            ++documented;
        }
    // A document that could not be opened yields no lines and a count of 0, so this also catches a
    // moved file or a changed row format.
    EXPECT_GT(documented, 50);
    // The check in the other direction covers only ids from 1000 up; a lower id may be in the
    // table without being in use.
    for (const auto& [id, row] : texts)
        if (id >= 1000) {
            EXPECT_TRUE(used.count(id)) << "text " << id << " is not in docs/texts.md";
        }

    for (const int id : used) {
        // Stops at a missing id, as at() on the next line would throw.
        ASSERT_TRUE(texts.count(id)) << "text " << id;
        EXPECT_FALSE(texts.at(id).at("KOR").empty()) << "text " << id;
        EXPECT_FALSE(texts.at(id).at("ENG").empty()) << "text " << id;
    }
}

}  // namespace
}  // namespace kunai::testing
