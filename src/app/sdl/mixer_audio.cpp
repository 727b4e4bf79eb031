/*
 * Plays a folder of WAV files by file stem through SDL_mixer. Open brings up SDL audio and then
 * the mixer, and the destructor takes them down in the reverse order. Effects go to whichever
 * unreserved channel is free, while PlayMusic swaps between the two reserved ones. Volumes are set
 * on the shared chunks, so they reach every channel playing that chunk. The audio thread touches
 * only the sample counter.
 */
#include "app/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"

namespace kunai {
namespace {

// Channels 0 and 1 carry the music loops; the effects take the rest.
constexpr int kMusicChannels = 2;

// Out-of-range input is clamped first: 0.5 gives 64, and 1.7 gives the full 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(const std::filesystem::path& soundDir, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, kBufferSamples) != 0) {
        error = Mix_GetError();
        // No object exists yet whose destructor would do this, so the audio subsystem is released
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    // The raw pointer stays valid when the unique_ptr is moved to the caller, as the object itself
    // does not move.
    Mix_SetPostMix(CountMixed, audio.get());
    Mix_AllocateChannels(kMusicChannels + kEffectChannels);
    // Reserved channels are passed over by Mix_PlayChannel(-1), so an effect cannot land on a
    // music channel.
    Mix_ReserveChannels(kMusicChannels);
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the game runs with no sounds.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(soundDir, ignored)) {
        if (entry.path().extension() != ".wav")
            continue;
        if (Mix_Chunk* chunk = Mix_LoadWAV(entry.path().c_str()))
            audio->m_chunks.emplace(entry.path().stem().string(), chunk);
        else
            Log::Warning("sound " + entry.path().string() + " does not load: " + Mix_GetError());
    }
    if (audio->m_chunks.empty())
        Log::Warning("no sounds in " + soundDir.string());
    return audio;
}

MixerAudio::~MixerAudio() {
    // The callback goes first, so the audio thread no longer reaches this object, and the channels
    // stop before the chunks they play are freed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : m_chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(std::string_view name) const {
    const auto found = m_chunks.find(name);
    return found == m_chunks.end() ? nullptr : found->second;
}

bool MixerAudio::IsMusic(std::string_view name) const {
    return name.starts_with("music_");
}

void MixerAudio::Play(std::string_view cue) {
    Mix_Chunk* chunk = Chunk(cue);
    // A cue refused here is dropped, not played later.
    if (!chunk || m_background || m_effectsVolume == 0 || VoicesOf(cue) >= kVoicesPerCue)
        return;
    Mix_VolumeChunk(chunk, m_effectsVolume);
    m_lastPlayAt = samplesMixed();
    Mix_PlayChannel(-1, chunk, 0);
}

// Runs on the audio thread after each buffer is mixed: 16-bit mono, two bytes a sample.
void MixerAudio::CountMixed(void* self, Uint8*, int bytes) {
    // A buffer of 256 samples arrives as 512 bytes and adds 256.
    static_cast<MixerAudio*>(self)->m_samplesMixed += static_cast<std::uint64_t>(bytes) / 2;
}

void MixerAudio::PlayMusic(std::string_view track) {
    if (track == m_music)
        return;
    if (!m_music.empty())
        Mix_FadeOutChannel(m_musicChannel, kCrossfadeMs);
    // The name is stored even if no such sound was loaded: the old loop still fades out, and
    // asking again returns early.
    m_music = track;
    Mix_Chunk* chunk = Chunk(track);
    if (!chunk)
        return;
    m_musicChannel = 1 - m_musicChannel;
    // A quick second change may find this channel still fading out, so it is cut before the new
    // loop starts.
    Mix_HaltChannel(m_musicChannel);
    Mix_VolumeChunk(chunk, m_musicVolume);
    Mix_FadeInChannel(m_musicChannel, chunk, -1, kCrossfadeMs);
    // A loop started in the background waits, paused, until SetBackground(false) resumes all
    // channels.
    if (m_background)
        Mix_Pause(m_musicChannel);
}

void MixerAudio::SetEffectsVolume(float volume) {
    m_effectsVolume = MixVolume(volume);
    for (int channel = kMusicChannels; channel < kMusicChannels + kEffectChannels; ++channel)
        if (m_effectsVolume == 0)
            Mix_HaltChannel(channel);
}

void MixerAudio::SetMusicVolume(float volume) {
    m_musicVolume = MixVolume(volume);
    for (auto& [name, chunk] : m_chunks)
        if (IsMusic(name))
            Mix_VolumeChunk(chunk, m_musicVolume);
}

void MixerAudio::SetBackground(bool background) {
    m_background = background;
    if (background)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int MixerAudio::VoicesOf(std::string_view cue) const {
    Mix_Chunk* chunk = Chunk(cue);
    int voices = 0;
    for (int channel = kMusicChannels; chunk && channel < kMusicChannels + kEffectChannels; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk)
            ++voices;
    return voices;
}

int MixerAudio::EffectVoices() const {
    int voices = 0;
    for (int channel = kMusicChannels; channel < kMusicChannels + kEffectChannels; ++channel)
        if (Mix_Playing(channel))
            ++voices;
    return voices;
}

std::unique_ptr<AudioOutput> OpenAudioOrSilence(const std::filesystem::path& soundDir) {
    std::string error;
    if (std::unique_ptr<MixerAudio> mixer = MixerAudio::Open(soundDir, error))
        return mixer;
    Log::Warning("no audio device (" + error + "): the game plays without sound");
    return std::make_unique<SilentAudio>();
}

}  // namespace kunai
