#include "game/timers/auto_merge_availability.h"

#include "game/core/data_manager.h"
#include "game/save/user_data_manager.h"
#include "game/timers/time_manager.h"

namespace kunai {

// The saved play stage: a stage start asks before the flow's own copy of it follows.
bool IsAutoMergeAvailable() {
    const UserDataManager& user = *UserDataManager::instance();
    return user.PlayStage() >= DataManager::instance()->GenericData().AutoMergeStage &&
           user.Tutorial() == TutorialType::NinjaMerge;
}

bool IsAutoMergeRunning() {
    return TimeManager::IsInstance() && TimeManager::instance()->IsAutoMerge();
}

}  // namespace kunai
