#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// Pools and plays the visual effects.
class EffectManager : public ManagerSingleton<EffectManager> {};

}  // namespace kunai
