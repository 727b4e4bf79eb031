#include "game/units/unit_manager.h"

namespace kunai {

// The first pair in registry order of two distinct free ninjas that may merge. Down and held ninjas
// count; only a partner already chosen excludes one. Two ninjas of the highest level are skipped, as
// there is no level to merge them into.
void UnitManager::AutoMerge_Check() {
    if (!autoNinjaList.empty())
        return;
    NinjaObject* first = nullptr;
    NinjaObject* second = nullptr;
    m_allyUnitDictionary.ForEach([&](NinjaObject& a) {
        if (first || a.MergeTarget())
            return;
        m_allyUnitDictionary.ForEach([&](NinjaObject& b) {
            if (first || b.MergeTarget() || a.ID() == b.ID() || !CanMerge(&a, &b))
                return;
            first = &a;
            second = &b;
        });
    });
    if (!first)
        return;
    autoNinjaList = {first, second};
    first->AutoMerge(second, true);
    second->AutoMerge(first, false);
}

void UnitManager::AutoMergeStop() {
    for (const WeakRef<NinjaObject>& unit : autoNinjaList)
        if (NinjaObject* ninja = unit.Get())
            ninja->AutoMergeStop();
    autoNinjaList.clear();
}

}  // namespace kunai
