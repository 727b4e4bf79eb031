#include "platform/engine/camera.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace kunai {
namespace {

TEST(CameraTest, ProjectionAndRayAreInverse) {
    World world;
    SceneObject& object = world.scene().Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetLocalPosition({0, 10, -10});
    object.transform().SetLocalEulerAngles({45, 0, 0});
    Camera& camera = object.AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), &camera);

    // Looking down at 45 degrees from (0, 10, -10), the origin is in the middle of the view.
    const Vector3 centre = camera.WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.z, std::sqrt(200.0f), 1e-3f);

    const Vector3 point{3, 0, 2};
    const Vector3 viewport = camera.WorldToViewportPoint(point);
    EXPECT_GT(viewport.x, 0.5f);
    EXPECT_GT(viewport.y, 0.5f);
    const Ray ray = camera.ViewportPointToRay(viewport.x, viewport.y);
    // Follow the ray down to the ground plane and land on the point again.
    const float t = -ray.origin.y / ray.direction.y;
    const Vector3 hit = ray.origin + ray.direction * t;
    EXPECT_NEAR(hit.x, point.x, 1e-3f);
    EXPECT_NEAR(hit.z, point.z, 1e-3f);
}

}  // namespace
}  // namespace kunai
