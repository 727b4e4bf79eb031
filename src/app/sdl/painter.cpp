#include "app/sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace kunai {
namespace {

constexpr float kTau = 6.28318530718f;

}  // namespace

int Painter::Segments(float radius) const {
    return std::clamp(static_cast<int>(radius * m_fit.scale * 0.6f), 12, 48);
}

void Painter::AddVertex(SDL_FPoint canvas, SDL_Color colour) {
    m_vertices.push_back({m_fit.ToPixels(canvas), colour, {0, 0}});
}

void Painter::Flush() {
    if (!m_vertices.empty())
        SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           nullptr, 0);
    m_vertices.clear();
}

void Painter::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour) {
    AddVertex(a, colour);
    AddVertex(b, colour);
    AddVertex(c, colour);
    Flush();
}

void Painter::FillRect(const SDL_FRect& rect, SDL_Color colour) {
    FillGradient(rect, colour, colour);
}

void Painter::FillGradient(const SDL_FRect& r, SDL_Color top, SDL_Color bottom) {
    const SDL_FPoint a{r.x, r.y}, b{r.x + r.w, r.y}, c{r.x + r.w, r.y + r.h}, d{r.x, r.y + r.h};
    AddVertex(a, top);
    AddVertex(b, top);
    AddVertex(c, bottom);
    AddVertex(a, top);
    AddVertex(c, bottom);
    AddVertex(d, bottom);
    Flush();
}

void Painter::FillRoundedRect(const SDL_FRect& r, float radius, SDL_Color top, SDL_Color bottom) {
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    if (radius <= 0.5f) {
        FillGradient(r, top, bottom);
        return;
    }
    auto colourAt = [&](float y) {
        const float t = r.h > 0 ? std::clamp((y - r.y) / r.h, 0.0f, 1.0f) : 0;
        const auto lerp = [t](Uint8 a, Uint8 b) { return static_cast<Uint8>(a + (b - a) * t); };
        return SDL_Color{lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b),
                         lerp(top.a, bottom.a)};
    };
    const int steps = std::max(2, Segments(radius) / 4);
    std::vector<SDL_FPoint> outline;
    const SDL_FPoint corners[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= steps; ++i) {
            const float angle = kTau * (-0.25f + 0.25f * corner + 0.25f * i / steps);
            outline.push_back(
                {corners[corner].x + std::cos(angle) * radius, corners[corner].y + std::sin(angle) * radius});
        }
    const SDL_FPoint centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SDL_FPoint& a = outline[i];
        const SDL_FPoint& b = outline[(i + 1) % outline.size()];
        AddVertex(centre, colourAt(centre.y));
        AddVertex(a, colourAt(a.y));
        AddVertex(b, colourAt(b.y));
    }
    Flush();
}

void Painter::RoundedOutline(const SDL_FRect& r, float radius, float thickness, SDL_Color colour) {
    radius = std::clamp(radius, thickness, std::min(r.w, r.h) * 0.5f);
    const int steps = std::max(2, Segments(radius) / 4);
    const SDL_FPoint corners[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + radius}};
    std::vector<SDL_FPoint> outer, inner;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= steps; ++i) {
            const float angle = kTau * (-0.25f + 0.25f * corner + 0.25f * i / steps);
            const float c = std::cos(angle), s = std::sin(angle);
            outer.push_back({corners[corner].x + c * radius, corners[corner].y + s * radius});
            inner.push_back(
                {corners[corner].x + c * (radius - thickness), corners[corner].y + s * (radius - thickness)});
        }
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t j = (i + 1) % outer.size();
        AddVertex(outer[i], colour);
        AddVertex(outer[j], colour);
        AddVertex(inner[j], colour);
        AddVertex(outer[i], colour);
        AddVertex(inner[j], colour);
        AddVertex(inner[i], colour);
    }
    Flush();
}

