/*
 * Turns upgrade and relic rows into a ninja's own bonus values. Two set-up passes look up the
 * current rows and hand them to the setters. Most setters store a share of a base value in a
 * separate field, so a later level replaces the earlier bonus instead of adding to it.
 */
#include "game/core/data_manager.h"
#include "game/units/modifier_rules.h"
#include "game/units/ninja_object.h"
#include "game/units/relic_table.h"

namespace kunai {
void NinjaObject::SetCurrentUpgradeData() {
    const DataManager& data = *DataManager::instance();
    if (const UpgradeData* row = data.GetUpgradeItemCurrentLevel(UpgradeDef::NinjaAttackSpeedUpgrade);
        row && row->Level > 0)
        SetNinjaAttackSpeed(*row);
    // Every ninja gets the bought attack damage, not only those on the field when it was bought.
    if (const UpgradeData* row = data.GetUpgradeItemCurrentLevel(UpgradeDef::NinjaAttackUp);
        row && row->Level > 0)
        SetNinjaAttackDamage(*row);
}

void NinjaObject::SetCurrentRelicData(RelicTable relics) {
    const DataManager& data = *DataManager::instance();
    for (const RelicRule& rule : relics) {
        // Game-wide and at-use rules carry no ninja method, so they are passed over here.
        if (!rule.ninja || !ActsOnNewNinja(rule, *this))
            continue;
        if (const RelicData* row = data.GetRelicDataCurrentLevel(rule.kind))
            (this->*rule.ninja)(*row);
    }
}

// With an attack time of 2, a value of 10 stores 0.2 for "%" and 10 for "s"; another unit leaves
// the field as it was.
void NinjaObject::SetNinjaAttackSpeed(const UpgradeData& data) {
    if (data.Unit == "%")
        m_attackSpeedAdd = PercentOf(data.Value, m_attacktime);
    else if (data.Unit == "s")
        m_attackSpeedAdd = data.Value;
}

void NinjaObject::SetNinjaAttackDamage(const UpgradeData& data) {
    m_attackDamageAdd = PercentOf(data.Value, m_damage);
}

void NinjaObject::SetNinjaAttackUp(const RelicData& data) {
    m_AttackUp = PercentOf(data.Value, m_damage);
}

void NinjaObject::SetNinjaAttackSpeedUp(const RelicData& data) {
    m_AttackSpeedUp = PercentOf(data.Value, m_attacktime);
}

// Both values are scaled in place by the same percent, which keeps the health ratio: 50 of 100
// with a value of 20 becomes 60 of 120.
void NinjaObject::SetNinjaHpUp(const RelicData& data) {
    m_hp = m_hp + PercentOf(data.Value, m_hp);
    m_maxHp = m_maxHp + PercentOf(data.Value, m_maxHp);
}

void NinjaObject::SetNinjMoveSpeedUp(const RelicData& data) {
    m_MoveSppedUp = PercentOf(data.Value, m_speed);
}

void NinjaObject::SetNinjStunTimeDec(const RelicData& data) {
    // A share of the row's stun time, so the relic shortens every stun from the first one on.
    m_StunTimeDec = PercentOf(data.Value, static_cast<const NinjaData*>(m_objectData)->stunTime);
}

}  // namespace kunai
