/*
 * Draws 2D shapes given in canvas units, converting them to pixels through m_fit. Most fills
 * become one-pixel rows in FillRows and reach FillPixelRects, which either calls SDL or blends
 * straight into a surface; rings, pies and opaque radial gradients are queued as triangles and
 * sent by Flush. Every shape that queues vertices flushes before it returns, so a later clip or
 * bounds change cannot affect it. The same two exits also serve bounds measuring and occluders,
 * the rectangles whose pixels need not be drawn. Member vectors are scratch space shared between
 * calls, so a shape must finish with them before another starts.
 */
#include "app/sdl/painter.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>

#include "app/sdl/colour.h"

namespace kunai {
namespace {

// One full turn in radians; the shapes below reckon angles in turns and multiply by this.
constexpr float kTau = 6.28318530718f;

}  // namespace

// The count follows the radius in pixels, not canvas units: 40 pixels give 24 segments, anything
// under 20 gives 12, and 80 or more gives 48.
int Painter::Segments(float radius) const {
    return std::clamp(static_cast<int>(radius * m_fit.scale * 0.6f), 12, 48);
}

// The texture coordinate is unused, because Flush draws with no texture.
void Painter::AddVertex(SDL_FPoint canvas, SDL_Color colour) {
    m_vertices.push_back({m_fit.ToPixels(canvas), colour, {0, 0}});
}

void Painter::SetBlend(bool blend) {
    SDL_SetRenderDrawBlendMode(m_renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

// Sends the queued triangles as one batch. Their bounding box is worked out only when bounds are
// being taken or occluders exist, since nothing else reads it.
void Painter::Flush() {
    if ((m_takingBounds || !m_occluders.empty()) && !m_vertices.empty()) {
        float x0 = m_vertices[0].position.x, x1 = x0, y0 = m_vertices[0].position.y, y1 = y0;
        for (const SDL_Vertex& v : m_vertices) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        // A pixel is drawn when its centre is inside a triangle: the rounded-out box and a pixel more.
        const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
        const int right = static_cast<int>(std::ceil(x1)) + 2, bottom = static_cast<int>(std::ceil(y1)) + 2;
        if (m_takingBounds)
            AddBounds(left, top, right, bottom);
        if (m_measureOnly || Occluded(static_cast<float>(left), static_cast<float>(top),
                                      static_cast<float>(right), static_cast<float>(bottom))) {
            // Dropped vertices must leave the queue too, or they would be drawn as part of the
            // next shape.
            m_vertices.clear();
            return;
        }
    }
    if (!m_vertices.empty()) {
        // Opaque shapes skip blending: the software renderer blends a triangle through a scratch
        // surface the size of its bounds, which is what makes large shapes slow.
        const bool blend = std::any_of(m_vertices.begin(), m_vertices.end(),
                                       [](const SDL_Vertex& v) { return v.color.a != 255; });
        SetBlend(blend);
        SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           nullptr, 0);
    }
    m_vertices.clear();
}

// Fills an outline row by row, with a vertical gradient from `top` to `bottom` and without the
// rows' parts inside `exclude`. Each row runs from its leftmost to its rightmost edge crossing, so
// the outline has to be convex: a notch in the side would be filled in. Points may run in either
// direction, and the last one joins back to the first.
void Painter::FillRows(std::span<const SDL_FPoint> canvasPoints, SDL_Color top, SDL_Color bottom,
                       const SDL_FRect* exclude) {
    // Without `exclude` the hole keeps a height of zero, and no row centre can lie inside it.
    SDL_FRect hole{0, 0, 0, 0};
    if (exclude) {
        const SDL_FPoint a = m_fit.ToPixels({exclude->x, exclude->y});
        hole = {a.x, a.y, exclude->w * m_fit.scale, exclude->h * m_fit.scale};
    }
    if (canvasPoints.size() < 3 || (top.a == 0 && bottom.a == 0))
        return;
    m_pixels.clear();
    float first = 1e9f, last = -1e9f, leftmost = 1e9f, rightmost = -1e9f;
    for (const SDL_FPoint& point : canvasPoints) {
        m_pixels.push_back(m_fit.ToPixels(point));
        first = std::min(first, m_pixels.back().y);
        last = std::max(last, m_pixels.back().y);
        leftmost = std::min(leftmost, m_pixels.back().x);
        rightmost = std::max(rightmost, m_pixels.back().x);
    }
    // Rows reach from floor(first) to last and from round(leftmost) to round(rightmost).
    if (Occluded(std::floor(leftmost) - 1, std::floor(first), std::ceil(rightmost) + 1, std::ceil(last) + 1))
        return;
    m_rows.clear();
    // The edges a row's centre can cross, by their top: each row reads only the edges that span it.
    // A row crosses an edge when one end is at or above its centre and the other below it.
    m_edges.clear();
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        const SDL_FPoint& a = m_pixels[i];
        const SDL_FPoint& b = m_pixels[(i + 1) % m_pixels.size()];
        // Level edges are left out. They never span a row centre, and their zero height would be
        // the divisor when the crossing is computed.
        if (a.y < b.y || b.y < a.y)
            m_edges.push_back({a, b, std::min(a.y, b.y), std::max(a.y, b.y)});
    }
    std::sort(m_edges.begin(), m_edges.end(), [](const Edge& e, const Edge& f) { return e.top < f.top; });
    // Holds pointers into m_edges, which must therefore not grow or be reordered until the row
    // loop ends.
    m_active.clear();
    std::size_t entering = 0;
    for (float y = std::floor(first); y < last; ++y) {
        const float centre = y + 0.5f;
        // An edge counts while top <= centre < bottom. Where two edges meet exactly on a centre,
        // say one from 2 to 4.5 and the next from 4.5 to 8, only the second counts at 4.5.
        while (entering < m_edges.size() && m_edges[entering].top <= centre)
            m_active.push_back(&m_edges[entering++]);
        std::erase_if(m_active, [&](const Edge* edge) { return edge->bottom <= centre; });
        float left = 1e9f, right = -1e9f;
        for (const Edge* edge : m_active) {
            const SDL_FPoint& a = edge->a;
            const SDL_FPoint& b = edge->b;
            // The crossing at the row's centre: an edge from (10, 0) to (20, 10) is met by the row
            // at y 2 at 12.5, which then rounds to 13.
            const float x = a.x + (b.x - a.x) * (centre - a.y) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        left = std::round(left);
        right = std::round(right);
        // This also skips a row that no edge spans, as left is then still 1e9 and right -1e9.
        if (right <= left)
            continue;
        if (centre > hole.y && centre < hole.y + hole.h) {
            // Only the parts of the row beside the hole.
            const float holeLeft = std::round(hole.x), holeRight = std::round(hole.x + hole.w);
            // A row from 10 to 100 with a hole from 30 to 80 leaves 10 to 30 and 80 to 100. The
            // min and max keep both parts within the row when the hole reaches past it or lies
            // wholly to one side.
            if (holeLeft > left)
                m_rows.push_back({left, y, std::min(right, holeLeft) - left, 1});
            if (holeRight < right)
                m_rows.push_back({std::max(left, holeRight), y, right - std::max(left, holeRight), 1});
            continue;
        }
        m_rows.push_back({left, y, right - left, 1});
    }
    if (m_rows.empty())
        return;
    const bool flat = top.r == bottom.r && top.g == bottom.g && top.b == bottom.b && top.a == bottom.a;
    // A vertical gradient in bands a few pixels high: no visible steps, far fewer calls than rows.
    // Within a band, rows of the same extent merge into one rectangle.
    constexpr float kBandHeight = 4;
    // At least 1, so that a shape under a pixel high does not divide by zero or by a tiny number.
    const float span = std::max(last - first, 1.0f);
    auto bandOf = [&](const SDL_FRect& row) {
        // The cast cuts towards zero, so the row above `first` falls in band 0 as well: with first
        // at 10.3, rows 10 to 14 are band 0 and row 15 opens band 1.
        return flat ? 0 : static_cast<int>((row.y - first) / kBandHeight);
    };
    std::size_t start = 0;
    while (start < m_rows.size()) {
        const int band = bandOf(m_rows[start]);
        std::size_t end = start, kept = start;
        // Compacts the band in place: `kept` is the last merged rectangle and never passes `end`,
        // so no unread row is overwritten. Four rows of equal extent become one rectangle 4 high.
        // Rows split by a hole alternate between left and right parts, so they do not merge.
        for (; end < m_rows.size() && bandOf(m_rows[end]) == band; ++end) {
            SDL_FRect& previous = m_rows[kept];
            const SDL_FRect& row = m_rows[end];
            if (end != start && row.x == previous.x && row.w == previous.w &&
                row.y == previous.y + previous.h)
                previous.h += row.h;
            else if (end != start)
                m_rows[++kept] = row;
        }
        // The whole band takes the colour 2 pixels below its first row's top.
        const SDL_Color colour =
            flat ? top : Mix(top, bottom, (m_rows[start].y + kBandHeight * 0.5f - first) / span);
        FillPixelRects(std::span<const SDL_FRect>(m_rows.data() + start, kept - start + 1), colour);
        // Skips the leftovers between `kept` and `end`, which were already merged or moved down.
        start = end;
    }
}

void Painter::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour) {
    const SDL_FPoint points[3] = {a, b, c};
    FillRows(points, colour, colour);
}

// Rounds both edges instead of the size, so neighbours meet without a gap or an overlap. With
// scale 1.5 and no offset, a rectangle from 1 to 2 covers pixels 2 to 3, and the next one starts
// at 3. One that is too thin may round to nothing.
void Painter::FillRect(const SDL_FRect& rect, SDL_Color colour) {
    if (colour.a == 0 || rect.w <= 0 || rect.h <= 0)
        return;
    const SDL_FPoint a = m_fit.ToPixels({rect.x, rect.y});
    const SDL_FPoint b = m_fit.ToPixels({rect.x + rect.w, rect.y + rect.h});
    const SDL_FRect pixels{std::round(a.x), std::round(a.y), std::round(b.x) - std::round(a.x),
                           std::round(b.y) - std::round(a.y)};
    FillPixelRects(std::span<const SDL_FRect>(&pixels, 1), colour);
}

// The common exit for fills in pixel coordinates. Rectangles should lie on whole pixels, because
// the direct path casts them to int, and should not overlap, because a translucent colour would
// then blend twice. Occluders are cut out only on the direct path.
void Painter::FillPixelRects(std::span<const SDL_FRect> rects, SDL_Color colour) {
    if (m_takingBounds) {
        for (const SDL_FRect& rect : rects)
            AddBounds(static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                      static_cast<int>(std::ceil(rect.x + rect.w)),
                      static_cast<int>(std::ceil(rect.y + rect.h)));
        if (m_measureOnly)
            return;
    }
    // With no direct target SDL does the filling, and its own clip rectangle applies.
    if (!m_direct) {
        SetBlend(colour.a != 255);
        SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectsF(m_renderer, rects.data(), static_cast<int>(rects.size()));
        return;
    }
    // Straight into the target's pixels, after everything SDL still holds queued for it.
    SDL_RenderFlush(m_renderer);
    // Direct writes bypass the renderer's clip, so the innermost clip is applied by hand. It also
    // keeps the writes inside the surface.
    SDL_Rect bounds{0, 0, m_direct->w, m_direct->h};
    if (!m_clips.empty() && !SDL_IntersectRect(&bounds, &m_clips.back(), &bounds))
        return;
    const Uint32 a = colour.a;
    const Uint32 argb =
        (Uint32{colour.a} << 24) | (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
    // dst = src * a + dst * (1 - a) on two channels at a time (red with blue, alpha with green), each
    // lane a 16-bit product divided by 255 with rounding.
    const Uint32 keep = 255 - a;
    const Uint32 sourceRb = ((Uint32{colour.r} << 16) | colour.b) * a;
    // Alpha uses 255 as its source value, so an opaque pixel stays opaque: 255 * a + 255 * (255 -
    // a) is 255 * 255, which divides back to 255.
    const Uint32 sourceAg = ((Uint32{255} << 16) | colour.g) * a;
    // Divides both lanes by 255 without a division: add 128, add the high byte, keep the high
    // byte. For 65025 that is 65153, then 65407, then 255. The largest sum stays below 65536, so
    // nothing carries into the neighbouring lane.
    auto divide255 = [](Uint32 lanes) {
        lanes += 0x00800080;
        return ((lanes + ((lanes >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    };
#ifdef __SSE2__
    // The same sums four pixels at a time, a channel to each 16-bit lane: src * a + dst * (1 - a) is
    // at most 255 * 255, so every step stays within its lane. Bytes of an ARGB8888 pixel are B, G, R, A.
    const __m128i zero = _mm_setzero_si128();
    // Products above 32767 turn negative as shorts but keep their bits, and the additions and
    // logical shifts below work on those bits alone.
    const __m128i source = _mm_set_epi16(static_cast<short>(255 * a), static_cast<short>(colour.r * a),
                                         static_cast<short>(colour.g * a), static_cast<short>(colour.b * a),
                                         static_cast<short>(255 * a), static_cast<short>(colour.r * a),
                                         static_cast<short>(colour.g * a), static_cast<short>(colour.b * a));
    const __m128i kept = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i half = _mm_set1_epi16(0x80);
    auto blend = [&](__m128i pixels) {
        __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), kept), source);
        __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), kept), source);
        low = _mm_add_epi16(low, half);
        high = _mm_add_epi16(high, half);
        low = _mm_srli_epi16(_mm_add_epi16(low, _mm_srli_epi16(low, 8)), 8);
        high = _mm_srli_epi16(_mm_add_epi16(high, _mm_srli_epi16(high, 8)), 8);
        // Each lane is at most 255 by now, so packing back to bytes changes no value.
        return _mm_packus_epi16(low, high);
    };
#endif
    for (const SDL_FRect& rect : rects) {
        // Clipping may leave a box inside out when the rectangle lies outside the bounds;
        // CutOccluded then returns no pieces.
        CutOccluded({std::max(bounds.x, static_cast<int>(rect.x)),
                     std::max(bounds.y, static_cast<int>(rect.y)),
                     std::min(bounds.x + bounds.w, static_cast<int>(rect.x + rect.w)),
                     std::min(bounds.y + bounds.h, static_cast<int>(rect.y + rect.h))});
        // The pieces do not overlap, so each pixel is blended once.
        for (const PixelBox& piece : m_pieces) {
            const int x0 = piece.x0, y0 = piece.y0, x1 = piece.x1, y1 = piece.y1;
            for (int y = y0; y < y1; ++y) {
                Uint32* row =
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(m_direct->pixels) + y * m_direct->pitch);
                if (a == 255) {
                    std::fill(row + x0, row + std::max(x0, x1), argb);
                    continue;
                }
                int x = x0;
#ifdef __SSE2__
                // Unaligned loads let a row start at any x. A width of 10 goes as two groups of
                // four, and the loop below does the last two pixels.
                for (; x + 4 <= x1; x += 4) {
                    auto* four = reinterpret_cast<__m128i*>(row + x);
                    _mm_storeu_si128(four, blend(_mm_loadu_si128(four)));
                }
#endif
                for (; x < x1; ++x) {
                    const Uint32 d = row[x];
                    const Uint32 rb = divide255(sourceRb + (d & 0x00FF00FF) * keep);
                    const Uint32 ag = divide255(sourceAg + ((d >> 8) & 0x00FF00FF) * keep);
                    row[x] = rb | (ag << 8);
                }
            }
        }
    }
}

