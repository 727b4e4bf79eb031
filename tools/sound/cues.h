#pragma once

#include <string>
#include <vector>

#include "sound/synth.h"

namespace kunai::sound {

// One sound file of the game: its cue name (the file's name under assets/Sound/) and its samples.
struct SoundFile {
    std::string name;
    Samples samples;
};

// Every effect cue the game names, merges from level 1 up to `mergeLevels`.
std::vector<SoundFile> EffectSounds(int mergeLevels);
// The two music loops: calm play and the tenser boss wave.
std::vector<SoundFile> MusicLoops();

}  // namespace kunai::sound
