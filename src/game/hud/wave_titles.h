#pragma once

#include <string>

namespace kunai {

// The wave panel's titles in the display language: "Stage 12"; "Wave 3", "Boss" in the boss wave and
// "Wave" before the first. Without their rows in the language table they read as the bare number,
// "Boss" and "Wave".
std::string StageTitle(int stageNo);
std::string WaveTitle(int waveNo, bool boss);

}  // namespace kunai
