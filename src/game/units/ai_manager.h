#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// Unit behaviour shared by every fighting unit.
class AIManager : public ManagerSingleton<AIManager> {};

}  // namespace kunai
