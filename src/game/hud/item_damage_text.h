#pragma once

#include "game/hud/widget_behaviour.h"
#include "platform/engine/hud/tween.h"

namespace kunai {

class AI;
class Text;

// A damage number that rises from the hit unit and then removes itself.
class Item_DamageText : public WidgetBehaviour {
  public:
    explicit Item_DamageText(Widget& widget);

    void Initialize();
    // `ninja`: the damaged unit is a ninja, which picks the ninja text style.
    void ShowDamage(AI* target, bool ninja, float damage);
    // The rise has ended: the number and its widget go.
    void Complete();

    float m_offset;
    Tween<Vector2> m_tweenPosition;

  private:
    Text* text_Damage_Ninja = nullptr;
    Text* text_Damage_Enemy = nullptr;
};

}  // namespace kunai
