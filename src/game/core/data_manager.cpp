/*
 * Fills the manager's containers from the tables named in Load. Each table path is paired with a
 * fill function; CSVReader hands the rows to a completion that parses them through that fill,
 * gathers the issues as text and then reports to TableLoaded. The completions share m_loadCount,
 * which TableLoaded counts down, and the caller's action runs once it reaches zero, whether the
 * tables were good, rejected or unreadable.
 */
#include "game/core/data_manager.h"

#include "game/core/csv/csv_reader.h"
#include "game/core/tables/table_parsers.h"

namespace kunai {
namespace {

// The parser call is an argument here, so it has finished and recorded its errors before the body
// tests issues, which is taken by reference for that reason. A single issue leaves target as it
// was.
template <class Container>
void KeepIfClean(Container& target, Container value, const TableIssues& issues) {
    if (issues.empty())
        target = std::move(value);
}

}  // namespace

void DataManager::Load(std::function<void()> action) {
    // Kept in a member because the last completion runs it, not this call. It may be empty;
    // TableLoaded tests for that.
    m_loadFinish = std::move(action);

    // Each load fills its container only from a table without data errors: a broken table stays
    // empty, and its errors are listed instead.
    using Fill = std::function<void(const CsvTable&, TableIssues&)>;
    const std::vector<std::pair<const char*, Fill>> loadList{
        {"Table/Table_Generic",
         [this](const CsvTable& t, TableIssues& i) {
             // m_genericMissing goes straight to the parser, so the test on issues does not guard
             // it as it guards m_genericData.
             KeepIfClean(m_genericData, ReadGenericTable(t, i, m_genericMissing), i);
         }},
        {"Table/Table_Ninja",
         [this](const CsvTable& t, TableIssues& i) { KeepIfClean(m_ninjaList, ReadNinjaTable(t, i), i); }},
        {"Table/Table_Enemy",
         [this](const CsvTable& t, TableIssues& i) { KeepIfClean(m_enemyList, ReadEnemyTable(t, i), i); }},
        {"Table/Table_Upgrade",
         [this](const CsvTable& t, TableIssues& i) {
             KeepIfClean(m_upgradeList, ReadUpgradeTable(t, i), i);
         }},
        {"Table/Table_Relic",
         [this](const CsvTable& t, TableIssues& i) { KeepIfClean(m_relicList, ReadRelicTable(t, i), i); }},
        {"Table/Table_Box",
         [this](const CsvTable& t, TableIssues& i) { KeepIfClean(m_boxList, ReadBoxTable(t, i), i); }},
        {"Table/Table_RelicSlot",
         [this](const CsvTable& t, TableIssues& i) {
             KeepIfClean(m_relicSlotList, ReadRelicSlotTable(t, i), i);
         }},
        {"Table/Table_Skill",
         [this](const CsvTable& t, TableIssues& i) { KeepIfClean(m_skillList, ReadSkillTable(t, i), i); }},
        {"Table/Table_Stage",
         [this](const CsvTable& t, TableIssues& i) { KeepIfClean(m_stageList, ReadStageTable(t, i), i); }},
        {"Table/Table_Language",
         [this](const CsvTable& t, TableIssues& i) {
             KeepIfClean(m_languageList, ReadLanguageTable(t, i), i);
         }},
        {"Table/Table_StageReward",
         [this](const CsvTable& t, TableIssues& i) {
             KeepIfClean(m_stageRewardList, ReadStageRewardTable(t, i), i);
         }},
    };
    // Set before the first load: a load may complete before the next one starts.
    m_loadCount = static_cast<int>(loadList.size());

    CSVReader* reader = CSVReader::instance();
    for (const auto& load : loadList) {
        // Copied out of the pair: the completion keeps its own, and clang 14 cannot capture a binding.
        const std::string path = load.first;
        const Fill fill = load.second;
        // path and fill are locals of one loop pass, so the completion holds copies and stays
        // valid if it runs later. It holds this as a plain pointer, so the manager must outlive
        // every pending read.
        reader->ReadNew(path, [this, path, fill](const CsvTable* rows, const std::string& error) {
            if (rows) {
                TableIssues issues(path + ".csv");
                // Comes before the fill, so that an issue added here already counts when
                // KeepIfClean decides whether to keep the table.
                if (rows->rowsAfterEnd > 0)
                    issues.EndsEarly(rows->endLine, rows->rowsAfterEnd);
                fill(*rows, issues);
                // Counts a table whose rows arrived, even if its data errors then kept it out of
                // its container.
                ++m_tableCount;
                m_rowCount += static_cast<int>(rows->rows.size());
                m_errors.insert(m_errors.end(), issues.messages().begin(), issues.messages().end());
            } else {
                m_errors.push_back(error);
            }
            // Reached on success and failure alike; a path that skipped it would leave m_loadCount
            // above zero and the action would never run.
            TableLoaded();
        });
    }
}

void DataManager::TableLoaded() {
    // The decrement stands left of the || so it happens even without an action. With eleven
    // tables, ten calls take the count from 11 to 1 and return; the eleventh reaches 0 and goes
    // on.
    if (--m_loadCount != 0 || !m_loadFinish)
        return;
    // Moved out first, so that the completion runs exactly once.
    std::function<void()> finish = std::move(m_loadFinish);
    // A moved-from std::function has no specified content, hence the explicit reset. It precedes
    // the call so that an action which starts another Load does not have its new completion wiped.
    m_loadFinish = nullptr;
    finish();
}

}  // namespace kunai
