// kunai_icongen ASSET_DIR OUTPUT_DIR SIZE... — draws the desktop icon from the game's first ninja and
// first stage and writes it as OUTPUT_DIR/<SIZE>x<SIZE>/apps/kunai.png for each size, the layout of an
// icon theme.
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/sdl/sdl_context.h"
#include "icon/app_icon.h"
#include "platform/engine/model_library.h"

namespace {

// The first ninja a player hires, on the first stage's ground.
constexpr char kNinjaModel[] = "Prefab/Ninja/Ninja_01";
constexpr char kStage[] = "Prefab/Stage/Stage_1";

}  // namespace

// Returns 2 for bad arguments and 1 when something cannot be read, drawn or written. Sizes are
// handled in turn, so icons written before a failing size stay on disk.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: kunai_icongen ASSET_DIR OUTPUT_DIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path output = argv[2];
    const std::filesystem::path modelFile = assets / (std::string(kNinjaModel) + ".json");
    // The stream is not checked: a file that cannot be opened leaves modelText empty, and the test
    // of the parsed model decides.
    std::ifstream in(modelFile, std::ios::binary);
    std::ostringstream modelText;
    modelText << in.rdbuf();
    const auto model = kunai::ModelLibrary::Parse(modelText.str(), kNinjaModel, modelFile.string());
    if (!model) {
        std::fprintf(stderr, "kunai_icongen: no ninja model in %s\n", modelFile.string().c_str());
        return 1;
    }
    const kunai::StageLook stage = kunai::StageLook::Load(assets, kStage);

    kunai::SdlContext sdl(0);
    if (!sdl.ok()) {
        std::fprintf(stderr, "kunai_icongen: %s\n", sdl.error().c_str());
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const std::string_view text = argv[i];
        // Must start at 0, since from_chars leaves it alone on failure. An empty argument or
        // 99999999999 thus stays 0 and fails the range test, while "64x" fails because parsing
        // stops before its end.
        int size = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), size).ptr != text.data() + text.size() ||
            size < 1 || size > 1024) {
            std::fprintf(stderr, "kunai_icongen: %s is not an icon size from 1 to 1024\n", argv[i]);
            return 2;
        }
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path file = output / name / "apps" / "kunai.png";
        // Does nothing when the directories are already there, so a rerun overwrites the icons in
        // place.
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* icon = kunai::icon::DrawAppIcon(model->look, stage, size);
        // DrawAppIcon may return null, so the test comes before saving. IMG_SavePNG returns 0 on
        // success.
        const bool written = icon && IMG_SavePNG(icon, file.string().c_str()) == 0;
        // The surface is ours to free, whether or not it was saved; SDL accepts null here. Freeing
        // before the test covers the failing path as well.
        SDL_FreeSurface(icon);
        if (!written) {
            std::fprintf(stderr, "kunai_icongen: cannot write %s: %s\n", file.string().c_str(),
                         SDL_GetError());
            return 1;
        }
    }
    return 0;
}
