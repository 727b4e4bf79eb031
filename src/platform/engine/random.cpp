/*
 * Seed spreads one 64-bit number over four state words, Next turns them into a stream of 64-bit
 * numbers, and Range and Value shape those into results. The same seed and order of calls give the
 * same results; an empty range returns without a draw, leaving the state as it was.
 */
#include "platform/engine/random.h"

namespace kunai {
namespace {

// Moves x on through the reference, so Seed's four calls give four different words.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& word : m_state)
        word = SplitMix(seed);
}

// xoshiro256**
std::uint64_t Random::Next() {
    const std::uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened before subtracting, since max − min can exceed an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps the draw exactly uniform.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
        draw = Next();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    // 24 random bits over 2^24 − 1 reach both 0 and 1 exactly.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    if (max <= min)
        return min;
    const float value = min + (max - min) * Value();
    // Rounding in the line above can land just past max.
    return value > max ? max : value;
}

}  // namespace kunai
