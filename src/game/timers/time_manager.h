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

    // The gold each open stage has earned since it was left (index = stage − 1), drawn anew, and its
    // sum for the HUD.
    void CheckOfflineGold();
    // The 20-second refresh of the offline gold.
    void OnTimer();
    const std::vector<int>& OfflineGolds() const { return m_offlineGolds; }
    int OfflineGoldSum() const { return m_offlineGoldSum; }

  private:
    std::vector<int> m_offlineGolds;
    int m_offlineGoldSum = 0;
};

}  // namespace kunai
