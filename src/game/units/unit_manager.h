#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// The registries of ninjas and enemies.
class UnitManager : public ManagerSingleton<UnitManager> {};

}  // namespace kunai
