#pragma once

#include <string>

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

    // The device's back key on this popup while it is the topmost one: what the popup's own dismissal
    // does, by pressing its back control as a tap would. A popup without one must be answered by its
    // own buttons and ignores the key. Returns whether the key was taken.
    virtual bool Back();
    // A popup that holds an offer drawn when it opened: opened again while shown, it first settles
    // that offer through Back(), so a refill never loses what the player was shown.
    bool settlesBeforeRefill() const { return settleBeforeRefill; }

    // Subclasses set `popupType` first, then run this: binds the close button to Close().
    void OnCreate() override;

  protected:
    Button* buttonClose = nullptr;
    UIPopup popupType = UIPopup::Enhance;
    // The path under the panel of the button the back key presses (the shown one of that name); empty
    // when the key is ignored. The close button, when the layout has one.
    std::string backControl;
    bool settleBeforeRefill = false;
};

}  // namespace kunai
