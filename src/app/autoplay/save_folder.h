#pragma once

#include <filesystem>
#include <string>

#include "app/options.h"

namespace kunai {

// The save folder of a run: the one --data-dir names, or a fresh one in the temporary folder that
// goes again at the end.
class SaveFolder {
  public:
    SaveFolder(const Options& options, const std::string& name);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    bool fresh() const { return std::filesystem::is_empty(m_path); }

  private:
    std::filesystem::path m_path;
    bool m_owned = false;
};

}  // namespace kunai
