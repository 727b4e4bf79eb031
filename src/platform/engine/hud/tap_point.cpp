#include "platform/engine/hud/tap_point.h"

#include "platform/engine/hud/hud.h"

namespace kunai {
namespace {

// Points per side of the grid tried after the centre.
constexpr int kGrid = 4;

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
    return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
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

}  // namespace

std::optional<Vector2> TapPoint(Hud& hud, Button& button) {
    if (!button.activeInHierarchy())
        return std::nullopt;
    const HudRect rect = button.canvasRect();
    const Vector2 centre = rect.min + rect.size * 0.5f;
    if (OnScreen(hud, centre) && Reaches(hud, button, centre))
        return centre;
    for (int row = 0; row < kGrid; ++row)
        for (int column = 0; column < kGrid; ++column) {
            const Vector2 point{rect.min.x + rect.size.x * (column + 0.5f) / kGrid,
                                rect.min.y + rect.size.y * (row + 0.5f) / kGrid};
            if (OnScreen(hud, point) && Reaches(hud, button, point))
                return point;
        }
    return std::nullopt;
}

std::string WidgetPath(Hud& hud, const Widget& widget) {
    for (const bool withPopupFrames : {false, true})
        if (std::string path = JoinPath(widget, withPopupFrames); hud.Find(path) == &widget)
            return path;
    return {};
}

}  // namespace kunai
