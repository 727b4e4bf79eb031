/*
 * Keeps the widget tree, turns pointer input into button clicks and drives the tickers that
 * animate the tree. Hit tests walk the tree in drawing order and reverse the result; the press
 * logic climbs from the topmost hit to a button and remembers it between down and up. Destroy only
 * detaches a widget, and Tick frees it after all tickers have stepped. Tickers that leave
 * meanwhile blank their slot, and Tick compacts the list last.
 */
#include "platform/engine/hud/hud.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/hud/hud_animator.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

bool Overlaps(const HudRect& a, const HudRect& b) {
    return a.min.x <= b.max().x && b.min.x <= a.max().x && a.min.y <= b.max().y && b.min.y <= a.max().y;
}

HudRect Intersect(const HudRect& a, const HudRect& b) {
    const Vector2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    const Vector2 max{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    // Rectangles that do not meet would give a negative size, so each side stops at zero.
    return {min, {std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)}};
}

// Walks the shown tree in drawing order (parents before children, earlier siblings first), keeping
// the targets under the point. A list cuts off whatever lies outside its own rectangle.
void CollectHits(Widget& widget, Vector2 point, const HudRect& clip, Vector2 parentMin, Vector2 parentScale,
                 std::vector<Widget*>& hits) {
    if (!widget.activeSelf())
        return;
    const HudRect rect = widget.CanvasRectUnder(parentMin, parentScale);
    const Vector2 scale = Vector2::Scale(parentScale, widget.scale);
    if (widget.raycastTarget && rect.Contains(point) && clip.Contains(point))
        hits.push_back(&widget);
    HudRect childClip = clip;
    if (widget.clipsChildren()) {
        // A list wholly outside the clip is skipped with its entire subtree, since no point could
        // hit anything in it.
        if (!Overlaps(rect, clip))
            return;
        childClip = Intersect(rect, clip);
    }
    for (std::size_t i = 0; i < widget.childCount(); ++i)
        CollectHits(widget.child(i), point, childClip, rect.min, scale, hits);
}

// Searches children before the widget itself and later siblings before earlier ones, the reverse
// of drawing order, so a list nested in another list is found before the outer one.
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

Hud::Hud() : m_canvas(std::make_unique<Canvas>("Canvas", kReferenceSize)) {}

// Widgets go first, while the ticker list still exists for their tickers to leave. Tickers still
// listed after that outlive the HUD, so their back pointer is cleared to keep them from using it.
Hud::~Hud() {
    m_destroyed.clear();
    m_canvas.reset();
    for (HudTicker* ticker : m_tickers)
        if (ticker)
            ticker->m_hud = nullptr;
}

void Hud::Destroy(Widget& widget) {
    Widget* parent = widget.parent();
    // The canvas has no parent and so cannot be destroyed this way.
    if (!parent)
        return;
    // Forgets a press held anywhere inside the removed subtree, so the later release finds no
    // button to click.
    if (Button* pressed = m_pressedButton.Get(); pressed && pressed->IsSelfOrDescendantOf(widget))
        m_pressedButton.Reset();
    m_destroyed.push_back(parent->DetachChild(widget));
}

