/*
 * Loads and stores the player's settings as whole numbers. Read passes each key through SaveReader
 * with its range and default, and Write puts all five back before one flush. The language is
 * stored as its enum number, so renumbering LanguageChoice would change what existing saves mean.
 */
#include "game/save/game_settings.h"

#include "game/save/save_reader.h"
#include "platform/engine/world.h"
#include "platform/store/preference_store.h"

namespace kunai {

GameSettings GameSettings::Read(PreferenceStore& store) {
    // Read by the save's one rule: a value out of its range is set aside and its default written.
    SaveReader save(store, World::currentOrNull() ? World::current().device().Now() : 0);
    // The struct's own defaults serve as the fallbacks: a missing music volume reads as 80, and so
    // does a stored 150.
    GameSettings settings;
    settings.musicOn = save.Int(settings_key::kMusicOn, 0, 1, settings.musicOn ? 1 : 0) == 1;
    settings.musicVolume = save.Int(settings_key::kMusicVolume, 0, kMaxVolume, settings.musicVolume);
    settings.effectsOn = save.Int(settings_key::kEffectsOn, 0, 1, settings.effectsOn ? 1 : 0) == 1;
    settings.effectsVolume = save.Int(settings_key::kEffectsVolume, 0, kMaxVolume, settings.effectsVolume);
    // The bounds are the first and last LanguageChoice values, so the cast always gives a named
    // one; a further choice needs a higher bound.
    settings.language = static_cast<LanguageChoice>(
        save.Int(settings_key::kLanguage, 0, 2, static_cast<int>(settings.language)));
    // Reading changes the store only when a value was set aside, so only then is there something
    // to flush.
    if (save.anySetAside())
        store.Flush();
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
