#include "game/core/game_manager.h"
#include "game/units/unit_manager.h"

namespace kunai {

// Counts the kills; the kill's rewards and the wave's progress belong to the stage flow.
void GameManager::EnemyDie(AI*) {
    ++m_enemyDieCount;
}

// Turning the pair into one ninja of the next level belongs to the stage flow; the answer is whether
// the two may merge at all. Every merge frees the automatic merge to choose its next pair.
bool GameManager::NinjaMerge(AI* selectedAI, AI* targetAI) {
    UnitManager::instance()->AutoMergeClear();
    return UnitManager::instance()->CanMerge(selectedAI, targetAI);
}

}  // namespace kunai
