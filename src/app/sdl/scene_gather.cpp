#include "app/sdl/scene_gather.h"

#include <cmath>
#include <string_view>

#include "game/hud/input_manager.h"
#include "game/stageplay/map_manager.h"
#include "game/units/ai.h"
#include "platform/engine/animation_player.h"
#include "platform/engine/asset_instance.h"
#include "platform/engine/camera.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/widget_anchor.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/visual_effect.h"

namespace kunai {

Camera& BattlefieldCamera(World& world) {
    if (Camera* camera = Camera::main())
        return *camera;
    SceneObject& object = world.scene().Create("BattlefieldCamera");
    object.SetTag("MainCamera");
    // Frames the default field between the HUD's top bar and its bottom panel.
    object.transform().SetLocalPosition({0, 14, -14.5f});
    object.transform().SetLocalEulerAngles({46, 0, 0});
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 40;
    return camera;
}

void GatherStage(FieldScene& scene, const std::filesystem::path& assetDir, std::string& shownPath) {
    if (!MapManager::IsInstance())
        return;
    const MapManager& map = *MapManager::instance();
    scene.fieldMin = {map.BoderMin_X(), 0, map.BoderMin_Z()};
    scene.fieldMax = {map.BoderMax_X(), 0, map.BoderMax_Z()};
    const SceneObject* background = map.stageObject().background();
    const AssetInstance* asset = background ? background->GetComponent<AssetInstance>() : nullptr;
    if (asset && asset->assetPath() != shownPath) {
        shownPath = asset->assetPath();
        scene.stage = StageLook::Load(assetDir, shownPath);
    }
}

namespace {

// The unit a model belongs to: the model object itself or one of its parents.
const AI* UnitOf(const SceneObject& model) {
    for (const Transform* at = &model.transform(); at; at = at->parent())
        if (const AI* ai = at->sceneObject().GetComponent<AI>())
            return ai;
    return nullptr;
}

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

struct EffectLook {
    FieldEffect::Kind kind;
    SDL_Color colour;
    float size;
};

// How an effect's look draws on the field, by the name of its template.
EffectLook LookOfEffect(std::string_view look) {
    if (Has(look, "RageAura"))
        return {FieldEffect::Kind::Magic, {255, 110, 80, 255}, 1.3f};
    if (Has(look, "AccAura"))
        return {FieldEffect::Kind::Magic, {90, 180, 255, 255}, 1.3f};
    if (Has(look, "Aura"))
        return {FieldEffect::Kind::Magic, {190, 110, 255, 255}, 1.8f};
    if (Has(look, "PlayerMerge"))
        return {FieldEffect::Kind::Merge, {255, 230, 140, 255}, 1};
    if (Has(look, "Heal"))
        return {FieldEffect::Kind::LevelUp, {120, 240, 130, 255}, 1};
    if (Has(look, "GetGold"))
        return {FieldEffect::Kind::Magic, {255, 210, 70, 255}, 0.8f};
    if (Has(look, "GetDia"))
        return {FieldEffect::Kind::Magic, {110, 220, 255, 255}, 0.8f};
    if (Has(look, "Meteor") || Has(look, "Stun"))
        return {FieldEffect::Kind::Explosion, {255, 170, 60, 255}, 1.5f};
    if (Has(look, "BoxAppear"))
        return {FieldEffect::Kind::Spawn, {255, 220, 110, 255}, 1.4f};
    if (Has(look, "Create"))
        return {FieldEffect::Kind::Spawn, {255, 240, 200, 255}, 1};
    if (Has(look, "Up") || Has(look, "Upgrade"))
        return {FieldEffect::Kind::LevelUp, {110, 230, 90, 255}, 1};
    if (Has(look, "Die"))
        return {FieldEffect::Kind::Hit, {230, 230, 240, 255}, 1.3f};
    return {FieldEffect::Kind::Hit, {255, 240, 180, 255}, 1};
}

SDL_Color ArrowColour(std::string_view look) {
    if (Has(look, "Blue"))
        return {110, 180, 255, 255};
    if (Has(look, "Green"))
        return {120, 220, 110, 255};
    if (Has(look, "Red"))
        return {255, 110, 90, 255};
    return {210, 215, 225, 255};
}

void AddEffect(const SceneObject& object, const VisualEffect& effect, FieldScene& scene) {
    const std::string& look = effect.look();
    if (look.starts_with("Projectile/")) {
        FieldProjectile shot;
        shot.kind = FieldProjectile::Kind::Arrow;
        shot.position = object.transform().position();
        shot.direction = object.transform().forward();
        shot.colour = ArrowColour(look);
        scene.projectiles.push_back(shot);
        return;
    }
    const EffectLook drawn = LookOfEffect(look);
    FieldEffect field;
    field.kind = drawn.kind;
    field.colour = drawn.colour;
    field.size = drawn.size;
    field.position = object.transform().position();
    // Timed effects run once through their time; looping ones (auras) cycle every second.
    field.normalizedTime = effect.duration() > 0 ? std::min(1.0f, effect.elapsed() / effect.duration())
                                                 : std::fmod(effect.elapsed(), 1.0f);
    scene.effects.push_back(field);
}

}  // namespace

void GatherFigures(World& world, FieldScene& scene) {
    // Once the HUD floats its own hit-point bars, the figures leave theirs out.
    const Widget* gauges = world.hud().Find("gaugeItemTransform");
    const bool hudBars = gauges && gauges->childCount() > 0;
    for (SceneObject* object : world.scene().LiveObjects()) {
        if (!object->activeInHierarchy())
            continue;
        if (const VisualEffect* effect = object->GetComponent<VisualEffect>()) {
            AddEffect(*object, *effect, scene);
            continue;
        }
        const AnimationPlayer* player = object->GetComponent<AnimationPlayer>();
        if (!player)
            continue;
        if (const WidgetAnchor* anchor = object->GetComponent<WidgetAnchor>()) {
            if (anchor->anchor()) {
                HudFigure shown{anchor->anchor(), {}, anchor->scale()};
                shown.figure.look = player->model().look;
                shown.figure.clip = player->currentClipName();
                shown.figure.normalizedTime = player->normalizedTime();
                shown.figure.facingLeft = object->transform().forward().x < -0.01f;
                shown.figure.ownBar = false;
                scene.hudFigures.push_back(std::move(shown));
            }
            continue;
        }
        FieldFigure figure;
        figure.position = object->transform().position();
        figure.look = player->model().look;
        figure.clip = player->currentClipName();
        figure.normalizedTime = player->normalizedTime();
        figure.facingLeft = object->transform().forward().x < -0.01f;
        if (const AI* unit = UnitOf(*object)) {
            figure.hpFraction = unit->MaxHP() > 0 ? std::clamp(unit->HP() / unit->MaxHP(), 0.0f, 1.0f) : 1;
            figure.held = unit->CurrentState() == CharacterState::Fly;
            if (unit->Ninja() && InputManager::IsInstance())
                figure.mergeMark = InputManager::instance()->MergeMark(*unit);
            if (const float since = unit->SinceRefusedDrop(); since >= 0 && since < kRefusalShake)
                figure.refusedFor = since;
            figure.ownBar = !hudBars;
            // Skill buffs warm or cool the figure while they run.
            if (unit->SkillRageAttackUp() > 0)
                figure.tint = {255, 196, 180, 255};
            else if (unit->SkillAttackSppedUp() > 0)
                figure.tint = {200, 225, 255, 255};
        }
        scene.figures.push_back(std::move(figure));
    }
}

}  // namespace kunai
