/*
 * Keeps the HUD tree: ownership, visibility, lookup by path, placement on the canvas and cloning.
 * Parents own their children and children point back with raw pointers, so AddChild and
 * DetachChild change both sides together. Visibility, scale, alpha and rectangles are worked out
 * from the parent chain at each call, with nothing cached. Adding, detaching or reordering
 * children ends in OnChildrenChanged, which lets a list place its items again.
 */
#include "platform/engine/hud/widget.h"

#include <algorithm>
#include <deque>

#include "platform/engine/hud/hud_animator.h"

namespace kunai {

Widget::Widget(std::string name, WidgetKind kind) : m_name(std::move(name)), m_kind(kind) {}

// The fields are listed by hand, so a new layout field must be added here too or clones lose it.
Widget::Widget(const Widget& other)
    : position(other.position),
      size(other.size),
      pivot(other.pivot),
      offset(other.offset),
      scale(other.scale),
      alpha(other.alpha),
      raycastTarget(other.raycastTarget),
      layer(other.layer),
      style(other.style),
      m_name(other.m_name),
      m_kind(other.m_kind),
      m_active(other.m_active) {}

// Defined here, where HudAnimator is a complete type, as deleting it through the unique_ptr
// requires.
Widget::~Widget() = default;

bool Widget::activeInHierarchy() const {
    for (const Widget* w = this; w; w = w->m_parent)
        if (!w->m_active)
            return false;
    return true;
}

void Widget::SetActive(bool active) {
    if (m_active == active)
        return;
    // Read before the flag changes, so the hooks run only on a real step from hidden to shown, not
    // while an ancestor still hides the widget.
    const bool wasShown = activeInHierarchy();
    m_active = active;
    if (!wasShown && activeInHierarchy())
        NotifyShown();
}

void Widget::NotifyShown() {
    if (!m_active)
        return;
    if (onShown)
        onShown();
    // By index: a callback may add children, which are then shown as well.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->NotifyShown();
}

std::size_t Widget::siblingIndex() const {
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return i;
    return 0;
}

bool Widget::IsSelfOrDescendantOf(const Widget& ancestor) const {
    for (const Widget* w = this; w; w = w->m_parent)
        if (w == &ancestor)
            return true;
    return false;
}

Widget& Widget::AddChild(std::unique_ptr<Widget> child) {
    child->m_parent = this;
    m_children.push_back(std::move(child));
    // Refers to the widget and not to its vector slot, so it stays valid when a shown callback
    // adds siblings and the vector grows.
    Widget& added = *m_children.back();
    OnChildrenChanged();
    if (activeInHierarchy())
        added.NotifyShown();
    return added;
}

std::unique_ptr<Widget> Widget::DetachChild(Widget& child) {
    const auto it = std::find_if(m_children.begin(), m_children.end(),
                                 [&](const std::unique_ptr<Widget>& c) { return c.get() == &child; });
    if (it == m_children.end())
        return nullptr;
    std::unique_ptr<Widget> detached = std::move(*it);
    m_children.erase(it);
    detached->m_parent = nullptr;
    OnChildrenChanged();
    return detached;
}

void Widget::SetAsLastSibling() {
    if (!m_parent)
        return;
    // Reordered in place: the widget stays shown throughout, so no shown hook runs.
    auto& siblings = m_parent->m_children;
    const auto it = siblings.begin() + static_cast<std::ptrdiff_t>(siblingIndex());
    // Rotating by one keeps the order of the others: moving A in A B C gives B C A.
    std::rotate(it, it + 1, siblings.end());
    m_parent->OnChildrenChanged();
}

Widget* Widget::FindDescendant(std::string_view name) {
    // Breadth-first, so the nearest widget of that name wins; among equals a shown one wins over a
    // hidden one (a popup's two layouts may each hold a "Get" button).
    Widget* firstHidden = nullptr;
    std::deque<Widget*> queue;
    for (const auto& c : m_children)
        queue.push_back(c.get());
    while (!queue.empty()) {
        Widget* w = queue.front();
        queue.pop_front();
        if (w->m_name == name) {
            if (w->activeInHierarchy())
                return w;
            if (!firstHidden)
                firstHidden = w;
        }
        for (const auto& c : w->m_children)
            queue.push_back(c.get());
    }
    // Under a hidden root no match counts as shown, so the nearest one is returned after the whole
    // subtree has been searched.
    return firstHidden;
}

Widget* Widget::Find(std::string_view path) {
    Widget* current = this;
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // "/a" and "a//b" find nothing, while "a/" finds the same as "a", and an empty path gives
        // this widget itself.
        if (segment.empty())
            return nullptr;
        Widget* next = current->FindIndexed(segment);
        // There is no backtracking: if the rest of the path is not under the chosen match, other
        // widgets of the same name are not tried.
        current = next ? next : current->FindDescendant(segment);
    }
    return current;
}

Vector2 Widget::canvasScale() const {
    Vector2 factor = scale;
    for (const Widget* w = m_parent; w; w = w->m_parent)
        factor = Vector2::Scale(factor, w->scale);
    return factor;
}

float Widget::canvasAlpha() const {
    float product = 1;
    for (const Widget* w = this; w; w = w->m_parent)
        product *= w->alpha;
    return product;
}

namespace {

struct Placement {
    HudRect rect;
    Vector2 scale;
};

// The parent's top-left corner and scale, then this widget's corner in the parent's units: one walk
// up the tree.
Placement Place(const Widget& widget) {
    if (!widget.parent())
        return {widget.CanvasRectUnder({}, {1, 1}), widget.scale};
    const Placement parent = Place(*widget.parent());
    return {widget.CanvasRectUnder(parent.rect.min, parent.scale),
            Vector2::Scale(parent.scale, widget.scale)};
}

}  // namespace

HudRect Widget::canvasRect() const {
    return Place(*this).rect;
}

HudRect Widget::CanvasRectUnder(Vector2 parentMin, Vector2 parentScale) const {
    // The widget's own scale stretches its size but not its position or offset, which are in the
    // parent's units. On one axis, parent corner 100, parent scale 2, position 10, size 50, own
    // scale 1 and pivot 0.5 give a pivot point of 120, an extent of 100 and a min of 70.
    const Vector2 ownScale = Vector2::Scale(parentScale, scale);
    const Vector2 pivotPoint = parentMin + Vector2::Scale(parentScale, position + offset);
    const Vector2 extent = Vector2::Scale(size, ownScale);
    Vector2 min = pivotPoint - Vector2::Scale(pivot, extent);
    Vector2 span = extent;
    // A mirrored axis still covers a proper rectangle.
    if (span.x < 0) {
        // A min of 100 with a span of -50 becomes a min of 50 with a span of 50.
        min.x += span.x;
        span.x = -span.x;
    }
    if (span.y < 0) {
        min.y += span.y;
        span.y = -span.y;
    }
    return {min, span};
}

std::unique_ptr<Widget> Widget::Clone() const {
    std::unique_ptr<Widget> copy = CloneSelf();
    for (const auto& c : m_children)
        copy->AddChild(c->Clone());
    return copy;
}

HudAnimator& Widget::animator() {
    if (!m_animator)
        m_animator = std::make_unique<HudAnimator>(*this);
    return *m_animator;
}

std::weak_ptr<const void> Widget::lifetime() const {
    // The widget keeps the shared_ptr and hands out only weak ones, so they expire with it; the
    // char's value means nothing.
    if (!m_lifetime)
        m_lifetime = std::make_shared<char>(0);
    return m_lifetime;
}

}  // namespace kunai
