#pragma once

#include "platform/engine/component.h"
#include "platform/engine/hud/widget.h"
#include "platform/engine/hud/widget_ref.h"

namespace kunai {

// Pins a scene object's model to a HUD widget: the window draws the model in the HUD, standing on the
// widget's centre in the widget's drawing order, `scale` canvas units per model unit, instead of on
// the battlefield. Popups show their ninja and boss previews this way.
class WidgetAnchor : public Component {
  public:
    WidgetAnchor(const Widget& anchor, float scale) : m_anchor(&anchor), m_scale(scale) {}

    // None once the widget is gone.
    const Widget* anchor() const { return m_anchor.Get(); }
    float scale() const { return m_scale; }

  private:
    WidgetRef<const Widget> m_anchor;
    float m_scale;
};

}  // namespace kunai
