#include "game/units/relic_manager.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/units/modifier_rules.h"
#include "game/units/unit_manager.h"

namespace kunai {

void RelicManager::SetCurrentRelicData(RelicDef relicDef) {
    const RelicData* row = DataManager::instance()->GetRelicDataCurrentLevel(relicDef);
    if (!row)
        return;
    UnitManager& units = *UnitManager::instance();
    const auto type = static_cast<RelicDef>(row->Type);
    switch (type) {
        case RelicDef::NearAttackUp:
        case RelicDef::LongAttackUp:
        case RelicDef::MagicAttackUp:
            units.SetNinjaAttackUp(*row, RelicAttackType(type));
            break;
        case RelicDef::NearAttackSpeedUp:
        case RelicDef::LongAttackSpeedUp:
        case RelicDef::MagicAttackSpeedUp:
            units.SetNinjaAttackSpeedUp(*row, RelicAttackType(type));
            break;
        case RelicDef::NearHpUp:
        case RelicDef::LongHpUp:
        case RelicDef::MagicHpUp:
            units.SetNinjaHpUp(*row, RelicAttackType(type));
            break;
        case RelicDef::MoveSpeedUp:
            units.SetNinjMoveSpeedUp(*row);
            break;
        case RelicDef::StunTimeDec:
            units.SetNinjStunTimeDec(*row);
            break;
        case RelicDef::HireCostDec:
        case RelicDef::DiamondGetUp:
        case RelicDef::GoldRewardUp:
            GameManager::instance()->SetRelicUpgradeData(type);
            break;
        default:
            break;
    }
}

}  // namespace kunai
