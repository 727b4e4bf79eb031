/*
 * Exercises ray casts by layer, trigger reports and falling bodies in small scenes, with a new
 * world for each test. Ray casts answer at once from where the colliders stand, so those tests
 * never tick. Trigger and landing reports come out of the frame, so those tests move or switch
 * objects, step, and then compare the tags that the shared listener gathered in order.
 */
#include "platform/engine/physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/falling_body.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

// Contacts are kept as tags in the order they are reported, so a whole history compares with one
// list; a repeated or missing report shows up as a different length.
struct ContactLog : CollisionListener {
    std::vector<std::string> entered;  // tags of the colliders that entered
    std::vector<std::string> landedOn;
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.sceneObject().tag()); }
    void OnLanded(Collider& ground) override { landedOn.push_back(ground.sceneObject().tag()); }
};

class PhysicsTest : public ::testing::Test {
  protected:
    // Returns the collider; tests reach the object behind it through sceneObject() or transform().
    Collider& Make(std::string name, Vector3 position, ColliderShape shape, std::string layer = "Default",
                   std::string tag = {}) {
        SceneObject& object = world.scene().Create(std::move(name));
        object.transform().SetPosition(position);
        object.SetLayer(std::move(layer));
        object.SetTag(std::move(tag));
        return object.AddComponent<Collider>(shape);
    }
    // The battlefield ground: a thick slab whose top is at y = 0.
    Collider& Ground() {
        // Box sizes are full lengths, not halves: 2 units high around y = -1 spans -2 to 0, and 40
        // wide spans -20 to 20.
        return Make("ground", {0, -1, 0}, ColliderShape::Box({40, 2, 40}), "Stage", "Ground");
    }
    // Each frame is a sixtieth of a second, so 180 frames are three seconds.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            world.frame().Tick(1.0f / 60, 1.0f / 60);
    }

    World world;
    ContactLog log;
};

TEST_F(PhysicsTest, RayCastFindsTheNearestHitOnItsLayerOnly) {
    // Along +z from the origin: a hidden ninja, a downed ninja on another layer, then two live ninjas.
    Make("hidden", {0, 0, 2}, ColliderShape::Capsule(0.4f, 2, {0, 1, 0}), "Player")
        .sceneObject()
        .SetActive(false);
    Make("down", {0, 0, 3}, ColliderShape::Capsule(0.4f, 2, {0, 1, 0}), "Die");
    Make("far", {0, 0, 9}, ColliderShape::Capsule(0.4f, 2, {0, 1, 0}), "Player");
    // Created after the farther ninja on purpose: the nearest hit must win by distance, not by
    // order of creation.
    Collider& near = Make("near", {0, 0, 5}, ColliderShape::Capsule(0.4f, 2, {0, 1, 0}), "Player");

    // The direction has length 2, yet the distance comes back in world units: 5 to the axis less
    // the radius 0.4 is 4.6. At height 1 the ray meets the straight side of a capsule that stands
    // from 0 to 2.
    const auto hit = world.physics().Raycast({0, 1, 0}, {0, 0, 2}, 100, "Player");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &near.sceneObject());
    EXPECT_NEAR(hit->distance, 4.6f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.6f, 1e-4f);
    EXPECT_EQ(world.physics().Raycast({0, 1, 0}, {0, 0, 1}, 100, "Die")->object->name(), "down");
    // A reach of 4.5 stops just short of the surface at 4.6. The next two casts look the wrong way
    // and on a layer with no collider.
    EXPECT_FALSE(world.physics().Raycast({0, 1, 0}, {0, 0, 1}, 4.5f, "Player"));  // beyond reach
    EXPECT_FALSE(world.physics().Raycast({0, 1, 0}, {0, 0, -1}, 100, "Player"));
    EXPECT_FALSE(world.physics().Raycast({0, 1, 0}, {0, 0, 1}, 100, "Box"));
}

TEST_F(PhysicsTest, RayCastHitsCapsCylinderAndBoxesFromAnySlant) {
    // Centred at y = 1 and 2 high, the capsule tops out at y = 2, so a ray dropped from 10 travels
    // 8.
    Collider& capsule = Make("unit", {0, 0, 0}, ColliderShape::Capsule(0.5f, 2, {0, 1, 0}), "Player");
    Ground();
    // Straight down onto the top cap, then a camera-like slanted ray onto the ground.
    EXPECT_NEAR(world.physics().Raycast({0, 10, 0}, {0, -1, 0}, 100, "Player")->distance, 8.0f, 1e-4f);
    // The ray goes forward as fast as it goes down, so after dropping 10 it has moved from z = -10
    // to 0.
    const auto ground = world.physics().Raycast({3, 10, -10}, {0, -1, 1}, 100, "Stage");
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(ground->point.z, 0.0f, 1e-4f);
    // A ray that starts inside a shape does not report it.
    EXPECT_FALSE(world.physics().Raycast(capsule.worldCenter(), {1, 0, 0}, 100, "Player"));
}

