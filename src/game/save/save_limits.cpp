/*
 * Works out the bounds of saved progress from the DataManager tables on each call, caching
 * nothing; the DataManager must outlive this object. Where a row count serves as the highest
 * level, the rows have to run from 1 without gaps. Relic slots and skills take the largest number
 * found in their rows instead.
 */
#include "game/save/save_limits.h"

#include <algorithm>

#include "game/core/data_manager.h"

namespace kunai {

int SaveLimits::Stages() const {
    return static_cast<int>(m_data.StageList().size());
}

int SaveLimits::Waves(int stageNo) const {
    const std::vector<StageData>* waves = m_data.GetStageDatas(stageNo);
    return waves ? static_cast<int>(waves->size()) : 0;
}

int SaveLimits::NinjaLevels() const {
    return static_cast<int>(m_data.NinjaList().size());
}

// UpgradeLevels gives 0 for a missing ladder and for an empty one, so both fall back on the ninja
// levels.
int SaveLimits::HireLevels() const {
    const int ladder = UpgradeLevels(UpgradeDef::NinjaSeedUpgrade);
    return ladder > 0 ? ladder : NinjaLevels();
}

int SaveLimits::UpgradeLevels(UpgradeDef kind) const {
    const std::vector<UpgradeData>* rows = m_data.GetUpgradeItems(kind);
    return rows ? static_cast<int>(rows->size()) : 0;
}

int SaveLimits::RelicLevels(RelicDef kind) const {
    const std::vector<RelicData>* rows = m_data.RelicList().Find(kind);
    return rows ? static_cast<int>(rows->size()) : 0;
}

int SaveLimits::UpgradeKinds() const {
    return static_cast<int>(m_data.UpgradeList().size());
}

int SaveLimits::RelicKinds() const {
    return static_cast<int>(m_data.RelicList().size());
}

// Slots numbered 1, 2 and 5 give 5, not the row count 3; an empty table gives 0.
int SaveLimits::RelicSlots() const {
    int highest = 0;
    for (const RelicSlotData& row : m_data.RelicSlotList())
        highest = std::max(highest, row.Slot);
    return highest;
}

int SaveLimits::HighestSkill() const {
    int highest = 0;
    for (const SkillData& row : m_data.SkillList())
        highest = std::max(highest, row.Skill);
    return highest;
}

bool SaveLimits::IsBox(int boxId) const {
    return m_data.GetBoxDatas(boxId) != nullptr;
}

}  // namespace kunai
