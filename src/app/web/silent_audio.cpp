#include <filesystem>
#include <memory>

#include "app/sdl/mixer_audio.h"
#include "platform/engine/log.h"

namespace kunai {

// The browser's libraries are built without SDL_mixer so far: the page says so once and plays on silently.
std::unique_ptr<AudioOutput> OpenAudioOrSilence(const std::filesystem::path&) {
    Log::Info("sound: the browser version plays without sound for now");
    return std::make_unique<SilentAudio>();
}

}  // namespace kunai
