#include "game/core/game_manager.h"
#include "game/units/unit_manager.h"

namespace kunai {

// Counts the kills; the kill's rewards and the wave's progress belong to the stage flow.
void GameManager::EnemyDie(AI*) {
    ++m_enemyDieCount;
}

// Turning the pair into one ninja of the next level belongs to the stage flow; the answer is whether
// the two may merge at all.
bool GameManager::NinjaMerge(AI* selectedAI, AI* targetAI) {
    return UnitManager::instance()->CanMerge(selectedAI, targetAI);
}

}  // namespace kunai
