#pragma once

#include <string>
#include <vector>

#include "game/core/csv/csv_table.h"
#include "game/core/enums.h"
#include "game/core/tables/box_data.h"
#include "game/core/tables/generic.h"
#include "game/core/tables/language_data.h"
#include "game/core/tables/ordered_map.h"
#include "game/core/tables/relic_data.h"
#include "game/core/tables/skill_data.h"
#include "game/core/tables/stage_data.h"
#include "game/core/tables/table_issues.h"
#include "game/core/tables/unit_data.h"
#include "game/core/tables/upgrade_data.h"

namespace kunai {

// The row parsers of the eleven tables: each turns every row into its record and files it into its
// container by the table's grouping rule. Problems go to `issues`; the caller keeps the result only
// when there are none.
// `missing` receives the generic names no row holds; their fields stay 0.
Generic ReadGenericTable(const CsvTable& table, TableIssues& issues, std::vector<std::string>& missing);
OrderedMap<int, NinjaData> ReadNinjaTable(const CsvTable& table, TableIssues& issues);
OrderedMap<int, EnemyDataGroup> ReadEnemyTable(const CsvTable& table, TableIssues& issues);
OrderedMap<UpgradeDef, std::vector<UpgradeData>> ReadUpgradeTable(const CsvTable& table, TableIssues& issues);
OrderedMap<RelicDef, std::vector<RelicData>> ReadRelicTable(const CsvTable& table, TableIssues& issues);
OrderedMap<int, BoxData> ReadBoxTable(const CsvTable& table, TableIssues& issues);
std::vector<RelicSlotData> ReadRelicSlotTable(const CsvTable& table, TableIssues& issues);
std::vector<SkillData> ReadSkillTable(const CsvTable& table, TableIssues& issues);
OrderedMap<int, std::vector<StageData>> ReadStageTable(const CsvTable& table, TableIssues& issues);
OrderedMap<int, LanguageData> ReadLanguageTable(const CsvTable& table, TableIssues& issues);
std::vector<StageRewardData> ReadStageRewardTable(const CsvTable& table, TableIssues& issues);

}  // namespace kunai
