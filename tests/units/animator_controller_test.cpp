/*
 * Attaches a controller to bare scene objects from two parsed models, one with settings and one
 * without. The first object shows what the controller takes from the settings, what it uses for a
 * value they leave out, and how its effect object hangs under the model. The second shows that a
 * model without settings gets no controller.
 */
#include "game/units/animator_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/model_library.h"
#include "platform/engine/visual_effect.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

TEST(AnimatorControllerTest, SettingsComeFromTheModelWithTheirFallbacksAndAHiddenSkillObject) {
    World world;
    const auto boss = ModelLibrary::Parse(R"({ "clips": [],
        "settings": { "attack": "Attack02", "skill": "Skill01", "skillEffect": "Effect/BossAura",
                      "effectTime": "Loop", "skillEffectOnTime": 0.4 } })",
                                          "Prefab/Boss", "boss");
    SceneObject& model = world.scene().Create("model");
    AnimatorController* controller = AnimatorController::AttachTo(model, *boss);
    ASSERT_TRUE(controller);
    EXPECT_EQ(model.GetComponent<AnimatorController>(), controller);
    EXPECT_EQ(controller->Attack(), "Attack02");
    // The settings give no walk clip, so this name is the fallback.
    EXPECT_EQ(controller->Walk(), "Dash");
    EXPECT_EQ(controller->Skill(), "Skill01");
    EXPECT_EQ(controller->EffectTime(), EffectTime::Loop);
    EXPECT_FLOAT_EQ(controller->SkillEffetActiveOnTime(), 0.4f);
    ASSERT_TRUE(controller->SkillEffect());
    // The effect object is made at attach time but left inactive, so it has to be switched on
    // before it can show.
    EXPECT_FALSE(controller->SkillEffect()->activeSelf());
    EXPECT_EQ(controller->SkillEffect()->transform().parent(), &model.transform());
    EXPECT_EQ(controller->SkillEffect()->GetComponent<VisualEffect>()->look(), "Effect/BossAura");

    const auto plain = ModelLibrary::Parse(R"({ "clips": [] })", "Prefab/Minion", "minion");
    SceneObject& minion = world.scene().Create("minion");
    // Null is the normal answer here, so a caller has to test the result before using it.
    EXPECT_EQ(AnimatorController::AttachTo(minion, *plain), nullptr);
    EXPECT_EQ(minion.GetComponent<AnimatorController>(), nullptr);
}

}  // namespace
}  // namespace kunai
