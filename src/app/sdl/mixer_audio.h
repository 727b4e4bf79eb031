#pragma once

#include <SDL_stdinc.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_output.h"

struct Mix_Chunk;

namespace kunai {

// The game's sounds through SDL_mixer: every WAV file of the sound folder loaded at the start, effects
// on a pool of channels (a few voices per cue at most), the two music loops on two channels of their
// own so that one fades out as the other fades in. A small mixing buffer (well under a frame) lets a
// sound start in the frame of its event.
class MixerAudio final : public AudioOutput {
  public:
    static constexpr int kRate = 22050;
    static constexpr int kBufferSamples = 256;
    static constexpr int kEffectChannels = 32;
    static constexpr int kVoicesPerCue = 4;
    static constexpr int kCrossfadeMs = 1200;

    // Opens the audio device SDL chooses (SDL_AUDIODRIVER picks one, e.g. "disk" or "dummy"); none,
    // with the reason in `error`, when there is no device.
    static std::unique_ptr<MixerAudio> Open(const std::filesystem::path& soundDir, std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void Play(std::string_view cue) override;
    void PlayMusic(std::string_view track) override;
    void SetEffectsVolume(float volume) override;
    void SetMusicVolume(float volume) override;
    void SetBackground(bool background) override;

    // What is sounding now: the voices of one cue, and the music loop (empty for none).
    int VoicesOf(std::string_view cue) const;
    int EffectVoices() const;
    const std::string& music() const { return m_music; }
    // Samples mixed for the device since it opened, and how many had been when Play last started a
    // sound: its first sample is the first one mixed after that.
    std::uint64_t samplesMixed() const { return m_samplesMixed.load(); }
    std::uint64_t lastPlayAt() const { return m_lastPlayAt; }
    std::size_t soundCount() const { return m_chunks.size(); }

  private:
    MixerAudio() = default;
    Mix_Chunk* Chunk(std::string_view name) const;
    bool IsMusic(std::string_view name) const;

    static void CountMixed(void* self, Uint8* stream, int bytes);

    std::map<std::string, Mix_Chunk*, std::less<>> m_chunks;
    std::atomic<std::uint64_t> m_samplesMixed = 0;
    std::uint64_t m_lastPlayAt = 0;
    std::string m_music;
    int m_musicChannel = 0;
    int m_effectsVolume = 128;
    int m_musicVolume = 128;
    bool m_background = false;
};

// The mixer for the window, or silence with one logged line when no audio device opens.
std::unique_ptr<AudioOutput> OpenAudioOrSilence(const std::filesystem::path& soundDir);

}  // namespace kunai
