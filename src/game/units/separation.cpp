#include "game/units/separation.h"

#include <algorithm>
#include <cmath>

namespace kunai {
namespace {

// A crowd that spreads over a whole field in one frame is capped at this many cells a side.
constexpr int kMaxCellsPerSide = 256;
constexpr float kGoldenAngle = 2.39996323f;

}  // namespace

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

    // Bodies sorted by cell (a counting sort, so each cell holds its bodies in number order):
    // m_sorted[m_cellStart[c] .. m_cellStart[c + 1]) are in c.
    m_cellOf.resize(count);
    m_cellStart.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        m_cellOf[i] = row(positions[i].z) * columns + column(positions[i].x);
        ++m_cellStart[static_cast<std::size_t>(m_cellOf[i]) + 1];
    }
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
                for (; k < end; ++k) {
                    float dx = x - m_sortedX[static_cast<std::size_t>(k)];
                    float dz = z - m_sortedZ[static_cast<std::size_t>(k)];
                    const float squared = dx * dx + dz * dz;
                    // The root is correctly rounded and kSpacing² is exact, so this is the same test
                    // as on the distance, without the root for the pairs far enough apart.
                    if (squared >= kSpacing * kSpacing)
                        continue;
                    const auto j = static_cast<std::size_t>(m_sorted[static_cast<std::size_t>(k)]);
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
            }
        m_push[i] = pushed;
    }

    const float limit = kMaxPushSpeed * deltaSeconds;
    for (Vector3& push : m_push) {
        const float length = std::sqrt(push.x * push.x + push.z * push.z);
        if (length > limit)
            push = push * (limit / length);
    }
    return m_push;
}

}  // namespace kunai
