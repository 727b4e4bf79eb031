#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"

namespace kunai {

// The stage move of the stage flow (cover, offline stamp, clearing the field, the next stage's
// start) belongs to the stage flow; the map relies only on the play stage changing, the newest
// entered stage being recorded and the skills stopping.
void GameManager::StartStageMove(int moveStage) {
    UIManager::instance()->StopAllSkill();
    UserDataManager::instance()->SetPlayStage(moveStage);
    m_playStage = moveStage;
    if (UserDataManager::instance()->NewStageNo() < moveStage)
        UserDataManager::instance()->SaveNewStageNo();
}

}  // namespace kunai
