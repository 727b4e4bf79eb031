#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace kunai {

class SceneObject;
class Transform;

// Marks a scene object as made from an asset definition; the renderer reads the path to draw it.
class AssetInstance : public Component {
  public:
    explicit AssetInstance(std::string assetPath) : m_assetPath(std::move(assetPath)) {}
    const std::string& assetPath() const { return m_assetPath; }

  private:
    std::string m_assetPath;
};

// Creates an object from the asset at `assetPath` ("Prefab/Stage/Stage_3") under `parent`, at local
// position (0, 0, 0). A missing asset file is logged and gives none.
SceneObject* InstantiateAsset(std::string_view assetPath, Transform* parent);

}  // namespace kunai
