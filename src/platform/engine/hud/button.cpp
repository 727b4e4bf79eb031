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

// A copy keeps the look and the interactable flag; listeners and the press belong to the original.
Button::Button(const Button& other)
    : Widget(other), sprite(other.sprite), tint(other.tint), interactable(other.interactable) {}

}  // namespace kunai
