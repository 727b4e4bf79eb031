#pragma once

#include "game/screens/popup.h"

namespace kunai {

// The first time in a run that the highest open stage starts: presents its boss and clear reward,
// then starts the waves and draws the wave panel.
class Popup_BossAlert : public Popup {
  public:
    using Popup::Popup;

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;

  private:
    Sequence CloseAfterIntro();

    int stageNo = 0;
    SequenceHandle m_closeSequence;
};

}  // namespace kunai
