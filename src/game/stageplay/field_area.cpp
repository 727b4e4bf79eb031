#include "game/stageplay/field_area.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "game/hud/drawn_body.h"
#include "platform/engine/camera.h"
#include "platform/engine/float_bits.h"
#include "platform/engine/hud/hud.h"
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
    const float width = m_max.x - m_min.x, depth = m_max.z - m_min.z;
    m_cellsPerX = kCells / width;
    m_cellsPerZ = kCells / depth;
    // Not a number, or a field of no size: its points are worked out in full.
    m_hasCells = width > 0 && depth > 0 && std::isfinite(m_cellsPerX) && std::isfinite(m_cellsPerZ);
    Forget();
}

void FieldArea::SetCovered(std::vector<HudRect> covered, float margin) {
    for (HudRect& rect : covered)
        rect = {rect.min - Vector2{margin, margin}, rect.size + Vector2{2 * margin, 2 * margin}};
    m_covered = std::move(covered);
    m_allCovered.resize(m_covered.size());
    for (std::size_t i = 0; i < m_allCovered.size(); ++i)
        m_allCovered[i] = i;
    Forget();
}

void FieldArea::Forget() const {
    for (Remembered& entry : m_remembered)
        entry.used = false;
    m_cells.fill(Cell::Unknown);
    m_nearSets.clear();
}

Vector3 FieldArea::Clamp(Vector3 point) const {
    return {std::clamp(point.x, m_min.x, m_max.x), 0, std::clamp(point.z, m_min.z, m_max.z)};
}

bool FieldArea::IsFree(Vector3 point) const {
    FollowCamera();
    return IsFreeNow(point);
}

void FieldArea::FollowCamera() const {
    CameraState now;
    if (const Camera* camera = Camera::main()) {
        const Vector3 at = camera->transform().position();
        const Quaternion turn = camera->transform().rotation();
        now = {camera,
               {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, camera->fieldOfView, camera->aspect,
                camera->nearClip}};
    }
    if (now == m_rememberedFor)
        return;
    m_rememberedFor = now;
    Forget();
    const Camera* camera = now.camera;
    if (!camera)
        return;
    // Camera space is the world turned by the inverse of the camera's rotation about its position: an
    // affine map, kept as the image of the origin and of the two ground axes.
    const Quaternion turn = camera->transform().rotation();
    const double u[3] = {-turn.x, -turn.y, -turn.z};
    const double w = turn.w;
    const auto rotate = [&](const double v[3], double out[3]) {
        const double t[3] = {2 * (u[1] * v[2] - u[2] * v[1]), 2 * (u[2] * v[0] - u[0] * v[2]),
                             2 * (u[0] * v[1] - u[1] * v[0])};
        const double c[3] = {u[1] * t[2] - u[2] * t[1], u[2] * t[0] - u[0] * t[2], u[0] * t[1] - u[1] * t[0]};
        for (int i = 0; i < 3; ++i)
            out[i] = v[i] + t[i] * w + c[i];
    };
    const Vector3 at = camera->transform().position();
    const double back[3] = {-static_cast<double>(at.x), -static_cast<double>(at.y),
                            -static_cast<double>(at.z)};
    const double x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
    double origin[3], alongX[3], alongZ[3];
    rotate(back, origin);
    rotate(x, alongX);
    rotate(z, alongZ);
    // The viewport's x is 0.5 + 0.5 * local x / (depth * tan * aspect), its y likewise without the
    // aspect, and the body's centre stands half its height (canvas height / (2 tan depth) times the
    // figure's) above the feet.
    const double tanHalfHeight = camera->TanHalfFieldOfView();
    const Vector2 canvas = Hud::kReferenceSize;
    const double scaleX = 0.5 * canvas.x / (tanHalfHeight * camera->aspect);
    const double scaleY = -0.5 * canvas.y / tanHalfHeight;
    const double lift =
        -canvas.y / (2 * tanHalfHeight) * drawn_figure::kFigureHeight * drawn_figure::kBodyTop * 0.5;
    GroundProjection& g = m_ground;
    const double* image[3] = {origin, alongX, alongZ};
    for (int i = 0; i < 3; ++i) {
        g.depth[i] = image[i][2];
        g.centreX[i] = scaleX * image[i][0];
        g.centreY[i] = scaleY * image[i][1];
    }
    g.centreY[0] += lift;
    g.canvasMiddle[0] = 0.5 * canvas.x;
    g.canvasMiddle[1] = 0.5 * canvas.y;
    g.nearClip = camera->nearClip;
    g.degenerate = false;
    for (int i = 0; i < 3; ++i)
        g.degenerate |=
            !std::isfinite(g.depth[i]) || !std::isfinite(g.centreX[i]) || !std::isfinite(g.centreY[i]);
}

