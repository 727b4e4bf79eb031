#include "platform/text/regular_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace kunai {

const RegularFiles::Folder& RegularFiles::FolderOf(const std::string& folder) {
    const auto [it, added] = m_folders.try_emplace(folder);
    if (!added)
        return it->second;
    Folder& entries = it->second;
    // A folder that lists but cannot be searched holds names whose files cannot be looked at.
    const char* name = folder.empty() ? "." : folder.c_str();
    if (::faccessat(AT_FDCWD, name, X_OK, AT_EACCESS) != 0)
        return entries;
    DIR* dir = ::opendir(name);
    if (!dir)
        return entries;
    while (const dirent* entry = ::readdir(dir))
        entries.kinds.emplace(entry->d_name, entry->d_type);
    ::closedir(dir);
    return entries;
}

bool RegularFiles::Contains(const std::string& text) {
    const std::size_t slash = text.rfind('/');
    const std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    std::error_code ignored;
    // A listed regular file is one; anything else (no such name, a link, an entry of unknown kind) is
    // settled by the lookup, which also finds a name that the file system matches without its case.
    const Folder& folder = FolderOf(slash == std::string::npos ? std::string() : text.substr(0, slash + 1));
    const auto entry = folder.kinds.find(name);
    if (entry != folder.kinds.end() && entry->second == DT_REG)
        return true;
    return std::filesystem::is_regular_file(text, ignored);
}

}  // namespace kunai
