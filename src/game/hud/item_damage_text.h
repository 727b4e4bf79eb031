#pragma once

#include "game/hud/widget_behaviour.h"
#include "platform/engine/hud/tween.h"
#include "platform/engine/vector3.h"

namespace kunai {

class Text;

// A damage number that rises from the hit unit and then removes itself.
class Item_DamageText : public WidgetBehaviour {
  public:
    explicit Item_DamageText(Widget& widget);

    void Initialize();
    // `position`: where the hit unit stood. `ninja`: it is a ninja, which picks the ninja text style.
    void ShowDamage(Vector3 position, bool ninja, float damage);
    // The rise has ended: the number and its widget go.
    void Complete();

    float m_offset;
    Tween<Vector2> m_tweenPosition;

  private:
    Text* text_Damage_Ninja = nullptr;
    Text* text_Damage_Enemy = nullptr;
};

}  // namespace kunai