bool FieldArea::IsFreeNow(Vector3 point) const {
    if (point.x < m_min.x || point.x > m_max.x || point.z < m_min.z || point.z > m_max.z)
        return false;
    // Without a camera no body is drawn, so none is under a control.
    if (m_covered.empty() || !m_rememberedFor.camera)
        return true;
    // Not a number, or a field of no size: worked out in full.
    if (!(m_hasCells && point.x >= m_min.x && point.z >= m_min.z))
        return IsBodyFree(point);
    // A point a rounding away from its cell is still inside the margin its cell was classified with.
    const int column = std::min(static_cast<int>((point.x - m_min.x) * m_cellsPerX), kCells - 1);
    const int row = std::min(static_cast<int>((point.z - m_min.z) * m_cellsPerZ), kCells - 1);
    Cell& cell = m_cells[static_cast<std::size_t>(row * kCells + column)];
    if (cell == Cell::Unknown)
        cell = Classify(column, row);
    if (cell == Cell::Free || cell == Cell::Covered)
        return cell == Cell::Free;
    if (cell == Cell::Mixed)
        return IsBodyFreeNearEdges(point, m_allCovered);
    return IsBodyFreeNearEdges(
        point, m_nearSets[static_cast<std::size_t>(cell) - static_cast<std::size_t>(Cell::NearOne)]);
}

bool FieldArea::IsBodyFreeNearEdges(Vector3 point, const std::vector<std::size_t>& near) const {
    // Canvas units: the float projection's rounding is a few thousandths at most.
    constexpr double kSure = 0.1;
    const GroundProjection& g = m_ground;
    const double x = point.x, z = point.z;
    const double depth = g.depth[0] + g.depth[1] * x + g.depth[2] * z;
    if (g.degenerate || !(depth > g.nearClip + 0.01))
        return IsBodyFree(point);
    const double perDepth = 1 / depth;
    const double centreX =
        g.canvasMiddle[0] + (g.centreX[0] + g.centreX[1] * x + g.centreX[2] * z) * perDepth;
    const double centreY =
        g.canvasMiddle[1] + (g.centreY[0] + g.centreY[1] * x + g.centreY[2] * z) * perDepth;
    bool unsure = false;
    for (const std::size_t i : near) {
        const HudRect& rect = m_covered[i];
        const double left = rect.min.x, top = rect.min.y;
        const double right = left + rect.size.x, bottom = top + rect.size.y;
        if (centreX < left - kSure || centreY < top - kSure || centreX >= right + kSure ||
            centreY >= bottom + kSure)
            continue;
        if (centreX >= left + kSure && centreY >= top + kSure && centreX < right - kSure &&
            centreY < bottom - kSure)
            return false;
        unsure = true;
    }
    return unsure ? IsBodyFree(point) : true;
}

bool FieldArea::IsBodyFree(Vector3 point) const {
    const std::optional<DrawnBody> body = DrawnBodyAt(point, 1.0f, false);
    if (!body)
        return true;
    const Vector2 centre = body->centre();
    return std::none_of(m_covered.begin(), m_covered.end(),
                        [&](const HudRect& rect) { return rect.Contains(centre); });
}

