#include "game/stageplay/map_manager.h"

#include "platform/engine/scene.h"
#include "platform/engine/world.h"

namespace kunai {

void MapManager::OnCreate() {
    ManagerSingleton<MapManager>::OnCreate();
    Scene& scene = World::current().scene();
    m_stage = scene.FindComponent<kunai::Stage>();
    if (!m_stage)
        m_stage =
            &scene.Create("Stage").AddComponent<kunai::Stage>(kDefaultBoderPoint01, kDefaultBoderPoint02);
}

}  // namespace kunai
