#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// The HUD texts.
class UITextManager : public ManagerSingleton<UITextManager> {
  public:
    // Counters the unit registry refreshes (filled in by the HUD texts).
    void SetNinjaCountText() {}
    void SetWaveEnemyCount(int, int) {}
};

}  // namespace kunai
