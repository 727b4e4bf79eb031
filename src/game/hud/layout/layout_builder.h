/*
 * Creates the widgets of the HUD layout. A builder adds a child to the given parent, places it
 * through Place, sets what that kind of widget needs and returns a reference, from which the
 * caller goes on to add children or set more. Styled wraps such a call in place.
 */
#pragma once

#include <string>

#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/list_container.h"

namespace kunai::layout {

// Small builders that keep the layout readable: each makes one widget at x, y (top-left, relative to
// the parent) with a size.
inline void Place(Widget& w, float x, float y, float width, float height) {
    // The pivot is left alone; x, y is the top-left corner as long as the pivot is zero.
    w.position = {x, y};
    w.size = {width, height};
}

inline Widget& Group(Widget& parent, std::string name, float x, float y, float width, float height,
                     bool active = true) {
    Widget& w = parent.Add<Widget>(std::move(name));
    Place(w, x, y, width, height);
    w.SetActive(active);
    return w;
}

inline Text& Label(Widget& parent, std::string name, float x, float y, float width, float height,
                   int fontSize = 28, TextAlignment alignment = TextAlignment::Center) {
    Text& t = parent.Add<Text>(std::move(name));
    Place(t, x, y, width, height);
    t.fontSize = fontSize;
    t.alignment = alignment;
    return t;
}

inline Image& Picture(Widget& parent, std::string name, float x, float y, float width, float height,
                      std::string sprite = {}, bool raycastTarget = false) {
    Image& i = parent.Add<Image>(std::move(name));
    Place(i, x, y, width, height);
    i.sprite = std::move(sprite);
    // Set on each call, so a picture takes touches only where its caller asks for it.
    i.raycastTarget = raycastTarget;
    return i;
}

inline Button& Press(Widget& parent, std::string name, float x, float y, float width, float height,
                     std::string sprite = {}) {
    Button& b = parent.Add<Button>(std::move(name));
    Place(b, x, y, width, height);
    b.sprite = std::move(sprite);
    return b;
}

inline Slider& Bar(Widget& parent, std::string name, float x, float y, float width, float height) {
    Slider& s = parent.Add<Slider>(std::move(name));
    Place(s, x, y, width, height);
    return s;
}

inline ListContainer& List(Widget& parent, std::string name, float x, float y, float width, float height,
                           Vector2 itemSize, float spacing, bool vertical = true) {
    ListContainer& l = parent.Add<ListContainer>(std::move(name));
    Place(l, x, y, width, height);
    l.itemSize = itemSize;
    l.spacing = spacing;
    l.vertical = vertical;
    return l;
}

// Sets a widget's style where it is built: `Styled(Press(...), WidgetStyle::ActionButton)`.
template <class W>
W& Styled(W& widget, WidgetStyle style) {
    // W keeps the concrete type: a styled Press is still a Button& and can be bound as one.
    widget.style = style;
    return widget;
}

// A small red mark in the top-right corner of a button (upgrade, relic and shop alerts).
inline Image& AlertMark(Widget& button, std::string name) {
    // Reads the button's size, so the button must be placed first. On a 260-wide button the mark
    // spans 230 to 266, 6 past the right edge and 6 above the top.
    Image& mark = Picture(button, std::move(name), button.size.x - 30, -6, 36, 36, "Image/UI/icon_alert");
    mark.style = WidgetStyle::AlertDot;
    mark.SetActive(false);
    return mark;
}

}  // namespace kunai::layout
