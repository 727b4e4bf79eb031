#pragma once

#include <string>
#include <string_view>

namespace kunai {

class PreferenceStore;

// Which language the texts show: the device's, or one the player chose.
enum class LanguageChoice { Device = 0, Korean = 1, English = 2 };

// The player's settings, each under its own key of the save; read at start, written (and flushed)
// as the settings popup changes them.
struct GameSettings {
    static constexpr int kMaxVolume = 100;

    bool musicOn = true;
    int musicVolume = 80;
    bool effectsOn = true;
    int effectsVolume = 80;
    LanguageChoice language = LanguageChoice::Device;

    // Loudness from 0 to 1 as the outputs take it: 0 while the sound is off.
    float MusicLevel() const { return musicOn ? static_cast<float>(musicVolume) / kMaxVolume : 0; }
    float EffectsLevel() const { return effectsOn ? static_cast<float>(effectsVolume) / kMaxVolume : 0; }

    // The settings stored in `store`; a value out of its range is set aside (quarantined), and the
    // setting keeps its default, written in its place.
    static GameSettings Read(PreferenceStore& store);
    void Write(PreferenceStore& store) const;
};

// The store keys of the settings.
namespace settings_key {
inline constexpr std::string_view kMusicOn = "SettingMusicOn";
inline constexpr std::string_view kMusicVolume = "SettingMusicVolume";
inline constexpr std::string_view kEffectsOn = "SettingEffectsOn";
inline constexpr std::string_view kEffectsVolume = "SettingEffectsVolume";
inline constexpr std::string_view kLanguage = "SettingLanguage";
}  // namespace settings_key

}  // namespace kunai
