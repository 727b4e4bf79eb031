#pragma once

#include <string>
#include <unordered_map>

namespace kunai {

// Answers whether paths name regular files, as std::filesystem::is_regular_file does, for many files
// in a few folders: each folder is listed once, and only a name the listing does not show as a
// regular file (a missing one, a link, an entry of unknown kind, one in a folder that does not list)
// is looked up by itself.
class RegularFiles {
  public:
    bool Contains(const std::string& file);

  private:
    // A folder's entries by name, with their kind; none when the folder could not be listed or
    // searched.
    struct Folder {
        std::unordered_map<std::string, unsigned char> kinds;
    };

    const Folder& FolderOf(const std::string& folder);

    std::unordered_map<std::string, Folder> m_folders;
};

}  // namespace kunai
