#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// The player's progress and its save.
class UserDataManager : public ManagerSingleton<UserDataManager> {
  public:
    int PlayStage() const { return m_playStage; }

  private:
    int m_playStage = 1;
};

}  // namespace kunai
