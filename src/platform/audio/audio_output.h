#pragma once

#include <string_view>

namespace kunai {

// Where the game's sounds go. The game names cues ("merge_3", "button_tap") and music loops
// ("music_calm"); each is the sound file of that name under the asset folder's Sound/. The
// implementation decides how (or whether) they are heard.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    // Starts the effect at once; a cue already sounding in too many voices is left out.
    virtual void Play(std::string_view cue) = 0;
    // Crossfades from the loop that plays to `track`; an empty name fades the music out.
    virtual void PlayMusic(std::string_view track) = 0;
    // Loudness from 0 (silent) to 1, for the effects and for the music.
    virtual void SetEffectsVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // The app is in the background: nothing is heard until it comes back.
    virtual void SetBackground(bool background) = 0;
};

// The output of runs that make no sound: headless runs, tests, a machine without an audio device.
class SilentAudio final : public AudioOutput {
  public:
    void Play(std::string_view) override {}
    void PlayMusic(std::string_view) override {}
    void SetEffectsVolume(float) override {}
    void SetMusicVolume(float) override {}
    void SetBackground(bool) override {}
};

}  // namespace kunai
