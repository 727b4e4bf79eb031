/*
 * Gives popups a shared close button and back key; Close() hides the panel before UIManager is
 * told.
 */
#include "game/screens/popup.h"

#include "game/hud/ui_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/world.h"

namespace kunai {

Popup::Popup(Widget& panel) : WidgetBehaviour(panel), buttonClose(panel.Find<Button>("buttonClose")) {
    if (buttonClose)
        backControl = "buttonClose";
}

void Popup::OnCreate() {
    if (!buttonClose)
        return;
    // Cleared first, so that one tap runs Close() once even if listeners were bound before.
    buttonClose->RemoveAllListeners();
    buttonClose->AddListener([this] { Close(); });
}

bool Popup::Back() {
    return !backControl.empty() && World::current().hud().Press(panel().name() + "/" + backControl);
}

void Popup::Close() {
    SetShown(false);
    UIManager::instance()->ClosePopup(popupType);
}

}  // namespace kunai
