#include <algorithm>
#include <utility>
#include <vector>

#include "game/core/data_manager.h"
#include "game/save/user_data_manager.h"

namespace kunai {

// A save from an earlier version of the tables may hold a level past a ladder's end or a stage past the
// last one: each counts as the top the tables have now. Nothing is written; the next change of the value
// stores it.
void UserDataManager::FitToTables() {
    if (!DataManager::IsInstance())
        return;
    const DataManager& data = *DataManager::instance();
    const auto ladderTop = [&](UpgradeDef kind, int level) {
        const std::vector<UpgradeData>* rows = data.GetUpgradeItems(kind);
        return rows && !rows->empty() ? std::min(level, static_cast<int>(rows->size())) : level;
    };
    std::vector<std::pair<UpgradeDef, int>> levels;
    UpgradeLevel.ForEach(
        [&](UpgradeDef kind, int level) { levels.emplace_back(kind, ladderTop(kind, level)); });
    for (const auto& [kind, level] : levels)
        UpgradeLevel.Set(kind, level);
    m_ninjaHireLevel = ladderTop(UpgradeDef::NinjaSeedUpgrade, m_ninjaHireLevel);
    for (RelicInfo& info : m_relic)
        if (const std::vector<RelicData>* rows = data.RelicList().Find(info.Type); rows && !rows->empty())
            info.level = std::min(info.level, static_cast<int>(rows->size()));
    const int lastStage = data.LastStageNo();
    if (lastStage == 0)
        return;
    userData.openStage = std::min(userData.openStage, lastStage);
    userData.playStage = std::min(userData.playStage, lastStage);
    m_clearStageNo = std::min(m_clearStageNo, lastStage);
}

}  // namespace kunai
