#include "game/units/separation.h"

// Four pairs at a time with SSE; without it (another processor, a browser build without vector
// instructions) the scalar loops take every pair, with the same sums.
#ifdef __SSE2__
#include <emmintrin.h>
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
// A run of sorted bodies is read four at a time, up to four past its end (an empty run reads four).
constexpr std::size_t kRunPadding = 4;

// Two bodies on one spot part in a direction fixed by who they are: the push of i away from j.
void PartOnOneSpot(std::size_t i, std::size_t j, float& pushX, float& pushZ) {
    const float angle = kGoldenAngle * static_cast<float>(i + j);
    const float distance = 1;
    const float half = (Separation::kSpacing - std::min(distance, Separation::kSpacing)) * 0.5f;
    pushX = std::cos(angle) * half;
    pushZ = std::sin(angle) * half;
}

// The push of body i away from body j, which lies (dx, dz) from it; false when they are far enough apart.
inline bool PairPush(std::size_t i, std::size_t j, float dx, float dz, float& pushX, float& pushZ) {
    const float squared = dx * dx + dz * dz;
    // The root is correctly rounded and kSpacing² is exact, so this is the same test as on the
    // distance, without the root for the pairs far enough apart.
    if (squared >= Separation::kSpacing * Separation::kSpacing)
        return false;
    const float distance = std::sqrt(squared);
    if (distance < 1e-4f) {
        PartOnOneSpot(i, j, pushX, pushZ);
    } else {
        const float half = (Separation::kSpacing - std::min(distance, Separation::kSpacing)) * 0.5f;
        pushX = dx / distance * half;
        pushZ = dz / distance * half;
    }
    return true;
}

}  // namespace

// Body i against body j > i, in the order the grid meets them: i's sum runs in `pushed`.
inline void Separation::Push(std::size_t i, std::size_t j, float dx, float dz, Vector3& pushed) {
    float pushX, pushZ;
    if (!PairPush(i, j, dx, dz, pushX, pushZ))
        return;
    pushed += Vector3{pushX, 0, pushZ};
    m_push[j] -= Vector3{pushX, 0, pushZ};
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
#ifdef __SSE2__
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
#ifdef __SSE2__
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
    // m_sorted[m_cellStart[c] .. m_cellStart[c + 1]) are in c. Cells of one row follow each other, so
    // the later bodies of the cells of a row around a body come in a few runs of the sorted bodies.
    m_cellStart.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    for (std::size_t i = 0; i < count; ++i)
        ++m_cellStart[static_cast<std::size_t>(m_cellOf[i]) + 1];
    for (std::size_t c = 1; c < m_cellStart.size(); ++c)
        m_cellStart[c] += m_cellStart[c - 1];
    m_sorted.resize(count);
    m_sortedX.assign(count + kRunPadding, 0);
    m_sortedZ.assign(count + kRunPadding, 0);
    m_pushX.assign(count + kRunPadding, 0);
    m_pushZ.assign(count + kRunPadding, 0);
    m_slot.resize(count);
    m_later.assign(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(m_later[static_cast<std::size_t>(m_cellOf[i])]++);
        m_slot[i] = static_cast<int>(at);
        m_sorted[at] = static_cast<int>(i);
        m_sortedX[at] = positions[i].x;
        m_sortedZ[at] = positions[i].z;
    }

    // Bodies are taken in number order, each cell's in a row: a cell's later bodies begin after
    // the ones taken so far.
    m_later.assign(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        ++m_later[static_cast<std::size_t>(m_cellOf[i])];
        const int cx = m_cellOf[i] % columns;
        const int cz = m_cellOf[i] / columns;
        const int first = std::max(cx - 1, 0);
        const int last = std::min(cx + 1, columns - 1);
        const float x = positions[i].x, z = positions[i].z;
        const auto slot = static_cast<std::size_t>(m_slot[i]);
        float pushedX = m_pushX[slot], pushedZ = m_pushZ[slot];
        // The later bodies of each cell, cell by cell; in a row, a cell's join the run before them
        // when none of its own were taken yet (no earlier body comes between), and an empty run
        // gives way to the next.
        Runs runs;
        for (int nz = std::max(cz - 1, 0); nz <= std::min(cz + 1, rows - 1); ++nz) {
            const auto row = static_cast<std::size_t>(nz * columns);
            int run = runs.count;
            runs.begin[run] = m_later[row + static_cast<std::size_t>(first)];
            for (auto cell = row + static_cast<std::size_t>(first) + 1;
                 cell <= row + static_cast<std::size_t>(last); ++cell) {
                const bool apart = m_later[cell] != m_cellStart[cell];
                runs.end[run] = m_cellStart[cell];
                run += apart && runs.begin[run] != runs.end[run];
                runs.begin[run] = apart ? m_later[cell] : runs.begin[run];
            }
            runs.end[run] = m_cellStart[row + static_cast<std::size_t>(last) + 1];
            runs.count = run + (runs.begin[run] != runs.end[run]);
        }
        PushRuns(i, x, z, runs, pushedX, pushedZ);
        m_pushX[slot] = pushedX;
        m_pushZ[slot] = pushedZ;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(m_slot[i]);
        m_push[i] = Vector3{m_pushX[slot], 0, m_pushZ[slot]};
    }
}

