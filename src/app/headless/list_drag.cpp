#include "app/headless/list_drag.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/hud/hud.h"
#include "platform/engine/hud/list_container.h"
#include "platform/text/quote.h"

namespace kunai {
namespace {

// How far a finger moves a list in one frame of a drag, in canvas units.
constexpr float kDragPerFrame = 40;

const Widget& TopLevel(const Widget& widget) {
    const Widget* w = &widget;
    while (w->parent() && w->parent()->parent())
        w = w->parent();
    return *w;
}

}  // namespace

ListDrag PlanListDrag(Hud& hud, const std::string& path, int index) {
    ListDrag drag;
    ListContainer* list = hud.Find<ListContainer>(path);
    if (!list || !list->activeInHierarchy()) {
        drag.error = "no shown list " + Shorten(path);
        return drag;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= list->itemCount()) {
        drag.error = Shorten(path) + " has no item " + std::to_string(index);
        return drag;
    }
    const HudRect rect = list->canvasRect();
    drag.at = rect.min + rect.size * 0.5f;
    const Widget* top = hud.HitTest(drag.at);
    if (hud.ListAt(drag.at) != list || (top && !top->IsSelfOrDescendantOf(TopLevel(*list)))) {
        drag.error =
            Shorten(path) + " is covered by " + (top ? Shorten(top->name()) : std::string("another list"));
        return drag;
    }
    // The item's place along the list, as the list lays it out, and the offset that shows it whole
    // with the least drag.
    const float size = list->vertical ? list->itemSize.y : list->itemSize.x;
    const float length = list->vertical ? list->size.y : list->size.x;
    const float start = static_cast<float>(index) * (size + list->spacing);
    const float from = list->scrollOffset();
    float to = from;
    if (start < from)
        to = start;
    else if (start + size > from + length)
        to = start + size - length;
    to = std::clamp(to, 0.0f, list->maxScrollOffset());
    const int frames = static_cast<int>(std::ceil(std::abs(to - from) / kDragPerFrame));
    for (int frame = 1; frame <= frames; ++frame)
        drag.offsets.push_back(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
    return drag;
}

}  // namespace kunai
