#pragma once

#include <string>

#include "platform/engine/hud/widget.h"

namespace kunai {

// An ordered column (or row) of items, each a child widget placed by the list at its index times
// the item size plus spacing, moved by the scroll offset. Only the part of the items inside the
// list's rectangle shows and can be hit. Paths address items by 0-based index ("itemList/2").
class ListContainer : public Widget {
  public:
    static constexpr WidgetKind kKind = WidgetKind::List;
    explicit ListContainer(std::string name) : Widget(std::move(name), kKind) {}

    bool vertical = true;
    Vector2 itemSize{100, 100};
    float spacing = 0;

    std::size_t itemCount() const { return childCount(); }
    Widget& item(std::size_t index) const { return child(index); }
    Widget& AddItem(std::unique_ptr<Widget> item) { return AddChild(std::move(item)); }

    float scrollOffset() const { return m_scrollOffset; }
    // Clamped so that the last item can reach the end of the list and no further.
    void SetScrollOffset(float offset);
    float maxScrollOffset() const;
    // Places every item again; runs by itself when items come or go or the scroll moves.
    void Layout();

    bool clipsChildren() const override { return true; }

  protected:
    std::unique_ptr<Widget> CloneSelf() const override { return CopyOf(*this); }
    Widget* FindIndexed(std::string_view segment) override;
    void OnChildrenChanged() override { Layout(); }

  private:
    float m_scrollOffset = 0;
};

}  // namespace kunai
