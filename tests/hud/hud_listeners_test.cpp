#include <gtest/gtest.h>

#include "game/core/game_events.h"
#include "hud/hud_fixture.h"

namespace kunai::testing_support {
namespace {

class HudListenersTest : public HudFixture {};

// The managers stop listening when they are destroyed, not when their memory goes at the frame's end:
// an event already waiting finds no listener.
TEST_F(HudListenersTest, AViewDestroyedBeforeTheDrainHearsNothing) {
    StartHud();
    Text& count = Text_("ninjaCount/ninjaCountText");
    count.text = "untouched";
    EventQueue& events = world->events();
    events.Post(NinjaCountChanged{});
    events.Post(UnitDamaged{true, 5, {0, 0, 0}});
    world->scene().Destroy(UITextManager::instance()->sceneObject());
    world->scene().Destroy(ui().sceneObject());
    Tick();
    EXPECT_EQ(count.text, "untouched");
    EXPECT_EQ(Widget_("damageItemTransform").childCount(), 0u);
    events.Post(NinjaCountChanged{});
    EXPECT_EQ(events.pending(), 0u) << "no one listens any more";
}

}  // namespace
}  // namespace kunai::testing_support
