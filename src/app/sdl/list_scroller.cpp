/*
 * Turns drags and wheel notches into list offsets. PointerDown records a start point and offset,
 * each PointerMove works out the offset afresh from that record so rounding never builds up, and
 * both inputs end in ScrollTo.
 */
#include "app/sdl/list_scroller.h"

namespace kunai {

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
    // Dragging from y 300 to 260 with a start offset of 100 gives -40, so the offset becomes 140.
    const float moved = list->vertical ? point.y - m_drag->start.y : point.x - m_drag->start.x;
    ScrollTo(*list, m_drag->start, m_drag->startOffset - moved);
}

void ListScroller::Wheel(Hud& hud, SDL_FPoint point, float notches) {
    if (ListContainer* list = ListAt(hud, point))
        ScrollTo(*list, point, list->scrollOffset() - notches * kWheelStep);
}

void ListScroller::ScrollTo(ListContainer& list, SDL_FPoint listAt, float offset) {
    if (m_scroll)
        m_scroll(listAt, offset);
    else
        list.SetScrollOffset(offset);
}

}  // namespace kunai
