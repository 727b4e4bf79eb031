#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/hud/hud_animator.h"
#include "platform/engine/hud/hud_clip.h"
#include "platform/engine/hud/hud_ticker.h"
#include "platform/engine/hud/list_container.h"
#include "platform/engine/hud/widget_ref.h"
#include "platform/engine/vector3.h"

namespace kunai {

// The HUD of one world: the widget tree under one portrait canvas, the named clips its widgets play,
// the pointer over it and everything that animates it. It is a plain object graph apart from the
// scene, so the window front end draws it and tests and the console read it and press its buttons
// by name without either one knowing the other.
class Hud {
  public:
    static constexpr Vector2 kReferenceSize{720, 1280};

    Hud();
    ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    Canvas& canvas() { return *m_canvas; }
    Widget* Find(std::string_view path) { return m_canvas->Find(path); }
    template <class T>
    T* Find(std::string_view path) {
        return m_canvas->Find<T>(path);
    }
    // Takes a widget and everything under it out of the tree now; its memory goes at the end of the
    // next HUD step, so a tween may destroy its own widget from its completion callback.
    void Destroy(Widget& widget);

    // Every active raycast target under a canvas point, topmost first.
    std::vector<Widget*> HitTestAll(Vector2 point);
    Widget* HitTest(Vector2 point);
    // The topmost shown list under a canvas point, or none: the one a drag or the wheel there scrolls.
    ListContainer* ListAt(Vector2 point);
    bool IsPointerOverHud() { return HitTest(m_pointer) != nullptr; }

    // The pointer in canvas units. A click fires on release over the same interactable button the
    // pointer went down on. A press whose button is freed or taken out of the tree meanwhile ends as a
    // cancelled press: no click, and nothing of the button is touched again.
    void PointerDown(Vector2 point);
    void PointerMove(Vector2 point);
    void PointerUp(Vector2 point);
    Vector2 pointerPosition() const { return m_pointer; }
    bool isPointerDown() const { return m_pointerDown; }
    // The button the pointer went down on while it is held, or none.
    Button* pressedButton() const { return m_pressedButton.Get(); }
    // Presses a button by path as a tap would: only a shown, interactable button clicks. Returns
    // whether it clicked.
    bool Press(std::string_view path);

    // A world position raised by `upOffset` along the world's up axis, seen by the main camera, as a
    // point on the canvas. None without a main camera or for a point behind it.
    std::optional<Vector2> WorldToCanvas(Vector3 world, float upOffset = 0) const;

    // A canvas point as a viewport point of the cameras (0..1, y upwards), for rays into the world.
    Vector2 CanvasToViewport(Vector2 point) const;

    void AddClip(HudClip clip);
    const HudClip* FindClip(const std::string& name) const;

    // Advances every ticker on its own clock, then frees what was destroyed. The frame loop calls it
    // right after the game clock moves.
    void Tick(float scaledDelta, float realDelta);

  private:
    friend class HudTicker;
    void Register(HudTicker* ticker) { m_tickers.push_back(ticker); }
    void Unregister(HudTicker* ticker);
    Button* PressableAt(Vector2 point);
    void ReleaseDestroyed();

    // Tickers first: the widgets' clip players leave this list as the tree below is torn down.
    std::vector<HudTicker*> m_tickers;
    bool m_tickersRemoved = false;
    std::unordered_map<std::string, HudClip> m_clips;
    std::unique_ptr<Canvas> m_canvas;
    std::vector<std::unique_ptr<Widget>> m_destroyed;
    WidgetRef<Button> m_pressedButton;
    Vector2 m_pointer;
    bool m_pointerDown = false;
};

}  // namespace kunai
