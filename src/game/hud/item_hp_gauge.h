#pragma once

#include "game/hud/widget_behaviour.h"
#include "game/units/weak_ref.h"

namespace kunai {

class AI;
class Image;
class Slider;

// A hit-point bar that follows a unit for a few seconds after each hit, then goes back to the pool.
class Item_HPGauge : public WidgetBehaviour {
  public:
    explicit Item_HPGauge(Widget& widget);

    void Initialize();
    void Show(AI* target, float ratio);
    void LateUpdate() override;

    ObjectId targetInstanceId() const { return m_targetInstanceID; }
    float m_offset;
    float m_visibleTime;

  private:
    void Place();

    Slider* m_slider = nullptr;
    Image* m_sliderBg = nullptr;
    float m_time = 0;
    ObjectId m_targetInstanceID = 0;
    WeakRef<AI> m_target;
};

}  // namespace kunai
