#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/hud/hud_rect.h"
#include "platform/engine/hud/widget_style.h"
#include "platform/engine/vector2.h"

namespace kunai {

class HudAnimator;

enum class WidgetKind { Canvas, Panel, Text, Image, Slider, Button, List };

// A node of the HUD tree. Position and size are in canvas units relative to the parent's top-left
// corner; `pivot` (0..1 of the size) is the point of the rectangle that sits at `position`, and the
// one that scaling keeps in place. `offset`, `scale` and `alpha` are the animated pose that clips and
// tweens drive on top of the layout. Children draw above their parent, later siblings above earlier.
class Widget {
  public:
    explicit Widget(std::string name, WidgetKind kind = WidgetKind::Panel);
    virtual ~Widget();
    Widget& operator=(const Widget&) = delete;

    WidgetKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }

    Vector2 position;
    Vector2 size;
    Vector2 pivot;
    Vector2 offset;
    Vector2 scale{1, 1};
    float alpha = 1;
    // Whether the hit test can find this widget; buttons and images are targets by default.
    bool raycastTarget = false;
    // The hit-test layer: "UI" unless the layout says otherwise ("Trash" for the trash can).
    std::string layer = "UI";
    // How the renderer draws it; the layout sets it.
    WidgetStyle style = WidgetStyle::Plain;

    bool activeSelf() const { return m_active; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Runs each time this widget becomes shown: its own flag or an ancestor's turns on, or it joins
    // a shown parent. It may add widgets. Copies do not take it.
    std::function<void()> onShown;

    Widget* parent() const { return m_parent; }
    std::size_t childCount() const { return m_children.size(); }
    Widget& child(std::size_t index) const { return *m_children[index]; }
    std::size_t siblingIndex() const;
    bool IsSelfOrDescendantOf(const Widget& ancestor) const;

    // Adds a child as the last (topmost) one and returns it.
    Widget& AddChild(std::unique_ptr<Widget> child);
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddChild(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Takes a child out of the tree; the caller decides its fate.
    std::unique_ptr<Widget> DetachChild(Widget& child);
    // Moves this widget to draw above all its siblings (a popup brought to the front).
    void SetAsLastSibling();

    // Finds a widget below this one by a path of names separated by "/". Each name is looked for
    // breadth-first among the descendants of the previous match, a shown widget before a hidden one
    // of the same name; in a list, a number picks the item with that 0-based index. Returns none when
    // any step finds nothing.
    Widget* Find(std::string_view path);
    template <class T>
    T* Find(std::string_view path) {
        Widget* found = Find(path);
        return found && found->kind() == T::kKind ? static_cast<T*>(found) : nullptr;
    }

    // The rectangle in canvas units with the pose applied, and the factor canvas units per own unit.
    HudRect canvasRect() const;
    // The same rectangle from the parent's canvas corner and scale, for walks down the tree that carry
    // them along rather than working them out again from the canvas for every widget.
    HudRect CanvasRectUnder(Vector2 parentMin, Vector2 parentScale) const;
    Vector2 canvasScale() const;
    // The alpha the widget is drawn with: its own times every ancestor's.
    float canvasAlpha() const;

    // A list shows only the part of its items inside its own rectangle.
    virtual bool clipsChildren() const { return false; }

    // A deep copy without run-time attachments (listeners, animator): list items are made this way
    // from an inactive template in the layout.
    std::unique_ptr<Widget> Clone() const;

    // The clip player of this widget, made on first use.
    HudAnimator& animator();
    HudAnimator* animatorIfAny() const { return m_animator.get(); }

    // A token that lives exactly as long as this widget; a WidgetRef watches it to notice the end.
    std::weak_ptr<const void> lifetime() const;

  protected:
    // Copies the layout fields only: no parent, children or animator.
    Widget(const Widget& other);
    // A copy of this widget alone, of its own type; Clone adds the children.
    virtual std::unique_ptr<Widget> CloneSelf() const { return CopyOf(*this); }
    template <class T>
    static std::unique_ptr<Widget> CopyOf(const T& self) {
        return std::unique_ptr<Widget>(new T(self));
    }
    // A list resolves a number to its item; other widgets know no numbers.
    virtual Widget* FindIndexed(std::string_view) { return nullptr; }
    virtual void OnChildrenChanged() {}
    Widget* FindDescendant(std::string_view name);

  private:
    void NotifyShown();

    std::string m_name;
    WidgetKind m_kind;
    bool m_active = true;
    Widget* m_parent = nullptr;
    std::vector<std::unique_ptr<Widget>> m_children;
    std::unique_ptr<HudAnimator> m_animator;
    // Made on the first lifetime() call: most widgets are never watched.
    mutable std::shared_ptr<const void> m_lifetime;
};

}  // namespace kunai