// Leaves in m_pieces the parts of `box` outside every occluder. Each occluder splits the pieces
// left by the one before it, and a piece wholly covered yields nothing.
void Painter::CutOccluded(PixelBox box) {
    m_pieces.clear();
    if (box.x1 <= box.x0 || box.y1 <= box.y0)
        return;
    m_pieces.push_back(box);
    // Bounds must cover the whole shape, so nothing is cut while they are taken.
    if (m_takingBounds)
        return;
    for (const SDL_Rect& o : m_occluders) {
        const PixelBox cut{o.x, o.y, o.x + o.w, o.y + o.h};
        m_cutting.clear();
        for (const PixelBox& p : m_pieces) {
            if (p.x1 <= cut.x0 || cut.x1 <= p.x0 || p.y1 <= cut.y0 || cut.y1 <= p.y0) {
                m_cutting.push_back(p);
                continue;
            }
            // Up to four strips remain: above and below at full width, then left and right between
            // them. Cutting (3, 4)-(6, 8) from (0, 0)-(10, 10) leaves rows 0 to 4, rows 8 to 10,
            // and, for rows 4 to 8, columns 0 to 3 and 6 to 10.
            if (p.y0 < cut.y0)
                m_cutting.push_back({p.x0, p.y0, p.x1, cut.y0});
            if (cut.y1 < p.y1)
                m_cutting.push_back({p.x0, cut.y1, p.x1, p.y1});
            const int top = std::max(p.y0, cut.y0), bottom = std::min(p.y1, cut.y1);
            if (p.x0 < cut.x0)
                m_cutting.push_back({p.x0, top, cut.x0, bottom});
            if (cut.x1 < p.x1)
                m_cutting.push_back({cut.x1, top, p.x1, bottom});
        }
        // The swap makes the new pieces the input for the next occluder and reuses the old
        // storage.
        m_pieces.swap(m_cutting);
    }
}

