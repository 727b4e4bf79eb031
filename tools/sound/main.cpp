// Writes every sound of the game as WAV under the given asset folder's Sound/: the effect cues and the
// two music loops, synthesised the same way on every run.
#include <filesystem>
#include <iostream>

#include "game/sound/sound_manager.h"
#include "sound/cues.h"

int main(int argc, char** argv) {
    using namespace kunai::sound;
    if (argc != 2) {
        std::cerr << "usage: kunai_soundgen ASSET_DIR" << std::endl;
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Sound";
    std::filesystem::create_directories(folder);
    std::vector<SoundFile> sounds = EffectSounds(kunai::SoundManager::kMergeCues);
    for (SoundFile& loop : MusicLoops())
        sounds.push_back(std::move(loop));
    for (const SoundFile& sound : sounds)
        if (!WriteWav(folder / (sound.name + ".wav"), sound.samples)) {
            std::cerr << "cannot write " << (folder / (sound.name + ".wav")).string() << std::endl;
            return 1;
        }
    std::cout << sounds.size() << " sounds in " << folder.string() << std::endl;
    return 0;
}
