#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "game/units/weak_ref.h"

namespace kunai {

// Units in numbered slots, keyed by id. A new unit takes the most recently vacated slot, else a new
// one after the last; every walk visits the occupied slots in slot order, so without removals the
// order is creation order.
template <class T>
class UnitRegistry {
  public:
    void Add(int id, T* unit) {
        std::size_t slot;
        if (m_vacated.empty()) {
            slot = m_slots.size();
            m_slots.push_back({});
        } else {
            slot = m_vacated.back();
            m_vacated.pop_back();
        }
        m_slots[slot] = {id, unit};
        m_byId[id] = slot;
    }
    void Remove(int id) {
        const auto it = m_byId.find(id);
        if (it == m_byId.end())
            return;
        m_slots[it->second] = {};
        m_vacated.push_back(it->second);
        m_byId.erase(it);
    }
    void Clear() {
        m_slots.clear();
        m_vacated.clear();
        m_byId.clear();
    }
    T* Find(int id) const {
        const auto it = m_byId.find(id);
        return it == m_byId.end() ? nullptr : m_slots[it->second].unit.Get();
    }
    std::size_t Count() const { return m_byId.size(); }

    // Calls `visit(T&)` on every unit still on the field, in slot order.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Slot& slot : m_slots)
            if (T* unit = slot.unit.Get())
                visit(*unit);
    }

  private:
    struct Slot {
        int id = 0;
        WeakRef<T> unit;
    };
    std::vector<Slot> m_slots;
    std::vector<std::size_t> m_vacated;
    std::unordered_map<int, std::size_t> m_byId;
};

}  // namespace kunai
