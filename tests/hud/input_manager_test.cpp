#include "game/hud/input_manager.h"

#include "hud/hud_fixture.h"

namespace kunai::testing_support {
namespace {

class InputManagerTest : public HudFixture {};

TEST_F(InputManagerTest, DropOnAnEqualNinjaMergesIntoTheTarget) {
    StartHud();
    NinjaObject& a = Ninja(1, {-1, 0, 0});
    NinjaObject& b = Ninja(1, {1.5f, 0, 1});
    Tick(30);
    const int targetId = b.ID();
    Drag(a, b);
    EXPECT_EQ(units().CurrentAllyCount(), 1);
    EXPECT_EQ(units().Ninjas().Find(targetId)->LV(), 2);
    EXPECT_EQ(input().SelectedAI(), nullptr);
}

}  // namespace
}  // namespace kunai::testing_support
