/*
 * Places one unit model at a time under a popup's scene object and plays a clip on it. Only the
 * model's id is kept, and object() looks it up anew on each call instead of holding a pointer that
 * could dangle.
 */
#include "game/screens/model_preview.h"

#include "game/core/tables/unit_data.h"
#include "game/units/animator_event_receiver.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/asset_instance.h"
#include "platform/engine/hud/widget_anchor.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace kunai {

AnimationPlayer* ModelPreview::Show(SceneObject& owner, const Widget& anchor, std::string_view prefab,
                                    float scale) {
    Clear();
    SceneObject* model = InstantiateAsset(prefab, &owner.transform());
    if (!model)
        return nullptr;
    m_object = model->id();
    model->transform().SetLocalPosition({0, 0, -50});
    model->transform().SetLocalScale({scale, scale, scale});
    model->transform().SetLocalEulerAngles({0, 150, 0});
    model->SetLayer("UI");
    model->AddComponent<WidgetAnchor>(anchor, scale);
    const auto definition = World::current().models().Load(prefab);
    // The model is already in the scene here and stays until Clear(), so a null result means there
    // is no player, not that nothing is shown.
    if (!definition)
        return nullptr;
    auto& player = model->AddComponent<AnimationPlayer>(definition);
    player.Play("Idle");
    return &player;
}

void ModelPreview::ShowAttacking(SceneObject& owner, const Widget& anchor, const NinjaData& ninja,
                                 float scale) {
    AnimationPlayer* player = Show(owner, anchor, ninja.Prefab, scale);
    if (!player)
        return;
    // The receiver sits on the model's own scene object, next to the player that points to it, so
    // both go when Clear() destroys the model.
    auto& receiver = player->sceneObject().AddComponent<Animator_Event_Receiver>();
    receiver.SetInfo(true);
    receiver.SetAttackName(ninja.AttackName);
    player->SetEventListener(&receiver);
    player->Play(ninja.AttackName);
}

void ModelPreview::Clear() {
    if (SceneObject* shown = object())
        World::current().scene().Destroy(*shown);
    m_object = 0;
}

SceneObject* ModelPreview::object() const {
    return m_object ? World::current().scene().Find(m_object) : nullptr;
}

}  // namespace kunai
