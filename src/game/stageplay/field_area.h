#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/hud/hud_rect.h"
#include "platform/engine/vector3.h"

namespace kunai {

class Camera;
class Random;

// The part of the battlefield a finger can reach: the field's rectangle on the ground, less the
// ground the HUD's controls cover on the canvas (the side and skill buttons, the top and bottom
// panels). Units stand, walk and appear, and boxes drop, only where it is free, so a tap meant for
// one of them never lands on a button instead. The canvas is fitted whole into every window, so the
// covered areas are the same for every window shape.
class FieldArea {
  public:
    // How far a covered point is searched around for the nearest free one, in world units.
    static constexpr float kSearchStep = 0.1f;
    static constexpr float kSearchReach = 8.0f;

    void SetBounds(Vector3 min, Vector3 max);
    // The canvas rectangles the HUD's controls take, widened by `margin` canvas units.
    void SetCovered(std::vector<HudRect> covered, float margin);
    const std::vector<HudRect>& covered() const { return m_covered; }

    Vector3 min() const { return m_min; }
    Vector3 max() const { return m_max; }
    // Inside the field, and the body of a unit standing there is not drawn under a control.
    bool IsFree(Vector3 point) const;
    // The point itself when free, else the nearest free point found around it (on the ground).
    // Every unit on the field is kept free every frame, and most stand where they stood: the answer
    // for a point is remembered while the camera and the covered areas stay exactly as they were.
    Vector3 KeepFree(Vector3 point) const;
    // KeepFree of every point, in place: the camera is read once for them all.
    void KeepFree(std::vector<Vector3>& points) const;
    // A uniform draw over the field, drawn again (a few times) while it falls under a control.
    Vector3 RandomFree(Random& random) const;
    // Whether a straight walk from `from` to `to` stays free all the way.
    bool IsPathFree(Vector3 from, Vector3 to) const;
    // A free point a unit at `from` can walk to in a straight line without passing under a control;
    // `from` itself when a few draws find none.
    Vector3 RandomFreeInReach(Random& random, Vector3 from) const;

  private:
    // What IsFree reads of the main camera: which one, its world placement and its lens.
    struct CameraState {
        const Camera* camera = nullptr;
        std::array<float, 10> values{};
        bool operator==(const CameraState& other) const;
    };
    // The centre of a drawn body as a function of the ground point it stands on, worked out in double
    // from the camera: depth and canvas position, off the game's own float projection by far less
    // than kSure. Each canvas coordinate is a constant plus an affine function of the ground point
    // over its depth, itself affine; an affine function is kept as its value at the origin and its
    // slopes along x and z.
    struct GroundProjection {
        double depth[3];
        double centreX[3];
        double centreY[3];
        double canvasMiddle[2];
        double nearClip = 0;
        // Some factor is not finite: every point is worked out in full.
        bool degenerate = true;
    };
    // What a cell of the ground grid is known to be: every point of it free, every point of it under
    // one control, neither, or not worked out yet; kNearOne + i when it is neither and only the covered
    // rectangles of m_nearSets[i] come near it.
    enum class Cell : std::uint8_t { Unknown, Free, Covered, Mixed, NearOne };
    static constexpr std::size_t kMostNearSets = 255 - static_cast<std::size_t>(Cell::NearOne);
    static constexpr int kCells = 128;
    struct Remembered {
        std::uint64_t point = 0;
        Vector3 free;
        bool used = false;
    };
    static constexpr std::size_t kRemembered = 256;

    Vector3 Clamp(Vector3 point) const;
    Vector3 SearchFree(Vector3 inside) const;
    // Forgets every answer when the main camera is no longer the one they were worked out for.
    void FollowCamera() const;
    void Forget() const;
    Vector3 KeepFreeNow(Vector3 point) const;
    // IsFree for the camera the answers are kept for.
    bool IsFreeNow(Vector3 point) const;
    // The body of a unit at the point, worked out in full.
    bool IsBodyFree(Vector3 point) const;
    // The same from the ground projection where it is sure, else in full; against the covered
    // rectangles numbered in `near`.
    bool IsBodyFreeNearEdges(Vector3 point, const std::vector<std::size_t>& near) const;
    Cell Classify(int column, int row) const;

    Vector3 m_min;
    Vector3 m_max;
    // Cells per world unit along x and z, and whether the field has a size they can be counted on.
    float m_cellsPerX = 0;
    float m_cellsPerZ = 0;
    bool m_hasCells = false;
    std::vector<HudRect> m_covered;
    // The numbers of all the covered rectangles, for a cell near too many of them to list.
    std::vector<std::size_t> m_allCovered;
    // The distinct sets of covered rectangles that come near a cell, each in number order.
    mutable std::vector<std::vector<std::size_t>> m_nearSets;
    mutable CameraState m_rememberedFor;
    mutable std::array<Remembered, kRemembered> m_remembered{};
    // The ground in kCells × kCells cells over the field, each worked out the first time a point in it
    // is asked about, so that most points need no projection.
    mutable std::array<Cell, kCells * kCells> m_cells{};
    mutable GroundProjection m_ground{};
};

}  // namespace kunai
