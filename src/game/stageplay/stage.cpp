/*
 * Swaps the stage background and remembers it by object id, looking it up again at each use
 * instead of holding a pointer.
 */
#include "game/stageplay/stage.h"

#include <string>

#include "game/core/data_manager.h"
#include "game/save/user_data_manager.h"
#include "platform/engine/asset_instance.h"
#include "platform/engine/scene.h"
#include "platform/engine/world.h"

namespace kunai {

void Stage::SetStageBg() {
    if (SceneObject* shown = background())
        World::current().scene().Destroy(*shown);
    // Cleared before the new one is made, so a failed load leaves no background instead of the
    // destroyed one's id.
    m_stage = 0;

    const StageData* row = DataManager::instance()->GetStageData(UserDataManager::instance()->PlayStage(), 1);
    const std::string path = row ? "Prefab/Stage/" + row->Bg : std::string("Prefab/Stage/Stage_1");
    if (SceneObject* created = InstantiateAsset(path, &transform()))
        m_stage = created->id();
}

SceneObject* Stage::background() const {
    return m_stage ? World::current().scene().Find(m_stage) : nullptr;
}

}  // namespace kunai
