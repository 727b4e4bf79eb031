#pragma once

#include <vector>

#include "platform/engine/vector3.h"

namespace kunai {

// Keeps the bodies of one side apart on the ground: every pair nearer than `kSpacing` is pushed apart
// along the line between them, each by half the shortfall, and no body moves more than
// `kMaxPushSpeed` world units per second, so a crowd loosens smoothly instead of jittering. Pairs are
// found through a grid of cells one spacing wide, so a step costs time in proportion to the bodies.
class Separation {
  public:
    // Centre distance two bodies settle at: a drawn body is about 0.55 wide, and a little air
    // between two bodies keeps each one visible and pickable.
    static constexpr float kSpacing = 0.75f;
    static constexpr float kMaxPushSpeed = 3.0f;

    // The nudges of one frame of `deltaSeconds` for bodies at `positions` (y is ignored): one
    // offset per body, on the ground plane.
    const std::vector<Vector3>& Step(const std::vector<Vector3>& positions, float deltaSeconds);

  private:
    void Push(std::size_t i, std::size_t j, float dx, float dz, Vector3& pushed);
    void PushByScan(const std::vector<Vector3>& positions, int columns);
    void PushByGrid(const std::vector<Vector3>& positions, int columns, int rows);
    // Runs of sorted bodies: at most three cells a row, three rows.
    struct Runs {
        int begin[9];
        int end[9];
        int count = 0;
    };
    void PushRuns(std::size_t i, float x, float z, const Runs& runs, float& pushedX, float& pushedZ);

    std::vector<Vector3> m_push;
    std::vector<int> m_cellOf;
    std::vector<int> m_cellStart;
    // The bodies in cell order (by number for few bodies), with their ground positions beside them:
    // neighbours are read from memory in a row.
    std::vector<int> m_sorted;
    std::vector<float> m_sortedX;
    std::vector<float> m_sortedZ;
    // Per cell, the next free place while the bodies are sorted, then its first body of a higher
    // number than the one being pushed.
    std::vector<int> m_later;
    // Each body's place in the sorted order, and the pushes by place while the grid is worked.
    std::vector<int> m_slot;
    std::vector<float> m_pushX;
    std::vector<float> m_pushZ;
    // For few bodies: each one's cell column and row, and the later ones near it in the grid's order.
    std::vector<int> m_column;
    std::vector<int> m_row;
    std::vector<int> m_near;
};

}  // namespace kunai