std::vector<Widget*> Hud::HitTestAll(Vector2 point) {
    std::vector<Widget*> hits;
    // The second pair is a size, so the starting clip runs from -1e9 to 1e9 on both axes and cuts
    // nothing until a list narrows it.
    CollectHits(*m_canvas, point, HudRect{{-1e9f, -1e9f}, {2e9f, 2e9f}}, {}, {1, 1}, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Widget* Hud::HitTest(Vector2 point) {
    const std::vector<Widget*> hits = HitTestAll(point);
    return hits.empty() ? nullptr : hits.front();
}

ListContainer* Hud::ListAt(Vector2 point) {
    return TopmostList(*m_canvas, point);
}

Button* Hud::PressableAt(Vector2 point) {
    // The topmost target takes the press; a label or icon on a button passes it to the button.
    for (Widget* w = HitTest(point); w; w = w->parent())
        if (w->kind() == WidgetKind::Button)
            return static_cast<Button*>(w);
    return nullptr;
}

void Hud::PointerDown(Vector2 point) {
    m_pointer = point;
    m_pointerDown = true;
    // A second down without an up between them would otherwise leave the former button looking
    // pressed.
    if (Button* previous = m_pressedButton.Get())
        previous->m_pressed = false;
    Button* pressed = PressableAt(point);
    if (pressed && !pressed->interactable)
        pressed = nullptr;
    m_pressedButton = WidgetRef<Button>(pressed);
    if (pressed)
        pressed->m_pressed = true;
}

void Hud::PointerMove(Vector2 point) {
    m_pointer = point;
    // Sliding off clears only the flag. The button stays remembered, so sliding back shows it
    // pressed again.
    if (Button* pressed = m_pressedButton.Get())
        pressed->m_pressed = PressableAt(point) == pressed;
}

void Hud::PointerUp(Vector2 point) {
    m_pointer = point;
    m_pointerDown = false;
    Button* button = m_pressedButton.Get();
    // Cleared before the tap, so listeners already see no pressed button and may destroy this one.
    m_pressedButton.Reset();
    if (!button)
        return;
    button->m_pressed = false;
    if (PressableAt(point) == button && button->interactable)
        Tap(*button);
}

void Hud::Tap(Button& button) {
    // Posted ahead of the listeners; without a current world the button still clicks.
    if (World* world = World::currentOrNull())
        world->events().Post(ButtonTapped{});
    button.Click();
}

bool Hud::Press(std::string_view path) {
    Button* button = Find<Button>(path);
    if (!button || !button->interactable || !button->activeInHierarchy())
        return false;
    Tap(*button);
    return true;
}

std::optional<Vector2> Hud::WorldToCanvas(Vector3 world, float upOffset) const {
    const Camera* camera = Camera::main();
    if (!camera)
        return std::nullopt;
    const Vector3 viewport = camera->WorldToViewportPoint(world + Vector3{0, upOffset, 0});
    if (viewport.z <= 0)
        return std::nullopt;
    // Viewport y grows upwards from the bottom; canvas y grows downwards from the top.
    return Vector2{viewport.x * m_canvas->size.x, (1 - viewport.y) * m_canvas->size.y};
}

Vector2 Hud::CanvasToViewport(Vector2 point) const {
    // Undoes the mapping of WorldToCanvas: on a 720 by 1280 canvas, (180, 320) becomes (0.25,
    // 0.75).
    return {point.x / m_canvas->size.x, 1 - point.y / m_canvas->size.y};
}

void Hud::AddClip(HudClip clip) {
    // The key needs its own copy because the clip holding the name is moved in the same call.
    // Replacing a clip assigns it in place, so pointers from FindClip then see the new content.
    std::string name = clip.name;
    m_clips.insert_or_assign(std::move(name), std::move(clip));
}

const HudClip* Hud::FindClip(const std::string& name) const {
    const auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : &it->second;
}

void Hud::Unregister(HudTicker* ticker) {
    const auto it = std::find(m_tickers.begin(), m_tickers.end(), ticker);
    if (it != m_tickers.end()) {
        *it = nullptr;
        // Blanking the slot instead of erasing it keeps the indexes of a running Tick loop valid.
        m_tickersRemoved = true;
    }
}

void Hud::Tick(float scaledDelta, float realDelta) {
    // Tickers made during the step start with the next frame.
    const std::size_t count = m_tickers.size();
    // Walks by index because a step may register tickers and reallocate the vector.
    for (std::size_t i = 0; i < count; ++i)
        if (HudTicker* ticker = m_tickers[i])
            ticker->Step(ticker->timeKind == HudTime::Game ? scaledDelta : realDelta);
    ReleaseDestroyed();
    if (m_tickersRemoved) {
        std::erase(m_tickers, nullptr);
        m_tickersRemoved = false;
    }
}

void Hud::ReleaseDestroyed() {
    if (m_destroyed.empty())
        return;
    // Freeing a widget may destroy tickers and so touch m_tickers; the list above is compacted after.
    std::vector<std::unique_ptr<Widget>> released = std::move(m_destroyed);
    m_destroyed.clear();
    // A Destroy called while these are freed adds to the emptied m_destroyed, not to the vector
    // being cleared, and waits for the next step.
    released.clear();
}

}  // namespace kunai
