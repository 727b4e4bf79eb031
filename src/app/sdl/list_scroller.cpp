#include "app/sdl/list_scroller.h"

namespace kunai {
namespace {

ListContainer* TopmostList(Widget& widget, Vector2 point) {
    if (!widget.activeSelf())
        return nullptr;
    for (std::size_t i = widget.childCount(); i-- > 0;)
        if (ListContainer* found = TopmostList(widget.child(i), point))
            return found;
    if (widget.kind() == WidgetKind::List && widget.canvasRect().Contains(point))
        return static_cast<ListContainer*>(&widget);
    return nullptr;
}

}  // namespace

ListContainer* ListScroller::ListAt(Hud& hud, SDL_FPoint point) {
    return TopmostList(hud.canvas(), {point.x, point.y});
}

void ListScroller::PointerDown(Hud& hud, SDL_FPoint point) {
    m_drag.reset();
    if (ListContainer* list = ListAt(hud, point))
        m_drag = Drag{point, list->scrollOffset()};
}

void ListScroller::PointerMove(Hud& hud, SDL_FPoint point) {
    if (!m_drag)
        return;
    ListContainer* list = ListAt(hud, m_drag->start);
    if (!list) {
        m_drag.reset();
        return;
    }
    const float moved = list->vertical ? point.y - m_drag->start.y : point.x - m_drag->start.x;
    list->SetScrollOffset(m_drag->startOffset - moved);
}

void ListScroller::Wheel(Hud& hud, SDL_FPoint point, float notches) {
    if (ListContainer* list = ListAt(hud, point))
        list->SetScrollOffset(list->scrollOffset() - notches * kWheelStep);
}

}  // namespace kunai
