#pragma once

#include <vector>

namespace kunai {

// An easing curve of keys with tangents, cubic (Hermite) between keys and held flat beyond the first
// and last key, as an editor's animation curves are.
class AnimationCurve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    // (0, 0) to (1, 1) in a straight line.
    static AnimationCurve Linear();
    // (0, 0) to (1, 1) with flat ends: 3t² − 2t³.
    static AnimationCurve EaseInOut();

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return m_keys; }

  private:
    std::vector<Key> m_keys;
};

}  // namespace kunai
