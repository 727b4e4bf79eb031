/*
 * Checks how effects and projectile objects are lent out and taken back, with a pool for each
 * kind. An effect returns when its play time is over, or earlier through ReleaseEffect; a
 * projectile object returns when it is released. Objects that have come back are inactive, sit
 * under the manager's transform and are used again before new ones are made. Time moves only
 * through Step.
 */
#include "game/units/effect_manager.h"

#include <gtest/gtest.h>

#include "game/units/effect.h"
#include "platform/engine/visual_effect.h"
#include "platform/engine/world.h"
#include "support/log_capture.h"

namespace kunai {
namespace {

using testing_support::LogCapture;

class EffectManagerTest : public ::testing::Test {
  protected:
    SceneObject& Unit(Vector3 position) {
        SceneObject& unit = world.scene().Create("unit");
        unit.transform().SetPosition(position);
        return unit;
    }
    Effect* Hit(SceneObject* parent, bool attach = true) {
        // The 0 asks for no duration of its own, so the play lasts as long as the kind's data
        // says.
        return effects.CreateEffect(parent, EffectType::Hit, attach, 0);
    }
    void Step(float seconds) {
        // Whole frames of 1/100 s, so that the timings below fall on frame boundaries.
        for (int frames = static_cast<int>(seconds * 100 + 0.5f); frames > 0; --frames)
            world.frame().Tick(0.01f, 0.01f);
    }
    // Looks at the parents too, so an effect under an inactive unit does not count as playing.
    static bool Playing(const Effect* effect) { return effect->sceneObject().activeInHierarchy(); }

