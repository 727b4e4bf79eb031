/*
 * Keeps a marker over a unit by placing it again on each late update, as the unit may walk.
 */
#include "game/hud/item_merge_alert.h"

#include "game/hud/hud_placement.h"
#include "game/hud/layout/layout_values.h"
#include "game/units/ai.h"

namespace kunai {

Item_MergeAlert::Item_MergeAlert(Widget& widget)
    : WidgetBehaviour(widget), m_offset(layout_values::kMergeAlertOffset) {}

void Item_MergeAlert::Show(AI* target) {
    m_target = target;
    // Placed before it is shown, so it does not appear at its old position first.
    Place();
    SetShown(true);
}

void Item_MergeAlert::LateUpdate() {
    Place();
}

void Item_MergeAlert::Place() {
    if (AI* target = m_target.Get())
        PlaceOver(widget(), target->CurrentPosition(), m_offset);
}

}  // namespace kunai
