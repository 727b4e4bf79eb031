#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/model_definition.h"

namespace kunai {

// Model definitions read from the asset folder, each file parsed once per world. A missing or malformed
// file is logged with its path and reads as none, also on later requests (the failure is remembered, so
// the log is not flooded by every unit that uses the model).
class ModelLibrary {
  public:
    std::shared_ptr<const ModelDefinition> Load(std::string_view assetPath);

    // Parses a definition from JSON text; none (and a logged error naming `source`) when malformed.
    static std::shared_ptr<const ModelDefinition> Parse(std::string_view text, std::string_view assetPath,
                                                        const std::string& source);
    // The same through the JSON document alone. Parse reads a file in the plain form every model file
    // has directly, and leaves the others to this; both give the same definitions and messages.
    static std::shared_ptr<const ModelDefinition> ParseDocument(std::string_view text,
                                                                std::string_view assetPath,
                                                                const std::string& source);

  private:
    std::unordered_map<std::string, std::shared_ptr<const ModelDefinition>> m_cache;
};

}  // namespace kunai
