#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// The battlefield and its stage background.
class MapManager : public ManagerSingleton<MapManager> {};

}  // namespace kunai
