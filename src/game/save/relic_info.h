#pragma once

#include "game/core/enums.h"

namespace kunai {

// One owned relic kind; a kind without a record is not owned.
struct RelicInfo {
    RelicDef Type = RelicDef::None;
    int level = 1;
    int piece = 0;      // pieces held toward the next level
    int equipSlot = 0;  // 0 = not equipped
};

}  // namespace kunai
