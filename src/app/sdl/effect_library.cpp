/*
 * Resolves, reads and parses an effect definition on the first request for its path and answers
 * later requests from the cache, which keeps failures too, so a definition added afterwards goes
 * unnoticed by the same library.
 */
#include "app/sdl/effect_library.h"

#include <fstream>
#include <sstream>

#include "app/sdl/colour.h"
#include "platform/engine/asset_path.h"
#include "platform/engine/log.h"
#include "platform/text/quote.h"

namespace kunai {

const DrawnEffect& EffectLibrary::Find(const std::string& assetPath) {
    if (auto found = m_cache.find(assetPath); found != m_cache.end())
        return found->second;
    DrawnEffect drawn;
    std::string problem;
    std::optional<EffectLook> look;
    const std::optional<std::filesystem::path> file = ResolveAsset(m_assetDir, assetPath);
    if (!file) {
        problem = "the path leaves the asset folder";
    } else if (std::ifstream in(*file, std::ios::binary); in) {
        std::ostringstream text;
        text << in.rdbuf();
        look = ParseEffectLook(text.str(), problem);
    } else {
        problem = "no definition file";
    }
    if (look) {
        drawn.kind = look->kind;
        drawn.colour = ParseHexColour(look->color, drawn.colour);
        drawn.size = look->size;
    } else {
        Log::Warning("effect " + Quote(assetPath) + " is drawn as a plain hit: " + problem);
    }
    // Elements of an unordered_map stay put when it rehashes, and nothing here erases one, so the
    // reference lasts as long as the library.
    return m_cache.emplace(assetPath, drawn).first->second;
}

}  // namespace kunai