// Removes one exact match, so a rectangle listed twice has to be removed twice; one that is not
// listed is ignored.
void Painter::RemoveOccluder(const SDL_Rect& pixels) {
    const auto same = [&](const SDL_Rect& o) {
        return o.x == pixels.x && o.y == pixels.y && o.w == pixels.w && o.h == pixels.h;
    };
    if (const auto it = std::find_if(m_occluders.begin(), m_occluders.end(), same); it != m_occluders.end())
        m_occluders.erase(it);
}

// A quick test for skipping a whole shape. The box must fit inside a single occluder: two that
// cover it only together do not count, and CutOccluded then trims the fill piece by piece.
bool Painter::Occluded(float x0, float y0, float x1, float y1) const {
    if (m_takingBounds || !m_direct)
        return false;
    for (const SDL_Rect& o : m_occluders)
        if (x0 >= o.x && y0 >= o.y && x1 <= o.x + o.w && y1 <= o.y + o.h)
            return true;
    return false;
}

// Other formats fall back to SDL, because the direct path writes 32-bit ARGB values. The surface
// is not owned, and has to be the one the renderer draws into, or rows and triangles would land in
// different images.
void Painter::SetDirectTarget(SDL_Surface* surface) {
    m_direct = surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
}

// Equal colours take the single-rectangle path, which needs no row scan.
void Painter::FillGradient(const SDL_FRect& r, SDL_Color top, SDL_Color bottom) {
    if (top.r == bottom.r && top.g == bottom.g && top.b == bottom.b && top.a == bottom.a) {
        FillRect(r, top);
        return;
    }
    const SDL_FPoint corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    FillRows(corners, top, bottom);
}

