#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// The HUD texts.
class UITextManager : public ManagerSingleton<UITextManager> {
  public:
    // Counters the unit registry refreshes (filled in by the HUD texts).
    void SetNinjaCountText() {}
    void SetWaveEnemyCount(int, int) {}
    // The free-box button's remaining time, or "Free" once it is available.
    void SetFreeBoxTimeText();
    // The automatic-merge button's label, or its remaining time while a spell runs.
    void SetAutoMergeTime();
};

}  // namespace kunai
