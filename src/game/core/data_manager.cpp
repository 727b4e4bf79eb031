#include "game/core/data_manager.h"

#include "game/core/csv/csv_reader.h"
#include "game/core/tables/table_parsers.h"

namespace kunai {

void DataManager::Load(std::function<void()> action) {
    m_loadFinish = std::move(action);

    // Each load fills its container only from a table without data errors: a broken table stays
    // empty, and its errors are listed instead.
    using Fill = std::function<void(const CsvTable&, TableIssues&)>;
    auto keep = [](auto& target, auto value, const TableIssues& issues) {
        if (issues.empty())
            target = std::move(value);
    };
    const std::vector<std::pair<const char*, Fill>> loadList{
        {"Table/Table_Generic",
         [&](const CsvTable& t, TableIssues& i) { keep(m_genericData, ReadGenericTable(t, i), i); }},
        {"Table/Table_Ninja",
         [&](const CsvTable& t, TableIssues& i) { keep(m_ninjaList, ReadNinjaTable(t, i), i); }},
        {"Table/Table_Enemy",
         [&](const CsvTable& t, TableIssues& i) { keep(m_enemyList, ReadEnemyTable(t, i), i); }},
        {"Table/Table_Upgrade",
         [&](const CsvTable& t, TableIssues& i) { keep(m_upgradeList, ReadUpgradeTable(t, i), i); }},
        {"Table/Table_Relic",
         [&](const CsvTable& t, TableIssues& i) { keep(m_relicList, ReadRelicTable(t, i), i); }},
        {"Table/Table_Box",
         [&](const CsvTable& t, TableIssues& i) { keep(m_boxList, ReadBoxTable(t, i), i); }},
        {"Table/Table_RelicSlot",
         [&](const CsvTable& t, TableIssues& i) { keep(m_relicSlotList, ReadRelicSlotTable(t, i), i); }},
        {"Table/Table_Skill",
         [&](const CsvTable& t, TableIssues& i) { keep(m_skillList, ReadSkillTable(t, i), i); }},
        {"Table/Table_Stage",
         [&](const CsvTable& t, TableIssues& i) { keep(m_stageList, ReadStageTable(t, i), i); }},
        {"Table/Table_Language",
         [&](const CsvTable& t, TableIssues& i) { keep(m_languageList, ReadLanguageTable(t, i), i); }},
        {"Table/Table_StageReward",
         [&](const CsvTable& t, TableIssues& i) { keep(m_stageRewardList, ReadStageRewardTable(t, i), i); }},
    };
    // Set before the first load: a load may complete before the next one starts.
    m_loadCount = static_cast<int>(loadList.size());

    CSVReader* reader = CSVReader::instance();
    for (const auto& [file, fill] : loadList) {
        const std::string path = file;
        reader->ReadNew(path, [this, path, fill](const CsvTable* rows, const std::string& error) {
            if (rows) {
                TableIssues issues(path + ".csv");
                fill(*rows, issues);
                ++m_tableCount;
                m_rowCount += static_cast<int>(rows->rows.size());
                m_errors.insert(m_errors.end(), issues.messages().begin(), issues.messages().end());
            } else {
                m_errors.push_back(error);
            }
            TableLoaded();
        });
    }
}

void DataManager::TableLoaded() {
    if (--m_loadCount != 0 || !m_loadFinish)
        return;
    // Moved out first, so that the completion runs exactly once.
    std::function<void()> finish = std::move(m_loadFinish);
    m_loadFinish = nullptr;
    finish();
}

}  // namespace kunai
