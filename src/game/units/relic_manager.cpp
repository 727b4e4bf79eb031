/*
 * Routes a relic's current row to the game-wide values or to the ninjas on the field. At-use
 * relics have neither method, so nothing happens for them here: their row is read when needed.
 */
#include "game/units/relic_manager.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/units/unit_manager.h"

namespace kunai {

void RelicManager::SetCurrentRelicData(RelicDef relicDef, RelicTable relics) {
    const RelicData* row = DataManager::instance()->GetRelicDataCurrentLevel(relicDef);
    if (!row)
        return;
    const RelicRule* rule = FindRelicRule(relics, static_cast<RelicDef>(row->Type));
    if (!rule)
        return;
    if (rule->game)
        GameManager::instance()->SetRelicUpgradeData(rule->kind, relics);
    else if (rule->ninja)
        UnitManager::instance()->SetNinjaRelic(*rule, *row);
}

}  // namespace kunai
