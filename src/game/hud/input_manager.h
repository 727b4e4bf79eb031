#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// Turns touches into drags, merges and taps.
class InputManager : public ManagerSingleton<InputManager> {};

}  // namespace kunai
