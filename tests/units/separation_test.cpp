/*
 * Compares the nudges that keep bodies apart with two plain models worked out here. EveryPair goes
 * through every pair and is compared with a small tolerance; InGridOrder adds the same nudges in
 * the order of a grid and has to match to the last bit. Both run over the same set of crowds, from
 * nobody to a thousand bodies, and a last test covers a step of no time.
 */
#include "game/units/separation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kunai {
namespace {

// The nudges worked out pair by pair over every pair, as the rule says them.
std::vector<Vector3> EveryPair(const std::vector<Vector3>& positions, float deltaSeconds) {
    std::vector<Vector3> push(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        for (std::size_t j = i + 1; j < positions.size(); ++j) {
            // Only the ground plane counts: height is left out of the distance and the nudge has
            // no y part.
            float dx = positions[i].x - positions[j].x, dz = positions[i].z - positions[j].z;
            float distance = std::sqrt(dx * dx + dz * dz);
            if (distance >= Separation::kSpacing)
                continue;
            // Bodies on one spot have no direction between them and dividing by the distance would
            // fail, so the direction comes from their two numbers. It is the same on every run,
            // and different pairs in a heap are sent different ways.
            if (distance < 1e-4f) {
                const float angle = 2.39996323f * static_cast<float>(i + j);
                dx = std::cos(angle);
                dz = std::sin(angle);
                distance = 1;
            } else {
                dx /= distance;
                dz /= distance;
            }
            const float half = (Separation::kSpacing - std::min(distance, Separation::kSpacing)) * 0.5f;
            push[i] += Vector3{dx * half, 0, dz * half};
            push[j] -= Vector3{dx * half, 0, dz * half};
        }
    const float limit = Separation::kMaxPushSpeed * deltaSeconds;
    // The limit applies to the sum over all pairs and shortens it without turning it. A body with
    // no push has length 0, which is never above the limit, so there is no division by zero.
    for (Vector3& p : push)
        if (const float length = std::sqrt(p.x * p.x + p.z * p.z); length > limit)
            p = p * (limit / length);
    return push;
}

// The same nudges summed in the grid's own order, pair by pair: cells of one spacing from the crowd's
// lowest corner, and for each body in number order the later bodies of the nine cells around it, by
// cell (row by row, a row left to right) and then by number. Sums in another order may differ in the
// last bits, and the game's recordings replay only if they do not.
std::vector<Vector3> InGridOrder(const std::vector<Vector3>& positions, float deltaSeconds) {
    constexpr float kSpacing = Separation::kSpacing;
    std::vector<Vector3> push(positions.size());
    // With no bodies there is no positions[0] to start the bounds from, and one body has nobody to
    // be nudged by.
    if (positions.size() < 2)
        return push;
    float minX = positions[0].x, minZ = positions[0].z, maxX = minX, maxZ = minZ;
    for (const Vector3& p : positions) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    // A span of 2.5 spacings gives 2 + 1 = 3 cells. The count stays between 1 and 256 however wide
    // the crowd is.
    const auto cells = [](float span) { return std::clamp(static_cast<int>(span / kSpacing) + 1, 1, 256); };
    const int columns = cells(maxX - minX), rows = cells(maxZ - minZ);
    const auto cellOf = [&](const Vector3& p) {
        // A body on the far edge, or beyond the 256th cell, is counted into the last one. Bodies
        // in reach of each other still land in the same or neighbouring cells, so no pair is lost.
        return std::pair{std::min(static_cast<int>((p.x - minX) / kSpacing), columns - 1),
                         std::min(static_cast<int>((p.z - minZ) / kSpacing), rows - 1)};
    };
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto [cx, cz] = cellOf(positions[i]);
        // At the border some of these cells lie outside the grid; no body has such a cell, so they
        // match nothing.
        for (int nz = cz - 1; nz <= cz + 1; ++nz)
            for (int nx = cx - 1; nx <= cx + 1; ++nx)
                for (std::size_t j = i + 1; j < positions.size(); ++j) {
                    // Going through all later bodies once per cell is slow but gives the order
                    // plainly. Taking only j above i handles each pair once.
                    if (cellOf(positions[j]) != std::pair{nx, nz})
                        continue;
                    const float dx = positions[i].x - positions[j].x, dz = positions[i].z - positions[j].z;
                    float distance = std::sqrt(dx * dx + dz * dz);
                    if (distance >= kSpacing)
                        continue;
                    float alongX = dx, alongZ = dz;
                    if (distance < 1e-4f) {
                        const float angle = 2.39996323f * static_cast<float>(i + j);
                        alongX = std::cos(angle);
                        alongZ = std::sin(angle);
                        distance = 1;
                    } else {
                        alongX /= distance;
                        alongZ /= distance;
                    }
                    const float half = (kSpacing - std::min(distance, kSpacing)) * 0.5f;
                    push[i] += Vector3{alongX * half, 0, alongZ * half};
                    push[j] -= Vector3{alongX * half, 0, alongZ * half};
                }
    }
    const float limit = Separation::kMaxPushSpeed * deltaSeconds;
    for (Vector3& p : push)
        if (const float length = std::sqrt(p.x * p.x + p.z * p.z); length > limit)
            p = p * (limit / length);
    return push;
}

// Equal to the last bit, the sign of a zero included.
bool SameBits(float a, float b) {
    // Comparing with == would take 0 and -0 for equal, and the two differ in their bits.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Crowd {
    std::string name;
    std::vector<Vector3> positions;
};

std::vector<Crowd> Crowds() {
    // The fixed seed gives both tests the same crowds on every run. The crowds draw from one
    // generator, so changing an earlier one changes those after it.
    std::mt19937 random(11);
    const auto scattered = [&](int count, float side) {
        std::uniform_real_distribution<float> along(-side / 2, side / 2);
        std::vector<Vector3> positions;
        for (int i = 0; i < count; ++i)
            positions.push_back({along(random), 0.3f, along(random)});
        return positions;
    };
    std::vector<Vector3> stacked = scattered(40, 2);
    stacked.insert(stacked.end(), stacked.begin(), stacked.begin() + 10);  // ten bodies on others' spots
    std::vector<Vector3> line;
    for (int i = 0; i < 60; ++i)
        line.push_back({0.4f * static_cast<float>(i), 0, 0});
    return {
        {"nobody", {}},
        {"one", {{1, 0, 1}}},
        {"a pair on one spot", {{1, 0, 1}, {1, 0, 1}}},
        {"a pair just in reach", {{0, 0, 0}, {Separation::kSpacing * 0.99f, 0, 0}}},
        {"a pair just out of reach", {{0, 0, 0}, {Separation::kSpacing, 0, 0}}},
        {"bodies on others' spots", stacked},
        {"a line across many cells", line},
        {"a loose army", scattered(300, 20)},
        {"a packed army", scattered(1000, 8)},
        {"a field wider than the grid", scattered(200, 500)},
    };
}

// Pairs are found through a grid, taken in its own order: the nudges must be those of every pair.
TEST(SeparationTest, EveryBodyIsNudgedByEveryPairInReachAndNoMoreThanTheSpeedAllows) {
    constexpr float kStep = 1.0f / 60;
    // One object steps through all the crowds, large and small, so anything left over from an
    // earlier crowd would show up as a wrong nudge.
    Separation separation;
    for (const Crowd& crowd : Crowds()) {
        const std::vector<Vector3>& push = separation.Step(crowd.positions, kStep);
        const std::vector<Vector3> expected = EveryPair(crowd.positions, kStep);
        ASSERT_EQ(push.size(), expected.size()) << crowd.name;
        int wrong = 0;
        // Wrong bodies are counted so that a bad crowd gives one failure and not hundreds. The
        // tolerance allows for sums made in another order; y has to be exactly 0.
        for (std::size_t i = 0; i < push.size(); ++i)
            wrong += std::fabs(push[i].x - expected[i].x) > 1e-5f ||
                     std::fabs(push[i].z - expected[i].z) > 1e-5f || push[i].y != 0;
        EXPECT_EQ(wrong, 0) << crowd.name;
    }
}

TEST(SeparationTest, TheNudgesAreSummedInTheGridsOrder) {
    constexpr float kStep = 1.0f / 60;
    Separation separation;
    for (const Crowd& crowd : Crowds()) {
        const std::vector<Vector3>& push = separation.Step(crowd.positions, kStep);
        // No tolerance here: a change in the order of the sums fails this test even where the one
        // above still passes.
        const std::vector<Vector3> expected = InGridOrder(crowd.positions, kStep);
        ASSERT_EQ(push.size(), expected.size()) << crowd.name;
        int wrong = 0;
        for (std::size_t i = 0; i < push.size(); ++i)
            wrong += !SameBits(push[i].x, expected[i].x) || !SameBits(push[i].y, expected[i].y) ||
                     !SameBits(push[i].z, expected[i].z);
        EXPECT_EQ(wrong, 0) << crowd.name;
    }
}

TEST(SeparationTest, AStepOfNoTimeNudgesNobody) {
    Separation separation;
    // The speed limit times zero seconds is 0, so even two bodies a tenth apart must not move.
    for (const Vector3& push : separation.Step({{0, 0, 0}, {0.1f, 0, 0}}, 0))
        EXPECT_TRUE(push == Vector3{});
}

}  // namespace
}  // namespace kunai
