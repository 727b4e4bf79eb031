/*
 * Stacks the child items along one axis and bounds the scroll offset by how far they overflow the
 * view. Layout overwrites each item's pivot, position and size, so values set there from outside
 * do not last.
 */
#include "platform/engine/hud/list_container.h"

#include <algorithm>
#include <charconv>

namespace kunai {

float ListContainer::maxScrollOffset() const {
    const std::size_t count = itemCount();
    if (count == 0)
        return 0;
    const float step = (vertical ? itemSize.y : itemSize.x) + spacing;
    // No spacing follows the last item: 3 items of 100 spaced by 10 make 320, so a view of 200
    // scrolls up to 120.
    const float content = step * static_cast<float>(count) - spacing;
    const float view = vertical ? size.y : size.x;
    return std::max(0.0f, content - view);
}

void ListContainer::SetScrollOffset(float offset) {
    m_scrollOffset = offset > 0 ? std::min(offset, maxScrollOffset()) : 0.0f;
    Layout();
}

void ListContainer::Layout() {
    // Removed items shrink the range, so the kept offset is clamped again.
    m_scrollOffset = std::min(m_scrollOffset, maxScrollOffset());
    const float step = (vertical ? itemSize.y : itemSize.x) + spacing;
    for (std::size_t i = 0; i < itemCount(); ++i) {
        Widget& w = item(i);
        const float along = step * static_cast<float>(i) - m_scrollOffset;
        w.pivot = {0, 0};
        w.position = vertical ? Vector2{0, along} : Vector2{along, 0};
        w.size = itemSize;
    }
}

Widget* ListContainer::FindIndexed(std::string_view segment) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
    // Partly numeric text such as "2a" is no index; Widget::Find then tries it as a name.
    if (error != std::errc{} || end != segment.data() + segment.size())
        return nullptr;
    return index < itemCount() ? &item(index) : nullptr;
}

}  // namespace kunai
