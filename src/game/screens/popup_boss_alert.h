#pragma once

#include "game/screens/model_preview.h"
#include "game/screens/popup.h"

namespace kunai {

// The first time in a run that the highest open stage starts: presents its boss and clear reward,
// then starts the waves and draws the wave panel.
class Popup_BossAlert : public Popup {
  public:
    using Popup::Popup;

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    // The back key cuts the intro short: the waves start now, the panel is drawn and the alert closes.
    bool Back() override;
    // The boss shown, or none.
    SceneObject* preview() const { return m_preview.object(); }

  private:
    Sequence CloseAfterIntro();
    void StartWaves();
    void DrawWavePanel();

    int stageNo = 0;
    bool m_wavesStarted = false;
    SequenceHandle m_closeSequence;
    ModelPreview m_preview;
};

}  // namespace kunai
