#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// The HUD controller: popups, gauges and the hire button.
class UIManager : public ManagerSingleton<UIManager> {};

}  // namespace kunai
