/*
 * Plays a one-second clip with four named events and checks what the receiver on the same object
 * does with them. With a listener set as its parent it passes them on as enum values; in preview
 * mode it starts the named clip again by itself. Time moves only through Step, in frames of a
 * tenth of a second.
 */
#include "game/units/animator_event_receiver.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/animation_player.h"
#include "platform/engine/model_library.h"
#include "platform/engine/world.h"
#include "support/log_capture.h"

namespace kunai {
namespace {

using testing_support::LogCapture;

// The second event differs from the first only in its capital letter, so a match that ignored case
// would deliver Attack twice.
constexpr std::string_view kModel = R"({ "clips": [
  { "name": "Attack01", "length": 1.0,
    "events": [ { "name": "Attack", "time": 0.2 }, { "name": "attack", "time": 0.3 },
                { "name": "ProjectileShoot", "time": 0.4 }, { "name": "AttackEnd", "time": 0.5 } ] } ] })";

struct Unit : AnimatorEventListener {
    std::vector<AnimatorEvent> received;
    void OnAnimatorEvent(AnimatorEvent animatorEvent) override { received.push_back(animatorEvent); }
};

class AnimatorEventReceiverTest : public ::testing::Test {
  protected:
    AnimatorEventReceiverTest() {
        SceneObject& model = world.scene().Create("model");
        player = &model.AddComponent<AnimationPlayer>(ModelLibrary::Parse(kModel, "Prefab/Test", "test"));
        receiver = &model.AddComponent<Animator_Event_Receiver>();
    }
    void Step(float seconds) {
        // Adding 0.5 before the cut rounds to the nearest frame count, so a product just under a
        // whole number loses no frame.
        for (int frames = static_cast<int>(seconds * 10 + 0.5f); frames > 0; --frames)
            world.frame().Tick(0.1f, 0.1f);
    }

    World world;
    AnimationPlayer* player = nullptr;
    Animator_Event_Receiver* receiver = nullptr;
};

TEST_F(AnimatorEventReceiverTest, EventsReachTheUnitByExactNameOnly) {
    Unit unit;
    receiver->SetParent(&unit);
    // The capture has to exist before the clip runs, because the unmatched name is logged while
    // the frames tick.
    LogCapture log;
    player->Play("Attack01");
    Step(1.0f);
    EXPECT_EQ(unit.received,
              (std::vector<AnimatorEvent>{AnimatorEvent::Attack, AnimatorEvent::ProjectileShoot,
                                          AnimatorEvent::AttackEnd}));
    EXPECT_TRUE(log.Contains("attack"));
}

TEST_F(AnimatorEventReceiverTest, APreviewReplaysItsAttackOncePerPassTwoSecondsAfterItsFirstEvent) {
    receiver->SetInfo(true);
    receiver->SetAttackName("Attack01");
    player->Play("Attack01");
    // Each of the clip's four events asks for a replay; only the first of a pass may start one.
    std::vector<double> restarts;
    float last = player->time();
    for (int frame = 0; frame < 50; ++frame) {
        Step(0.1f);
        // The player's time falling back is the sign of a restart.
        if (player->time() < last)
            restarts.push_back(world.clock().gameTime);
        last = player->time();
    }
    // Fifty frames cover five seconds. The replay begun at 2.2 has its first event at 2.3, which
    // gives 4.3; a third start would need two more seconds and falls outside.
    ASSERT_EQ(restarts.size(), 2u);
    EXPECT_NEAR(restarts[0], 2.2, 1e-3);  // the first event came at 0.2
    EXPECT_NEAR(restarts[1], 4.3, 1e-3);  // the replay's first event came one frame after it began
}

}  // namespace
}  // namespace kunai
