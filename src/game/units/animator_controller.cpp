/*
 * Copies a model definition's animation settings onto a new component of the model object, so that
 * clip names and skill timing can be read from the model itself.
 */
#include "game/units/animator_controller.h"

#include "platform/engine/model_definition.h"
#include "platform/engine/scene.h"
#include "platform/engine/visual_effect.h"

namespace kunai {

AnimatorController* AnimatorController::AttachTo(SceneObject& model, const ModelDefinition& definition) {
    if (!definition.settings)
        return nullptr;
    const AnimationSettings& settings = *definition.settings;
    auto& controller = model.AddComponent<AnimatorController>();
    controller.aniName_Attack = settings.attack;
    controller.aniName_Walk = settings.walk;
    controller.aniName_Skill = settings.skill;
    controller.effectTime = settings.skillEffectLoops ? EffectTime::Loop : EffectTime::Once;
    controller.skillEffetActiveOnTime = settings.skillEffectOnTime;
    controller.skillEffetActiveOffTime = settings.skillEffectOffTime;
    // Without a named effect no child object is made and skillEffect stays null, so code that uses
    // it must test it first.
    if (!settings.skillEffect.empty()) {
        SceneObject& skill = model.scene().Create("SkillEffect", &model.transform(), false);
        skill.AddComponent<VisualEffect>(settings.skillEffect);
        controller.skillEffect = &skill;
    }
    return &controller;
}

}  // namespace kunai
