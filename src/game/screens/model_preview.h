#pragma once

#include <string_view>

#include "platform/engine/scene_object.h"

namespace kunai {

class Widget;

class AnimationPlayer;
struct NinjaData;

// A unit's model shown in a popup over the layout's anchor widget. The model is made under the
// popup's scene object (hidden and shown with it) at local position (0, 0, −50), scale `scale`,
// turned 150° about the vertical, on the render layer "UI", playing its idle clip.
class ModelPreview {
  public:
    // Replaces the shown model, if any; an asset that does not load leaves none.
    AnimationPlayer* Show(SceneObject& owner, const Widget& anchor, std::string_view prefab, float scale);
    // A ninja that shows off its attack: the clip of its row's `AttackName`, replayed by an event
    // receiver in information mode.
    void ShowAttacking(SceneObject& owner, const Widget& anchor, const NinjaData& ninja, float scale);
    void Clear();
    // The model shown, or none.
    SceneObject* object() const;

  private:
    ObjectId m_object = 0;
};

}  // namespace kunai
