#pragma once

#include "platform/engine/singleton.h"

namespace kunai {

// The real-time side of the game; for now the local reminders.
class TimeManager : public ManagerSingleton<TimeManager> {
  public:
    // Replaces reminder `id` with one that comes due `time` seconds from now.
    void ScheduleLocalPush(int id, int time);
    // The bonus runner was tapped; its reward and schedule belong to the runner.
    void CatchSanta() {}
};

}  // namespace kunai
