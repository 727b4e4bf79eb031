/*
 * Keeps a hit-point bar over its unit for m_visibleTime seconds, then hides it and returns it to
 * the UI manager. Show restarts the time, so a further hit extends the display.
 */
#include "game/hud/item_hp_gauge.h"

#include "game/hud/hud_placement.h"
#include "game/hud/layout/layout_values.h"
#include "game/hud/ui_manager.h"
#include "game/units/ai.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {

namespace {
constexpr const char* kNinjaBg = "Image/UI/hp_bg_ninja";
constexpr const char* kEnemyBg = "Image/UI/hp_bg_enemy";
}  // namespace

Item_HPGauge::Item_HPGauge(Widget& widget)
    : WidgetBehaviour(widget),
      m_offset(layout_values::kHpGaugeOffset),
      m_visibleTime(layout_values::kHpGaugeVisibleTime),
      m_slider(widget.Find<Slider>("slider")),
      m_sliderBg(widget.Find<Image>("sliderBg")) {}

void Item_HPGauge::Initialize() {
    SetShown(false);
}

void Item_HPGauge::Show(AI* target, float ratio) {
    if (target)
        m_sliderBg->sprite = target->Ninja() ? kNinjaBg : kEnemyBg;
    m_time = 0;
    m_target = target;
    // The id is stored beside the weak reference because the return needs it even after the unit
    // is gone.
    m_targetInstanceID = target ? target->sceneObject().id() : 0;
    m_slider->SetValue(ratio);
    // Must follow the reset of m_time: without a target, Place sets the time to its end, and the
    // next LateUpdate returns the bar.
    Place();
    SetShown(true);
}

void Item_HPGauge::LateUpdate() {
    if (m_time < m_visibleTime) {
        m_time += World::current().clock().deltaTime;
        Place();
        return;
    }
    SetShown(false);
    UIManager::instance()->ReturnHPGauge(m_targetInstanceID, this);
}

void Item_HPGauge::Place() {
    AI* target = m_target.Get();
    if (!target) {
        m_time = m_visibleTime;
        return;
    }
    PlaceOver(widget(), target->CurrentPosition(), m_offset);
}

}  // namespace kunai
