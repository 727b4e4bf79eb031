#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/units/modifier_rules.h"

namespace kunai {
namespace {

// A float table value stored into an int: the fraction is cut toward zero.
int Whole(float value) {
    return static_cast<int>(value);
}

// The current row of an upgrade kind when it has been bought (level 0 stands for not bought).
const UpgradeData* BoughtRow(UpgradeDef type) {
    const UpgradeData* row = DataManager::instance()->GetUpgradeItemCurrentLevel(type);
    return row && row->Level > 0 ? row : nullptr;
}

}  // namespace

void GameManager::SetCurrentUpgradeData() {
    if (const UpgradeData* row = BoughtRow(UpgradeDef::AddBossTime))
        SetAddBossRunTime(*row);
    if (const UpgradeData* row = BoughtRow(UpgradeDef::NinjaPopulationMaxUpgrade))
        SetUnitMaxCount(*row);
    if (const UpgradeData* row = BoughtRow(UpgradeDef::GoldRewardUpgrade))
        SetBonusGold(*row);
    if (const UpgradeData* row = BoughtRow(UpgradeDef::DiamondGetUpgrade))
        SetBonusDiamond(*row);
}

void GameManager::SetCurrentRelicData() {
    for (int kind = 1; kind < static_cast<int>(RelicDef::Max); ++kind)
        SetRelicUpgradeData(static_cast<RelicDef>(kind));
}

void GameManager::SetAddBossRunTime(const UpgradeData& data) {
    m_addBossRunTime = data.Value;
}

void GameManager::SetUnitMaxCount(const UpgradeData& data) {
    DataManager::instance()->GenericData().PlayUnitMaxCount = Whole(data.Value);
}

void GameManager::SetBonusGold(const UpgradeData& data) {
    m_bonusGold = Whole(data.Value);
}

void GameManager::SetBonusDiamond(const UpgradeData& data) {
    m_bonusDiamond = Whole(data.Value);
}

void GameManager::SetRelicUpgradeData(RelicDef relicDef) {
    DataManager& data = *DataManager::instance();
    const RelicData* row = data.GetRelicDataCurrentLevel(relicDef);
    if (!row)
        return;
    switch (static_cast<RelicDef>(row->Type)) {
        case RelicDef::GoldRewardUp:
            m_relicAddGold = Whole(row->Value);
            break;
        case RelicDef::DiamondGetUp:
            m_relicAddDiamondProb = Whole(row->Value);
            break;
        case RelicDef::HireCostDec:
            m_hireCostDec = PercentOf(row->Value, data.GetNinjaHireCost());
            // The hire panel shows the discounted cost; a level bought on the relic screen changes it.
            if (UITextManager::IsInstance())
                UITextManager::instance()->SetHireInfoText();
            break;
        default:
            break;
    }
}

}  // namespace kunai