    // Members are built in the order they are declared, and unit is created inside world, so world
    // has to stay first.
    World world;
    EffectManager& effects = *EffectManager::instance();
    SceneObject& unit = Unit({5, 0, 0});
};

TEST_F(EffectManagerTest, PooledEffectsComeBackOldestFirstAndAPlayingOneIsNeverHandedOut) {
    Effect* first = Hit(&unit);
    Effect* second = Hit(&unit);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    Step(0.5f);  // the catalogue's hit lasts 0.5 s
    EXPECT_FALSE(Playing(first));
    EXPECT_EQ(first->transform().parent(), &effects.transform());

    // Both effects came back in the same step and are handed out in the order they were made. With
    // the pool then empty and both playing, the third request has to get a new object.
    EXPECT_EQ(Hit(&unit), first);
    EXPECT_EQ(Hit(&unit), second);
    Effect* third = Hit(&unit);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_TRUE(Playing(first) && Playing(second) && Playing(third));
}

TEST_F(EffectManagerTest, ReleasingTwiceKeepsOnePoolEntry) {
    Effect* effect = Hit(&unit);
    effects.ReleaseEffect(effect);
    // If the second release added another entry, the two requests below would both get this effect
    // and two plays would share one object.
    effects.ReleaseEffect(effect);
    EXPECT_EQ(Hit(&unit), effect);
    EXPECT_NE(Hit(&unit), effect);
}

TEST_F(EffectManagerTest, AFullPoolReusesItsOldestPlayingEffect) {
    Effect* oldest = Hit(&unit);
    // The count starts at 1 because oldest already holds a place. After the loop kEffectsPerKind
    // effects are playing, so the next request takes over the one that has played longest instead
    // of making another.
    for (std::size_t i = 1; i < EffectManager::kEffectsPerKind; ++i)
        Hit(&unit);
    EXPECT_EQ(Hit(&unit), oldest);
    Step(0.3f);
    EXPECT_TRUE(Playing(oldest));  // its timer began again with the new play
}

TEST_F(EffectManagerTest, AGivenDurationSticksForLaterPlaysOfTheKind) {
    // The 3 is stored in the data of the kind, so the later call with 0 also runs three seconds:
    // still playing at 2.9 s, gone at 3.0 s.
    Effect* rage = effects.CreateEffect(&unit, EffectType::RageSkill, true, 3);
    effects.ReleaseEffect(rage);
    Effect* again = effects.CreateEffect(&unit, EffectType::RageSkill, true, 0);
    EXPECT_EQ(again, rage);
    EXPECT_FLOAT_EQ(effects.GetEffectData(EffectType::RageSkill)->duration, 3.0f);
    Step(2.9f);
    EXPECT_TRUE(Playing(again));
    Step(0.1f);
    EXPECT_FALSE(Playing(again));
}

TEST_F(EffectManagerTest, AnEarlyReleaseStopsTheTimerOfThatPlay) {
    Effect* effect = Hit(&unit);
    // The first play would have ended at 0.5 s. It is released at 0.2 s and the same object starts
    // again at once, so its second play ends at 0.7 s. The check at 0.6 s falls between the two
    // ends and fails if the old timer still runs.
    Step(0.2f);
    effects.ReleaseEffect(effect);
    SceneObject& other = Unit({0, 0, 0});
    ASSERT_EQ(Hit(&other), effect);
    Step(0.4f);  // past the first play's end: the second play still runs
    EXPECT_TRUE(Playing(effect));
    Step(0.1f);
    EXPECT_FALSE(Playing(effect));
}

TEST_F(EffectManagerTest, AttachedEffectsFollowTheUnitAndDetachedOnesStay) {
    Effect* attached = Hit(&unit, true);
    // A detached effect takes its place from the unit once, at creation, and keeps it when the
    // unit moves.
    Effect* detached = Hit(&unit, false);
    EXPECT_EQ(attached->transform().position(), (Vector3{5, 1, 0}));  // the template's chest height
    unit.transform().SetPosition({8, 0, 0});
    EXPECT_EQ(attached->transform().position(), (Vector3{8, 1, 0}));
    EXPECT_EQ(detached->transform().position(), (Vector3{5, 1, 0}));
    auto* visual = attached->sceneObject().GetComponent<VisualEffect>();
    ASSERT_TRUE(visual);
    EXPECT_TRUE(visual->isPlaying());
    EXPECT_EQ(visual->look(), "Prefab/Effect/Hit");
}

TEST_F(EffectManagerTest, EffectsOnAHiddenUnitStillReturnAndOnesDestroyedWithItNever) {
    Effect* onHidden = Hit(&unit);
    // Hiding the unit hides the effect below it as well, but the timer has to run on, or the
    // effect would never get back to its pool.
    unit.SetActive(false);
    Step(0.5f);
    EXPECT_EQ(onHidden->transform().parent(), &effects.transform());

    SceneObject& doomed = Unit({0, 0, 0});
    Effect* lost = effects.CreateEffect(&doomed, EffectType::PlayerCreate, true, 0);
    // The id is read now because lost must not be used once its object is destroyed. Comparing ids
    // is also surer than comparing pointers, since a new object may be given the old address.
    const ObjectId lostId = lost->sceneObject().id();
    world.scene().Destroy(doomed);
    // Time runs on after the destruction, so a timer left from that play gets its chance to touch
    // the missing object.
    Step(1.0f);
    EXPECT_FALSE(world.scene().Find(lostId));
    Effect* fresh = effects.CreateEffect(&unit, EffectType::PlayerCreate, true, 0);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->sceneObject().id(), lostId);
}

TEST_F(EffectManagerTest, MissingKindsAreLoggedAndAnEffectWithoutParentGoesStraightToItsPool) {
    LogCapture log;
    EXPECT_EQ(effects.CreateEffect(&unit, EffectType::Remove, true, 0), nullptr);
    EXPECT_TRUE(log.Contains("Effect is null : Remove"));
    EXPECT_EQ(effects.TakeProjectileObject(ProjectileType::None), nullptr);
    EXPECT_TRUE(log.Contains("Projectile is null : None"));

    // Without a parent the caller still gets an object, but one that is already inactive and back
    // in the pool, so the next request of the kind hands out the same one.
    Effect* orphan = effects.CreateEffect(nullptr, EffectType::GetGold, false, 0);
    ASSERT_TRUE(orphan);
    EXPECT_FALSE(Playing(orphan));
    EXPECT_EQ(effects.CreateEffect(&unit, EffectType::GetGold, false, 0), orphan);
}

TEST_F(EffectManagerTest, ProjectileObjectsArePooledPerKind) {
    SceneObject* arrow = effects.TakeProjectileObject(ProjectileType::Arrow_Blue);
    ASSERT_TRUE(arrow);
    // A projectile object is handed out inactive; the taker switches it on and places it.
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(arrow->GetComponent<VisualEffect>()->look(), "Prefab/Projectile/Arrow_Blue");
    SceneObject* second = effects.TakeProjectileObject(ProjectileType::Arrow_Blue);
    EXPECT_NE(second, arrow);
    EXPECT_NE(effects.TakeProjectileObject(ProjectileType::Arrow_Red), arrow);

    arrow->SetActive(true);
    arrow->transform().SetParent(&unit.transform());
    // The release undoes what the taker did: it switches the object off and moves it back under
    // the manager. The kind is passed in and picks the pool.
    effects.ReleaseProjectileObject(*arrow, ProjectileType::Arrow_Blue);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(arrow->transform().parent(), &effects.transform());
    EXPECT_EQ(effects.TakeProjectileObject(ProjectileType::Arrow_Green)->GetComponent<VisualEffect>()->look(),
              "Prefab/Projectile/Arrow_Green");
    // The second blue arrow is still out, so the released one is the only blue arrow waiting, and
    // the requests for other colours have not taken it.
    EXPECT_EQ(effects.TakeProjectileObject(ProjectileType::Arrow_Blue), arrow);
    EXPECT_FLOAT_EQ(effects.GetProjectileData(ProjectileType::Arrow_Red)->speed, 14.0f);
}

}  // namespace
}  // namespace kunai