void Painter::SoftShadow(const SDL_FRect& r, float radius, float spread, float alpha) {
    constexpr int kLayers = 3;
    for (int layer = kLayers; layer >= 1; --layer) {
        const float grow = spread * layer / kLayers;
        const SDL_FRect shadow{r.x - grow * 0.5f, r.y - grow * 0.2f + spread * 0.6f, r.w + grow, r.h + grow};
        const Uint8 a = static_cast<Uint8>(255 * alpha / kLayers);
        FillRoundedRect(shadow, radius + grow * 0.5f, {0, 0, 0, a});
    }
}

void Painter::FillEllipse(SDL_FPoint centre, float rx, float ry, SDL_Color inner, SDL_Color outer) {
    const int segments = Segments(std::max(rx, ry));
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTau * i / segments, a1 = kTau * (i + 1) / segments;
        AddVertex(centre, inner);
        AddVertex({centre.x + std::cos(a0) * rx, centre.y + std::sin(a0) * ry}, outer);
        AddVertex({centre.x + std::cos(a1) * rx, centre.y + std::sin(a1) * ry}, outer);
    }
    Flush();
}

void Painter::Ring(SDL_FPoint centre, float radius, float thickness, SDL_Color colour) {
    const int segments = Segments(radius);
    const float inner = std::max(0.0f, radius - thickness);
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTau * i / segments, a1 = kTau * (i + 1) / segments;
        const SDL_FPoint o0{centre.x + std::cos(a0) * radius, centre.y + std::sin(a0) * radius};
        const SDL_FPoint o1{centre.x + std::cos(a1) * radius, centre.y + std::sin(a1) * radius};
        const SDL_FPoint i0{centre.x + std::cos(a0) * inner, centre.y + std::sin(a0) * inner};
        const SDL_FPoint i1{centre.x + std::cos(a1) * inner, centre.y + std::sin(a1) * inner};
        AddVertex(o0, colour);
        AddVertex(o1, colour);
        AddVertex(i1, colour);
        AddVertex(o0, colour);
        AddVertex(i1, colour);
        AddVertex(i0, colour);
    }
    Flush();
}

void Painter::FillPie(SDL_FPoint centre, float radius, float startTurn, float turns, SDL_Color colour) {
    turns = std::clamp(turns, 0.0f, 1.0f);
    const int segments = std::max(1, static_cast<int>(Segments(radius) * turns));
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTau * (startTurn + turns * i / segments - 0.25f);
        const float a1 = kTau * (startTurn + turns * (i + 1) / segments - 0.25f);
        AddVertex(centre, colour);
        AddVertex({centre.x + std::cos(a0) * radius, centre.y + std::sin(a0) * radius}, colour);
        AddVertex({centre.x + std::cos(a1) * radius, centre.y + std::sin(a1) * radius}, colour);
    }
    Flush();
}

void Painter::FillPolygon(std::span<const SDL_FPoint> points, SDL_Color colour) {
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        AddVertex(points[0], colour);
        AddVertex(points[i], colour);
        AddVertex(points[i + 1], colour);
    }
    Flush();
}

void Painter::Line(SDL_FPoint a, SDL_FPoint b, float thickness, SDL_Color colour) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length < 1e-4f)
        return;
    const float nx = -dy / length * thickness * 0.5f, ny = dx / length * thickness * 0.5f;
    const SDL_FPoint quad[4] = {
        {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    FillPolygon(quad, colour);
}

void Painter::PushClip(const SDL_FRect& rect) {
    const SDL_FPoint a = m_fit.ToPixels({rect.x, rect.y});
    const SDL_FPoint b = m_fit.ToPixels({rect.x + rect.w, rect.y + rect.h});
    SDL_Rect pixels{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                    static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                    static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
    if (!m_clips.empty()) {
        SDL_Rect clipped;
        if (!SDL_IntersectRect(&pixels, &m_clips.back(), &clipped))
            clipped = {pixels.x, pixels.y, 0, 0};
        pixels = clipped;
    }
    m_clips.push_back(pixels);
    SDL_RenderSetClipRect(m_renderer, &pixels);
}

void Painter::PopClip() {
    if (!m_clips.empty())
        m_clips.pop_back();
    SDL_RenderSetClipRect(m_renderer, m_clips.empty() ? nullptr : &m_clips.back());
}

}  // namespace kunai
