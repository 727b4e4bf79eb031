/*
 * Settles what the player sees on coming into a stage: the offline pop-up after an absence of over
 * a minute, otherwise the boss box pop-up or the boss alert.
 */
#include "game/core/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"

namespace kunai {

void GameManager::GetOfflineMoney() {
    UserDataManager& user = *UserDataManager::instance();
    const WallTicks leave = user.GetOfflineTime(user.PlayStage());
    if (leave > 0) {
        const double minutes = SecondsBetween(leave, World::current().device().Now()) / 60.0;
        if (minutes > 1.0) {
            // The chain stops here; ContinueStageEntry is not run on this path.
            UIManager::instance()->SetPopup(UIPopup::Offline, {minutes});
            return;
        }
    }
    ContinueStageEntry();
}

void GameManager::ContinueStageEntry() {
    if (!UserDataManager::instance()->BossBoxIds().empty())
        UIManager::instance()->SetPopup(UIPopup::BossKill);
    else
        UIManager::instance()->SetBossAlert();
}

}  // namespace kunai
