#pragma once

#include "platform/engine/behaviour.h"
#include "platform/store/preference_store.h"

namespace kunai {

// Tells the player, above everything, that progress cannot be saved while the save refuses its writes
// (a full disk, a folder gone read-only), and hides again once a flush goes through. The game keeps
// every change in memory meanwhile and the next flush writes them all.
class SaveNotice : public Behaviour {
  public:
    void LateUpdate() override;

  private:
    SaveProblem m_shown = SaveProblem::None;
};

}  // namespace kunai
