/*
 * Turns model files into shared definitions and remembers the outcome by asset path. Load resolves
 * the path, reads the file and calls Parse, which tries the plain text reader first and falls back
 * to ParseDocument, where the JSON document is walked member by member. On both routes clips pass
 * through FinishClip, so their events end up in time order. A failure becomes a logged error and a
 * null pointer.
 */
#include "platform/engine/model_library.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "platform/engine/asset_path.h"
#include "platform/engine/log.h"
#include "platform/engine/model_text_reader.h"
#include "platform/text/file_bytes.h"
#include "platform/text/json_number.h"
#include "platform/text/quote.h"

namespace kunai {
namespace {

using Json = nlohmann::json;

// A missing or null member leaves `out` as the caller set it, which is how the struct defaults
// survive. A value of the wrong type throws, and ParseDocument catches it.
template <class T>
void ReadOptional(const Json& object, const char* key, T& out) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        out = JsonNumber<T>(*it, key);
    else
        out = it->get<T>();
}

ModelLook ReadLook(const Json& root) {
    ModelLook look;
    const auto it = root.find("look");
    // A look that is not an object counts as absent and gives the defaults, not an error.
    if (it == root.end() || !it->is_object())
        return look;
    ReadOptional(*it, "shape", look.shape);
    ReadOptional(*it, "body", look.body);
    ReadOptional(*it, "accent", look.accent);
    ReadOptional(*it, "size", look.size);
    ReadOptional(*it, "cue", look.cue);
    ReadOptional(*it, "badge", look.badge);
    return look;
}

std::optional<AnimationSettings> ReadSettings(const Json& root) {
    const auto it = root.find("settings");
    // No settings and empty settings differ: without an object the result is nullopt, while {}
    // gives settings filled with the defaults.
    if (it == root.end() || !it->is_object())
        return std::nullopt;
    AnimationSettings settings;
    ReadOptional(*it, "attack", settings.attack);
    ReadOptional(*it, "walk", settings.walk);
    ReadOptional(*it, "skill", settings.skill);
    ReadOptional(*it, "skillEffect", settings.skillEffect);
    std::string effectTime = "Once";
    ReadOptional(*it, "effectTime", effectTime);
    // Just the exact text "Loop" turns looping on; a missing or null member leaves "Once", and
    // other text also reads as false.
    settings.skillEffectLoops = effectTime == "Loop";
    ReadOptional(*it, "skillEffectOnTime", settings.skillEffectOnTime);
    ReadOptional(*it, "skillEffectOffTime", settings.skillEffectOffTime);
    return settings;
}

// Warns of the events the clip never reaches, and puts them in time order.
void FinishClip(AnimationClip& clip, const std::string& source) {
    // Both ends count as inside. In a clip of length 2, events at 0 and 2 pass, while one at 2.5
    // is warned of but stays in the list.
    for (const ClipEvent& event : clip.events)
        if (event.time < 0 || event.time > clip.length)
            Log::Warning("model file " + source + ": event \"" + event.name + "\" lies outside clip \"" +
                         clip.name + "\" and is never raised");
    // The sort is stable so that events sharing a time keep their file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

AnimationClip ReadClip(const Json& json, const std::string& source) {
    AnimationClip clip;
    // at() throws when the member is missing, so one clip without a name or length fails the whole
    // file.
    clip.name = json.at("name").get<std::string>();
    clip.length = JsonNumber<float>(json.at("length"), "length");
    ReadOptional(json, "loop", clip.loop);
    if (const auto events = json.find("events"); events != json.end())
        for (const Json& event : *events)
            clip.events.push_back(
                {event.at("name").get<std::string>(), JsonNumber<float>(event.at("time"), "time")});
    FinishClip(clip, source);
    return clip;
}

}  // namespace

std::shared_ptr<const ModelDefinition> ModelLibrary::Parse(std::string_view text, std::string_view assetPath,
                                                           const std::string& source) {
    // Model files keep to the plain form the direct reader takes; it gives the same definition, and
    // each clip is finished as the document reader finishes it, in clip order.
    if (std::optional<ModelDefinition> plain = ReadPlainModelText(text)) {
        // The definition is still mutable here; it becomes const on return, so the path and the
        // clips must be completed first.
        auto model = std::make_shared<ModelDefinition>(std::move(*plain));
        model->assetPath = std::string(assetPath);
        for (AnimationClip& clip : model->clips)
            FinishClip(clip, source);
        return model;
    }
    // The plain reader gives no reason for refusing, so the text is read again from its start, and
    // faults are reported from there.
    return ParseDocument(text, assetPath, source);
}

std::shared_ptr<const ModelDefinition> ModelLibrary::ParseDocument(std::string_view text,
                                                                   std::string_view assetPath,
                                                                   const std::string& source) {
    // nlohmann reports type and syntax faults as exceptions, and so do the number checks; they end here as
    // a logged failure.
    try {
        const Json root = Json::parse(text);
        if (!root.is_object()) {
            Log::Error("model file is not a JSON object: " + source);
            return nullptr;
        }
        auto model = std::make_shared<ModelDefinition>();
        model->assetPath = std::string(assetPath);
        model->look = ReadLook(root);
        model->settings = ReadSettings(root);
        if (const auto clips = root.find("clips"); clips != root.end())
            for (const Json& clip : *clips)
                model->clips.push_back(ReadClip(clip, source));
        return model;
    } catch (const std::exception& error) {
        Log::Error("model file is malformed: " + source + " (" + error.what() + ")");
        return nullptr;
    }
}

std::shared_ptr<const ModelDefinition> ModelLibrary::Load(std::string_view assetPath) {
    const std::string key(assetPath);
    if (const auto it = m_cache.find(key); it != m_cache.end())
        return it->second;

    const std::optional<std::string> file = AssetFileName(assetPath);
    // A path that did not resolve is never read; the branches below tell the two failures apart by
    // which optional is empty.
    const std::optional<std::string> text = file ? ReadFileToEnd(*file) : std::nullopt;
    std::shared_ptr<const ModelDefinition> model;
    if (!file)
        Log::Error("model path " + Quote(assetPath) + " leaves the asset folder");
    else if (!text)
        Log::Error("model file not found: " + *file);
    else
        model = Parse(*text, assetPath, *file);
    // The key is the path as it was asked for, so two spellings of one file are parsed and kept
    // separately. A null model is stored like any other.
    m_cache.emplace(key, model);
    return model;
}

}  // namespace kunai
