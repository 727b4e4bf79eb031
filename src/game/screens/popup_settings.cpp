/*
 * Ties the settings widgets to m_settings, the working copy that is read from the store on each
 * opening. Sound buttons go through Change, which edits the copy, writes it, posts an event and
 * redraws; language buttons follow a similar path that switches the language instead of posting.
 * Refresh derives the look of the controls from m_settings alone. Widgets absent from the layout
 * stay null and are skipped throughout.
 */
#include "game/screens/popup_settings.h"

#include <algorithm>

#include "game/core/game_manager.h"
#include "game/core/language_ids.h"
#include "game/core/play_events.h"
#include "game/hud/language_text.h"
#include "platform/engine/hud/button.h"
#include "platform/engine/hud/graphic_widgets.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

void Rebind(Button* button, std::function<void()> listener) {
    if (!button)
        return;
    // Old listeners go first, so binding the same button twice does not make one click act twice.
    button->RemoveAllListeners();
    button->AddListener(std::move(listener));
}

std::string Filled(int id, const std::string& value) {
    // A missing text falls back to the bare placeholder, so the value still appears on its own.
    // Only the first placeholder is replaced: "Ver {0}" with "1.2" becomes "Ver 1.2".
    std::string text = LanguageText(id).value_or("{0}");
    if (const std::size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

int Step(int volume, int by) {
    // Steps stop at the ends of the range: 5 lowered by 10 gives 0, not -5.
    return std::clamp(volume + by, 0, GameSettings::kMaxVolume);
}

}  // namespace

Popup_Settings::Popup_Settings(Widget& panel)
    : Popup(panel),
      m_transferText(panel.Find<Text>("transferText")),
      m_versionText(panel.Find<Text>("versionText")) {}

Popup_Settings::SoundControls Popup_Settings::BindSound(const char* row, bool music) {
    Widget* card = panel().Find(row);
    SoundControls controls;
    // Without the card the returned controls are all null, which Refresh accepts.
    if (!card)
        return controls;
    controls.toggle = card->Find<Button>("toggle");
    controls.toggleText = card->Find<Text>("toggle/label");
    controls.volume = card->Find<Slider>("volume");
    controls.volumeText = card->Find<Text>("volumeText");
    // Changing the loudness of a sound that is off turns it on: the player wants to hear it.
    bool GameSettings::*on = music ? &GameSettings::musicOn : &GameSettings::effectsOn;
    // Member pointers let one method serve both rows. The listeners capture them by value, because
    // they run long after this call has returned.
    int GameSettings::*volume = music ? &GameSettings::musicVolume : &GameSettings::effectsVolume;
    Rebind(controls.toggle, [this, on] { Change([on](GameSettings& s) { s.*on = !(s.*on); }); });
    Rebind(card->Find<Button>("quieter"), [this, volume] {
        Change([volume](GameSettings& s) { s.*volume = Step(s.*volume, -kVolumeStep); });
    });
    // Volume and switch change within a single Change, so one write and one event cover both.
    Rebind(card->Find<Button>("louder"), [this, on, volume] {
        Change([on, volume](GameSettings& s) {
            s.*volume = Step(s.*volume, kVolumeStep);
            s.*on = true;
        });
    });
    return controls;
}

void Popup_Settings::OnCreate() {
    popupType = UIPopup::Settings;
    Popup::OnCreate();
    m_music = BindSound("music", true);
    m_effects = BindSound("effects", false);
    // The order must match the values of LanguageChoice, since the index is cast to it here and
    // compared with it in Refresh.
    constexpr const char* kLanguageButtons[] = {"language/device", "language/korean", "language/english"};
    for (int i = 0; i < 3; ++i) {
        m_languages[i] = panel().Find<Button>(kLanguageButtons[i]);
        Rebind(m_languages[i], [this, i] { ChooseLanguage(static_cast<LanguageChoice>(i)); });
    }
    // Export and import are only requested by event; whatever message results is displayed through
    // ShowTransfer.
    Rebind(panel().Find<Button>("exportSave"), [] { World::current().events().Post(SaveExportRequested{}); });
    Rebind(panel().Find<Button>("importSave"), [] { World::current().events().Post(SaveImportRequested{}); });
}

void Popup_Settings::OpenPopup(const PopupParameters&) {
    m_settings = GameSettings::Read(World::current().store());
    // Drops the message of an earlier export or import.
    if (m_transferText)
        m_transferText->text.clear();
    Refresh();
}

void Popup_Settings::ShowTransfer(const std::string& message) {
    if (m_transferText)
        m_transferText->text = message;
}

void Popup_Settings::Change(const std::function<void(GameSettings&)>& change) {
    change(m_settings);
    // The store is written before the event is posted, so a listener that reads the settings back
    // finds the new values.
    m_settings.Write(World::current().store());
    World::current().events().Post(SoundSettingsChanged{});
    Refresh();
}

void Popup_Settings::ChooseLanguage(LanguageChoice choice) {
    m_settings.language = choice;
    m_settings.Write(World::current().store());
    // The language is switched before Refresh, which looks up its labels again.
    GameManager::instance()->SetLanguage(GameManager::ChosenLanguage(choice));
    Refresh();
}

void Popup_Settings::Refresh() {
    const auto show = [](const SoundControls& controls, bool on, int volume) {
        if (controls.toggle)
            controls.toggle->style = on ? WidgetStyle::ActionButton : WidgetStyle::DisabledButton;
        if (controls.toggleText)
            controls.toggleText->text =
                LanguageText(on ? LanguageId::SoundOn : LanguageId::SoundOff).value_or("");
        // The cast keeps the division from being done in integers, which would give 0 for every
        // volume below the maximum.
        if (controls.volume)
            controls.volume->SetValue(static_cast<float>(volume) / GameSettings::kMaxVolume);
        if (controls.volumeText)
            controls.volumeText->text = std::to_string(volume);
    };
    show(m_music, m_settings.musicOn, m_settings.musicVolume);
    show(m_effects, m_settings.effectsOn, m_settings.effectsVolume);
    // The choice equal to the index gets the highlighted style and the others the plain one, so a
    // previous highlight is cleared as well.
    for (int i = 0; i < 3; ++i)
        if (m_languages[i])
            m_languages[i]->style = static_cast<int>(m_settings.language) == i ? WidgetStyle::ActionButton
                                                                               : WidgetStyle::SlotButton;
    if (m_versionText)
        m_versionText->text = Filled(LanguageId::VersionText, KUNAI_VERSION);
}

}  // namespace kunai
