#pragma once

#include "platform/engine/hud/hud.h"

namespace kunai {

// A widget found once per game by its path, for checks that look at it every frame.
class CachedWidget {
  public:
    explicit CachedWidget(const char* path) : m_path(path) {}

    Widget* Get(Hud& hud) {
        if (&hud != m_hud) {
            m_hud = &hud;
            m_widget = hud.Find(m_path);
        }
        return m_widget;
    }
    bool Shown(Hud& hud) {
        const Widget* widget = Get(hud);
        return widget && widget->activeInHierarchy();
    }
    // A new game has a new HUD, which may stand where the old one stood.
    void Forget() { m_hud = nullptr; }

  private:
    const char* m_path;
    Hud* m_hud = nullptr;
    Widget* m_widget = nullptr;
};

}  // namespace kunai
