#include "game/hud/ui_manager.h"

#include <string>

#include "game/hud/layout/hud_layout.h"
#include "game/screens/popup.h"
#include "game/screens/popup_factory.h"
#include "platform/engine/hud/hud.h"

namespace kunai {

namespace {

void Rebind(Button* button, Button::Listener listener) {
    button->RemoveAllListeners();
    button->AddListener(std::move(listener));
}

}  // namespace

void UIManager::Init() {
    ManagerSingleton::Init();
    if (sceneObject().isDestroyed())
        return;
    Hud& hud = World::current().hud();
    if (hud.canvas().childCount() == 0)
        BuildHudLayout(hud);
    BindPopups();
    WireButtons();
}

void UIManager::BindPopups() {
    Hud& hud = World::current().hud();
    for (int i = 0; i < kUIPopupCount; ++i) {
        const auto id = static_cast<UIPopup>(i);
        const std::string name(PopupClassName(id));
        SceneObject& object = World::current().scene().Create(name, &transform(), false);
        m_uiPopup[i] = &AddPopupComponent(id, object, *hud.Find(name));
    }
}

void UIManager::WireButtons() {
    Hud& hud = World::current().hud();
    m_hireButton = hud.Find<Button>("hireButton");
    m_enhanceButton = hud.Find<Button>("enhanceButton");
    m_relicButton = hud.Find<Button>("relicButton");
    m_hireLevelUpButton = hud.Find<Button>("hireLevelUpButton");
    m_ninjaMaxCountAddButton = hud.Find<Button>("ninjaMaxCountAddButton");
    Rebind(m_enhanceButton, [this] { SetPopup(UIPopup::Enhance); });
    Rebind(m_relicButton, [this] { SetPopup(UIPopup::Relic); });
    Rebind(m_hireLevelUpButton, [this] { SetPopup(UIPopup::HireLevelUp); });
    Rebind(m_ninjaMaxCountAddButton, [this] { SetPopup(UIPopup::NinjaMaxCountAdd); });
}

void UIManager::SetPopup(UIPopup id, const PopupParameters& parameters) {
    Popup& target = *popup(id);
    target.SetShown(true);
    target.OpenPopup(parameters);
}

void UIManager::ClosePopup(UIPopup id) {
    popup(id)->SetShown(false);
}

bool UIManager::IsActivePopup() const {
    for (const Popup* entry : m_uiPopup)
        if (entry && entry->isShown())
            return true;
    return false;
}

}  // namespace kunai
