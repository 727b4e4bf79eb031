/*
 * Sorts its keys by time once, at construction, so that evaluation can find the pair around a time
 * by binary search and blend their values and tangents with a cubic Hermite polynomial.
 */
#include "platform/engine/hud/animation_curve.h"

#include <algorithm>

namespace kunai {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // Stable, so keys that share a time keep the order they were given in.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() {
    return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

AnimationCurve AnimationCurve::EaseInOut() {
    return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty())
        return 0;
    // Negated so that a not-a-number time also ends here instead of reaching the search.
    if (!(time > m_keys.front().time))
        return m_keys.front().value;
    if (time >= m_keys.back().time)
        return m_keys.back().value;
    // Strictly inside the keys: with two (the easings of every tween and coin) the span is theirs.
    const auto next = m_keys.size() == 2
                          ? m_keys.begin() + 1
                          : std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                             [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    if (span <= 0)
        return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor span. EaseInOut at 0.25 gives 0.1875
    // - 0.03125 = 0.15625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace kunai
