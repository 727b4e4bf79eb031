/*
 * Checks what a unit's state and level do to its model, clip and collider. One test switches a
 * ninja through states, reading the clip and trigger flag at once and the radius only after its
 * easing has had time to end. The other initializes a living ninja again at a higher level and
 * compares it with what it was before.
 */
#include <gtest/gtest.h>

#include "platform/engine/animation_player.h"
#include "platform/engine/collider.h"
#include "units/unit_fixture.h"

namespace kunai::testing_support {
namespace {

class UnitObjectTest : public UnitFixture {};

TEST_F(UnitObjectTest, StatesSetClipColliderAndItsEasedSize) {
    struct Case {
        CharacterState state;
        const char* clip;
        bool trigger;
        float radius;
    };
    const Case cases[] = {
        {CharacterState::Fly, "Fly Defend", true, 0.2f},
        {CharacterState::Attack, "Attack01", false, 0.4f},
        {CharacterState::Walk, "Dash", false, 0.2f},
        {CharacterState::Idle, "Idle", false, 0.4f},
    };
    ninjaRows[0] = "1,Prefab/Unit/Ninja,10,100,0,1,1,1,0,2,Attack01";  // stays idle on its own
    Start();
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    for (const Case& c : cases) {
        // A quick switch through another state first: only the last one's size change runs.
        ninja.SetStateMotion(c.radius > 0.3f ? CharacterState::Fly : CharacterState::Idle);
        // One frame lets that first change begin, so the next switch has to replace it midway.
        Tick();
        ninja.SetStateMotion(c.state);
        EXPECT_EQ(ninja.animator()->currentClipName(), c.clip);
        EXPECT_EQ(ninja.collider()->isTrigger(), c.trigger);
        RunFor(1.5f);
        EXPECT_FLOAT_EQ(ninja.collider()->radius(), c.radius) << c.clip;
    }
}

TEST_F(UnitObjectTest, MergeReplacesTheModelAndKeepsTheFacing) {
    Start();
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    const Vector3 facing = ninja.transform().localEulerAngles();
    // Kept only to compare addresses; the old model is not read after the swap.
    SceneObject* oldModel = ninja.model();
    ninja.Initialize(ninja.ID(), *data().GetNinjaData(3), {1, 0, 1}, 2, true);
    EXPECT_NE(ninja.model(), oldModel);
    EXPECT_EQ(ninja.model()->name(), "Prefab/Unit/Archer");
    EXPECT_EQ(ninja.transform().localEulerAngles(), facing);
    EXPECT_EQ(ninja.CurrentPosition(), Vector3(1, 0, 1));
    EXPECT_EQ(ninja.HP(), 300);
}

}  // namespace
}  // namespace kunai::testing_support
