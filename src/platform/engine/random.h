#pragma once

#include <array>
#include <cstdint>

namespace kunai {

// The game's one source of chance. Its own generator and draws, so that a seed gives the same game on
// every standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    // Uniform over min … max − 1; returns min when the range is empty.
    int Range(int min, int max);
    // Uniform over min … max, both ends included.
    float Range(float min, float max);
    // Uniform over [0, 1].
    float Value();
    // The generator's state: two games that have drawn differently part here.
    std::array<std::uint64_t, 4> state() const { return {m_state[0], m_state[1], m_state[2], m_state[3]}; }

  private:
    std::uint64_t Next();
    std::uint64_t m_state[4];
};

}  // namespace kunai
