#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kunai::sound {

inline constexpr int kRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

// Mono samples from -1 to 1 at kRate.
using Samples = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One synthesised note: a wave whose pitch slides from `startHz` to `endHz`, shaped by an attack and
// an exponential decay, and an optional vibrato.
struct Tone {
    Wave wave = Wave::Sine;
    double startHz = 440;
    double endHz = 440;
    double seconds = 0.2;
    double attack = 0.005;
    double decay = 8;  // per second: how fast the note dies away
    double gain = 0.5;
    double vibratoHz = 0;
    double vibratoDepth = 0;
};

// A deterministic noise source: the same seed gives the same noise on every machine.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    float Next();

  private:
    std::uint32_t m_state;
};

// Adds `tone` into `out` from `at` seconds on, growing `out` as needed.
void Mix(Samples& out, const Tone& tone, double at, Noise& noise);
// The frequency of a note `semitones` above A4.
double Note(double semitones);
// Scales the samples so that the loudest one reaches `peak`.
void Normalise(Samples& samples, float peak);
// Writes 16-bit mono PCM WAV; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Samples& samples);

}  // namespace kunai::sound
