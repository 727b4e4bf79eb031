#include "game/core/loading_manager.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"

namespace kunai {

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
    RunPhase(m_managers, &LoadingManager::LoadComplete);
}

void LoadingManager::LoadComplete() {
    if (m_loadCount-- != 1)
        return;
    GameManager::instance()->InitGame();
}

}  // namespace kunai
