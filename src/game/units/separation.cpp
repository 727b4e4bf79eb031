#include "game/units/separation.h"

// Four pairs at a time with SSE; without it (another processor, a browser build without vector
// instructions) the scalar loops take every pair, with the same sums.
#ifdef __SSE__
#include <xmmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kunai {
namespace {

// A crowd that spreads over a whole field in one frame is capped at this many cells a side.
constexpr int kMaxCellsPerSide = 256;
constexpr float kGoldenAngle = 2.39996323f;
// Up to this many bodies the pairs are found by comparing cells, without laying out the grid.
constexpr std::size_t kFewBodies = 48;

}  // namespace

// Body i against body j > i, in the order the grid meets them: i's sum runs in `pushed`.
inline void Separation::Push(std::size_t i, std::size_t j, float dx, float dz, Vector3& pushed) {
    const float squared = dx * dx + dz * dz;
    // The root is correctly rounded and kSpacing² is exact, so this is the same test as on the
    // distance, without the root for the pairs far enough apart.
    if (squared >= kSpacing * kSpacing)
        return;
    float distance = std::sqrt(squared);
    if (distance < 1e-4f) {
        // Two bodies on one spot part in a direction fixed by who they are.
        const float angle = kGoldenAngle * static_cast<float>(i + j);
        dx = std::cos(angle);
        dz = std::sin(angle);
        distance = 1;
    } else {
        dx /= distance;
        dz /= distance;
    }
    const float half = (kSpacing - std::min(distance, kSpacing)) * 0.5f;
    pushed += Vector3{dx * half, 0, dz * half};
    m_push[j] -= Vector3{dx * half, 0, dz * half};
}

const std::vector<Vector3>& Separation::Step(const std::vector<Vector3>& positions, float deltaSeconds) {
    const std::size_t count = positions.size();
    m_push.assign(count, Vector3{});
    if (count < 2 || deltaSeconds <= 0)
        return m_push;

    float minX = positions[0].x, minZ = positions[0].z, maxX = minX, maxZ = minZ;
    for (const Vector3& p : positions) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    const auto cellsAlong = [](float span) {
        return std::clamp(static_cast<int>(span / kSpacing) + 1, 1, kMaxCellsPerSide);
    };
    const int columns = cellsAlong(maxX - minX);
    const int rows = cellsAlong(maxZ - minZ);
    const auto column = [&](float x) {
        return std::min(static_cast<int>((x - minX) / kSpacing), columns - 1);
    };
    const auto row = [&](float z) { return std::min(static_cast<int>((z - minZ) / kSpacing), rows - 1); };
    m_cellOf.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        m_cellOf[i] = row(positions[i].z) * columns + column(positions[i].x);

    if (count <= kFewBodies)
        PushByScan(positions, columns);
    else
        PushByGrid(positions, columns, rows);

    const float limit = kMaxPushSpeed * deltaSeconds;
    for (Vector3& push : m_push) {
        const float length = std::sqrt(push.x * push.x + push.z * push.z);
        if (length > limit)
            push = push * (limit / length);
    }
    return m_push;
}

// The grid's order without the grid: for each body, the later bodies in the nine cells around it by
// cell (row by row, a row left to right) and then by number. Bodies too far apart to push each other
// change no sum, so the pairs in reach are found first, four at a time, and only they are put in order.
void Separation::PushByScan(const std::vector<Vector3>& positions, int columns) {
    const std::size_t count = positions.size();
    m_column.resize(count);
    m_row.resize(count);
    m_sortedX.resize(count);
    m_sortedZ.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        m_column[i] = m_cellOf[i] % columns;
        m_row[i] = m_cellOf[i] / columns;
        m_sortedX[i] = positions[i].x;
        m_sortedZ[i] = positions[i].z;
    }
#ifdef __SSE__
    const __m128 spacingSquared = _mm_set1_ps(kSpacing * kSpacing);
#endif
    for (std::size_t i = 0; i < count; ++i) {
        const float x = positions[i].x, z = positions[i].z;
        m_near.clear();
        const auto consider = [&](std::size_t j) {
            if (std::abs(m_column[j] - m_column[i]) > 1 || std::abs(m_row[j] - m_row[i]) > 1)
                return;
            // Into place by cell, after the bodies of its cell met before it.
            const int cell = m_cellOf[j];
            std::size_t at = m_near.size();
            m_near.push_back(static_cast<int>(j));
            for (; at > 0 && m_cellOf[static_cast<std::size_t>(m_near[at - 1])] > cell; --at)
                m_near[at] = m_near[at - 1];
            m_near[at] = static_cast<int>(j);
        };
        std::size_t j = i + 1;
#ifdef __SSE__
        const __m128 xs = _mm_set1_ps(x), zs = _mm_set1_ps(z);
        for (; j + 4 <= count; j += 4) {
            const __m128 dx = _mm_sub_ps(xs, _mm_loadu_ps(&m_sortedX[j]));
            const __m128 dz = _mm_sub_ps(zs, _mm_loadu_ps(&m_sortedZ[j]));
            const __m128 squared = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dz, dz));
            const int near = _mm_movemask_ps(_mm_cmpnge_ps(squared, spacingSquared));
            for (int lane = 0; lane < 4; ++lane)
                if (near & (1 << lane))
                    consider(j + static_cast<std::size_t>(lane));
        }
