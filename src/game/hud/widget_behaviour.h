#pragma once

#include "platform/engine/behaviour.h"

namespace kunai {

class Widget;

// A behaviour that drives one HUD widget: the widget and the behaviour's scene object are shown and
// hidden together, so its per-frame steps and sequences run only while the widget shows.
class WidgetBehaviour : public Behaviour {
  public:
    explicit WidgetBehaviour(Widget& widget) : m_widget(widget) {}

    Widget& widget() const { return m_widget; }
    bool isShown() const;
    void SetShown(bool shown);

  private:
    Widget& m_widget;
};

}  // namespace kunai
