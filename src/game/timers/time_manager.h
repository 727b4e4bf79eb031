#pragma once

#include <vector>

#include "platform/engine/singleton.h"

namespace kunai {

// The real-time side of the game; for now the local reminders.
class TimeManager : public ManagerSingleton<TimeManager> {
  public:
    // Replaces reminder `id` with one that comes due `time` seconds from now.
    void ScheduleLocalPush(int id, int time);
    // The bonus runner was tapped; its reward and schedule belong to the runner.
    void CatchSanta() {}

    // Recompute the free shop cool-downs from their stored end times.
    void SetFreeShopDiaTime();
    void SetFreeShopGoldTime();
    int FreeShopDiaRemainTime() const { return m_freeShopDiaRemainTime; }
    int FreeShopGoldRemainTime() const { return m_freeShopGoldRemainTime; }
    // The gold each stage earned while the player was away, index stage − 1.
    const std::vector<int>& OfflineGolds() const { return m_offlineGolds; }

  private:
    int m_freeShopDiaRemainTime = 0;
    int m_freeShopGoldRemainTime = 0;
    std::vector<int> m_offlineGolds;
};

}  // namespace kunai
