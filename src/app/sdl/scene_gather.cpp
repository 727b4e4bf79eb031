/*
 * Turns the live game world into the plain lists that a field scene is drawn from. One step
 * supplies the camera, one the field limits and stage look, and one walks the live objects and
 * sorts them into figures, effects and projectiles on the field, or figures and effects pinned to
 * HUD widgets. The gathering functions read game state and write to the scene. The object lists
 * are only appended to, so the caller has to start from empty ones to avoid drawing old entries
 * again.
 */
#include "app/sdl/scene_gather.h"

#include <cmath>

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

// An existing main camera is returned untouched, so the framing set here applies only when there
// is none and one has to be created.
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
    // Without a map manager the scene keeps the limits and stage it already has.
    if (!MapManager::IsInstance())
        return;
    const MapManager& map = *MapManager::instance();
    scene.fieldMin = {map.BoderMin_X(), 0, map.BoderMin_Z()};
    scene.fieldMax = {map.BoderMax_X(), 0, map.BoderMax_Z()};
    const SceneObject* background = map.stageObject().background();
    const AssetInstance* asset = background ? background->GetComponent<AssetInstance>() : nullptr;
    // `shownPath` is the caller's memory of the last stage, so the look is loaded only when the
    // path changes; it must be kept together with `scene.stage` between calls. It is set before
    // loading, so the same path is not tried again whatever Load gave back. With no background
    // asset the previous stage stays.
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

// Called only for kinds that IsProjectileKind accepts; one without its own case flies as a
// shuriken.
FieldProjectile::Kind ProjectileKindOf(EffectKind kind) {
    switch (kind) {
        case EffectKind::Arrow:
            return FieldProjectile::Kind::Arrow;
        case EffectKind::Orb:
            return FieldProjectile::Kind::Magic;
        default:
            return FieldProjectile::Kind::Shuriken;
    }
}

// Kinds without a case of their own draw as a hit, so a new EffectKind needs a case here to look
// different.
FieldEffect::Kind FieldKindOf(EffectKind kind) {
    switch (kind) {
        case EffectKind::Magic:
            return FieldEffect::Kind::Magic;
        case EffectKind::Explosion:
            return FieldEffect::Kind::Explosion;
        case EffectKind::Merge:
            return FieldEffect::Kind::Merge;
        case EffectKind::LevelUp:
            return FieldEffect::Kind::LevelUp;
        case EffectKind::Spawn:
            return FieldEffect::Kind::Spawn;
        default:
            return FieldEffect::Kind::Hit;
    }
}

// Fills in everything but the position, which field effects get from their object and HUD effects
// take from their widget. A 2 second effect is at 0.25 after half a second and stays at 1 past its
// end; a looping one is at 0.25 after 2.25 seconds.
FieldEffect Drawn(const VisualEffect& effect, const DrawnEffect& drawn) {
    FieldEffect field;
    field.kind = FieldKindOf(drawn.kind);
    field.colour = drawn.colour;
    field.size = drawn.size;
    // Timed effects run once through their time; looping ones (auras) cycle every second.
    field.normalizedTime = effect.duration() > 0 ? std::min(1.0f, effect.elapsed() / effect.duration())
                                                 : std::fmod(effect.elapsed(), 1.0f);
    return field;
}

// An effect draws as its definition says, whatever it is called; one pinned to a HUD widget draws
// there while it plays.
void AddEffect(const SceneObject& object, const VisualEffect& effect, EffectLibrary& effects,
               FieldScene& scene) {
    const DrawnEffect& drawn = effects.Find(effect.look());
    // A pinned effect ends here even when it is not drawn, because it has no widget, is not
    // playing or is a projectile, so it never turns up on the battlefield instead.
    if (const WidgetAnchor* anchor = object.GetComponent<WidgetAnchor>()) {
        if (anchor->anchor() && effect.isPlaying() && !IsProjectileKind(drawn.kind))
            scene.hudEffects.push_back({anchor->anchor(), Drawn(effect, drawn), anchor->scale()});
        return;
    }
    // Projectiles carry a position and a flight direction but no progress through time, so they
    // skip Drawn.
    if (IsProjectileKind(drawn.kind)) {
        FieldProjectile shot;
        shot.kind = ProjectileKindOf(drawn.kind);
        shot.position = object.transform().position();
        shot.direction = object.transform().forward();
        shot.colour = drawn.colour;
        scene.projectiles.push_back(shot);
        return;
    }
    FieldEffect field = Drawn(effect, drawn);
    field.position = object.transform().position();
    scene.effects.push_back(field);
}

}  // namespace

void GatherFigures(World& world, EffectLibrary& effects, FieldScene& scene) {
    // Once the HUD floats its own hit-point bars, the figures leave theirs out.
    const Widget* gauges = world.hud().Find("gaugeItemTransform");
    // The widget merely existing is not enough: it must hold at least one child before the figures
    // give up their own bars.
    const bool hudBars = gauges && gauges->childCount() > 0;
    for (SceneObject* object : world.scene().LiveObjects()) {
        if (!object->activeInHierarchy())
            continue;
        // Effects are tested first, so an object with both an effect and an animation player is
        // drawn as the effect alone.
        if (const VisualEffect* effect = object->GetComponent<VisualEffect>()) {
            AddEffect(*object, *effect, effects, scene);
            continue;
        }
        const AnimationPlayer* player = object->GetComponent<AnimationPlayer>();
        if (!player)
            continue;
        if (const WidgetAnchor* anchor = object->GetComponent<WidgetAnchor>()) {
            // A figure whose widget is gone is skipped rather than placed on the field.
            if (anchor->anchor()) {
                HudFigure shown{anchor->anchor(), {}, anchor->scale()};
                shown.figure.look = player->model().look;
                shown.figure.clip = player->currentClipName();
                shown.figure.normalizedTime = player->normalizedTime();
                // The small margin keeps a figure that faces straight along the depth axis from
                // flipping on rounding noise: -0.005 still counts as facing right, -0.02 as left.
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
        // Models without a unit are still drawn, with the defaults for health, marks and tint. For
        // units, the attack buff's tint wins when both buffs run, since the speed buff is tested
        // only after it.
        if (const AI* unit = UnitOf(*object)) {
            // A unit with no maximum counts as full, which avoids dividing by zero. Otherwise 30
            // of 120 gives 0.25, and the clamp holds overhealed or negative values within 0 to 1.
            figure.hpFraction = unit->MaxHP() > 0 ? std::clamp(unit->HP() / unit->MaxHP(), 0.0f, 1.0f) : 1;
            figure.held = unit->CurrentState() == CharacterState::Fly;
            if (unit->Ninja() && InputManager::IsInstance())
                figure.mergeMark = InputManager::instance()->MergeMark(*unit);
            // The time is passed on only during the first `kRefusalShake` after a refused drop; a
            // negative value is ignored.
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
