/*
 * Turns an effect's JSON definition into an EffectLook. LoadEffectLook finds and reads the file,
 * then hands its text to ParseEffectLook, which needs no world or file. Checks run in order and
 * the first failure ends the parse, so problem names one fault at a time; on success it is left
 * untouched.
 */
#include "platform/engine/effect_look.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/asset_path.h"
#include "platform/text/file_bytes.h"
#include "platform/text/quote.h"

namespace kunai {
namespace {

using Json = nlohmann::json;

// Names match exactly, so "Hit" is unknown. The array size must equal the number of entries: a
// spare one would hold an empty name and EffectKind::Hit, and so accept an empty kind.
constexpr std::array<std::pair<std::string_view, EffectKind>, 9> kKinds{{
    {"hit", EffectKind::Hit},
    {"magic", EffectKind::Magic},
    {"explosion", EffectKind::Explosion},
    {"merge", EffectKind::Merge},
    {"levelup", EffectKind::LevelUp},
    {"spawn", EffectKind::Spawn},
    {"arrow", EffectKind::Arrow},
    {"shuriken", EffectKind::Shuriken},
    {"orb", EffectKind::Orb},
}};

// Takes six or eight hex digits after the "#". The length is checked first, so an empty text never
// reaches text[0].
bool IsHexColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // The cast below matters because isxdigit is undefined for a negative char, which a non-ASCII
    // byte can be.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// Lets each check set the reason and return none in one statement.
std::optional<EffectLook> Fail(std::string& problem, std::string text) {
    problem = std::move(text);
    return std::nullopt;
}

}  // namespace

bool IsProjectileKind(EffectKind kind) {
    return kind == EffectKind::Arrow || kind == EffectKind::Shuriken || kind == EffectKind::Orb;
}

std::optional<EffectLook> ParseEffectLook(std::string_view text, std::string& problem) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next check catches.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return Fail(problem, "the definition is no JSON object");
    const auto look = root.find("look");
    if (look == root.end() || !look->is_object())
        return Fail(problem, "the definition has no look");
    EffectLook result;
    const auto kind = look->find("kind");
    if (kind == look->end() || !kind->is_string())
        return Fail(problem, "the look has no kind");
    const auto known = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& entry) {
        return entry.first == kind->get<std::string>();
    });
    if (known == kKinds.end())
        return Fail(problem, "the look's kind " + Quote(kind->get<std::string>()) + " is no effect kind");
    result.kind = known->second;
    const auto color = look->find("color");
    if (color == look->end() || !color->is_string() || !IsHexColour(color->get<std::string>()))
        return Fail(problem, "the look has no colour \"#RRGGBB\"");
    result.color = color->get<std::string>();
    const auto size = look->find("size");
    // is_number must come first, since get<double> throws on a string. The upper bound is tested
    // as a double, before the cast: 1e39 is a valid double but beyond a float, and is refused.
    if (size == look->end() || !size->is_number() || size->get<double>() <= 0 ||
        size->get<double>() > std::numeric_limits<float>::max())
        return Fail(problem, "the look has no size above 0 that a float holds");
    result.size = static_cast<float>(size->get<double>());
    // A missing cue, or one that is not a string, is no failure and leaves the cue empty.
    if (const auto cue = look->find("cue"); cue != look->end() && cue->is_string())
        result.cue = cue->get<std::string>();
    return result;
}

std::optional<EffectLook> LoadEffectLook(std::string_view assetPath, std::string& problem) {
    const std::optional<std::filesystem::path> file = AssetFile(assetPath);
    if (!file)
        return Fail(problem, "the path leaves the asset folder");
    const std::optional<std::string> text = ReadFileToEnd(file->native());
    if (!text)
        return Fail(problem, "no definition file " + Shorten(file->string(), 200));
    return ParseEffectLook(*text, problem);
}

}  // namespace kunai
