#include "game/save/game_settings.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/store/preference_store.h"

namespace kunai {
namespace {

// The stored integer of `key` when it lies in [low, high]; a value outside is set aside and none is
// taken.
bool ReadRanged(PreferenceStore& store, std::string_view key, int low, int high, int& value) {
    if (!store.HasKey(key))
        return false;
    const int stored = store.GetInt(key, low - 1);
    if (stored >= low && stored <= high) {
        value = stored;
        return true;
    }
    const WallTicks now = World::currentOrNull() ? World::current().device().Now() : 0;
    const std::string reason =
        "not a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    // A text under the key reads as absent to GetInt, and its own text to GetString.
    store.Quarantine({std::string(key), store.GetString(key, std::to_string(stored)), reason, now});
    Log::Warning("setting " + std::string(key) + " is unreadable (" + reason +
                 "); going on with its default");
    return false;
}

}  // namespace

GameSettings GameSettings::Read(PreferenceStore& store) {
    GameSettings settings;
    int value = 0;
    if (ReadRanged(store, settings_key::kMusicOn, 0, 1, value))
        settings.musicOn = value == 1;
    ReadRanged(store, settings_key::kMusicVolume, 0, kMaxVolume, settings.musicVolume);
    if (ReadRanged(store, settings_key::kEffectsOn, 0, 1, value))
        settings.effectsOn = value == 1;
    ReadRanged(store, settings_key::kEffectsVolume, 0, kMaxVolume, settings.effectsVolume);
    if (ReadRanged(store, settings_key::kLanguage, 0, 2, value))
        settings.language = static_cast<LanguageChoice>(value);
    return settings;
}

void GameSettings::Write(PreferenceStore& store) const {
    store.SetInt(settings_key::kMusicOn, musicOn ? 1 : 0);
    store.SetInt(settings_key::kMusicVolume, musicVolume);
    store.SetInt(settings_key::kEffectsOn, effectsOn ? 1 : 0);
    store.SetInt(settings_key::kEffectsVolume, effectsVolume);
    store.SetInt(settings_key::kLanguage, static_cast<int>(language));
    store.Flush();
}

}  // namespace kunai
