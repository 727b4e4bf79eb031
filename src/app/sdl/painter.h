#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "app/sdl/canvas_fit.h"

namespace kunai {

// The drawing style of the game over SDL_Renderer: every shape is given in canvas units and drawn
// as coloured triangles, so that panels, dots and icons stay smooth at any window size.
class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer) : m_renderer(renderer) {}

    SDL_Renderer* renderer() const { return m_renderer; }
    // When the renderer is a software one drawing into this ARGB8888 surface, filled rows are written
    // straight into its pixels, which is several times faster than SDL's own blended fills.
    void SetDirectTarget(SDL_Surface* surface);
    SDL_Surface* directTarget() const { return m_direct; }
    const CanvasFit& fit() const { return m_fit; }
    // The clip now, in window pixels.
    SDL_Rect clip() const;
    void SetFit(const CanvasFit& fit) { m_fit = fit; }

    void FillRect(const SDL_FRect& rect, SDL_Color colour);
    void FillGradient(const SDL_FRect& rect, SDL_Color top, SDL_Color bottom);
    void FillRoundedRect(const SDL_FRect& rect, float radius, SDL_Color top, SDL_Color bottom);
    void FillRoundedRect(const SDL_FRect& rect, float radius, SDL_Color colour) {
        FillRoundedRect(rect, radius, colour, colour);
    }
    void RoundedOutline(const SDL_FRect& rect, float radius, float thickness, SDL_Color colour);
    // A soft shadow: layers of growing, fading rounded rectangles below the shape.
    void SoftShadow(const SDL_FRect& rect, float radius, float spread, float alpha = 0.35f);
    void FillCircle(SDL_FPoint centre, float radius, SDL_Color colour) {
        FillEllipse(centre, radius, radius, colour, colour);
    }
    // `inner` at the centre blending to `outer` at the rim (glows, shading).
    void FillEllipse(SDL_FPoint centre, float rx, float ry, SDL_Color inner, SDL_Color outer);
    void Ring(SDL_FPoint centre, float radius, float thickness, SDL_Color colour);
    // A pie slice from `startTurn` over `turns` (0..1 of a full circle, clockwise from twelve o'clock).
    void FillPie(SDL_FPoint centre, float radius, float startTurn, float turns, SDL_Color colour);
    // A convex polygon.
    void FillPolygon(std::span<const SDL_FPoint> points, SDL_Color colour);
    void Line(SDL_FPoint a, SDL_FPoint b, float thickness, SDL_Color colour);
    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour);

    // Only what falls inside `rect` (canvas units) is drawn until the matching PopClip.
    void PushClip(const SDL_FRect& rect);
    void PopClip();
    // The window pixels within the clip drawn on from StartBounds to TakeBounds, as a rectangle that
    // holds them all (empty when none were); with `measureOnly` nothing is drawn, only measured. For
    // telling whether two steps of drawing touch the same pixels.
    void StartBounds(bool measureOnly);
    SDL_Rect TakeBounds();
    // Hands SDL what is left of the shape being built.
    void Flush();

    // Window pixels that an opaque window drawn later in the frame covers whole. Until the window's own
    // turn comes (RemoveOccluder), fills into the direct target leave them out and a shape or text wholly
    // inside one is not drawn; what is measured is drawn in full.
    void AddOccluder(const SDL_Rect& pixels) { m_occluders.push_back(pixels); }
    void RemoveOccluder(const SDL_Rect& pixels);
    const std::vector<SDL_Rect>& occluders() const { return m_occluders; }
    // Whether drawing within these window pixels is left out.
    bool Occluded(float x0, float y0, float x1, float y1) const;

  private:
    int Segments(float radius) const;
    void SetBlend(bool blend);
    // Fills whole-pixel rectangles (window pixels) in one colour.
    void FillPixelRects(std::span<const SDL_FRect> rects, SDL_Color colour);
    // Fills a convex shape row by row as rectangles, shaded from `top` to `bottom`: the software
    // renderer fills rectangles far faster than it blends or shades triangles.
    // Rows inside `exclude` (canvas units) are left out where they cross it.
    void FillRows(std::span<const SDL_FPoint> canvasPoints, SDL_Color top, SDL_Color bottom,
                  const SDL_FRect* exclude = nullptr);
    // The outline of a rounded rectangle into m_outline.
    void RoundedOutlinePoints(const SDL_FRect& rect, float radius);
    void AddVertex(SDL_FPoint canvas, SDL_Color colour);

    // Window pixels [x0, x1) × [y0, y1).
    struct PixelBox {
        int x0, y0, x1, y1;
    };
    // The parts of a box outside every occluder, into m_pieces.
    void CutOccluded(PixelBox box);
    // Widens the bounds being taken by the pixels [x0, x1) × [y0, y1), cut to the clip.
    void AddBounds(int x0, int y0, int x1, int y1);

    SDL_Renderer* m_renderer;
    SDL_Surface* m_direct = nullptr;
    std::vector<SDL_Rect> m_occluders;
    std::vector<PixelBox> m_pieces;
    std::vector<PixelBox> m_cutting;
    bool m_takingBounds = false;
    bool m_measureOnly = false;
    SDL_Rect m_bounds{0, 0, 0, 0};
    CanvasFit m_fit;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<SDL_Rect> m_clips;
    std::vector<SDL_FPoint> m_pixels;
    std::vector<SDL_FPoint> m_outline;
    std::vector<SDL_FRect> m_rows;
    // An edge of the shape FillRows fills, with the rows it spans (window pixels).
    struct Edge {
        SDL_FPoint a;
        SDL_FPoint b;
        float top;
        float bottom;
    };
    std::vector<Edge> m_edges;
    std::vector<const Edge*> m_active;
};

}  // namespace kunai
