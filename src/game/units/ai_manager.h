#pragma once

#include <vector>

#include "platform/engine/singleton.h"

namespace kunai {

class AI;

// Two plain lists of units, player side and enemy side. Unit bookkeeping proper is UnitManager's.
class AIManager : public ManagerSingleton<AIManager> {
  public:
    void AddAI(AI* ai, bool player) { (player ? m_playAIList : m_enemyAIList).push_back(ai); }
    const std::vector<AI*>& PlayAIList() const { return m_playAIList; }
    const std::vector<AI*>& EnemyAIList() const { return m_enemyAIList; }

  private:
    std::vector<AI*> m_playAIList;
    std::vector<AI*> m_enemyAIList;
};

}  // namespace kunai
