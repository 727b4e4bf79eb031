/*
 * Fills the settings popup's frame with two sound cards, a language card, the two save buttons and
 * two text lines. SettingsPopup places everything by fixed offsets inside the frame and leans on
 * SoundRow and TextButton for the repeated parts. Nothing here reacts to a press: the widgets are
 * only created under names, and those names must stay in step with the code that looks them up.
 */
#include <string>

#include "game/core/language_ids.h"
#include "game/hud/layout/layout_builder.h"
#include "game/hud/layout/popup_layout.h"

namespace kunai::popup_layout {

using namespace layout;

namespace {

constexpr float kRowX = 20;
constexpr float kRowWidth = 600;

// A small button with a text on it: a fixed label of the language table, or a sign that needs none.
Button& TextButton(Widget& parent, const char* name, float x, float y, float width, float height, int labelId,
                   WidgetStyle style, int fontSize = 28, std::string sign = {}) {
    // The label covers the whole button, so the text is laid out over the same area that takes the
    // press.
    Button& button = Styled(Press(parent, name, x, y, width, height), style);
    Text& label = Label(button, "label", 0, 0, width, height, fontSize);
    label.labelId = labelId;
    label.text = std::move(sign);
    return button;
}

// A sound's card: its name and on/off switch, then its loudness as a bar between a quieter and a
// louder button.
void SoundRow(Widget& frame, const char* name, float y, int labelId) {
    // Everything added to the card is placed relative to the card, not to the frame, which is why
    // both sound rows can share the same offsets.
    Image& row = Styled(Picture(frame, name, kRowX, y, kRowWidth, 150), WidgetStyle::ListCard);
    Label(row, "name", 24, 10, 300, 60, 30, TextAlignment::Left).labelId = labelId;
    TextButton(row, "toggle", 420, 10, 160, 60, 0, WidgetStyle::ActionButton);
    TextButton(row, "quieter", 24, 80, 60, 56, 0, WidgetStyle::Plain, 36, "-");
    // The bar runs from 100 to 430, between the quieter button ending at 84 and the louder one
    // starting at 446.
    Slider& volume = Bar(row, "volume", 100, 96, 330, 24);
    volume.fillColor = {0.35f, 0.8f, 0.35f, 1};
    TextButton(row, "louder", 446, 80, 60, 56, 0, WidgetStyle::Plain, 36, "+");
    Label(row, "volumeText", 516, 80, 70, 56, 28);
}

}  // namespace

void SettingsPopup(Widget& frame) {
    // Cards are 150 tall with a gap of 16, so the next ones start at 90 + 166 = 256 and 256 + 166
    // = 422.
    SoundRow(frame, "music", 90, LanguageId::LabelMusic);
    SoundRow(frame, "effects", 256, LanguageId::LabelEffects);
    Image& language = Styled(Picture(frame, "language", kRowX, 422, kRowWidth, 150), WidgetStyle::ListCard);
    Label(language, "name", 24, 10, 400, 50, 30, TextAlignment::Left).labelId = LanguageId::LabelLanguage;
    TextButton(language, "device", 24, 70, 176, 64, LanguageId::LanguageDevice, WidgetStyle::SlotButton, 26);
    TextButton(language, "korean", 212, 70, 176, 64, LanguageId::LanguageKorean, WidgetStyle::SlotButton, 26);
    TextButton(language, "english", 400, 70, 176, 64, LanguageId::LanguageEnglish, WidgetStyle::SlotButton,
               26);
    TextButton(frame, "exportSave", 40, 600, 270, 84, LanguageId::ButtonExportSave,
               WidgetStyle::ActionButton);
    TextButton(frame, "importSave", 330, 600, 270, 84, LanguageId::ButtonImportSave,
               WidgetStyle::HireLevelButton);
    Label(frame, "transferText", 20, 694, 600, 70, 22);
    Label(frame, "versionText", 0, 770, 640, 40, 22);
}

}  // namespace kunai::popup_layout
