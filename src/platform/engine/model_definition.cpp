/*
 * Finds a clip by linear scan; the pointer is good until `clips` changes.
 */
#include "platform/engine/model_definition.h"

namespace kunai {

const AnimationClip* ModelDefinition::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips)
        if (clip.name == name)
            return &clip;
    return nullptr;
}

}  // namespace kunai
