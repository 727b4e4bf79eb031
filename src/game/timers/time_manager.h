#pragma once

#include <vector>

#include "platform/engine/singleton.h"
#include "platform/services/device.h"

namespace kunai {

// The game's cool-downs measured against the wall clock (free box, the two free shop entries, the
// automatic merge, the bonus runner), corrected by the time spent in the background; the 20-second
// offline-gold refresh; the local reminders.
class TimeManager : public ManagerSingleton<TimeManager> {
  public:
    // Recomputes the free-reward cool-downs from their stored end times and starts the offline refresh.
    void SetTime();
    void SetFreeBoxTime();
    void SetFreeShopDiaTime();
    void SetFreeShopGoldTime();
    // The 20-second refresh of the per-stage offline gold.
    void OnTimer();
    // The gold each open stage has earned since it was left (index = stage − 1), drawn anew, and its
    // sum for the HUD.
    void CheckOfflineGold();
    // The app goes to the background (true) or comes back; coming back lowers the six counters by the
    // whole seconds spent away.
    void OnApplicationPause(bool pause);

    // Starts a spell of automatic merging.
    void AutoMergeStart();
    // A spell of automatic merging runs; not saved.
    bool IsAutoMerge() const { return m_isAutoMerge; }

    // The bonus runner's schedule.
    void CoolTimeSanta();
    void LoadSanta();
    void RemoveSanta();
    void CatchSanta();

    // Replaces reminder `id` with one that comes due `time` seconds from now.
    void ScheduleLocalPush(int id, int time);

    int FreeBoxRemainTime() const { return m_freeBoxRemainTime; }
    int FreeShopDiaRemainTime() const { return m_freeShopDiaRemainTime; }
    int FreeShopGoldRemainTime() const { return m_freeShopGoldRemainTime; }
    const std::vector<int>& OfflineGolds() const { return m_offlineGolds; }
    int OfflineGoldSum() const { return m_offlineGoldSum; }
    int AutoMergeRemainTime() const { return m_autoMergeRemainTime; }
    WallTicks PauseTrueTime() const { return m_pauseTrueTime; }
    WallTicks PauseFalseTime() const { return m_pauseFalseTime; }
    double PauseTime() const { return m_pauseTime; }
    int SantaRemainTime() const { return m_santaRemainTime; }
    int SantaCoolTime() const { return m_santaCoolTime; }

  private:
    enum class CoolDown { FreeBox, ShopDia, ShopGold };

    // Sets one counter from its stored end time and starts its countdown while it is above 0.
    void SetCoolDown(CoolDown coolDown, WallTicks endTime);
    struct CoolDownSlot {
        int& counter;
        SequenceHandle& countdown;
    };
    CoolDownSlot Slot(CoolDown coolDown);
    // The length of a cool-down, from the generic table.
    static double CoolDownSeconds(CoolDown coolDown);
    Sequence Countdown(CoolDown coolDown);
    void RefreshCoolDown(CoolDown coolDown);
    Sequence OfflineRefresh();
    Sequence AutoMergeSpell();
    Sequence SantaCoolDownCount();
    Sequence SantaStayCount();

    int m_freeBoxRemainTime = 0;
    int m_freeShopDiaRemainTime = 0;
    int m_freeShopGoldRemainTime = 0;
    std::vector<int> m_offlineGolds;
    int m_offlineGoldSum = 0;
    int m_autoMergeRemainTime = 0;
    bool m_isAutoMerge = false;
    WallTicks m_pauseTrueTime = 0;
    WallTicks m_pauseFalseTime = 0;
    double m_pauseTime = 0;
    int m_santaRemainTime = 0;
    int m_santaCoolTime = 0;
    bool m_santaCatch = false;
    bool m_santaStop = false;

    SequenceHandle m_freeBoxSequence;
    SequenceHandle m_freeShopDiaSequence;
    SequenceHandle m_freeShopGoldSequence;
    SequenceHandle m_offlineSequence;
    SequenceHandle m_autoMergeSequence;
    SequenceHandle m_santaCoolSequence;
    SequenceHandle m_santaStaySequence;
};

}  // namespace kunai
