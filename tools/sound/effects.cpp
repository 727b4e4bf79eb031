/*
 * Synthesises the game's sound effects and returns them as named samples. EffectSounds holds a
 * table of cues, each a short list of tones with start times; Build mixes such a list into one
 * buffer and normalises it. T and Vibrato only describe a tone, while Arpeggio goes through Build
 * to make the merge sounds, whose pitch climbs with the level. Every effect has its own noise
 * generator, so no state passes between cues and editing one leaves the others as they were.
 */
#include <string>

#include "sound/cues.h"

namespace kunai::sound {
namespace {

// Shared by all effects, so the gain of a tone sets its balance against the other tones of its
// cue, not how loud the cue is next to others.
constexpr float kEffectPeak = 0.8f;

// An effect built from a list of tones, each at its start time, with its own noise seed.
Samples Build(std::uint32_t seed, std::initializer_list<std::pair<double, Tone>> tones) {
    Samples out;
    // One generator serves all tones of the effect in list order, so a fixed seed gives the same
    // noise on every run.
    Noise noise(seed);
    for (const auto& [at, tone] : tones)
        Mix(out, tone, at, noise);
    // Has to follow the loop: overlapping tones add up, and the peak is known only once all are
    // mixed.
    Normalise(out, kEffectPeak);
    return out;
}

// The pitch runs from `from` to `to`, so equal values hold a steady note. Vibrato is left as Tone
// has it by default.
Tone T(Wave wave, double from, double to, double seconds, double decay, double gain = 0.5) {
    Tone tone;
    tone.wave = wave;
    tone.startHz = from;
    tone.endHz = to;
    tone.seconds = seconds;
    tone.decay = decay;
    tone.gain = gain;
    return tone;
}

// Works on a copy, so it can wrap a call of T right in the table.
Tone Vibrato(Tone tone, double hz, double depth) {
    tone.vibratoHz = hz;
    tone.vibratoDepth = depth;
    return tone;
}

// A major arpeggio on `root` semitones above A4: three notes, `step` seconds apart.
Samples Arpeggio(std::uint32_t seed, double root, double step, double noteSeconds) {
    // 4 and 7 semitones above the root are the major third and the fifth. The octave at 12 is a
    // softer sine that starts together with the fifth. With a step of 0.05 and notes of 0.22
    // seconds the starts are 0, 0.05 and 0.1, so the notes overlap and the last ends at 0.32.
    return Build(seed, {{0, T(Wave::Triangle, Note(root), Note(root), noteSeconds, 6)},
                        {step, T(Wave::Triangle, Note(root + 4), Note(root + 4), noteSeconds, 6)},
                        {2 * step, T(Wave::Triangle, Note(root + 7), Note(root + 7), noteSeconds, 5)},
                        {2 * step, T(Wave::Sine, Note(root + 12), Note(root + 12), noteSeconds, 7, 0.25)}});
}

}  // namespace

std::vector<SoundFile> EffectSounds(int mergeLevels) {
    // Times count in seconds from the start of the cue, so entries with equal times sound as
    // layers: the two last tones of boss_down both start at 0.39 and run 0.6, to 0.99. The name
    // becomes the file's name, so renaming a cue here also renames its file.
    std::vector<SoundFile> sounds = {
        {"button_tap", Build(1, {{0, T(Wave::Sine, 1250, 1100, 0.05, 60)}})},
        {"popup_open", Build(2, {{0, T(Wave::Triangle, Note(19), Note(19), 0.09, 20)},
                                 {0.06, T(Wave::Triangle, Note(24), Note(24), 0.14, 18)}})},
        {"hire", Build(3, {{0, T(Wave::Square, 300, 900, 0.14, 10, 0.3)},
                           {0.08, T(Wave::Sine, Note(27), Note(27), 0.12, 25, 0.3)}})},
        {"pick_up", Build(4, {{0, T(Wave::Sine, 480, 820, 0.08, 25)}})},
        {"drop_refused", Build(5, {{0, T(Wave::Square, 185, 175, 0.09, 10, 0.3)},
                                   {0.11, T(Wave::Square, 150, 140, 0.12, 10, 0.3)}})},
        {"discard",
         Build(6, {{0, T(Wave::Sine, 420, 110, 0.25, 6)}, {0, T(Wave::Noise, 1, 1, 0.2, 18, 0.2)}})},
        {"hit_melee",
         Build(7, {{0, T(Wave::Noise, 1, 1, 0.07, 45, 0.6)}, {0, T(Wave::Sine, 190, 70, 0.1, 25)}})},
        {"hit_ranged",
         Build(8, {{0, T(Wave::Sine, 1500, 600, 0.06, 30)}, {0, T(Wave::Noise, 1, 1, 0.03, 80, 0.2)}})},
        {"hit_magic", Build(9, {{0, Vibrato(T(Wave::Triangle, 900, 1500, 0.16, 14), 30, 0.04)}})},
        {"enemy_down", Build(10, {{0, T(Wave::Square, 420, 90, 0.26, 6, 0.35)}})},
        {"boss_entrance", Build(11, {{0, Vibrato(T(Wave::Saw, 55, 52, 1.3, 1.6, 0.5), 5, 0.02)},
                                     {0, T(Wave::Noise, 1, 1, 1.0, 3, 0.25)},
                                     {0.25, T(Wave::Saw, 82.4, 80, 1.0, 2, 0.35)}})},
        {"countdown", Build(12, {{0, T(Wave::Sine, 880, 880, 0.1, 30)}})},
        {"boss_escape", Build(13, {{0, T(Wave::Triangle, Note(7), Note(7), 0.16, 8)},
                                   {0.15, T(Wave::Triangle, Note(3), Note(3), 0.16, 8)},
                                   {0.3, T(Wave::Triangle, Note(-2), Note(-3), 0.4, 4)}})},
        {"boss_down", Build(14, {{0, T(Wave::Square, Note(3), Note(3), 0.14, 6, 0.3)},
                                 {0.13, T(Wave::Square, Note(7), Note(7), 0.14, 6, 0.3)},
                                 {0.26, T(Wave::Square, Note(10), Note(10), 0.14, 6, 0.3)},
                                 {0.39, T(Wave::Triangle, Note(15), Note(15), 0.6, 3)},
                                 {0.39, T(Wave::Sine, Note(3), Note(3), 0.6, 3, 0.3)}})},
        {"coins",
         Build(15, {{0, T(Wave::Sine, 1319, 1319, 0.07, 30)}, {0.05, T(Wave::Sine, 1760, 1760, 0.12, 22)}})},
        {"diamonds", Build(16, {{0, T(Wave::Triangle, 2093, 2093, 0.1, 25)},
                                {0.04, T(Wave::Triangle, 2637, 2637, 0.1, 25)},
                                {0.08, T(Wave::Triangle, 3136, 3136, 0.16, 18)}})},
        {"box_open", Build(17, {{0, T(Wave::Noise, 1, 1, 0.06, 40, 0.4)},
                                {0.04, T(Wave::Triangle, Note(12), Note(24), 0.25, 6)}})},
        {"relic_level", Build(18, {{0, T(Wave::Triangle, 400, 1600, 0.3, 3)},
                                   {0.25, T(Wave::Sine, Note(15), Note(15), 0.3, 8, 0.3)},
                                   {0.25, T(Wave::Sine, Note(19), Note(19), 0.3, 8, 0.3)}})},
        {"skill_rage", Build(19, {{0, Vibrato(T(Wave::Saw, 110, 220, 0.5, 3, 0.5), 12, 0.05)},
                                  {0, T(Wave::Noise, 1, 1, 0.35, 8, 0.2)}})},
        {"skill_haste", Build(20, {{0, T(Wave::Sine, Note(12), Note(14), 0.08, 10)},
                                   {0.07, T(Wave::Sine, Note(16), Note(17), 0.08, 10)},
                                   {0.14, T(Wave::Sine, Note(19), Note(21), 0.08, 10)},
                                   {0.21, T(Wave::Sine, Note(24), Note(26), 0.15, 8)}})},
        {"skill_meteor",
         Build(21, {{0, T(Wave::Sine, 2000, 400, 0.6, 2, 0.4)}, {0, T(Wave::Noise, 1, 1, 0.6, 3, 0.15)}})},
        {"meteor_impact",
         Build(22, {{0, T(Wave::Noise, 1, 1, 0.5, 8, 0.7)}, {0, T(Wave::Sine, 70, 30, 0.5, 5)}})},
    };
    for (int level = 1; level <= mergeLevels; ++level)
        sounds.push_back({"merge_" + std::to_string(level),
                          Arpeggio(100 + static_cast<std::uint32_t>(level), -9 + 2.0 * level, 0.05, 0.22)});
    return sounds;
}

}  // namespace kunai::sound
