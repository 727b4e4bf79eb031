#include "game/units/facing.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace kunai {
namespace {

// A remembered turn stands only while nothing else has turned the object since.
TEST(FacingTest, TurnsAsFaceTowardDoesThroughTurnsMadeByOthers) {
    World world;
    Transform& facing = world.scene().Create("unit").transform();
    Transform& plain = world.scene().Create("reference").transform();
    Facing turns;
    struct Step {
        Vector3 from;
        Vector3 to;
        Vector3 turnedByOthers;  // set on both objects before the turn; y 0 for none
    };
    const Step steps[] = {
        {{0, 0, 0}, {1, 0, 0}, {}},  {{0, 0, 0}, {1, 0, 0}, {}},         {{0, 0, 0}, {1, 0, 0}, {0, 10, 0}},
        {{2, 0, 2}, {3, 0, 2}, {}},  {{1, 0, 1}, {1, 5, 1}, {0, 30, 0}}, {{1, 0, 1}, {0, 0, -2}, {}},
        {{1, 0, 1}, {0, 0, -2}, {}},
    };
    for (const Step& step : steps) {
        if (step.turnedByOthers.y != 0) {
            facing.SetLocalEulerAngles(step.turnedByOthers);
            plain.SetLocalEulerAngles(step.turnedByOthers);
        }
        turns.Toward(facing, step.from, step.to);
        FaceToward(plain, step.from, step.to);
        EXPECT_EQ(facing.localEulerAngles().y, plain.localEulerAngles().y);
        EXPECT_EQ(facing.localRotation().y, plain.localRotation().y);
        EXPECT_EQ(facing.localRotation().w, plain.localRotation().w);
    }
}

}  // namespace
}  // namespace kunai
