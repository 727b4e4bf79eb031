#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace kunai {

// Where the save folder lives decides two things: how one running game keeps the folder to itself,
// and what makes a write durable. On a desktop that is a file lock and the disk; in the browser the
// folder is a copy of the page's persistent storage, held by one tab at a time.
class SaveFolderLock {
  public:
    virtual ~SaveFolderLock() = default;

    // The lock on `folder`; none, with a line for the player in `error`, when another game holds it.
    static std::unique_ptr<SaveFolderLock> Take(const std::filesystem::path& folder, std::string& error);
};

// Makes everything written into the save folder so far survive the program: nothing to do where a
// committed write is already on disk; in the browser the folder is copied to persistent storage.
void PersistSaveFolder();

}  // namespace kunai