void Painter::FillRoundedRect(const SDL_FRect& r, float radius, SDL_Color top, SDL_Color bottom) {
    // A radius past half the shorter side would make the corner arcs cross, so a large one gives a
    // pill shape.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    if (radius <= 0.5f) {
        FillGradient(r, top, bottom);
        return;
    }
    RoundedOutlinePoints(r, radius);
    FillRows(m_outline, top, bottom);
}

// Writes the outline to m_outline, replacing the last one. It starts at the top of the top-right
// corner and goes clockwise; the straight sides come from joining one arc's end to the next one's
// start. With 24 segments to a circle each corner gets 6 steps, 28 points in all.
void Painter::RoundedOutlinePoints(const SDL_FRect& r, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    const int steps = std::max(2, Segments(radius) / 4);
    const SDL_FPoint corners[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + radius}};
    m_outline.clear();
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= steps; ++i) {
            const float angle = kTau * (-0.25f + 0.25f * corner + 0.25f * i / steps);
            m_outline.push_back(
                {corners[corner].x + std::cos(angle) * radius, corners[corner].y + std::sin(angle) * radius});
        }
}

void Painter::RoundedOutline(const SDL_FRect& r, float radius, float thickness, SDL_Color colour) {
    // The radius is at least the thickness, so the inner arc's radius cannot go below zero. The
    // line lies wholly inside `r`.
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
    // Outer and inner points share an index, so each step around makes a quad of two triangles,
    // and the modulo closes the loop. The triangles only touch, so a translucent colour stays
    // even.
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
    constexpr int kLayers = 2;
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    // The shape itself covers the shadow's middle, so those rows are left out.
    const SDL_FRect covered{r.x, r.y + radius, r.w, std::max(0.0f, r.h - radius * 2)};
    for (int layer = kLayers; layer >= 1; --layer) {
        const float grow = spread * layer / kLayers;
        // With a spread of 10 the outer layer reaches 5 past each side and 14 below the shape,
        // starting 4 below its top. The inner one reaches 2.5 and 10, starting 5 below.
        const SDL_FRect shadow{r.x - grow * 0.5f, r.y - grow * 0.2f + spread * 0.6f, r.w + grow, r.h + grow};
        // The alpha is shared between the layers, which add up where they overlap: 0.5 gives each
        // layer 63.
        const Uint8 a = static_cast<Uint8>(255 * alpha / kLayers);
        RoundedOutlinePoints(shadow, radius + grow * 0.5f);
        FillRows(m_outline, {0, 0, 0, a}, {0, 0, 0, a}, &covered);
    }
}

