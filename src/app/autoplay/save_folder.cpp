/*
 * Picks the save folder of a run, creates it if needed, and deletes it at the end only if it made
 * up the path itself.
 */
#include "app/autoplay/save_folder.h"

#include <unistd.h>

namespace kunai {

SaveFolder::SaveFolder(const Options& options, const std::string& name) {
    if (options.dataDirGiven) {
        m_path = options.dataDir;
    } else {
        m_path = std::filesystem::temp_directory_path() /
                 ("kunai-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(options.seed));
        std::filesystem::remove_all(m_path);
        // Set only on this branch, so a folder named in the options outlives the run.
        m_owned = true;
    }
    std::error_code ignored;
    std::filesystem::create_directories(m_path, ignored);
}

SaveFolder::~SaveFolder() {
    std::error_code ignored;
    if (m_owned)
        std::filesystem::remove_all(m_path, ignored);
}

}  // namespace kunai
