/*
 * Builds the stage and wave titles from labels of the language table, with a fallback for each
 * label that is missing.
 */
#include "game/hud/wave_titles.h"

#include <optional>

#include "game/core/language_ids.h"
#include "game/hud/language_text.h"

namespace kunai {
namespace {

// The label with the number in its "{0}", or after it when it has none.
std::string WithNumber(const std::string& label, int number) {
    // Only the first "{0}" is replaced, and at + 3 skips its three characters: "Stage {0}" with 12
    // gives "Stage 12", and so does plain "Stage".
    const std::string text = std::to_string(number);
    if (const std::size_t at = label.find("{0}"); at != std::string::npos)
        return label.substr(0, at) + text + label.substr(at + 3);
    return label + " " + text;
}

}  // namespace

std::string StageTitle(int stageNo) {
    const std::optional<std::string> label = LanguageText(LanguageId::LabelStage);
    return label ? WithNumber(*label, stageNo) : std::to_string(stageNo);
}

std::string WaveTitle(int waveNo, bool boss) {
    if (boss)
        return LanguageText(LanguageId::LabelBoss).value_or("Boss");
    const std::optional<std::string> label = LanguageText(LanguageId::LabelWave);
    // Wave 0 takes the label without a number; a boss wave has already returned, whatever its
    // number.
    if (waveNo == 0)
        return label.value_or("Wave");
    return label ? WithNumber(*label, waveNo) : std::to_string(waveNo);
}

}  // namespace kunai
