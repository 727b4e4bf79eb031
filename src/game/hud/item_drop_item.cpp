/*
 * Flies a reward icon from a start point to a second point and on to its end, then credits the
 * reward and hands the icon back to the UI manager. Show converts all three points to the parent's
 * space once, so later camera movement does not bend the path. Update runs the two legs one after
 * the other, each on its own clock, and Arrive ends the flight.
 */
#include "game/hud/item_drop_item.h"

#include <algorithm>

#include "game/hud/hud_placement.h"
#include "game/hud/layout/layout_values.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "platform/engine/hud/graphic_widgets.h"

namespace kunai {

Item_DropItem::Item_DropItem(Widget& widget)
    : WidgetBehaviour(widget),
      m_time01(layout_values::kDropItemTime01),
      m_time02(layout_values::kDropItemTime02),
      m_dia(widget.Find<Image>("dia")),
      m_gold(widget.Find<Image>("gold")),
      m_relic(widget.Find<Image>("relic")) {}

void Item_DropItem::Initialize() {
    SetShown(false);
}

Vector2 Item_DropItem::ToHud(Vector3 position, bool isUI) const {
    if (isUI)
        return CanvasToParent(widget(), {position.x, position.y});
    // A point the camera cannot see falls back to its x and y read as a canvas point, so a flight
    // has a start in either case.
    return HudPointOver(widget(), position, 0).value_or(CanvasToParent(widget(), {position.x, position.y}));
}

void Item_DropItem::Show(ItemType type, Vector3 startPosition_01, Vector3 startPosition_02,
                         Vector2 endPosition, float addGold, int index, bool isUI) {
    m_dia->SetActive(type == ItemType::Diamond);
    m_gold->SetActive(type == ItemType::Gold);
    m_relic->SetActive(type == ItemType::Relic);
    m_itemType = type;
    // Both clocks restart, because an icon that has flown before would otherwise arrive at once.
    m_clock01 = 0;
    m_clock02 = 0;
    m_start01 = ToHud(startPosition_01, isUI);
    m_start02 = ToHud(startPosition_02, isUI);
    m_end = CanvasToParent(widget(), endPosition);
    widget().position = m_start01;
    // Index 5 adds 0.10 seconds to the first leg and 0.15 to the second, so it lands a quarter of
    // a second after index 0.
    m_legTime01 = m_time01 + index * 0.02f;
    m_legTime02 = m_time02 + index * 0.03f;
    m_addGold = addGold;
    SetShown(true);
}

void Item_DropItem::Update() {
    const float delta = World::current().clock().deltaTime;
    if (m_clock01 < m_legTime01) {
        m_clock01 += delta;
        // The clock may pass the leg's end in its last frame; the clamp keeps the icon from
        // overshooting the target.
        const float t = std::clamp(m_dropAnimation01.Evaluate(m_clock01 / m_legTime01), 0.0f, 1.0f);
        widget().position = Vector2::Lerp(m_start01, m_start02, t);
        return;
    }
    if (m_clock02 < m_legTime02) {
        m_clock02 += delta;
        const float t = std::clamp(m_dropAnimation02.Evaluate(m_clock02 / m_legTime02), 0.0f, 1.0f);
        widget().position = Vector2::Lerp(m_start02, m_end, t);
        return;
    }
    // Reached one update after the second leg ends, so the icon is placed at its end first.
    Arrive();
}

void Item_DropItem::Arrive() {
    UIManager& ui = *UIManager::instance();
    // Gold and diamonds are added only on landing; a relic icon adds nothing here.
    if (m_itemType == ItemType::Gold) {
        UITextManager::instance()->AddGold(m_addGold);
        ui.PlayAniGetItem(m_itemType);
    } else if (m_itemType == ItemType::Diamond) {
        UITextManager::instance()->AddDiamond(m_addGold);
        ui.PlayAniGetItem(m_itemType);
    }
    ui.ReturnDropItem(this);
}

}  // namespace kunai
