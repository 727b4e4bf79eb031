#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/hud/color.h"
#include "platform/engine/hud/widget.h"

namespace kunai {

// A pressable widget. Its click fires when the pointer is released over the same button it went
// down on (the Hud's pointer handling), or when code or the console presses it by name.
class Button : public Widget {
  public:
    static constexpr WidgetKind kKind = WidgetKind::Button;
    using Listener = std::function<void()>;

    explicit Button(std::string name);
    Button(const Button& other);

    std::string sprite;
    Color tint;
    bool interactable = true;
    // True while the pointer that went down on this button is over it.
    bool pressed() const { return m_pressed; }

    void AddListener(Listener listener) { m_listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_listeners.clear(); }
    std::size_t listenerCount() const { return m_listeners.size(); }
    // Runs every listener in the order added; a listener may rebind the button meanwhile.
    void Click();

  protected:
    std::unique_ptr<Widget> CloneSelf() const override { return CopyOf(*this); }

  private:
    friend class Hud;
    bool m_pressed = false;
    std::vector<Listener> m_listeners;
};

}  // namespace kunai
