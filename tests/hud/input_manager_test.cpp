/*
 * Plays presses, moves and releases on a HUD with ninjas and boxes on the field, and checks what
 * the input manager makes of them: merges, plain drops, discards and opened boxes. SetUp starts
 * the HUD and runs one frame, then a test places its units, turns field positions into canvas
 * points and sends the touches there. The outcome is read from the selected ninja, the units'
 * states and levels and the ally count. A merge takes one of two ninjas away, so ids are copied
 * beforehand and the survivor is looked up by id.
 */
#include "game/hud/input_manager.h"

#include "game/hud/drop_box_target.h"
#include "game/screens/popup.h"
#include "hud/hud_fixture.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"

namespace kunai::testing_support {
namespace {

// A box lying on the field that counts its openings.
class CountingBox : public Behaviour, public DropBoxTarget {
  public:
    void Open() override { ++opened; }
    int opened = 0;
};

class InputManagerTest : public HudFixture {
  protected:
    void SetUp() override {
        StartHud();
        Tick();
    }
    // The object carries the layer name, the collider and the counting component together. The
    // returned component leads back to it through sceneObject(), which the box test compares with
    // input().Box().
    CountingBox& Box(Vector3 pos) {
        SceneObject& object = world->scene().Create("Box");
        object.SetLayer("Box");
        object.transform().SetLocalPosition(pos);
        object.AddComponent<Collider>(ColliderShape::Box({1, 2, 1}, {0, 1, 0}));
        return object.AddComponent<CountingBox>();
    }
    Vector2 TrashCan() {
        const HudRect rect = hud().Find("trash")->canvasRect();
        return rect.min + rect.size * 0.5f;
    }
    // Holds `ninja`, lets the trash can open and drops the ninja on it.
    void DropOnTrash(NinjaObject& ninja) {
        Press(ScreenOf(ninja));
        Tick(20);
        Move(TrashCan());
        Release(TrashCan());
    }
};

TEST_F(InputManagerTest, DropOnAnEqualNinjaMergesIntoTheTarget) {
    NinjaObject& a = Ninja(1, {-1, 0, 0});
    NinjaObject& b = Ninja(1, {1.5f, 0, 1});
    // Read before the drag: finding this id afterwards shows that the drop target survives, not
    // the dragged ninja. Two of level 1 leave one of level 2.
    const int targetId = b.ID();
    Drag(a, b);
    EXPECT_EQ(units().CurrentAllyCount(), 1);
    EXPECT_EQ(units().Ninjas().Find(targetId)->LV(), 2);
    EXPECT_EQ(input().SelectedAI(), nullptr);
}

TEST_F(InputManagerTest, ADropBesideSeveralCandidatesMergesTheFirstOfTheSameLevel) {
    NinjaObject& held = Ninja(2, {-2, 0, -3});
    NinjaObject& other = Ninja(3, {1.5f, 0, 1.9f});
    NinjaObject& first = Ninja(2, {2, 0, 2});
    NinjaObject& second = Ninja(2, {1, 0, 2});
    const int firstId = first.ID(), secondId = second.ID(), otherId = other.ID();
    // Held just behind the three, all within reach, with the finger over empty ground: the
    // candidates' order decides.
    const Vector2 between = *hud().WorldToCanvas({1.5f, 0, 3.6f}, 0);
    Press(ScreenOf(held));
    Move(between);
    Release(between);
    // Four ninjas become three. `other` differs in level and is passed over, and of the two equal
    // ones only `first` rises from 2 to 3.
    EXPECT_EQ(units().CurrentAllyCount(), 3);
    EXPECT_EQ(units().Ninjas().Find(firstId)->LV(), 3);
    EXPECT_EQ(units().Ninjas().Find(secondId)->LV(), 2);
    EXPECT_EQ(units().Ninjas().Find(otherId)->LV(), 3);
}

TEST_F(InputManagerTest, ADropAimedAtANinjaMergesWithItOrWithNothing) {
    NinjaObject& held = Ninja(2, {-2, 0, -3});
    NinjaObject& other = Ninja(3, {0.5f, 0, 1});
    NinjaObject& aimed = Ninja(2, {1.5f, 0, 1.2f});
    const int aimedId = aimed.ID();
    // Aimed at a ninja of another level: no merge, though an equal one stands within reach.
    Drag(held, other);
    EXPECT_EQ(units().CurrentAllyCount(), 3);
    EXPECT_EQ(held.LV(), 2);
    EXPECT_LT(held.SinceRefusedDrop(), 1) << "the refused drop is shown";
    EXPECT_LT(other.SinceRefusedDrop(), 1);
    // Aimed at the equal one: that one takes the merge.
    Drag(held, aimed);
    EXPECT_EQ(units().CurrentAllyCount(), 2);
    EXPECT_EQ(units().Ninjas().Find(aimedId)->LV(), 3);
}

TEST_F(InputManagerTest, DropWithoutPartnerStaysWhereDroppedAndIdles) {
    NinjaObject& held = Ninja(1, {-2, 0, -3});
    Ninja(2, {2, 0, 2});
    const Vector2 empty = *hud().WorldToCanvas({1, 0, -1}, 1.0f);
    Press(ScreenOf(held));
    EXPECT_EQ(input().SelectedAI(), &held);
    EXPECT_EQ(held.CurrentState(), CharacterState::Fly);
    Move(empty);
    Release(empty);
    EXPECT_EQ(held.CurrentState(), CharacterState::Idle);
    EXPECT_EQ(input().SelectedAI(), nullptr);
    EXPECT_NEAR(held.CurrentPosition().x, 1, 0.3f);
    EXPECT_NEAR(held.CurrentPosition().z, -1, 0.3f);
    EXPECT_EQ(units().CurrentAllyCount(), 2);
}

TEST_F(InputManagerTest, PressOnAHudButtonOverTheFieldSelectsNothing) {
    NinjaObject& ninja = Ninja(1, {0, 0, -4});
    const HudRect hire = hud().Find("hireButton")->canvasRect();
    // Put the ninja right under the hire button.
    const Vector2 button = hire.min + hire.size * 0.5f;
    const Vector2 viewport = hud().CanvasToViewport(button);
    const Ray ray = Camera::main()->ViewportPointToRay(viewport.x, viewport.y);
    // Follows the ray down to the plane y = 1 by solving origin.y + t * direction.y = 1. From a
    // height of 11 with direction.y at -0.5, t is -(11 - 1) / -0.5 = 20. The camera has to look
    // downwards for this, as a level ray would divide by zero. The ninja is put at y = 0 under
    // that point, so the ray crosses one unit above its position.
    const Vector3 ground = ray.origin + ray.direction * (-(ray.origin.y - 1) / ray.direction.y);
    ninja.SetPosition({ground.x, 0, ground.z});
    Press(button);
    Release(button);
    EXPECT_EQ(input().SelectedAI(), nullptr);
    EXPECT_NE(ninja.CurrentState(), CharacterState::Fly);
    // Without the button the same press picks the ninja up (put back: the field keeps units out from
    // under the HUD's controls).
    hud().Find("hireButton")->SetActive(false);
    ninja.SetPosition({ground.x, 0, ground.z});
    Press(button);
    EXPECT_EQ(input().SelectedAI(), &ninja);
}

TEST_F(InputManagerTest, TrashAnswers) {
    struct Case {
        const char* name;
        bool confirm;
        bool mergedMeanwhile;
        int ninjasLeft;
    };
    for (const Case& c :
         {Case{"cancel keeps the ninja", false, false, 2}, Case{"confirm removes it", true, false, 1},
          Case{"confirm after a merge removes nothing more", true, true, 1}}) {
        SCOPED_TRACE(c.name);
        // Each case starts the HUD anew, so that `ninjasLeft` counts only the two ninjas made
        // below.
        StartHud();
        Tick();
        NinjaObject& held = Ninja(1, {-1, 0, -2});
        NinjaObject& partner = Ninja(1, {2, 0, 2});
        DropOnTrash(held);
        ASSERT_TRUE(input().trashPending());
        ASSERT_TRUE(ui().IsShown(UIPopup::NinjaTrash));
        const Vector3 dropped = held.CurrentPosition();
        // Frozen while the answer is pending: a press picks nothing up.
        Press(ScreenOf(partner));
        EXPECT_EQ(input().SelectedAI(), &held);
        if (c.mergedMeanwhile) {
            // The merge takes `held` away while the popup still asks about it. One ninja is left
            // already, and the confirm must not take that one too.
            ASSERT_TRUE(GameManager::instance()->NinjaMerge(&held, &partner));
        }
        input().TrashSelectAI(c.confirm);
        EXPECT_EQ(units().CurrentAllyCount(), c.ninjasLeft);
        EXPECT_FALSE(input().trashPending());
        EXPECT_EQ(input().SelectedAI(), nullptr);
        if (!c.confirm) {
            EXPECT_EQ(held.CurrentState(), CharacterState::Idle);
            EXPECT_FLOAT_EQ(held.CurrentPosition().x, dropped.x);
            EXPECT_FLOAT_EQ(held.CurrentPosition().z, dropped.z);
        }
    }
}

TEST_F(InputManagerTest, ADiscardCallsOffTheAutomaticPairEvenWhenTheDiscardedNinjaIsNotInIt) {
    NinjaObject& first = Ninja(1, {-3, 0, 3});
    NinjaObject& second = Ninja(1, {3, 0, 3});
    NinjaObject& held = Ninja(2, {0, 0, -2});
    units().AutoMerge_Check();
    ASSERT_EQ(units().AutoNinjaList().size(), 2u);
    ASSERT_EQ(first.CurrentState(), CharacterState::Merge);
    DropOnTrash(held);
    ASSERT_TRUE(input().trashPending());
    // Removing `held` takes three ninjas to two; the called-off pair stays on the field, both back
    // to idle.
    input().TrashSelectAI(true);
    EXPECT_TRUE(units().AutoNinjaList().empty());
    EXPECT_EQ(first.CurrentState(), CharacterState::Idle);
    EXPECT_EQ(second.CurrentState(), CharacterState::Idle);
    EXPECT_EQ(units().CurrentAllyCount(), 2);
}

TEST_F(InputManagerTest, PressOnANinjaAndABoxOpensTheBoxAndLeavesTheNinjaIdle) {
    NinjaObject& ninja = Ninja(1, {0, 0, 0});
    CountingBox& box = Box({0, 0, 0});
    Press(ScreenOf(ninja));
    EXPECT_EQ(box.opened, 1);
    EXPECT_EQ(input().SelectedAI(), nullptr);
    // The manager remembers the opened box as its scene object, and as long as one is remembered
    // no other box opens.
    EXPECT_EQ(input().Box(), &box.sceneObject());
    EXPECT_EQ(ninja.CurrentState(), CharacterState::Idle);
    Release(ScreenOf(ninja));

    // While that box opens, another tap tests no box.
    CountingBox& next = Box({2, 0, 2});
    const Vector2 at = *hud().WorldToCanvas({2, 0, 2}, 1.0f);
    Press(at);
    Release(at);
    EXPECT_EQ(next.opened, 0);
    // Forgetting the first box is enough: the same tap at the same point now opens the second one.
    input().SetBox(nullptr);
    Press(at);
    EXPECT_EQ(next.opened, 1);
}

TEST_F(InputManagerTest, TwoFingersDoNothing) {
    NinjaObject& a = Ninja(1, {-1, 0, 0});
    NinjaObject& b = Ninja(1, {1.5f, 0, 1});
    TouchInput& touches = world->touchInput();
    touches.Down(0, ScreenOf(a));
    // Both fingers go down before the one Tick, so that frame sees two touches at once and not a
    // press followed by another.
    touches.Down(1, {10, 10});
    Tick();
    EXPECT_EQ(input().SelectedAI(), nullptr);
    // The second finger lifts: the first one now holds nothing and moves nothing.
    touches.Up(1, {10, 10});
    Tick(2);
    touches.Move(0, ScreenOf(b));
    Tick();
    touches.Up(0, ScreenOf(b));
    Tick();
    // The two are of equal level and the first finger went from one to the other, so a drag still
    // alive would have merged them into one.
    EXPECT_EQ(units().CurrentAllyCount(), 2);
    EXPECT_FLOAT_EQ(a.CurrentPosition().x, -1);
}

TEST_F(InputManagerTest, PopupOpenIgnoresPressesButAReleaseStillDrops) {
    NinjaObject& held = Ninja(1, {-1, 0, -2});
    Press(ScreenOf(held));
    // The popup opens while the ninja is held and stays open, so both the release and the later
    // press happen under it. The release still has to end the drag, or the ninja would hang in the
    // Fly state.
    ui().SetPopup(UIPopup::Enhance);
    const Vector2 somewhere = *hud().WorldToCanvas({1, 0, 1}, 1.0f);
    Release(somewhere);
    EXPECT_EQ(input().SelectedAI(), nullptr);
    EXPECT_EQ(held.CurrentState(), CharacterState::Idle);
    Press(ScreenOf(held));
    EXPECT_EQ(input().SelectedAI(), nullptr);
}

}  // namespace
}  // namespace kunai::testing_support
