#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/enums.h"
#include "game/core/tables/box_data.h"
#include "game/core/tables/generic.h"
#include "game/core/tables/language_data.h"
#include "game/core/tables/ordered_map.h"
#include "game/core/tables/relic_data.h"
#include "game/core/tables/skill_data.h"
#include "game/core/tables/stage_data.h"
#include "game/core/tables/unit_data.h"
#include "game/core/tables/upgrade_data.h"
#include "platform/engine/singleton.h"

namespace kunai {

// The eleven game data tables and every lookup into them. Rows are shared, never copied: a query
// answers a pointer into the containers (nullptr when nothing matches) and callers must not change
// the row. Maps iterate in the order their keys first appear in the file.
class DataManager : public ManagerSingleton<DataManager> {
  public:
    // Loads all eleven tables and calls `action` exactly once, after the last one. A missing file or
    // a data error still completes the load; the problems are listed by Errors().
    void Load(std::function<void()> action) override;

    // Every problem met while loading, one line each (file, line, column, cell where they apply).
    const std::vector<std::string>& Errors() const { return m_errors; }
    // How many of the tables were read, and their rows.
    int TableCount() const { return m_tableCount; }
    int RowCount() const { return m_rowCount; }
    // The generic values no row of a loaded generic table holds (they read 0).
    const std::vector<std::string>& MissingGenericValues() const { return m_genericMissing; }

    // Containers. Grouping: NinjaList, BoxList and LanguageList keep the first row of a key;
    // EnemyList keeps the last minion and the last boss row of a level; UpgradeList, RelicList and
    // StageList append the rows of a key in file order; the three lists keep file order.
    const Generic& GenericData() const { return m_genericData; }
    Generic& GenericData() { return m_genericData; }  // the population upgrade overwrites PlayUnitMaxCount
    const OrderedMap<int, NinjaData>& NinjaList() const { return m_ninjaList; }
    const OrderedMap<int, EnemyDataGroup>& EnemyList() const { return m_enemyList; }
    const OrderedMap<UpgradeDef, std::vector<UpgradeData>>& UpgradeList() const { return m_upgradeList; }
    const OrderedMap<RelicDef, std::vector<RelicData>>& RelicList() const { return m_relicList; }
    const OrderedMap<int, BoxData>& BoxList() const { return m_boxList; }
    const OrderedMap<int, std::vector<StageData>>& StageList() const { return m_stageList; }
    int LastStageNo() const;  // the highest stage number of the stage table, 0 without one
    const OrderedMap<int, LanguageData>& LanguageList() const { return m_languageList; }
    const std::vector<RelicSlotData>& RelicSlotList() const { return m_relicSlotList; }
    const std::vector<SkillData>& SkillList() const { return m_skillList; }
    const std::vector<StageRewardData>& StageRewardList() const { return m_stageRewardList; }

    // Texts.
    const LanguageInfo* GetLanguageWord(int ID, LanguageType type) const;

    // Upgrades: level n is the n-th row of a kind (1-based).
    const UpgradeData* GetUpgradeItem(UpgradeDef type, int level) const;
    const UpgradeData* GetUpgradeItemCurrentLevel(UpgradeDef type) const;
    const std::vector<UpgradeData>* GetUpgradeItems(UpgradeDef type) const;

    // Relics.
    const RelicData* GetRelicItem(RelicDef type, int level) const;
    const RelicData* GetRelicNextItem(RelicDef type, int level) const;
    const RelicData* GetRelicDataCurrentLevel(RelicDef type) const;
    std::vector<const RelicData*> GetRelicRarityDatas(int rarity) const;

    // Boxes, slots, skills.
    const BoxData* GetBoxDatas(int boxId) const;
    const RelicSlotData* GetRelicSlotData(int slot) const;
    const SkillData* GetSkillData(SkillType skill) const;

    // Units.
    const NinjaData* GetNinjaData(int level) const;
    float GetNinjaHireCost() const;
    const EnemyData* GetEnemyData(int level, bool boss) const;

    // Stages.
    const std::vector<StageData>* GetStageDatas(int stageNo) const;
    const StageData* GetStageData(int stageNo, int waveNo) const;
    const StageData* GetBossStageData(int stageNo) const;
    // Stage 0 means the player's current play stage.
    const StageRewardData* GetStageRewardData(int stageNo) const;

  private:
    void TableLoaded();

    Generic m_genericData;
    OrderedMap<int, NinjaData> m_ninjaList;
    OrderedMap<int, EnemyDataGroup> m_enemyList;
    OrderedMap<UpgradeDef, std::vector<UpgradeData>> m_upgradeList;
    OrderedMap<RelicDef, std::vector<RelicData>> m_relicList;
    OrderedMap<int, BoxData> m_boxList;
    OrderedMap<int, std::vector<StageData>> m_stageList;
    OrderedMap<int, LanguageData> m_languageList;
    std::vector<RelicSlotData> m_relicSlotList;
    std::vector<SkillData> m_skillList;
    std::vector<StageRewardData> m_stageRewardList;

    std::function<void()> m_loadFinish;
    int m_loadCount = 0;
    int m_tableCount = 0;
    int m_rowCount = 0;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_genericMissing;
};

}  // namespace kunai
