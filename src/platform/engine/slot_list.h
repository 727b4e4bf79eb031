#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace kunai {

// Pointers in the order they were added, each knowing its place, so that striking one out takes the
// same time however many there are (a field of 64k drop boxes is torn down in linear time). A struck-out
// place reads null until Compact closes the gaps; the list may grow while it is walked by index.
template <class T>
class SlotList {
  public:
    void Add(T* item) {
        m_places[item] = m_items.size();
        m_items.push_back(item);
    }

    void Remove(T* item) {
        if (const auto place = m_places.find(item); place != m_places.end()) {
            m_items[place->second] = nullptr;
            m_places.erase(place);
        }
    }

    void Compact() {
        if (m_places.size() == m_items.size())
            return;
        std::erase(m_items, nullptr);
        for (std::size_t i = 0; i < m_items.size(); ++i)
            m_places[m_items[i]] = i;
    }

    std::size_t size() const { return m_items.size(); }
    T* operator[](std::size_t i) const { return m_items[i]; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

  private:
    std::vector<T*> m_items;
    std::unordered_map<const T*, std::size_t> m_places;
};

}  // namespace kunai
