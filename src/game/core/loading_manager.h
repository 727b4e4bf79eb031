#pragma once

#include <functional>
#include <vector>

#include "platform/engine/singleton.h"

namespace kunai {

// Brings the game up in two phases: the data tables, then the managers the game is built from in the
// order it gives, then the game start. Each load operation reports completion once, at once or in a
// later frame.
class LoadingManager : public ManagerSingleton<LoadingManager> {
  public:
    using LoadOperation = std::function<void(std::function<void()>)>;

    // Creates (on first use) and loads the manager's instance.
    template <class Manager>
    static LoadOperation LoadOf() {
        return [](std::function<void()> done) { Manager::instance()->Load(std::move(done)); };
    }
    // The second phase, before the first frame. Their order is their creation order, and so the order
    // in which they update.
    void SetManagers(std::vector<LoadOperation> managers) { m_managers = std::move(managers); }

    void Start() override;
    void LoadTable();
    void LoadManager();
    void LoadComplete();

    int loadCount() const { return m_loadCount; }

    // Runs every operation of a phase with `done` as its completion callback. The count is set before
    // the first call, since an operation may complete before the next one is called.
    void RunPhase(std::vector<LoadOperation> operations, void (LoadingManager::*done)());

  private:
    int m_loadCount = 0;
    std::vector<LoadOperation> m_loadList;
    std::vector<LoadOperation> m_managers;
};

}  // namespace kunai
