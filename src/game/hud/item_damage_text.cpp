/*
 * Shows one damage number and lets it float up before it destroys itself. Initialize hides both
 * text styles, ShowDamage turns one on, places the widget and starts the tween, and the tween's
 * end calls Complete. Each object serves a single hit.
 */
#include "game/hud/item_damage_text.h"

#include "game/core/function.h"
#include "game/hud/hud_placement.h"
#include "game/hud/layout/layout_values.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/world.h"

namespace kunai {

Item_DamageText::Item_DamageText(Widget& widget)
    : WidgetBehaviour(widget),
      m_offset(layout_values::kDamageTextOffset),
      text_Damage_Ninja(widget.Find<Text>("text_Damage_Ninja")),
      text_Damage_Enemy(widget.Find<Text>("text_Damage_Enemy")) {
    m_tweenPosition.duration = layout_values::kDamageTextRiseTime;
    m_tweenPosition.curve = AnimationCurve::EaseInOut();
    // The tween is a member and the lambda captures this, so the object must stay at the same
    // address while it plays.
    m_tweenPosition.apply = [this](const Vector2& position) { this->widget().position = position; };
}

void Item_DamageText::Initialize() {
    text_Damage_Ninja->SetActive(false);
    text_Damage_Enemy->SetActive(false);
}

void Item_DamageText::ShowDamage(Vector3 position, bool ninja, float damage) {
    Text* text = ninja ? text_Damage_Ninja : text_Damage_Enemy;
    text->text = std::string(1, '-').append(Function::MoneyToStringNumber(damage));
    text->SetActive(true);
    // Must come before the position is read below, as the tween starts from it. If the point
    // cannot be seen, the number rises from where the widget already is.
    PlaceOver(widget(), position, m_offset);
    Random& random = World::current().random();
    const int a = random.Range(-10, 10);
    const int b = random.Range(30, 40);
    const Vector2 at = widget().position;
    m_tweenPosition.completeAction = [this] { Complete(); };
    // From (100, 400) with a = 4 and b = 35, the number rises from (104, 400) to (104, 365); the
    // sideways shift keeps numbers from hits on one spot apart.
    m_tweenPosition.from = {at.x + a, at.y};
    // Canvas y grows downwards: b units above the start.
    m_tweenPosition.to = {at.x + a, at.y - b};
    m_tweenPosition.Play();
}

void Item_DamageText::Complete() {
    // The widget goes first, while this object can still name it.
    World::current().hud().Destroy(widget());
    World::current().scene().Destroy(sceneObject());
}

}  // namespace kunai
