#pragma once

#include "game/screens/model_preview.h"
#include "game/screens/popup.h"
#include "game/units/weak_ref.h"

namespace kunai {

class AI;

// Asks before a ninja dropped on the trash can is discarded.
class Popup_NinjaTrash : public Popup {
  public:
    using Popup::Popup;

    void OnCreate() override;
    void OpenPopup(const PopupParameters& parameters) override;
    void Ok_OnClick();
    void No_OnClick();
    // The ninja shown, or none.
    SceneObject* preview() const { return m_preview.object(); }

  private:
    WeakRef<AI> trashNinja;
    ModelPreview m_preview;
};

}  // namespace kunai
