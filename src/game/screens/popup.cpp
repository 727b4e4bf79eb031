#include "game/screens/popup.h"

#include "game/hud/ui_manager.h"
#include "platform/engine/hud/button.h"

namespace kunai {

Popup::Popup(Widget& panel) : WidgetBehaviour(panel), buttonClose(panel.Find<Button>("buttonClose")) {}

void Popup::OnCreate() {
    if (!buttonClose)
        return;
    buttonClose->RemoveAllListeners();
    buttonClose->AddListener([this] { Close(); });
}

void Popup::Close() {
    SetShown(false);
    UIManager::instance()->ClosePopup(popupType);
}

}  // namespace kunai
