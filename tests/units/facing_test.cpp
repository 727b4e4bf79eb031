#include "game/units/facing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/world.h"

namespace kunai {
namespace {

// A facing is worked out only when it is read: what is read must be the turn worked out at once, through
// turns made by others in between and turns never read before the next one.
TEST(FacingTest, ReadsAsTheTurnWorkedOutAtOnceThroughTurnsMadeByOthers) {
    World world;
    Transform& lazy = world.scene().Create("unit").transform();
    Transform& plain = world.scene().Create("reference").transform();
    struct Step {
        Vector3 from;
        Vector3 to;
        Vector3 turnedByOthers;  // set on both objects before the turn; y 0 for none
        bool read;
    };
    const Step steps[] = {
        {{0, 0, 0}, {1, 0, 0}, {}, true},          {{0, 0, 0}, {1, 0, 0}, {}, true},
        {{0, 0, 0}, {1, 0, 0}, {0, 10, 0}, true},  {{2, 0, 2}, {3, 0, 2}, {}, false},
        {{1, 0, 1}, {1, 5, 1}, {0, 30, 0}, true},  {{1, 0, 1}, {0, 0, -2}, {}, false},
        {{1, 0, 1}, {0, 0, -2}, {}, true},         {{0, 0, 0}, {-1, 0, 0}, {}, false},
        {{0, 0, 0}, {-1, 0, 0}, {0, 45, 0}, true}, {{0, 0, 0}, {0, 0, 1}, {}, true},
    };
    for (const Step& step : steps) {
        if (step.turnedByOthers.y != 0) {
            lazy.SetLocalEulerAngles(step.turnedByOthers);
            plain.SetLocalEulerAngles(step.turnedByOthers);
        }
        FaceToward(lazy, step.from, step.to);
        const Vector3 delta = step.to - step.from;
        if (delta.x != 0 || delta.z != 0)
            plain.SetLocalEulerAngles({0, std::atan2(delta.x, delta.z) * 57.29578f, 0});
        if (!step.read)
            continue;
        EXPECT_EQ(lazy.localEulerAngles().y, plain.localEulerAngles().y);
        EXPECT_EQ(lazy.localRotation().y, plain.localRotation().y);
        EXPECT_EQ(lazy.rotation().w, plain.rotation().w);
    }
}

}  // namespace
}  // namespace kunai
