#pragma once

#include <string>

#include "game/core/enums.h"
#include "platform/engine/component.h"

namespace kunai {

class SceneObject;
struct ModelDefinition;

// Animation settings a unit model may carry: the clip names of its attack, walk and skill, and the
// object of the model that shows a boss skill, with its timing.
class AnimatorController : public Component {
  public:
    // Puts the definition's settings on the model object, with its skill object as a hidden child;
    // none when the model has no settings.
    static AnimatorController* AttachTo(SceneObject& model, const ModelDefinition& definition);

    const std::string& Attack() const { return aniName_Attack; }
    const std::string& Walk() const { return aniName_Walk; }
    const std::string& Skill() const { return aniName_Skill; }
    SceneObject* SkillEffect() const { return skillEffect; }
    float SkillEffetActiveOnTime() const { return skillEffetActiveOnTime; }
    float SkillEffetActiveOffTime() const { return skillEffetActiveOffTime; }
    kunai::EffectTime EffectTime() const { return effectTime; }

    std::string aniName_Attack = "Attack";
    std::string aniName_Walk = "Dash";
    std::string aniName_Skill = "Attack";
    SceneObject* skillEffect = nullptr;
    kunai::EffectTime effectTime = EffectTime::Once;
    float skillEffetActiveOnTime = 0;
    float skillEffetActiveOffTime = 0;
};

}  // namespace kunai
