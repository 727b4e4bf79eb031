/*
 * Keeps a second game out of the save folder with an advisory flock on a lock file inside it. The
 * lock belongs to the open descriptor, so it lasts as long as the FileLock that Take returns, and
 * the kernel drops it when the process dies.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/store/save_folder.h"

namespace kunai {
namespace {

constexpr const char* kLockName = "save.lock";

class FileLock : public SaveFolderLock {
  public:
    explicit FileLock(int fd) : m_fd(fd) {}
    // Closing the descriptor releases the lock. The file itself stays behind, so its presence
    // alone does not mean that a game is running.
    ~FileLock() override { ::close(m_fd); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
    int m_fd;
};

}  // namespace

std::unique_ptr<SaveFolderLock> SaveFolderLock::Take(const std::filesystem::path& folder,
                                                     std::string& error) {
    const std::filesystem::path lockPath = folder / kLockName;
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and holding the
    // lock after the game has ended.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the save lock " + lockPath.string();
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        error = "the save folder " + folder.string() + " is in use by another running game";
        return nullptr;
    }
    return std::make_unique<FileLock>(fd);
}

void PersistSaveFolder() {}

}  // namespace kunai
