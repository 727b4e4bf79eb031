#include <cmath>

#include "sound/cues.h"

namespace kunai::sound {
namespace {

constexpr float kMusicPeak = 0.45f;

// Notes that ring past the end of the loop are folded back onto its start, so that the loop repeats
// without a seam.
Samples Loop(Samples samples, double seconds) {
    const auto length = static_cast<std::size_t>(std::lround(seconds * kRate));
    if (samples.size() < length)
        samples.resize(length, 0.0f);
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
    Normalise(samples, kMusicPeak);
    return samples;
}

Tone Voice(Wave wave, double semitones, double seconds, double decay, double gain) {
    Tone tone;
    tone.wave = wave;
    tone.startHz = tone.endHz = Note(semitones);
    tone.seconds = seconds;
    tone.decay = decay;
    tone.gain = gain;
    tone.attack = 0.01;
    return tone;
}

// Calm: 8 s at 90 beats a minute, a pentatonic tune over a slow bass in C.
Samples Calm() {
    constexpr double beat = 60.0 / 90.0;
    // Semitones above A4 (C5 = 3), two notes a beat; 99 is a rest.
    constexpr double tune[] = {3, 7, 10, 12, 10, 7,  5,  99, 3,  5, 7, 10, 7, 5, 3, 99,
                               0, 3, 5,  7,  10, 12, 15, 12, 10, 7, 5, 3,  5, 3, 0, 99};
    constexpr double bass[] = {-21, -21, -16, -16, -14, -14, -16, -16, -21, -21, -19, -16};
    Samples out;
    Noise noise(31);
    for (std::size_t i = 0; i < std::size(tune) && i * beat / 2 < 12 * beat; ++i)
        if (tune[i] < 99)
            Mix(out, Voice(Wave::Triangle, tune[i], beat * 0.9, 3, 0.35), i * beat / 2, noise);
    for (std::size_t i = 0; i < std::size(bass); ++i)
        Mix(out, Voice(Wave::Sine, bass[i], beat * 1.1, 1.5, 0.5), i * beat, noise);
    return Loop(std::move(out), 12 * beat);
}

// Tense: 8 s at 120 beats a minute in A minor, a driving bass in eighths, a drum on every beat and a
// short-breathed tune.
Samples Boss() {
    constexpr double beat = 0.5;
    constexpr double bass[] = {-24, -24, -12, -24, -24, -12, -24, -12,
                               -28, -28, -16, -28, -26, -26, -14, -26};
    constexpr double tune[] = {0, 99, 3, 99, 7, 5, 3, 99, -1, 99, 3, 99, 2, 0, -1, 99};
    Samples out;
    Noise noise(47);
    for (int bar = 0; bar < 2; ++bar) {
        const double start = bar * 8 * beat;
        for (std::size_t i = 0; i < std::size(bass); ++i)
            Mix(out, Voice(Wave::Square, bass[i], beat / 2 * 0.9, 6, 0.22), start + i * beat / 2, noise);
        for (int b = 0; b < 8; ++b) {
            Tone kick = Voice(Wave::Sine, -33, 0.18, 18, 0.6);
            kick.endHz = kick.startHz / 2;
            Mix(out, kick, start + b * beat, noise);
            Mix(out, Voice(Wave::Noise, 0, 0.05, 60, 0.12), start + b * beat + beat / 2, noise);
        }
        for (std::size_t i = 0; i < std::size(tune); ++i)
            if (tune[i] < 99)
                Mix(out, Voice(Wave::Saw, tune[i] + (bar ? 12 : 0), beat / 2 * 0.8, 5, 0.16),
                    start + i * beat / 2, noise);
    }
    return Loop(std::move(out), 16 * beat);
}

}  // namespace

std::vector<SoundFile> MusicLoops() {
    return {{"music_calm", Calm()}, {"music_boss", Boss()}};
}

}  // namespace kunai::sound
