// The shipped tables and asset definitions are the generator's output: regenerating them into a fresh
// folder must give the committed files byte for byte. Regenerate with `build/kunai_tablegen assets`.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/file_bytes.h"

namespace {

namespace fs = std::filesystem;
using kunai::testing_support::FileBytes;

TEST(GeneratedContent, CommittedFilesMatchTheGenerator) {
    const fs::path out = fs::temp_directory_path() / ("kunai_tablegen_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = std::string(KUNAI_TABLEGEN) + " " + out.string() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const fs::path assets = fs::path(KUNAI_SOURCE_DIR) / "assets";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        const fs::path relative = fs::relative(entry.path(), out);
        const fs::path committed = assets / relative;
        ASSERT_TRUE(fs::exists(committed)) << relative << " is generated but not committed";
        EXPECT_EQ(FileBytes(entry.path()), FileBytes(committed))
            << relative << " differs from the generator's";
    }
    EXPECT_GT(files, 11);

    // A table the generator no longer makes must not linger in the shipped folder.
    for (const auto& entry : fs::directory_iterator(assets / "Table"))
        EXPECT_TRUE(fs::exists(out / "Table" / entry.path().filename())) << entry.path() << " is stale";
    fs::remove_all(out);
}

}  // namespace
