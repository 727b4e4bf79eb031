#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/model_definition.h"

namespace kunai {

// Reads a model definition straight from its text when the text keeps to the plain form every model
// file has: ASCII strings without escapes, each member the model reads given once and with its kind
// (clips an array of objects, a clip's name a string, …), numbers a float holds. It gives exactly
// the definition the JSON document reader would, with the assetPath left empty and each clip's
// events in file order (neither sorted nor checked against the clip). None for any other text, which
// the document reader then reads, or refuses with its message.
std::optional<ModelDefinition> ReadPlainModelText(std::string_view text);

}  // namespace kunai