// Takes one of three ways: a flat colour is one set of rows, a translucent gradient is stacked
// discs, and an opaque gradient is a triangle fan.
void Painter::FillEllipse(SDL_FPoint centre, float rx, float ry, SDL_Color inner, SDL_Color outer) {
    const int segments = Segments(std::max(rx, ry));
    // The returned span points into m_outline and lasts until the next call. FillRows copies the
    // points into m_pixels first and leaves m_outline alone.
    auto outline = [&](float scale) {
        m_outline.clear();
        for (int i = 0; i < segments; ++i) {
            const float a = kTau * i / segments;
            m_outline.push_back({centre.x + std::cos(a) * rx * scale, centre.y + std::sin(a) * ry * scale});
        }
        return std::span<const SDL_FPoint>(m_outline);
    };
    const bool flat = inner.r == outer.r && inner.g == outer.g && inner.b == outer.b && inner.a == outer.a;
    if (flat) {
        FillRows(outline(1), inner, inner);
        return;
    }
    if (!flat && (inner.a != 255 || outer.a != 255)) {
        // A translucent glow as stacked discs: each blends once per pixel row, and together they
        // build up from the rim's colour to the centre's.
        constexpr int kLayers = 3;
        for (int layer = 0; layer < kLayers; ++layer) {
            const float t = static_cast<float>(layer) / (kLayers - 1);
            SDL_Color colour = Mix(outer, inner, t);
            // For a clear rim and a centre alpha of 200, the discs get 0, 55 and 110 at 1, 0.7 and
            // 0.4 of the size; FillRows skips the first.
            colour.a =
                static_cast<Uint8>(std::min(255.0f, (outer.a + (inner.a - outer.a) * t) * 0.55f + 0.5f));
            FillRows(outline(1 - 0.3f * layer), colour, colour);
        }
        return;
    }
    // The fan has the centre's colour at one vertex and the rim's at the other two, and the
    // renderer blends between them.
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
    // A thickness of the radius or more brings the inner edge to the centre and fills the disc.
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

// Turn 0 points straight up, hence the quarter subtracted below, and turns run clockwise because y
// grows downwards. The segment count shrinks with the slice: a quarter of a 24-segment circle uses
// 6. Zero turns still queue one triangle, but it has no area.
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
    FillRows(points, colour, colour);
}