TEST_F(PhysicsTest, CapsuleRadiusChangesWhatRaysHitAndTriggersStillAnswerRays) {
    Collider& capsule = Make("unit", {0, 0, 0}, ColliderShape::Capsule(0.2f, 2, {0, 1, 0}), "Player");
    // The ray runs 0.3 beside the axis, so it misses a radius of 0.2 and hits one of 0.4. It is
    // cast anew on each call and so sees the collider as it is then.
    const auto grazing = [&] { return world.physics().Raycast({0.3f, 1, -5}, {0, 0, 1}, 100, "Player"); };
    EXPECT_FALSE(grazing());
    capsule.SetRadius(0.4f);
    EXPECT_TRUE(grazing());
    capsule.SetTrigger(true);
    EXPECT_TRUE(grazing());
}

TEST_F(PhysicsTest, TriggerReportsEachEnterOnceWithTheTagOfWhatEntered) {
    Collider& zone = Make("zone", {0, 0, 0}, ColliderShape::Box({2, 2, 2}));
    zone.SetTrigger(true);
    zone.SetListener(&log);
    Collider& ninja = Make("ninja", {5, 0, 0}, ColliderShape::Capsule(0.4f, 2), "Player", "Player");
    Collider& box = Make("box", {0, 0, 0}, ColliderShape::Box({0.5f, 0.5f, 0.5f}), "Box", "Box");
    // The box lies inside the zone from the start, so the first step also shows that a hidden
    // collider is not reported.
    box.sceneObject().SetActive(false);

    Step(1);
    EXPECT_TRUE(log.entered.empty());
    ninja.transform().SetPosition({1.2f, 0, 0});  // its radius reaches over the edge at x = 1
    // The near side of the ninja is at 1.2 - 0.4 = 0.8, inside the zone. It stays there for three
    // frames and must be reported for the first one alone.
    Step(3);
    EXPECT_EQ(log.entered, std::vector<std::string>{"Player"});
    ninja.transform().SetPosition({5, 0, 0});
    box.sceneObject().SetActive(true);
    // This step lets the zone see the ninja outside; without it the return below would not count
    // as a new enter. The same step reports the box that has just been shown.
    Step(1);
    ninja.transform().SetPosition({0, 0, 0});
    Step(1);
    EXPECT_EQ(log.entered, (std::vector<std::string>{"Player", "Box", "Player"}));
}

TEST_F(PhysicsTest, FallingTriggerPassesOtherCollidersAndReportsTheGround) {
    Ground();
    Make("branch", {0, 9, 0}, ColliderShape::Box({2, 0.2f, 2}), "Default", "Tree");
    SceneObject& meteor = world.scene().Create("meteor");
    meteor.transform().SetPosition({0, 18, 0});
    Collider& volume = meteor.AddComponent<Collider>(ColliderShape::Sphere(0.3f));
    volume.SetTrigger(true);
    volume.SetListener(&log);
    FallingBody& body = meteor.AddComponent<FallingBody>();
    body.Push({0, -20, 0});

    // The loop ends on the frame of the second report, so the height below is that of first
    // contact; the limit of 120 frames stops a fall that reports nothing.
    for (int frame = 0; frame < 120 && log.entered.size() < 2; ++frame)
        Step(1);
    EXPECT_EQ(log.entered, (std::vector<std::string>{"Tree", "Ground"}));
    // Touching begins once the centre is no higher than the radius, 0.3.
    EXPECT_LE(meteor.transform().position().y, 0.3f);
    EXPECT_GT(meteor.transform().position().y, -0.5f);  // no tunnelling through the ground
    // A falling trigger reports what it passes as enters; landing is left to solid bodies.
    EXPECT_TRUE(log.landedOn.empty());
}

TEST_F(PhysicsTest, SolidBodyComesToRestOnTheGroundAndSwitchingToTriggerLetsItFall) {
    Ground();
    // With a height of twice its radius this capsule is a ball whose top is at 5 + 1 = 6, so a
    // crate of size 1 rests with its centre at 6.5.
    Collider& platform = Make("platform", {0, 5, 0}, ColliderShape::Capsule(1.0f, 2.0f), "Default", "Rock");
    SceneObject& crate = world.scene().Create("crate");
    crate.transform().SetPosition({0, 12, 0});
    Collider& shape = crate.AddComponent<Collider>(ColliderShape::Box({1, 1, 1}));
    shape.SetListener(&log);
    FallingBody& body = crate.AddComponent<FallingBody>();

    Step(180);
    // One entry after three seconds: lying on the rock does not repeat the landing.
    EXPECT_EQ(log.landedOn, std::vector<std::string>{"Rock"});
    EXPECT_TRUE(body.isResting());
    EXPECT_NEAR(crate.transform().position().y, 6.5f, 0.2f);

    platform.SetTrigger(true);
    // The rock now lets things through, and the test also wakes the body itself instead of
    // counting on it to notice that its support has gone.
    body.SetResting(false);
    Step(180);
    EXPECT_EQ(log.landedOn, (std::vector<std::string>{"Rock", "Ground"}));
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.2f);
}

}  // namespace
}  // namespace kunai
