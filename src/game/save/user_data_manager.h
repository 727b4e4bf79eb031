#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// The player's progress and its save.
class UserDataManager : public ManagerSingleton<UserDataManager> {
  public:
    int PlayStage() const { return m_playStage; }

    // The ad test mode: 1 = every rewarded video pays at once. Not saved, off at every start; only the
    // developer data panel switches it.
    int AdsTest = 0;

  private:
    int m_playStage = 1;
};

}  // namespace kunai
