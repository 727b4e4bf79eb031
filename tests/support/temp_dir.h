#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace kunai::testing_support {

// A fresh folder under the system's temporary folder, named after the test, removed again at the end.
class TempDir {
  public:
    explicit TempDir(const std::string& name) {
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("kunai-test-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

  private:
    std::filesystem::path m_path;
};

}  // namespace kunai::testing_support
