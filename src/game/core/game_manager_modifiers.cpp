#include <utility>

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

// The upgrades whose values the game manager keeps, each with its setter.
constexpr std::pair<UpgradeDef, void (GameManager::*)(const UpgradeData&)> kGameUpgrades[] = {
    {UpgradeDef::AddBossTime, &GameManager::SetAddBossRunTime},
    {UpgradeDef::NinjaPopulationMaxUpgrade, &GameManager::SetUnitMaxCount},
    {UpgradeDef::GoldRewardUpgrade, &GameManager::SetBonusGold},
    {UpgradeDef::DiamondGetUpgrade, &GameManager::SetBonusDiamond},
    {UpgradeDef::SeedBoostUpgrade, &GameManager::SetHireBoost},
    {UpgradeDef::NinjaCriticalUpgrade, &GameManager::SetCriticalChance},
    {UpgradeDef::NinjaFocusUpgrade, &GameManager::SetBossFocus},
    {UpgradeDef::NinjaSeedMaxUpgrade, &GameManager::SetStoredHireCap},
};

}  // namespace

void GameManager::SetCurrentUpgradeData() {
    for (const auto& [kind, set] : kGameUpgrades)
        if (const UpgradeData* row = BoughtRow(kind))
            (this->*set)(*row);
}

void GameManager::ApplyUpgrade(const UpgradeData& data) {
    for (const auto& [kind, set] : kGameUpgrades)
        if (static_cast<int>(kind) == data.Type)
            (this->*set)(data);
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
