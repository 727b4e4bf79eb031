#include "game/screens/popup.h"

#include "game/hud/ui_manager.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/scene_object.h"

namespace kunai {

Popup::Popup(Widget& panel) : buttonClose(panel.Find<Button>("buttonClose")), m_panel(panel) {}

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

bool Popup::isShown() const {
    return sceneObject().activeSelf();
}

void Popup::SetShown(bool shown) {
    m_panel.SetActive(shown);
    sceneObject().SetActive(shown);
}

}  // namespace kunai
