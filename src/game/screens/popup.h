#pragma once

#include "game/core/enums.h"
#include "game/hud/widget_behaviour.h"
#include "game/screens/popup_parameters.h"

namespace kunai {

class Button;

// Base of every modal screen. A popup lives on its own scene object, hidden with its HUD panel until
// UIManager::SetPopup shows it; its per-frame steps and sequences run only while it is shown. The
// initialisation hook is the component's creation step, which runs on the first showing only.
class Popup : public WidgetBehaviour {
  public:
    // The panel is the popup's widget in the HUD; its `buttonClose`, when the layout has one, closes it.
    explicit Popup(Widget& panel);

    // Fills the panel from the parameters and the player data.
    virtual void OpenPopup(const PopupParameters& parameters) = 0;
    // Hides this popup's own panel and tells UIManager.
    virtual void Close();

    UIPopup PopupType() const { return popupType; }
    Widget& panel() const { return widget(); }

    // Subclasses set `popupType` first, then run this: binds the close button to Close().
    void OnCreate() override;

  protected:
    Button* buttonClose = nullptr;
    UIPopup popupType = UIPopup::Enhance;
};

}  // namespace kunai
