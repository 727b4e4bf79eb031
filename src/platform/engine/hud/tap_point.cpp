#include "platform/engine/hud/tap_point.h"

#include <algorithm>

#include "platform/engine/hud/button.h"
#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

// Whether a press at `point` goes to `button`: the topmost target there is the button or lies on it,
// as the HUD's own press decides.
bool Reaches(Hud& hud, const Button& button, Vector2 point) {
    for (const Widget* w = hud.HitTest(point); w; w = w->parent())
        if (w->kind() == WidgetKind::Button)
            return w == &button;
    return false;
}

bool OnScreen(Hud& hud, Vector2 point) {
    const Vector2 size = hud.canvas().size;
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

void AddInside(float edge, float low, float high, std::vector<float>& edges) {
    if (edge > low && edge < high)
        edges.push_back(edge);
}

// The edges of every shown widget's rectangle that cut `area`: covers, the button's own pictures and
// the lists that clip it.
void CollectEdges(const Widget& widget, const HudRect& area, std::vector<float>& xs, std::vector<float>& ys) {
    for (std::size_t i = 0; i < widget.childCount(); ++i) {
        const Widget& child = widget.child(i);
        if (!child.activeSelf())
            continue;
        const HudRect rect = child.canvasRect();
        for (const float x : {rect.min.x, rect.max().x})
            AddInside(x, area.min.x, area.max().x, xs);
        for (const float y : {rect.min.y, rect.max().y})
            AddInside(y, area.min.y, area.max().y, ys);
        CollectEdges(child, area, xs, ys);
    }
}

void SortUnique(std::vector<float>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

std::string JoinPath(const Widget& widget, bool withPopupFrames) {
    std::string path;
    for (const Widget* w = &widget; w->parent(); w = w->parent()) {
        const bool popupFrame = w->name() == "frame" && w->parent()->name().starts_with("Popup_");
        if (popupFrame && !withPopupFrames)
            continue;
        const bool inList = w->parent()->kind() == WidgetKind::List;
        const std::string segment = inList ? std::to_string(w->siblingIndex()) : w->name();
        path = path.empty() ? segment : segment + "/" + path;
    }
    return path;
}

void CollectTappable(Hud& hud, Widget& widget, std::vector<std::string>& paths) {
    if (!widget.activeSelf())
        return;
    if (widget.kind() == WidgetKind::Button) {
        auto& button = static_cast<Button&>(widget);
        if (button.interactable && TapPoint(hud, button))
            if (std::string path = WidgetPath(hud, button); !path.empty())
                paths.push_back(std::move(path));
    }
    for (std::size_t i = 0; i < widget.childCount(); ++i)
        CollectTappable(hud, widget.child(i), paths);
}

// Whether the topmost target at a point where `button` is hit as well, drawn after it and not part of
// it, lies over the whole button: then every point of the button has it, or something drawn later,
// on top. Only for a cover no list cuts, whose rectangle is all of it that shows.
bool CoversWhole(const std::vector<Widget*>& hits, const Button& button, const HudRect& rect) {
    if (hits.empty() || std::find(hits.begin(), hits.end(), &button) == hits.end())
        return false;
    const Widget* top = hits.front();
    if (top->IsSelfOrDescendantOf(button))
        return false;
    for (const Widget* w = top->parent(); w; w = w->parent())
        if (w->clipsChildren())
            return false;
    const HudRect cover = top->canvasRect();
    return cover.min.x <= rect.min.x && cover.min.y <= rect.min.y && cover.max().x >= rect.max().x &&
           cover.max().y >= rect.max().y;
}

// The part of `rect` that can show: inside every list that clips the widget, and on the screen.
HudRect Visible(Hud& hud, const Widget& widget, HudRect rect) {
    const auto cut = [&rect](const HudRect& by) {
        const Vector2 min{std::max(rect.min.x, by.min.x), std::max(rect.min.y, by.min.y)};
        const Vector2 max{std::min(rect.max().x, by.max().x), std::min(rect.max().y, by.max().y)};
        rect = {min, {std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)}};
    };
    for (const Widget* w = widget.parent(); w; w = w->parent())
        if (w->clipsChildren())
            cut(w->canvasRect());
    cut({{0, 0}, hud.canvas().size});
    return rect;
}

}  // namespace

std::optional<Vector2> TapPoint(Hud& hud, Button& button) {
    if (!button.activeInHierarchy())
        return std::nullopt;
    const HudRect rect = button.canvasRect();
    const Vector2 centre = rect.min + rect.size * 0.5f;
    if (OnScreen(hud, centre)) {
        if (Reaches(hud, button, centre))
            return centre;
        if (CoversWhole(hud.HitTestAll(centre), button, rect))
            return std::nullopt;
    }
    // Every widget is an upright rectangle, so the edges that cut the button split it into cells that
    // each lie wholly under one topmost target: one point per cell finds any part of it that shows.
    // The largest such cell is where a finger lands. Only the part no list cuts off and on the screen
    // can show; its edges are among those that cut the button.
    const HudRect area = Visible(hud, button, rect);
    if (area.size.x <= 0 || area.size.y <= 0)
        return std::nullopt;
    std::vector<float> xs{area.min.x, area.max().x};
    std::vector<float> ys{area.min.y, area.max().y};
    CollectEdges(hud.canvas(), area, xs, ys);
    SortUnique(xs);
    SortUnique(ys);
    std::optional<Vector2> best;
    float bestArea = 0;
    for (std::size_t column = 0; column + 1 < xs.size(); ++column)
        for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
            const float area = (xs[column + 1] - xs[column]) * (ys[row + 1] - ys[row]);
            const Vector2 point{(xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2};
            if (area > bestArea && OnScreen(hud, point) && Reaches(hud, button, point)) {
                best = point;
                bestArea = area;
            }
        }
    return best;
}

std::string WidgetPath(Hud& hud, const Widget& widget) {
    for (const bool withPopupFrames : {false, true})
        if (std::string path = JoinPath(widget, withPopupFrames); hud.Find(path) == &widget)
            return path;
    return {};
}

std::vector<std::string> TappableButtons(Hud& hud) {
    return TappableButtons(hud, hud.canvas());
}

std::vector<std::string> TappableButtons(Hud& hud, Widget& widget) {
    std::vector<std::string> paths;
    if (widget.activeInHierarchy())
        CollectTappable(hud, widget, paths);
    return paths;
}

}  // namespace kunai
