/*
 * Turns note descriptions into sample buffers and buffers into WAV files. Mix adds one enveloped
 * note at a time to a shared buffer, asking the oscillator for each sample; Normalise then sets
 * the level, since summed notes can exceed the -1 to 1 range that WriteWav clips to. The noise
 * state advances with each noise sample, so the order of Mix calls affects the result.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace kunai::sound {
namespace {

double Oscillator(Wave wave, double phase, Noise& noise) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * kPi * cycle);
        case Wave::Square:
            return cycle < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle:
            // Starts at the top: cycle 0 gives 1, 0.5 gives -1.
            return 4 * std::abs(cycle - 0.5) - 1;
        case Wave::Saw:
            return 2 * cycle - 1;
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

float Noise::Next() {
    // xorshift32: small, fast and the same everywhere.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Maps the 32-bit state onto -1 to 1. The state must never be zero, because xorshift would
    // then stay there; the constructor replaces a zero seed.
    return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
}

void Mix(Samples& out, const Tone& tone, double at, Noise& noise) {
    const auto first = static_cast<std::size_t>(std::lround(at * kRate));
    const auto count = static_cast<std::size_t>(std::lround(tone.seconds * kRate));
    if (out.size() < first + count)
        out.resize(first + count, 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double share = static_cast<double>(i) / static_cast<double>(count);
        // An exponential slide sounds even across octaves.
        double hz = tone.startHz * std::pow(tone.endHz / tone.startHz, share);
        if (tone.vibratoDepth > 0)
            hz *= 1 + tone.vibratoDepth * std::sin(2 * kPi * tone.vibratoHz * t);
        // Summing per-sample steps keeps the wave continuous while hz changes; computing hz * t
        // would make the phase jump.
        phase += hz / kRate;
        const double attack = tone.attack > 0 ? std::min(1.0, t / tone.attack) : 1.0;
        // The last few milliseconds fade to nothing so that no note ends in a click.
        const double tail = std::min(1.0, (tone.seconds - t) / 0.004);
        const double envelope = attack * std::exp(-tone.decay * t) * std::max(0.0, tail);
        out[first + i] += static_cast<float>(tone.gain * envelope * Oscillator(tone.wave, phase, noise));
    }
}

double Note(double semitones) {
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

void Normalise(Samples& samples, float peak) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    // Silent or empty input has no peak to divide by.
    if (loudest <= 0)
        return;
    for (float& s : samples)
        s *= peak / loudest;
}

bool WriteWav(const std::filesystem::path& file, const Samples& samples) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size omits its own first 8 bytes: 36 header bytes remain, so one second of sound
    // gives 36 + 44100 = 44136.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, kRate, 4);
    PutLittleEndian(out, kRate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping first keeps the value within 16 bits: 1.5 becomes 32767, not an overflow.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    // Flushing pushes out buffered bytes, so a late write error is reported too, as is a failed
    // open.
    return static_cast<bool>(out.flush());
}

}  // namespace kunai::sound
