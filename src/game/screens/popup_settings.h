#pragma once

#include <functional>
#include <string>

#include "game/save/game_settings.h"
#include "game/screens/popup.h"

namespace kunai {

class Button;
class Slider;
class Text;

// The settings: music and effects on or off and their loudness, the language, the save's export and
// import, and the game's version. Each change is saved at once and heard or seen at once.
class Popup_Settings : public Popup {
  public:
    static constexpr int kVolumeStep = 10;

    explicit Popup_Settings(Widget& panel);

    void OnCreate() override;
    // Takes no parameters.
    void OpenPopup(const PopupParameters&) override;

    // The result of an export or import, shown under their buttons.
    void ShowTransfer(const std::string& message);

  private:
    struct SoundControls {
        Button* toggle = nullptr;
        Text* toggleText = nullptr;
        Slider* volume = nullptr;
        Text* volumeText = nullptr;
    };
    SoundControls BindSound(const char* row, bool music);
    void Change(const std::function<void(GameSettings&)>& change);
    void ChooseLanguage(LanguageChoice choice);
    void Refresh();

    GameSettings m_settings;
    SoundControls m_music;
    SoundControls m_effects;
    Button* m_languages[3] = {};
    Text* m_transferText = nullptr;
    Text* m_versionText = nullptr;
};

}  // namespace kunai
