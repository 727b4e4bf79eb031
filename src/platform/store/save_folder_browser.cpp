#include <emscripten.h>

#include "platform/store/save_folder.h"

namespace kunai {
namespace {

// The page takes the browser's lock named after the save before the game starts (the lock lasts as
// long as the tab) and mounts the folder from IndexedDB; see the page's script.
EM_JS(int, SaveLockHeld, (), { return Module.kunaiSaveLockHeld ? 1 : 0; });
EM_JS(void, SyncSaveStorage, (), { Module.kunaiSyncSave(); });

class TabLock : public SaveFolderLock {};

}  // namespace

std::unique_ptr<SaveFolderLock> SaveFolderLock::Take(const std::filesystem::path&, std::string& error) {
    if (!SaveLockHeld()) {
        error = "the game is open in another tab or window; close it there to play here";
        return nullptr;
    }
    return std::make_unique<TabLock>();
}

void PersistSaveFolder() {
    SyncSaveStorage();
}

}  // namespace kunai
