#pragma once

namespace kunai {

// `value` percent of `of`: of × (value × 0.01), with 0.01 as a single-precision factor, in that order.
inline float PercentOf(float value, float of) {
    return of * (value * 0.01f);
}

}  // namespace kunai