// On the ground, in front of the camera, the centre of a drawn body is a projective image of the point
// it stands on (both of its canvas coordinates are affine in the point over the depth, itself affine),
// so a cell maps into the bounds of its corners' images. Those bounds, widened by far more than the
// rounding of a projection, decide the cell when they clear every control or lie inside one.
FieldArea::Cell FieldArea::Classify(int column, int row) const {
    constexpr float kMargin = 0.5f;        // canvas units
    constexpr float kDepthMargin = 0.01f;  // world units in front of the near plane
    const float nearest = std::max(m_rememberedFor.camera->nearClip, 0.0f) + kDepthMargin;
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 4; ++corner) {
        const int c = column + corner % 2, r = row + corner / 2;
        const Vector3 at{m_min.x + (m_max.x - m_min.x) * static_cast<float>(c) / kCells, 0,
                         m_min.z + (m_max.z - m_min.z) * static_cast<float>(r) / kCells};
        const std::optional<DrawnBody> body = DrawnBodyAt(at, 1.0f, false);
        if (!body || !(body->depth > nearest))
            return Cell::Mixed;
        const Vector2 centre = body->centre();
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y))
            return Cell::Mixed;
        low = {std::min(low.x, centre.x - kMargin), std::min(low.y, centre.y - kMargin)};
        high = {std::max(high.x, centre.x + kMargin), std::max(high.y, centre.y + kMargin)};
    }
    std::vector<std::size_t> near;
    for (std::size_t i = 0; i < m_covered.size(); ++i) {
        const HudRect& rect = m_covered[i];
        const Vector2 end = rect.min + rect.size;
        if (low.x >= rect.min.x && low.y >= rect.min.y && high.x < end.x && high.y < end.y)
            return Cell::Covered;
        if (high.x >= rect.min.x && low.x <= end.x && high.y >= rect.min.y && low.y <= end.y)
            near.push_back(i);
    }
    if (near.empty())
        return Cell::Free;
    // The bounds clear every other rectangle: only these can hold a body's centre from the cell.
    auto set = std::find(m_nearSets.begin(), m_nearSets.end(), near);
    if (set == m_nearSets.end()) {
        if (m_nearSets.size() >= kMostNearSets)
            return Cell::Mixed;
        set = m_nearSets.insert(set, std::move(near));
    }
    return static_cast<Cell>(static_cast<std::size_t>(Cell::NearOne) +
                             static_cast<std::size_t>(set - m_nearSets.begin()));
}

Vector3 FieldArea::KeepFree(Vector3 point) const {
    FollowCamera();
    return KeepFreeNow(point);
}

void FieldArea::KeepFree(std::vector<Vector3>& points) const {
    FollowCamera();
    for (Vector3& point : points)
        point = KeepFreeNow(point);
}

Vector3 FieldArea::KeepFreeNow(Vector3 point) const {
    const Vector3 inside = Clamp({point.x, 0, point.z});
    const std::uint64_t key = (std::uint64_t{FloatBits(inside.x)} << 32) | FloatBits(inside.z);
    Remembered& entry = m_remembered[(key * 0x9E3779B97F4A7C15ull) >> 56];
    if (entry.used && entry.point == key)
        return entry.free;
    // Field by field: a whole-entry copy reads back the stores it was just made of.
    const Vector3 free = IsFreeNow(inside) ? inside : SearchFree(inside);
    entry.point = key;
    entry.free = free;
    entry.used = true;
    return free;
}

Vector3 FieldArea::SearchFree(Vector3 inside) const {
    const SearchDirections& directions = Directions();
    for (float reach = kSearchStep; reach <= kSearchReach; reach += kSearchStep)
        for (int i = 0; i < kDirections; ++i) {
            const Vector3 candidate =
                Clamp({inside.x + directions.cos[i] * reach, 0, inside.z + directions.sin[i] * reach});
            if (IsFreeNow(candidate))
                return candidate;
        }
    return inside;
}

Vector3 FieldArea::RandomFree(Random& random) const {
    FollowCamera();
    Vector3 point;
    for (int i = 0; i < kRandomTries; ++i) {
        point = {random.Range(m_min.x, m_max.x), 0, random.Range(m_min.z, m_max.z)};
        if (IsFreeNow(point))
            return point;
    }
    return KeepFreeNow(point);
}

bool FieldArea::IsPathFree(Vector3 from, Vector3 to) const {
    FollowCamera();
    const int steps = static_cast<int>(std::ceil(Vector3::Distance(from, to) / kSearchStep));
    for (int i = 1; i <= steps; ++i)
        if (!IsFreeNow(Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))))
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
