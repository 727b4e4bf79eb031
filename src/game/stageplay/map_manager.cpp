/*
 * Ties the stage's corners to the area units may use. OnCreate has to run before the border
 * getters, which dereference the stage pointer it sets; SetCoveredCanvas then takes the HUD's
 * rectangles out of the field.
 */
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
    m_field.SetBounds(m_stage->boderPoint01(), m_stage->boderPoint02());
}

void MapManager::SetCoveredCanvas(std::vector<HudRect> covered) {
    m_field.SetCovered(std::move(covered), kCoverMargin);
}

}  // namespace kunai
