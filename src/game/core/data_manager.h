#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// Loads the game data tables.
class DataManager : public ManagerSingleton<DataManager> {};

}  // namespace kunai
