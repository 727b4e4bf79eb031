#include "game/timers/auto_merge_availability.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/user_data_manager.h"

namespace kunai {

bool IsAutoMergeAvailable() {
    return GameManager::instance()->playStage() >= DataManager::instance()->GenericData().AutoMergeStage &&
           UserDataManager::instance()->Tutorial() == TutorialType::NinjaMerge;
}

}  // namespace kunai
