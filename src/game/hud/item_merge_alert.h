#pragma once

#include "game/hud/widget_behaviour.h"
#include "game/units/weak_ref.h"

namespace kunai {

class AI;

// A marker over a ninja chosen for an automatic merge; it stays where it is once the ninja is gone.
class Item_MergeAlert : public WidgetBehaviour {
  public:
    explicit Item_MergeAlert(Widget& widget);

    void Show(AI* target);
    void LateUpdate() override;

    float m_offset;

  private:
    void Place();

    WeakRef<AI> m_target;
};

}  // namespace kunai