#endif
        for (; j < count; ++j) {
            const float dx = x - positions[j].x, dz = z - positions[j].z;
            if (!(dx * dx + dz * dz >= kSpacing * kSpacing))
                consider(j);
        }
        Vector3 pushed = m_push[i];
        for (const int near : m_near) {
            const auto k = static_cast<std::size_t>(near);
            Push(i, k, x - positions[k].x, z - positions[k].z, pushed);
        }
        m_push[i] = pushed;
    }
}

void Separation::PushByGrid(const std::vector<Vector3>& positions, int columns, int rows) {
    const std::size_t count = positions.size();
    // Bodies sorted by cell (a counting sort, so each cell holds its bodies in number order):
    // m_sorted[m_cellStart[c] .. m_cellStart[c + 1]) are in c.
    m_cellStart.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    for (std::size_t i = 0; i < count; ++i)
        ++m_cellStart[static_cast<std::size_t>(m_cellOf[i]) + 1];
    for (std::size_t c = 1; c < m_cellStart.size(); ++c)
        m_cellStart[c] += m_cellStart[c - 1];
    m_sorted.resize(count);
    m_sortedX.resize(count);
    m_sortedZ.resize(count);
    m_cursor.assign(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(m_cursor[static_cast<std::size_t>(m_cellOf[i])]++);
        m_sorted[at] = static_cast<int>(i);
        m_sortedX[at] = positions[i].x;
        m_sortedZ[at] = positions[i].z;
    }
    m_cursor.assign(m_cellStart.begin(), m_cellStart.end() - 1);

#ifdef __SSE__
    const __m128 spacing = _mm_set1_ps(kSpacing);
    const __m128 spacingSquared = _mm_set1_ps(kSpacing * kSpacing);
#endif
    for (std::size_t i = 0; i < count; ++i) {
        const int cx = m_cellOf[i] % columns;
        const int cz = m_cellOf[i] / columns;
        const float x = positions[i].x, z = positions[i].z;
        Vector3 pushed = m_push[i];
        for (int nz = std::max(cz - 1, 0); nz <= std::min(cz + 1, rows - 1); ++nz)
            for (int nx = std::max(cx - 1, 0); nx <= std::min(cx + 1, columns - 1); ++nx) {
                const auto cell = static_cast<std::size_t>(nz * columns + nx);
                int k = m_cursor[cell];
                const int end = m_cellStart[cell + 1];
                while (k < end && m_sorted[static_cast<std::size_t>(k)] <= static_cast<int>(i))
                    ++k;
                m_cursor[cell] = k;
#ifdef __SSE__
                // Four neighbours at a time: the same operations lane by lane (each correctly rounded),
                // the sums taken in order; a pair on one spot takes the scalar way.
                for (; k + 4 <= end; k += 4) {
                    const auto at = static_cast<std::size_t>(k);
                    const __m128 dx = _mm_sub_ps(_mm_set1_ps(x), _mm_loadu_ps(&m_sortedX[at]));
                    const __m128 dz = _mm_sub_ps(_mm_set1_ps(z), _mm_loadu_ps(&m_sortedZ[at]));
                    const __m128 squared = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dz, dz));
                    const int near = _mm_movemask_ps(_mm_cmpnge_ps(squared, spacingSquared));
                    if (near == 0)
                        continue;
                    const __m128 distance = _mm_sqrt_ps(squared);
                    const int onOneSpot = _mm_movemask_ps(_mm_cmplt_ps(distance, _mm_set1_ps(1e-4f)));
                    const __m128 half =
                        _mm_mul_ps(_mm_sub_ps(spacing, _mm_min_ps(spacing, distance)), _mm_set1_ps(0.5f));
                    alignas(16) float pushX[4], pushZ[4], alongX[4], alongZ[4];
                    _mm_store_ps(pushX, _mm_mul_ps(_mm_div_ps(dx, distance), half));
                    _mm_store_ps(pushZ, _mm_mul_ps(_mm_div_ps(dz, distance), half));
                    _mm_store_ps(alongX, dx);
                    _mm_store_ps(alongZ, dz);
                    for (int lane = 0; lane < 4; ++lane) {
                        if (!(near & (1 << lane)))
                            continue;
                        const auto j =
                            static_cast<std::size_t>(m_sorted[at + static_cast<std::size_t>(lane)]);
                        if (onOneSpot & (1 << lane)) {
                            Push(i, j, alongX[lane], alongZ[lane], pushed);
                            continue;
                        }
                        pushed.x += pushX[lane];
                        pushed.z += pushZ[lane];
                        m_push[j].x -= pushX[lane];
                        m_push[j].z -= pushZ[lane];
                    }
                }
#endif
                for (; k < end; ++k) {
                    const auto at = static_cast<std::size_t>(k);
                    Push(i, static_cast<std::size_t>(m_sorted[at]), x - m_sortedX[at], z - m_sortedZ[at],
                         pushed);
                }
            }
        m_push[i] = pushed;
    }
}

}  // namespace kunai
