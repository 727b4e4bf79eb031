// kunai_tablegen OUTPUT_DIR — writes the balance tables and asset definitions under OUTPUT_DIR
// (the repository's assets/ folder when regenerating the shipped content).
// kunai_tablegen --report — prints the balance model per stage.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "data/balance_report.h"
#include "data/content.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kunai_tablegen OUTPUT_DIR | --report\n");
        return 2;
    }
    if (std::string_view(argv[1]) == "--report") {
        std::fputs(kunai::content::BalanceReport().c_str(), stdout);
        return 0;
    }
    const std::filesystem::path root = argv[1];
    const auto content = kunai::content::GenerateContent();
    for (const auto& file : content.Files()) {
        const auto path = root / file.path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    std::printf("wrote %zu files under %s\n", content.Files().size(), root.string().c_str());
    return 0;
}
