#pragma once

#include <memory>

namespace kunai {

// A reference to a widget that reads as none once the widget has been freed, for whoever holds a
// widget across frames (the pressed button) while lists and popups may rebuild under it.
template <class T>
class WidgetRef {
  public:
    WidgetRef() = default;
    explicit WidgetRef(T* widget) : m_widget(widget) {
        if (widget)
            m_lifetime = widget->lifetime();
    }

    T* Get() const { return m_lifetime.expired() ? nullptr : m_widget; }
    void Reset() { *this = WidgetRef(); }

  private:
    T* m_widget = nullptr;
    std::weak_ptr<const void> m_lifetime;
};

}  // namespace kunai
