#include "game/core/loading_manager.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/hud/input_manager.h"
#include "game/hud/ui_manager.h"
#include "game/save/user_data_manager.h"
#include "game/stageplay/map_manager.h"
#include "game/units/ai_manager.h"
#include "game/units/effect_manager.h"
#include "game/units/unit_manager.h"

namespace kunai {
namespace {

template <class Manager>
LoadingManager::LoadOperation LoadOf() {
    return [](std::function<void()> done) { Manager::instance()->Load(std::move(done)); };
}

}  // namespace

void LoadingManager::Start() {
    RunPhase({LoadOf<DataManager>()}, &LoadingManager::LoadTable);
}

void LoadingManager::RunPhase(std::vector<LoadOperation> operations, void (LoadingManager::*done)()) {
    m_loadList = std::move(operations);
    m_loadCount = static_cast<int>(m_loadList.size());
    // A completion may clear the list and begin the next phase while this loop runs: walk a copy.
    const std::vector<LoadOperation> phase = m_loadList;
    for (const LoadOperation& operation : phase)
        operation([this, done] { (this->*done)(); });
}

void LoadingManager::LoadTable() {
    if (m_loadCount-- != 1)
        return;
    m_loadList.clear();
    LoadManager();
}

void LoadingManager::LoadManager() {
    RunPhase({LoadOf<UserDataManager>(), LoadOf<GameManager>(), LoadOf<InputManager>(), LoadOf<AIManager>(),
              LoadOf<EffectManager>(), LoadOf<MapManager>(), LoadOf<UnitManager>(), LoadOf<UIManager>()},
             &LoadingManager::LoadComplete);
}

void LoadingManager::LoadComplete() {
    if (m_loadCount-- != 1)
        return;
    GameManager::instance()->InitGame();
}

}  // namespace kunai
