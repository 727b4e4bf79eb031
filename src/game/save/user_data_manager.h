#pragma once

#include <map>
#include <vector>

#include "game/core/enums.h"
#include "game/save/relic_info.h"
#include "platform/engine/singleton.h"

namespace kunai {

// The player's progress and its save. In-memory for now: the progress the table queries and rule
// helpers read, under the names of the real operations.
class UserDataManager : public ManagerSingleton<UserDataManager> {
  public:
    int PlayStage() const { return m_playStage; }
    void SetPlayStage(int stageNo) { m_playStage = stageNo; }
    int NinjaHireLevel() const { return m_ninjaHireLevel; }
    void SaveHireLevel(int level) { m_ninjaHireLevel = level; }

    float CurrentGold() const { return m_currentGold; }
    float CurrentDiamond() const { return m_currentDiamond; }
    void AddGold(float addGold) { m_currentGold += addGold; }
    void AddDiamond(float addDiamond) { m_currentDiamond += addDiamond; }
    // Price type 1 is diamonds, 2 gold; any other type cannot be paid with currency.
    bool CheckCurrentPrice(int type, float price) const {
        if (type == 2)
            return price <= m_currentGold;
        if (type == 1)
            return price <= m_currentDiamond;
        return false;
    }

    // Level 1 when the kind was never bought.
    int GetUpgradeItemLevel(UpgradeDef upgradeType) const {
        const auto it = m_upgradeLevel.find(upgradeType);
        return it == m_upgradeLevel.end() ? 1 : it->second;
    }
    void SaveUpgradeLevel(UpgradeDef upgradeType, int level) { m_upgradeLevel[upgradeType] = level; }

    const std::vector<RelicInfo>& Relic() const { return m_relic; }
    const RelicInfo* GetRelicInfo(RelicDef relicType) const {
        for (const RelicInfo& info : m_relic)
            if (info.Type == relicType)
                return &info;
        return nullptr;
    }
    void SaveRelicPiece(RelicDef relicType, int piece) {
        for (RelicInfo& info : m_relic)
            if (info.Type == relicType) {
                info.piece += piece;
                return;
            }
        m_relic.push_back({relicType, 1, piece, 0});
    }
    // Raises an owned kind one level and spends the pieces the new level's row asks for.
    void SaveRelicUpgrade(RelicDef relicType);

  private:
    int m_playStage = 1;
    int m_ninjaHireLevel = 1;
    float m_currentGold = 0;
    float m_currentDiamond = 0;
    std::map<UpgradeDef, int> m_upgradeLevel;
    std::vector<RelicInfo> m_relic;
};

}  // namespace kunai
