// Model and effect definitions: any text read as a model file parses or is refused with a logged
// error, the same whether read directly or as a JSON document, and read as an effect definition gives
// a look or a reason.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/effect_look.h"
#include "platform/engine/log.h"
#include "platform/engine/model_library.h"

using namespace kunai;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetSink([](LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto look = ParseEffectLook(text, problem);
    // A look has a size the views can scale by; a refusal says why.
    if (look ? !std::isfinite(look->size) || look->size <= 0 : problem.empty())
        __builtin_trap();
    const auto model = ModelLibrary::Parse(text, "Prefab/Fuzz", "fuzz.json");
    // The direct reader of plain texts gives what the JSON document gives.
    const auto document = ModelLibrary::ParseDocument(text, "Prefab/Fuzz", "fuzz.json");
    if ((model == nullptr) != (document == nullptr) || (model && !(*model == *document)))
        __builtin_trap();
    if (!model)
        return 0;
    // The events of every clip are in time order, as playback walks them.
    for (const AnimationClip& clip : model->clips)
        for (std::size_t i = 1; i < clip.events.size(); ++i)
            if (clip.events[i].time < clip.events[i - 1].time)
                __builtin_trap();
    return 0;
}
