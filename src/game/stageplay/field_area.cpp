#include "game/stageplay/field_area.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "game/hud/drawn_body.h"
#include "platform/engine/camera.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"

namespace kunai {
namespace {

constexpr int kDirections = 16;
constexpr int kRandomTries = 12;
constexpr float kTau = 6.28318530718f;

// The unit steps of the search around a covered point: units pressed against a control search every
// frame, so the sines and cosines are worked out once.
struct SearchDirections {
    float cos[kDirections];
    float sin[kDirections];
    SearchDirections() {
        for (int i = 0; i < kDirections; ++i) {
            const float angle = kTau * static_cast<float>(i) / kDirections;
            cos[i] = std::cos(angle);
            sin[i] = std::sin(angle);
        }
    }
};

const SearchDirections& Directions() {
    static const SearchDirections directions;
    return directions;
}

}  // namespace

// Bit for bit: the same bits give the same projection, where -0 and 0 or two NaNs might not.
bool FieldArea::CameraState::operator==(const CameraState& other) const {
    return camera == other.camera && std::memcmp(values.data(), other.values.data(), sizeof values) == 0;
}

void FieldArea::SetBounds(Vector3 min, Vector3 max) {
    m_min = {std::min(min.x, max.x), 0, std::min(min.z, max.z)};
    m_max = {std::max(min.x, max.x), 0, std::max(min.z, max.z)};
    Forget();
}

void FieldArea::SetCovered(std::vector<HudRect> covered, float margin) {
    for (HudRect& rect : covered)
        rect = {rect.min - Vector2{margin, margin}, rect.size + Vector2{2 * margin, 2 * margin}};
    m_covered = std::move(covered);
    Forget();
}

void FieldArea::Forget() const {
    for (Remembered& entry : m_remembered)
        entry.used = false;
}

Vector3 FieldArea::Clamp(Vector3 point) const {
    return {std::clamp(point.x, m_min.x, m_max.x), 0, std::clamp(point.z, m_min.z, m_max.z)};
}

bool FieldArea::IsFree(Vector3 point) const {
    if (point.x < m_min.x || point.x > m_max.x || point.z < m_min.z || point.z > m_max.z)
        return false;
    if (m_covered.empty())
        return true;
    const std::optional<DrawnBody> body = DrawnBodyAt(point, 1.0f, false);
    if (!body)
        return true;
    const Vector2 centre = body->centre();
    return std::none_of(m_covered.begin(), m_covered.end(),
                        [&](const HudRect& rect) { return rect.Contains(centre); });
}

Vector3 FieldArea::KeepFree(Vector3 point) const {
    const Vector3 inside = Clamp({point.x, 0, point.z});
    CameraState now;
    if (const Camera* camera = Camera::main()) {
        const Vector3 at = camera->transform().position();
        const Quaternion turn = camera->transform().rotation();
        now = {camera,
               {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, camera->fieldOfView, camera->aspect,
                camera->nearClip}};
    }
    if (!(now == m_rememberedFor)) {
        m_rememberedFor = now;
        Forget();
    }
    const std::uint64_t key = (std::uint64_t{std::bit_cast<std::uint32_t>(inside.x)} << 32) |
                              std::bit_cast<std::uint32_t>(inside.z);
    Remembered& entry = m_remembered[(key * 0x9E3779B97F4A7C15ull) >> 56];
    if (!entry.used || entry.point != key)
        entry = {key, IsFree(inside) ? inside : SearchFree(inside), true};
    return entry.free;
}

Vector3 FieldArea::SearchFree(Vector3 inside) const {
    const SearchDirections& directions = Directions();
    for (float reach = kSearchStep; reach <= kSearchReach; reach += kSearchStep)
        for (int i = 0; i < kDirections; ++i) {
            const Vector3 candidate =
                Clamp({inside.x + directions.cos[i] * reach, 0, inside.z + directions.sin[i] * reach});
            if (IsFree(candidate))
                return candidate;
        }
    return inside;
}

Vector3 FieldArea::RandomFree(Random& random) const {
    Vector3 point;
    for (int i = 0; i < kRandomTries; ++i) {
        point = {random.Range(m_min.x, m_max.x), 0, random.Range(m_min.z, m_max.z)};
        if (IsFree(point))
            return point;
    }
    return KeepFree(point);
}

bool FieldArea::IsPathFree(Vector3 from, Vector3 to) const {
    const int steps = static_cast<int>(std::ceil(Vector3::Distance(from, to) / kSearchStep));
    for (int i = 1; i <= steps; ++i)
        if (!IsFree(Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))))
            return false;
    return true;
}

Vector3 FieldArea::RandomFreeInReach(Random& random, Vector3 from) const {
    for (int i = 0; i < kRandomTries; ++i)
        if (const Vector3 point = RandomFree(random); IsPathFree(from, point))
            return point;
    return from;
}

}  // namespace kunai
