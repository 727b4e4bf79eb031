#pragma once

#include "game/core/enums.h"
#include "game/screens/popup_parameters.h"
#include "platform/engine/behaviour.h"

namespace kunai {

class Button;
class Widget;

// Base of every modal screen. A popup lives on its own scene object, hidden with its HUD panel until
// UIManager::SetPopup shows it; its per-frame steps and sequences run only while it is shown. The
// initialisation hook is the component's creation step, which runs on the first showing only.
class Popup : public Behaviour {
  public:
    // The panel is the popup's widget in the HUD; its `buttonClose`, when the layout has one, closes it.
    explicit Popup(Widget& panel);

    // Fills the panel from the parameters and the player data.
    virtual void OpenPopup(const PopupParameters& parameters) = 0;
    // Hides this popup's own panel and tells UIManager.
    virtual void Close();

    UIPopup PopupType() const { return popupType; }
    Widget& panel() const { return m_panel; }
    bool isShown() const;
    // Shows or hides the panel and the popup's scene object together.
    void SetShown(bool shown);

    // Subclasses set `popupType` first, then run this: binds the close button to Close().
    void OnCreate() override;

  protected:
    Button* buttonClose = nullptr;
    UIPopup popupType = UIPopup::Enhance;

  private:
    Widget& m_panel;
};

}  // namespace kunai
