#include "game/stageplay/field_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/hud/drawn_body.h"
#include "game/stageplay/map_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/hud/hud.h"
#include "platform/engine/random.h"
#include "stageplay/stage_fixture.h"

namespace kunai::testing_support {
namespace {

// The free field checked against the HUD itself: a finger on the drawn body of a unit standing at a
// free point reaches no control, whichever control the covered list might have missed.
class FieldAreaTest : public StageFixture {
  protected:
    // The first start's boss alert closes by itself; then nothing covers the HUD but the HUD.
    void SetUp() override {
        Start();
        ASSERT_TRUE(TickUntil([&] { return !Shown(UIPopup::BossAlert); }, 10));
    }
    const FieldArea& field() { return MapManager::instance()->field(); }
    std::string ControlOver(Vector3 point) {
        const std::optional<DrawnBody> body = DrawnBodyAt(point, 1.0f, false);
        if (!body)
            return "no drawn body";
        const Widget* top = game->world().hud().HitTest(body->centre());
        return top ? top->name() : std::string();
    }
};

TEST_F(FieldAreaTest, EveryFreePointAndEveryPointKeptFreeLiesOutsideTheControls) {
    Random random(3);
    int covered = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const Vector3 free = field().RandomFree(random);
        EXPECT_EQ(ControlOver(free), "") << free.x << ", " << free.z;
        const Vector3 anywhere{random.Range(field().min().x, field().max().x), 0,
                               random.Range(field().min().z, field().max().z)};
        covered += !field().IsFree(anywhere);
        EXPECT_EQ(ControlOver(field().KeepFree(anywhere)), "") << anywhere.x << ", " << anywhere.z;
    }
    // The side and skill buttons take a real part of the field: the draws above did meet them.
    EXPECT_GT(covered, 50);
}

// The field answers most points from what it knows of the ground around them; every answer must still be
// the one the drawn body gives, on a grid finer than its own and around the edges of every control,
// and again once the camera has moved.
TEST_F(FieldAreaTest, EveryPointIsFreeExactlyWhenTheCentreOfItsDrawnBodyIsUnderNoControl) {
    const auto drawnFree = [&](Vector3 point) {
        const std::optional<DrawnBody> body = DrawnBodyAt(point, 1.0f, false);
        return !body || std::none_of(field().covered().begin(), field().covered().end(),
                                     [&](const HudRect& rect) { return rect.Contains(body->centre()); });
    };
    const auto countDisagreements = [&] {
        constexpr int kSteps = 601;
        int wrong = 0;
        for (int i = 0; i < kSteps; ++i)
            for (int j = 0; j < kSteps; ++j) {
                const Vector3 point{field().min().x + (field().max().x - field().min().x) * i / (kSteps - 1),
                                    0,
                                    field().min().z + (field().max().z - field().min().z) * j / (kSteps - 1)};
                wrong += field().IsFree(point) != drawnFree(point);
            }
        return wrong;
    };
    EXPECT_EQ(countDisagreements(), 0);
    Transform& camera = Camera::main()->transform();
    camera.SetLocalPosition(camera.localPosition() + Vector3{0.7f, 0, -0.4f});
    EXPECT_EQ(countDisagreements(), 0);
}

TEST_F(FieldAreaTest, AWalkerNeverChoosesAPathThatPassesUnderAControl) {
    // Along the right edge the side buttons stand between the bottom corner and the top of the field.
    const Vector3 bottom{field().max().x, 0, field().min().z};
    const Vector3 top{field().max().x - 0.5f, 0, field().max().z};
    ASSERT_TRUE(field().IsFree(bottom) && field().IsFree(top));
    EXPECT_FALSE(field().IsPathFree(bottom, top));

    Random random(5);
    for (const Vector3 from : {bottom, top})
        for (int walk = 0; walk < 200; ++walk) {
            const Vector3 to = field().RandomFreeInReach(random, from);
            for (int i = 0; i <= 20; ++i) {
                const Vector3 on = Vector3::Lerp(from, to, static_cast<float>(i) / 20);
                ASSERT_EQ(ControlOver(on), "") << "walk " << walk << " at " << on.x << ", " << on.z;
            }
        }
}

// Points kept free are remembered; moving the camera or the covered areas must not leave an old answer.
TEST_F(FieldAreaTest, APointKeptFreeAgainAfterTheCameraOrTheControlsMoveIsWorkedOutAfresh) {
    Random random(9);
    std::vector<Vector3> points;
    for (int draw = 0; draw < 300; ++draw)
        points.push_back({random.Range(field().min().x, field().max().x), 0,
                          random.Range(field().min().z, field().max().z)});
    const auto keptFree = [&](const FieldArea& area) {
        std::vector<Vector3> kept;
        for (const Vector3 point : points)
            kept.push_back(area.KeepFree(point));
        return kept;
    };
    const auto same = [](const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i]))
                return false;
        return true;
    };
    const std::vector<Vector3> before = keptFree(field());
    EXPECT_TRUE(same(keptFree(field()), before));

    Transform& camera = Camera::main()->transform();
    camera.SetLocalPosition(camera.localPosition() + Vector3{1.5f, 0, 0});
    const FieldArea fresh = [&] {
        FieldArea area;
        area.SetBounds(field().min(), field().max());
        area.SetCovered(field().covered(), 0);
        return area;
    }();
    const std::vector<Vector3> moved = keptFree(field());
    EXPECT_FALSE(same(moved, before)) << "the camera moved, so the covered ground moved too";
    EXPECT_TRUE(same(moved, keptFree(fresh)));

    FieldArea fewer = fresh;
    fewer.SetCovered({}, 0);
    EXPECT_TRUE(same(keptFree(fewer), points)) << "nothing covered: every point is free";
}

}  // namespace
}  // namespace kunai::testing_support