// Body i against the later bodies of `runs`, in their order; the pushes of the others are kept by
// place in m_pushX and m_pushZ.
void Separation::PushRuns(std::size_t i, float x, float z, const Runs& runs, float& pushedX, float& pushedZ) {
#ifdef __SSE2__
    // Four bodies at a time, the same operations lane by lane (each correctly rounded). A lane out of
    // the pair adds -0 to the body's sums and takes +0 from the other's, which leaves both as they
    // were, so the sums are those of the pairs alone, taken in the run's order. Every four are
    // worked whole, pairs among them or not: which hold one is hard to foresee, and a wrong guess
    // costs more than the work.
    const __m128 spacing = _mm_set1_ps(kSpacing);
    const __m128 spacingSquared = _mm_set1_ps(kSpacing * kSpacing);
    const __m128 minusZero = _mm_set1_ps(-0.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 nearlyNothing = _mm_set1_ps(1e-4f);
    const __m128 xs = _mm_set1_ps(x), zs = _mm_set1_ps(z);
    const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
    const float* const sortedX = m_sortedX.data();
    const float* const sortedZ = m_sortedZ.data();
    float* const othersX = m_pushX.data();
    float* const othersZ = m_pushZ.data();
    __m128 pushed = _mm_setr_ps(pushedX, pushedZ, 0, 0);
    for (int run = 0; run < runs.count; ++run) {
        int k = runs.begin[run];
        const int end = runs.end[run];
        do {
            const auto at = static_cast<std::size_t>(k);
            const __m128 dx = _mm_sub_ps(xs, _mm_loadu_ps(sortedX + at));
            const __m128 dz = _mm_sub_ps(zs, _mm_loadu_ps(sortedZ + at));
            const __m128 squared = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dz, dz));
            const __m128i inRun = _mm_cmpgt_epi32(_mm_set1_epi32(end - k), lanes);
            const __m128 pair = _mm_and_ps(_mm_cmpnge_ps(squared, spacingSquared), _mm_castsi128_ps(inRun));
            const int pairs = _mm_movemask_ps(pair);
            const __m128 distance = _mm_sqrt_ps(squared);
            const __m128 shortfall = _mm_mul_ps(_mm_sub_ps(spacing, _mm_min_ps(spacing, distance)), half);
            __m128 pushX = _mm_mul_ps(_mm_div_ps(dx, distance), shortfall);
            __m128 pushZ = _mm_mul_ps(_mm_div_ps(dz, distance), shortfall);
            if (const int onOneSpot = _mm_movemask_ps(_mm_cmplt_ps(distance, nearlyNothing)) & pairs) {
                alignas(16) float alongX[4], alongZ[4];
                _mm_store_ps(alongX, pushX);
                _mm_store_ps(alongZ, pushZ);
                for (int lane = 0; lane < 4; ++lane)
                    if (onOneSpot & (1 << lane))
                        PartOnOneSpot(i,
                                      static_cast<std::size_t>(m_sorted[at + static_cast<std::size_t>(lane)]),
                                      alongX[lane], alongZ[lane]);
                pushX = _mm_load_ps(alongX);
                pushZ = _mm_load_ps(alongZ);
            }
            pushX = _mm_and_ps(pair, pushX);
            pushZ = _mm_and_ps(pair, pushZ);
            _mm_storeu_ps(othersX + at, _mm_sub_ps(_mm_loadu_ps(othersX + at), pushX));
            _mm_storeu_ps(othersZ + at, _mm_sub_ps(_mm_loadu_ps(othersZ + at), pushZ));
            const __m128 none = _mm_andnot_ps(pair, minusZero);
            pushX = _mm_or_ps(pushX, none);
            pushZ = _mm_or_ps(pushZ, none);
            // Lane by lane into the body's sums, x and z side by side.
            const __m128 low = _mm_unpacklo_ps(pushX, pushZ);
            const __m128 high = _mm_unpackhi_ps(pushX, pushZ);
            pushed = _mm_add_ps(pushed, low);
            pushed = _mm_add_ps(pushed, _mm_movehl_ps(low, low));
            pushed = _mm_add_ps(pushed, high);
            pushed = _mm_add_ps(pushed, _mm_movehl_ps(high, high));
            k += 4;
        } while (k < end);
    }
    pushedX = _mm_cvtss_f32(pushed);
    pushedZ = _mm_cvtss_f32(_mm_shuffle_ps(pushed, pushed, _MM_SHUFFLE(1, 1, 1, 1)));
#else
    for (int run = 0; run < runs.count; ++run)
        for (int k = runs.begin[run]; k < runs.end[run]; ++k) {
            const auto at = static_cast<std::size_t>(k);
            float pushX, pushZ;
            if (!PairPush(i, static_cast<std::size_t>(m_sorted[at]), x - m_sortedX[at], z - m_sortedZ[at],
                          pushX, pushZ))
                continue;
            pushedX += pushX;
            pushedZ += pushZ;
            m_pushX[at] -= pushX;
            m_pushZ[at] -= pushZ;
        }
#endif
}

}  // namespace kunai
