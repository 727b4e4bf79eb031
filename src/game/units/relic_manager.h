#pragma once

#include "game/core/enums.h"
#include "game/units/relic_table.h"
#include "platform/engine/singleton.h"

namespace kunai {

// Applies a relic kind's new level at once, to the ninjas on the field or to the game-wide values.
class RelicManager : public ManagerSingleton<RelicManager> {
  public:
    void SetCurrentRelicData(RelicDef relicDef, RelicTable relics = BuiltInRelics());
};

}  // namespace kunai