void Painter::Line(SDL_FPoint a, SDL_FPoint b, float thickness, SDL_Color colour) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A line this short has no direction to divide by, so nothing is drawn.
    if (length < 1e-4f)
        return;
    // Half the thickness at right angles to the line: from (0, 0) to (10, 0) at thickness 4 this
    // is (0, 2), and the quad spans y -2 to 2. The ends are square and stop at the points.
    const float nx = -dy / length * thickness * 0.5f, ny = dx / length * thickness * 0.5f;
    const SDL_FPoint quad[4] = {
        {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    FillPolygon(quad, colour);
}

void Painter::StartBounds(bool measureOnly) {
    // Flushed before the flag is set, so that earlier vertices are drawn normally and not counted.
    Flush();
    m_takingBounds = true;
    m_measureOnly = measureOnly;
    m_bounds = {0, 0, 0, 0};
}

SDL_Rect Painter::TakeBounds() {
    // Flushed while the flags still hold, so that queued vertices are counted and, when only
    // measuring, dropped undrawn.
    Flush();
    m_takingBounds = false;
    m_measureOnly = false;
    return m_bounds;
}

SDL_Rect Painter::clip() const {
    if (!m_clips.empty())
        return m_clips.back();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return {0, 0, width, height};
}

// x1 and y1 are exclusive. Only the part inside the clip counts, and an empty m_bounds means
// nothing has been counted so far.
void Painter::AddBounds(int x0, int y0, int x1, int y1) {
    const SDL_Rect drawn{x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect within = clip();
    SDL_Rect inside;
    if (drawn.w <= 0 || drawn.h <= 0 || !SDL_IntersectRect(&drawn, &within, &inside))
        return;
    if (m_bounds.w <= 0 || m_bounds.h <= 0)
        m_bounds = inside;
    else
        SDL_UnionRect(&m_bounds, &inside, &m_bounds);
}

// Rounds outwards, so a pixel partly inside the rectangle can still be drawn. Clips nest: each is
// cut down to the one below it, which lets the other methods read just the top of the stack.
void Painter::PushClip(const SDL_FRect& rect) {
    const SDL_FPoint a = m_fit.ToPixels({rect.x, rect.y});
    const SDL_FPoint b = m_fit.ToPixels({rect.x + rect.w, rect.y + rect.h});
    SDL_Rect pixels{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                    static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                    static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
    if (!m_clips.empty()) {
        SDL_Rect clipped;
        // With no overlap an empty clip is still pushed, so that every PushClip keeps its matching
        // PopClip. Direct fills and bounds both stop on it.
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
    // Restores the enclosing clip, or turns clipping off once the stack is empty.
    SDL_RenderSetClipRect(m_renderer, m_clips.empty() ? nullptr : &m_clips.back());
}

}  // namespace kunai
