#pragma once

#include "game/core/enums.h"
#include "game/hud/widget_behaviour.h"
#include "platform/engine/hud/animation_curve.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace kunai {

class Image;

// A gold, diamond or relic icon that flies in two legs to its HUD counter. A higher index in a burst
// makes both legs longer, so the icons arrive one after another.
class Item_DropItem : public WidgetBehaviour {
  public:
    explicit Item_DropItem(Widget& widget);

    void Initialize();
    // `isUI`: the two starts are canvas points already; otherwise world points seen by the camera.
    // The end is a canvas point.
    void Show(ItemType type, Vector3 startPosition_01, Vector3 startPosition_02, Vector2 endPosition,
              float addGold, int index, bool isUI);
    void Update() override;

    ItemType itemType() const { return m_itemType; }
    float firstLegTime() const { return m_legTime01; }
    float secondLegTime() const { return m_legTime02; }
    float addGold() const { return m_addGold; }

    AnimationCurve m_dropAnimation01 = AnimationCurve::EaseInOut();
    AnimationCurve m_dropAnimation02 = AnimationCurve::EaseInOut();
    float m_time01;
    float m_time02;

  private:
    Vector2 ToHud(Vector3 position, bool isUI) const;
    void Arrive();

    Image* m_dia = nullptr;
    Image* m_gold = nullptr;
    Image* m_relic = nullptr;
    ItemType m_itemType = ItemType::none;
    float m_addGold = 0;
    Vector2 m_start01;
    Vector2 m_start02;
    Vector2 m_end;
    float m_legTime01 = 0;
    float m_legTime02 = 0;
    float m_clock01 = 0;
    float m_clock02 = 0;
};

}  // namespace kunai
