#pragma once

#include <cstdint>
#include <cstring>

namespace kunai {

// The bits of a float, for comparing values bit for bit and for hashing them (std::bit_cast does the
// same, but the browser's C++ library lacks it).
inline std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace kunai
