#include "platform/engine/hud/button.h"

namespace kunai {

Button::Button(std::string name) : Widget(std::move(name), kKind) {
    raycastTarget = true;
}

void Button::Click() {
    const std::vector<Listener> listeners = m_listeners;
    for (const Listener& listener : listeners)
        listener();
}

std::unique_ptr<Widget> Button::CloneSelf() const {
    auto copy = std::make_unique<Button>(name());
    CopyBaseTo(*copy);
    copy->sprite = sprite;
    copy->tint = tint;
    copy->interactable = interactable;
    return copy;
}

}  // namespace kunai
