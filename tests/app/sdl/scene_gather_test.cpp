#include "app/sdl/scene_gather.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/widget_anchor.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/visual_effect.h"
#include "support/log_capture.h"
#include "support/temp_assets.h"

namespace kunai {
namespace {

// Effects are drawn as their definitions say, whatever their names suggest: two names with one look
// draw alike, an "aura" declared a hit draws as a hit, and a projectile is a projectile because its
// look's kind says so. An effect without a definition draws as a plain hit, with one warning.
TEST(SceneGatherTest, AnEffectKeepsItsLookWhenRenamed) {
    testing_support::TempAssets assets;
    const char* glow = R"({ "look": { "kind": "magic", "color": "#FF6E50", "size": 1.3, "cue": "rage" } })";
    assets.Write("Prefab/Effect/RageAura", glow);
    assets.Write("Prefab/Effect/Renamed", glow);
    assets.Write("Prefab/Effect/AccAura",
                 R"({ "look": { "kind": "hit", "color": "#102030", "size": 0.5 } })");
    assets.Write("Prefab/Effect/Bolt", R"({ "look": { "kind": "arrow", "color": "#6EB4FF", "size": 1 } })");
    World world(assets.Options());
    for (const char* look : {"Prefab/Effect/RageAura", "Prefab/Effect/Renamed", "Prefab/Effect/AccAura",
                             "Prefab/Effect/Bolt", "Prefab/Effect/Missing", "Prefab/Effect/Missing"})
        world.scene().Create("effect").AddComponent<VisualEffect>(look);

    EffectLibrary effects(assets.dir);
    FieldScene scene;
    testing_support::LogCapture log;
    GatherFigures(world, effects, scene);
    ASSERT_EQ(scene.effects.size(), 5u);
    ASSERT_EQ(scene.projectiles.size(), 1u);
    auto same = [](const FieldEffect& a, const FieldEffect& b) {
        return a.kind == b.kind && a.size == b.size && a.colour.r == b.colour.r && a.colour.g == b.colour.g &&
               a.colour.b == b.colour.b;
    };
    EXPECT_EQ(scene.effects[0].kind, FieldEffect::Kind::Magic);
    EXPECT_EQ(scene.effects[0].colour.r, 0xFF);
    EXPECT_EQ(scene.effects[0].colour.g, 0x6E);
    EXPECT_FLOAT_EQ(scene.effects[0].size, 1.3f);
    EXPECT_TRUE(same(scene.effects[0], scene.effects[1]));
    EXPECT_EQ(scene.effects[2].kind, FieldEffect::Kind::Hit);
    EXPECT_FLOAT_EQ(scene.effects[2].size, 0.5f);
    EXPECT_EQ(scene.projectiles[0].kind, FieldProjectile::Kind::Arrow);
    EXPECT_EQ(scene.projectiles[0].colour.b, 0xFF);
    EXPECT_EQ(scene.effects[3].kind, FieldEffect::Kind::Hit);
    EXPECT_EQ(std::count_if(
                  log.lines.begin(), log.lines.end(),
                  [](const std::string& line) { return line.find("Prefab/Effect/Missing") != line.npos; }),
              1);
}

// An effect pinned to a HUD widget is drawn by the HUD over its widget while it plays, and not on the
// field; once it has played it is not drawn at all.
TEST(SceneGatherTest, AnEffectPinnedToAWidgetGoesToTheHudWhileItPlays) {
    testing_support::TempAssets assets;
    assets.Write("Prefab/Effect/GetGold",
                 R"({ "look": { "kind": "magic", "color": "#FFD246", "size": 0.8 } })");
    World world(assets.Options());
    Widget& counter = world.hud().canvas().Add<Widget>("effectGold");
    SceneObject& object = world.scene().Create("pickUp");
    object.AddComponent<WidgetAnchor>(counter, 80.0f);
    auto& sparkle = object.AddComponent<VisualEffect>("Prefab/Effect/GetGold");
    sparkle.SetDuration(1);
    EffectLibrary effects(assets.dir);

    FieldScene idle;
    GatherFigures(world, effects, idle);
    EXPECT_TRUE(idle.hudEffects.empty());
    sparkle.Play();
    FieldScene playing;
    GatherFigures(world, effects, playing);
    ASSERT_EQ(playing.hudEffects.size(), 1u);
    EXPECT_TRUE(playing.effects.empty());
    EXPECT_EQ(playing.hudEffects[0].anchor, &counter);
    EXPECT_FLOAT_EQ(playing.hudEffects[0].scale, 80.0f);
    EXPECT_EQ(playing.hudEffects[0].effect.kind, FieldEffect::Kind::Magic);
}

}  // namespace
}  // namespace kunai
