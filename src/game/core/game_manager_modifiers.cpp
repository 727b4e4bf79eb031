#include "game/core/data_manager.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/units/modifier_rules.h"
#include "game/units/relic_table.h"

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
    if (const UpgradeData* row = BoughtRow(UpgradeDef::SeedBoostUpgrade))
        SetHireBoost(*row);
    if (const UpgradeData* row = BoughtRow(UpgradeDef::NinjaCriticalUpgrade))
        SetCriticalChance(*row);
    if (const UpgradeData* row = BoughtRow(UpgradeDef::NinjaFocusUpgrade))
        SetBossFocus(*row);
    if (const UpgradeData* row = BoughtRow(UpgradeDef::NinjaSeedMaxUpgrade))
        SetStoredHireCap(*row);
}

void GameManager::SetCurrentRelicData(RelicTable relics) {
    for (const RelicRule& rule : relics)
        SetRelicUpgradeData(rule.kind, relics);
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

void GameManager::SetHireBoost(const UpgradeData& data) {
    m_hireBoostPercent = data.Value;
}

void GameManager::SetCriticalChance(const UpgradeData& data) {
    m_criticalChance = data.Value;
}

void GameManager::SetBossFocus(const UpgradeData& data) {
    m_bossFocusPercent = data.Value;
}

void GameManager::SetStoredHireCap(const UpgradeData& data) {
    m_storedHireCap = Whole(data.Value);
}

void GameManager::SetRelicUpgradeData(RelicDef relicDef, RelicTable relics) {
    const RelicData* row = DataManager::instance()->GetRelicDataCurrentLevel(relicDef);
    if (!row)
        return;
    if (const RelicRule* rule = FindRelicRule(relics, static_cast<RelicDef>(row->Type)); rule && rule->game)
        (this->*rule->game)(*row);
}

void GameManager::SetRelicAddGold(const RelicData& data) {
    m_relicAddGold = Whole(data.Value);
}

void GameManager::SetRelicAddDiamondProb(const RelicData& data) {
    m_relicAddDiamondProb = Whole(data.Value);
}

void GameManager::SetHireCostDec(const RelicData& data) {
    m_hireCostDec = PercentOf(data.Value, DataManager::instance()->GetNinjaHireCost());
    // Hiring itself is free: the relic's real work is a hire gauge that fills faster.
    m_hireRelicPercent = data.Value;
    // The hire panel shows the discounted cost; a level bought on the relic screen changes it.
    World::current().events().Post(HireInfoChanged{});
}

}  // namespace kunai
