/*
 * Runs a spell of automatic merging: AutoMergeStart sets the flag, counter and button, and
 * AutoMergeSpell counts down and undoes them at the end.
 */
#include "game/core/data_manager.h"
#include "game/hud/ui_manager.h"
#include "game/hud/ui_text_manager.h"
#include "game/timers/auto_merge_availability.h"
#include "game/timers/time_manager.h"
#include "game/units/unit_manager.h"

namespace kunai {

void TimeManager::AutoMergeStart() {
    m_isAutoMerge = true;
    // The table holds minutes and the counter seconds: 5 becomes 300.
    m_autoMergeRemainTime = DataManager::instance()->GenericData().AutoMergeMinTime * 60;
    UIManager::instance()->SetAutoMergeBtn(true, true);
    UnitManager::instance()->AutoMergeClear();
    // A restart replaces the running spell; two loops would take two seconds off the counter each
    // second.
    m_autoMergeSequence.Stop();
    m_autoMergeSequence = StartSequence(AutoMergeSpell());
}

// One pair check at the start of every second; the count also runs on stages where nothing pairs.
Sequence TimeManager::AutoMergeSpell() {
    for (;;) {
        if (IsAutoMergeAvailable())
            UnitManager::instance()->AutoMerge_Check();
        co_await WaitGame(1);
        --m_autoMergeRemainTime;
        // Pause handling may already have set the counter to 0, so the decrement can reach -1;
        // hence the test for 0 or less and the reset.
        const bool ended = m_autoMergeRemainTime <= 0;
        if (ended) {
            m_autoMergeRemainTime = 0;
            m_isAutoMerge = false;
            UIManager::instance()->SetAutoMergeBtn(true, false);
            UnitManager::instance()->AutoMergeClear();
        }
        UITextManager::instance()->SetAutoMergeTime();
        if (ended)
            co_return;
    }
}

}  // namespace kunai
